/*
 * Describes the printer to the library as plain data. DescribePrinter gathers the resident font,
 * whose block BuildPfm makes in memory, the ready-made data fonts, and the command that selects
 * the encoding. Its anchors have to agree with the positions that the fields write.
 */
#include "zpl_printer.h"

#include <vornask/core/pfm.h>

namespace zpl {

using namespace vornask;

namespace {

std::string Font0() {
    // TextField::Phase completes the select string with turn, height and width: unturned and at
    // height 50 it becomes ^A0N,50,50.
    return BuildPfm(
        {.face = "Font 0", .scalable = true, .height = 1000, .ascent = 770, .averageWidth = 480, .select = "^A0"});
}

std::vector<DataFontDescription> DataFonts() {
    const QDBarCodeData code128 = {
        .Symbology = Symbology::Code128, .NarrowBar = 2, .HRVisible = 1, .Code128Options = Code128Mode::Automatic};
    QDBarCodeData gs1 = code128;
    gs1.Code128Options |= Code128Option::UCCEAN;
    const QDBarCodeData ean13 = {.Symbology = Symbology::EAN13, .NarrowBar = 3, .HRVisible = 1};
    const QD2DBarCodeData maxiCode = {.Symbology = Symbology::MaxiCode, .Parameters = {.MaxiCode = {.Mode = 2}}};
    // The two entries of 44 bits share the same 44, since company prefix and item reference divide
    // them between themselves. Counted once, the widths give the tag's 96 bits: 8 + 3 + 3 + 44 +
    // 38.
    const QDRFIDData sgtin = {.RFIDEncoding = InputEncoding::Fields, .FormatScheme = "8:30;3;3:P;44:P1;44:P2;38"};
    return {{"Code 128", code128}, {"GS1-128", gs1}, {"EAN-13", ean13}, {"MaxiCode", maxiCode}, {"SGTIN-96", sgtin}};
}

}  // namespace

PrinterDescription DescribePrinter(const std::string& settingsDirectory) {
    return {
        .name = "ZPL Printer",
        .settingsDirectory = settingsDirectory,
        // These are the points that ^FT names.
        .textAnchor = Anchor::BaselineLeft,
        .barcodeAnchor = Anchor::BottomLeft,
        .barcodeRelative = true,
        .fonts = {.prefix = "ZPL",
                  .groups = {{.name = "Resident", .pfmNames = {"font0.pfm"}, .encodingClass = "Scalable"}},
                  .pfms = {{"font0.pfm", Font0()}},
                  .dataFonts = DataFonts(),
                  .encodings = {{.name = "UTF-8", .classes = {"Scalable"}, .select = "^CI28"}}},
    };
}

}  // namespace zpl
