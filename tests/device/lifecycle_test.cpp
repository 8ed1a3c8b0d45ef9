/*
 * Drives a device through documents and pages and checks which steps reach the module, what state
 * outlives a page or a document, and which bytes arrive at the port. The recording device logs its
 * steps by name and can run a hook at each, so a test can compare a whole sequence or act in the
 * middle of one. NextDocument turns what a second document shows into one string, which is
 * compared with that of a fresh printer. The last tests cover short and failed writes, destroying
 * a device in mid page, and the size of surfaces.
 */
#include <gmock/gmock.h>

#include "vornask/cache/cache_engine.h"
#include "vornask/device/spooler_interface_gdi.h"
#include "vornask/fields/prtfield_command.h"
#include "vornask/platform/faults.h"
#include "vornask/platform/gdi_engine.h"

#include "support/recording_device.h"
#include "support/system.h"

namespace vornask::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Render is itself enough to open the document and the page when neither is open, so callers need
// no StartDoc or StartPage first.
void DrawSomething(prtdev& device) {
    TextData text;
    device.Render(text);
}

// Each page is drawn on twice, and StartDoc arrives only after drawing has already opened the
// document. Neither may add a step: the list holds one StartDoc, and one StartPage for each of the
// two pages. CancelBatch goes out ahead of StartDoc, and Configuration once, before the first
// page.
TEST(Lifecycle, DrawingStartsTheDocumentAndThePageOnce) {
    TestPrinter printer({}, {.configuration = {.Options = ConfigOption::CancelBatch}});
    for (int page = 0; page < 2; ++page) {
        DrawSomething(printer.device);
        DrawSomething(printer.device);
        printer.StartDoc();
        printer.EndPage();
    }
    printer.EndDoc();
    EXPECT_THAT(printer.device.steps, ElementsAre("ResetState", "CancelBatch", "StartDoc", "Configuration", "StartPage",
                                                  "EndPage", "StartPage", "EndPage", "EndDoc"));
    EXPECT_FALSE(printer.device.InDocument());
}

TEST(Lifecycle, AModuleMayOverrideNothingOrCallTheBase) {
    struct Bare : prtdev {
        using prtdev::prtdev;
        // A module without configuration dependencies still hands over a list, here an empty one.
        void CreatePrtConfigDependencies() override { SetPrtConfigDependencies({}); }
        void Release() override { delete this; }
    };
    BasicTestPrinter<Bare> bare;
    bare.device.StartPage();
    bare.device.EndPage();
    bare.device.EndDoc();
    EXPECT_EQ(bare.device.GetTotalPagesProcessed(), 1u);

    TestPrinter printer;
    // The hook calls back into the printer from inside the step being reported. If a state changed
    // only after its step had run, StartPage would start the page again and recurse; the expected
    // list has each step once and the page count stays at 1.
    printer.device.onStep = [&](const std::string& step) {
        if (step == "StartDoc") printer.StartDoc();
        if (step == "StartPage") printer.StartPage();
        if (step == "EndPage") printer.EndPage();
        if (step == "EndDoc") printer.EndDoc();
    };
    printer.StartPage();
    printer.EndPage();
    printer.EndDoc();
    EXPECT_THAT(printer.device.steps,
                ElementsAre("ResetState", "StartDoc", "Configuration", "StartPage", "EndPage", "EndDoc"));
    EXPECT_EQ(printer.device.GetTotalPagesProcessed(), 1u);
}

