#pragma once

#include <cstdint>
#include <utility>

#include "vornask/export.h"
#include "vornask/fields/prtfield.h"
#include "vornask/foundation/text_data.h"

namespace vornask {

/// One run of text. It keeps a copy of the run, and `TextData` says what the getters mean.
///
/// Its position and sizes are the job's dots, as `AdjustPos` leaves them, also where the model has a `mapResolution`.
/// `GetBounds` answers in the unit of the printer's commands, converted as if they were dots at the model's
/// resolution.
class VORNASK_EXPORT prtfield_text : public prtfield {
public:
    prtfield_text(TextData run, FieldCollection* collection) : prtfield(collection), run_(std::move(run)) {}
    /// A move copies too, so that the source stays whole.
    prtfield_text(const prtfield_text&) = default;
    prtfield_text& operator=(const prtfield_text&) = default;

    bool IsTextField() const override { return true; }
    ORect GetBounds() const override;

    const TextData& GetTextData() const { return run_; }
    bool IsBitmap() const { return !run_.IsScalable(); }
    /// DEL and pilcrow, then the two bytes that stand for them in the run.
    OString GetSpecialCharacters() const { return MarkerCharacters() + run_.GetPostCodePageSpecialCharacters(); }

    /// The magnification nearest to the run's among those of a list such as "1,2,4-8". The higher wins a tie, and an
    /// empty list gives 1.
    int GetBestXMagnification(const OString& list) const { return _FindBestMagnification(list, GetMagX_F()); }
    int GetBestYMagnification(const OString& list) const { return _FindBestMagnification(list, GetMagY_F()); }

    void GetRecommendedUnderline(QDLineData& line) const { run_.GetRecommendedUnderline(line); }
    void GetRecommendedStrikeout(QDLineData& line) const { run_.GetRecommendedStrikeout(line); }
    bool InUnderlineZone(const ORect& rect) const { return run_.InUnderlineZone(rect); }
    bool InStrikeoutZone(const ORect& rect) const { return run_.InStrikeoutZone(rect); }

    /// Each DEL and pilcrow in it is doubled, and template tags stand as they were drawn. Print the data of a
    /// `FieldData` instead: `FieldData data; data.Set(this);` and then `data.GetData()`.
    const char* GetString() const { return run_.GetString(); }
    char GetDelChr() const { return run_.GetDelChr(); }
    char GetPilcrowChr() const { return run_.GetPilcrowChr(); }
    int GetX() const { return run_.GetX(); }
    int GetY() const { return run_.GetY(); }
    int GetRotation() const { return run_.GetRotation(); }
    int GetRotationAngle() const { return run_.GetRotationAngle(); }

    int GetWidth() const { return run_.GetWidth(); }
    int GetHeight() const { return run_.GetHeight(); }
    int GetAscent() const { return run_.GetAscent(); }
    int GetDescent() const { return run_.GetDescent(); }
    int GetLeading() const { return run_.GetLeading(); }
    int GetCellHeight() const { return run_.GetCellHeight(); }
    int GetAvgCharWidth() const { return run_.GetAvgCharWidth(); }
    int GetMaxCharWidth() const { return run_.GetMaxCharWidth(); }
    const std::uint16_t* GetCharacterWidths() const { return run_.GetCharacterWidths(); }
    int GetDPI() const { return run_.GetDPI(); }
    int GetPointSize() const { return run_.GetPointSize(); }
    int GetPointSize100() const { return run_.GetPointSize100(); }
    int GetMagX() const { return run_.GetMagX(); }
    int GetMagY() const { return run_.GetMagY(); }
    float GetMagX_F() const { return run_.GetMagX_F(); }
    float GetMagY_F() const { return run_.GetMagY_F(); }
    std::uint32_t GetXFactor() const { return run_.GetXFactor(); }
    int GetXPercent() const { return run_.GetXPercent(); }

    std::uint32_t GetColor() const { return run_.GetColor(); }
    std::uint32_t GetTextColor() const { return run_.GetTextColor(); }
    bool IsBold() const { return run_.IsBold(); }
    bool IsItalic() const { return run_.IsItalic(); }
    bool IsNegative() const { return run_.IsNegative(); }
    bool IsScalable() const { return run_.IsScalable(); }
    bool IsProportional() const { return run_.IsProportional(); }
    bool IsSimulatedBold() const { return run_.IsSimulatedBold(); }
    bool IsSimulatedItalic() const { return run_.IsSimulatedItalic(); }
    bool IsVertical() const { return run_.IsVertical(); }

    const char* GetFontSelect() const { return run_.GetFontSelect(); }
    std::uint16_t GetCodePage() const { return run_.GetCodePage(); }
    OString GetCodePageSelect() const { return run_.GetCodePageSelect(); }
    bool IsDownloadedTT() const { return run_.IsDownloadedTT(); }
    std::int32_t GetLocation() const { return run_.GetLocation(); }
    OString GetFileID() const { return run_.GetFileID(); }
    OString GetFileName() const { return run_.GetFileName(); }
    OString GetFilePath() const { return run_.GetFilePath(); }

    bool IsFormatMode() const { return run_.IsFormatMode(); }
    bool IsSerialized() const { return run_.IsSerialized(); }
    std::int32_t GetSerialStep() const { return run_.GetSerialStep(); }
    const SerializationParametersPtr& GetSerializationParameters() const { return run_.GetSerializationParameters(); }

protected:
    using prtfield::GetBounds;
    int GetTextDescent() const override { return run_.GetDescent(); }

private:
    static int _FindBestMagnification(const OString& list, float scale);

    TextData run_;
};

}  // namespace vornask
