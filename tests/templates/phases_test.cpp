/*
 * Runs parsed labels through the phases that turn them into printer code and compares the outcome
 * with literal text. RecordingProcessor overrides the language hooks to write comma-separated
 * lines: Field parses a text into variables, the declare phase gives them driver variables, and
 * the define phases write them out. ReplaceVariablePlaceholderValues then puts the values into the
 * stored texts. All of this works on one processor's list and counters, so the phases must come
 * after parsing and in order.
 */
#include <string>

#include <gtest/gtest.h>

#include "vornask/templates/processor.h"

#include "templates/tagged_text.h"

namespace vornask::test {
namespace {

/// A language whose commands list what each hook was given.
class RecordingProcessor : public PrinterCodeTemplateProcessor {
public:
    // The expected texts below break their lines with a bare newline; the setting also survives
    // Reset.
    RecordingProcessor() { SetLineEnding("\n"); }

    /// Parses a text, and answers what is stored.
    OString Field(const std::string& text, std::int32_t step = 0) {
        TextData run = TaggedRun(text, step);
        Parse(&run);
        return OString::Raw(run.GetString());
    }

    OString ProcessPhaseExt(int phase) override { return Line("phase", phase); }
    // Reset leads here, so a reset processor starts again with number 1.
    void ResetExt() override { assigned_ = 0; }
    void ProcessFilteredData(OString& text) const override { text.Trim(); }
    // The suffix makes a conversion visible: a counter shown as a string gives "A17/2>0". A value
    // that already has the wanted type gets no suffix.
    void ConvertVariableTypeOutput(OString& value, std::int32_t from, std::int32_t to) override {
        value << '/' << from << '>' << to;
    }

    using PrinterCodeTemplateProcessor::GetNextVariable;
    // The letter tells strings from everything else, but the number runs on across both, as in C1,
    // S2, C3.
    OString GetNextVariable(std::int32_t varType) override {
        return OString(varType == PctVarType::String ? "S" : "C") << ++assigned_;
    }
    // There is no such hook for printer responses here, and the tests list them without a driver
    // variable.
    void AssignVariable(PctVariable_VirtualData& v) override { Assign(v); }
    void AssignVariable(PctVariable_Variable& v) override { Assign(v); }
    void AssignVariable(PctVariable_TextTransform& v) override { Assign(v); }
    void AssignVariable(PctVariable_Range& v) override { Assign(v); }
    void AssignVariable(PctVariable_DateTime& v) override { Assign(v); }
    void AssignVariable(PctVariable_Offset& v) override { Assign(v); }
    void AssignVariable(PctVariable_Reference& v) override { Assign(v); }
    void AssignVariable(PctVariable_Template& v) override { Assign(v); }

    OString ExportFieldDefinition(const PctVariable_VirtualData& v) override { return Define("virtual", v); }
    OString ExportFieldDefinition(const PctVariable_Variable& v) override { return Define("target", v); }
    OString ExportFieldDefinition(const PctVariable_PrinterData& v) override { return Define("response", v); }
    OString ExportFieldDefinition(const PctVariable_TextTransform& v) override {
        return Define("transform", v, v.GetUseMinimum(), v.GetMinimum(), v.GetShowMinWarning(), v.GetUseMaximum(),
                      v.GetMaximum(), v.GetShowMaxWarning(), v.GetMinimumPadChar(), v.GetMinimumPadDirection());
    }
    OString ExportFieldDefinition(const PctVariable_Range& v) override {
        return Define("range", v, v.GetHasMinimum(), v.GetMinimum(), v.GetShowMinWarning(), v.GetHasMaximum(),
                      v.GetMaximum(), v.GetShowMaxWarning());
    }
    OString ExportFieldDefinition(const PctVariable_DateTime& v) override {
        return Define("clock", v, v.GetFormat(), v.GetLanguage(), v.GetOffsetUnit(), v.GetOffsetAmount());
    }
    OString ExportFieldDefinition(const PctVariable_Reference& v) override { return Define("reference", v); }
    // The destination is resolved to its driver variable as the definition is written, so the
    // variables must have been assigned by then.
    OString ExportFieldDefinition(const PctVariable_Offset& v) override {
        return Define("offset", v, v.GetFieldName(), v.GetOpType(), GetDriverVarByVariableName(v.GetDestVar()));
    }
    OString ExportFieldDefinition(const PctVariable_Template& v) override { return Define("template", v); }