// With duplex on, EndPage reaches the module once a sheet, not once a page. Pages 1 and 2 share a
// sheet, the back having orientation 1 + 2 = 3. Page 3 is alone on a front, so its sheet is ended
// by EndDoc, and the orientation is back at 1 afterwards.
TEST(Lifecycle, TheModuleEndsEachSheetOnceAndItsBackIsTurned) {
    TestPrinter printer({}, {.orientation = 1, .duplex = DMDUP_HORIZONTAL});
    std::vector<std::string> seen;
    printer.device.onStep = [&](const std::string& step) {
        if (step == "StartPage") seen.push_back(std::to_string(printer.device.GetOrientation()));
        if (step == "EndPage") seen.emplace_back("sheet");
    };
    for (int page = 0; page < 3; ++page) {
        printer.StartPage();
        printer.EndPage();
    }
    printer.EndDoc();
    EXPECT_THAT(seen, ElementsAre("1", "3", "sheet", "1", "sheet"));
    EXPECT_EQ(printer.device.GetOrientation(), 1);

    printer.StartPage();  // The next document, which drawing opens, begins on a front too.
    EXPECT_TRUE(printer.device.IsPrintingOnFrontSide());
    EXPECT_EQ(seen.back(), "1");
}

TEST(Lifecycle, SuppressionSwallowsOnePage) {
    TestPrinter printer;
    printer.StartDoc();
    // Drops the steps of opening the document, so that the lists below hold what the pages add.
    printer.device.steps.clear();
    // The suppressed page yields no step at all, neither when drawn on nor when ended.
    // Configuration therefore waits for the first page that really starts, the second one here.
    printer.Escape(EscapeCode::SuppressPageStart, 1u);
    DrawSomething(printer.device);
    printer.EndPage();
    EXPECT_THAT(printer.device.steps, IsEmpty());
    DrawSomething(printer.device);
    EXPECT_THAT(printer.device.steps, ElementsAre("Configuration", "StartPage"));
}

// Each row gives the page type expected on the first page and on later ones: flags 0x05 give 2,
// then 4. The flags are set before the document starts and end with it, so the document after it
// is Plain.
TEST(Lifecycle, OptimisationsLastOneDocumentAndClassifyItsPages) {
    const struct {
        int flags, first, later;
    } cases[] = {{0x00, 0, 0}, {0x01, 1, 1}, {0x05, 2, 4}, {0x08, 8, 16}, {0x06, 8, 16}};
    for (const auto& [flags, first, later] : cases) {
        TestPrinter printer;
        printer.device.SetOptimization(flags);
        printer.StartPage();
        EXPECT_EQ(printer.device.page_type(), first);
        // 65,536 calls bring a 16-bit page counter back to zero, at which point a later page would
        // be classified as the first.
        for (int page = 0; page < 0x10000; ++page) printer.device.OptimizationPageProcessed();
        EXPECT_EQ(printer.device.page_type(), later) << "a long job must not meet its first page again";
        printer.EndDoc();
        printer.StartDoc();
        EXPECT_EQ(printer.device.page_type(), PageType::Plain);
    }
}

TEST(Lifecycle, ATemplatesChangesToTheConfigurationEndWithIt) {
    TestPrinter printer({.canMirror = true});
    printer.Escape(EscapeCode::SetTemplateInformation, TemplateInformationBlock(0));
    printer.device.SetOptimization(Optimization::TemplateFile);
    printer.StartDoc();
    // The option is changed while the template document is open. EndDoc has to restore the
    // configuration as well as the template flag, or later jobs would come out mirrored.
    printer.device.get_cfg()->Set(ConfigOption::Mirror, true);
    printer.EndDoc();
    EXPECT_FALSE(printer.device.get_cfg()->Has(ConfigOption::Mirror));
    EXPECT_FALSE(printer.device.IsTemplateFile());
}

TEST(Lifecycle, AFieldDeletedFromTheWrongSideLeavesItsOwn) {
    TestPrinter printer;
    printer.device.AddField(std::make_unique<prtfield_command>("front", nullptr, 1), kFrontSide);
    // The field lies on the front but is deleted with the back named. It must go from the side
    // that holds it; a deleted field still listed there would be a dangling pointer.
    printer.device.DeleteField(printer.device.GetCurrentSideFieldCollection()->GetField(0), kBackSide);
    EXPECT_TRUE(printer.device.IsPageEmpty());
}

