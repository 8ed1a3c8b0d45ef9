#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vornask/core/byte_view.h"
#include "vornask/core/list.h"
#include "vornask/core/pfm.h"
#include "vornask/core/string.h"
#include "vornask/export.h"

namespace vornask {

class DataFont;
class PrinterModel;
class PrinterModelDataBuffer;
class TrueTypeMetricCache;

/// One font as the printer knows it: one face in one character set, at one magnification, with one style.
///
/// To measure text, set the entry to a size with `ScaleFont` and then ask it; the answers are in printer dots. The size
/// is part of a constant entry too, so threads cannot share one. A quotient whose divisor is 0 counts as 0.
class VORNASK_EXPORT FontMetrics : public ONode {
public:
    /// Magnifications are 8.8 fixed point.
    static constexpr std::uint16_t kUnmagnified = 256;

    /// An entry for `CacheFetch` to fill.
    FontMetrics() = default;
    /// A downloaded or custom font, listed as `faceName`, that has the metrics of the screen font `request`.
    FontMetrics(const LOGFONTW& request, const TrueTypeMetricCache& cache, const OString& faceName,
                const PrinterModel* model, bool custom);
    FontMetrics(const DataFont& font, const PrinterModel* model);
    /// A resident font. Nothing when a part of it lies outside the block, or its last character is before its first.
    static std::optional<FontMetrics> FromPFM(ByteView block, const OString& groupName, const OString& encodingClass,
                                              const PrinterModel* model);

    // ---- What the font is ------------------------------------------------------------------------------------------

    const OString& GetFaceName() const { return faceName_; }
    const OString& GetGroupName() const { return groupName_; }
    const OString& GetEncodingClass() const { return encodingClass_; }
    /// The screen fonts that stand for this one, separated by commas or semicolons.
    const OString& GetDisplayFont() const { return displayFont_; }
    /// The printer commands, as raw bytes. The library only hands them on to the text; a printer that names its font
    /// inside the text command has that name here.
    const OString& GetFontSelect() const { return select_; }
    const OString& GetFontUnselect() const { return unselect_; }
    /// Null when the font has none. The fields of a short `DRIVERINFO` that lie beyond its size are 0.
    const DRIVERINFO* GetDriverInfo() const { return driverBlock_.empty() ? nullptr : &driverInfo_; }
    const EXTTEXTMETRIC* GetEXTTEXTMETRIC() const { return extendedMetrics_ ? &*extendedMetrics_ : nullptr; }
    tagPANOSE GetPanose() const;

    std::uint8_t GetCharSet() const { return header_.CharSet; }
    std::uint8_t GetMinChar() const { return header_.FirstChar; }
    std::uint8_t GetMaxChar() const { return header_.LastChar; }
    int GetNumChars() const { return header_.LastChar - header_.FirstChar + 1; }
    int GetWeight() const { return header_.Weight; }
    std::uint16_t GetMagX() const { return magX_; }
    std::uint16_t GetMagY() const { return magY_; }
    std::uint16_t GetXResolution() const { return xResolution_; }
    std::uint16_t GetYResolution() const { return yResolution_; }
    float GetDeviceHorizontalScale() const { return deviceHorizontalScale_; }

    /// True also for a bitmap font that is offered as scalable.
    bool IsScalable() const { return header_.Type & PfmType::Scalable; }
    bool IsSimulatedScalable() const { return simulatedScalable_; }
    bool IsProportional() const { return header_.PitchAndFamily & PfmPitch::Proportional; }
    bool Is_DBCS_FixedPitchHalfWidthSingleByteFont() const { return halfWidth_; }
    bool IsCondensed() const { return magX_ < magY_; }
    bool IsExpanded() const { return magX_ > magY_; }
    bool IsDataFont() const { return dataFont_; }
    bool IsAliasFont() const { return aliasFont_; }
    bool IsCustomFont() const { return customFont_; }
    bool IsVertical() const { return vertical_; }
    bool IsBold() const { return header_.Weight >= FW_BOLD; }
    bool IsItalic() const { return header_.Italic != 0; }
    bool CanSimulateBold() const { return driverInfo_.Capabilities & FontSimulation::Bold; }
    bool CanSimulateItalic() const { return driverInfo_.Capabilities & FontSimulation::Italic; }
    bool IsSimulatedBold() const { return IsBold() && CanSimulateBold(); }
    bool IsSimulatedItalic() const { return IsItalic() && CanSimulateItalic(); }
    /// The `FontAbility` bits.
    std::uint16_t GetAbilities() const { return driverInfo_.Private; }
    bool IsAnisotropic() const { return dataFont_ || simulatedScalable_ || Can(FontAbility::Anisotropic); }
    bool CanRotateAny() const { return !dataFont_ && Can(FontAbility::RotateAny); }
    bool CanRotate90() const { return dataFont_ || Can(FontAbility::Rotate90); }

    /// Equal for the entries of one face in its several character sets. The second form computes it afresh.
    std::uint32_t GetUnicodeFaceID() const { return faceID_ != 0 ? faceID_ : _GetUnicodeFaceID(); }
    std::uint32_t _GetUnicodeFaceID() const;
    bool IsAlternateCharSet(const FontMetrics* other) const;
    /// Called on a listed entry: 0 when both may be listed, below 0 when this one stays, and above 0 when the candidate
    /// is to replace it.
    int Compare(const FontMetrics* candidate) const;

