// Escapes and page events in any order, on a device that caches, counts labels and is reset in mid-job.

#include "support/job.h"

namespace vornask::fuzz {

void Run(Input& input) {
    Job job(PrinterInfo(ChoosePrinter(input)), input);
    job.Device().Escape(EscapeCode::SetCacheSettings, &test::kSmallMemory, nullptr);
    job.Device().SetOptimization(input.Any<std::uint16_t>());
    job.Run();
}

}  // namespace vornask::fuzz
