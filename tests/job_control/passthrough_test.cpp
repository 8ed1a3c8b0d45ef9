#include "vornask/platform/faults.h"

#include "job_control/cutting_device.h"
#include "support/system.h"

namespace vornask::test {
namespace {

using namespace std::string_literals;
using testing::FieldsAre;

void WriteSteps(TestPrinter& printer) {
    printer.device.onStep = [&](const std::string& step) {
        if (step.starts_with("Start") || step.starts_with("End")) printer.stream << '[' << step << ']';
    };
}

TEST(Passthrough, WaitsForTheEndOfItsPage) {
    TestPrinter printer;
    WriteSteps(printer);
    EXPECT_EQ(printer.Escape(EscapeCode::Passthrough, Counted("a\0"s)), 2u);
    EXPECT_EQ(printer.Escape(EscapeCode::FrameworkPassthrough, Counted("bcd")), 3u);
    EXPECT_EQ(printer.Output(), "[StartDoc][StartPage]");
    printer.EndPage();
    EXPECT_EQ(printer.Output(), "[StartDoc][StartPage]a\0bcd[EndPage]"s);
}

TEST(Passthrough, IsAllThatATextOnlyJobSendsAlsoAfterAReset) {
    TestPrinter printer;
    printer.device.GetRegistry().SetBool("Settings:Passthrough/Enable TextOnly Mode", true);
    printer.device.GetRegistry().SetBool("Settings:Passthrough/Add CR//LF", true);
    printer.device.InitDoc();
    printer.device.Reset();
    WriteSteps(printer);

    printer.StartPage();
    EXPECT_EQ(printer.Output(), "");
    printer.Escape(EscapeCode::Passthrough, Counted("abc"));
    printer.EndPage();
    printer.EndDoc();
    EXPECT_EQ(printer.Output(), "abc\r\n");
}

TEST(Passthrough, QueuedAtTheModulesEndOfDocumentGoesWithItsJob) {
    for (const bool textOnly : {false, true}) {
        SCOPED_TRACE(textOnly ? "text only" : "all output");
        TestPrinter printer;
        printer.device.GetRegistry().SetBool("Settings:Passthrough/Enable TextOnly Mode", textOnly);
        printer.device.GetRegistry().SetBool("Settings:Passthrough/Add CR//LF", true);
        printer.device.InitDoc();
        printer.device.onStep = [&](const std::string& step) {
            if (step == "EndDoc") printer.device.PASSTHROUGH_Write("~end", 4);
        };
        printer.Escape(EscapeCode::Passthrough, Counted("abc"));
        printer.EndPage();
        printer.EndDoc();
        const std::string job = textOnly ? "abc\r\n~end" : "abc~end";
        EXPECT_EQ(printer.Output(), job);
        printer.StartDoc();
        EXPECT_EQ(printer.Output(), job);
    }
}

TEST(Passthrough, QueuedInARawJobIsDropped) {
    TestPrinter printer;
    printer.Escape(EscapeCode::RawWrite, Counted("raw"));
    printer.Escape(EscapeCode::Passthrough, Counted("queued"));
    printer.EndDoc();
    printer.StartDoc();
    EXPECT_EQ(printer.Output(), "raw");
}

TEST(RawWrite, TakesTheJobOverUntilItsEnd) {
    CuttingPrinter printer(PostPrintCapability::EndOfBatch, 2);
    printer.Page(1);
    printer.Page(1);
    EXPECT_EQ(printer.Escape(EscapeCode::RawWrite, Counted("ab")), 2u);
    printer.Page(1);
    printer.Escape(EscapeCode::RawWrite, Counted("c"));
    printer.EndDoc();
    EXPECT_EQ(printer.Output(), "abc");
    EXPECT_FALSE(printer.device.is_passthrough());
}

TEST(RawWrite, BeginsAJobAfreshAfterOneThatFailed) {
    TestPrinter printer;
    const LoggedErrors errors;
    {
        const ScopedFaults offline([](SystemCall, std::size_t) { return std::nullopt; });
        printer.Escape(EscapeCode::RawWrite, Counted("lost"));
        printer.stream.flush();
    }
    printer.Escape(EscapeCode::RawWrite, Counted("rest"));
    printer.EndDoc();
    printer.Escape(EscapeCode::RawWrite, Counted("next"));
    printer.EndDoc();
    EXPECT_EQ(printer.Output(), "next");
}

TEST(PassthroughSequence, BecomesOneCommandOfUnchangedBytes) {
    TestPrinter printer;
    printer.device.AppendPassthroughSequenceText(OString::Raw("^A\x81"));
    printer.device.AppendPassthroughSequenceText(OString::Raw("\xFF"));
    printer.device.DrawPassthroughSequence();
    printer.device.DrawPassthroughSequence();
    printer.device.Phase(kPhasePrinterCommands, kFrontSide);
    EXPECT_EQ(printer.Output(), "^A\x81\xFF\r\n");
}

TEST(PassthroughSequence, ALineRunsWithItsRotation) {
    TestPrinter printer;
    EXPECT_FALSE(printer.device.IsOnSameLine(-1, -1, -1));
    for (const int rotation : {0, 1, 2, 3, 4}) {
        printer.device.StoreTextOutPosition(10, 20, rotation);
        EXPECT_EQ(printer.device.IsOnSameLine(99, 20, rotation), rotation == 0 || rotation == 2);
        EXPECT_EQ(printer.device.IsOnSameLine(10, 99, rotation), rotation == 1 || rotation == 3);
        EXPECT_FALSE(printer.device.IsOnSameLine(10, 20, rotation ^ 2));
    }
}

TEST(TextRequests, AreToldFromOtherText) {
    TestPrinter printer;
    const LoggedErrors errors;
    const auto run = [&](std::u16string_view text) {
        return printer.device.TextOutEscape(text.data(), static_cast<int>(text.size()), 0, 0);
    };
    EXPECT_FALSE(
        run(u" \x7F"
            u"000"));
    EXPECT_FALSE(run(u"\x7F 0000F92A"));
    EXPECT_TRUE(
        run(u" \x7F"
            u"0000F92"));
    EXPECT_FALSE(printer.device.IsPellatrix());
    // Only a character's low byte counts, and any character is a digit.
    EXPECT_TRUE(
        run(u" \x7F"
            u"!~zz\u0166"
            u"92Q"));
    // That was 11001, which text may not ask.
    EXPECT_THAT(errors.texts, testing::ElementsAre(testing::HasSubstr(" 11001 ")));
    EXPECT_FALSE(printer.device.IsPellatrix());
}

TEST(TextRequests, DrawWhereTheTextStands) {
    TestPrinter printer(
        {.lineThicknessAnchor = ThicknessAnchor::Center, .boxThicknessAnchor = ThicknessAnchor::Center});
    RecordingDevice& device = printer.device;
    SendAsText(device, EscapeCode::DrawLine, BytesOf(QDLineData{24, 1, 2, 50, 1}), 10, 20);
    SendAsText(device, EscapeCode::DrawBox, BytesOf(QDBoxData{24, -1, -2, 50, 50, 0, 1}), 10, 20);
    SendAsText(device, EscapeCode::DrawBarCode, EscapeBlock(QDBarCodeData{.X = 3, .Y = 4}, "1\0"s), 10, 20);
    SendAsText(device, EscapeCode::Draw2DBarCode, EscapeBlock(QD2DBarCodeData{.X = 5, .Y = 6}, "2\0"s), 10, 20);
    // This header ends before its position, where the data must not be moved.
    SendAsText(device, EscapeCode::DrawBarCode,
               "\4\0\0\0"
               "1234567\0"s,
               10, 20);

    EXPECT_THAT(std::pair(device.lines.at(0).X, device.lines[0].Y), FieldsAre(11, 22));
    EXPECT_THAT(std::pair(device.boxes.at(0).X, device.boxes[0].Y), FieldsAre(9, 18));
    EXPECT_THAT(std::pair(device.barcodes.at(0).GetBarcode()->X, device.barcodes[0].GetBarcode()->Y),
                FieldsAre(13, 24));
    EXPECT_THAT(std::pair(device.codes2D.at(0).GetBarcode()->X, device.codes2D[0].GetBarcode()->Y), FieldsAre(15, 26));
    EXPECT_STREQ(RecordData(*device.barcodes.at(1).GetBarcode()), "1234567");
}

TEST(TextRequests, AreDroppedWhenTheirBlockIsCutShort) {
    const std::pair<std::uint32_t, std::string> kRequests[] = {
        {EscapeCode::Passthrough, Counted("abc")},
        {EscapeCode::RawWrite, Counted("abc")},
        {EscapeCode::DrawBarCode, EscapeBlock(QDBarCodeData{}, "1\0"s)},
        {EscapeCode::DrawBox, std::string(BytesOf(QDBoxData{24}))},
        {EscapeCode::DrawText, "a\0\0\0"s},
        {EscapeCode::SetSequenceLength, "\7\0\0\0"s},
    };
    for (const auto& [code, block] : kRequests) {
        TestPrinter printer;
        RecordingDevice& device = printer.device;
        device.GetRegistry().SetBool("Settings:Passthrough/Passthrough Escape Text", true);
        device.InitDoc();
        device.steps.clear();
        for (std::size_t size = 0; size <= block.size(); ++size) {
            EXPECT_TRUE(SendAsText(printer.device, code, block.substr(0, size)));
            const bool ran = !device.steps.empty() || device.is_passthrough() || device.GetSeqLen() != 1;
            ASSERT_EQ(ran, size == block.size()) << code << " with " << size << " bytes";
        }
    }
}

}  // namespace
}  // namespace vornask::test
