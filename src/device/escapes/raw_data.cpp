// The escapes that carry the application's own printer commands.

#include "device/escapes/escapes.h"

namespace vornask {

std::uint32_t Escapes::Passthrough(const EscapeCall& call) {
    const auto bytes = CountedBytes(call.in);
    if (!bytes) return 0;
    const auto count = static_cast<std::uint16_t>(bytes->size());
    call.device.prtdev::StartPage();
    call.device.PASSTHROUGH_Write(bytes->data(), count);
    return count;
}

std::uint32_t Escapes::RawWrite(const EscapeCall& call) {
    prtdev& device = call.device;
    if (!device.is_passthrough()) {
        device.BeginJobOutput();
        device.state_.job.rawPassthrough = true;
        device.stream_->clear();
    }
    const std::string_view bytes = CountedBytes(call.in).value_or("");
    *device.stream_ << bytes;
    return static_cast<std::uint32_t>(bytes.size());
}

}  // namespace vornask
