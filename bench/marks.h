#pragma once

#include <string>

namespace vornask::bench {

/// A figure that the library is meant to stay at or under. Define one beside the benchmarks that it names, and the run
/// ends by setting it against what was measured.
struct Mark {
    /// The time of `benchmark` as a multiple of that of `yardstick`, or in microseconds when `yardstick` is empty.
    Mark(std::string benchmark, std::string yardstick, double atMost);
};

}  // namespace vornask::bench
