// The escapes that draw what GDI cannot express.

#include <string>
#include <utility>

#include "vornask/device/driver_layer.h"
#include "vornask/fields/prtfield_barcode.h"

#include "device/escapes/escapes.h"

namespace vornask {
namespace {

/// The device's own record of `header` and `data`, with the markers doubled, rendered as a `LabelData`.
template <class LabelData, class Header>
std::uint32_t RenderRecord(prtdev& device, const Header& header, const std::string& data) {
    std::string escaped(device.EscapeDEL_GetDataLength(data.c_str()), '\0');
    device.EscapeDEL_CopyData(escaped.data(), data.c_str());
    LabelData drawn(MakeRecord(header, escaped), device.GetLayer()->GetSerializationParameters());
    device.Render(drawn);
    return 1;
}

void SubstituteFields(prtdev& device, std::string& data) {
    if (OString replaced; device.ReplacePrinterCommandFieldFromBarcodeData(replaced, data.c_str())) {
        data = replaced.Narrow();
    }
}

void UndoublePilcrows(std::string& data) {
    std::size_t kept = 0;
    for (std::size_t at = 0; at < data.size(); ++at) {
        if (data[at] == kPilcrow && data[at + 1] == kPilcrow) ++at;
        data[kept++] = data[at];
    }
    data.resize(kept);
}

/// Writes out the envelope that "^5" and "^6" stand for, unless the printer knows that macro itself.
void ExpandDataMatrixMacro(const PrinterModel& model, std::string& data) {
    const auto wrapIn = [&](const char* header) { data = header + data.substr(2) + "\x1E\x04"; };
    if (data.starts_with("^5") && !model.SupportsDataMatrixPrefixMacro5()) {
        wrapIn(prtfield_barcode::DataMatrix_GetMacro5PrefixString());
    } else if (data.starts_with("^6") && !model.SupportsDataMatrixPrefixMacro6()) {
        wrapIn(prtfield_barcode::DataMatrix_GetMacro6PrefixString());
    }
}

/// Printers know one kind of RAIN tag, whose segments have other numbers.
void NormalizeTagType(QDRFIDData& header) {
    if (header.TagType != RFIDTagType::RainISO) return;
    header.TagType = RFIDTagType::RainEPC;
    if (header.Segment == RFIDSegment::RainISOIdentifier) header.Segment = RFIDSegment::Gen2EPC;
    if (header.Segment == RFIDSegment::User) header.Segment = RFIDSegment::Gen2User;
}

void ReportUnlockedTag(const OEventLog* log, std::uint32_t code) {
    if (!log || !log->IsLogEnabled(kLogErrors)) return;
    log->LogErrorEvent("A tag that the document's text asks for by escape " + std::to_string(code) +
                       " is written without write protection, which only the application may ask for. Later such tags "
                       "in the job are not reported.");
}

template <class Record>
std::uint32_t RenderFigure(const EscapeCall& call) {
    if (!call.in) return 0;
    auto figure = SizedHeader<Record>(call.in);
    figure.Size = sizeof figure;
    call.device.Render(figure);
    return 1;
}

}  // namespace

std::uint32_t Escapes::DrawBarCode(const EscapeCall& call) {
    if (!call.in) return 0;
    const auto header = SizedHeader<QDBarCodeData>(call.in);
    std::string data = call.device.SerialData(DataAfterHeader(call.in).data(), header.SerializeBy);
    SubstituteFields(call.device, data);
    return RenderRecord<BarcodeData1D>(call.device, header, data);
}

std::uint32_t Escapes::Draw2DBarCode(const EscapeCall& call) {
    if (!call.in) return 0;
    auto header = SizedHeader<QD2DBarCodeData>(call.in);
    std::string data = call.device.SerialData(DataAfterHeader(call.in).data(), header.SerializeBy);
    UndoublePilcrows(data);
    SubstituteFields(call.device, data);

    if (header.Symbology == Symbology::DataMatrix) {
        auto& matrix = header.Parameters.DataMatrix;
        if (matrix.ECC == kDataMatrixECC200) ExpandDataMatrixMacro(*call.device.GetModel(), data);
        if (matrix.Columns != 0 && matrix.Rows != 0 && matrix.Columns != matrix.Rows) matrix.Rectangle = 1;
    }
    return RenderRecord<BarcodeData2D>(call.device, header, data);
}

std::uint32_t Escapes::DrawMagStripe(const EscapeCall& call) {
    if (!call.in) return 0;
    return RenderRecord<MagneticStripeData>(call.device, SizedHeader<QDMagStripeData>(call.in),
                                            std::string(DataAfterHeader(call.in)));
}

std::uint32_t Escapes::DrawRFID(const EscapeCall& call) { return DrawTag(call, EscapeCode::DrawRFID); }

std::uint32_t Escapes::DrawRFIDReadOrWrite(const EscapeCall& call) {
    const std::int32_t action = SizedHeader<QDRFIDData>(call.in).Action;
    return action == 0 || action == 1 ? DrawTag(call, EscapeCode::DrawRFIDReadOrWrite) : 0;
}

std::uint32_t Escapes::DrawTag(const EscapeCall& call, std::uint32_t code) {
    if (!call.in) return 0;
    auto header = SizedHeader<QDRFIDData>(call.in);
    NormalizeTagType(header);
    // Only the application may lock a tag for writing. A document's text could otherwise lock the tags of every label.
    if (call.fromText) {
        header.WriteProtect = 0;
        if (!std::exchange(call.device.state_.records.textTagUnlocked, true)) {
            ReportUnlockedTag(call.device.GetEventLog().get(), code);
        }
    }
    return RenderRecord<RFIDData>(call.device, header, std::string(DataAfterHeader(call.in)));
}

std::uint32_t Escapes::DrawLine(const EscapeCall& call) { return RenderFigure<QDLineData>(call); }

std::uint32_t Escapes::DrawBox(const EscapeCall& call) { return RenderFigure<QDBoxData>(call); }

std::uint32_t Escapes::DrawText(const EscapeCall& call) {
    if (const auto characters = call.in.WideString()) {
        OString bytes = OString::Raw();
        bytes = *characters;
        TextData text;
        text.SetString(bytes.c_str());
        call.device.Render(text);
    }
    return 0;
}

std::uint32_t Escapes::QueueTextOutModifier(const EscapeCall& call) {
    const auto modifier = call.in.Read<QDTextOutModifier>();
    if (!modifier) return 0;
    call.device.GetLayer()->AddTOM(&*modifier);
    return 1;
}

std::uint32_t Escapes::PopTextOutModifier(const EscapeCall& call) {
    call.device.GetLayer()->PopTOMNode();
    return 1;
}

}  // namespace vornask
