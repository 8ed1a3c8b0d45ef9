#include "vornask/platform/faults.h"
#include "vornask/templates/processor.h"

#include "job_control/cutting_device.h"
#include "support/system.h"
#include "templates/tagged_text.h"

namespace vornask::test {
namespace {

using PrinterPtr = std::unique_ptr<CuttingPrinter>;

PrinterPtr MakePrinter(const JobSettings& job = {}) {
    return std::make_unique<CuttingPrinter>(PostPrintCapability::EndOfBatch | PostPrintCapability::Serialized, 4, 99,
                                            job);
}

/// Prints four pages, and changes to a new device before each one that `changes` has a bit for.
std::string PrintJob(const JobSettings& job, std::uint16_t optimization, unsigned changes) {
    std::string output;
    PrinterPtr printer = MakePrinter(job);
    printer->Escape(EscapeCode::SetOptimization, optimization);
    printer->Escape(EscapeCode::SetCopies, 3);
    printer->Escape(EscapeCode::SetSequenceLength, 2);
    printer->StartDoc();
    for (int page = 0; page < 4; ++page) {
        if (changes >> page & 1) {
            PrinterPtr next = MakePrinter(job);
            next->device.ResetDCW(&next->device, &printer->device);
            output += printer->port.Received();
            printer = std::move(next);
        }
        printer->Escape(EscapeCode::Passthrough, Counted("raw;"));
        printer->device.DrawPrinterCommandFont(std::to_string(page));
        if (page == 0) printer->device.GetCurrentSideFieldCollection()->GetField(0)->Lock();
        printer->EndPage();
    }
    printer->EndDoc();
    return output + printer->Output() + std::to_string(printer->device.batches.size());
}

TEST(ResetDC, AJobGivesTheSameLabelsWhereverItChangesDevices) {
    const std::pair<JobSettings, std::uint16_t> kJobs[] = {
        {{}, 0}, {{}, Optimization::Serialized}, {{}, Optimization::FormatMode}, {{.duplex = DMDUP_HORIZONTAL}, 0}};
    for (const auto& [job, optimization] : kJobs) {
        const std::string expected = PrintJob(job, optimization, 0);
        for (unsigned changes = 1; changes < 16; ++changes) {
            ASSERT_EQ(PrintJob(job, optimization, changes), expected) << changes;
        }
    }
}

TEST(ResetDC, TheNewDevModeMayAskForOtherCopies) {
    const PrinterPtr source = MakePrinter();
    const PrinterPtr target = MakePrinter({.copies = 2});
    source->Page(3);
    target->device.ResetDCW(&target->device, &source->device);
    target->EndPage();
    target->EndDoc();
    EXPECT_EQ(target->Output(), "3/0;1/1;1/1;");
}

TEST(ResetDC, CopiesThatADocumentsTextAskedForEndWithItOnTheNewDevice) {
    // A new DEVMODE that asks for other copies is the application's, and ends what the text asked.
    for (const auto& [targetCopies, inDocument, afterwards] : {std::array{1u, 7u, 3u}, std::array{2u, 2u, 2u}}) {
        TestPrinter source;
        TestPrinter target({}, {.copies = static_cast<std::int16_t>(targetCopies)});
        source.Escape(EscapeCode::SetCopies, std::uint32_t{3});
        source.StartPage();
        SendAsText(source.device, EscapeCode::SetCopies, std::string(BytesOf(std::uint32_t{7})));
        target.device.ResetDCW(&target.device, &source.device);
        target.EndPage();
        EXPECT_EQ(target.device.GetCopies(), inDocument);
        target.EndDoc();
        target.StartPage();
        target.EndPage();
        EXPECT_EQ(target.device.GetCopies(), afterwards) << targetCopies;
    }
}

TEST(ResetDC, TheSourceOutlivesTheTargetWithNothingOfTheJob) {
    const PrinterPtr source = MakePrinter();
    PrinterPtr target = MakePrinter();
    source->Page(1, "A\n");
    target->device.ResetDCW(&target->device, &source->device);
    target.reset();
    source->Page(2, "B\n");
    source->EndDoc();
    EXPECT_EQ(source->Output(), "B\n2/2;");
}

TEST(ResetDC, TheTemplateProcessorServesTheTarget) {
    PrinterPtr source = MakePrinter();
    const PrinterPtr target = MakePrinter();
    source->device.SetPctProcessor(std::make_unique<PrinterCodeTemplateProcessor>());
    source->device.GetPctProcessor()->SetPrtDev(&source->device);
    target->device.ResetDCW(&target->device, &source->device);
    source.reset();

    target->Escape(EscapeCode::SetSerializationParameters, QDSerializationParameters{4, 4});
    BarcodeData2D tagged(MakeRecord(QD2DBarCodeData{}, Marked("@[TEMPLATE:Name(n);]")), nullptr);
    target->device.GetPctProcessor()->Parse(&tagged);
    EXPECT_TRUE(tagged.GetSerializationParameters());
}

TEST(ResetDC, TheJobsTagPasswordsGoWithItButNotToTheNextJob) {
    const PrinterPtr source = MakePrinter();
    const PrinterPtr target = MakePrinter();
    const QDRFIDSecurityData security = {sizeof security, 0, RFIDTagType::RainEPC, 0x1234, 0x5678};
    source->Escape(EscapeCode::SetRFIDJobSettings, security);
    source->StartPage();
    target->device.ResetDCW(&target->device, &source->device);
    EXPECT_EQ(target->device.GetRFIDSettings().EPCGen2_GetAccessPassword(), 0x1234u);
    EXPECT_EQ(target->device.GetRFIDSettings().EPCGen2_GetKillPassword(), 0x5678u);
    EXPECT_EQ(source->device.GetRFIDSettings().EPCGen2_GetAccessPassword(), 0u);

    target->device.Reset();
    EXPECT_EQ(target->device.GetRFIDSettings().EPCGen2_GetAccessPassword(), 0u);
}

TEST(ResetDC, AFailedJobStaysFailedOnAStreamThatBothUse) {
    const LoggedErrors errors;
    const PrinterPtr source = MakePrinter();
    const PrinterPtr target = MakePrinter();
    source->StartDoc();
    {
        const ScopedFaults offline([](SystemCall, std::size_t) { return std::nullopt; });
        (source->stream << "lost").flush();
    }
    source->stream << "rest";
    target->device.SetPrtStream(&source->stream);
    target->device.ResetDCW(&target->device, &source->device);
    source->layer.SetDevice(nullptr);
    target->Page(1);
    target->EndDoc();
    EXPECT_EQ(source->stream.get_prtdev(), &target->device);
    EXPECT_EQ(source->port.Received() + target->port.Received(), "");
}

}  // namespace
}  // namespace vornask::test