    OString SaveAllPromptedVariables() override { return Line("save"); }
    OString ExportPrompt(PctVariable_Template& v) override {
        return Line("prompt", GetNextPromptId(), v.GetPromptName(), v.GetMinPromptDataLength(),
                    v.GetMaxPromptDataLength());
    }
    // The ids come from the processor's own sequence, which starts at 2 and not at 1.
    OString ExportCounterDefinition(const PctVariable_Template& v) override {
        return Line("counter", GetNextCounterId(), v.GetDriverVariableName(), v.GetSerializeIncrement());
    }

private:
    // This calls the base overload that takes a variable; the using-declaration above keeps it
    // visible beside the override, which would otherwise hide it.
    void Assign(PctVariable& variable) { variable.SetDriverVariableName(GetNextVariable(variable)); }

    // Each value gets a comma in front, so an empty one still leaves its column and the positions
    // in the expected lines stay fixed.
    static OString Line(const char* command, const auto&... values) {
        OString line = OString::Raw(command);
        ((line << ',' << values), ...);
        return line << '\n';
    }

    // Driver variable, source and display data lead each definition; what is special to a kind
    // comes after them.
    static OString Define(const char* command, const PctVariable& variable, const auto&... values) {
        return Line(command, variable.GetDriverVariableName(), variable.GetSourceVar(), variable.GetDisplayData(),
                    values...);
    }

