/*
 * Binds the shared test helpers to Perlund: the last-error reader with its line number masked, the
 * refusal prefix that matches it, and the four switch setters.
 */
#include "perlund_test_support.hpp"

#include "perlund.h"

namespace perlund_test {

std::string lastError() { return store_test::lastErrorOf(SimGet_LastErrorMsg); }

std::string refusal(const std::string& tail) { return "[Perlund,  Line:#]:" + tail; }

const store_test::StoreSwitches kPerlundSwitches{Perlund_MsgVarInit, Perlund_MsgVarCheck, Perlund_MsgArrayInit,
                                                 Perlund_MsgArrayCheck};

void setSwitches(Switches s) { store_test::setSwitches(kPerlundSwitches, s); }

}  // namespace perlund_test
