// The analog measurement channels of the simulated phone: every value follows from the
// domain and qualifier (phone_sim/README.md).

#include "modules/modules_common.hpp"

#include <array>
#include <cstring>

using namespace kestrun;
using namespace kestrun::modules;

namespace {

// The four numbers one channel gives, in the order WAmcGetAnalogDataValueEx copies them out.
struct ChannelValues {
    int32_t raw;
    int32_t analog;
    int32_t qualifier1;
    int32_t qualifier2;
};

// Worked example with domain 2 and qualifier 3: raw is 1000+128+9 = 1137, analog is 2·1137−2500 =
// −226, qualifier1 is −1 and qualifier2 is 6.
ChannelValues channel(int32_t domain, int32_t qualifier) {
    const int32_t raw = 1000 + 64 * domain + 3 * qualifier;
    return {raw, 2 * raw - 2500, domain - qualifier, domain * qualifier};
}

// Channels span domain and qualifier values of 0 to 14 each.
bool isChannel(int32_t domain, int32_t qualifier) { return inRange(domain, 0, 14) && inRange(qualifier, 0, 14); }

template <class Pick>
int32_t readValue(CallSite& site, int32_t handle, int32_t domain, int32_t qualifier, int32_t* measValue,
                  Pick pick) {
    // checkCall runs before the channel check, so its error wins when both checks would fail.
    if (const uint32_t error = checkCall(handle, measValue)) return site.fail(error, kFalse);
    if (!isChannel(domain, qualifier)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    *measValue = pick(channel(domain, qualifier));
    return kTrue;
}

}  // namespace

extern "C" int32_t WAmcGetAnalogDataValue(int32_t handle, int32_t domain, int32_t qualifier, int32_t* measValue) {
    KESTRUN_ENTER(site, kFalse, handle, domain, qualifier);
    return readValue(site, handle, domain, qualifier, measValue, [](const ChannelValues& v) { return v.analog; });
}

extern "C" int32_t WAmcGetRawSampleValue(int32_t handle, int32_t domain, int32_t qualifier, int32_t* measValue) {
    KESTRUN_ENTER(site, kFalse, handle, domain, qualifier);
    return readValue(site, handle, domain, qualifier, measValue, [](const ChannelValues& v) { return v.raw; });
}

extern "C" int32_t WAmcGetAnalogDataValueEx(int32_t handle, int32_t domain, int32_t qualifier,
                                            void* AmcAnalogDataEx) {
    KESTRUN_ENTER(site, kFalse, handle, domain, qualifier);
    if (const uint32_t error = checkCall(handle, AmcAnalogDataEx)) return site.fail(error, kFalse);
    if (!isChannel(domain, qualifier)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    const ChannelValues v = channel(domain, qualifier);
    const std::array<int32_t, 4> record{v.raw, v.analog, v.qualifier1, v.qualifier2};
    // Four int32_t values make 16 bytes, and the build fails if KESTRUN_AMC_DATA_SIZE differs. The
    // caller's buffer must hold that many bytes.
    static_assert(sizeof record == KESTRUN_AMC_DATA_SIZE);
    std::memcpy(AmcAnalogDataEx, record.data(), KESTRUN_AMC_DATA_SIZE);
    return kTrue;
}
