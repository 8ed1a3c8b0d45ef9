/*
 * Checks how a registered file supplies the serial number for what is drawn, and how the number
 * that follows the last label is written back to it. A test stores a starting number, registers
 * the file, draws, and reads the file again after the page has ended. That order matters, because
 * the drawing gets the stored number and the file moves on at EndPage. Further tests cover a
 * missing file, a file that was not read, a registration that comes in a document's text, and a
 * save that fails.
 */
#include <string>

#include "vornask/platform/faults.h"

#include "job_control/cutting_device.h"
#include "support/system.h"

namespace vornask::test {
namespace {

struct SerialPrinter : TestPrinter {
    explicit SerialPrinter(const PrinterDescription& description = {}) : TestPrinter(description, {.copies = 2}) {
        device.Escape(EscapeCode::MarkActiveXHost, nullptr, nullptr);
    }

    // Leaving `copies` at 0 lets a test name a sequence length alone.
    void Register(std::int32_t sequenceLength, std::int32_t copies = 0) {
        Escape(EscapeCode::RegisterSerialNumber, Registration(sequenceLength, copies));
    }

    // Two strings follow the header, each closed by a zero: `lot`, then the path. The zeros are
    // appended as characters, because a zero inside a plain literal would end the string when it
    // is converted.
    std::string Registration(std::int32_t sequenceLength, std::int32_t copies = 0) const {
        const QDSerialNumberRegistration header = {.HasFile = 1, .SequenceLength = sequenceLength, .Copies = copies};
        return EscapeBlock(header, std::string("lot") + '\0' + file + '\0');
    }

    /// Answers the data that reaches the module.
    std::string DrawBarCode(std::int32_t increment) {
        Escape(EscapeCode::DrawBarCode,
               EscapeBlock(QDBarCodeData{.Width = 9, .Height = 9, .SerializeBy = increment}, "H1"));
        // Takes the newest bar code, so that a second drawing in the same test answers its own
        // data and not that of the first.
        return RecordData(*device.barcodes.at(device.barcodes.size() - 1).GetBarcode());
    }

