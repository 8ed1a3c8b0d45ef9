#include "zpl_memory.h"

#include <vornask/device/prtdev.h>

#include "zpl_fields.h"

namespace zpl {

using namespace vornask;

namespace {

/// The size of the image in bytes, the bytes of a row, and the rows in hexadecimal, as ~DG and ^GF take them.
void WriteRows(prtstream& stream, const prtfield_image& image) {
    stream << image.GetStoredSize() << ',' << image.GetByteWidth() << ',';
    for (int y = 0; y < image.GetRows(); ++y) {
        for (int x = 0; x < image.GetByteWidth(); ++x) stream << Hex(image.GetRow(y, 0)[x]);
    }
}

}  // namespace

void Memory::Reset(const PrinterModel* model) {
    CacheEngineBase::Reset(model);
    const QDCacheSettings settings = {.CacheSize = 1024 * 1024, .FormatIDMax = 99, .GraphicIDMax = 99};
    SetCacheSettings(&settings);
}

// Drive E is flash memory, which keeps its content when the printer is switched off. A temporary format, which no
// record keeps, goes to drive R, the printer's working memory, and is deleted once its label is written.
OString Memory::Format_Name(const Format* format) const {
    if (format->IsTemporary()) return "R:TEMP.ZPL";
    return OString("E:F") << format->GetID() << ".ZPL";
}

OString Memory::Graphic_Name(const Graphic* graphic) const { return OString("E:G") << graphic->GetID() << ".GRF"; }

void Memory::Format_Create(prtstream& /*stream*/) { GetDevice()->Phase(kWriteFormat, kFrontSide); }

void Memory::Format_Store(prtstream& stream, const Format* format) {
    stream << "^XA^DF" << Name(format) << "^FS" << endl;
    format->Send(stream);
    stream << "^XZ" << endl;
}

void Memory::Format_Recall(prtstream& stream, const Format* format) {
    stream << "^XF" << Name(format) << "^FS" << endl;
}

void Memory::Format_Delete(prtstream& stream, const Format* format) {
    stream << "^XA^ID" << Name(format) << "^FS^XZ" << endl;
}

void Memory::EndLabel(prtstream& stream) {
    const Format* format = GetCurrentFormat();
    if (format && format->IsTemporary()) Format_Delete(stream, format);
}

// A temporary graphic has no identifier of its own, and nothing would delete it: it is printed in place instead.
void Memory::Graphic_Store(prtstream& stream, const Graphic* graphic) {
    if (graphic->IsTemporary()) return;
    WriteRows(stream << "~DG" << Name(graphic) << ',', *GetImage());
    stream << endl;
}

void Memory::Graphic_Recall(prtstream& stream, const Graphic* graphic) {
    const prtfield_image& image = *GetImage();
    stream << "^FO" << image.GetBounds().left << ',' << image.GetBounds().top;
    if (graphic->IsTemporary()) {
        WriteRows(stream << "^GFA," << image.GetStoredSize() << ',', image);
        stream << "^FS" << endl;
    } else {
        stream << "^XG" << Name(graphic) << ",1,1^FS" << endl;
    }
}

void Memory::Graphic_Delete(prtstream& stream, const Graphic* graphic) {
    stream << "^XA^ID" << Name(graphic) << "^FS^XZ" << endl;
}

}  // namespace zpl
