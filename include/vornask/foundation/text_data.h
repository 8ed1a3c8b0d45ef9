#pragma once

#include <cstdint>
#include <string>

#include "vornask/core/array.h"
#include "vornask/core/geometry.h"
#include "vornask/core/math_utility.h"
#include "vornask/core/palette.h"
#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/foundation/label_data.h"
#include "vornask/foundation/markers.h"

namespace vornask {

class FontMetrics;
class GDI_IFIMetrics;
class OptionalFontManager;
struct DownloadedFont;

/// Tenths of a degree in a quarter turn.
inline constexpr int kQuarterTurn = 900;

constexpr float RadiansOf(int tenthsOfDegree) { return static_cast<float>(tenthsOfDegree) / 10 * 0.017453292f; }

/// One run of text as the application drew it, with the font that prints it. Positions and metrics are in dots.
class VORNASK_EXPORT TextData : public SerializableData {
public:
    /// The bytes of the run, in the printer's code page. Translation doubles each DEL and pilcrow in them; a field's
    /// `FieldData` has them once.
    const char* GetString() const { return string_.c_str(); }
    void SetString(const char* text) { string_ = text ? text : ""; }

    /// Each takes the style, the magnification and the select command of a font, and leaves the metrics. A listed font
    /// must be scaled to the run; for a downloaded one the run's metrics must be set.
    ///
    /// The height, ascent and width stay 0 until they are set, and `prtdev::AdjustPos` moves a run by them to any text
    /// anchor but the top left. For a font of the list, in this order:
    ///
    ///     font->ScaleFont(height, 0);  // The entry, as found, has the size that it last had.
    ///     run.InitializeFromFontMetrics(*font);
    ///     LOGFONTW scaled;
    ///     TEXTMETRICW metric;
    ///     font->EnumFont(scaled, metric);
    ///     run.SetMetrics({.pointSize = static_cast<int>(font->GetPointSize() * 256), .height = metric.tmHeight,
    ///                     .ascent = metric.tmAscent, .descent = metric.tmDescent, .leading = metric.tmInternalLeading,
    ///                     .avgCharWidth = metric.tmAveCharWidth, .maxCharWidth = metric.tmMaxCharWidth});
    ///     run.SetWidth(width);  // The sum of font->GetCharWidthW over the run in the font's code page.
    void InitializeFromFontMetrics(const FontMetrics& font);
    void InitializeFromCustomFont(const FontMetrics& font, const OptionalFontManager& optional);
    void InitializeFromDownloadedFont(const DownloadedFont& font);

    // Where the run stands.
    int GetX() const { return x_; }
    void SetX(int x) { x_ = x; }
    int GetY() const { return y_; }
    void SetY(int y) { y_ = y; }
    /// Tenths of a degree, counter-clockwise: on the page, and after `prtdev::AdjustPos` on the printer.
    int GetRotationAngle() const { return rotationAngle_; }
    void SetRotationAngle(int tenths) { rotationAngle_ = static_cast<std::uint16_t>(tenths); }
    /// The nearest quarter turn, 0 to 3.
    int GetRotation() const { return (rotationAngle_ + kQuarterTurn / 2) / kQuarterTurn % 4; }
    void SetRotation(int quarterTurns) { SetRotationAngle(static_cast<std::uint16_t>(quarterTurns) * kQuarterTurn); }
    /// The run as the application drew it, by which its underline and strike-out are recognised.
    void SetOriginalRotation(int quarterTurns) { originalRotation_ = quarterTurns; }
    void SetOriginalBounds(const ORect& bounds) { originalBounds_ = bounds; }
    /// The run on the page, before it was brought into the printer's frame.
    void SetAbsoluteOrigin(OPoint origin) { absoluteOrigin_ = origin; }
    void SetAbsoluteRotation(int quarterTurns) { absoluteRotation_ = quarterTurns; }

