// The spooler runs jobs side by side. `make threads` runs this under the thread sanitizer.

#include <thread>

#include <gtest/gtest.h>

#include "vornask/platform/spooler.h"

#include "shipping_label.h"
#include "support/system.h"

namespace vornask::test {
namespace {

// Each call has a port of its own, so what it returns is the output of this job alone, whatever
// another thread prints meanwhile.
std::string Print(const zpl::Job& job) {
    PrinterPort port;
    EXPECT_TRUE(zpl::PrintShippingLabels(job, port.GetHandle()));
    return port.Received();
}

TEST(Threads, TwoJobsSideBySideAreWhatEachIsAlone) {
    const TempDir folder;
    zpl::Job jobs[] = {{.labels = 50, .data = "left", .stateDirectory = folder / "left"},
                       {.labels = 50, .data = "right", .orientation = 1, .stateDirectory = folder / "right"}};
    std::string together[2];
    {
        // The closing brace joins both threads, so the strings are complete before the loop below
        // reads them. Either thread touches only its own array elements.
        const std::jthread left([&] { together[0] = Print(jobs[0]); });
        const std::jthread right([&] { together[1] = Print(jobs[1]); });
    }
    for (const int index : {0, 1}) {
        jobs[index].stateDirectory.clear();
        EXPECT_EQ(together[index], Print(jobs[index]));
    }
}

}  // namespace
}  // namespace vornask::test
