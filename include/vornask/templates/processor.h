#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/foundation/label_data.h"
#include "vornask/foundation/text_data.h"
#include "vornask/templates/tag_cursor.h"
#include "vornask/templates/variable_kinds.h"
#include "vornask/templates/variable_list.h"

namespace vornask {

class prtdev;

/// What parsing made of a field, or a handler of its tag.
namespace PctParseResult {
enum : int { Unchanged = 0, Rewritten = 1, NotPrinted = 2 };
}  // namespace PctParseResult

/// Turns the tags in a job's fields into variables that live in the printer.
///
/// The language module derives its processor from this one and attaches it to the device, which resets it for each
/// document. It hands every text and bar code to `Parse`, and then asks for the printer code phase by phase. This class
/// keeps the books; the printer's language comes from the hooks, which are empty here. A hook may list further
/// variables, but must not reset the processor. The phases join what the hooks answer byte for byte, as raw text.
///
/// A processor serves one thread at a time.
class VORNASK_EXPORT PrinterCodeTemplateProcessor {
public:
    /// The text that stands for a field's data in a stored format, with "<qzfieldname>" for the field's name.
    static const OString PellatrixFieldDefinition;

    PrinterCodeTemplateProcessor() = default;
    PrinterCodeTemplateProcessor(const PrinterCodeTemplateProcessor&) = delete;
    PrinterCodeTemplateProcessor& operator=(const PrinterCodeTemplateProcessor&) = delete;
    virtual ~PrinterCodeTemplateProcessor();

    // The hooks.
    /// The printer code of a phase. The module numbers the phases, and calls those of the next twelve that it needs.
    virtual OString ProcessPhaseExt(int /*phase*/) { return {}; }
    virtual OString ProcessPromptDeclare() { return {}; }
    virtual OString ProcessPromptDefine() { return {}; }
    virtual OString ProcessPromptStart() { return {}; }
    virtual OString ProcessPromptEnd() { return {}; }
    virtual OString ProcessPromptDownloadStart() { return {}; }
    virtual OString ProcessPromptDownloadEnd() { return {}; }
    virtual OString ProcessPromptCopies() { return {}; }
    virtual OString ProcessVariableDefine() { return {}; }
    virtual OString ProcessVariableDeclare() { return {}; }
    virtual OString ProcessCounterDeclare() { return {}; }
    virtual OString ProcessCounterDefine() { return {}; }
    virtual OString ProcessClockDefine() { return {}; }

    /// 1, 2, 3 and so on in each job.
    virtual int GetNextPromptId();
    /// From 2 to one below the counter limit, and then that again.
    virtual int GetNextCounterId();
    /// "<VAR1>", "<VAR2>" and so on. A name must not hold the opening of a tag.
    virtual OString GetNextPlaceholderName();

    /// The first step of `CreateVariableMappings`.
    virtual void StartVariableProcessingPhase() {}
    /// Its last step: maps every virtual field that has no display data.
    virtual void MapVirtualDataFields();
    /// Rewrites a value for a place that wants another `PctVarType`.
    virtual void ConvertVariableTypeOutput(OString& /*value*/, std::int32_t /*varType*/, std::int32_t /*wanted*/) {}

    /// Appends the definitions of those variables of a `PctKind` that are not defined yet.
    virtual void ExportFieldDefinitionsOfType(std::int32_t kind, OString& code);
    virtual OString ExportFieldDefinition(const PctVariable_VirtualData&) { return {}; }
    virtual OString ExportFieldDefinition(const PctVariable_Variable&) { return {}; }
    virtual OString ExportFieldDefinition(const PctVariable_PrinterData&) { return {}; }
    virtual OString ExportFieldDefinition(const PctVariable_TextTransform&) { return {}; }
    virtual OString ExportFieldDefinition(const PctVariable_Range&) { return {}; }
    virtual OString ExportFieldDefinition(const PctVariable_DateTime&) { return {}; }
    virtual OString ExportFieldDefinition(const PctVariable_Reference&) { return {}; }
    virtual OString ExportFieldDefinition(const PctVariable_Offset&) { return {}; }
    virtual OString ExportFieldDefinition(const PctVariable_Template&) { return {}; }

