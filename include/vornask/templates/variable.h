#pragma once

// A tag in a field's text, ¶[Kind:Name(value);Name(value);], declares a variable that lives in the printer.

#include <cstddef>
#include <cstdint>

#include "vornask/core/string.h"
#include "vornask/export.h"

namespace vornask {

/// The kind of a tag, and the `Type` of the variable that it declares.
namespace PctKind {
enum : std::int32_t {
    None = 0,
    Any = 1,  ///< In a lookup by field name.
    Template = 2,
    DateTime = 3,
    PrinterData = 4,
    Offset = 5,
    Reference = 6,
    Range = 7,
    TextTransform = 8,
    Variable = 9,  ///< Has no tag: it takes the result of an offset that names no destination.
    VirtualData = 10,
    OutputOptions = 11,  ///< Declares no variable.
};
}  // namespace PctKind

/// The type of a variable's value.
namespace PctVarType {
enum : std::int32_t { String = 0, Number = 1, StringCounter = 2, NumberCounter = 3, Other = 4 };
}  // namespace PctVarType

/// What a field is from label to label.
class PctSerializationData {
public:
    PctSerializationData() = default;
    PctSerializationData(bool serialized, std::int32_t increment, bool formatObject)
        : serialized_(serialized), increment_(increment), formatObject_(formatObject) {}

    bool GetIsSerialized() const { return serialized_; }
    void SetIsSerialized(bool serialized) { serialized_ = serialized; }
    std::int32_t GetSerializeIncrement() const { return increment_; }
    void SetSerializeIncrement(std::int32_t increment) { increment_ = increment; }
    bool GetIsFormatObject() const { return formatObject_; }
    void SetIsFormatObject(bool formatObject) { formatObject_ = formatObject; }

private:
    bool serialized_ = false;
    std::int32_t increment_ = 0;
    bool formatObject_ = false;
};

/// The base of every variable. The processor owns the variables, and the language module borrows them. A text that was
/// read from a tag keeps the processor's code page, so its narrow view is the bytes of the field.
class VORNASK_EXPORT PctVariable {
public:
    /// A placeholder run, which stands for a variable in a rewritten text, is its placeholder name between these.
    static const OString TagDelimiterStart;
    static const OString TagDelimiterEnd;
    /// These enclose formatting that is not printed.
    static const OString EmbeddedFieldValueStart;
    static const OString EmbeddedFieldValueEnd;

    PctVariable() = default;
    PctVariable(const PctVariable&) = default;
    PctVariable& operator=(const PctVariable&) = default;
    virtual ~PctVariable();

    /// A `PctKind`.
    std::int32_t GetType() const { return type_; }
    void SetType(std::int32_t kind) {
        type_ = kind;
        listing_.Renamed(kByParsingNames);
    }

    // Its names.
    /// In the printer. The language module assigns it.
    const OString& GetDriverVariableName() const { return driverVariableName_; }
    void SetDriverVariableName(const OString& name) { driverVariableName_ = name; }
    /// In the label application.
    const OString& GetPellatrixFieldName() const { return pellatrixFieldName_; }
    void SetPellatrixFieldName(const OString& name) {
        pellatrixFieldName_ = name;
        listing_.Renamed(kByParsingNames);
    }
    /// In the template.
    const OString& GetFieldName() const { return fieldName_; }
    void SetFieldName(const OString& name) {
        fieldName_ = name;
        listing_.Renamed(kByParsingNames);
    }
    /// In a rewritten text.
    const OString& GetPlaceholderName() const { return placeholderName_; }
    void SetPlaceholderName(const OString& name) {
        placeholderName_ = name;
        listing_.Renamed(kByPhaseNames);
    }

    // Its ties to other variables.
    /// The name of the variable that this one derives from.
    const OString& GetSourceVar() const { return sourceVar_; }
    void SetSourceVar(const OString& name) {
        sourceVar_ = name;
        listing_.Renamed(kByParsingNames);
    }
    /// A virtual field shows the variable whose field id is its source id.
    const OString& GetFieldId() const { return fieldId_; }
    void SetFieldId(const OString& id) {
        fieldId_ = id;
        listing_.Renamed(kByPhaseNames);
    }
    const OString& GetSourceId() const { return sourceId_; }
    void SetSourceId(const OString& id) { sourceId_ = id; }

