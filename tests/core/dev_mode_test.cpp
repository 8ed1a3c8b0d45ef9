#include "vornask/core/dev_mode.h"

#include <vector>

#include <gmock/gmock.h>

namespace vornask {
namespace {

/// A DEVMODE of `publicSize` bytes with `extra` bytes of 0x11 behind it, and nothing more to read.
std::vector<char> Block(std::uint16_t publicSize, std::uint16_t extra) {
    const DEVMODEW header = {.dmSize = publicSize, .dmDriverExtra = extra, .dmCopies = 3};
    std::vector<char> block(publicSize + extra, '\x11');
    BytesOf(header).copy(block.data(), publicSize);
    return block;
}

TEST(DevMode, CopiesWhatIsThereAndReadsTheRestAsZero) {
    DevMode devMode;
    devMode.CreateCopy(reinterpret_cast<const DEVMODEW*>(Block(sizeof(DEVMODEW), 3000).data()));
    EXPECT_EQ(devMode.GetDriverData().Bytes(0, 3000), std::string(3000, '\x11'));

    devMode.CreateCopy(reinterpret_cast<const DEVMODEW*>(Block(100, offsetof(prtconfig, Reserved1)).data()));
    EXPECT_EQ(devMode.GetDevMode()->dmCopies, 3);
    EXPECT_EQ(devMode.GetConfiguration()->Options, 0x1111);
    EXPECT_EQ(devMode.GetConfiguration()->ColorOptions, 0);
}

}  // namespace
}  // namespace vornask