    /// Gives a variable its driver variable name, once in a job. A virtual field takes that of its source instead.
    virtual void AssignVariable(PctVariable_VirtualData&) {}
    virtual void AssignVariable(PctVariable_Variable&) {}
    virtual void AssignVariable(PctVariable_TextTransform&) {}
    virtual void AssignVariable(PctVariable_Range&) {}
    virtual void AssignVariable(PctVariable_DateTime&) {}
    virtual void AssignVariable(PctVariable_Offset&) {}
    virtual void AssignVariable(PctVariable_Reference&) {}
    virtual void AssignVariable(PctVariable_Template&) {}
    /// The name of a free printer variable for a `PctVarType`.
    virtual OString GetNextVariable(std::int32_t /*varType*/) { return {}; }

    /// The definitions still owed, of every kind but the clocks.
    virtual OString OutputPctVariables();
    /// The definitions still owed of templates and virtual fields.
    virtual OString GeneratePctPromptDeclarations();
    /// Sees each rewritten text before it is stored in its field.
    virtual void ProcessFilteredData(OString& /*text*/) const {}
    /// The last step of `Reset`, where the module clears its own state.
    virtual void ResetExt() {}
    virtual OString SaveAllPromptedVariables() { return {}; }
    virtual OString RestoreAllPromptedVariables() { return {}; }
    virtual OString ExportPrompt(PctVariable_Template&) { return {}; }
    virtual OString ExportCounterDefinition(const PctVariable_Template&) { return {}; }

    /// Starts a job: deletes the variables and the debug text, restarts the numbering, switches storage on and goes
    /// back to the raw code page. The other settings stay.
    void Reset();

    // Settings.
    /// The device from whose layer a rebuilt bar code takes its serialization parameters; without one it has none.
    void SetPrtDev(prtdev* device) { device_ = device; }
    /// A disabled processor parses nothing, replaces no placeholder and has nothing to say in `ProcessPhase`.
    bool IsDisabled() const { return disabled_; }
    void SetDisabled(bool disabled) { disabled_ = disabled; }
    /// The code page in which the bytes of a field are read.
    std::uint32_t GetCodePage() const { return job_.codePage; }
    void SetCodePage(std::uint32_t codePage) { job_.codePage = codePage; }
    /// While storage is off, every new variable is refused.
    void SetStoreReferences(bool store);
    /// What ends a line of debug text.
    const OString& GetLineEnding() const { return lineEnding_; }
    void SetLineEnding(const OString& ending) { lineEnding_ = ending; }

    // Prompting, which is kept here for the module.
    const OString& GetCopiesPrompt() const { return copiesPrompt_; }
    void SetCopiesPrompt(const OString& prompt) { copiesPrompt_ = prompt; }
    bool IsUsingCopiesPrompt() const { return !copiesPrompt_.IsEmpty(); }
    const OString& GetSerializedCountPrompt() const { return serializedCountPrompt_; }
    void SetSerializedCountPrompt(const OString& prompt) { serializedCountPrompt_ = prompt; }
    bool IsUsingSerializedCountPrompt() const { return !serializedCountPrompt_.IsEmpty(); }
    /// Every new template variable switches this on.
    bool IsGeneratingPrompts() const { return generatingPrompts_; }
    void SetPromptGeneration(bool generate) { generatingPrompts_ = generate; }
    /// What the last OutputOptionsField tag said; true before the first.
    bool GetContinuePrompting() const { return continuePrompting_; }

    // Debug text.
    bool IsDebugModeEnabled() const { return debugMode_; }
    void SetDebugMode(bool on) { debugMode_ = on; }
    /// Adds a numbered line, in debug mode or not. The numbers never restart.
    void AddDebugString(const OString& text);
    /// Hands out the lines that have come together, between two banners. Empty outside debug mode.
    OString GetDebugDataString();

    // Parsing. Each answers a `PctParseResult`. A rewritten field has placeholder runs where its tags stood, and is
    // itself neither serialized nor part of the format any more.
    /// `NotPrinted` when nothing is left of the text, or the run has neither a position nor a width.
    int Parse(TextData* run);
    /// Never `NotPrinted`.
    int Parse(BarcodeData1D* barcode);
    int Parse(BarcodeData2D* barcode);

