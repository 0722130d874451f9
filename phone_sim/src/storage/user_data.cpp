// Flash file system information, voice memos, user-data instances and the OTP data of the
// simulated phone.

#include "kestrun_storage.h"
#include "storage/storage_call.hpp"

#include <cstring>

using namespace kestrun;

namespace {

StorageState& storage() { return model().storage; }

}  // namespace

extern "C" int32_t WGet_FFS_Info(int32_t handle, int32_t* result, KestrunFfsIdentBlockInfo* blockInfo,
                                 KestrunFfsIdentInfo* identInfo) {
    KESTRUN_ENTER(site, kFalse);
    KESTRUN_REACH(site, handle, kFalse);
    // All three out pointers are required, and the call copies the values kept in the model.
    if (result == nullptr || blockInfo == nullptr || identInfo == nullptr)
        return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    *result = storage().ffsResult;
    *blockInfo = storage().ffsBlockInfo;
    *identInfo = storage().ffsIdentInfo;
    return kTrue;
}

extern "C" int32_t WDeleteVoiceMemoOnRestart(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_REACH(site, handle, kFalse);
    // Only a flag is set here; this call deletes nothing.
    storage().deleteVoiceMemoOnRestart = true;
    return kTrue;
}

extern "C" int32_t WInvalidateUserDataInstance(int32_t handle, int32_t instance) {
    KESTRUN_ENTER(site, kFalse, handle, instance);
    KESTRUN_REACH(site, handle, kFalse);
    StorageState& state = storage();
    // Support is checked before the instance, so an unsupported phone reports kEeWrongMobile for
    // any instance, while negative or too-large instances give kEeUnexpectedId.
    if (!state.userDataSupported) return storageFail(site, kEeWrongMobile, kFalse);
    if (instance < 0 || instance >= static_cast<int32_t>(state.userDataValid.size()))
        return storageFail(site, kEeUnexpectedId, kFalse);
    state.userDataValid[static_cast<size_t>(instance)] = false;
    return kTrue;
}

extern "C" int32_t WWrite_D84_Otp(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_REACH(site, handle, kFalse);
    // The write is one-time: a second write fails with kEeWriteNotPossible and leaves the flag
    // set.
    if (storage().otpWritten) return storageFail(site, kEeWriteNotPossible, kFalse);
    storage().otpWritten = true;
    return kTrue;
}

extern "C" int32_t WRead_D84_Otp(int32_t handle, char* version) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_REACH(site, handle, kFalse);
    if (version == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // Reading before any OTP write fails with kEeNotInit.
    if (!storage().otpWritten) return storageFail(site, kEeNotInit, kFalse);
    const std::string& text = storage().otpVersion;
    // At most KESTRUN_OTP_VERSION_SIZE - 1 characters are copied and a NUL is added, so version
    // must hold KESTRUN_OTP_VERSION_SIZE bytes, and longer text is cut.
    const size_t n = std::min(text.size(), size_t{KESTRUN_OTP_VERSION_SIZE - 1});
    std::memcpy(version, text.data(), n);
    version[n] = '\0';
    return kTrue;
}