    // Its size.
    int GetWidth() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    /// The cell's, in dots. The cell height below is, despite its name, the characters': the cell less its leading.
    int GetHeight() const { return metrics_.height; }
    int GetAscent() const { return metrics_.ascent; }
    int GetDescent() const { return metrics_.descent; }
    int GetLeading() const { return metrics_.leading; }
    int GetCellHeight() const { return MathUtility::Saturate(std::int64_t{metrics_.height} - metrics_.leading); }
    int GetAvgCharWidth() const { return metrics_.avgCharWidth; }
    int GetMaxCharWidth() const { return metrics_.maxCharWidth; }
    int GetPointSize() const { return static_cast<int>((std::int64_t{metrics_.pointSize} + 128) / 256); }
    int GetPointSize100() const { return MathUtility::Saturate((std::int64_t{metrics_.pointSize} * 100 + 128) / 256); }
    int GetDPI() const { return dpi_; }
    void SetDPI(int dpi) { dpi_ = dpi; }
    /// One advance width for each character; null when none were set.
    const std::uint16_t* GetCharacterWidths() const { return widths_.IsEmpty() ? nullptr : widths_.GetData(); }
    void SetCharacterWidths(const OTypedArray<std::uint16_t>& widths) { widths_ = widths; }

    /// The font's metrics at the size of the run.
    struct Metrics {
        int pointSize = 0;  ///< In 1/256 point.
        int height = 0;
        int ascent = 0;
        int descent = 0;
        int leading = 0;  ///< The internal leading.
        int avgCharWidth = 0;
        int maxCharWidth = 0;
    };
    void SetMetrics(const Metrics& metrics) { metrics_ = metrics; }
    /// Takes the metrics of a face at its natural size, and the resolution that they refer to.
    void SetIFIMETRICS(const GDI_IFIMetrics& font, int resolution);
    /// Scales the metrics to a new size in 1/256 point, the widths also by the horizontal stretch.
    void ScaleByFactor(int pointSize);

    /// 1.0 is the font's own size.
    float GetMagX_F() const { return magX_; }
    float GetMagY_F() const { return magY_; }
    int GetMagX() const { return MathUtility::Round(magX_); }
    int GetMagY() const { return MathUtility::Round(magY_); }
    void SetMagX(float magnification) { magX_ = magnification; }
    void SetMagY(float magnification) { magY_ = magnification; }
    /// The horizontal stretch in 16.16 fixed point.
    std::uint32_t GetXFactor() const { return xFactor_; }
    void SetXFactor(std::uint32_t factor) { xFactor_ = factor; }
    int GetXPercent() const {
        return MathUtility::MulDivS(static_cast<std::int32_t>(xFactor_), 100, MathUtility::kFixedOne);
    }

    // Its style.
    bool IsBold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    bool IsItalic() const { return italic_; }
    void SetItalic(bool italic) { italic_ = italic; }
    bool IsNegative() const { return negative_; }
    void SetNegative(bool negative) { negative_ = negative; }
    bool IsScalable() const { return scalable_; }
    bool IsProportional() const { return proportional_; }
    bool IsSimulatedBold() const { return simulatedBold_; }
    bool IsSimulatedItalic() const { return simulatedItalic_; }
    bool IsVertical() const { return vertical_; }
    std::uint32_t GetColor() const { return color_; }
    void SetColor(std::uint32_t color) { color_ = color; }
    /// White for negative text.
    std::uint32_t GetTextColor() const { return negative_ ? kColorWhite : color_; }
    std::uint32_t GetBackGroundColor() const { return backGroundColor_; }
    void SetBackGroundColor(std::uint32_t color) { backGroundColor_ = color; }

    // Its font and code page, with the printer commands that select them.
    const char* GetFontSelect() const { return fontSelect_.c_str(); }
    void SetFontSelect(const OString& command) { fontSelect_ = command; }
    std::uint16_t GetCodePage() const { return codePage_; }
    void SetCodePage(std::uint32_t codePage) { codePage_ = static_cast<std::uint16_t>(codePage); }
    OString GetCodePageSelect() const { return codePageSelect_; }
    void SetCodePageSelect(const OString& command) { codePageSelect_ = command; }