    // The steps of parsing.
    /// Drops the U+00C2 before a tag whose pilcrow was written in UTF-8 and read byte by byte.
    static void FixMistranslatedCommandCharacters(OString& text);
    /// An empty run that is serialized as the bar code is.
    static TextData CreateTextData(const BarcodeData1D* barcode);
    static TextData CreateTextData(const BarcodeData2D* barcode);
    /// Sixteen digits and capitals that are the field name of no listed variable, drawn with the C library's `rand`,
    /// which the processor never seeds.
    OString CreateFieldName();
    /// Sets `replacement` to the placeholder name of a variable that is printed, or else empties it and answers
    /// `NotPrinted`.
    int ProcessTagForOutput(const PctVariable& variable, OString& replacement);
    /// Stores a rewritten text. A bar code gets a new framework record; other holders keep the old one.
    void UpdatePrinterFieldObject(TextData* run, const OString& text);
    void UpdatePrinterFieldObject(BarcodeData1D* barcode, const OString& text);
    void UpdatePrinterFieldObject(BarcodeData2D* barcode, const OString& text);

    // The variables, in the order in which they were listed. A pointer is good until the next `Reset`. A lookup
    // compares bytes, and answers the first match or null.
    /// Takes over a variable made with `new` and answers true, or refuses it, clears its `IsActive` and leaves it to
    /// its owner: while storage is off, when it is listed already, and when it is a template that matches a listed one.
    bool AddDataElement(PctVariable* variable);
    PctVariable* GetDataElementAt(int index) const;
    /// An empty name matches nothing.
    PctVariable* GetVariableByFieldName(const OString& name, std::int32_t kind) const;
    PctVariable_Template* GetTemplateVariableByFieldName(const OString& name) const;
    PctVariable* GetVariableByPellatrixFieldName(const OString& name) const;
    PctVariable* GetVariableByDriverVarName(const OString& name) const;
    /// The driver variable name that goes with a field name, or an empty text.
    OString GetDriverVarByVariableName(const OString& name) const;
    /// The template with the same field name, or else with the same name in the label application.
    PctVariable_Template* FindMatchingTemplate(const PctVariable_Template& variable) const;
    /// The reference with the same source.
    PctVariable_Reference* FindMatchingReference(const PctVariable_Reference& reference) const;
    /// The template that a variable's source names by either of its names; never the variable itself.
    PctVariable_Template* FindParentTemplateVariable(const PctVariable& variable) const;
    /// The references that name a template by its field name.
    std::vector<PctVariable_Reference*> GetTemplateReferences(const PctVariable_Template& variable) const;
    /// Serializes a template as its references are, and gives them its type.
    void CheckTemplateForReferenceSerialization(PctVariable_Template* variable);

    // The phases. A variable is mapped, defined and declared once in a job, however often they run.
    /// Maps the variables, then `ProcessPhaseExt`.
    OString ProcessPhase(int phase);
    /// These five begin with a header line in debug mode.
    OString DeclarePctVariables();
    OString DefinePctVariables();
    OString DeclareCounterVariables();
    OString DefineCounterVariables();
    OString DefineDateTimeVariables();
    OString GenerateCounterVariableDeclarations();
    /// The prompt of every template, anew at each call.
    OString GeneratePctPromptDefinitions();

    /// Has `AssignVariable` name the variables that are not mapped yet: all of them, or those of one `PctKind`.
    void CreateVariableMappings();
    void CreateVariableMappings(std::int32_t kind);
    /// Gives a virtual field the type and the printer variable of its source, and shows that variable's name.
    void MapVirtualDataField(PctVariable_VirtualData& field);
    OString GetNextVariable(const PctVariable& variable) { return GetNextVariable(variable.GetVarType()); }

