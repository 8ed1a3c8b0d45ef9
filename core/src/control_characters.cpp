#include "vornask/core/control_characters.h"

#include "vornask/core/string.h"

namespace vornask::ControlCharacters {

std::string InterpretFunctionCharacters(std::string_view text, char escape, bool enabled) {
    if (!enabled) return std::string(text);

    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view code = text[at] == escape ? text.substr(at + 1, 2) : "";
        if (code.starts_with(escape)) {
            bytes += text[++at];
        } else if (code.size() == 2 && IsHexDigit(code[0]) && IsHexDigit(code[1])) {
            if (code != "00") bytes += static_cast<char>(HexValue(code[0]) * 16 + HexValue(code[1]));
            at += code.size();
        } else {
            bytes += text[at];
        }
    }
    return bytes;
}

}  // namespace vornask::ControlCharacters