    // `folder` must stay ahead of `file`, whose initializer uses it. Members are initialized in
    // the order of their declaration.
    TempDir folder;
    std::string file = folder / "serial";
};

// The next number is the stored one plus increment times sequence length, in the digits it had:
// 100 - 3 * 7 gives 079. A result below zero becomes a single 0, as 5 - 10 does. Past the last
// digit, A999 wraps to A000 unless numbers may grow. A text without digits gets a number only if
// they may. The last case adds 4 * 10^18, which needs 64 bits.
TEST(SerialNumbers, TheFileHoldsTheNumberAfterTheLastLabel) {
    const struct {
        const char* stored;
        std::int32_t increment, sequenceLength;
        bool grows;
        const char* next;
    } cases[] = {
        {"SN0099", 1, 1, false, "SN0100"},
        {"A999", 1, 1, false, "A000"},
        {"A999", 1, 1, true, "A1000"},
        {"1-100", -3, 7, false, "1-079"},
        {"X005", -10, 1, false, "X0"},
        {"ABC", 2, 1, true, "ABC2"},
        {"ABC", 2, 1, false, "ABC"},
        {"10", 5, 0, false, "20"},  // Without a sequence length, the job's two copies count.
        {"7", 2'000'000'000, 2'000'000'000, true, "4000000000000000007"},
    };
    for (const auto& each : cases) {
        PrinterDescription description;
        if (each.grows) description.capabilities.SerializationCapabilities = SerializationCapability::NumbersGrow;
        SerialPrinter printer(description);
        WriteFile(printer.file, each.stored);
        printer.Register(each.sequenceLength);
        EXPECT_EQ(printer.DrawBarCode(each.increment), each.stored);
        printer.EndPage();
        EXPECT_EQ(ReadFile(printer.file), each.next);
    }
}

// The first page draws H1 and stores H1 + 1 * 3 = H4. Were the registration still in force, the
// second page would draw H4 and move the file on.
TEST(SerialNumbers, AMissingFileStartsFromTheHostsDataAndARegistrationLastsOnePage) {
    SerialPrinter printer;
    printer.Register(3);
    EXPECT_EQ(printer.DrawBarCode(1), "H1");
    printer.EndPage();
    EXPECT_EQ(printer.DrawBarCode(1), "H1");
    printer.EndPage();
    EXPECT_EQ(ReadFile(printer.file), "H4");
}

// With an increment of 0 the drawing keeps the host's H1 and the file is not touched. The
// quantities still count, and of the two registrations the larger of each holds: length 5 from the
// first, 4 copies from the second.
TEST(SerialNumbers, AFileThatWasNotReadIsLeftAloneButItsQuantitiesCount) {
    SerialPrinter printer;
    WriteFile(printer.file, "500");
    printer.Register(5, 1);
    printer.Register(3, 4);
    EXPECT_EQ(printer.DrawBarCode(0), "H1");
    printer.EndPage();
    EXPECT_EQ(ReadFile(printer.file), "500");
    EXPECT_EQ(printer.device.GetSeqLen(), 5);
    EXPECT_EQ(printer.device.GetCopies(), 4);
}

TEST(SerialNumbers, TextsAnd2DCodesAndRecordsTakeTheNumberToo) {
    SerialPrinter printer;
    WriteFile(printer.file, "500");
    printer.Register(1);
    printer.device.SetOptimization(Optimization::Serialized);
    // The modifier serves one text: `counts` is replaced by the number, and `fixed`, drawn next,
    // keeps its own words.
    printer.Escape(EscapeCode::QueueTextOutModifier, QDTextOutModifier{.Serialized = 1, .SerializeBy = 1});
    printer.device.Escape(EscapeCode::DrawText, u"counts", nullptr);
    printer.device.Escape(EscapeCode::DrawText, u"fixed", nullptr);
    printer.Escape(EscapeCode::Draw2DBarCode,
                   EscapeBlock(QD2DBarCodeData{.Width = 9, .Height = 9, .SerializeBy = 1}, "1"));

    EXPECT_STREQ(printer.device.texts.at(0).GetString(), "500");
    EXPECT_STREQ(printer.device.texts.at(1).GetString(), "fixed");
    EXPECT_STREQ(RecordData(*printer.device.codes2D.at(0).GetBarcode()), "500");
    // Asks for a record's data directly, without drawing it.
    EXPECT_STREQ(printer.device.GetData(MakeRecord(QDBarCodeData{.SerializeBy = 1}, "1").get()), "500");
}

// A registration that arrives as text is refused, so the host's H1 is drawn and neither the end of
// the page nor that of the document changes the file.
TEST(SerialNumbers, AreNotRegisteredByADocumentsText) {
    SerialPrinter printer;
    const LoggedErrors errors;
    WriteFile(printer.file, "SN0099");
    SendAsText(printer.device, EscapeCode::RegisterSerialNumber, printer.Registration(1));
    EXPECT_EQ(printer.DrawBarCode(1), "H1");
    printer.EndPage();
    EXPECT_EQ(ReadFile(printer.file), "SN0099");
    printer.EndDoc();
    EXPECT_EQ(ReadFile(printer.file), "SN0099");
    EXPECT_THAT(errors.texts, testing::ElementsAre(testing::HasSubstr(" 11027 ")));
}

TEST(SerialNumbers, AFailedSaveKeepsTheOldNumberAndIsLogged) {
    using enum SystemCall;
    // Every step of the save fails in turn, and after each one the old content must still be there
    // whole.
    for (const SystemCall failing : {FileCreate, FileWrite, FileSync, FileRename}) {
        SerialPrinter printer;
        WriteFile(printer.file, "500");
        printer.Register(1);
        printer.DrawBarCode(1);

        const LoggedErrors errors;
        // The faults start only after the number was read and drawn, so that they meet nothing but
        // the save at EndPage. An empty answer makes the call fail, and the full byte count lets
        // it through.
        const ScopedFaults faults(
            [=](SystemCall call, std::size_t bytes) { return call == failing ? std::nullopt : std::optional(bytes); });
        printer.EndPage();
        EXPECT_EQ(ReadFile(printer.file), "500");
        EXPECT_THAT(errors.texts, testing::ElementsAre(testing::HasSubstr(printer.file)));
    }
}

}  // namespace
}  // namespace vornask::test
