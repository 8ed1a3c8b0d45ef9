// Timing the slow steps of the driver's set-up, for a support tool.

#include <memory>

#include "vornask/device/driver_layer.h"
#include "vornask/device/prtdev.h"
#include "vornask/platform/system.h"

namespace vornask {
namespace {

using Step = void (*)(DriverLayer* layer);

void Wait(DriverLayer* /*layer*/) {
    constexpr std::uint32_t kMilliseconds = 100;
    Sleep(kMilliseconds);
}

/// Null for a mode that does not exist.
Step StepOf(std::uint32_t mode) {
    switch (mode) {
        case DiagnosticMode::Wait: return Wait;
        case DiagnosticMode::CreateModel: return prtdev::DiagnosticCreateModel;
        case DiagnosticMode::ReadModelInfo: return prtdev::DiagnosticReadModelInfo;
        case DiagnosticMode::FlushAndReadModelInfo: return prtdev::DiagnosticFlushAndReadModelInfo;
        case DiagnosticMode::EnumerateFonts: return prtdev::DiagnosticEnumerateFonts;
        default: return nullptr;
    }
}

std::unique_ptr<PrinterModel> AnotherModel(const DriverLayer& layer) {
    return std::unique_ptr<PrinterModel>(PrinterModel::Create(layer.GetModel()->GetPrinterInfo()));
}

}  // namespace

std::uint32_t prtdev::RunDiagnosticLoop(DriverLayer* layer, std::uint32_t mode, std::uint32_t repetitions) {
    const Step step = StepOf(mode);
    if (!step || repetitions == 0) return 0;

    const std::uint32_t start = GetTickCount();
    for (std::uint32_t done = 0; done < repetitions; ++done) step(layer);
    return (GetTickCount() - start + repetitions / 2) / repetitions;
}

std::uint32_t prtdev::RunDiagnosticLoopFromBlock(DriverLayer* layer, const void* block) {
    const auto request = ByteView::Unsized(block).ReadOrZero<QDDiagnosticRequest>();
    return RunDiagnosticLoop(layer, request.Mode, request.Repetitions);
}

void prtdev::DiagnosticCreateModel(DriverLayer* layer) { AnotherModel(*layer); }

void prtdev::DiagnosticReadModelInfo(DriverLayer* layer) {
    const auto model = AnotherModel(*layer);
    model->GetDriverInfo();
    model->GetManufacturerInfo();
    model->GetCapabilitiesData();
}

void prtdev::DiagnosticFlushAndReadModelInfo(DriverLayer* layer) {
    layer->GetModel()->FlushDataCache();
    DiagnosticReadModelInfo(layer);
}

void prtdev::DiagnosticEnumerateFonts(DriverLayer* layer) { FontManager().EnumFontsW(layer->GetDevice()); }

}  // namespace vornask