    // Rewritten texts.
    /// What a placeholder shows, as the wanted `PctVarType`; `Other` asks for no conversion. Empty for an unknown one.
    OString GetRecordOutput(const OString& placeholder, std::int32_t wanted);
    /// Replaces each placeholder run by what it shows. False when there was none.
    bool ReplaceVariablePlaceholderValues(OString& text, std::int32_t wanted);
    /// Moves `position` on to the next run, or to -1. `length` includes the delimiters, and is 0 unless the run ends.
    static void GetNextVariableLocation(const OString& text, int& position, int& length);
    /// The text without its embedded field values.
    static OString StripFormattingCodes(const OString& text);
    static OString CreateFieldSectionText(const OString& fieldName);

protected:
    /// A variable in the making. It is deleted with this handle unless the processor has listed it.
    template <class Variable>
    class NewVariable {
    public:
        Variable& operator*() const { return *variable_; }
        Variable* operator->() const { return variable_; }
        void OfferTo(PrinterCodeTemplateProcessor& processor) {
            if (processor.AddDataElement(variable_)) variable_ = unlisted_.release();
        }

    private:
        std::unique_ptr<Variable> unlisted_ = std::make_unique<Variable>();
        Variable* variable_ = unlisted_.get();
    };

    /// Takes all the tags of the cursor. When that rewrote the text, `text` becomes the filtered result.
    int Parse_FieldData(OString& text, PctDynamicData_FieldData& cursor);

    // The handlers of the tag that the cursor took last. Those that declare a variable end with `ProcessTagForOutput`.
    int Parse_TemplateTag(PctDynamicData_FieldData& cursor);
    int Parse_DateTimeTag(PctDynamicData_FieldData& cursor);
    int Parse_OffsetFieldTag(PctDynamicData_FieldData& cursor);
    int Parse_ReferenceFieldTag(PctDynamicData_FieldData& cursor);
    int Parse_RangeFieldTag(PctDynamicData_FieldData& cursor);
    int Parse_TextTransformTag(PctDynamicData_FieldData& cursor);
    int Parse_VirtualFieldTag(PctDynamicData_FieldData& cursor);
    int Parse_OutputOptionsTag(PctDynamicData_FieldData& cursor);
    int Parse_PrinterResidentDataTag(PctDynamicData_FieldData&) { return PctParseResult::Unchanged; }
    /// The destination for an offset that names none.
    NewVariable<PctVariable_Variable> CreateNewVirtualTargetForTransform(const PctVariable_Offset& offset,
                                                                         PctDynamicData_FieldData& cursor);

    /// Counter ids stay below this.
    int counterLimit_ = 100;
    // For the module's own use. `Reset` restores the first two.
    int spareCounter_ = 1;
    bool spareFlag_ = false;
    int spareLimit_ = 100;

private:
    /// What `Reset` starts afresh.
    struct Job {
        /// On the heap, because each listed variable knows where its list is.
        std::unique_ptr<PctVariableList> variables = std::make_unique<PctVariableList>();
        bool storing = true;
        std::uint32_t codePage = kRawCodePage;
        OString debugText = OString::Raw();
        int nextPromptId = 1;
        int counterId = 1;
        int placeholderNumber = 1;
    };

    /// In debug mode, adds the pieces as one line.
    template <class... Pieces>
    void Debug(const Pieces&... pieces) {
        if (debugMode_) AddDebugString((OString::Raw() + ... + pieces));
    }

    const char* ReasonToRefuse(const PctVariable& variable) const;
    PctVariable_Template* FindTemplate(const OString& fieldName, const OString& pellatrixName) const;
    OString PhaseHeader(const char* header) const;
    bool HandleTag(PctDynamicData_FieldData& cursor);
    int ParseFieldText(OString& text, const TextData& run);
    template <class Record>
    int ParseBarcode(BarcodeData<Record>* barcode, const char* debugHeading);
    SerializationParametersPtr TakeSerializationParameters();

    Job job_;
    prtdev* device_ = nullptr;
    bool disabled_ = false;
    OString lineEnding_;
    OString copiesPrompt_;
    OString serializedCountPrompt_;
    bool generatingPrompts_ = false;
    bool continuePrompting_ = true;
    bool debugMode_ = false;
    std::uint64_t debugLineNumber_ = 0;
};

}  // namespace vornask
