// The escapes of applications that design RFID labels.

#include "datafonts/rfid_lists.h"
#include "device/escapes/escapes.h"

namespace vornask {

std::uint32_t Escapes::GetRFIDTagTypes(const EscapeCall& call) { return call.Answer(ListRFIDTagTypes()); }

std::uint32_t Escapes::GetRFIDTagFormats(const EscapeCall& call) {
    const auto tagTypes = call.in.Read<std::uint32_t>();
    return tagTypes ? call.Answer(ListRFIDTagFormats(*tagTypes)) : 0;
}

std::uint32_t Escapes::EncodeRFIDData(const EscapeCall& call) {
    return call.in ? call.Answer(EncodeRFIDRecord(SizedHeader<QDRFIDData>(call.in), DataAfterHeader(call.in))) : 0;
}

std::uint32_t Escapes::SetRFIDJobSettings(const EscapeCall& call) {
    const auto security = SizedHeader<QDRFIDSecurityData>(call.in);
    return call.device.SetRFIDJobSettings(call.in ? &security : nullptr, call.device.GetRegistry());
}

std::uint32_t Escapes::RFIDNoOperation(const EscapeCall& /*call*/) { return 1; }

}  // namespace vornask
