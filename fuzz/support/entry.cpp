#include "vornask/platform/system.h"

#include "support/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // What goes wrong here is not for the system's log.
    vornask::SetEventSink([](std::string_view, std::string_view) {});

    vornask::fuzz::Input input(data, size);
    vornask::fuzz::Run(input);
    return 0;
}
