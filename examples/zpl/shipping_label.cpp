/*
 * Draws shipping labels through the driver library without a Windows print job around it.
 * PrintShippingLabels sets up the layer, model, device and stream, and then draws and ends one
 * page per label. DrawLabel lays out a page, and Page turns each element into the records that the
 * device renders. All positions are in dots at 203 to the inch and in page coordinates, whatever
 * the orientation.
 */
#include "shipping_label.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

#include <vornask/core/record_block.h>
#include <vornask/device/driver_layer.h>
#include <vornask/graphics/sbitmap.h>

#include "zpl_device.h"
#include "zpl_printer.h"

namespace zpl {

using namespace vornask;

namespace {

// The label is a square with two tiles: below it on a portrait page, and beside it on a landscape one.
constexpr int kSquare = 812;
// Square and tile together make 1218 dots, or 6 inches at 203 dpi, against 4 inches for the
// square's 812.
constexpr int kTile = kSquare / 2;
constexpr int kMargin = 10;

/// Draws in page coordinates, as GDI would for an application.
class Page {
public:
    // Keeps references only, so the layer and its device must outlive the page, and the device
    // must be set before.
    explicit Page(DriverLayer_Win32& layer) : layer_(layer), device_(*layer.GetDevice()) {}

    void Frame(int width, int height) {
        // The margin is taken off on both sides: a width of 812 leaves 792.
        device_.Render(QDBoxData{.X = kMargin,
                                 .Y = kMargin,
                                 .Width = static_cast<std::uint16_t>(width - 2 * kMargin),
                                 .Height = static_cast<std::uint16_t>(height - 2 * kMargin),
                                 .Thickness = 4});
    }

    void Rule(std::int16_t y) {
        device_.Render(QDLineData{.X = kMargin, .Y = y, .Length = kSquare - 2 * kMargin, .Thickness = 3});
    }

    /// A diamond with one quarter filled, drawn on a bitmap of the whole page.
    void Logo(int width, int height) {
        SBITMAP page;
        if (!page.SetDimensions(width, height, 1)) throw std::bad_alloc();
        for (int y = 35; y < 135; ++y) {
            for (int x = 35; x < 135; ++x) {
                const int distance = std::abs(x - 85) + std::abs(y - 85);
                // The distance is counted along the axes, which makes the shape a diamond around
                // (85, 85). The rim is 31 to 49 dots from the center, and the filled quarter is at
                // the upper right: (95, 75) is inked, while (75, 95), just as far away, is not.
                const bool inked = distance < 50 && (distance > 30 || (x > 85 && y < 85));
                // The leftmost pixel is the highest bit of its byte: x = 36 is bit 0x08 of byte 4.
                // The bit is flipped, so a second visit would undo it; the loops visit each pixel
                // once.
                if (inked) page.Scanline(y, 0)[x / 8] ^= static_cast<unsigned char>(0x80 >> x % 8);
            }
        }
        device_.Render(page);
    }

    /// Text in the printer's own font, with its top left corner at (x, y).
    void Text(int x, int y, int height, const OString& text) {
        // Found first, because the measuring and the translation both read the font at its new
        // height. The run must have its size, bytes and code page before it is rendered.
        const FontMetrics& font = Find("ZPL Font 0", height);
        TextData run;
        run.InitializeFromFontMetrics(font);
        run.SetX(x);
        run.SetY(y);
        Measure(run, font, text);
        Translate(run, font, text);
        device_.Render(run);
    }

    /// Text in a data font, which the library makes into a bar code or a tag.
    void Data(const char* face, int x, int y, int height, const OString& text) {
        DataFont* font = layer_.GetFontManager()->GetDataFont(&Find(face, height));
        device_.DrawDataFont(font, x, y, 0, height, 0, text.Wide().c_str());
    }

    void QRCode(int x, int y, const std::string& text) {
        constexpr int kModule = 6;
        // Symbol size in dots: 25 modules of 6 dots make 150. The height is the same, and the
        // narrow bar is one module.
        constexpr int kSide = 25 * kModule;
        const QD2DBarCodeData header = {
            .Symbology = Symbology::QRCode, .X = x, .Y = y, .Width = kSide, .Height = kSide, .NarrowBar = kModule};
        // The record is a temporary that lives until the end of this statement, so the pointer is
        // good for the whole call.
        device_.Escape(EscapeCode::Draw2DBarCode, MakeRecord(header, text).get(), nullptr);
    }

private:
    /// The font of that name in the printer's list, set to the height.
    const FontMetrics& Find(const OString& face, int height) {
        LOGFONTW request = {.lfHeight = height, .lfWeight = FW_NORMAL};
        SetFieldText(request.lfFaceName, face.Wide());
        const FontMetrics* font = layer_.GetFontManager()->FindBestSubstitution(request);
        // No font is drawn in place of a missing one; the exception leaves PrintShippingLabels and
        // ends the job.
        if (!font) throw std::runtime_error("the printer's settings hide the font " + face.ToUtf8());
        font->ScaleFont(height, 0);
        return *font;
    }

    static void Measure(TextData& run, const FontMetrics& font, const OString& text) {
        LOGFONTW scaled;
        TEXTMETRICW metric;
        font.EnumFont(scaled, metric);
        run.SetMetrics({.height = metric.tmHeight, .ascent = metric.tmAscent, .descent = metric.tmDescent});
        int width = 0;
        for (const char byte : text.Narrow()) width += font.GetCharWidthW(byte);
        run.SetWidth(width);
    }

