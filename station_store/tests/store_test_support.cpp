#include "store_test_support.hpp"

#include "storvik_store.h"

namespace storvik_test {

std::string lastError() { return store_test::lastErrorOf(AllGet_LastErrorMsg); }

std::string refusal(const std::string& tail) { return "[Storvik,  Line:#]:" + tail; }

void StoreTest::SetUp() {
    Storvik_MsgVarInit(0);
    Storvik_MsgVarCheck(1);
    Storvik_MsgArrayInit(0);
    Storvik_MsgArrayCheck(1);
}

void StoreTest::TearDown() { SetUp(); }

}  // namespace storvik_test
