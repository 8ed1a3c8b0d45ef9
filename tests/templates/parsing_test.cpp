/*
 * Feeds tagged texts and barcodes to the processor and checks what is stored in their place, which
 * variables are listed and how these are found again. Parsing swaps a printed tag for a run with a
 * numbered placeholder and moves the serialization from the text to the variables. The processor
 * keeps its list, its placeholder numbers and its settings from one Parse to the next, so within a
 * test each call depends on the earlier ones until Reset.
 */
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vornask/templates/processor.h"

#include "templates/tagged_text.h"

namespace vornask::test {
namespace {

using testing::HasSubstr;

// Each test gets a fresh processor, but several Rewrite calls in one test share its variables and
// go on with its placeholder numbers.
class Parsing : public testing::Test {
protected:
    std::string Rewrite(const std::string& text, std::int32_t step = 0) {
        TextData run = TaggedRun(text, step);
        processor.Parse(&run);
        return Readable(run.GetString());
    }

    PrinterCodeTemplateProcessor processor;
};

// Equal templates share a placeholder, so n, n, m gives VAR1, VAR1, VAR2, whereas a second
// template with the same VarTitle but another Name leaves no run. Templates are numbered before
// other fields: an offset in front of a template gets VAR2. A template with NoPrint still uses up
// a number, and an offset with a DestVar prints nothing.
TEST_F(Parsing, LeavesRunsWhereThePrintedTagsStood) {
    // A tag that is not closed stays as text, though a whole tag inside it is still found. A
    // printer response alone changes nothing, but goes once another tag causes a rewrite. Of two
    // C2 bytes before the clock tag one goes with it, while the one before a plain @ stays.
    const struct {
        const char* text;
        // 0 for a text left alone, 1 for a rewritten one, 2 when nothing remains to print.
        int result;
        const char* stored;  // Null for the text itself.
    } cases[] = {
        {"plain @ text [", 0},
        {"a@[TEMPLATE:Name(n);]b", 1, "a@~<VAR1>~@b"},
        {"@[TEMPLATEX:Name(n);]", 1, "@~<VAR1>~@"},
        {"@[template:Name(n);]", 0},
        {"@[TEMPLATE:Name(n);NoPrint(1);]", 2, ""},
        {"@[TEMPLATE:Name(n);NoPrint(1);]@[TEMPLATE:Name(m);NoPrint(true);]", 1, "@~<VAR2>~@"},
        {"@[TEMPLATE:Name(n);]@[TEMPLATE:Name(n);]@[TEMPLATE:Name(m);]", 1, "@~<VAR1>~@@~<VAR1>~@@~<VAR2>~@"},
        {"@[TEMPLATE:Name(n);VarTitle(t);]@[TEMPLATE:Name(m);VarTitle(t);]", 1, "@~<VAR1>~@"},
        {"@[OffsetField:Data(1);]@[TEMPLATE:Name(n);]", 1, "@~<VAR2>~@@~<VAR1>~@"},
        {"a@[OffsetField:DestVar(d);]b", 1, "ab"},
        {"@[OffsetField:x @[TEMPLATE:Name(n);]", 1, "@[OffsetField:x @~<VAR1>~@"},
        {"@[RangeField:a(1);]@[TEMPLATE:Name(n", 0},
        {"a@[PrinterResponseData:a(1);]", 0},
        {"a@[PrinterResponseData:a(1);]@[OutputOptionsField:a(1);]", 1, "a"},
        {"\xC2\xC2@[DateTimeField:a(1);]\xC2@\x81\x80", 1, "\xC2@~<VAR1>~@\xC2@\x81\x80"},
        {"\xC2@[other", 0},
    };
    for (const auto& [text, result, stored] : cases) {
        SCOPED_TRACE(text);
        // Without the reset the numbers would go on from the previous case and no longer start at
        // VAR1.
        processor.Reset();
        TextData run = TaggedRun(text, 5);
        EXPECT_EQ(processor.Parse(&run), result);
        EXPECT_EQ(Readable(run.GetString()), stored ? stored : text);
        // A rewritten run loses its format mode, serialized flag and step, which now belong to the
        // variables; an untouched run keeps them, here with step 5.
        EXPECT_EQ(run.IsFormatMode(), !stored);
        EXPECT_EQ(run.IsSerialized(), !stored);
        EXPECT_EQ(run.GetSerialStep(), stored ? 0 : 5);
    }
}

TEST_F(Parsing, SuppressesARunWithoutAPlaceAndSkipsWhatIsMissing) {
    // A text without a position is not printed even though it has characters; setting y alone is
    // enough to change that.
    TextData run;
    run.SetString("plain");
    EXPECT_EQ(processor.Parse(&run), PctParseResult::NotPrinted);
    run.SetY(1);
    EXPECT_EQ(processor.Parse(&run), PctParseResult::Unchanged);

    BarcodeData2D empty;
    EXPECT_EQ(processor.Parse(&empty), PctParseResult::Unchanged);
    // The casts choose the overload, as a bare nullptr would fit several.
    EXPECT_EQ(processor.Parse(static_cast<TextData*>(nullptr)), PctParseResult::Unchanged);
    EXPECT_EQ(processor.Parse(static_cast<BarcodeData1D*>(nullptr)), PctParseResult::Unchanged);

    processor.SetDisabled(true);
    EXPECT_EQ(Rewrite("@[TEMPLATE:Name(n);]"), "@[TEMPLATE:Name(n);]");
}

TEST_F(Parsing, ReadsAndWritesInTheProcessorsCodePage) {
    processor.SetCodePage(kUtf8CodePage);
    // The C2 byte before the tag is dropped while the bytes of the euro sign stay whole, so the
    // tag is not searched for inside a character.
    EXPECT_EQ(Rewrite("€\xC2@[TEMPLATE:VarTitle(Größe€);]"), Readable("€¶\x7F<VAR1>\x7F¶"));
    const PctVariable* variable = processor.GetTemplateVariableByFieldName("Größe€");
    ASSERT_TRUE(variable);
    EXPECT_EQ(variable->GetFieldName(), u"Größe€");
}

TEST_F(Parsing, ListsNothingWhileStorageIsOff) {
    // Debug mode has to be on before storage is turned off, or message 1 would not be recorded.
    processor.SetDebugMode(true);
    processor.SetStoreReferences(false);
    EXPECT_EQ(Rewrite("@[TEMPLATE:Name(n);]@[OffsetField:a(1);]@[ReferenceField:a(1);]@[DateTimeField:a(1);]"
                      "@[RangeField:a(1);]@[TextTransformField:a(1);]@[VirtualField:a(1);]"),
              "@~<VAR2>~@");
    // Seven tags were parsed and a run was left, yet the list is empty.
    EXPECT_FALSE(processor.GetDataElementAt(0));

    processor.SetStoreReferences(true);
    // The number is VAR6 because the tags parsed while storage was off used up numbers too. The
    // second template repeats the title t and is not listed.
    EXPECT_EQ(Rewrite("@[TEMPLATE:Name(n);VarTitle(t);]@[TEMPLATE:Name(m);VarTitle(t);]"), "@~<VAR6>~@");
    // Adding an element that is already in the list is refused.
    EXPECT_FALSE(processor.AddDataElement(processor.GetDataElementAt(0)));
    // Index 1 is just past the single listed template; out of range on either side gives null.
    EXPECT_FALSE(processor.GetDataElementAt(1));
    EXPECT_FALSE(processor.GetDataElementAt(-1));
    EXPECT_THAT(processor.GetDebugDataString().Narrow(),
                AllOf(HasSubstr("1: [----- Disabling reference storage. -----]"),
                      HasSubstr(": [----- Enabling reference storage. -----]"),
                      HasSubstr(": \t^* Data Storage is temporarily suspended. Field was not added to list. *"),
                      HasSubstr(": \t^* Duplicate Template Definition: Field was not added to list. *"),
                      HasSubstr(": \t^* Duplicate Element: Field was not added to list. *")));
}

TEST_F(Parsing, ASerializedReferenceMakesItsTemplateACounterWhicheverComesFirst) {
    for (const bool templateFirst : {true, false}) {
        processor.Reset();
        if (templateFirst) Rewrite("@[TEMPLATE:Name(n);VarTitle(t);]");
        // The first step other than 0 sets the increment: 0 leaves it open, 3 sets it, and the
        // later 0 and 7 change nothing.
        for (const int step : {0, 3, 0, 7}) Rewrite("@[ReferenceField:SourceVar(t);]", step);
        if (!templateFirst) Rewrite("@[TEMPLATE:Name(n);VarTitle(t);]");

        PctVariable_Template* counter = processor.GetTemplateVariableByFieldName("t");
        ASSERT_TRUE(counter);
        EXPECT_TRUE(counter->GetIsSerialized());
        EXPECT_EQ(counter->GetSerializeIncrement(), 3);
        EXPECT_EQ(counter->GetVarType(), PctVarType::StringCounter);
        const auto references = processor.GetTemplateReferences(*counter);
        // The four references are equal, so only one of them is listed.
        ASSERT_EQ(references.size(), 1u);
        EXPECT_EQ(references[0]->GetVarType(), PctVarType::StringCounter);
        EXPECT_TRUE(references[0]->GetSerializationData().GetIsFormatObject());
    }
}

TEST_F(Parsing, LookupsTellKindsAndEmptyNamesApart) {
    // Both variables end up with the field name t: the offset takes it from Name, the template
    // from VarTitle.
    Rewrite("@[OffsetField:Name(t);SourceVar(n);DestVar(d);]");
    Rewrite("@[TEMPLATE:Name(n);VarTitle(t);]");
    PctVariable* offset = processor.GetDataElementAt(0);
    PctVariable* parent = processor.GetDataElementAt(1);
    offset->SetDriverVariableName("V1");
    // The template now has its own field name as source, which sets up the check below that it is
    // not taken for its own parent.
    parent->SetSourceVar("t");

    // Among variables of the same name the first in the list wins, unless a kind is asked for.
    EXPECT_EQ(processor.GetVariableByFieldName("t", PctKind::Any), offset);
    EXPECT_EQ(processor.GetVariableByFieldName("t", PctKind::Template), parent);
    // An empty name does match here, and finds the first element that has none, whereas
    // FindMatchingTemplate below finds nothing for a template without names.
    EXPECT_EQ(processor.GetVariableByPellatrixFieldName(""), offset);
    EXPECT_EQ(processor.GetVariableByDriverVarName("V1"), offset);
    EXPECT_EQ(processor.GetDriverVarByVariableName("t"), "V1");
    // Names are compared with regard to case.
    EXPECT_EQ(processor.GetDriverVarByVariableName("T"), "");
    EXPECT_EQ(processor.FindParentTemplateVariable(*offset), parent);
    EXPECT_FALSE(processor.FindParentTemplateVariable(*parent));
    EXPECT_FALSE(processor.FindMatchingTemplate(PctVariable_Template()));

    // The lookups follow what the module renames.
    offset->SetFieldName("u");
    EXPECT_EQ(processor.GetVariableByFieldName("t", PctKind::Any), parent);
    parent->SetType(PctKind::Range);
    EXPECT_FALSE(processor.GetTemplateVariableByFieldName("t"));
    // Assigning a whole variable changes its name as well, and the offset, being listed first, is
    // found for t again.
    PctVariable_Offset named;
    named.SetFieldName("t");
    *dynamic_cast<PctVariable_Offset*>(offset) = named;
    EXPECT_EQ(processor.GetVariableByFieldName("t", PctKind::Any), offset);
}

/// The next sixteen characters that the C library's generator gives.
std::string DrawnName() {
    // The order of the characters is part of the expected result: a remainder of 0 gives '1', 9
    // gives '0' and 10 gives 'A'.
    static constexpr char kAlphabet[] = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string name;
    while (name.size() < 16) name += kAlphabet[std::rand() % 36];
    return name;
}

TEST_F(Parsing, GeneratedNamesComeFromTheModulesSeedAndAvoidListedOnes) {
    std::srand(1234);
    // The names are drawn in separate statements so that the order of the draws is fixed.
    const std::string first = DrawnName();
    const std::string second = DrawnName();

    std::srand(1234);
    EXPECT_EQ(processor.CreateFieldName(), first);
    // Another processor goes on where the first one stopped.
    EXPECT_EQ(PrinterCodeTemplateProcessor().CreateFieldName(), second);

    Rewrite("@[TEMPLATE:VarTitle(" + first + ");]");
    // Seeding again makes the processor draw the listed name first, so it has to draw another
    // sixteen characters and arrives at the second.
    std::srand(1234);
    EXPECT_EQ(processor.CreateFieldName(), second);
}

template <class Record>
void CheckRebuiltBarcode(std::uint16_t headerSize) {
    Record header{};
    header.Height = 80;
    header.FormatMode = header.Serialized = 1;
    header.SerializeBy = -2;
    const auto old = MakeRecord(header, Marked("\xC2@[TEMPLATE:Name(n);]"), headerSize);
    // The last byte of the declared header is marked to show that the whole header is copied and
    // that the data begins right behind it.
    reinterpret_cast<char*>(old.get())[headerSize - 1] = 'h';
    BarcodeData<Record> barcode(old, std::make_shared<QDSerializationParameters>());

    PrinterCodeTemplateProcessor processor;
    // ASSERT_EQ returns from this helper only; the remaining sizes are still checked.
    ASSERT_EQ(processor.Parse(&barcode), PctParseResult::Rewritten);
    const Record& rebuilt = *barcode.GetBarcode();
    EXPECT_EQ(Readable(RecordData(rebuilt)), "\xC2@~<VAR1>~@");
    EXPECT_EQ(RecordData(rebuilt)[-1], 'h');
    EXPECT_EQ(rebuilt.HeaderSize, headerSize);
    EXPECT_EQ(rebuilt.DataLength, 12);
    EXPECT_EQ(rebuilt.Height, 80);
    // One OR checks four values for zero. The last belongs to the old record, whose Serialized
    // flag was 1 and is cleared too.
    EXPECT_EQ(rebuilt.FormatMode | rebuilt.Serialized | rebuilt.SerializeBy | old->Serialized, 0);
    // The barcode had parameters of its own; with no device to supply others, a rebuild leaves it
    // with none.
    EXPECT_FALSE(barcode.GetSerializationParameters());
    // The step of -2 has moved from the header to the template.
    EXPECT_EQ(static_cast<PctVariable_Template*>(processor.GetDataElementAt(0))->GetSerializeIncrement(), -2);

    // A second parse finds only a placeholder, so the record is kept, down to its address.
    EXPECT_EQ(processor.Parse(&barcode), PctParseResult::Unchanged);
    EXPECT_EQ(barcode.GetBarcode().get(), &rebuilt);
}

TEST_F(Parsing, RebuildsABarcodeBehindTheHeaderThatItDeclaresEvenWithoutADevice) {
    CheckRebuiltBarcode<QDBarCodeData>(96);
    // This is the same record type as in the call before with a longer declared header, so an
    // offset taken from the type's size could not suit both.
    CheckRebuiltBarcode<QDBarCodeData>(300);
    CheckRebuiltBarcode<QD2DBarCodeData>(72);
}

}  // namespace
}  // namespace vornask::test