TEST(Lifecycle, OnlyLockedFieldsOutliveTheirPageAndNoneTheDocument) {
    TestPrinter printer;
    auto locked = std::make_unique<prtfield_command>("locked", nullptr, 1);
    locked->Lock();
    // Side number 2 puts the field on the front: it is written with the front's fields, and the
    // back is empty after ClearFields.
    printer.device.AddField(std::move(locked), 2);
    printer.device.AddField_Head(std::make_unique<prtfield_command>("first", nullptr, 1), kFrontSide);
    printer.device.AddField(std::make_unique<prtfield_command>("back", nullptr, 1), kBackSide);
    // Phase 1 is the phase the three fields were made with. The front gives "first" before
    // "locked", because AddField_Head puts its field ahead of those already there, and the back
    // then gives "back". After ClearFields, only "locked" is written again.
    printer.stream.GetSpooler()->Phase(1);
    printer.device.Phase(1, kBackSide);
    EXPECT_FALSE(printer.stream.IsFrontSide());
    printer.device.ClearFields();
    printer.device.Phase(1, kFrontSide);
    EXPECT_EQ(printer.Output(), "first\r\nlocked\r\nback\r\nlocked\r\n");
    EXPECT_TRUE(printer.device.IsPageEmptyBackSide());
    printer.EndDoc();
    EXPECT_TRUE(printer.device.IsPageEmpty());
}

/// A module that keeps graphics in its engine, and writes the fields of each page.
struct KeepingDevice : RecordingDevice {
    // The engine is a member and so is already built when the constructor's body passes its
    // address on.
    explicit KeepingDevice(PrinterModel* model) : RecordingDevice(model) { SetCacheEngine(&engine); }
    // The fields must be written before they are cleared, or DrawPrinterCommandFont would leave no
    // trace in the output.
    void EndPage() override {
        RecordingDevice::EndPage();
        Phase(kPhasePrinterCommands, kFrontSide);
        ClearFields();
    }
    CacheEngineBase engine;
};

// The ID is the one NextDocument draws. If the engine still holds this graphic from an earlier
// document, "kept" turns up in the next one's bytes.
struct KeptGraphic : prtcachegfx {
    KeptGraphic() { SetCacheID(7); }
    void Draw(prtdev* device, std::int32_t /*x*/, std::int32_t /*y*/) override { *device->GetPrtStream() << "kept\n"; }
};

/// All that a document shows of what came before it: its bytes, and what its bar code, its passthrough text, its
/// first line and the question for the job's information meet.
std::string NextDocument(BasicTestPrinter<KeepingDevice>& printer) {
    KeepingDevice& device = printer.device;
    // Marks where the earlier document's output ends, so that just the new bytes are compared.
    const std::size_t before = printer.Output().size();
    device.InitDoc();
    device.SetDocumentName("next.lbl");
    // These are the coordinates that one of the cases below stores as the place of its last text.
    // The question comes before anything is drawn, so a yes can only stem from the earlier
    // document.
    const std::string line = device.IsOnSameLine(10, 20, 0) ? "same line " : "";
    printer.StartPage();
    device.DrawPrinterCommandFont("own\n");
    device.DrawCachedGraphic(7, 0, 0);
    // The length of 2 is explicit so that the terminating null is part of the data; a plain
    // literal would stop at the "1".
    printer.Escape(EscapeCode::DrawBarCode, EscapeBlock(QDBarCodeData{}, std::string("1\0", 2)));
    const std::string sequence = device.IsInPassthroughEscapeSequence() ? "open " : "";
    printer.EndPage();
    printer.EndDoc();

    // The first call has no buffer and returns the size needed, the second fills a buffer of that
    // size. The result is then read as a null-terminated string.
    std::vector<char> information(device.Escape(EscapeCode::GetJobInformation, nullptr, nullptr));
    device.Escape(EscapeCode::GetJobInformation, nullptr, information.data());
    return printer.Output().substr(before) + line + sequence + device.GetPassthroughSequenceText().Narrow() +
           (device.barcodes.at(0).GetSerializationParameters() ? "serialized " : "") + information.data();
}

