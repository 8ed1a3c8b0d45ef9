// The optimisations of a job, and the configuration that an application may read and change.

#include "vornask/device/prtdev.h"

namespace vornask {
namespace {

struct ConfigurationBit {
    std::uint32_t value;
    std::uint16_t option;
};
constexpr ConfigurationBit kConfigurationBits[] = {
    {ConfigurationValue::HalfTurn, ConfigOption::HalfTurn},
    {ConfigurationValue::Mirror, ConfigOption::Mirror},
    {ConfigurationValue::Negative, ConfigOption::Negative},
    {ConfigurationValue::CancelBatch, ConfigOption::CancelBatch},
    {ConfigurationValue::ActAtEndOfPage, ConfigOption::ActAtEndOfPage},
};

}  // namespace

void prtdev::SetOptimization(std::int32_t flags) {
    Job& job = state_.job;
    job.optimizationSet = true;
    job.optimization = flags;
    if (IsDoubleSidedPrintingMode()) job.optimization &= ~_UnsupportedOptimizationsInDuplexMode;

    if (IsTemplateFile()) {
        OString encoding;
        GetPCTMetadata("encoding", encoding);
        codePageMapper_.SetPrintSystemEncoding(encoding);
    }
}

bool prtdev::IsFormatCaching() const {
    const auto capabilities = model_->GetCapabilitiesData()->OptimizationCapabilities;
    return HasOptimization(Optimization::FormatCaching) ||
           ((capabilities & OptimizationCapability::CachesStoredTemplates) && IsTemplateStored());
}

int prtdev::page_type() const {
    const bool firstPage = state_.document.optimizationPage == 1;
    if (HasOptimization(Optimization::AnyStatic)) return firstPage ? PageType::Static : PageType::AfterStatic;
    if (IsFormatMode()) return firstPage ? PageType::Format : PageType::Data;
    return IsSerialized() ? PageType::Serialized : PageType::Plain;
}

void prtdev::OptimizationPageProcessed() { ++state_.document.optimizationPage; }

void prtdev::GetConfiguration(QDPrinterConfiguration& configuration) {
    configuration = {.Size = sizeof configuration};
    for (const ConfigurationBit& bit : kConfigurationBits) {
        configuration.Mask |= bit.value;
        if (get_cfg()->Has(bit.option)) configuration.Values |= bit.value;
    }
}

void prtdev::UpdateConfiguration(const QDPrinterConfiguration& configuration) {
    for (const ConfigurationBit& bit : kConfigurationBits) {
        if (configuration.Mask & bit.value) get_cfg()->Set(bit.option, configuration.Values & bit.value);
    }
}

void prtdev::GetPostPrintActionData(QDPostPrintActionData* data) const {
    *data = model_->GetCapabilitiesData()->PostPrintActions;
}

std::uint32_t prtdev::GetDevBrushUniq() {
    constexpr std::uint32_t kLastBrush = 0xFFFFF;
    return state_.brushCounter = state_.brushCounter % kLastBrush + 1;
}

}  // namespace vornask
