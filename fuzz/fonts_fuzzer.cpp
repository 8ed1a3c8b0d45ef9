// Font blocks and the cached font list, damaged anywhere, and all that is measured with the fonts that come of them.

#include <algorithm>
#include <memory>

#include "vornask/core/pfm.h"
#include "vornask/fonts/font_manager.h"
#include "vornask/fonts/font_metrics_32.h"

#include "support/job.h"

namespace vornask::fuzz {
namespace {

// Run reads one flag for each name, in this order. Adding or moving a name shifts the input that
// all later choices are made from.
constexpr const char* kSwitches[] = {
    "Settings:Fonts/Bitmap:: Enumerate as Scalable",
    "Settings:Fonts/Downloaded:: List as Printer Fonts",
    "Settings:Fonts/Multiple Character Sets:: List Separately",
    "Settings:Fonts/Scalable:: Enumerate Percentages",
    "Settings:Fonts/Utility:: Printer Commands",
};

/// Overwrites some places of sound bytes, and may cut them short.
std::string Damaged(std::string bytes, Input& input) {
    const int size = static_cast<int>(bytes.size());
    while (input.Flag()) {
        const int at = input.Between(0, size);
        const std::int32_t value = input.Number();
        // The copy is clipped at the end of the string. With 10 bytes, a place of 8 and a length
        // of 4, only 2 bytes are written; a place of 10 writes none.
        BytesOf(value).copy(&bytes[at], std::min(input.Between(1, sizeof value), size - at));
    }
    // The cut comes last, since the places above were chosen for the full size.
    if (input.Flag()) bytes.resize(input.Between(0, size));
    return bytes;
}

std::string ChooseBlock(Input& input) {
    // Raw bytes mostly try the first checks of the parser. A block that BuildPfm made and Damaged
    // then altered can get further, as much of it may still be sound.
    if (input.Flag()) return input.Bytes();
    const auto word = [&] { return static_cast<std::int16_t>(input.Number()); };
    // A braced list is evaluated from left to right, so the fields read the input in a fixed
    // order.
    PfmDescription font = {.face = "Mono",
                           .scalable = input.Flag(),
                           .height = word(),
                           .ascent = word(),
                           .internalLeading = word(),
                           .averageWidth = word(),
                           .widths = std::vector<std::uint16_t>(input.Between(0, 1), word()),
                           .firstChar = 'A',
                           .lastChar = 'D',
                           .charSet = input.Any<std::uint8_t>(),
                           .select = "F1",
                           .displayFont = "One,Two",
                           .simulations = input.Any<std::uint8_t>(),
                           .abilities = input.Any<std::uint16_t>()};
    if (input.Flag()) font.extendedMetrics = input.Fill<EXTTEXTMETRIC>();
    return Damaged(BuildPfm(font), input);
}

PrinterDescription ChooseFonts(Input& input) {
    // Run needs the data cache, because it fetches the stored font list from there and damages it.
    PrinterDescription printer = {.useDataCache = true};
    FontCatalog& fonts = printer.fonts;
    fonts.prefix = "VN";
    fonts.groups = {{.name = "Resident", .pfmNames = {"a", "b"}, .scaleToResolution = input.Flag()}};
    fonts.pfms = {{"a", ChooseBlock(input)}, {"b", ChooseBlock(input)}};
    fonts.dataFonts = {{.name = "Code 39", .record = QDBarCodeData{}}};
    // The base name is the prefix above followed by the face that ChooseBlock writes, so the three
    // have to change together.
    fonts.aliases = {{.name = "Alias", .baseName = "VN Mono", .scalable = input.Flag(), .nominalWidthScale = 1.5}};
    // UseFace asks for this font by its name.
    fonts.downloaded = {{.name = "Sent", .type = input.Flag() ? DownloadedFont::kBitmap : DownloadedFont::kScalable}};
    fonts.optional = {{.name = "Added", .bitmap = input.Flag(), .size = input.Number()}};
    fonts.verticalText = input.Flag();
    fonts.anisotropicScaling = input.Flag();
    fonts.bitmapMagnificationLimit = input.Flag();
    return printer;
}

/// Listing a font in every style at up to thirty sizes is honest work, and too slow here.
bool HasManySizes(const PrinterInfo& printer) {
    constexpr int kMostMagnification = 2;
    // This model serves only to parse the blocks and is gone before Run creates its job.
    const std::unique_ptr<PrinterModel> model(PrinterModel::Create(printer));
    const auto& pfms = printer.GetDescription().fonts.pfms;
    return std::any_of(pfms.begin(), pfms.end(), [&](const PfmResource& pfm) {
        const std::vector<char> block = Exact(pfm.block);
        const auto font = FontMetrics::FromPFM({block.data(), block.size()}, {}, {}, model.get());
        // A block that yields no font counts as having few sizes, so it does not end the run
        // early.
        return font && (font->GetAbilities() & FontAbility::MaxMagnification) > kMostMagnification;
    });
}

void Measure(const FontMetrics& font, Input& input) {
    // The results are dropped throughout: the point is that each call copes with whatever metrics
    // the damaged block gave.
    font.ScoreForHeight(input.Number());
    font.ScaleFont(input.Number(), input.Number());
    font.GetCharWidthW(input.Any<std::uint8_t>());
    font.GetScaleFactor();
    font.GetPointSize();
    font.GetXOffset();
    font.GetYOffset();
    font.GetPanose();
    LOGFONTW request;
    TEXTMETRICW metric;
    font.EnumFont(request, metric);
}

void UseFace(prtdev& device, FontMetrics_32& face, Input& input) {
    face.GetGlyphSet();
    face.GetUnicodeCharWidth(input.Any<std::uint16_t>());

    FontManager& list = *device.GetLayer()->GetFontManager();
    const FontMetrics& font = *face.GetFontMetrics();
    list.GetDataFont(&font);
    list.FindSimulatedScalableBitmapFont(&font, input.Number());
    list.FindBestMatchingRasterFontByHeight(input.Number());
    Measure(font, input);

    // The run is first set up from the face and its metrics, and only then scaled by a number from
    // the input, so that the underline and the rendering meet the scaled values.
    TextData run;
    run.SetIFIMETRICS(face.GetIFIMETRICS(), device.GetYResolution());
    run.InitializeFromFontMetrics(font);
    run.SetXFactor(font.GetScaleFactor());
    run.ScaleByFactor(input.Number());
    QDLineData underline{};
    run.GetRecommendedUnderline(underline);
    device.Render(run);

    LOGFONTW request = {.lfHeight = input.Number(),
                        .lfWidth = input.Number(),
                        .lfWeight = input.Number(),
                        .lfItalic = input.Flag(),
                        .lfCharSet = input.Any<std::uint8_t>()};
    // The request names either the downloaded font from ChooseFonts or the face at hand, so the
    // lookup has a name that it can find, while size, weight and character set are arbitrary.
    SetFieldText(request.lfFaceName, input.Flag() ? u"Sent" : font.GetFaceName().Wide());
    QDFontInfo info;
    device.GetFontInfo(&request, &info);
}

}  // namespace

void Run(Input& input) {
    constexpr int kMostFaces = 6;
    const PrinterInfo printer(ChooseFonts(input));
    PrinterRegistry registry = printer.GetRegistry();
    // Leaves before the job exists, so that no time goes into listing the fonts.
    if (HasManySizes(printer)) return;
    // The settings have to be in place before the fonts are enumerated below.
    for (const char* name : kSwitches) registry.SetBool(name, input.Flag());
    registry.SetString("Settings:Fonts/Scalable:: Percentages", OString("80,") << input.Number());

    Job job(printer, input);
    DriverLayer_Win32& layer = *job.Device().GetLayer();
    layer.EnumerateFontMetrics();
    if (input.Flag()) {
        const std::string key = layer.GetModel()->GetPrinterName().ToUtf8() + ":FontMetrics";
        // The enumeration above has to come first: value() throws when there is no entry under
        // this key. The second enumeration then meets the damaged list.
        printer.GetDataCache().SetData(key, Damaged(printer.GetDataCache().GetData(key).value(), input));
        layer.EnumerateFontMetrics();
    }

    for (int count = 0; count < kMostFaces && !input.IsEmpty(); ++count) {
        // The upper end is one past the last font, so the call may return null, which the next
        // line checks.
        FontMetrics_32* face = layer.GetFontMetrics(input.Between(0, layer.GetFontCount()));
        if (face) UseFace(job.Device(), *face, input);
    }
    job.Finish();
}

}  // namespace vornask::fuzz
