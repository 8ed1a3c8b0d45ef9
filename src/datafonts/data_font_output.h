#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "vornask/core/data_font.h"

namespace vornask {

class prtdev;

/// One run of text in a data font, which waits for the end of its page.
class DataFontOutput {
public:
    /// The font is not owned. The rotation is in quarter turns.
    DataFontOutput(DataFont* font, std::int32_t x, std::int32_t y, std::int32_t rotation, std::int32_t height,
                   std::int32_t width, const char16_t* text);

    DataFont* GetDataFont() const { return font_; }

    /// What the text-out modifier of the run said.
    void SetSequence(bool formatMode, std::optional<std::int32_t> serializeBy) {
        formatMode_ = formatMode;
        serializeBy_ = serializeBy;
    }
    bool GetModifierFlag() const { return formatMode_; }
    bool IsSerialized() const { return serializeBy_.has_value(); }
    std::int32_t SerializeBy() const { return serializeBy_.value_or(1); }

    /// Whether `other` is in the same font, and further along the same line.
    bool IsContinuation(const DataFontOutput& other) const;
    /// Takes the text of `other` away from it. Commands on different lines are kept apart by a line end.
    void Append(DataFontOutput& other);
    void TrimTrailingSpaces() { text_.erase(text_.find_last_not_of(' ') + 1); }

    /// Hands the run to the device as a record or a command, by the type of its font. An empty run prints nothing.
    void Print(prtdev* device) const;

private:
    void PrintBarCode(prtdev* device) const;
    void PrintRFID(prtdev* device) const;
    void PrintMagStripe(prtdev* device) const;
    void PrintUtility(prtdev* device) const;

    void CopySequenceToBarCode(QDBarCodeData& record) const { CopySequenceToRecord(record); }
    void CopySequenceTo2DBarCode(QD2DBarCodeData& record) const { CopySequenceToRecord(record); }
    template <class Record>
    void CopySequenceToRecord(Record& record) const {
        record.FormatMode = GetModifierFlag();
        record.Serialized = IsSerialized();
        record.SerializeBy = SerializeBy();
    }

    DataFont* font_;
    std::int32_t x_;
    std::int32_t y_;
    std::int32_t rotation_;
    std::int32_t height_;
    std::int32_t width_;
    std::string text_;  ///< In the font's code page.
    bool formatMode_ = false;
    std::optional<std::int32_t> serializeBy_;
};

}  // namespace vornask
