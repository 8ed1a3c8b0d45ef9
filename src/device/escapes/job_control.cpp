// The escapes by which an application steers the job.

#include <algorithm>

#include "vornask/device/driver_layer.h"

#include "device/escapes/escapes.h"

namespace vornask {
namespace {

constexpr std::uint32_t kUnlimited = 0xFFFFFFFF;

}  // namespace

std::uint32_t Escapes::MarkLabelApplication(const EscapeCall& call) {
    call.device.state_.host.labelApplication = true;
    return 1;
}

std::uint32_t Escapes::SetOptimization(const EscapeCall& call) {
    MarkLabelApplication(call);
    if (const auto flags = call.in.Read<std::uint16_t>()) {
        call.device.SetOptimization(*flags);
        call.device.UpdateOptimizations();
    }
    return 1;
}

std::uint32_t Escapes::SetCopies(const EscapeCall& call) {
    prtdev& device = call.device;
    if (const auto copies = call.in.Read<std::uint32_t>()) {
        device.state_.document.unlimitedCopies = *copies == kUnlimited;
        device.mode_.copies = std::min(std::max<std::int32_t>(*copies, 1), device.model_->GetMaxExtendedCopies());
    }
    return 1;
}

std::uint32_t Escapes::SuppressPageStart(const EscapeCall& call) {
    if (const auto value = call.in.Read<std::uint32_t>()) call.device.state_.document.pageStartSuppression = *value;
    return 1;
}

std::uint32_t Escapes::SetEncoding(const EscapeCall& call) {
    if (const auto flags = call.in.Read<std::uint32_t>()) call.device.state_.host.encoding = *flags;
    return 0;
}

std::uint32_t Escapes::SetTemplateInformation(const EscapeCall& call) {
    if (call.in) call.device.state_.records.templateInfo = CloneRecord<QDTemplateInformation>(call.in);
    return 0;
}

std::uint32_t Escapes::SetSerializationParameters(const EscapeCall& call) {
    if (call.in) call.device.layer_->SetSerializationParameters(call.in.data());
    return 1;
}

}  // namespace vornask
