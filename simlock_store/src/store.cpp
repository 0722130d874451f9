/*
 * Keeps the one Perlund frame as a function-local static, built on the first call, and routes the
 * four switch setters, the last-error copy and the revision query to it.
 */
#include "perlund.h"
#include "perlund_frame.hpp"

namespace station::store {

StoreFrame& perlund() {
    static StoreFrame frame{"Perlund", "1.00"};
    return frame;
}

}  // namespace station::store

using station::store::perlund;

extern "C" {

void Perlund_MsgVarInit(char on) { perlund().setVarInit(on); }
void Perlund_MsgVarCheck(char on) { perlund().setVarCheck(on); }
void Perlund_MsgArrayInit(char on) { perlund().setArrayInit(on); }
void Perlund_MsgArrayCheck(char on) { perlund().setArrayCheck(on); }
void SimGet_LastErrorMsg(char* buffer, int32_t size) { perlund().copyLastError(buffer, size); }
int32_t Sim_revisionQuery(char* buffer) { return perlund().copyRevision(STORE_HERE, buffer); }

}  // extern "C"
