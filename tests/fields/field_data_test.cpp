/*
 * Checks how field text with embedded tags is split into data, placeholders and the part that the
 * printer counts. A helper puts the text into a text field and hands that to the data object,
 * which parses it. The same kind of input goes through two parsers: the plain class yields whole
 * strings, and a derived class switches to the one that cuts pieces. The remaining tests work on a
 * single piece, which needs its type and text before it is initialized.
 */
#include "vornask/fields/field_data.h"

#include <gmock/gmock.h>

#include "vornask/datafonts/format_code128.h"
#include "vornask/fields/prtfield_barcode.h"
#include "vornask/fields/prtfield_text.h"

#include "support/system.h"

namespace vornask::test {
namespace {

using testing::ElementsAre;

/// In these tests '@' is DEL, '#' the pilcrow, '$' the section sign, and a single quote a double one.
std::string Marked(std::string text) {
    for (char& c : text) c = c == '@' ? kDel : c == '#' ? kPilcrow : c == '$' ? kSectionSign : c == '\'' ? '"' : c;
    return text;
}

// The field is gone when this returns, so the tests see what Set took over from it. The run comes
// by value, which leaves the caller's settings alone.
void SetText(FieldData& data, const std::string& text, TextData run = {}) {
    run.SetString(Marked(text).c_str());
    run.SetPostCodePageSpecialCharacters(Marked("@#").c_str());
    const prtfield_text field(run, nullptr);
    data.Set(&field);
}

TEST(FieldData, ResolvesTagsIntoDataAndPlaceholders) {
    // The serial part is a template or digits at the end, and the fixed part is what precedes it.
    // In the second case A has no data and adds nothing, so the data is - and 2 and 7, of which
    // only the 7 counts on. Doubled markers shrink to one. A clock tag leaves no trace, and a
    // template cut short keeps a placeholder with an empty name.
    const struct {
        const char *text, *data, *fixed, *serial;
    } cases[] = {
        {"AB@[TEMPLATE:Name('F1'),Data('123');]", "AB123", "AB", "$[FIELD:F1]"},
        {"#[TEMPLATE:Name('A');]-#[TEMPLATE:Name('B');Data('2');]7", "-27", "$[FIELD:A]-$[FIELD:B]", "7"},
        {"X@@[TEMPLATE##Y", "X@[TEMPLATE#Y", "X@[TEMPLATE#Y", ""},
        {"a#b@[c]", "a#b[c]", "a#b[c]", ""},
        {"ABC#[Clock:Format('d');]00123", "ABC00123", "ABC", "00123"},
        {"a#[TEMPLATE:Name('never", "a", "a", "$[FIELD:]"},
        {"1#[Clock:never", "1", "", "1"},
        {"A#[TEMPLATE:Name('F')]B#[TEMPLATE:Name('G'),Data('2');]C", "AB2C", "A$[FIELD:F]B$[FIELD:G]C", ""},
        // A value runs to its closing quote and parenthesis, whatever quotes and brackets it holds.
        {"AB#[TEMPLATE:Name('F'),Data('12'');]CD", "AB12'CD", "AB$[FIELD:F]CD", ""},
        {"AB@[TEMPLATE:Name('F'),Data('12'');]CD", "AB12'CD", "AB$[FIELD:F]CD", ""},
        {"#[TEMPLATE:Name('5' x'),Data('1');]-#[TEMPLATE:Name('G'),Data('2');]", "1-2", "$[FIELD:5' x]-", "$[FIELD:G]"},
        {"@[TEMPLATE:Name('5' x'),Data('1');]-@[TEMPLATE:Name('G'),Data('2');]", "1-2", "$[FIELD:5' x]-", "$[FIELD:G]"},
        {"A#[TEMPLATE:Name('5' x'),Prompt('a]b'),Data('1');]B", "A1B", "A$[FIELD:5' x]B", ""},
    };
    for (const auto& [text, expected, fixed, serial] : cases) {
        FieldData data;
        SetText(data, text);
        EXPECT_EQ(data.GetData().Narrow(), Marked(expected)) << text;
        EXPECT_EQ(data.GetNonSerializablePart().Narrow(), Marked(fixed)) << text;
        EXPECT_EQ(data.GetSerializablePart().Narrow(), Marked(serial)) << text;
    }
}

TEST(FieldData, TakesItsTypeFromTheField) {
    FieldData data;
    // Format mode is set here too, yet the field is serialized and not variable. The text below
    // has only format mode, becomes variable, and reports no increment despite its step of 3.
    const BarcodeData1D barcode(MakeRecord(QDBarCodeData{.FormatMode = 1, .Serialized = 1, .SerializeBy = 5}, "42"),
                                nullptr);
    const prtfield_barcode field(barcode, nullptr);
    data.Set(&field);
    EXPECT_TRUE(data.IsBarCode() && data.IsSerialized() && !data.IsVariable() && data.IsNumeric());
    EXPECT_EQ(data.GetIncrement(), 5);

    TextData run;
    run.SetFormatMode(true);
    run.SetSerialStep(3);
    // Set on the same object again, to show that the barcode type does not linger.
    SetText(data, "x", run);
    EXPECT_TRUE(data.IsText() && data.IsVariable() && !data.IsBarCode());
    EXPECT_EQ(data.GetIncrement(), 0);
}

TEST(FieldData, ATaggedFieldKeepsItsDataUntilItIsReset) {
    FieldData data;
    SetText(data, "#[TEMPLATE:Name('F');Data('1');]");
    // Data from a tag is not overwritten by SetData. Only ResetPrintData replaces what is printed.
    data.SetData("other");
    EXPECT_EQ(data.GetData(), "1");
    EXPECT_TRUE(data.HasExternalSource());
    data.ResetPrintData("other");
    EXPECT_EQ(data.GetPrintData(), "other");
}

// Sends the three entry points to the parser that cuts pieces, and exposes the pieces as text.
class PiecedData : public FieldData {
public:
    void ParseData() override { NewParseData(); }
    const OString& GetData() const override { return NewGetData(); }
    const OString& GetPrintData() const override { return NewGetPrintData(); }
    std::vector<std::string> Pieces() const {
        std::vector<std::string> texts;
        for (const auto& piece : subStrings_) texts.push_back(piece->GetData().Narrow());
        return texts;
    }

