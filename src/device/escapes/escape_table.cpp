#include <algorithm>

#include "device/escapes/escapes.h"

namespace vornask {
namespace {

template <class T>
bool Holds(ByteView in) {
    return in.Holds(0, sizeof(T));
}

/// A record whose first word is its size.
bool SizedRecord(ByteView in) { return Holds<std::uint16_t>(in) && in.Holds(0, in.ReadOrZero<std::uint16_t>()); }

/// The same, with terminated data behind it.
bool HeaderAndData(ByteView in) { return SizedRecord(in) && in.String(in.ReadOrZero<std::uint16_t>()); }

/// A record whose second word is its total size.
bool TotalSizedRecord(ByteView in) {
    const auto total = in.Read<std::uint16_t>(sizeof(std::uint16_t));
    return total && in.Holds(0, *total);
}

bool WideText(ByteView in) { return in.WideString().has_value(); }

namespace Code = EscapeCode;
using E = Escapes;

constexpr EscapeRow kEscapes[] = {
    // Drawing.
    {Code::DrawBarCode, E::DrawBarCode, HeaderAndData},
    {Code::Draw2DBarCode, E::Draw2DBarCode, HeaderAndData},
    {Code::DrawLine, E::DrawLine, SizedRecord},
    {Code::DrawBox, E::DrawBox, SizedRecord},
    {Code::DrawText, E::DrawText, WideText},
    {Code::DrawMagStripe, E::DrawMagStripe, HeaderAndData},
    {Code::DrawRFID, E::DrawRFID, HeaderAndData},
    {Code::DrawRFIDReadOrWrite, E::DrawRFIDReadOrWrite, HeaderAndData},
    {Code::QueueTextOutModifier, E::QueueTextOutModifier, Holds<QDTextOutModifier>},
    {Code::PopTextOutModifier, E::PopTextOutModifier},

    // Fonts and encodings.
    {Code::GetEncodingInformation, E::GetEncodingInformation, [](ByteView in) { return in.String().has_value(); }},

    // Job control.
    {Code::MarkLabelApplication, E::MarkLabelApplication},
    {Code::SetOptimization, E::SetOptimization, Holds<std::uint16_t>},
    {Code::SetCopies, E::SetCopies, Holds<std::uint32_t>},
    {Code::SuppressPageStart, E::SuppressPageStart, Holds<std::uint32_t>},
    {Code::SetEncoding, E::SetEncoding, Holds<std::uint32_t>},
    {Code::SetTemplateInformation, E::SetTemplateInformation, TotalSizedRecord},
    {Code::SetSerializationParameters, E::SetSerializationParameters, TotalSizedRecord},
};

}  // namespace

const EscapeRow* FindEscape(std::uint32_t code) {
    const auto* row = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                   [=](const EscapeRow& each) { return each.code == code; });
    return row == std::end(kEscapes) ? nullptr : row;
}

std::uint32_t prtdev::Escape(std::uint32_t code, const void* input, void* output) {
    const EscapeRow* row = FindEscape(code);
    return row ? row->run({*this, ByteView::Unsized(input), output}) : 0;
}

bool prtdev::EscapeSupported(std::uint32_t code) const {
    const EscapeRow* row = FindEscape(code);
    return row && (!row->isSupported || row->isSupported(*model_));
}

}  // namespace vornask
