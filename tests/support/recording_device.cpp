/*
 * Builds the input that device tests start from and notes the steps that a device reports.
 * SetUpLayer gives a layer its model and then a DEVMODE derived from that model and the job, while
 * TemplateInformationBlock packs a header and metadata into the bytes of one escape.
 */
#include "support/recording_device.h"

namespace vornask::test {

void RecordingDevice::Step(const std::string& name) {
    steps.push_back(name);
    // An empty std::function would throw when called. The step is already in `steps` when the
    // callback runs.
    if (onStep) onStep(name);
}

void SetUpLayer(DriverLayer_Win32& layer, const PrinterInfo& printer, const JobSettings& job) {
    // The model comes first, because the resolutions below fall back on what the layer's model
    // reports.
    layer.SetModel(PrinterModel::Create(printer));
    const auto resolution = [&](std::int32_t ofModel) {
        return job.resolution != 0 ? job.resolution : static_cast<std::int16_t>(ofModel);
    };

    // The configuration follows the DEVMODEW in the same block, as the private driver data that
    // dmDriverExtra announces.
    struct {
        DEVMODEW mode;
        prtconfig configuration;
    } block = {{.dmSize = sizeof(DEVMODEW),
                .dmDriverExtra = sizeof(prtconfig),
                .dmOrientation = job.orientation % 2 == 0 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE,
                .dmPaperSize = job.paperSize,
                .dmPaperLength = job.paperLength,
                .dmPaperWidth = job.paperWidth,
                .dmCopies = job.copies,
                .dmPrintQuality = resolution(layer.GetModel()->GetXResolution()),
                .dmColor = job.color,
                .dmDuplex = job.duplex,
                .dmYResolution = resolution(layer.GetModel()->GetYResolution())},
               job.configuration};
    // Quarter turns are split in two: 1 is landscape, 2 is portrait with HalfTurn, and 3 is
    // landscape with HalfTurn.
    if (job.orientation >= 2) block.configuration.Set(ConfigOption::HalfTurn, true);
    layer.SetDevMode(&block.mode);
}

std::string TemplateInformationBlock(std::uint8_t valueTags, std::string_view metadata) {
    // HeaderSize stays zero here, since EscapeBlock fills it in.
    const QDTemplateInformation header = {
        .TotalSize = static_cast<std::uint16_t>(sizeof header + metadata.size()),
        .ValueTags = valueTags,
        .MetadataOffset = sizeof header,
    };
    return EscapeBlock(header, metadata);
}

}  // namespace vornask::test
