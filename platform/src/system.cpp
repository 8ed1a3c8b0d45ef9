/*
 * Offers scaling, a millisecond clock, sleep, and error events that go to a replaceable sink or
 * else to the system log.
 */
#include "vornask/platform/system.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include <syslog.h>

namespace vornask {
namespace {

// Held while the sink runs too, so a sink must not report an event or set a sink itself.
std::mutex sinkMutex;
EventSink eventSink;

}  // namespace

std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator) {
    if (denominator == 0) return -1;
    const std::int64_t product = std::int64_t{number} * numerator;
    const std::int64_t divisor = std::abs(std::int64_t{denominator});
    // Rounds halves away from zero: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7 gives -4.
    const std::int64_t magnitude = (std::abs(product) + divisor / 2) / divisor;
    const std::int64_t result = (product < 0) != (denominator < 0) ? -magnitude : magnitude;
    return std::in_range<std::int32_t>(result) ? static_cast<std::int32_t>(result) : -1;
}

std::uint32_t GetTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Wraps to zero after 2^32 milliseconds, about 49.7 days, so compare ticks by unsigned
    // difference.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void Sleep(std::uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

EventSink SetEventSink(EventSink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(eventSink, std::move(sink));
}

void ReportErrorEvent(std::string_view source, std::string_view text) {
    const std::lock_guard lock(sinkMutex);
    if (eventSink) {
        eventSink(source, text);
    } else {
        // The views need not end in a null, so their lengths are passed.
        syslog(LOG_LPR | LOG_ERR, "%.*s: %.*s", static_cast<int>(source.size()), source.data(),
               static_cast<int>(text.size()), text.data());
    }
}

}  // namespace vornask
