#include "perlund_test_support.hpp"

#include "perlund.h"

namespace perlund_test {

std::string lastError() { return store_test::lastErrorOf(SimGet_LastErrorMsg); }

std::string refusal(const std::string& tail) { return "[Perlund,  Line:#]:" + tail; }

void setSwitches(Switches s) {
    Perlund_MsgVarInit(s.varInit);
    Perlund_MsgVarCheck(s.varCheck);
    Perlund_MsgArrayInit(s.arrayInit);
    Perlund_MsgArrayCheck(s.arrayCheck);
}

}  // namespace perlund_test
