/*
 * Keeps a run of data font text until it can be printed, then passes it to the device. The
 * constructor converts the text to the font's code page, and runs may be joined before printing.
 * The type of the font then picks the path: bar codes, RFID and magnetic stripes are encoded into
 * a record that also gets the sequence settings and goes out as an escape, while utility text goes
 * out as a command. The sequence must therefore be set before the run is printed.
 */
#include "datafonts/data_font_output.h"

#include "vornask/core/code_page.h"
#include "vornask/device/prtdev.h"

#include "datafonts/barcode_encoder.h"
#include "datafonts/tag_encoders.h"

namespace vornask {
namespace {

// The buffer is made for the worst case and then cut to the length that the conversion answers. A
// null text counts as empty.
std::string Convert(const char16_t* text, std::uint32_t codePage) {
    const std::u16string_view wide = text ? text : u"";
    std::string bytes(CodePage::kMostBytesPerCharacter * wide.size(), '\0');
    bytes.resize(WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                                     static_cast<int>(bytes.size())));
    // Nothing is left when the conversion fails, since it then answers 0, and also when the text
    // was empty.
    if (!bytes.empty()) return bytes;

    // The system does not know the code pages that only printers have.
    OString converted = OString::CreateUsingCodePage({}, codePage);
    converted = wide;
    return converted.Narrow();
}

}  // namespace

DataFontOutput::DataFontOutput(DataFont* font, std::int32_t x, std::int32_t y, std::int32_t rotation,
                               std::int32_t height, std::int32_t width, const char16_t* text)
    : font_(font),
      x_(x),
      y_(y),
      rotation_(rotation),
      height_(height),
      width_(width),
      text_(Convert(text, font->GetEncoding())) {}

// Text runs backwards along its axis at rotations 2 and 3: at rotation 2, a run at x 300 continues
// one at x 500 if both have the same y. A run at the very same point is no continuation.
bool DataFontOutput::IsContinuation(const DataFontOutput& other) const {
    if (font_ != other.font_) return false;
    switch (rotation_) {
        case 0: return y_ == other.y_ && x_ < other.x_;
        case 1: return x_ == other.x_ && y_ < other.y_;
        case 2: return y_ == other.y_ && x_ > other.x_;
        case 3: return x_ == other.x_ && y_ > other.y_;
        default: return false;
    }
}

// The position stays that of the first run, so each later run is compared with where the first one
// began. The other run is left empty, and printing it does nothing.
void DataFontOutput::Append(DataFontOutput& other) {
    if (font_->GetType() == DataFont::kUtility && !IsContinuation(other)) text_ += "\r\n";
    text_ += other.text_;
    other.text_.clear();
}

void DataFontOutput::Print(prtdev* device) const {
    if (text_.empty()) return;
    switch (font_->GetType()) {
        case DataFont::kLinearBarCode:
        case DataFont::kBarCode2D: return PrintBarCode(device);
        case DataFont::kRFID: return PrintRFID(device);
        case DataFont::kMagStripe: return PrintMagStripe(device);
        case DataFont::kUtility: return PrintUtility(device);
        case DataFont::kNone: return;
    }
}

void DataFontOutput::PrintBarCode(prtdev* device) const {
    auto& font = dynamic_cast<DataFont_BarCode&>(*font_);
    DataFontEncoder_BarCode encoder(text_);
    encoder.SetDataFont(&font);
    encoder.SetPrinterModel(device->GetModel());
    encoder.SetPosition(x_, y_);
    encoder.SetRotation(rotation_);
    encoder.SetHeight(height_);
    encoder.SetWidth(width_);
    // This replaces the two sizes set above, so it has to come after them.
    if (font.get_symbology() == Symbology::MaxiCode) {
        // The symbol is an inch square, whatever the size of the text.
        const bool turned = font.get_rotation() % 2 != 0;
        encoder.SetHeight(turned ? device->GetYResolution() : device->GetXResolution());
        encoder.SetWidth(turned ? device->GetXResolution() : device->GetYResolution());
    }

    if (font.GetType() == DataFont::kLinearBarCode) {
        const auto record = encoder.GetBarCodeData();
        CopySequenceToBarCode(*record);
        device->Escape(EscapeCode::DrawBarCode, record.get(), nullptr);
    } else {
        const auto record = encoder.Get2DBarCodeData();
        CopySequenceTo2DBarCode(*record);
        device->Escape(EscapeCode::Draw2DBarCode, record.get(), nullptr);
    }
}

void DataFontOutput::PrintRFID(prtdev* device) const {
    const auto record = DataFontEncoder_RFID(&dynamic_cast<DataFont_RFID&>(*font_), text_).GetRFIDData();
    CopySequenceToRecord(*record);
    device->Escape(EscapeCode::DrawRFID, record.get(), nullptr);
}

void DataFontOutput::PrintMagStripe(prtdev* device) const {
    const auto record = DataFontEncoder_MagStripe(&dynamic_cast<DataFont_MagStripe&>(*font_), text_).GetMagStripeData();
    CopySequenceToRecord(*record);
    device->Escape(EscapeCode::DrawMagStripe, record.get(), nullptr);
}

void DataFontOutput::PrintUtility(prtdev* device) const {
    // The bytes are read back with the same code page that Convert wrote them in.
    const OString command = OString::CreateUsingCodePage(text_, font_->GetEncoding());
    if (font_->GetUtilityKind() == UtilityKind::PrinterCommand) device->DrawPrinterCommandFont(command);
    if (font_->GetUtilityKind() == UtilityKind::DriverCommand) device->DrawDriverCommandFont(command);
}

}  // namespace vornask
