// The escapes that only the language module can carry out.

#include <algorithm>
#include <vector>

#include "device/escapes/escapes.h"

namespace vornask {
namespace {

/// Hands the block to the module as a record that only the module knows, and whose length cannot be checked here.
template <class Record>
std::uint32_t Forward(const EscapeCall& call, void (prtdev::*operation)(const Record&)) {
    if (!call.in) return 0;
    const void* record = call.in.data();

    // A block out of a document's text may be unaligned and cut short. The module gets a copy with zeros behind it.
    std::vector<std::uint64_t> copy;
    if (call.in.IsSized()) {
        copy.resize((call.in.size() + kModuleRecordPadding) / sizeof(std::uint64_t) + 1);
        std::copy_n(call.in.data(), call.in.size(), reinterpret_cast<char*>(copy.data()));
        record = copy.data();
    }
    (call.device.*operation)(*static_cast<const Record*>(record));
    return 1;
}

}  // namespace

std::uint32_t Escapes::CancelBatch(const EscapeCall& call) {
    call.device.CancelBatch();
    return 1;
}

std::uint32_t Escapes::SendConfiguration(const EscapeCall& call) {
    call.device.Configuration();
    return 1;
}

std::uint32_t Escapes::DownloadFont(const EscapeCall& call) {
    // The record begins with its action. These leave the printer in a state that the module does not know.
    constexpr std::uint16_t kFirstResettingAction = 1;
    constexpr std::uint16_t kLastResettingAction = 3;
    const auto action = call.in.ReadOrZero<std::uint16_t>();
    if (action >= kFirstResettingAction && action <= kLastResettingAction) call.device.ResetState();
    return Forward(call, &prtdev::DownloadFont);
}

std::uint32_t Escapes::DownloadFontData(const EscapeCall& call) {
    const auto bytes = CountedBytes(call.in);
    if (!bytes) return 0;
    call.device.DownloadFontData(bytes->data(), static_cast<std::uint32_t>(bytes->size()));
    return 1;
}

std::uint32_t Escapes::DownloadBitmapChar(const EscapeCall& call) { return Forward(call, &prtdev::DownloadBitmapChar); }

std::uint32_t Escapes::ColorRegistration(const EscapeCall& call) { return Forward(call, &prtdev::ColorRegistration); }

std::uint32_t Escapes::ColorRegistrationTest(const EscapeCall& call) {
    return Forward(call, &prtdev::ColorRegistrationTest);
}

std::uint32_t Escapes::ColorRegistrationSample(const EscapeCall& call) {
    return Forward(call, &prtdev::ColorRegistrationSample);
}

}  // namespace vornask