    int assigned_ = 0;
};

OString AllPhases(RecordingProcessor& processor) {
    OString code = processor.ProcessPhase(7);
    // In a chain of << the left operand is evaluated before the right, so the phases run as
    // written. The later ones need the driver variables that DeclarePctVariables assigns.
    code << processor.DeclarePctVariables() << processor.DefinePctVariables() << processor.DeclareCounterVariables()
         << processor.DefineCounterVariables() << processor.DefineDateTimeVariables()
         << processor.GeneratePctPromptDefinitions();
    return code;
}

// The Lot template becomes counter C1 because the reference in the fourth field is serialized with
// step 5. The offset "next" names no destination and gets a target of its own, S4, while "twice"
// writes to Days, which is S2. The virtual field takes S6 from "next", whose FieldId matches its
// SourceId. In the clock, $Days$ inside Offsets becomes the source.
TEST(Phases, TakeALabelWithEveryKindOfTagToPrinterCodeOnce) {
    RecordingProcessor processor;
    OString fields[] = {
        processor.Field(" @[OutputOptionsField:ContinuePrompting(false);]@[VirtualField:SourceId(id1);] "),
        processor.Field("@[TextTransformField:SourceVar(Lot);UseMinimum(true);Minimum(6);Maximum(9);MinimumPadChar(0);"
                        "MinimumPadDirection(right);ShowMaxWarning(true);]"
                        "@[RangeField:SourceVar(Days);Minimum(1.5);ShowMinWarning(true);ShowMaxWarning(True);]"
                        "Lot @[TEMPLATE:Name(lot);VarTitle(Lot);Data(\"A17\");Prompt(Lot?);Minimum(2);Maximum(8);]"),
        processor.Field("Use by @[DateTimeField:Format(dd.MM.);Language(de);Offsets(weeks:2;days:$Days$);]"
                        "@[TEMPLATE:Name(days);VarTitle(Days);Data(30);NoPrint(1);]@[PrinterResponseData:A(1);]"),
        processor.Field("@[ReferenceField:SourceVar(Lot);]", 5),
        processor.Field("@[OffsetField:Name(next);SourceVar(Days);OpType(+);Data(1);FieldId(id1);] and"
                        "@[OffsetField:Name(twice);SourceVar(Days);OpType(*);Data(2);DestVar(Days);]"),
    };
    EXPECT_TRUE(processor.IsGeneratingPrompts());
    EXPECT_FALSE(processor.GetContinuePrompting());

    EXPECT_EQ(AllPhases(processor).Narrow(), R"(phase,7
save
template,C1,,A17
template,S2,,30
virtual,S6,,S6
target,S4,,1
range,S8,Days,,1,1.5,1,0,,0
reference,C3,Lot,
transform,S9,Lot,,1,6,0,0,9,1,0,1
offset,S6,Days,1,next,1,S4
offset,S7,Days,2,twice,3,S2
counter,2,C1,5
clock,S5,Days,dd.MM.,dd.MM.,de,4,2
prompt,1,Lot?,2,8
prompt,2,Days,0,0
)");
    // The definitions are written just once for a variable, but the prompts come again, with ids
    // that go on from 3.
    EXPECT_EQ(AllPhases(processor).Narrow(), "phase,7\nsave\nprompt,3,Lot?,2,8\nprompt,4,Days,0,0\n");

    // Alternative display data replaces the value that the reference would show.
    processor.GetVariableByDriverVarName("C3")->SetAlterDisplayData("again");
    OString label;
    for (OString& field : fields) {
        // The replacement is made in place, so each stored field becomes its final text here.
        EXPECT_TRUE(processor.ReplaceVariablePlaceholderValues(field, PctVarType::String));
        label << field << '|';
    }
    // The spaces around the first field are trimmed off. The transform, the range, the template
    // with NoPrint and the offset with a destination add nothing to the label.
    EXPECT_EQ(label, "S6|Lot A17/2>0|Use by dd.MM.|again/2>0|1 and|");
}

TEST(Phases, TellWhatTheyDoInDebugMode) {
    RecordingProcessor processor;
    // Debug mode is still off, so this message is dropped and does not use up a number.
    processor.AddDebugString("mine");
    EXPECT_EQ(processor.GetDebugDataString(), "");
    processor.SetDebugMode(true);
    // The step belongs to the template's own run here: the template gets a counter line but keeps
    // the S of a string, unlike one that a serialized reference turned into a counter.
    processor.Field("@[TEMPLATE:Name(n);]@[TEMPLATE:Name(n);]@[VirtualField:);]", 1);
    TextData nowhere;
    processor.Parse(&nowhere);

    // In debug mode the phases also write headings into the printer code itself, apart from the
    // log checked below.
    EXPECT_EQ(AllPhases(processor).Narrow(), R"(phase,7
[Debug Info: Declare Variables Phase]
[Debug Info: Define Variables Phase]
save
template,S1,,
virtual,S1,,S1
[Debug Info: Declare Counter Phase]
counter,2,S1,1
[Debug Info: Define Counter Phase]
[Debug Info: Define Clock/DateTime Phase]
prompt,1,n,0,0
)");
    // Entries 12 and 13 show the virtual field passing over the sources in order of the list. The
    // second of them is the field itself, so it keeps S1 from the template.
    EXPECT_EQ(Readable(processor.GetDebugDataString().Narrow()),
              "\n\n[--- Start PCT Data Debug Information ---]\n"
              "1: mine\n"
              "2: Parsing Text Field: @[TEMPLATE:Name(n);]@[TEMPLATE:Name(n);]@[VirtualField:);]\n"
              "3: \t ^* Field was assigned placeholder <VAR1>\n"
              "4: \t ^* Template field is a duplicate, assigning to existing template instead. *\n"
              "5: \t ^* Field was assigned placeholder <VAR1>\n"
              "6: \t ^* Field was assigned placeholder <VAR2>\n"
              "7: \t ^* Field is serialized\n"
              "8: Parsing Text Field: \n"
              "9: \t^* Item is not a field type, ignoring. *\n"
              "10: \t^* Suppressing field output due to no valid text attributes. *\n"
              "11: Variable Field <VAR1> assigned driver variable S1\n"
              "12: \t ^* Mapped virtual field /<VAR2> to placeholder <VAR1>\n\t    > New field display text is S1\n"
              "13: \t ^* Mapped virtual field /<VAR2> to placeholder <VAR2>\n\t    > New field display text is S1\n"
              "[--- End PCT Data Debug Information ---]\n");

    // Reading the log emptied it, but its numbering goes on: thirteen entries have been read, and
    // this one is 14.
    processor.AddDebugString("more");
    EXPECT_EQ(processor.GetDebugDataString(),
              "\n\n[--- Start PCT Data Debug Information ---]\n14: more\n[--- End PCT Data Debug Information ---]\n");
}

TEST(VirtualFields, ShowTheLastSourceOtherThanThemselvesAsTheSourcesAreNow) {
    // Both modes must show the same text, so that logging cannot change the mapping.
    for (const bool debug : {false, true}) {
        RecordingProcessor processor;
        processor.SetDebugMode(debug);
        processor.Field("@[TEMPLATE:Name(a);]");
        const OString virtuals = processor.Field("@[VirtualField:SourceId(id);]@[VirtualField:SourceId();]");
        // The list now holds the template at 0, the two virtual fields at 1 and 2, and the offsets
        // o and p at 3 and 4.
        processor.Field("@[OffsetField:Name(o);FieldId(id);DestVar(a);]@[OffsetField:Name(p);FieldId(id);DestVar(a);]");
        // This read throws away the entries made while parsing, so the expected log starts at 7.
        processor.GetDebugDataString();
        const auto shown = [&] {
            // The replacement edits its argument, so each call works on a new copy of the stored
            // text.
            OString text = virtuals;
            processor.ReplaceVariablePlaceholderValues(text, PctVarType::String);
            return text;
        };

        // The first takes the second offset; the second, with no source id, everything but the offsets, itself too.
        processor.DeclarePctVariables();
        // The template is S1, o is S2 and p is S3. The first virtual field takes o and then p; the
        // second takes the template and then the first virtual field, which shows S3 by then.
        EXPECT_EQ(shown(), "S3S3");
        EXPECT_EQ(
            processor.GetDebugDataString().Narrow(),
            debug
                ? "\n\n[--- Start PCT Data Debug Information ---]\n"
                  "7: Variable Field <VAR1> assigned driver variable S1\n"
                  "8: \t ^* Mapped virtual field id/<VAR2> to placeholder \n\t    > New field display text is S2\n"
                  "9: \t ^* Mapped virtual field id/<VAR2> to placeholder \n\t    > New field display text is S3\n"
                  "10: \t ^* Mapped virtual field /<VAR3> to placeholder <VAR1>\n\t    > New field display text is S1\n"
                  "11: \t ^* Mapped virtual field /<VAR3> to placeholder <VAR2>\n\t    > New field display text is S3\n"
                  "12: \t ^* Mapped virtual field /<VAR3> to placeholder <VAR3>\n\t    > New field display text is S3\n"
                  "[--- End PCT Data Debug Information ---]\n"
                : "");

        // With p renamed only o still matches the source id, so the first virtual field falls back
        // to S2 and the second follows it. The offsets keep the driver variables that they were
        // given before.
        processor.GetDataElementAt(4)->SetFieldId("other");
        processor.GetDataElementAt(1)->SetDisplayData("");
        processor.GetDataElementAt(2)->SetDisplayData("");
        processor.DeclarePctVariables();
        EXPECT_EQ(shown(), "S2S2");
    }
}

TEST(Phases, PromptDeclarationsTakeTheirKindsFromTheDefinitions) {
    RecordingProcessor processor;
    processor.AddDataElement(new PctVariable_PrinterData);
    processor.Field("@[VirtualField:SourceId(none);]@[ReferenceField:SourceVar(n);]@[TEMPLATE:Name(n);]");
    // Being disabled silences ProcessPhase, while the calls after it still give their output.
    processor.SetDisabled(true);
    EXPECT_EQ(processor.ProcessPhase(1), "");
    // Nothing has been declared yet, so the column for the driver variable is empty.
    EXPECT_EQ(processor.GeneratePctPromptDeclarations(), "template,,,\nvirtual,,,\n");
    processor.DeclarePctVariables();
    // The template and the virtual field were written with the prompt declarations and are not
    // repeated. The reference is S2 because the template took S1.
    EXPECT_EQ(processor.OutputPctVariables(), "reference,S2,n,\nresponse,,,\n");
}

TEST(Phases, StartAfreshAfterAReset) {
    RecordingProcessor processor;
    processor.Field("@[TEMPLATE:Name(n);]", 1);
    const OString first = AllPhases(processor);
    // The counter in the first pass took id 2, so the next is 3; from 99 on the id stays at 99.
    for (int id = 3; id <= 101; ++id) ASSERT_EQ(processor.GetNextCounterId(), std::min(id, 99));
    // Both settings are changed on purpose: the checks below pass only if Reset brings back the
    // default code page and turns storage on again.
    processor.SetCodePage(kUtf8CodePage);
    processor.SetStoreReferences(false);

    processor.Reset();
    EXPECT_EQ(Readable(processor.Field("@[TEMPLATE:Name(n);]", 1).Narrow()), "@~<VAR1>~@");
    EXPECT_EQ(AllPhases(processor), first);
    EXPECT_EQ(processor.GetLineEnding(), "\n");
}

TEST(PlaceholderRuns, AreFoundAndReplacedAsFarAsTheyAreWhole) {
    RecordingProcessor processor;
    // The value contains its own placeholder run, so a replacement that searched the inserted text
    // again would never end.
    processor.Field("@[TEMPLATE:Data(\x80@~<VAR1>~@);]");
    const struct {
        // An unknown placeholder such as VAR9 is replaced by nothing. A run that lacks its end
        // stays as text: "ab@~@" is found at position 2 with length 0, and "plain" gives -1 and 0.
        const char* text;
        int position, length;
        const char* replaced;
    } cases[] = {
        {"plain", -1, 0, "plain"},
        {"a@~<VAR1>~@b", 1, 10, "a\x80@~<VAR1>~@b"},
        {"a@~<VAR9>~@b@~<VAR1>", 1, 10, "ab@~<VAR1>"},
        {"ab@~@", 2, 0, "ab@~@"},
    };
    for (const auto& expected : cases) {
        OString text = OString::Raw(Marked(expected.text));
        // Both start with values that no case expects, so the call has to set them.
        int position = 0;
        int length = -1;
        processor.GetNextVariableLocation(text, position, length);
        EXPECT_EQ(std::pair(position, length), std::pair(expected.position, expected.length)) << expected.text;
        // The result tells whether a whole run was found. Asking for Other adds no conversion
        // suffix to the value.
        EXPECT_EQ(processor.ReplaceVariablePlaceholderValues(text, PctVarType::Other), expected.length != 0);
        EXPECT_EQ(Readable(text.Narrow()), expected.replaced);
    }
}

/// A language that names its placeholders by the parity of their number, so that every other variable shares one.
class ParityPlaceholders : public RecordingProcessor {
public:
    // Numbers 1 and 3 both give <odd>, so the first and the third variable share a placeholder.
    OString GetNextPlaceholderName() override { return OString::Raw(++named_ % 2 ? "<odd>" : "<even>"); }

private:
    int named_ = 0;
};

TEST(PlaceholderRuns, ShowTheFirstVariableOfTheirNameAsTheVariablesAreNow) {
    ParityPlaceholders processor;
    const OString text =
        processor.Field("@[TEMPLATE:Name(a);Data(A);]@[TEMPLATE:Name(b);Data(B);]@[TEMPLATE:Name(c);Data(C);]");
    const auto shown = [&] {
        OString replaced = text;
        processor.ReplaceVariablePlaceholderValues(replaced, PctVarType::Other);
        return replaced;
    };
    // Both <odd> runs show A, since the first variable of that name wins over the third.
    EXPECT_EQ(shown(), "ABA");

    auto* first = dynamic_cast<PctVariable_Template*>(processor.GetDataElementAt(0));
    auto* third = dynamic_cast<PctVariable_Template*>(processor.GetDataElementAt(2));
    // With the first variable renamed, <odd> leads to the third one, so C stands in both places.
    first->SetPlaceholderName("<a>");
    EXPECT_EQ(shown(), "CBC");
    *third = *dynamic_cast<PctVariable_Template*>(processor.GetDataElementAt(1));
    // The assignment gave the third variable the name <even> as well. No variable is called <odd>
    // any more, so both of its runs become empty and only B is left.
    EXPECT_EQ(shown(), "B");
    EXPECT_EQ(processor.GetRecordOutput("<a>", PctVarType::Other), "A");
}

TEST(FieldText, LosesItsFormattingAndNamesItsSection) {
    using Processor = PrinterCodeTemplateProcessor;
    // A code reaches from its opening to "/>;". The last one lacks the semicolon and stays, as
    // does a closing without an opening in the check below.
    EXPECT_EQ(Processor::StripFormattingCodes(Marked("a@<b/>;c@</>;d@<e/>")).Narrow(), Marked("acd@<e/>"));
    EXPECT_EQ(Processor::StripFormattingCodes("a/>;"), "a/>;");
    // The bytes above 7F must come through unchanged between the quotes.
    EXPECT_EQ(Processor::CreateFieldSectionText(OString::Raw("L\x81\x80\xFF")).Narrow(),
              "\xA7[FIELD:\"L\x81\x80\xFF\"]");
}

}  // namespace
}  // namespace vornask::test
