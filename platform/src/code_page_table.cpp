#include "code_page_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <string>

#include <iconv.h>

#include "vornask/platform/code_pages.h"

namespace vornask {
namespace {

constexpr std::array<std::uint32_t, 16> kCodePages = {1252, 437,  850,  874,  932,  936,  949,  950,
                                                      1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258};

constexpr bool IsDoubleByte(std::uint32_t codePage) { return codePage >= 932 && codePage <= 950; }

/// Windows counts whole ranges as lead bytes, whether or not a character begins with each of them.
constexpr bool IsLeadByteOf(std::uint32_t codePage, int byte) {
    if (codePage == 932) return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return IsDoubleByte(codePage) && byte >= 0x81 && byte <= 0xFE;
}

/// Converts one character at a time through iconv.
class Converter {
public:
    Converter(const std::string& to, const std::string& from) : handle_(iconv_open(to.c_str(), from.c_str())) {}
    ~Converter() {
        if (IsOpen()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return reinterpret_cast<std::intptr_t>(handle_) != -1; }

    /// Takes and answers one or two bytes as a big-endian number.
    std::optional<std::uint16_t> Convert(std::uint16_t value, bool twoBytes) {
        char input[] = {static_cast<char>(value >> 8), static_cast<char>(value)};
        char output[2];
        std::size_t inputLeft = twoBytes ? 2 : 1;
        std::size_t outputLeft = sizeof output;
        char* from = input + sizeof input - inputLeft;
        char* to = output;

        // Hebrew and Vietnamese converters hold a letter back in case an accent follows, hence the flush.
        const bool converted = iconv(handle_, &from, &inputLeft, &to, &outputLeft) == 0 &&
                               iconv(handle_, nullptr, nullptr, &to, &outputLeft) == 0;
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        if (!converted || to == output) return std::nullopt;

        std::uint16_t result = 0;
        for (const char* byte = output; byte != to; ++byte) {
            result = static_cast<std::uint16_t>(result << 8 | static_cast<std::uint8_t>(*byte));
        }
        return result;
    }

private:
    iconv_t handle_;
};

}  // namespace

const CodePageTable* CodePageTable::Find(std::uint32_t codePage) {
    if (codePage == CP_ACP) codePage = GetACP();
    const std::size_t index = std::find(kCodePages.begin(), kCodePages.end(), codePage) - kCodePages.begin();
    if (index == kCodePages.size()) return nullptr;

    static std::array<CodePageTable, kCodePages.size()> tables;
    static std::array<std::atomic<bool>, kCodePages.size()> loaded;
    static std::mutex loading;
    if (!loaded[index]) {
        const std::lock_guard lock(loading);
        if (!loaded[index] && !tables[index].Load(codePage)) return nullptr;
        loaded[index] = true;
    }
    return &tables[index];
}

bool CodePageTable::Load(std::uint32_t codePage) {
    const std::string name = "CP" + std::to_string(codePage);
    Converter decoder("UTF-16BE", name);
    Converter encoder(name, "UTF-16BE");
    if (!decoder.IsOpen() || !encoder.IsOpen()) return false;

    for (int byte = 0; byte < 256; ++byte) leadBytes_[byte] = IsLeadByteOf(codePage, byte);
    characters_.assign(IsDoubleByte(codePage) ? 0x10000 : 0x100, kReplacementCharacter);
    codes_.assign(0x10000, 0);

    for (std::size_t index = 0; index < characters_.size(); ++index) {
        const auto code = static_cast<std::uint16_t>(index);
        const bool twoBytes = code > 0xFF;
        if (twoBytes ? !leadBytes_[code >> 8] : leadBytes_[code]) continue;

        auto character = decoder.Convert(code, twoBytes);
        // As on Windows, an unassigned byte from 0x80 to 0x9F is the control character of the same value.
        if (!character && code >= 0x80 && code <= 0x9F) character = code;
        if (!character) continue;

        characters_[code] = *character;
        // Where two codes stand for one character, the encoder knows which of them is the usual one.
        const bool second = codes_[*character] != 0;
        codes_[*character] = second ? encoder.Convert(*character, true).value_or(code) : code;
    }
    return true;
}

}  // namespace vornask