TEST(Lifecycle, ADocumentLeavesNothingOfItsOwnToTheNext) {
    using Printer = BasicTestPrinter<KeepingDevice>;
    // Puts a 16-bit byte count in front of the data: "raw\n" becomes the count 4 followed by its
    // four bytes. The count wraps beyond 65,535 bytes, far above the texts used here.
    const auto counted = [](std::string_view bytes) {
        return std::string(BytesOf(static_cast<std::uint16_t>(bytes.size()))).append(bytes);
    };
    const auto keep = [](Printer& printer) {
        printer.device.engine.AddGraphicsObject(std::make_unique<KeptGraphic>());
    };
    // Each case is a first document that leaves one kind of state behind, named for the failure
    // message. EndDoc is not part of a case; the loop below calls it.
    const std::pair<const char*, std::function<void(Printer&)>> kCases[] = {
        {"a raw job's fields and queued bytes",
         [&](Printer& printer) {
             printer.StartPage();
             printer.device.DrawPrinterCommandFont("field\n");
             printer.Escape(EscapeCode::Passthrough, counted("queued\n"));
             printer.Escape(EscapeCode::RawWrite, counted("raw\n"));
             printer.Escape(EscapeCode::FrameworkPassthrough, counted("late\n"));
         }},
        {"a raw job's kept graphic",
         [&](Printer& printer) {
             printer.Escape(EscapeCode::RawWrite, counted("raw\n"));
             keep(printer);
         }},
        {"a stored template's kept graphic",
         [&](Printer& printer) {
             printer.Escape(EscapeCode::SetTemplateInformation, TemplateInformationBlock(0, "system=oracle/xml"));
             printer.device.SetOptimization(Optimization::TemplateFile);
             printer.StartDoc();
             // The graphic is added after StartDoc, so it belongs to the template's document and
             // not to what came before it.
             keep(printer);
         }},
        {"an unclosed passthrough sequence",
         [](Printer& printer) {
             printer.StartPage();
             printer.device.StartPassthroughSequence();
             printer.device.AppendPassthroughSequenceText("^XA");
         }},
        {"the place of the last text", [](Printer& printer) { printer.device.StoreTextOutPosition(10, 20, 0); }},
        {"unused serialization parameters",
         [](Printer& printer) {
             // No bar code follows to use the parameters up. If they survived, the bar code of
             // NextDocument would carry them and add "serialized" to its string.
             printer.Escape(EscapeCode::SetSerializationParameters, QDSerializationParameters{4, 4});
         }},
        {"the information of a job asked only for its size",
         [](Printer& printer) {
             printer.device.SetDocumentName("first.prn");
             // Asking for the size without fetching the text must not leave the first job's answer
             // waiting for the next job's question.
             printer.device.Escape(EscapeCode::GetJobInformation, nullptr, nullptr);
         }},
    };
    Printer fresh;
    const std::string expected = NextDocument(fresh);
    for (const auto& [name, first] : kCases) {
        // Every case gets its own printer, so a leftover points to the case that made it.
        Printer printer;
        first(printer);
        printer.EndDoc();
        EXPECT_EQ(NextDocument(printer), expected) << name;
    }
}

TEST(Output, AShortWriteIsContinued) {
    TestPrinter printer;
    // Three bytes at a time cannot carry the ten in one write, so the stream must go on from where
    // the last write stopped and not count the short one as a failure.
    const ScopedFaults faults([](SystemCall, std::size_t) { return 3; });
    printer.stream << "ten bytes!";
    EXPECT_EQ(printer.Output(), "ten bytes!");
    EXPECT_FALSE(printer.device.HasOutputFailed());
}

