#pragma once

// Tagged text that can be read in a test: '@' stands for the pilcrow and '~' for DEL.

#include <algorithm>
#include <string>

#include "vornask/foundation/markers.h"
#include "vornask/foundation/text_data.h"

namespace vornask::test {

inline std::string Marked(std::string text) {
    std::replace(text.begin(), text.end(), '@', kPilcrow);
    std::replace(text.begin(), text.end(), '~', kDel);
    return text;
}

inline std::string Readable(std::string bytes) {
    std::replace(bytes.begin(), bytes.end(), kPilcrow, '@');
    std::replace(bytes.begin(), bytes.end(), kDel, '~');
    return bytes;
}

/// A run with a width, which is serialized unless `step` is 0.
inline TextData TaggedRun(const std::string& text, std::int32_t step = 0) {
    TextData run;
    run.SetString(Marked(text).c_str());
    run.SetWidth(100);
    run.SetFormatMode(true);
    run.SetSerialized(step != 0);
    run.SetSerialStep(step);
    return run;
}

}  // namespace vornask::test
