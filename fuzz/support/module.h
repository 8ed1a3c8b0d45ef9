#pragma once

#include "vornask/cache/cache_engine.h"

#include "cache/caching_printer.h"
#include "job_control/cutting_device.h"

namespace vornask::fuzz {

/// A language module that uses all that the library offers it: it counts labels for a cutter, caches formats and
/// graphics, turns tags into variables, and asks each field what a real module would.
class Module : public test::CuttingDevice {
public:
    explicit Module(PrinterModel* model);

    void EndPage() override;

    using CuttingDevice::Draw;
    void DrawLine(const QDLineData& line) override;
    void DrawBox(const QDBoxData& box) override;
    void Draw(SBITMAP& bitmap) override;
    void Draw(TextData& text) override;
    void Draw(MagneticStripeData& stripe) override;
    void Draw(RFIDData& tag) override;
    void Draw(BarcodeData2D& barcode) override;
    void Draw(BarcodeData1D& barcode) override;

private:
    class Engine : public test::LineEngine {
    public:
        // Deleting each of many thousand identifiers is honest work, and too slow here.
        void Format_DeleteAll(prtstream& stream) override;
        void Graphic_DeleteAll(prtstream& stream) override;

    private:
        bool HasFewIDs() const;
    };

    template <class Field, class Drawn>
    Field& Add(const Drawn& drawn);

    Engine engine_;
};

}  // namespace vornask::fuzz
