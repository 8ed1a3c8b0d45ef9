#include "zpl_memory.h"

#include <vornask/device/prtdev.h>

#include "zpl_fields.h"

namespace zpl {

using namespace vornask;

void Memory::Reset(const PrinterModel* model) {
    CacheEngineBase::Reset(model);
    const QDCacheSettings settings = {.CacheSize = 1024 * 1024, .FormatIDMax = 99, .GraphicIDMax = 99};
    SetCacheSettings(&settings);
}

// Drive E is flash memory, which keeps its content when the printer is switched off.
OString Memory::Format_Name(const Format* format) const { return OString("E:F") << format->GetID() << ".ZPL"; }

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

void Memory::Graphic_Store(prtstream& stream, const Graphic* graphic) {
    const prtfield_image& image = *GetImage();
    stream << "~DG" << Name(graphic) << ',' << image.GetStoredSize() << ',' << image.GetByteWidth() << ',';
    for (int y = 0; y < image.GetRows(); ++y) {
        for (int x = 0; x < image.GetByteWidth(); ++x) stream << Hex(image.GetRow(y, 0)[x]);
    }
    stream << endl;
}

void Memory::Graphic_Recall(prtstream& stream, const Graphic* graphic) {
    const ORect place = GetImage()->GetBounds();
    stream << "^FO" << place.left << ',' << place.top << "^XG" << Name(graphic) << ",1,1^FS" << endl;
}

void Memory::Graphic_Delete(prtstream& stream, const Graphic* graphic) {
    stream << "^XA^ID" << Name(graphic) << "^FS^XZ" << endl;
}

}  // namespace zpl
