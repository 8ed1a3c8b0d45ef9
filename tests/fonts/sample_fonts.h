/*
 * Builds small fonts and printer descriptions in memory and lists the entries of a font manager as
 * text. Bitmap and Outline give a description that a test may alter before PrinterWith or Entry
 * turns it into a PFM block; Entry reads that block back at once, so its fonts have passed through
 * the real reader.
 */
#pragma once

// Small fonts, and printers that have them.

#include <string>
#include <vector>

#include "vornask/core/pfm.h"
#include "vornask/core/printer_model.h"
#include "vornask/fonts/font_manager.h"

namespace vornask::test {

inline PfmDescription Bitmap(std::string face, std::int16_t height = 20, std::uint16_t abilities = 0) {
    return {.face = std::move(face), .height = height, .ascent = 10, .averageWidth = 12, .abilities = abilities};
}

/// 'A' is 700 wide and 'B' 300.
inline PfmDescription Outline(std::string face, std::uint8_t charSet = ANSI_CHARSET) {
    // The widths count from firstChar and move with it: with firstChar at 0xC0 the 700 belongs to
    // 0xC0 and the 300 to 0xC1.
    return {.face = std::move(face),
            .scalable = true,
            .height = 1000,
            .ascent = 800,
            .internalLeading = 200,
            .averageWidth = 500,
            .widths = {700, 300},
            .firstChar = 'A',
            .charSet = charSet};
}

/// A printer with the prefix "P" whose one group holds the fonts.
inline PrinterDescription PrinterWith(const std::vector<PfmDescription>& fonts) {
    PrinterDescription printer = {.fonts = {.prefix = "P", .groups = {{.name = "Resident", .encodingClass = "Latin"}}}};
    for (const PfmDescription& font : fonts) {
        // Numbered by the count so far, "0.pfm", then "1.pfm", so that names stay distinct; the
        // group lists the font under the same name.
        const OString name = std::to_string(printer.fonts.pfms.size()) + ".pfm";
        printer.fonts.groups[0].pfmNames.Add(name);
        printer.fonts.pfms.push_back({name, BuildPfm(font)});
    }
    return printer;
}

inline FontMetrics Entry(const PfmDescription& font, const PrinterDescription& printer = PrinterWith({})) {
    const PrinterModel model(printer);
    // A refused block makes value() throw, which fails the test on the spot.
    return FontMetrics::FromPFM(ByteView(BuildPfm(font)), "Resident", "Latin", &model).value();
}

inline LOGFONTW Request(std::u16string_view face, std::int32_t height = 0, std::int32_t weight = FW_NORMAL) {
    LOGFONTW request = {.lfHeight = height, .lfWeight = weight};
    SetFieldText(request.lfFaceName, face);
    return request;
}

/// Each entry as its name, followed by what is not plain about it.
inline std::vector<std::string> Listing(const FontManager& fonts) {
    std::vector<std::string> lines;
    for (const FontMetrics& font : fonts) {
        OString line = font.GetFaceName();
        // 256 stands for unmagnified, so a font at three by two shows as "768x512".
        if (font.GetMagX() != 256 || font.GetMagY() != 256) line << " " << font.GetMagX() << "x" << font.GetMagY();
        line << (font.IsBold() ? " bold" : "") << (font.IsItalic() ? " italic" : "");
        if (font.GetCharSet() != ANSI_CHARSET) line << " #" << int{font.GetCharSet()};
        lines.push_back(line.Narrow());
    }
    return lines;
}

}  // namespace vornask::test