TEST(Output, AFailedJobStopsAtTheHoleAndTheNextStartsClean) {
    // An empty answer and an answer of zero bytes must end alike. Treating zero as a short write
    // to be continued would loop without progress.
    for (const std::optional<std::size_t> answer : {std::optional<std::size_t>(), std::optional<std::size_t>(0)}) {
        TestPrinter printer;
        const LoggedErrors errors;
        printer.StartDoc();
        printer.stream << "sent ";
        // Sends these bytes while writing still works; left in the buffer, they would be lost with
        // the failing write.
        printer.stream.flush();
        {
            // The faults end with this block, yet "held back" must not be sent: bytes after a gap
            // would give the printer a broken job. Neither Reset nor a working port lifts the
            // failure, only the next document does. One error is logged for the whole job.
            const ScopedFaults faults([=](SystemCall, std::size_t) { return answer; });
            printer.stream << "lost ";
            printer.stream.flush();
        }
        printer.device.Reset();
        printer.stream << "held back ";
        printer.EndDoc();
        EXPECT_TRUE(printer.device.HasOutputFailed());
        EXPECT_EQ(errors.texts.size(), 1u);

        printer.StartDoc();
        printer.stream << "next";
        printer.EndDoc();
        EXPECT_FALSE(printer.device.HasOutputFailed());
        EXPECT_EQ(printer.Output(), "sent next");
    }
}

TEST(Destruction, InMidPageFlushesAndLeavesTheStreamUnbound) {
    TestPrinter printer;
    printer.StartPage();
    printer.device.DrawPrinterCommandFont("freed with the device");
    printer.stream << "tail";
    // Taking the device away in mid page destroys it. Buffered stream data still goes out, the
    // field that was never written does not, and the stream outlives the device without pointing
    // to it.
    printer.layer.SetDevice(nullptr);
    EXPECT_EQ(printer.port.Received(), "tail");
    EXPECT_EQ(printer.stream.GetSpooler(), nullptr);

    PrinterModel model{PrinterDescription()};
    prtdev* neverSetUp = new RecordingDevice(&model);
    // Destroy takes the address of the pointer so that it can null it. That makes a second call
    // harmless, and a null address is accepted too.
    prtdev::Destroy(&neverSetUp);
    EXPECT_EQ(neverSetUp, nullptr);
    prtdev::Destroy(&neverSetUp);
    prtdev::Destroy(nullptr);
}

// Rows are padded to 32 bits: 33 pixels of one bit need two words, 8 bytes, and 10 pixels of 24
// bits need 30 bytes, rounded up to 32. The RLE row expects 4 bytes for a width of 32.
TEST(Layer, SurfacesHaveRowsOfWholeWords) {
    const struct {
        std::uint32_t format;
        int width, rowBytes;
    } cases[] = {{BMF_1BPP, 33, 8}, {BMF_24BPP, 10, 32}, {BMF_8RLE, 32, 4}};
    for (const auto& [format, width, rowBytes] : cases) {
        HSURF handle = DriverLayer_Win32::CreateSurface({width, 2}, format, BMF_TOPDOWN);
        DriverLayer_Win32::FillSurface(handle, 'x');
        SURFOBJ* surface = EngLockSurface(handle);
        EXPECT_EQ(std::string(static_cast<char*>(surface->pvBits), surface->cjBits), std::string(2 * rowBytes, 'x'));
        EngUnlockSurface(surface);
        EXPECT_TRUE(EngDeleteSurface(handle));
    }
    // Close to 2^64 bytes would be needed. The size must be refused and not wrap round to a small
    // one that gets allocated.
    EXPECT_EQ(DriverLayer_Win32::CreateSurface({INT32_MAX, INT32_MAX}, BMF_32BPP, 0), nullptr);
}

}  // namespace
}  // namespace vornask::test
