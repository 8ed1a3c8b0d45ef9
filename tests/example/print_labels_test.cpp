// The whole way: print-labels writes a job, a renderer draws it, and a scanner reads the picture.

#include <algorithm>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "support/system.h"

namespace vornask::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

// A newline at the very end adds no empty line, so the count of lines is that of the tool's
// results.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

class PrintLabels : public testing::Test {
protected:
    std::string Print(const std::string& arguments = "") {
        // The blank inside the file name's literal parts the path from the arguments. Each call
        // overwrites the same file, so a caller keeps the text that is returned.
        RunCommand(PRINT_LABELS " --out " + folder_ / "job.zpl " + arguments);
        return ReadFile(folder_ / "job.zpl");
    }

    /// The files of the job's pictures.
    std::vector<std::string> Render(const std::string& job) {
        // Stored under another name than Print uses. The job may be several jobs joined together,
        // and each label gives one picture.
        WriteFile(folder_ / "sent.zpl", job);
        return Lines(
            RunCommand("node " VORNASK_TOOLS_DIR "/render-zpl.mjs " + folder_ / "sent.zpl " + folder_ / "label"));
    }

    static std::vector<std::string> Scan(const std::string& picture) {
        return Lines(RunCommand("zbarimg --quiet --nodbus " + picture));
    }

    TempDir folder_;
};

TEST_F(PrintLabels, EveryPrintableCharacterScansBackInEveryOrientation) {
    // These hold characters with a meaning in ZPL or in Code 128 data, and blanks at both ends.
    std::vector<std::string> texts = {"a^~_>b_5E^XZ", "1234x", ">", " 12 "};
    std::string printable;
    for (char character = ' '; character <= '~'; ++character) printable += character;
    // The 95 printable characters make five pieces, the last of 15. Twenty is the longest text
    // used here, as one of 21 is among the mistakes tested below.
    for (std::size_t at = 0; at < printable.size(); at += 20) texts.push_back(printable.substr(at, 20));

    std::string jobs;
    for (const std::string& text : texts) {
        // The text reaches the shell through a file, because the result of a quoted command
        // substitution is not interpreted again. Quotes, dollar signs and outer blanks arrive
        // unchanged.
        WriteFile(folder_ / "data", text);
        for (const char* orientation : {"0", "1", "2", "3"}) {
            jobs += Print("--data \"$(cat " + folder_ / "data)\" --orientation " + orientation);
        }
    }
    const auto pictures = Render(jobs);
    // The loop below finds text and orientation from the position alone: picture 6 shows text 1 in
    // orientation 2. A missing picture would shift all that follow, so the test stops here.
    ASSERT_EQ(pictures.size(), 4 * texts.size());
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const std::string& text = texts[index / 4];
        EXPECT_THAT(Scan(pictures[index]),
                    UnorderedElementsAre("CODE-128:" + text, "QR-Code:" + text, "CODE-128:00106141411234567897",
                                         "EAN-13:4006381333931"))
            << "orientation " << index % 4;
    }
}

TEST_F(PrintLabels, TheLogoKeepsItsPlaceOnThePage) {
    // Each picture is cut to the label and turned back upright, and then to the corner that holds the logo.
    const char* turnBack[] = {"-null", "-cw", "-r180", "-ccw"};
    std::string jobs;
    for (const char* orientation : {"0", "1", "2", "3"}) jobs += Print(std::string("--orientation ") + orientation);
    std::vector<std::string> logos;
    for (const std::string& picture : Render(jobs)) {
        // The size is read before the new logo is added, so it is still the number of the current
        // orientation. The cut to the label comes before the turn, while the label's corner is
        // still at the picture's origin.
        logos.push_back(RunCommand("pngtopnm " + picture + " | pamcut 0 0 812 1218 | pamflip " +
                                   turnBack[logos.size()] + " | pamcut 30 30 110 110"));
    }
    ASSERT_EQ(logos.size(), 4u);
    // Black dots are zero bytes. Without this check, four blank corners would also count as equal.
    EXPECT_GT(std::count(logos[0].begin(), logos[0].end(), '\0'), 1000);
    EXPECT_EQ(std::count(logos.begin(), logos.end(), logos[0]), 4);
}

TEST_F(PrintLabels, LabelsShareOneFormatAndDifferInTheirNumber) {
    const std::string job = Print("--labels 3");
    // Searching from both ends finds the same place, so the format is not stored a second time for
    // the other labels.
    EXPECT_EQ(job.find("^DF"), job.rfind("^DF"));
    EXPECT_THAT(job, HasSubstr("^RFW,H^FH^FD3074257BF7194E4000000003^FS"));
    std::set<std::string> different;
    for (const std::string& picture : Render(job)) different.insert(ReadFile(picture));
    // A set drops equal pictures, so three remain only if each label looks different.
    EXPECT_EQ(different.size(), 3u);
}

// Both jobs share a state directory, which records what the printer holds. The second one sends
// neither a format nor a graphic and is less than a tenth of the first.
TEST_F(PrintLabels, ASecondJobOnlyRecallsWhatTheFirstStored) {
    const std::string first = Print("--state " + folder_ / "state");
    const std::string second = Print("--state " + folder_ / "state");
    EXPECT_THAT(second, Not(testing::AnyOf(HasSubstr("^DF"), HasSubstr("~DG"))));
    EXPECT_LT(second.size() * 10, first.size());
    // Without a state directory nothing can be recalled, so the whole job is sent as it was the
    // first time.
    EXPECT_EQ(Print(), first);

    // The first job must come first, as the second recalls what that one stored in the renderer's
    // memory.
    const auto pictures = Render(first + second);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(ReadFile(pictures[0]) == ReadFile(pictures[1]));
}

TEST_F(PrintLabels, AMistakeGetsOneLineAndAFailure) {
    const std::string out = "--out " + folder_ / "job.zpl ";
    // The cases run from a missing output and bad values to paths that cannot be made. /dev/full
    // opens, but every write to it fails, so it tests an error that shows only while the job is
    // written.
    const std::string mistakes[] = {"",
                                    "--out",
                                    out + "--labels 0",
                                    out + "--labels 2x",
                                    out + "--orientation 4",
                                    out + "--data 123456789012345678901",
                                    out + "--data \xC3\xBC",
                                    out + "--colour",
                                    out + "--state /dev/null/state",
                                    "--out " + folder_ / "no/folder",
                                    "--out /dev/full"};
    for (const std::string& arguments : mistakes) {
        // The order of the redirections matters: errors go to the captured output first, and only
        // then is the normal output dropped. The other way round, both would be lost.
        const CommandResult result = TryCommand(PRINT_LABELS " " + arguments + " 2>&1 >/dev/null");
        EXPECT_EQ(result.status, 1) << arguments;
        EXPECT_THAT(Lines(result.output), testing::ElementsAre(testing::StartsWith("print-labels: "))) << arguments;
    }
    EXPECT_THAT(RunCommand(PRINT_LABELS " --help"), testing::StartsWith("usage: print-labels"));
}

}  // namespace
}  // namespace vornask::test
