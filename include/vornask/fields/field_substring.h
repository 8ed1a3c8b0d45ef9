#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/foundation/clock_data.h"
#include "vornask/foundation/label_data.h"

namespace vornask {

class FormatCode128;

/// The bits of the type of a field's data, or of a piece of it.
namespace FieldDataType {
enum : std::uint32_t {
    Static = 0x1,
    Variable = 0x2,
    Serialized = 0x4,
    Clock = 0x8,
    Template = 0x10,
    Text = 0x1000,
    BarCode = 0x2000,
    RFID = 0x4000,
    VariableTag = 0x8000,
};
}  // namespace FieldDataType

/// One piece of a field's text: plain text, or a template, variable or clock tag. The language module gives it its data
/// and calls `Init`.
class VORNASK_EXPORT FieldSubString {
public:
    FieldSubString() = default;
    FieldSubString(const FieldSubString&) = default;
    FieldSubString& operator=(const FieldSubString&) = default;
    virtual ~FieldSubString();

    /// Works out what the piece is. A template's data becomes its sample value, and its print data a placeholder.
    void Init();

    int GetID() const { return id_; }
    void SetID(int id) { id_ = id; }
    std::uint32_t GetType() const { return type_; }
    /// Adds `FieldDataType` bits, and clears none.
    void SetType(std::uint32_t bits) { type_ |= bits; }
    bool IsStatic() const { return type_ & FieldDataType::Static; }
    bool IsVariable() const { return type_ & FieldDataType::Variable; }
    bool IsSerialized() const { return type_ & FieldDataType::Serialized; }
    bool IsClock() const { return type_ & FieldDataType::Clock; }
    bool IsPCT() const { return type_ & FieldDataType::Template; }
    bool IsText() const { return type_ & FieldDataType::Text; }
    bool IsBarCode() const { return type_ & FieldDataType::BarCode; }
    bool IsRFID() const { return type_ & FieldDataType::RFID; }
    bool IsPCTFieldVar() const { return type_ & FieldDataType::VariableTag; }
    /// Whether the printer or the user supplies the value.
    bool IsExternalSource() const { return IsPCTFieldVar() || IsPCT() || IsClock(); }

    const OString& GetData() const { return data_; }
    void SetData(const OString& data) { data_ = data; }
    const OString& GetPrintData() const { return printData_; }
    void SetPrintData(const OString& printData) { printData_ = printData; }
    bool IsNumeric() const { return IsAllDigits(data_.Narrow()); }

    /// The arguments of a template tag that is still the piece's data; empty when absent or never closed.
    OString GetTemplateFieldName() const;
    OString GetTemplateSampleData() const;
    OString GetTemplatePrompt() const;
    OString GetTemplateMinimum() const;
    OString GetTemplateMaximum() const;
    /// The tag's prompt, or else its placeholder.
    void InitPrompt();
    void InitMinimumDataLength() { minimumDataLength_ = GetTemplateMinimum().ToLong(); }
    void InitMaximumDataLength() { maximumDataLength_ = GetTemplateMaximum().ToLong(); }
    const OString& GetPrompt() const { return prompt_; }
    int GetMinimumDataLength() const { return minimumDataLength_; }
    int GetMaximumDataLength() const { return maximumDataLength_; }

    /// Null unless the piece is a clock.
    const ClockData* GetClock() const { return clock_ ? &*clock_ : nullptr; }
    void SetClock(std::unique_ptr<ClockData> clock) {
        clock_ = clock ? std::optional(std::move(*clock)) : std::nullopt;
    }

    std::int32_t GetIncrement() const { return increment_; }
    void SetIncrement(std::int32_t increment) { increment_ = increment; }
    const SerializationParametersPtr& GetSerializationParameters() const { return serialization_; }
    void SetSerializationParameters(SerializationParametersPtr parameters) { serialization_ = std::move(parameters); }
    /// The most digits at the end of a text that the printer may count; -1 for no limit.
    int GetMaximumSerializableWidth() const { return maximumSerializableWidth_; }
    void SetMaximumSerializableWidth(int digits) { maximumSerializableWidth_ = digits; }
    /// The end of the piece, which the printer counts, and what stands before it.
    OString GetSerializablePart() const;
    OString GetNonSerializablePart() const;

    /// Turns the print data into the printer's text for a Code 128. The digits that `count` more labels will change are
    /// put in code set B, where a counter can run.
    void EncodeCode128(FormatCode128& formatter, int count);

private:
    OString Placeholder() const;
    int GetSerializedStartPos() const;
    int GS1SerialLength() const;
    int GetMaxSerializableCharacters(int count) const;

    int id_ = 0;
    std::uint32_t type_ = 0;
    std::int32_t increment_ = 0;
    OString data_;
    OString printData_;
    OString prompt_;
    int minimumDataLength_ = 0;
    int maximumDataLength_ = 0;
    int maximumSerializableWidth_ = -1;
    std::optional<ClockData> clock_;
    SerializationParametersPtr serialization_;
};

}  // namespace vornask
