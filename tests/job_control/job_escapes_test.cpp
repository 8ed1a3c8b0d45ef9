/*
 * Tests the escapes that steer a job: copies and sequence length, switches, configuration, records
 * kept for a document, restarting, downloads, job information and diagnostics. An escape is sent
 * through the printer fixture, or as text where its origin matters, and the effect is read from
 * the device's state, its recorded steps or the output. Much of it concerns lifetime: what ends
 * with the document, what survives a restart, and what a page still waiting becomes when the
 * document is broken off.
 */
#include <functional>

#include "vornask/platform/faults.h"

#include "job_control/cutting_device.h"
#include "support/system.h"

namespace vornask {

// Offset counts from the start of this record, and the bitmap takes up Length bytes from there.
struct QDDownloadBitmapChar {
    std::uint64_t Code;
    std::uint16_t Offset;
    std::uint16_t Length;
};

namespace test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(JobEscapes, KeepTheCopiesWithinTheModelsRange) {
    TestPrinter printer({.maxExtendedCopies = 500});
    // Values are limited to 1 through 500, so -5 becomes 1 and 501 becomes 500. -1 also answers 1
    // but turns on unlimited copies; the 3 after it shows that an ordinary number turns that off
    // again.
    const std::pair<std::int16_t, int> kCases[] = {{7, 7}, {-5, 1}, {501, 500}, {-1, 1}, {3, 3}, {0, 1}};
    for (const auto& [asked, given] : kCases) {
        std::uint16_t answer = 0;
        EXPECT_EQ(printer.Escape(EscapeCode::SetCopyCount, asked, &answer), 1u);
        EXPECT_EQ(answer, given);
        EXPECT_EQ(printer.device.IsUnlimitedCopies(), asked == -1);
    }
    // The largest value means unlimited and reads back as 1. Zero is kept as it is, and 70000
    // shows that the length is not cut to 16 bits.
    for (const std::uint32_t length : {0xFFFFFFFFu, 0u, 70000u}) {
        printer.Escape(EscapeCode::SetSequenceLength, length);
        EXPECT_EQ(printer.device.IsUnlimitedSeqLen(), length == 0xFFFFFFFF);
        EXPECT_EQ(printer.device.GetSeqLen(), length == 0xFFFFFFFF ? 1 : length);
    }
}

TEST(JobEscapes, SetTheSwitchesOfTheDevice) {
    TestPrinter printer;
    prtdev& device = printer.device;
    printer.Escape(EscapeCode::DisableDrawing, 0x08);
    EXPECT_TRUE(device.IsDrawingDisabled() && !device.IsClippingDisabled());
    // Each call replaces both switches: 0x10 alone turns clipping off and drawing on again. A null
    // block, as below, clears them both.
    printer.Escape(EscapeCode::DisableDrawing, 0x10);
    EXPECT_TRUE(!device.IsDrawingDisabled() && device.IsClippingDisabled());
    device.Escape(EscapeCode::DisableDrawing, nullptr, nullptr);
    EXPECT_FALSE(device.IsClippingDisabled());

    printer.Escape(EscapeCode::SetLayerIndex, 3);
    EXPECT_TRUE(device.GetLayerIndex() == 3 && device.IsApplicationRendered(3));
    // Any address will do as a handle, because it is only stored and compared here.
    printer.Escape(EscapeCode::SetDeviceContext, HDC{&printer});
    EXPECT_EQ(printer.layer.GetDC(), &printer);
}

TEST(JobEscapes, ChangeOnlyTheMaskedPartOfTheConfiguration) {
    TestPrinter printer;
    printer.device.get_cfg()->Options = 0xC1;
    QDPrinterConfiguration configuration{};
    printer.device.Escape(EscapeCode::GetConfiguration, nullptr, &configuration);
    EXPECT_THAT(configuration, testing::FieldsAre(24, 0, 0x1000F, 0, 0x10009, 0, 0));
    // Mask 0xA selects bits 0x2 and 0x8. Values 0x6 sets the first and clears the second, and its
    // bit 0x4 lies outside the mask and is ignored. In Options this turns 0x02 on and 0x80 off, so
    // 0xC1 becomes 0x43 and bit 0x40 stays.
    printer.Escape(EscapeCode::UpdateConfiguration, QDPrinterConfiguration{.Mask = 0xA, .Values = 0x6});
    EXPECT_EQ(printer.device.get_cfg()->Options, 0x43);
}

TEST(JobEscapes, KeepRecordsOfAnyDeclaredSizeForOneDocument) {
    TestPrinter printer;
    printer.Escape(EscapeCode::SetOptimization, std::uint16_t{Optimization::TemplateFile});
    for (const std::uint16_t total : std::vector<std::uint16_t>{0, 1, 4}) {
        // The declared totals of 0, 1 and 4 leave no room for data, and the first field, 12,
        // points past them. The block has its own allocation of exactly the record's size, so a
        // read beyond it would leave the allocation.
        const auto block = std::make_unique<QDTextParameters>(QDTextParameters{12, total});
        printer.Escape(EscapeCode::SetTemplateInformation, *block);
        printer.Escape(EscapeCode::SetTextParameters, *block);
        EXPECT_FALSE(printer.device.IsPromptedFile() || printer.device.IsTemplateStored());
        EXPECT_EQ(printer.device.GetTextParameters()->TotalSize, total);
    }
    // Offset 4 and total size 7: four bytes of header, then "ab" with its closing zero. The s
    // suffix is needed to keep the zeros inside the literal.
    printer.Escape(EscapeCode::SetTextParameters, "\4\0\7\0ab\0"s);
    EXPECT_STREQ(RecordData(*printer.device.GetTextParameters()), "ab");
    printer.EndDoc();
    EXPECT_EQ(printer.device.GetTextParameters(), nullptr);
}

TEST(JobEscapes, KeepTheTagPasswordsForTheirDocumentAlone) {
    const QDRFIDSecurityData security = {sizeof security, 0, RFIDTagType::RainEPC, 0x1234, 0x5678};
    const auto password = [](TestPrinter& printer) {
        return printer.device.GetRFIDSettings().EPCGen2_GetAccessPassword();
    };
    const struct {
        const char* kind;
        // What happens between the two StartPage calls. The password read after the second tells
        // whether the settings outlived that step.
        std::function<void(TestPrinter&)> next;
        std::uint32_t expected;
    } kCases[] = {
        {"the end of the document", [](TestPrinter& printer) { printer.EndDoc(); }, 0},
        {"a document that the library restarts",
         [](TestPrinter& printer) { printer.device.Escape(EscapeCode::RestartDocument, nullptr, nullptr); }, 0x1234},
        {"passwords for the next document",
         [&](TestPrinter& printer) {
             // The order matters: the passwords go with the document that ends, so those for the
             // next one must be sent after EndDoc.
             printer.EndDoc();
             printer.Escape(EscapeCode::SetRFIDJobSettings, security);
         },
         0x1234},
    };
    for (const auto& each : kCases) {
        TestPrinter printer;
        printer.Escape(EscapeCode::SetRFIDJobSettings, security);
        printer.StartPage();
        EXPECT_EQ(password(printer), 0x1234u);
        each.next(printer);
        printer.StartPage();
        EXPECT_EQ(password(printer), each.expected) << each.kind;
    }
}

TEST(RestartDocument, SendsWhatWaitsAndGoesOnWithoutOptimisation) {
    CuttingPrinter printer(PostPrintCapability::Serialized, PostPrintInterval::AfterJob);
    printer.Escape(EscapeCode::SetOptimization, std::uint16_t{Optimization::Serialized});
    printer.Escape(EscapeCode::SetSequenceLength, 4);
    printer.Page(2);
    // Cleared so that the list begins with the restart.
    printer.device.steps.clear();
    printer.device.Escape(EscapeCode::RestartDocument, nullptr, nullptr);
    printer.Page(3);
    printer.EndDoc();
    EXPECT_THAT(printer.device.steps,
                ElementsAre("EndPage", "EndDoc", "ResetState", "StartDoc", "StartPage", "EndPage", "EndDoc"));
    // The waiting page has 2 x 4 = 8 labels and goes out with interval 0, as the job is not over.
    // The page after the restart has 3 labels instead of 12, because the sequence length no longer
    // multiplies it, and the action for the end of the job falls on its last label.
    EXPECT_EQ(printer.Output(), "8/0;3/3;");
}

TEST(RestartDocument, BeginsANewSheet) {
    CuttingPrinter printer(PostPrintCapability::EveryLabel, 1, 99, {.duplex = DMDUP_VERTICAL});
    printer.Page(1, "A\n");
    // A has just a front so far. Its sheet is closed with an empty back; otherwise B would be
    // printed behind A, and b would start a sheet of its own.
    printer.device.Escape(EscapeCode::RestartDocument, nullptr, nullptr);
    printer.Page(1, "B\n");
    printer.Page(1, "b\n");
    printer.EndDoc();
    EXPECT_EQ(printer.Output(), "A\n1/1;B\nb\n1/1;");
}

TEST(RestartDocument, DoesNotReviveAJobThatFailed) {
    CuttingPrinter printer(PostPrintCapability::EveryLabel, 1);
    const LoggedErrors errors;
    printer.Page(1);
    {
        // The outage covers the restart alone. The failure must outlast this scope, so Page(2) and
        // EndDoc run with the system calls working again and still send nothing.
        const ScopedFaults offline([](SystemCall, std::size_t) { return std::nullopt; });
        printer.device.Escape(EscapeCode::RestartDocument, nullptr, nullptr);
    }
    printer.Page(2);
    printer.EndDoc();
    EXPECT_TRUE(printer.device.HasOutputFailed());

    // With the failed job ended, a restart begins a new one that prints. The output holds page 3
    // alone, with no trace of page 2.
    printer.device.Escape(EscapeCode::RestartDocument, nullptr, nullptr);
    printer.Page(3);
    EXPECT_EQ(printer.Output(), "3/1;");
}

struct DownloadingDevice : RecordingDevice {
    using RecordingDevice::RecordingDevice;
    void DownloadFont(const QDDownloadedFontInfo&) override { Step("Font"); }
    void DownloadFontData(const void* data, std::uint32_t size) override {
        // The data has no closing zero, so the text is built from the given size.
        Step({static_cast<const char*>(data), size});
    }
    void DownloadBitmapChar(const QDDownloadBitmapChar& character) override {
        const char* bitmap = reinterpret_cast<const char*>(&character) + character.Offset;
        // Counting the zeros touches each byte of the bitmap, so an Offset or Length that reached
        // past the block would be read here.
        Step(std::to_string(std::count(bitmap, bitmap + character.Length, '\0')) + " zeros");
    }
    void ColorRegistration(const QDColorRegistration&) override { Step("Registration"); }
    void ColorRegistrationTest(const QDColorRegistrationTest&) override { Step("Test"); }
    void ColorRegistrationSample(const QDColorRegistrationSample&) override { Step("Sample"); }
};

TEST(ModuleRequests, ReachTheirOperations) {
    BasicTestPrinter<DownloadingDevice> printer;
    // Four actions lead to four Font steps, and the state is reset twice among them.
    for (const std::uint16_t action : std::vector<std::uint16_t>{0, 1, 3, 4})
        printer.Escape(EscapeCode::DownloadFont, action);
    // These six codes account, in this order, for the last six steps, from CancelBatch to
    // Configuration. The data of 15012 arrives without the size that Counted puts in front.
    for (const int code : {15010, 15012, 15021, 15022, 15023, 15040})
        EXPECT_EQ(printer.Escape(code, Counted("data")), 1u);
    EXPECT_THAT(printer.device.steps,
                ElementsAre("Font", "ResetState", "Font", "ResetState", "Font", "Font", "CancelBatch", "data",
                            "Registration", "Test", "Sample", "Configuration"));
}

TEST(ModuleRequests, AreNotTakenFromADocumentsText) {
    BasicTestPrinter<DownloadingDevice> printer;
    const LoggedErrors errors;
    // SendAsText still answers true: the text counts as an escape and is used up although the
    // request is refused.
    for (const int code : {15010, 15011, 15012, 15013, 15021, 15022, 15023, 15040})
        EXPECT_TRUE(SendAsText(printer.device, code, Counted(std::string(12, '\xFF'))));
    EXPECT_THAT(printer.device.steps, testing::IsEmpty());
    // Eight refusals leave one logged error, which names the first code.
    EXPECT_THAT(errors.texts, ElementsAre(testing::HasSubstr(" 15010 ")));
}

std::string ReadJobInformation(prtdev& device) {
    std::vector<char> text(device.Escape(EscapeCode::GetJobInformation, nullptr, nullptr), 'x');
    // Ends a page between the question for the size and the reading, which must still fill exactly
    // the size that was given. The qualified call goes past the overrides of the recording device.
    device.prtdev::EndPage();
    EXPECT_EQ(device.Escape(EscapeCode::GetJobInformation, nullptr, text.data()), text.size());
    // Turning the buffer into a string relies on the closing zero that the answer includes.
    return text.data();
}

TEST(JobInformation, IsAsItsSizeWasGivenAndCountsFromTheLastReading) {
    TestPrinter printer({}, {.copies = 3});
    printer.EndPage();
    printer.EndPage();
    printer.device.SetDocumentName("pallets.v2.prn");
    // Two pages of 3 copies make 6. The name is reduced to the part from its last dot, so "v2" is
    // left out as well.
    EXPECT_EQ(ReadJobInformation(printer.device), R"("Pages":"6","DocName":".prn")");
    printer.device.SetDocumentName(".profile");
    // A name whose only dot comes first has no such part. The pages were reported by the reading
    // before, so the count is 0.
    EXPECT_EQ(ReadJobInformation(printer.device), R"("Pages":"0","DocName":"")");
    printer.device.SetDocumentName(u"a.\"\\\n\u20AC");
    EXPECT_EQ(ReadJobInformation(printer.device), R"("Pages":"0","DocName":".\"\\\u000a\u20ac")");
}

TEST(Diagnostics, AnswerTheMeanTimeOfAStep) {
    TestPrinter printer;
    const auto run = [&](std::uint32_t mode, std::uint32_t repetitions) {
        return printer.Escape(EscapeCode::RunDiagnosticLoop, QDDiagnosticRequest{mode, repetitions});
    };
    const std::uint32_t start = GetTickCount();
    const std::uint32_t mean = run(DiagnosticMode::Wait, 2);
    EXPECT_GE(mean, 99u);
    // Two waits cannot take longer than the time that passed, so their mean is at most half of it;
    // the added 1 allows for the tick count's rounding.
    EXPECT_LE(mean, (GetTickCount() - start + 1) / 2);
    // Zero repetitions must answer 0 rather than divide by it.
    EXPECT_EQ(run(DiagnosticMode::Wait, 0), 0u);
    // Mode 6 is unknown and has to return at once, without going through its four billion
    // repetitions.
    EXPECT_EQ(run(6, UINT32_MAX), 0u);

    PrinterModelDataCache& cache = printer.device.GetModel()->GetDataCache();
    for (const std::uint32_t mode : {2, 3, 4, 5}) {
        // Stored again for each mode, since the one that flushes the cache would leave the next
        // without the key.
        cache.SetData("key", "value");
        run(mode, 2);
        EXPECT_EQ(cache.GetData("key").has_value(), mode != DiagnosticMode::FlushAndReadModelInfo);
    }
}

}  // namespace
}  // namespace test
}  // namespace vornask
