#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "vornask/platform/export.h"

namespace vornask {

/// `number * numerator / denominator`, rounded to the nearest with halves away from zero. Answers -1 for a zero
/// denominator or a result beyond 32 bits.
VORNASK_PLATFORM_EXPORT std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator);

/// Milliseconds of a steady clock; the count wraps.
VORNASK_PLATFORM_EXPORT std::uint32_t GetTickCount();
VORNASK_PLATFORM_EXPORT void Sleep(std::uint32_t milliseconds);

/// Receives the error events of the process, one at a time, as UTF-8.
using EventSink = std::function<void(std::string_view source, std::string_view text)>;

/// Sends later events to `sink`, or to the system log when it is empty, and answers the sink that it replaces.
VORNASK_PLATFORM_EXPORT EventSink SetEventSink(EventSink sink);
VORNASK_PLATFORM_EXPORT void ReportErrorEvent(std::string_view source, std::string_view text);

}  // namespace vornask
