// Escapes that are written into a document's text, by applications that can send none.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "device/escapes/escapes.h"

namespace vornask {
namespace {

/// A request is this mark, and then in hexadecimal digits a `RequestHeader` and the escape's input block.
constexpr std::u16string_view kRequestMark = u" \x7F";
constexpr int kShortestRequest = 6;

struct RequestHeader {
    std::uint16_t Reserved;
    std::uint16_t Code;
};

/// Any character has some value.
unsigned DigitValue(char16_t character) {
    const unsigned low = character & 0xFF;
    return low < 'A' ? low - '0' : (low & 0x0F) + 9;
}

std::string Decode(std::u16string_view digits) {
    std::string bytes(digits.size() / 2, '\0');
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        bytes[at] = static_cast<char>(DigitValue(digits[2 * at]) << 4 | DigitValue(digits[2 * at + 1]));
    }
    return bytes;
}

/// Adds to the position of the record that begins the block. A coordinate beyond the record's declared size is left
/// alone: what lies there is its data.
template <class Record>
void MoveRecord(std::string& block, int x, int y) {
    using Coordinate = decltype(Record::X);
    const ByteView whole(block);
    const ByteView header = whole.Sub(0, whole.ReadOrZero<std::uint16_t>());
    const auto move = [&](std::size_t offset, int distance) {
        if (const auto value = header.Read<Coordinate>(offset)) {
            const auto moved = static_cast<Coordinate>(std::int64_t{*value} + distance);
            BytesOf(moved).copy(&block[offset], sizeof moved);
        }
    };
    move(offsetof(Record, X), x);
    move(offsetof(Record, Y), y);
}

void MoveToText(std::uint32_t code, std::string& block, int x, int y) {
    switch (code) {
        case EscapeCode::DrawBarCode: return MoveRecord<QDBarCodeData>(block, x, y);
        case EscapeCode::Draw2DBarCode: return MoveRecord<QD2DBarCodeData>(block, x, y);
        case EscapeCode::DrawLine: return MoveRecord<QDLineData>(block, x, y);
        case EscapeCode::DrawBox: return MoveRecord<QDBoxData>(block, x, y);
        default: return;
    }
}

/// Why a document's text may not make a request of this row; nothing when it may.
std::optional<std::string_view> Refusal(const EscapeRow& row, const prtdev& device) {
    switch (row.fromText) {
        case FromText::Allowed: return std::nullopt;
        case FromText::WithPassthroughText:
            if (device.IsInEscapedTextMode()) return std::nullopt;
            return "the printer's settings do not let text carry printer commands";
        case FromText::Refused: break;
    }
    return "its effect would reach beyond the job";
}

/// Reports the first refused request of a job; the later ones would only repeat it.
void ReportRefusal(const OEventLog* log, std::uint32_t code, std::string_view reason) {
    if (!log || !log->IsLogEnabled(kLogErrors)) return;
    log->LogErrorEvent("A request in the document's text for escape " + std::to_string(code) +
                       " was refused: " + std::string(reason) + ". Later refusals in the job are not reported.");
}

}  // namespace

bool prtdev::TextOutEscape(const char16_t* text, int count, int x, int y) {
    if (!text || count < kShortestRequest) return false;
    const std::u16string_view request(text, count);
    if (!request.starts_with(kRequestMark)) return false;

    std::string block = Decode(request.substr(kRequestMark.size()));
    const auto header = ByteView(block).Read<RequestHeader>();
    block.erase(0, sizeof(RequestHeader));

    const EscapeRow* row = header ? FindEscape(header->Code) : nullptr;
    if (!row) return true;
    if (const auto refusal = Refusal(*row, *this)) {
        if (!std::exchange(state_.records.textRequestRefused, true)) {
            ReportRefusal(GetEventLog().get(), row->code, *refusal);
        }
    } else if (!row->isWhole || row->isWhole(ByteView(block))) {
        MoveToText(row->code, block, x, y);
        row->run({*this, ByteView(block), nullptr, true});
    }
    return true;
}

}  // namespace vornask
