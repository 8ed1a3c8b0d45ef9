#include "device/escapes/escapes.h"

namespace vornask {

std::uint32_t Escapes::IsFontSubstituted(const EscapeCall& call) {
    if (!call.in) return 0;
    const auto request = call.in.ReadOrZero<QDFontRequest>();
    LOGFONTW font = {
        .lfHeight = MathUtility::MulDivS(request.Height, call.device.GetYResolution(), -kDecipointsPerInch),
        .lfEscapement = request.Escapement,
        .lfWeight = request.Weight,
        .lfItalic = request.Italic,
        .lfCharSet = DEFAULT_CHARSET,
        .lfPitchAndFamily = request.PitchAndFamily};
    if (request.Size > sizeof request) font.lfCharSet = call.in.ReadOrZero<std::uint8_t>(sizeof request);
    SetFieldText(font.lfFaceName, OString(FieldText(request.FaceName)).Wide());
    return call.device.IsFontSubstitution(font);
}

std::uint32_t Escapes::GetFontInfo(const EscapeCall& call) {
    QDFontInfo info;
    if (!call.in || !call.out) return sizeof info;
    const auto font = call.in.ReadOrZero<LOGFONTW>();
    call.device.GetFontInfo(&font, &info);
    return call.Answer(BytesOf(info));
}

}  // namespace vornask
