#include "zpl_fields.h"

#include <algorithm>
#include <new>

#include <vornask/cache/cache_engine.h>
#include <vornask/datafonts/format_code128.h>
#include <vornask/datafonts/format_maxicode.h>
#include <vornask/device/prtdev.h>
#include <vornask/fields/field_data.h>
#include <vornask/graphics/transform_graphics.h>
#include <vornask/templates/processor.h>

namespace zpl {

using namespace vornask;

namespace {

/// ZPL's letter for a number of quarter turns anticlockwise.
char Turned(int rotation) { return "NBIR"[rotation]; }

/// Writes the data of a field so that none of it can be taken for a command.
void WriteData(prtstream& stream, const OString& data) {
    stream << "^FH^FD";
    for (const char byte : data.Narrow()) {
        const bool plain = byte >= ' ' && byte < '~' && byte != '^' && byte != '_';
        stream << (plain ? std::string(1, byte) : '_' + Hex(byte));
    }
    stream << "^FS" << endl;
}

void WriteRectangle(prtstream& stream, int x, int y, int width, int height, int thickness) {
    stream << "^FO" << x << ',' << y << "^GB" << width << ',' << height << ',' << thickness << "^FS" << endl;
}

/// In Code 128 data '>' opens a code, and these three characters have codes of their own.
bool WriteAsCode(std::uint16_t /*codeSet*/, unsigned char byte, OTypedArray<unsigned char>& output) {
    if (byte != '>' && byte != '^' && byte != '~') return false;
    output.Push('>');
    output.Push(byte == '>' ? '0' : byte == '^' ? '<' : '=');
    return true;
}

/// Printable text needs only the code sets B and C.
OString Code128Data(const OString& data) {
    FormatCode128 format(data);
    format.StartB(">:");
    format.StartC(">;");
    format.SwitchB(">6");
    format.SwitchC(">5");
    format.FNC1(">8");
    format.FNC2(">3");
    format.FNC3(">2");
    format.FNC4B(">6");
    format.SetEncodeCallback(WriteAsCode);
    const OString text = format.Format();
    // Some renderers lose a last character that stands alone behind a code. A last switch adds no data and saves it.
    return text[text.GetLength() - 3] == u'>' ? text + ">5" : text;
}

/// The bytes to print. The field's own data holds each marker doubled.
OString PrintData(const prtfield_barcode& field) {
    FieldData data;
    data.Set(&field);
    return data.GetData();
}

}  // namespace

std::string Hex(unsigned char byte) { return {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 0xF]}; }

void LineField::Phase(int phase) {
    if (phase != kWriteFormat) return;
    const int width = IsVertical() ? GetThickness() : GetLength();
    const int height = IsVertical() ? GetLength() : GetThickness();
    WriteRectangle(*GetStream(), GetX(), GetY(), width, height, GetThickness());
}

void BoxField::Phase(int phase) {
    if (phase == kWriteFormat) WriteRectangle(*GetStream(), GetX(), GetY(), GetWidth(), GetHeight(), GetThickness());
}

TextField::TextField(const TextData& text, FieldCollection* collection) : prtfield_text(text, collection) {
    FieldData data;
    data.Set(this);
    value_ = data.GetData();
    if (!data.IsPCTData()) return;

    PrinterCodeTemplateProcessor& variables = *GetEngine()->GetPctProcessor();
    TextData rewritten = text;
    variables.Parse(&rewritten);
    variables.DeclarePctVariables();
    variable_ = OString::Raw(rewritten.GetString());
    variables.ReplaceVariablePlaceholderValues(variable_, PctVarType::String);
}

void TextField::Phase(int phase) {
    prtstream& stream = *GetStream();
    if (phase == kWriteFormat) {
        stream << GetCodePageSelect() << "^FT" << GetX() << ',' << GetY();
        stream << GetFontSelect() << Turned(GetRotation()) << ',' << GetHeight() << ',' << GetHeight();
        if (variable_.IsEmpty()) return WriteData(stream, value_);
        stream << variable_ << "^FS" << endl;
    } else if (phase == kWriteData && !variable_.IsEmpty()) {
        WriteData(stream << variable_, value_);
    }
}

void BarcodeField::Phase(int phase) {
    if (phase == kWriteFormat) Is1D() ? WriteLinear(*GetStream()) : Write2D(*GetStream());
}

void BarcodeField::WriteLinear(prtstream& stream) const {
    if (!IsCode128() && !IsEAN13()) return;
    stream << "^FT" << GetX() << ',' << GetY() << "^BY" << GetNarrowBar() << (IsCode128() ? "^BC" : "^BE");
    stream << Turned(GetRotation()) << ',' << GetHeight() << ',' << (HRVisible() ? 'Y' : 'N');
    const OString data = PrintData(*this);
    WriteData(stream, IsCode128() ? Code128Data(data) : data);
}

// ZPL does not turn these two, which scan in any direction.
void BarcodeField::Write2D(prtstream& stream) const {
    if (!Is_QRCode() && !Is_MaxiCode()) return;
    stream << "^FO" << GetBounds().left << ',' << GetBounds().top;
    const OString data = PrintData(*this);
    if (Is_QRCode()) {
        WriteData(stream << "^BQN,2," << GetNarrowBar(), OString::Raw("MA,") + data);
    } else {
        const FormatMaxiCode message(data, MaxiCode_GetMode());
        WriteData(stream << "^BD" << MaxiCode_GetMode(), message.Format("%cs%cc%p%h%sm"));
    }
}

void TagField::Phase(int phase) {
    // The printer ignores the position. It keeps the data out of sight in renderers that take it for text.
    if (phase == kWriteData) WriteData(*GetStream() << "^FT0,0^RFW,H", GetData());
}

ImageField::ImageField(SBITMAP& page, FieldCollection* collection) : prtfield_image(collection) {
    if (!page.ScanSize({0, 0, page.GetWidth() - 1, page.GetHeight() - 1}, 0)) return;
    page.SetOrientation(GetEngine()->GetOrientation());
    const TransformGraphics placed(*GetEngine(), page, RotationFlag::None);
    if (!placed.IsValid()) throw std::bad_alloc();

    Allocate(placed.GetGraphicWidth(), placed.GetGraphicHeight(), 1);
    for (int y = 0; y < GetRows(); ++y) std::copy_n(page.ProcessedScanline(y, 0), GetByteWidth(), GetRow(y, 0));
    const OPoint corner = {placed.GetX(RotationFlag::None), placed.GetY(RotationFlag::None)};
    SetBounds(corner.x, corner.y, corner.x + GetWidth() - 1, corner.y + GetRows() - 1);
}

void ImageField::Phase(int phase) {
    if (GetRows() == 0) return;
    CacheEngineBase& memory = *GetEngine()->GetCacheEngine();
    if (phase == kStoreGraphics) {
        memory.UseGraphic(*GetStream(), this, GraphicUse::ByPage);
        if (!IsStored()) memory.Store(*GetStream(), *this);
    } else if (phase == kWriteFormat) {
        memory.Recall(*GetStream(), *this);
    }
}

}  // namespace zpl
