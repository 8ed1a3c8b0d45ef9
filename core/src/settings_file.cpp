/*
 * Writes a printer's settings as text and reads them back. Each setting is one line, and the
 * characters that give a line its structure are escaped inside names and values, so the parser can
 * cut at the first one it meets. Parsing is all or nothing: one bad line, escape or number rejects
 * the whole text.
 */
#include "settings_file.h"

#include <charconv>

namespace vornask {
namespace {

constexpr std::string_view kFirstLine = "Vornask settings 1\n";
// Shows that the text is complete; without it, a file cut off after any line would pass as one
// with fewer settings.
constexpr std::string_view kLastLine = "end\n";

// With the default `reserved`, "a=b" becomes "a%3Db". Line ends are escaped too, as they are not
// printable.
std::string Escaped(std::string_view bytes, std::string_view reserved = "%=,") {
    std::string text;
    for (const unsigned char byte : bytes) {
        if (byte >= ' ' && byte <= '~' && reserved.find(static_cast<char>(byte)) == std::string_view::npos) {
            text += static_cast<char>(byte);
        } else {
            text += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        }
    }
    return text;
}

template <class Number>
std::optional<Number> WholeNumber(std::string_view digits, int base) {
    Number number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        const auto byte = WholeNumber<std::uint8_t>(text.substr(i + 1, 2), 16);
        i += 2;
        // The second test catches an escape cut short at the end: "%4" parses as a number, but `i`
        // is then 2, the size of the text.
        if (!byte || i >= text.size()) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

std::optional<OString> UnescapedText(std::string_view text) {
    const auto utf8 = Unescaped(text);
    if (!utf8) return std::nullopt;
    return OString::CreateUsingCodePage(*utf8, kUtf8CodePage).Wide();
}

/// Takes what stands before the next `end` off the text, and the `end` with it.
std::optional<std::string_view> TakeUpTo(std::string_view& text, char end) {
    // When `end` is missing, the text stays as it was.
    const std::size_t at = text.find(end);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view piece = text.substr(0, at);
    text.remove_prefix(at + 1);
    return piece;
}

struct ValueFormatter {
    std::string operator()(std::uint32_t number) const { return "number " + std::to_string(number); }
    std::string operator()(const OString& text) const { return "text " + Escaped(text.ToUtf8()); }
    std::string operator()(const std::string& bytes) const { return "bytes " + Escaped(bytes); }
    std::string operator()(const OStringArray& texts) const {
        std::string list = "list ";
        // A comma follows each item, the last one too, so an empty list differs from a list of one
        // empty text, which is written as ",".
        for (const OString& text : texts) list += Escaped(text.ToUtf8()) + ',';
        return list;
    }
};

std::optional<SettingValue> ParseValue(std::string_view text) {
    // Without a blank there is no type, which equals none of the names below and so gives nothing.
    const auto type = TakeUpTo(text, ' ');
    if (type == "number") return WholeNumber<std::uint32_t>(text, 10);
    if (type == "text") return UnescapedText(text);
    if (type == "bytes") return Unescaped(text);
    if (type != "list") return std::nullopt;

    OStringArray texts;
    while (!text.empty()) {
        const auto item = TakeUpTo(text, ',');
        const auto unescaped = item ? UnescapedText(*item) : std::nullopt;
        if (!unescaped) return std::nullopt;
        texts.Add(*unescaped);
    }
    return texts;
}

}  // namespace

// "a/b" becomes "a%2Fb.settings". Escaping '%' as well keeps this apart from a printer that is
// really named "a%2Fb".
std::string SettingsFileName(const OString& printerName) { return Escaped(printerName.ToUtf8(), "%/") + ".settings"; }

std::string FormatSettings(const Settings& settings) {
    std::string text(kFirstLine);
    for (const auto& [name, value] : settings) text += Escaped(name) + '=' + std::visit(ValueFormatter(), value) + '\n';
    return text.append(kLastLine);
}

std::optional<Settings> ParseSettings(std::string_view text) {
    if (!text.starts_with(kFirstLine)) return std::nullopt;
    text.remove_prefix(kFirstLine.size());

    Settings settings;
    // Ends only when exactly the last line is left. If the text runs out first, or more follows
    // "end", a line without '=' or a line end is met and the text is rejected.
    while (text != kLastLine) {
        auto line = TakeUpTo(text, '\n');
        const auto escapedName = line ? TakeUpTo(*line, '=') : std::nullopt;
        if (!escapedName) return std::nullopt;
        auto name = Unescaped(*escapedName);
        auto value = ParseValue(*line);
        if (!name || !value) return std::nullopt;
        // If a name comes twice, the later line wins.
        settings.insert_or_assign(std::move(*name), std::move(*value));
    }
    return settings;
}

}  // namespace vornask
