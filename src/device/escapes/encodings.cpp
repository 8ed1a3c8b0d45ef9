#include "device/escapes/escapes.h"

namespace vornask {

std::uint32_t Escapes::GetEncodingInformation(const EscapeCall& call) {
    return call.device.GetCodePageMapper()->GetEncodingInformation(call.in.data(), call.out);
}

}  // namespace vornask
