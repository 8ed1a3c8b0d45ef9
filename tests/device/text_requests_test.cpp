/*
 * Checks which escapes a document may carry in its text, and how long their effect lasts.
 * SendAsText plays the document and Escape the application, both on the same device, so a test can
 * mix the two and compare. A request from text may draw or change settings of its own job, and
 * those settings fall back to the application's values when the document ends. Requests that reach
 * further are refused, and the log gets one line for each job.
 */
#include <functional>
#include <string>

#include "vornask/cache/cache_blocks.h"

#include "job_control/cutting_device.h"
#include "support/system.h"

namespace vornask::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A printer whose settings may let a document's text carry printer commands.
struct TextPrinter : TestPrinter {
    explicit TextPrinter(bool passthroughText = false) {
        // The setting is in place before InitDoc runs. The steps are cleared afterwards, so that a
        // test sees only those it caused itself, and the cache entry is there for a flush to
        // remove.
        device.GetRegistry().SetBool("Settings:Passthrough/Passthrough Escape Text", passthroughText);
        device.InitDoc();
        device.steps.clear();
        device.GetModel()->GetDataCache().SetData("key", "value");
    }

    std::string ReadJobInformation() {
        // The first call has no output buffer and answers the size, the second fills a buffer of
        // that size. The string returned ends at the first zero.
        std::vector<char> text(device.Escape(EscapeCode::GetJobInformation, nullptr, nullptr));
        device.Escape(EscapeCode::GetJobInformation, nullptr, text.data());
        return text.data();
    }
};

