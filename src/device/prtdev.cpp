#include "vornask/device/prtdev.h"

#include <algorithm>
#include <utility>

#include "vornask/cache/cache_engine.h"
#include "vornask/core/color_settings.h"
#include "vornask/device/driver_layer.h"
#include "vornask/device/spooler_interface_gdi.h"
#include "vornask/templates/processor.h"

#include "datafonts/data_font_output.h"

namespace vornask {

prtdev::prtdev(PrinterModel* model) : model_(model) {
    for (auto& fields : state_.fields) {
        fields = std::make_unique<FieldCollection>();
        fields->SetEngine(this);
    }
    CreateRFIDJobSettings();
}

prtdev::~prtdev() { SetPrtStream(nullptr); }

void prtdev::Destroy(prtdev** device) {
    if (device && *device) std::exchange(*device, nullptr)->Release();
}

void prtdev::SetPctProcessor(std::unique_ptr<PrinterCodeTemplateProcessor> processor) {
    state_.processor = std::move(processor);
}

void prtdev::SetPrtStream(prtstream* stream) {
    // After `ResetDCW` a stream that two devices shared is the other one's.
    if (stream_ && writer_ && stream_->GetSpooler() == writer_.get()) {
        stream_->flush();
        stream_->Init(nullptr);
    }
    stream_ = stream;
    if (stream_ && writer_) stream_->Init(writer_.get());
}

void prtdev::init(DriverLayer_Win32* layer, HANDLE printer) {
    layer_ = layer;
    printer_ = printer;
    stream_->SetEventLog(layer->GetEventLog());
    Enable();
}

void prtdev::Enable() {
    registry_.init(model_->GetPrinterInfo());

    const DEVMODEW& devMode = *layer_->GetDevMode();
    mode_ = {.copies = devMode.dmCopies,
             .color = devMode.dmColor,
             .xResolution = devMode.dmPrintQuality,
             .yResolution = devMode.dmYResolution,
             .paperSource = static_cast<std::uint16_t>(devMode.dmDefaultSource),
             .duplex = devMode.dmDuplex};
    state_.document.onFrontSide = true;
    orientation_ = documentOrientation_ = OrientationOf(devMode);

    layer_->SetPrtConfigDependencies(GetPrtConfigDependencies());
    stock_.Initialize(model_, devMode, orientation_);
    stock_.CalculateMetrics();
    ReplaceSpoolerWriter();

    driverSettings_.Load(registry_);
    UpdateMediaProperties();
    ReloadCardCoverageSettings();
    ChoosePalette();
    if (cache_) {
        cache_->SetDevice(this);
        cache_->Reset(model_);
        cache_->Load(registry_);
    }
    LoadPassthroughSettings();
}

int prtdev::OrientationOf(const DEVMODEW& devMode) const {
    const int turns = devMode.dmOrientation - DMORIENT_PORTRAIT + (model_->GetOrientationAdjustment() & 3);
    if (model_->CanFlip180()) return turns & 1;
    return (turns + (get_cfg()->Has(ConfigOption::HalfTurn) ? 2 : 0)) & 3;
}

void prtdev::ChoosePalette() {
    const bool monochrome = IsThermalCardPrinter() && MonochromeRibbonInstalled();
    if (IsRGB24() && !monochrome) return;

    if (is_color() && !monochrome) {
        const ColorSettings colors(model_);
        colors.GeneratePalette(palette_);
        colorMode_ = colors.GetMode();
    } else {
        ColorSettings::GenerateBlackAndWhite(palette_);
        colorMode_ = ColorMode::BlackAndWhite;
    }
}

void prtdev::ReplaceSpoolerWriter() {
    auto writer = std::make_unique<SpoolerInterface_GDI>(this);
    writer->SetSuppressOutput(IsInTextOnlyMode());
    stream_->Init(writer.get());
    writer_ = std::move(writer);
}

const PrtConfigDependencies& prtdev::GetPrtConfigDependencies() {
    if (!state_.dependencies) CreatePrtConfigDependencies();
    if (!state_.dependencies) SetPrtConfigDependencies({});
    return *state_.dependencies;
}

void prtdev::SetPrtConfigDependencies(const PrtConfigDependencies& dependencies) { state_.dependencies = dependencies; }

std::shared_ptr<OEventLog> prtdev::GetEventLog() const { return layer_ ? layer_->GetEventLog() : nullptr; }

prtconfig* prtdev::get_cfg() const { return layer_->GetConfiguration(); }

bool prtdev::IsHostVersionAtLeast(const OString& version) const {
    const auto numbers = [](const OString& dotted) {
        OStringArray pieces;
        pieces.Split(dotted, ".");
        std::vector<std::int32_t> values;
        for (const OString& piece : pieces) values.push_back(piece.ToLong());
        while (!values.empty() && values.back() == 0) values.pop_back();
        return values;
    };
    return !state_.host.version.IsEmpty() && numbers(state_.host.version) >= numbers(version);
}

}  // namespace vornask
