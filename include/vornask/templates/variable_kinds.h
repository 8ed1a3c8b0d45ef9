#pragma once

// One class of variable for each kind of tag.

#include <cstdint>

#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/templates/variable.h"

namespace vornask {

namespace PctOffsetUnit {
enum : std::int32_t { None = 0, Years = 1, Months = 2, Weeks = 3, Days = 4, Hours = 5, Minutes = 6, Seconds = 7 };
}  // namespace PctOffsetUnit

namespace PctOpType {
enum : std::int32_t { None = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4 };
}  // namespace PctOpType

namespace PctPadDirection {
enum : std::int32_t { Left = 0, Right = 1 };
}  // namespace PctPadDirection

/// Data that is sent or prompted for with each label, or that the printer counts.
class VORNASK_EXPORT PctVariable_Template : public PctVariable {
public:
    static constexpr std::int32_t kNoPromptId = -1;

    PctVariable_Template() : PctVariable(PctKind::Template) {}

    const OString& GetSampleData() const { return sampleData_; }
    void SetSampleData(const OString& data) { sampleData_ = data; }
    bool GetTransformsDeclared() const { return transformsDeclared_; }
    void SetTransformsDeclared(bool declared) { transformsDeclared_ = declared; }

    // Its prompt.
    const OString& GetPromptName() const { return promptName_; }
    void SetPromptName(const OString& name) { promptName_ = name; }
    bool GetIsPrompted() const { return prompted_ || !promptName_.IsEmpty(); }
    void SetIsPrompted(bool prompted) { prompted_ = prompted; }
    /// Whether the prompt is the label application's name of the field.
    bool GetUsingPellatrixPromptNaming() const { return pellatrixPromptNaming_; }
    void SetUsingPellatrixPromptNaming(bool used) { pellatrixPromptNaming_ = used; }
    /// Gives a variable without a prompt its field name as one, or else the label application's name. A field name that
    /// begins with '^' asks for prompting without a text.
    void ConfigurePromptData();
    std::int32_t GetPromptId() const { return promptId_; }
    void SetPromptId(std::int32_t id) { promptId_ = id; }
    bool GetHasPromptBeenDeclared() const { return promptDeclared_; }
    void SetHasPromptBeenDeclared(bool declared) { promptDeclared_ = declared; }
    std::int32_t GetMinPromptDataLength() const { return minPromptDataLength_; }
    void SetMinPromptDataLength(std::int32_t length) { minPromptDataLength_ = length; }
    std::int32_t GetMaxPromptDataLength() const { return maxPromptDataLength_; }
    void SetMaxPromptDataLength(std::int32_t length) { maxPromptDataLength_ = length; }

    // Its counting.
    bool GetIsSerialized() const { return serialized_; }
    void SetIsSerialized(bool serialized) { serialized_ = serialized; }
    std::int32_t GetSerializeIncrement() const { return increment_; }
    void SetSerializeIncrement(std::int32_t increment) { increment_ = increment; }
    /// Gives a serialized variable the counter type that goes with its type.
    void UpdateSerializedVariableType();

private:
    OString promptName_;
    OString sampleData_;
    std::int32_t promptId_ = kNoPromptId;
    std::int32_t minPromptDataLength_ = 0;
    std::int32_t maxPromptDataLength_ = 0;
    std::int32_t increment_ = 0;
    bool promptDeclared_ = false;
    bool serialized_ = false;
    bool pellatrixPromptNaming_ = false;
    bool prompted_ = false;
    bool transformsDeclared_ = false;
};

/// The printer's clock, moved by a fixed amount or by the value of the source variable.
class VORNASK_EXPORT PctVariable_DateTime : public PctVariable {
public:
    PctVariable_DateTime() : PctVariable(PctKind::DateTime) {}

    const OString& GetFormat() const { return format_; }
    void SetFormat(const OString& format) { format_ = format; }
    const OString& GetLanguage() const { return language_; }
    void SetLanguage(const OString& language) { language_ = language; }

    /// Reads a list such as "years:1;days:$Shelf$", where dollar signs enclose the source variable. There is one unit
    /// and one amount, so later items overwrite earlier ones.
    void SetOffsets(const OString& list);
    /// A `PctOffsetUnit`.
    std::int32_t GetOffsetUnit() const { return offsetUnit_; }
    const OString& GetOffsetAmount() const { return offsetAmount_; }

private:
    OString format_;
    OString language_;
    std::int32_t offsetUnit_ = PctOffsetUnit::None;
    OString offsetAmount_;
};

/// Data that the printer sends back. The processor itself makes no variable of this kind.
class VORNASK_EXPORT PctVariable_PrinterData : public PctVariable {
public:
    PctVariable_PrinterData() : PctVariable(PctKind::PrinterData) {}
};

/// Arithmetic on the source variable, whose result goes to the destination variable.
class VORNASK_EXPORT PctVariable_Offset : public PctVariable {
public:
    PctVariable_Offset() : PctVariable(PctKind::Offset) {}

