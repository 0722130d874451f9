/*
 * Holds the library's single frame and exports the C calls that set its four message switches,
 * copy its last error and report its revision.
 */
#include "storvik_frame.hpp"
#include "storvik_store.h"

namespace station::store {

StoreFrame& storvik() {
    // Built on first call; every storvik() caller shares this one frame.
    static StoreFrame frame{"Storvik", "1.33"};
    return frame;
}

}  // namespace station::store

using station::store::storvik;

extern "C" {

void Storvik_MsgVarInit(char on) { storvik().setVarInit(on); }
void Storvik_MsgVarCheck(char on) { storvik().setVarCheck(on); }
void Storvik_MsgArrayInit(char on) { storvik().setArrayInit(on); }
void Storvik_MsgArrayCheck(char on) { storvik().setArrayCheck(on); }
void AllGet_LastErrorMsg(char* buffer, int32_t size) { storvik().copyLastError(buffer, size); }
int32_t All_revisionQuery(char* buffer) { return storvik().copyRevision(STORE_HERE, buffer); }

}  // extern "C"
