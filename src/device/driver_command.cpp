#include "vornask/device/driver_command.h"

#include <algorithm>

#include "vornask/core/measurement.h"

namespace vornask {

DriverCommand::DriverCommand(const OString& text) {
    int at = 0;
    const auto skipSpaces = [&] {
        while (text[at] == u' ') ++at;
    };
    const auto nextOrEnd = [&](char16_t character) {
        const int found = text.Find(character, at);
        return found < 0 ? text.GetLength() : found;
    };

    skipSpaces();
    name_ = text.Mid(at, nextOrEnd(u' ') - at);
    at += name_.GetLength();
    skipSpaces();

    for (; at < text.GetLength(); at = nextOrEnd(u',') + 1) {
        if (text[at] == u'"') {
            const int close = text.Find(u'"', at + 1);
            if (close < 0) break;
            arguments_.Add(text.Mid(at + 1, close - at - 1));
            at = close;
        } else {
            OString argument = text.Mid(at, nextOrEnd(u',') - at);
            argument.Trim();
            arguments_.Add(argument);
        }
    }
}

OString DriverCommand::GetArgument(int index, const OString& fallback) const {
    if (index < 0 || index > arguments_.GetSize()) return fallback;
    const OString& argument = index == 0 ? name_ : arguments_[index - 1];
    return argument.IsEmpty() ? fallback : argument;
}

OString DriverCommand::GetNamedArgument(const OString& name) const {
    const OString prefix = name + "=";
    for (const OString& argument : arguments_) {
        if (argument.StartsWithNoCase(prefix)) return argument.Mid(prefix.GetLength());
    }
    return {};
}

bool DriverCommand::HasArgument(const OString& text) const {
    return std::any_of(arguments_.begin(), arguments_.end(),
                       [&](const OString& argument) { return argument.CompareNoCase(text) == 0; });
}

std::int32_t DriverCommand::ParseMeasurement(const OString& text, std::int32_t resolution) {
    if (text.Find("mm") < 0 && text.Find("cm") < 0 && text.Find("in") < 0) return text.ToLong();
    Measurement length;
    length.SetText(text, true);
    return length.Dots(resolution);
}

}  // namespace vornask
