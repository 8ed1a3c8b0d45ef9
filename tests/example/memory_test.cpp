// The example's use of the printer's memory: a page of two graphics, as the renderer draws it, and what the job leaves
// stored in the printer.

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "vornask/graphics/sbitmap.h"
#include "vornask/platform/files.h"

#include "support/recording_device.h"
#include "support/system.h"
#include "zpl_device.h"
#include "zpl_printer.h"

namespace vornask::test {
namespace {

/// A square of 80 dots with its top left at (left, top): a frame of `border` dots, or filled where that is 0.
struct Square {
    int left;
    int top;
    int border;

    bool Inks(int x, int y) const {
        const int across = x - left;
        const int down = y - top;
        if (across < 0 || across >= 80 || down < 0 || down >= 80) return false;
        return border == 0 || std::min({across, down, 79 - across, 79 - down}) < border;
    }
};

/// Two different graphics on one page.
constexpr Square kSquares[] = {{.left = 100, .top = 100, .border = 0}, {.left = 300, .top = 100, .border = 10}};

bool Drawn(int x, int y) {
    return std::any_of(std::begin(kSquares), std::end(kSquares),
                       [&](const Square& square) { return square.Inks(x, y); });
}

/// Draws each square on a bitmap of its own, as an application draws a graphic, and answers the job.
std::string PrintSquares(const std::string& settingsDirectory, const std::optional<QDCacheSettings>& settings) {
    BasicTestPrinter<zpl::Device> printer(zpl::DescribePrinter(settingsDirectory));
    if (settings) printer.Escape(EscapeCode::SetCacheSettings, *settings);
    prtdev& device = printer.device;
    device.SetOptimization(Optimization::FormatCaching | Optimization::GraphicsCaching);
    printer.StartDoc();
    for (const Square& square : kSquares) {
        SBITMAP page;
        if (!page.SetDimensions(device.GetPrintableWidth(), device.GetPrintableHeight(), 1)) return {};
        for (int y = square.top; y < square.top + 80; ++y) {
            for (int x = square.left; x < square.left + 80; ++x) {
                if (square.Inks(x, y)) page.Scanline(y, 0)[x / 8] &= static_cast<unsigned char>(~(0x80 >> x % 8));
            }
        }
        device.Render(page);
    }
    printer.EndPage();
    printer.EndDoc();
    return printer.Output();
}

/// The dots of the renderer's picture of the job's one label that are not as the squares were drawn.
int WrongDots(const TempDir& folder, const std::string& job) {
    WriteFile(folder / "job.zpl", job);
    const std::string pictures =
        RunCommand("node " VORNASK_TOOLS_DIR "/render-zpl.mjs " + folder / "job.zpl " + folder / "label");
    EXPECT_EQ(pictures, folder / "label-1.png\n");
    std::istringstream picture(RunCommand("pngtopnm " + folder / "label-1.png"));
    std::string format;
    int width = 0;
    int height = 0;
    int white = 0;
    picture >> format >> width >> height >> white;
    picture.get();
    const std::string grey{std::istreambuf_iterator<char>(picture), {}};
    EXPECT_EQ(format, "P5");
    EXPECT_EQ(grey.size(), static_cast<std::size_t>(width) * height);
    if (grey.size() != static_cast<std::size_t>(width) * height) return -1;

    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inked = static_cast<unsigned char>(grey[y * width + x]) < white / 2;
            wrong += inked != Drawn(x, y);
        }
    }
    return wrong;
}

/// The names of the items that the job stores in the printer and does not delete again.
std::set<std::string> LeftInThePrinter(const std::string& job) {
    static const std::regex command(R"((~DG|\^DF|\^ID)([A-Z]:[^,^]+))");
    std::set<std::string> left;
    for (std::sregex_iterator at(job.begin(), job.end(), command), end; at != end; ++at) {
        if ((*at)[1] == "^ID") {
            left.erase((*at)[2]);
        } else {
            left.insert((*at)[2]);
        }
    }
    return left;
}

TEST(ExampleMemory, EachGraphicPrintsWhereItWasDrawnAndOnlyWhatIsRecordedStays) {
    struct Case {
        const char* name;
        std::optional<QDCacheSettings> settings;
        bool otherJobHoldsTheMemory;
        std::set<std::string> left;
    };
    const Case cases[] = {
        {"the memory free", std::nullopt, false, {"E:F0.ZPL", "E:G0.GRF", "E:G1.GRF"}},
        // The second graphic finds no identifier free, and the label's stored format prints it in place.
        {"one identifier for graphics",
         QDCacheSettings{.CacheSize = 1024 * 1024, .FormatIDMax = 99, .GraphicIDMax = 0},
         false,
         {"E:F0.ZPL", "E:G0.GRF"}},
        // Without the memory, the format and both graphics are temporary.
        {"the memory held by another job", std::nullopt, true, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const TempDir folder;
        const LoggedErrors errors;
        File otherJob;
        if (each.otherJobHoldsTheMemory) {
            ASSERT_TRUE(otherJob.Lock(folder / "ZPL Printer.settings.lock", std::chrono::milliseconds(0)));
        }
        const std::string job = PrintSquares(folder.Path(), each.settings);
        EXPECT_EQ(WrongDots(folder, job), 0);
        EXPECT_EQ(LeftInThePrinter(job), each.left);
    }
}

}  // namespace
}  // namespace vornask::test