    std::vector<std::string> handed;  ///< The texts that the parse gave, in order, also of pieces it then took back.

protected:
    // Init follows SetData because it works on the text that the piece already holds.
    void AddSubString(OString text) override {
        handed.push_back(text.Narrow());
        subStrings_.push_back(std::make_unique<FieldSubString>());
        subStrings_.back()->SetData(text);
        subStrings_.back()->Init();
    }
};

TEST(FieldData, CutsTextIntoPieces) {
    PiecedData data;
    TextData run;
    run.SetCodePage(kUtf8CodePage);
    SetText(data, "a@@##b#[TEMPLATE:Name('F');Data('1');]#[Clock:Format('d');]", run);
    // In UTF-8 the doubled pilcrow comes out as its two bytes, hence the 0xC2. A template gives
    // its data, a clock keeps its whole tag, and the empty piece stands for the nothing after the
    // last tag.
    EXPECT_THAT(data.Pieces(), ElementsAre(Marked("a@\xC2#b"), "1", Marked("#[Clock:Format('d');]"), ""));
    // The clock adds nothing here, and this parser leaves the quotes around the name, unlike the
    // other one.
    EXPECT_EQ(data.GetPrintData().Narrow(), Marked("a@\xC2#b$[FIELD:'F']"));
    EXPECT_TRUE(data.HasExternalSource());
}

TEST(FieldData, EndsEachPieceAsItsOwnTagEnds) {
    // A template may end with or without the semicolon, and a bracket inside a quoted value does
    // not end it: the value 1);]2 stays whole. A template without data still takes an empty piece,
    // and so does the end of a text that closes with a tag, but no empty piece precedes a tag at
    // the start.
    const struct {
        const char* text;
        std::vector<std::string> pieces;
        const char* print;
    } cases[] = {
        {"A#[TEMPLATE:Name('F')]B#[TEMPLATE:Name('G'),Data('2');]C",
         {"A", "", "B", "2", "C"},
         "A$[FIELD:'F']B$[FIELD:'G']C"},
        {"A#[TEMPLATE:Name('F')]B", {"A", "", "B"}, "A$[FIELD:'F']B"},
        {"A#[TEMPLATE:Name('x'),Data('1);]2');]C", {"A", "1);]2", "C"}, "A$[FIELD:'x']C"},
        {"A#[Clock:Format(a]b);]x#[TEMPLATE:Name('N');]y",
         {"A", Marked("#[Clock:Format(a]b);]"), "x", "", "y"},
         "Ax$[FIELD:'N']y"},
        {"A@[Clock:Format(a]b);]x@[TEMPLATE:Name('N')]y",
         {"A", Marked("@[Clock:Format(a]b);]"), "x", "", "y"},
         "Ax$[FIELD:'N']y"},
        // A pilcrow opens no tag where a DEL one follows.
        {"#[Clock:a);]@[Clock:b);]#[Clock:c);]",
         {Marked("#[Clock:a);]"), Marked("@[Clock:b);]"), Marked("#[Clock:c);]"), ""},
         ""},
        {"AB#[TEMPLATE:Name('F'),Data('12'');]CD", {"AB", Marked("12'"), "CD"}, "AB$[FIELD:'F']CD"},
        {"AB@[TEMPLATE:Name('F'),Data('12'');]CD", {"AB", Marked("12'"), "CD"}, "AB$[FIELD:'F']CD"},
        {"#[TEMPLATE:Name('5' x'),Data('1');]-#[TEMPLATE:Name('G'),Data('2');]",
         {"1", "-", "2", ""},
         "$[FIELD:'5' x']-$[FIELD:'G']"},
        {"A@[TEMPLATE:Name('5' x'),Prompt('a]b'),Data('1');]B", {"A", "1", "B"}, "A$[FIELD:'5' x']B"},
    };
    for (const auto& [text, pieces, print] : cases) {
        PiecedData data;
        SetText(data, text);
        EXPECT_EQ(data.Pieces(), pieces) << text;
        EXPECT_EQ(data.GetPrintData().Narrow(), Marked(print)) << text;
    }
}

TEST(FieldData, AUtf8CharacterThatEndsInTheMarkerByteIsNoMarker) {
    // The second is a character whose last two bytes are both the pilcrow's.
    const std::string text = "Malmö[2] \u6DB6 ö";
    // In UTF-8 the letter ö ends in 0xB6, the marker byte, so before [2] it looks like the start
    // of a tag. U+6DB6 is E6 B6 B6 and looks like a doubled marker. Both must pass unchanged under
    // either number for the code page.
    for (const std::uint32_t utf8 : {kUtf8CodePage, std::uint32_t{CP_UTF8}}) {
        TextData run;
        run.SetCodePage(utf8);
        FieldData whole;
        SetText(whole, text + "#[TEMPLATE:Name('F');Data('1');]", run);
        EXPECT_EQ(whole.GetData().Narrow(), text + "1") << utf8;
        FieldData pilcrow;
        // The text ends in ö, so three equal bytes follow one another. The first belongs to the
        // letter, and only the other two are the doubled marker.
        SetText(pilcrow, text + "##", run);
        EXPECT_EQ(pilcrow.GetData().Narrow(), text + "¶") << utf8;
        EXPECT_EQ(pilcrow.GetPrintData().Narrow(), text + "¶") << utf8;

        PiecedData pieced;
        SetText(pieced, text + "##", run);
        EXPECT_THAT(pieced.Pieces(), ElementsAre(text + "¶")) << utf8;
    }
}

TEST(FieldData, ATagThatNeverEndsIsLoggedAndLosesNoText) {
    // A clock without its end, and a template whose last value is never closed, so that no bracket after it ends it.
    for (const char* text : {"a#[Clock:();]b#[Clock:c", "a#[TEMPLATE:Name('F'),Data('1'x);]b"}) {
        // Lives for one round, so the single message expected below stems from this text.
        const LoggedErrors errors;
        PiecedData data;
        SetText(data, text);
        // The first text has a complete clock tag before the broken one. Even so the result is one
        // piece with the entire input, so pieces already cut are taken back.
        EXPECT_EQ(data.Pieces().size(), 1u) << text;
        EXPECT_EQ(data.handed.back(), Marked(text));
        EXPECT_THAT(errors.texts, ElementsAre("FieldData::NewParseData: \r\nInvalid template format, parsing failed."));
    }
}

FieldSubString Piece(const std::string& text, std::uint32_t type = 0) {
    FieldSubString piece;
    piece.SetType(type);
    piece.SetData(OString::Raw(Marked(text)));
    piece.Init();
    return piece;
}

TEST(FieldSubString, KnowsWhatItIs) {
    const FieldSubString prompted = Piece("#[TEMPLATE:Name('F1');Data('42');Minimum(3);Maximum('9');]");
    EXPECT_EQ(prompted.GetData(), "42");
    EXPECT_EQ(prompted.GetPrompt().Narrow(), Marked("$[FIELD:'F1']"));
    EXPECT_EQ(prompted.GetSerializablePart(), prompted.GetPrompt());
    // The unquoted 3 is read as a number, while the quoted '9' counts as no limit and gives 0.
    EXPECT_EQ(std::pair(prompted.GetMinimumDataLength(), prompted.GetMaximumDataLength()), std::pair(3, 0));
    EXPECT_TRUE(Piece("#@<VAR1>@#").IsPCTFieldVar());

    FieldSubString clock = Piece("@[Clock:Format('dd');]");
    const FieldSubString copy = clock;
    // Initializing the original again and then taking its clock away must not touch the copy,
    // which has a clock of its own.
    clock.Init();
    clock.SetClock(nullptr);
    EXPECT_EQ(copy.GetClock()->GetFormat(), "dd");
}

TEST(FieldSubString, FindsThePartThatThePrinterCounts) {
    FieldSubString text = Piece("ABC0099");
    // A width of 2 takes at most two digits from the end, and -1 takes the whole run of trailing
    // digits, 0099. Zero and other negative widths take none.
    for (const auto& [width, serial] :
         {std::pair(2, "99"), std::pair(-1, "0099"), std::pair(0, ""), std::pair(-2, "")}) {
        text.SetMaximumSerializableWidth(width);
        EXPECT_EQ(text.GetSerializablePart(), serial);
        EXPECT_EQ(text.GetNonSerializablePart() + serial, "ABC0099");
    }

    // In a barcode the counted part may include a letter: S007, not just 007.
    FieldSubString gs1 = Piece("^1010061414112345221S007", FieldDataType::BarCode);
    EXPECT_EQ(gs1.GetSerializablePart(), "S007");
    EXPECT_EQ(gs1.GetNonSerializablePart(), "^1010061414112345221");
    // New print data no longer matches the split, so the fixed part is empty afterwards.
    gs1.SetPrintData("x");
    EXPECT_EQ(gs1.GetNonSerializablePart(), "");
}

TEST(FieldSubString, PutsTheDigitsThatWillChangeInCodeSetB) {
    const std::string startC(1, static_cast<char>(Code128Byte::StartC));
    const std::string nines(30, '9');
    // Code set C packs two digits into a symbol, so the split falls on a pair. From 99 five labels
    // pass 100, three digits change, and four go into set B. From 12 only two change. If nothing
    // is left for set C, the text starts in B. In the last case the carry reaches a 31st digit,
    // and the number is too large for a 64-bit integer.
    const struct {
        std::string digits;
        int increment, count;
        std::string expected;
    } cases[] = {{"000099", 1, 5, "<C>00<b>0099"},
                 {"000012", 1, 5, "<C>0000<b>12"},
                 {"99", 1, 5, "<B>99"},
                 {"0000" + nines, INT32_MAX, INT32_MAX, "<C>00<b>00" + nines}};
    for (const auto& [digits, increment, count, expected] : cases) {
        FormatCode128 formatter;
        // Readable marks stand in for the control bytes, so the expected strings show where a set
        // starts or switches.
        formatter.StartB("<B>");
        formatter.StartC("<C>");
        formatter.SwitchB("<b>");
        FieldSubString piece = Piece(startC + digits, FieldDataType::Serialized);
        piece.SetIncrement(increment);
        piece.EncodeCode128(formatter, count);
        EXPECT_EQ(piece.GetPrintData(), expected);
    }
}

}  // namespace
}  // namespace vornask::test