    // Its value.
    /// What is shown in place of the placeholder.
    const OString& GetDisplayData() const { return displayData_; }
    void SetDisplayData(const OString& data) { displayData_ = data; }
    bool HasData() const { return !displayData_.IsEmpty(); }
    /// Shown instead of the display data, unless it is empty.
    const OString& GetAlterDisplayData() const { return alterDisplayData_; }
    void SetAlterDisplayData(const OString& data) { alterDisplayData_ = data; }

    /// A `PctVarType`.
    std::int32_t GetVarType() const { return varType_; }
    void SetVarType(std::int32_t varType) { varType_ = varType; }
    bool IsStringType() const { return GetBaseVarType(varType_) == PctVarType::String; }
    /// Whatever is not a string.
    bool IsNumberType() const { return !IsStringType(); }
    bool IsCounterType() const {
        return varType_ == PctVarType::StringCounter || varType_ == PctVarType::NumberCounter;
    }
    /// `String`, `Number` or `Other`.
    static std::int32_t GetBaseVarType(std::int32_t varType);
    /// Makes the variable a number when its display data holds nothing but digits, commas, minus signs and points, and
    /// a string otherwise. Answers the new type.
    std::int32_t DetectVarType();

    // What has become of it.
    /// Whether it is printed where its tag stood.
    bool GetHasPrintOutput() const { return hasPrintOutput_; }
    void SetHasPrintOutput(bool printed) { hasPrintOutput_ = printed; }
    /// Printed, unless the tag says NoPrint(1).
    void ScanForHasPrintOutput(const OString& tag);
    /// False once the processor has refused to list it.
    bool GetIsActive() const { return active_; }
    void SetIsActive(bool active) { active_ = active; }
    bool HasBeenMapped() const { return mapped_; }
    void SetHasBeenMapped(bool mapped) { mapped_ = mapped; }
    bool HasBeenDefined() const { return defined_; }
    void SetHasBeenDefined(bool defined) { defined_ = defined; }
    /// Whether it has been declared as a counter.
    bool HasBeenDeclared() const { return declared_; }
    void SetHasBeenDeclared(bool declared) { declared_ = declared; }

    // The attributes of a tag.
    /// The value up to the next ");", without its quotes; empty for an attribute that is absent.
    static OString GetPctDataField(const OString& tag, const char* name);
    static std::int32_t GetPctDataFieldInt(const OString& tag, const char* name);
    /// Removes everything from the first occurrence of `name` to the end of the next quoted value.
    static void RemovePctDataField(OString& text, const char* name);

protected:
    explicit PctVariable(std::int32_t kind) : type_(kind) {}

private:
    friend class PctVariableList;

    /// The names by which a list looks its variables up, in two groups that it indexes apart: those that parsing asks
    /// for, with the kind, and the placeholder name and the field id, which the phases ask for.
    enum Lookup : std::size_t { kByParsingNames, kByPhaseNames, kLookups };

    /// How many of its first variables a list has indexed for a group, and whether one of those has been renamed since.
    struct Indexed {
        std::size_t count = 0;
        bool stale = false;
    };

    /// Tells the list that holds the variable when a name or the kind that it is looked up by changes. A copy is in no
    /// list, and copying into a listed variable renames it.
    struct Listing {
        Listing() = default;
        Listing(const Listing& /*other*/) {}
        Listing& operator=(const Listing& other) {
            if (&other != this) {
                Renamed(kByParsingNames);
                Renamed(kByPhaseNames);
            }
            return *this;
        }
        ~Listing() = default;
        /// A variable that the list has not indexed yet is indexed by its new names when its turn comes.
        void Renamed(Lookup lookup) const {
            if (indexed && position < indexed[lookup].count) indexed[lookup].stale = true;
        }

        /// The list's, one for each group of names; null while the variable is in no list.
        Indexed* indexed = nullptr;
        std::size_t position = 0;
    };

    Listing listing_;
    OString driverVariableName_;
    OString sourceVar_;
    OString displayData_;
    OString alterDisplayData_;
    OString pellatrixFieldName_;
    OString fieldName_;
    OString placeholderName_;
    OString fieldId_;
    OString sourceId_;
    std::int32_t type_ = PctKind::None;
    std::int32_t varType_ = PctVarType::String;
    bool hasPrintOutput_ = true;
    bool active_ = true;
    bool defined_ = false;
    bool declared_ = false;
    bool mapped_ = false;
};

}  // namespace vornask
