#pragma once

#include <vornask/cache/cache_engine.h>

namespace zpl {

/// ZPL's commands for what the printer keeps. The library decides what is stored, recalled and deleted.
class Memory : public vornask::CacheEngineBase {
public:
    using Format = vornask::CacheRecord_Format;
    using Graphic = vornask::CacheRecord_Graphic;

    void Reset(const vornask::PrinterModel* model) override;
    /// Follows each label: deletes its format from the printer when that was temporary.
    void EndLabel(vornask::prtstream& stream);

    vornask::OString Format_Name(const Format* format) const override;
    void Format_Create(vornask::prtstream& stream) override;
    void Format_Store(vornask::prtstream& stream, const Format* format) override;
    void Format_Recall(vornask::prtstream& stream, const Format* format) override;
    void Format_Delete(vornask::prtstream& stream, const Format* format) override;

    vornask::OString Graphic_Name(const Graphic* graphic) const override;
    void Graphic_Store(vornask::prtstream& stream, const Graphic* graphic) override;
    void Graphic_Recall(vornask::prtstream& stream, const Graphic* graphic) override;
    void Graphic_Delete(vornask::prtstream& stream, const Graphic* graphic) override;
};

}  // namespace zpl