// Each case pairs a request with a check that tells from the device whether it took effect.
// Refused requests must leave no trace there and exactly one line in the log, allowed ones an
// effect and no line.
TEST(TextRequests, ReachOnlyWhatStaysInTheJob) {
    int somewhere = 0;
    // Serves only as a recognizable handle value to compare with. Nothing draws on it.
    const HDC dc = &somewhere;
    const struct {
        const char* kind;
        std::uint32_t code;
        std::string block;
        bool passthroughText;
        bool allowed;
        std::function<bool(TextPrinter&)> ran;
    } cases[] = {
        {"drawing", EscapeCode::DrawLine, std::string(BytesOf(QDLineData{24, 1, 2, 50, 1})), false, true,
         [](TextPrinter& printer) { return !printer.device.lines.empty(); }},
        {"a setting of the job", EscapeCode::SetSequenceLength, std::string(BytesOf(std::uint32_t{7})), false, true,
         [](TextPrinter& printer) { return printer.device.GetSeqLen() == 7; }},
        {"printer commands, not allowed in text", EscapeCode::Passthrough, Counted("~JA"), false, false,
         [](TextPrinter& printer) { return !printer.device.PassthroughBufferEmpty(); }},
        {"printer commands, allowed in text", EscapeCode::Passthrough, Counted("~JA"), true, true,
         [](TextPrinter& printer) { return !printer.device.PassthroughBufferEmpty(); }},
        {"the host", EscapeCode::MarkLabelApplication, "", false, false,
         [](TextPrinter& printer) { return printer.device.IsPellatrix(); }},
        {"the printer", EscapeCode::SendConfiguration, "", true, false,
         [](TextPrinter& printer) { return !printer.device.steps.empty(); }},
        {"the printer's memory", EscapeCode::AutoFlushCache, std::string(BytesOf(QDAutoFlushData{})), true, false,
         [](TextPrinter& printer) { return printer.device.InDocument(); }},
        {"a file", EscapeCode::RegisterSerialNumber,
         std::string(BytesOf(QDSerialNumberRegistration{.HeaderSize = 12, .Copies = 4})), false, false,
         [](TextPrinter& printer) {
             // The page is ended first, so that a registration that had been accepted would have
             // its copies counted by now.
             printer.EndPage();
             return printer.device.GetCopies() == 4;
         }},
        {"the device context", EscapeCode::SetDeviceContext, std::string(BytesOf(dc)), false, false,
         [=](TextPrinter& printer) { return printer.layer.GetDC() == dc; }},
        {"the diagnostic loop", EscapeCode::RunDiagnosticLoop,
         std::string(BytesOf(QDDiagnosticRequest{DiagnosticMode::FlushAndReadModelInfo, 1})), false, false,
         [](TextPrinter& printer) { return !printer.device.GetModel()->GetDataCache().GetData("key"); }},
        {"a query", EscapeCode::GetJobInformation, "", false, false,
         [](TextPrinter& printer) {
             // Had the query run, the count of pages would still read 0 after a page has ended.
             printer.EndPage();
             return printer.ReadJobInformation().starts_with(R"("Pages":"0")");
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        TextPrinter printer(each.passthroughText);
        const LoggedErrors errors;
        // The answer is true for refused requests as well, so only the device's state and the log
        // tell the two apart.
        EXPECT_TRUE(SendAsText(printer.device, each.code, each.block, 10, 20));
        EXPECT_EQ(each.ran(printer), each.allowed);
        if (each.allowed) {
            EXPECT_THAT(errors.texts, IsEmpty());
        } else {
            // The blanks on both sides keep the code from matching inside a longer number.
            EXPECT_THAT(errors.texts, ElementsAre(HasSubstr(" " + std::to_string(each.code) + " ")));
        }
    }
}

// Of the three refused requests in the first job, only the first is logged, and the line drawn
// between them still works. EndDoc begins a new job, whose first refusal is logged again.
TEST(TextRequests, AreReportedOnceForEachJob) {
    TextPrinter printer;
    const LoggedErrors errors;
    SendAsText(printer.device, EscapeCode::SetDeviceContext, std::string(sizeof(HDC), '\0'));
    // The suffix keeps the zero byte, which a plain literal would lose on its way into a string.
    SendAsText(printer.device, EscapeCode::DownloadFont, "\1\0"s);
    SendAsText(printer.device, EscapeCode::DrawLine, std::string(BytesOf(QDLineData{24, 1, 2, 50, 1})));
    SendAsText(printer.device, EscapeCode::SetDeviceContext, std::string(sizeof(HDC), '\0'));
    printer.EndDoc();
    SendAsText(printer.device, EscapeCode::RawWrite, Counted("^XA"));
    EXPECT_THAT(errors.texts, ElementsAre(HasSubstr(" 19902 "), HasSubstr(" 15001 ")));
    EXPECT_EQ(printer.device.lines.size(), 1u);
    EXPECT_FALSE(printer.device.is_passthrough());
}

/// The copies of a page that the device prints now.
std::uint32_t PageCopies(TestPrinter& printer) {
    // After an EndDoc this page belongs to the next document, so it shows what the last one left
    // behind.
    printer.StartPage();
    printer.EndPage();
    return printer.device.GetCopies();
}

// The latest request decides within the document, whoever made it. Afterwards the application's
// latest value returns: with 7 from text, 4 from the application and 9 from text, the document
// prints 9 copies and the next one 4. A text that asks for -1 or for unlimited copies gets 1.
TEST(TextRequests, AskForCopiesOfTheirOwnDocument) {
    constexpr std::uint32_t kUnlimited = 0xFFFFFFFF;
    struct Request {
        bool fromText;
        std::uint32_t code;
        // Wide enough for both -1 and 0xFFFFFFFF, which would be the same value in 32 bits.
        std::int64_t copies;
    };
    const Request text7 = {true, EscapeCode::SetCopies, 7};
    const struct {
        std::vector<Request> requests;
        std::uint32_t inDocument;
        std::uint32_t afterwards;
    } kCases[] = {
        {{{true, EscapeCode::SetCopies, 5000}}, 5000, 3},
        {{{true, EscapeCode::SetCopyCount, -1}}, 1, 3},
        {{{true, EscapeCode::SetCopies, kUnlimited}}, 1, 3},
        {{text7, {false, EscapeCode::SetCopies, 4}}, 4, 4},
        {{text7, {false, EscapeCode::SetCopyCount, 4}, {true, EscapeCode::SetCopyCount, 9}}, 9, 4},
        {{{false, EscapeCode::SetCopies, kUnlimited}, text7}, 7, 1},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(&each - kCases);
        TextPrinter printer;
        // Set before the document starts, this is the value to return to when only text asks for
        // copies.
        printer.Escape(EscapeCode::SetCopies, std::uint32_t{3});
        // Only the application can make the copies unlimited, and that outlasts a text's 7 and the
        // end of the document.
        const bool applicationUnlimited = each.requests.front().copies == kUnlimited && !each.requests.front().fromText;
        printer.StartDoc();
        for (const auto& [fromText, code, copies] : each.requests) {
            // SetCopyCount carries a signed 16-bit number and SetCopies an unsigned 32-bit one, so
            // the block must be built in the width that belongs to the code.
            const std::string block = code == EscapeCode::SetCopyCount
                                          ? std::string(BytesOf(static_cast<std::int16_t>(copies)))
                                          : std::string(BytesOf(static_cast<std::uint32_t>(copies)));
            if (fromText) {
                SendAsText(printer.device, code, block);
            } else {
                printer.Escape(code, block);
            }
        }
        EXPECT_EQ(PageCopies(printer), each.inDocument);
        printer.EndDoc();
        EXPECT_EQ(PageCopies(printer), each.afterwards);
        EXPECT_EQ(printer.device.IsUnlimitedCopies(), applicationUnlimited);
    }
}

/// The sequence length, the drawing switches, and the layer with the front's overrides.
std::string DocumentSettings(const prtdev& device) {
    // A switch adds its words only when it is set, so comparing the whole text also proves that
    // the others are off.
    std::string settings = "sequence " + std::to_string(device.GetSeqLen());
    if (device.IsUnlimitedSeqLen()) settings += " unlimited";
    if (device.IsDrawingDisabled()) settings += ", no drawing";
    if (device.IsClippingDisabled()) settings += ", no clipping";
    settings += ", layer " + std::to_string(device.GetLayerIndex()) + ":";
    for (const int layer : device.GetLayerIndexOverridesFront()) settings += " " + std::to_string(layer);
    return settings;
}

// What the text sets is undone at the end of the document, while the application's changes stay.
// With layer 3 at the start, 5 from text and 7 from the application, the front's overrides read 3
// 5 7 in the document and 3 7 after it. A switch setting from the application replaces the text's.
// A restart puts the sequence back to 1 for good, but leaves the text's switch and layer until the
// document ends.
TEST(TextRequests, SetTheSequenceTheSwitchesAndTheLayerOfTheirOwnDocument) {
    struct Request {
        bool fromText;
        std::uint32_t code;
        std::uint32_t value = 0;
    };
    const Request restart = {false, EscapeCode::RestartDocument};
    const Request text6 = {true, EscapeCode::SetSequenceLength, 6};
    const Request textLayer = {true, EscapeCode::SetLayerIndex, 5};
    const Request textOff = {true, EscapeCode::DisableDrawing, Disable::Drawing};
    const struct {
        std::vector<Request> requests;
        const char* inDocument;
        const char* afterwards;
    } kCases[] = {
        {{text6}, "sequence 6, layer 3: 3", "sequence 2, layer 3: 3"},
        {{{true, EscapeCode::SetSequenceLength, 0xFFFFFFFF}},
         "sequence 1 unlimited, layer 3: 3",
         "sequence 2, layer 3: 3"},
        {{{true, EscapeCode::DisableDrawing, Disable::Drawing | Disable::Clipping}},
         "sequence 2, no drawing, no clipping, layer 3: 3",
         "sequence 2, layer 3: 3"},
        {{textLayer, textLayer}, "sequence 2, layer 5: 3 5 5", "sequence 2, layer 3: 3"},
        {{text6, {false, EscapeCode::SetSequenceLength, 4}}, "sequence 4, layer 3: 3", "sequence 4, layer 3: 3"},
        {{textOff, {false, EscapeCode::DisableDrawing, Disable::Clipping}},
         "sequence 2, no clipping, layer 3: 3",
         "sequence 2, no clipping, layer 3: 3"},
        {{textLayer, {false, EscapeCode::SetLayerIndex, 7}}, "sequence 2, layer 7: 3 5 7", "sequence 2, layer 7: 3 7"},
        {{text6, textOff, textLayer, restart}, "sequence 1, no drawing, layer 5: 3 5", "sequence 1, layer 3: 3"},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(&each - kCases);
        TextPrinter printer;
        printer.Escape(EscapeCode::SetSequenceLength, std::uint32_t{2});
        printer.Escape(EscapeCode::SetLayerIndex, std::uint32_t{3});
        // Opens the document before the requests arrive, so that those from text belong to it.
        printer.StartPage();
        for (const auto& [fromText, code, value] : each.requests) {
            if (fromText) {
                SendAsText(printer.device, code, std::string(BytesOf(value)));
            } else if (code == EscapeCode::RestartDocument) {
                // A restart has no data, so it goes out without a block.
                printer.device.Escape(code, nullptr, nullptr);
            } else {
                printer.Escape(code, value);
            }
        }
        EXPECT_EQ(DocumentSettings(printer.device), each.inDocument);
        printer.EndPage();
        printer.EndDoc();
        printer.StartPage();  // The next document, which drawing opens.
        EXPECT_EQ(DocumentSettings(printer.device), each.afterwards);
    }
}

// A tag from text is still drawn, but with its write protection taken away, while the
// application's tags keep theirs. All five tags are recorded in order, and only the first and last
// are locked. The log gets one line before EndDoc and one after it.
TEST(TextRequests, DrawTagsThatTheyCannotLock) {
    TextPrinter printer;
    const LoggedErrors errors;
    const std::string block = EscapeBlock(QDRFIDData{.WriteProtect = 1, .Action = 1}, "E2\0"s);
    printer.Escape(EscapeCode::DrawRFID, block);
    SendAsText(printer.device, EscapeCode::DrawRFID, block);
    SendAsText(printer.device, EscapeCode::DrawRFIDReadOrWrite, block);
    printer.EndDoc();
    SendAsText(printer.device, EscapeCode::DrawRFIDReadOrWrite, block);
    printer.Escape(EscapeCode::DrawRFIDReadOrWrite, block);

    std::vector<int> locked;
    for (const RFIDData& tag : printer.device.tags) locked.push_back(tag.GetRFID()->WriteProtect);
    EXPECT_THAT(locked, ElementsAre(1, 0, 0, 0, 1));
    EXPECT_THAT(errors.texts, ElementsAre(HasSubstr(" 12004 "), HasSubstr(" 12008 ")));
}

TEST(TextRequests, CannotHoldTheJobInTheDiagnosticLoop) {
    TextPrinter printer;
    const LoggedErrors errors;
    // The difference of two unsigned tick counts stays right even if the counter wraps in between.
    const std::uint32_t start = GetTickCount();
    // All thirty requests fall in one job, hence the single line in the log.
    for (int request = 0; request < 30; ++request) {
        SendAsText(printer.device, EscapeCode::RunDiagnosticLoop,
                   std::string(BytesOf(QDDiagnosticRequest{DiagnosticMode::Wait, 1})));
    }
    // Thirty waits take three seconds.
    EXPECT_LT(GetTickCount() - start, 1000u);
    EXPECT_EQ(errors.texts.size(), 1u);
}

}  // namespace
}  // namespace vornask::test
