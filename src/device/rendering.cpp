// The ways in for what the application drew.

#include <cstring>
#include <utility>

#include "vornask/core/quendral_utility.h"
#include "vornask/device/driver_layer.h"
#include "vornask/device/prtdev.h"
#include "vornask/foundation/tagged_data_parser.h"

#include "device/printer_frame.h"

namespace vornask {
namespace {

/// Everything on a data page of format mode fills the format.
template <class Record>
void MarkFormatMode(const prtdev& device, Record& record) {
    if (device.page_type() == PageType::Data) record.FormatMode = 1;
}

/// A bar code's height runs along the printer's y axis unless it is turned.
template <class Record>
std::int32_t MapHeight(const prtdev& device, const Record& record, std::int32_t height) {
    return record.Rotation % 2 == 0 ? MapY(device, height) : MapX(device, height);
}

/// Answers false for a bar code that does not fit.
template <class Record>
bool PlaceBarCode(const prtdev& device, Record& record) {
    const int extraTurns = record.Rotation >> 8;
    record.Rotation &= 0xFF;
    const auto width = static_cast<std::uint16_t>(record.Width);
    const auto height = static_cast<std::uint16_t>(record.Height);
    if (!device.AdjustPosBC(&record.X, &record.Y, &width, &height, &record.Rotation)) return false;
    record.Rotation = static_cast<std::uint16_t>((record.Rotation + extraTurns) % 4);

    record.X = MapX(device, record.X);
    record.Y = MapY(device, record.Y);
    record.Width = record.Rotation % 2 == 0 ? MapX(device, record.Width) : MapY(device, record.Width);
    record.Height = MapHeight(device, record, record.Height);
    MarkFormatMode(device, record);
    record.Encoding = static_cast<decltype(record.Encoding)>(device.GetQDEncoding());
    return true;
}

void CapitalizeCodabarFraming(QDBarCodeData& record, bool framingIsInData) {
    record.StartCharacter = ToUpperAscii(record.StartCharacter);
    record.StopCharacter = ToUpperAscii(record.StopCharacter);

    char* data = const_cast<char*>(RecordData(record));
    if (!framingIsInData || *data == '\0' || TaggedDataParser::IsTaggedData(OString::Raw(data).Wide().c_str())) return;
    char& last = data[std::strlen(data) - 1];
    *data = static_cast<char>(record.StartCharacter);
    last = static_cast<char>(record.StopCharacter);
}

/// Tells the printer the truth about data that the driver has completed for it.
void FixSymbology(const PrinterModel& model, QDBarCodeData& record) {
    const std::uint32_t capabilities = QuendralUtility::GetSymbologyData(model.GetQDM(), record.Symbology).Capabilities;
    const bool completed = capabilities & SymbologyCapability::DriverCompletesData;
    if (record.Symbology == Symbology::Code39FullASCII && completed) record.Symbology = Symbology::Code39;
    if (record.Symbology == Symbology::Codabar && (capabilities & SymbologyCapability::DriverAddsFraming)) {
        CapitalizeCodabarFraming(record, completed);
    }
}

}  // namespace

void prtdev::Render(BarcodeData1D& barcode) {
    prtdev::StartPage();
    QDBarCodeData* record = barcode.GetBarcode().get();
    if (!record || !PlaceBarCode(*this, *record)) return;
    record->SecondHeight = MapHeight(*this, *record, record->SecondHeight);
    FixSymbology(*model_, *record);
    Draw(barcode);
}

void prtdev::Render(BarcodeData2D& barcode) {
    prtdev::StartPage();
    if (barcode.GetBarcode() && PlaceBarCode(*this, *barcode.GetBarcode())) Draw(barcode);
}

void prtdev::Render(RFIDData& tag) {
    prtdev::StartPage();
    if (!tag.GetRFID()) return;
    MarkFormatMode(*this, *tag.GetRFID());
    Draw(tag);
}

void prtdev::Render(MagneticStripeData& stripe) {
    prtdev::StartPage();
    if (!stripe.GetMagneticStripe()) return;
    MarkFormatMode(*this, *stripe.GetMagneticStripe());
    Draw(stripe);
}

void prtdev::Render(TextData& text) {
    prtdev::StartPage();
    ProcessTom();

    const PendingTextOut pending = std::exchange(state_.document.textOut, {});
    text.SetFormatMode(pending.formatMode);
    text.SetSerialized(pending.serializeBy.has_value());
    if (pending.serializeBy) text.SetSerialStep(*pending.serializeBy);
    text.SetSerializationParameters(std::exchange(state_.records.serialization, nullptr));
    if (pending.serializeBy) text.SetString(SerialData(text.GetString(), *pending.serializeBy));
    Draw(text);
}

void prtdev::Render(const QDLineData& line) {
    prtdev::StartPage();
    if (line.Diagonal) {
        _RenderDiagonalLine(line);
    } else {
        _RenderRectilinearLine(line);
    }
}

void prtdev::Render(SBITMAP& bitmap) {
    prtdev::StartPage();
    Draw(bitmap);
}

void prtdev::Render(const Path_Image& image) {
    prtdev::StartPage();
    Draw(image);
}

void prtdev::Render(const Path& path) {
    prtdev::StartPage();
    Draw(path);
}

void prtdev::ProcessTom() {
    PendingTextOut& pending = state_.document.textOut;
    const int page = page_type();
    if (page == PageType::Data) pending.formatMode = true;
    if (page != PageType::Format && page != PageType::Serialized) return;

    if (QDTextOutModifier modifier{}; layer_->GetTOM(modifier)) {
        if (modifier.Serialized) pending.serializeBy = modifier.SerializeBy;
        if (modifier.FormatMode) pending.formatMode = true;
    }
    state_.records.serialization = layer_->GetSerializationParameters();
}

void prtdev::ClearTOMQueue() { layer_->ClearTOMQueue(); }

const char* prtdev::GetData(const QDBarCodeData* record) {
    return SerialData(RecordData(*record), record->SerializeBy);
}

const char* prtdev::GetData(const QD2DBarCodeData* record) {
    return SerialData(RecordData(*record), record->SerializeBy);
}

}  // namespace vornask