    // A font that the driver downloads, and where it is kept.
    bool IsDownloadedTT() const { return downloadedTT_; }
    std::int32_t GetLocation() const { return location_; }
    void SetLocation(std::int32_t location) { location_ = location; }
    OString GetFileID() const { return fileID_; }
    void SetFileID(const OString& id) { fileID_ = id; }
    OString GetFileName() const { return fileName_; }
    void SetFileName(const OString& name) { fileName_ = name; }
    OString GetFilePath() const { return filePath_; }
    void SetFilePath(const OString& path) { filePath_ = path; }

    /// DEL and pilcrow, and the two bytes that stand for them in the translated run.
    static OString GetPreCodePageSpecialCharacters() { return MarkerCharacters(); }
    OString GetPostCodePageSpecialCharacters() const { return OString::Raw(specialCharacters_); }
    /// The `specialCharacters` that `CodePageMapper::Translate` answered for the run, as bytes:
    /// `SetPostCodePageSpecialCharacters(result.specialCharacters.Narrow().c_str())`. Without them each marker prints
    /// twice.
    void SetPostCodePageSpecialCharacters(const char* bytes) { specialCharacters_ = bytes ? bytes : ""; }
    char GetDelChr() const { return specialCharacters_[0]; }
    char GetPilcrowChr() const { return specialCharacters_.empty() ? '\0' : specialCharacters_[1]; }

    // What the run is from label to label. Rendering sets these.
    bool IsFormatMode() const { return formatMode_; }
    void SetFormatMode(bool formatMode) { formatMode_ = formatMode; }
    bool IsSerialized() const { return serialized_; }
    void SetSerialized(bool serialized) { serialized_ = serialized; }
    std::int32_t GetSerialStep() const { return serialStep_; }
    void SetSerialStep(std::int32_t step) { serialStep_ = step; }

    /// The lines that suit the run, in page coordinates.
    void GetRecommendedUnderline(QDLineData& line) const;
    void GetRecommendedStrikeout(QDLineData& line) const;
    /// Whether a rectangle lies where the run's underline or strike-out would. Never for a slanted run.
    bool InUnderlineZone(const ORect& rect) const;
    bool InStrikeoutZone(const ORect& rect) const;

protected:
    /// The line `offset` dots below the top of the run.
    void _GetRecommendedLine(QDLineData& line, int offset) const;

private:
    int OriginalHeight() const;
    bool InBand(ORect band, const ORect& rect) const;

    std::string string_;
    std::string specialCharacters_;
    int width_ = 0;
    int x_ = 0;
    int y_ = 0;
    std::uint16_t rotationAngle_ = 0;
    int originalRotation_ = 0;
    ORect originalBounds_;
    OPoint absoluteOrigin_;
    int absoluteRotation_ = 0;

    Metrics metrics_;
    OTypedArray<std::uint16_t> widths_;
    int dpi_ = 0;
    float magX_ = 0;
    float magY_ = 0;
    std::uint32_t xFactor_ = 0;

    bool scalable_ = false;
    bool proportional_ = false;
    bool bold_ = false;
    bool italic_ = false;
    bool negative_ = false;
    bool simulatedBold_ = false;
    bool simulatedItalic_ = false;
    bool vertical_ = false;
    bool downloadedTT_ = false;
    std::uint32_t color_ = kColorBlack;
    std::uint32_t backGroundColor_ = kColorWhite;

    std::uint16_t codePage_ = 0;
    OString codePageSelect_;
    OString fontSelect_;
    std::int32_t location_ = 0;
    OString fileID_;
    OString fileName_;
    OString filePath_;

    bool formatMode_ = false;
    bool serialized_ = false;
    std::int32_t serialStep_ = 0;
};

}  // namespace vornask
