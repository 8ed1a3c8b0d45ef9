#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vornask/core/array.h"
#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/fields/field_substring.h"
#include "vornask/foundation/label_data.h"
#include "vornask/foundation/markers.h"

namespace vornask {

class prtfield_barcode;
class prtfield_RFID;
class prtfield_text;

/// The text of one field with its tags resolved, as raw bytes: the data, in which a template tag has become its sample
/// value, and the print data, in which it has become a placeholder. Clock tags are in neither.
///
/// Once the field's text held a tag, the setters of its data, markers and code page do nothing, until `Set` or
/// `ResetPrintData`.
///
/// A text field's string and a bar code's data hold each DEL and pilcrow doubled, so that data cannot open a tag, and
/// printed as they stand they print each marker twice. This is the way to the bytes to print:
///
///     FieldData data;
///     data.Set(this);  // In a phase of a prtfield_text or a prtfield_barcode.
///     Write(data.GetData());
///
/// `GetPrintData` has a placeholder in the place of each template tag instead. A DEL of the document's own is then one
/// 0x7F byte, which the library gives no other meaning.
class VORNASK_EXPORT FieldData {
public:
    FieldData() = default;
    FieldData(const FieldData&) = delete;
    FieldData& operator=(const FieldData&) = delete;
    virtual ~FieldData();

    virtual const OString& GetData() const { return data_; }
    virtual const OString& GetPrintData() const { return printData_; }
    /// Resolves the tags and the doubled markers of the data. Print data that holds a placeholder stays as it is.
    virtual void ParseData();
    virtual bool IsPCTData() const;
    virtual bool IsRTCData() const { return false; }

    void Set(const prtfield_text* field);
    void Set(const prtfield_barcode* field);
    void Set(const prtfield_RFID* field);
    void SetData(const char* data);
    /// Takes new data whatever the field held, and builds the print data anew.
    void ResetPrintData(const char* data);
    bool CanSetPrintData() const { return (!IsPCTData() && !IsRTCData()) || reset_; }
    int GetDataLength() const { return data_.GetLength(); }
    bool IsNumeric() const { return IsAllDigits(GetData().Narrow()); }

    bool IsStatic() const { return type_ & FieldDataType::Static; }
    bool IsVariable() const { return type_ & FieldDataType::Variable; }
    bool IsSerialized() const { return type_ & FieldDataType::Serialized; }
    bool IsText() const { return type_ & FieldDataType::Text; }
    bool IsBarCode() const { return type_ & FieldDataType::BarCode; }
    bool IsRFID() const { return type_ & FieldDataType::RFID; }
    int GetID() const { return id_; }
    void SetID(int id) { id_ = id; }

    /// DEL and pilcrow, and the bytes that the field's code page puts in their place.
    static OString GetPreCodePageSpecialCharacters() { return MarkerCharacters(); }
    const OString& GetSpecialCharacters() const { return specialCharacters_; }
    void SetSpecialCharacters(const OString& characters);
    char16_t GetDelChr() const { return delChr_; }
    void SetDelChr(std::uint8_t byte);
    char16_t GetPilcrowChr() const { return pilcrowChr_; }
    void SetPilcrowChr(std::uint8_t byte);
    int GetCodePage() const { return codePage_; }
    void SetCodePage(int codePage);

    std::int32_t GetIncrement() const { return increment_; }
    void SetIncrement(std::int32_t increment) { increment_ = increment; }
    const SerializationParametersPtr& GetSerializationParameters() const { return serialization_; }
    /// The placeholder or the digits that end the print data, and what stands before them.
    OString GetSerializablePart() const { return GetPrintData().Mid(SerialStart()); }
    OString GetNonSerializablePart() const { return GetPrintData().Left(SerialStart()); }

    /// The next such argument in the data from `*position`, which is moved past it. Empty when there is none.
    OString GetTemplateFieldName(int* position) const;
    OString GetTemplateSampleData(int* position) const;

    /// Makes `pieces` a list of the pieces, which stay this object's.
    void GetSubStrings(OPointerArray<FieldSubString*>& pieces) const;
    /// Whether the printer or the user supplies some of the value.
    bool HasExternalSource() const;

protected:
    /// A module that works with pieces makes one here, and appends it to `subStrings_`.
    virtual void AddSubString(OString /*text*/) {}  // NOLINT(performance-unnecessary-value-param): a sink
    /// For an override of `ParseData`: hands each tag, and the text around them, to `AddSubString`. A template tag ends
    /// at its first "]" outside a quoted value, as `ParseData` reads it, and a clock tag after its next ");]". A tag
    /// that never ends is logged as an error, and the whole data becomes one piece.
    void NewParseData();
    void ClearSubStrings() { subStrings_.clear(); }
    /// Makes the data, or the print data, that of the pieces joined.
    const OString& NewGetData() const;
    const OString& NewGetPrintData() const;
    bool NewIsPCTData() const;
    bool NewIsRTCData() const;

    std::vector<std::unique_ptr<FieldSubString>> subStrings_;

private:
    template <class Field>
    void SetFrom(const Field& field, std::uint32_t kind, std::int32_t step);
    void SetSerializationParameters(const SerializationParametersPtr& parameters) { serialization_ = parameters; }
    void InitialSetData(const OString& text);
    bool MayChange() const { return !tagged_ || reset_; }
    bool IsDoubled(int at, std::uint8_t marker) const { return data_[at] == marker && data_[at + 1] == marker; }
    int SerialStart() const;

    // Mutable, so that the constant getters of a module that works with pieces can join them.
    mutable OString data_ = OString::Raw();
    mutable OString printData_ = OString::Raw();
    std::int32_t increment_ = 0;
    std::uint32_t type_ = 0;
    bool tagged_ = false;
    bool reset_ = false;
    OString specialCharacters_ = OString::Raw();
    std::uint8_t delChr_ = 0;
    std::uint8_t pilcrowChr_ = 0;
    int codePage_ = 0;
    int id_ = 0;
    SerializationParametersPtr serialization_;
};

}  // namespace vornask
