// What a text run takes from the font that prints it.

#include "vornask/core/font_managers.h"
#include "vornask/fonts/font_metrics.h"
#include "vornask/fonts/font_metrics_32.h"
#include "vornask/foundation/text_data.h"

namespace vornask {
namespace {

/// A font without a size of its own is not magnified.
float Magnification(int size, int ownSize) {
    return ownSize == 0 ? 1 : static_cast<float>(size) / static_cast<float>(ownSize);
}

void SetFile(TextData& text, const FontFile& file) {
    text.SetFileID(file.id);
    text.SetFileName(file.name);
    text.SetFilePath(file.path);
    text.SetLocation(file.location);
}

}  // namespace

void TextData::InitializeFromFontMetrics(const FontMetrics& font) {
    scalable_ = font.IsScalable() && !font.IsSimulatedScalable();
    proportional_ = font.IsProportional();
    magX_ = font.GetXMagnification();
    magY_ = font.GetYMagnification();
    fontSelect_ = font.GetFontSelect();
    bold_ = font.IsBold();
    italic_ = font.IsItalic();
    simulatedBold_ = font.IsSimulatedBold();
    simulatedItalic_ = font.IsSimulatedItalic();
    vertical_ = font.IsVertical();
}

void TextData::InitializeFromCustomFont(const FontMetrics& font, const OptionalFontManager& optional) {
    InitializeFromFontMetrics(font);
    downloadedTT_ = true;
    const OptionalFontInfo* custom = optional.GetAt(optional.FindItem(font.GetFaceName()));
    SetFile(*this, custom ? custom->file : FontFile());
    filePath_ = optional.GetFontFileFullPathName(font.GetFaceName());
}

void TextData::InitializeFromDownloadedFont(const DownloadedFont& font) {
    scalable_ = font.type == DownloadedFont::kScalable;
    magX_ = scalable_ ? 1 : Magnification(metrics_.avgCharWidth, font.averageWidth);
    magY_ = scalable_ ? 1 : Magnification(metrics_.height, font.cellHeight);
    proportional_ = font.averageWidth != font.maxWidth;
    downloadedTT_ = true;
    fontSelect_ = font.select;
    bold_ = font.IsBold();
    italic_ = font.italic;
    SetFile(*this, font.file);
}

void TextData::SetIFIMETRICS(const GDI_IFIMetrics& font, int resolution) {
    metrics_ = {.pointSize = MathUtility::MulDivS(font.GetCharHeight(), kPointsPerInch * 256, resolution),
                .height = font.GetCellHeight(),
                .ascent = font.GetAscent(),
                .descent = font.GetDescent(),
                .leading = font.GetInternalLeading(),
                .avgCharWidth = font.GetAvgWidth(),
                .maxCharWidth = font.GetMaxWidth()};
    dpi_ = resolution;
}

}  // namespace vornask