    // ---- Making variants. A face name is always cut to 31 characters. ----------------------------------------------

    void SetFaceName(const OString& name);
    void AppendFaceName(const OString& text) { SetFaceName(faceName_ + text); }
    /// Appends " CYR" or the like for the code page of the character set.
    void AppendCodePageSuffix();
    void SetGroupName(const OString& name) { groupName_ = name; }
    void SetEncodingClass(const OString& name) { encodingClass_ = name; }
    void SetCharSet(std::uint8_t charSet) { header_.CharSet = charSet; }
    void SetDeviceHorizontalScale(float scale) { deviceHorizontalScale_ = scale; }
    void SetBitmapMagnificationLimit(bool supported) { magnificationLimit_ = supported; }
    void SetAliasFont() { aliasFont_ = true; }
    /// A suffix joins the face name after a blank.
    void Magnify(std::uint16_t magX, std::uint16_t magY, const OString& suffix);
    /// Puts "@" before the face name.
    void SetVertical();
    void SimulateScalable();
    void SimulateBold();
    void SimulateItalic();
    /// From now on a bitmap font is measured as scaled from its design resolution to the printer's.
    void ScaleToResolution();
    /// Widens or narrows a scalable font.
    void AdjustNominalWidth(float scale);

    // ---- Measuring -------------------------------------------------------------------------------------------------

    /// Sets the size, in 16 bits each. A height above 0 is that of the cell, one below 0 that of the characters, and 0
    /// the design height; a bitmap font keeps its own. A width of 0 follows the height.
    void ScaleFont(int height, int width) const;
    /// Design units as dots.
    std::int32_t scale_x(std::int32_t value) const;
    std::int32_t scale_y(std::int32_t value) const;
    std::int32_t fix_resolution(std::int32_t value) const;
    /// The advance width of a byte in the font's code page, that of `GetCharSet`, whatever the printer's encoding. A
    /// run in UTF-8 is measured by its characters in that code page, not by its bytes.
    std::uint16_t GetCharWidthW(std::uint8_t byte) const;
    /// 1.0 is the font's own size.
    float GetXMagnification() const;
    float GetYMagnification() const;
    /// The horizontal stretch in 16.16 fixed point.
    std::int32_t GetScaleFactor() const;
    float GetPointSize() const;
    float CellHeightToCharHeight(float height) const;
    float CharHeightToCellHeight(float height) const;
    /// How far the glyph origin is shifted.
    int GetXOffset() const { return scale_x(driverInfo_.XShift); }
    int GetYOffset() const { return scale_y(driverInfo_.YAdjust); }
    void EnumFont(LOGFONTW& font, TEXTMETRICW& metric) const;
    /// How badly the font, or a whole multiple of it, fits a height as `ScaleFont` takes it: 0 is a perfect fit. Leaves
    /// the entry at its natural size.
    float ScoreForHeight(std::int32_t height) const;

    // ---- The cached font list --------------------------------------------------------------------------------------

    /// The record leaves out the requested size, the magnification limit and the half-width mark.
    void CacheStore(PrinterModelDataBuffer& buffer) const;
    /// A length of 0 or less stands for nothing. False for a record that is cut short or holds an impossible length, as
    /// a proportional font without its widths; the entry is then of no use.
    bool CacheFetch(PrinterModelDataBuffer& buffer);

private:
    explicit FontMetrics(const PrinterModel* model);

    bool Can(std::uint16_t ability) const { return driverInfo_.Private & ability; }
    bool ReadExtension(ByteView block, std::size_t offset, const PrinterModel* model);
    bool ReadDriverInfo(ByteView block, std::size_t offset, const PrinterModel* model);
    void SetDriverBlock(std::string bytes);
    void TakeAbilitiesFrom(const PrinterModel* model);
    int CompareScalable(const FontMetrics& candidate) const;
    int CompareBitmaps(const FontMetrics& candidate) const;
    bool IsTruerThan(const FontMetrics& candidate) const;
    std::int32_t Magnified(std::int32_t value, std::uint16_t magnification) const;
    float CharacterShare() const;
    float ToPoints(float dots) const;

    OString groupName_;
    OString encodingClass_;
    OString faceName_;
    mutable std::int16_t height_ = 0;
    mutable std::int16_t width_ = 0;
    std::uint8_t logPitchAndFamily_ = 0;
    std::uint16_t magX_ = kUnmagnified;
    std::uint16_t magY_ = kUnmagnified;
    std::uint16_t xResolution_ = 0;
    std::uint16_t yResolution_ = 0;
    std::uint16_t scaledResolution_ = 0;
    float deviceHorizontalScale_ = 1;

    PFMHEADER header_{};
    std::vector<std::uint16_t> widths_;  ///< Of a proportional font, one for each character.
    std::optional<EXTTEXTMETRIC> extendedMetrics_;
    std::string driverBlock_;
    DRIVERINFO driverInfo_{};  ///< The whole fields of `driverBlock_`.

    bool dataFont_ = false;
    bool aliasFont_ = false;
    bool vertical_ = false;
    bool simulatedScalable_ = false;
    bool customFont_ = false;
    bool magnificationLimit_ = false;
    bool halfWidth_ = false;
    mutable std::uint32_t faceID_ = 0;
    OString select_;
    OString unselect_;
    OString displayFont_;
};

}  // namespace vornask