    void Translate(TextData& run, const FontMetrics& font, const OString& text) {
        CodePageMapper& mapper = *device_.GetCodePageMapper();
        const OString encoding = mapper.GetPrinterEncoding(text.Wide().c_str(), font.GetEncodingClass());
        const CodePage* codePage = mapper.MapToPrinterCodePage(encoding);
        // Room for the longest encoding of each character and a terminating zero. The buffer
        // starts as zeros, so the translated bytes end properly for c_str.
        std::string bytes(CodePage::kMostBytesPerCharacter * text.GetLength() + 1, '\0');
        const auto result = CodePageMapper::Translate(codePage, text.Wide().c_str(), bytes.data(), MarkerCharacters());
        run.SetString(bytes.c_str());
        run.SetCodePage(codePage->GetNumber());
        // The encoding is chosen from the text and the font's class; the code page number and its
        // select command must both belong to the encoding that the bytes were translated to.
        run.SetCodePageSelect(device_.GetModel()->GetCodePageSelect(encoding));
        run.SetPostCodePageSpecialCharacters(result.specialCharacters.Narrow().c_str());
    }

    DriverLayer_Win32& layer_;
    prtdev& device_;
};

// From one label to the next only the number changes, in the template text and in the last field
// of the SGTIN-96 data.
void DrawLabel(Page& page, const Job& job, int number) {
    // Orientations 0 and 2 are portrait, 1 and 3 landscape. The half turn is not seen here, since
    // SetOrientation leaves it to the configuration.
    const bool portrait = job.orientation % 2 == 0;
    const int width = portrait ? kSquare : kSquare + kTile;
    const int height = portrait ? kSquare + kTile : kSquare;
    page.Frame(width, height);
    page.Logo(width, height);
    page.Text(170, 40, 50, u"Vornask Logistics");
    page.Text(170, 100, 30, u"Parcel");
    page.Text(260, 100, 30, OString(u"¶[TEMPLATE:Name(\"Number\");Data(\"") << number << "\");]");
    page.Rule(160);

    page.Text(40, 185, 44, u"Müller & Söhne AG");
    page.Text(40, 240, 44, u"Bahnhofstrasse 21");
    page.Text(40, 295, 44, u"8001 Zürich");
    page.QRCode(610, 190, job.data);
    page.Rule(380);

    page.Data("ZPL-Code 128", 50, 410, 120, job.data.c_str());
    page.Rule(590);
    page.Data("ZPL-GS1-128", 50, 620, 120, "0010614141123456789");
    page.Data("ZPL-SGTIN-96", 50, 620, 120, OString("3;0614141;812345;") << number);

    // On a portrait page the tiles start at (0, 812) and (406, 812), side by side; on a landscape
    // one at (812, 0) and (812, 406), one below the other.
    const OPoint first = portrait ? OPoint{0, kSquare} : OPoint{kSquare, 0};
    const OPoint second = portrait ? OPoint{kTile, kSquare} : OPoint{kSquare, kTile};
    page.Data("ZPL-MaxiCode", first.x + 90, first.y + 80, 215, "152382802;840;001;VORNASK");
    // These are the twelve data digits; an EAN-13 has its check digit in the thirteenth place.
    page.Data("ZPL-EAN-13", second.x + 50, second.y + 100, 150, "400638133393");
}

void SetOrientation(DriverLayer_Win32& layer, int quarterTurns) {
    // The driver's private data follows the public structure directly in memory, with the size of
    // each part given in dmSize and dmDriverExtra. The two members must therefore stay in this
    // order.
    struct {
        DEVMODEW mode;
        prtconfig configuration;
    } block = {{.dmSize = sizeof(DEVMODEW),
                .dmDriverExtra = sizeof(prtconfig),
                .dmOrientation = quarterTurns % 2 == 0 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE,
                .dmCopies = 1,
                .dmPrintQuality = 203,
                .dmYResolution = 203}};
    // DEVMODEW knows only portrait and landscape, so the other half of the four orientations goes
    // here: 3 quarter turns become landscape and a half turn.
    block.configuration.Set(ConfigOption::HalfTurn, quarterTurns >= 2);
    layer.SetDevMode(&block.mode);
}

}  // namespace

bool PrintShippingLabels(const Job& job, HANDLE printer) {
    // Declared before the layer and so destroyed after it, which keeps the device's pointer to the
    // stream good for as long as the layer lives.
    prtstream stream;
    DriverLayer_Win32 layer;
    SetOrientation(layer, job.orientation);
    layer.SetModel(PrinterModel::Create(PrinterInfo(DescribePrinter(job.stateDirectory))));
    // The device is built from the layer's model, so the model has to be set first.
    layer.SetDevice(new Device(layer.GetModel()));
    prtdev& device = *layer.GetDevice();
    device.SetPrtStream(&stream);
    device.init(&layer, printer);
    // Comes before the first page, whose text and data fonts are looked up through the layer's
    // font manager.
    layer.EnumerateFontMetrics();

    // GDI calls the base operations, which do the library's share and call the module's.
    device.InitDoc();
    device.SetOptimization(Optimization::FormatCaching | Optimization::GraphicsCaching);
    // The qualified name calls the base version even where Device overrides it; the same holds for
    // EndPage and EndDoc below.
    device.prtdev::StartDocW();
    Page page(layer);
    // Stops at the first label after the output has failed. The document is still ended, and the
    // result is read after that, so that a failure in the last write counts too.
    for (int number = 1; number <= job.labels && !device.HasOutputFailed(); ++number) {
        DrawLabel(page, job, number);
        device.prtdev::EndPage();
    }
    device.prtdev::EndDoc();
    return !device.HasOutputFailed();
}

}  // namespace zpl
