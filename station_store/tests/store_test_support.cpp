/*
 * Ties the shared test helpers to the Storvik store: its last-error accessor, its refusal prefix
 * and its four switch setters.
 */
#include "store_test_support.hpp"

#include "storvik_store.h"

namespace storvik_test {

std::string lastError() { return store_test::lastErrorOf(AllGet_LastErrorMsg); }

std::string refusal(const std::string& tail) { return "[Storvik,  Line:#]:" + tail; }

const store_test::StoreSwitches kStorvikSwitches{Storvik_MsgVarInit, Storvik_MsgVarCheck, Storvik_MsgArrayInit,
                                                 Storvik_MsgArrayCheck};

}  // namespace storvik_test
