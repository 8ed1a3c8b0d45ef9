/*
 * Checks how the copies of a page are divided into batches so that the cutter acts after the right
 * labels, whatever the model can count by itself. Pages go through a CuttingPrinter, and the tests
 * compare the copies and intervals that its device recorded or the text that it wrote. Where
 * counting is needed a finished page is held back until the next StartPage or EndDoc, since its
 * last label is treated differently if the job ends there. One test works out the wanted cuts
 * independently and replays the batches through Actions. The last test sends no pages and asks
 * only which optimisations remain allowed.
 */
#include <set>

#include "job_control/cutting_device.h"

namespace vornask::test {
namespace {

using namespace PostPrintCapability;
using PostPrintInterval::AfterCopies;
using PostPrintInterval::AfterJob;
using Batches = std::vector<Batch>;

TEST(Batches, SplitAPageAsThePrinterNeeds) {
    const struct {
        std::uint16_t capabilities;
        int interval, largest, copies;
        // With 25 copies and interval 10, a printer that repeats the action gets 20 labels in one
        // batch, and one that acts at the end of a batch gets 10 and 10. The 5 left over carry
        // interval 0 because the job goes on. If interval 10 exceeds a largest of 8, nine labels
        // go without an action and the tenth alone with interval 1. In the cases with a largest of
        // 0, an empty batch goes before each label that is cut.
        Batches expected;
    } kCases[] = {
        {EndOfBatch, 10, 99, 25, {{10, 10}, {10, 10}, {5, 0}}},
        {Serialized, 10, 99, 25, {{10, 10}, {10, 10}, {5, 0}}},
        {RepeatsInBatch, 10, 99, 25, {{20, 10}, {5, 0}}},
        {RepeatsInBatch, 10, 8, 20, {{9, 0}, {1, 1}, {9, 0}, {1, 1}}},
        {RepeatsInBatch, 10, 99, 99999999, {{99999990, 10}, {9, 0}}},
        {SingleLabels, 2, 99, 3, {{1, 0}, {1, 1}, {1, 0}}},
        {0, 4, 99, 6, {{3, 0}, {1, 1}, {2, 0}}},
        {EndOfBatch, 1, 0, 2, {{0, 0}, {1, 1}, {0, 0}, {1, 1}}},
        {SingleLabels, AfterCopies, 0, 1, {{0, 0}, {1, 1}}},
        {EndOfBatch, AfterCopies, 99, 3, {{3, 3}}},
        {EndOfBatch, AfterJob, 99, 3, {{3, 0}}},
    };
    for (const auto& each : kCases) {
        CuttingPrinter printer(each.capabilities, each.interval, each.largest);
        printer.Page(each.copies);
        // Ending the page has only stored it. The StartPage below releases it without ending the
        // job, which is why AfterJob yields {3, 0} and no cut.
        EXPECT_EQ(printer.device.batches, Batches{});
        printer.StartPage();
        EXPECT_EQ(printer.device.batches, each.expected) << &each - kCases;
    }
}

/// The numbers of the labels after which a printer acts; one that cannot count acts after each label of a batch.
std::set<int> Actions(const Batches& batches, std::uint16_t capabilities, int largest, int& labels) {
    // The count in labels runs on over all batches, so the set holds positions within the whole
    // job, not within a batch.
    std::set<int> actions;
    for (const Batch& batch : batches) {
        // The module decides what a batch of none prints, and the printer takes no action after it.
        EXPECT_TRUE(batch.copies > 0 || batch.interval == 0);
        // A largest of 0 still admits interval 1, the form in which a lone label is cut.
        EXPECT_LE(batch.interval, std::max(largest, 1));
        for (std::uint32_t label = 1; label <= batch.copies; ++label) {
            ++labels;
            if (batch.interval == 0) continue;
            const bool counts = capabilities & (RepeatsInBatch | EndOfBatch | Serialized);
            // With RepeatsInBatch the batch {20, 10} acts after labels 10 and 20, while another
            // counting printer acts once, at the end of its batch. Without counting, each label of
            // a batch is cut unless the interval is 0, so {3, 0} and {1, 1} are needed to cut
            // after the fourth label alone.
            if (!counts || (capabilities & RepeatsInBatch ? label % batch.interval == 0 : label == batch.copies)) {
                actions.insert(labels);
            }
        }
    }
    return actions;
}

TEST(Batches, AddUpAndActAfterTheRightLabels) {
    const std::vector<int> kJobs[] = {{1}, {7}, {12}, {1, 1, 1, 1}, {5, 5}, {2, 9, 1}, {3, 13, 4, 6}};
    for (const std::uint16_t capabilities :
         std::vector<std::uint16_t>{0, 0x01, 0x02, 0x04, 0x05, 0x08, 0x0C, 0x10, 0x18}) {
        for (const int interval : {-2, -1, 2, 3, 4, 6, 50}) {
            for (const int largest : {0, 3, 99}) {
                for (const std::vector<int>& pages : kJobs) {
                    CuttingPrinter printer(capabilities, interval, largest);
                    std::set<int> expected;
                    int total = 0;
                    for (const int copies : pages) {
                        printer.Page(copies);
                        total += copies;
                        // The cut follows the running total: pages of 5 and 5 copies are cut after
                        // labels 5 and 10.
                        if (interval == AfterCopies) expected.insert(total);
                    }
                    printer.EndDoc();
                    // The count runs on across pages: 2, 9 and 1 copies with interval 4 give 4, 8
                    // and the closing 12, while 50 exceeds the total of each job and leaves just
                    // the last label. The check for interval > 0 keeps out the negative settings,
                    // with which the loop would count downwards and not reach total.
                    for (int label = interval; interval > 0 && label < total; label += interval) expected.insert(label);
                    expected.insert(total);

                    int labels = 0;
                    ASSERT_EQ(Actions(printer.device.batches, capabilities, largest, labels), expected)
                        << capabilities << ' ' << interval << ' ' << largest << ' ' << &pages - kJobs;
                    ASSERT_EQ(labels, total);
                    // Batches go out with intervals of their own, so the configured one must be
                    // back in place after the job.
                    ASSERT_EQ(printer.device.Interval(), interval);
                }
            }
        }
    }
}

TEST(Batches, EachHasTheFieldsOfItsOwnPage) {
    // Interval 2 with a largest of 1 forces single labels, so the fields of A are written four
    // times. B is label 5 and gets 0; the blank page is label 6, cut both as a multiple of 2 and
    // as the end.
    CuttingPrinter printer(RepeatsInBatch, 2, 1);
    printer.Page(4, "A\n");
    printer.Page(1, "B\n");
    printer.EndPage();  // A blank page that nothing started.
    printer.EndDoc();
    EXPECT_EQ(printer.Output(), "A\n1/0;A\n1/1;A\n1/0;A\n1/1;B\n1/0;1/1;");
}

TEST(Batches, ActingAtTheEndStartsTheCountAfreshWithEachPage) {
    CuttingPrinter printer(EndOfBatch, 4);
    // With this option 6 copies give 4 and 2, and 5 copies give 4 and 1. Counted through, the 11
    // labels would be cut after 4, 8 and 11.
    printer.device.get_cfg()->Set(ConfigOption::ActAtEndOfPage, true);
    printer.Page(6);
    printer.Page(5);
    printer.EndDoc();
    EXPECT_EQ(printer.device.batches, (Batches{{4, 4}, {2, 2}, {4, 4}, {1, 1}}));
}

TEST(Batches, ASheetIsCountedOnceWithBothSides) {
    CuttingPrinter printer(EndOfBatch, 2, 99, {.duplex = DMDUP_VERTICAL});
    // Five sides make three sheets, the last with an empty back. If sides were counted, interval 2
    // would already cut after the first sheet.
    for (const char* side : {"A\n", "a\n", "B\n", "b\n", "C\n"}) printer.Page(1, side);
    printer.EndDoc();
    EXPECT_EQ(printer.Output(), "A\na\n1/0;B\nb\n1/1;C\n1/1;");
}

TEST(Batches, ASerializedPageStaysWholeAndAFormatPageIsNotCounted) {
    CuttingPrinter serialized(Serialized, AfterJob);
    serialized.Escape(EscapeCode::SetOptimization, std::uint16_t{Optimization::Serialized});
    serialized.Escape(EscapeCode::SetSequenceLength, 5);
    serialized.Page(2);
    serialized.Page(3);
    serialized.EndDoc();
    // Copies are multiplied by the sequence length, 2 x 5 and 3 x 5, and neither page is divided.
    // The last batch gets its own size as interval, so the action falls on label 25.
    EXPECT_EQ(serialized.device.batches, (Batches{{10, 0}, {15, 15}}));

    CuttingPrinter format(EndOfBatch, 2);
    format.Escape(EscapeCode::SetOptimization, std::uint16_t{Optimization::FormatMode});
    for (int page = 0; page < 3; ++page) format.Page(1);
    format.EndDoc();
    // The first page is the format and keeps the configured 2. The two after it are labels 1 and
    // 2, so the cut comes after the second of them.
    EXPECT_EQ(format.device.batches, (Batches{{1, 2}, {1, 0}, {1, 1}}));
}

TEST(Batches, AreNotMadeWhereCountingIsNeedlessOrUnwanted) {
    const struct {
        std::uint16_t capabilities;
        int interval;
        std::uint32_t action, suppression;
        std::uint16_t optimization;
    } kCases[] = {{EveryLabel, 1, kCut}, {RepeatsInBatch, 1, kCut}, {EndOfBatch, 2, 0},
                  {EndOfBatch, 2, 9},    {EndOfBatch, 2, kCut, 1},  {EndOfBatch, 2, kCut, 0, Optimization::Serialized}};
    for (const auto& each : kCases) {
        CuttingPrinter printer(each.capabilities, each.interval);
        printer.device.action = each.action;
        printer.Escape(EscapeCode::SuppressMediaHandling, each.suppression);
        printer.Escape(EscapeCode::SetOptimization, each.optimization);
        printer.Page(5);
        // Compared without a further StartPage, because these pages are not held back: they go out
        // whole, with the configured interval.
        EXPECT_EQ(printer.device.batches, (Batches{{5, each.interval}})) << &each - kCases;
    }
}

TEST(Batches, APageOfNoCopiesIsSentOnlyWholeAndLeavesNothingBehind) {
    const struct {
        std::uint16_t optimization;
        const char* expected;
    } kCases[] = {{0, "B\n1/1;"}, {Optimization::Serialized, "A\n0/2;B\n1/2;"}};
    for (const auto& each : kCases) {
        // The zero comes from the job settings. Page would replace it through its SetCopies
        // escape, hence the separate calls below.
        CuttingPrinter printer(EndOfBatch | Serialized, 2, 99, {.copies = 0});
        printer.Escape(EscapeCode::SetOptimization, each.optimization);
        printer.StartPage();
        printer.device.DrawPrinterCommandFont("A\n");
        printer.EndPage();
        printer.Page(1, "B\n");
        printer.EndDoc();
        EXPECT_EQ(printer.Output(), each.expected) << each.optimization;
    }
}

TEST(Batches, AModuleThatThrowsGetsNoLabelTwice) {
    CuttingPrinter printer(EndOfBatch, 2);
    printer.Page(5);
    // The throw comes from the base class's part of EndPage, before the second batch is recorded,
    // so one entry remains.
    printer.device.onStep = [&](const std::string& step) {
        if (step == "EndPage" && printer.device.batches.size() == 1) throw std::bad_alloc();
    };
    EXPECT_THROW(printer.StartPage(), std::bad_alloc);
    EXPECT_EQ(printer.device.GetCopies(), 5u);
    // The handler is still installed and one batch is still on record, so sending the page again
    // here would throw once more.
    printer.EndDoc();
    EXPECT_EQ(printer.device.batches, (Batches{{2, 2}}));
}

TEST(Batches, AnActionRulesOutOptimisations) {
    const struct {
        std::uint16_t capabilities;
        int interval;
        std::uint32_t action;
        // A cut that has to be counted takes bit 0x08 out of 0x29 and bit 0x02 out of 0x06.
        // Nothing is lost where the model cuts after every label and the interval is 1, or where
        // the action has no entry in the description, like 9.
        std::uint16_t asked, allowed;
    } kCases[] = {{EndOfBatch, 1, kCut, 0x29, 0x21},
                  {EveryLabel, 2, kCut, 0x29, 0x21},
                  {EveryLabel, 1, kCut, 0x29, 0x29},
                  {EndOfBatch, 1, 9, 0x29, 0x29},
                  {EndOfBatch, 1, kCut, 0x06, 0x04}};
    for (const auto& each : kCases) {
        CuttingPrinter printer(each.capabilities, each.interval);
        printer.device.action = each.action;
        EXPECT_EQ(printer.Escape(EscapeCode::VerifyOptimizations, each.asked), each.allowed) << &each - kCases;
        EXPECT_EQ(printer.Escape(EscapeCode::VerifyAllOptimizations, each.asked), each.asked);
    }
}

}  // namespace
}  // namespace vornask::test