    /// A `PctOpType`.
    std::int32_t GetOpType() const { return opType_; }
    /// One of "+", "-", "*" and "/"; any other text changes nothing.
    void SetOpType(const OString& sign);
    bool HasOffset() const { return opType_ != PctOpType::None; }

    const OString& GetDestVar() const { return destVar_; }
    void SetDestVar(const OString& name) { destVar_ = name; }
    bool HasDestVar() const { return !destVar_.IsEmpty(); }
    const OString& GetComputeVar() const { return computeVar_; }
    void SetComputeVar(const OString& name) { computeVar_ = name; }

private:
    OString destVar_;
    OString computeVar_;
    std::int32_t opType_ = PctOpType::None;
};

/// The value of a template variable, printed in another place.
class VORNASK_EXPORT PctVariable_Reference : public PctVariable {
public:
    PctVariable_Reference() : PctVariable(PctKind::Reference) {}

    const PctSerializationData& GetSerializationData() const { return serialization_; }
    void SetSerializationData(const PctSerializationData& data) { serialization_ = data; }
    /// Takes the other's serialization data when only the other is serialized.
    void MergeReferenceData(const PctVariable_Reference& other);

    bool GetIsTransformed() const { return transformed_; }
    void SetIsTransformed(bool transformed) { transformed_ = transformed; }

private:
    PctSerializationData serialization_;
    bool transformed_ = false;
};

/// The limits of the source variable's value.
class VORNASK_EXPORT PctVariable_Range : public PctVariable {
public:
    PctVariable_Range() : PctVariable(PctKind::Range) {}

    /// Setting a limit that is not empty also says that the range has it.
    const OString& GetMinimum() const { return minimum_; }
    void SetMinimum(const OString& minimum);
    const OString& GetMaximum() const { return maximum_; }
    void SetMaximum(const OString& maximum);
    bool GetHasMinimum() const { return hasMinimum_; }
    void SetHasMinimum(bool has) { hasMinimum_ = has; }
    bool GetHasMaximum() const { return hasMaximum_; }
    void SetHasMaximum(bool has) { hasMaximum_ = has; }

    bool GetShowMinWarning() const { return showMinWarning_; }
    void SetShowMinWarning(bool show) { showMinWarning_ = show; }
    bool GetShowMaxWarning() const { return showMaxWarning_; }
    void SetShowMaxWarning(bool show) { showMaxWarning_ = show; }

private:
    OString minimum_;
    OString maximum_;
    bool hasMinimum_ = false;
    bool hasMaximum_ = false;
    bool showMinWarning_ = false;
    bool showMaxWarning_ = false;
};

/// The limits of the source variable's length, in characters, and how a short value is padded.
class VORNASK_EXPORT PctVariable_TextTransform : public PctVariable {
public:
    PctVariable_TextTransform() : PctVariable(PctKind::TextTransform) {}

    std::int32_t GetMinimum() const { return minimum_; }
    void SetMinimum(std::int32_t length) { minimum_ = length; }
    std::int32_t GetMaximum() const { return maximum_; }
    void SetMaximum(std::int32_t length) { maximum_ = length; }
    bool GetUseMinimum() const { return useMinimum_; }
    void SetUseMinimum(bool use) { useMinimum_ = use; }
    bool GetUseMaximum() const { return useMaximum_; }
    void SetUseMaximum(bool use) { useMaximum_ = use; }

    bool GetShowMinWarning() const { return showMinWarning_; }
    void SetShowMinWarning(bool show) { showMinWarning_ = show; }
    bool GetShowMaxWarning() const { return showMaxWarning_; }
    void SetShowMaxWarning(bool show) { showMaxWarning_ = show; }

    const OString& GetMinimumPadChar() const { return padChar_; }
    void SetMinimumPadChar(const OString& characters) { padChar_ = characters; }
    /// A `PctPadDirection`.
    std::int32_t GetMinimumPadDirection() const { return padDirection_; }
    void SetMinimumPadDirection(std::int32_t direction) { padDirection_ = direction; }

private:
    std::int32_t minimum_ = 0;
    std::int32_t maximum_ = 0;
    bool useMinimum_ = false;
    bool useMaximum_ = false;
    bool showMinWarning_ = false;
    bool showMaxWarning_ = false;
    OString padChar_;
    std::int32_t padDirection_ = PctPadDirection::Left;
};

/// The destination that is made for an offset which names none.
class VORNASK_EXPORT PctVariable_Variable : public PctVariable {
public:
    PctVariable_Variable() : PctVariable(PctKind::Variable) {}
};

/// Shows the printer variable of the variable that its source id points at.
class VORNASK_EXPORT PctVariable_VirtualData : public PctVariable {
public:
    PctVariable_VirtualData() : PctVariable(PctKind::VirtualData) {}
};

}  // namespace vornask
