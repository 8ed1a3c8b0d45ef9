#pragma once

#include <vornask/device/prtdev.h>

#include "zpl_memory.h"

namespace zpl {

/// The language module: it makes a field of everything that is drawn, and at the end of the page has them write ZPL.
class Device : public vornask::prtdev {
public:
    explicit Device(vornask::PrinterModel* model);
    ~Device() override;

    void CreatePrtConfigDependencies() override { SetPrtConfigDependencies({}); }
    void Release() override { delete this; }

    using prtdev::Draw;
    void DrawLine(const vornask::QDLineData& line) override;
    void DrawBox(const vornask::QDBoxData& box) override;
    void Draw(vornask::SBITMAP& bitmap) override;
    void Draw(vornask::TextData& text) override;
    void Draw(vornask::RFIDData& tag) override;
    void Draw(vornask::BarcodeData2D& barcode) override;
    void Draw(vornask::BarcodeData1D& barcode) override;
    void EndPage() override;

private:
    template <class Field, class Drawn>
    void Add(Drawn& drawn) {
        AddFieldToCurrentSide(std::make_unique<Field>(drawn, GetCurrentSideFieldCollection()));
    }

    Memory memory_;
};

}  // namespace zpl
