#pragma once

#include <cstdint>

#include "vornask/core/export.h"
#include "vornask/core/geometry.h"
#include "vornask/core/measurement.h"
#include "vornask/core/stock.h"
#include "vornask/platform/gdi_types.h"

namespace vornask {

class PrinterModel;

/// The job's stock as the application sees its page: on a landscape page the width is the stock's height. Sizes are in
/// dots at the job's resolution unless a name says otherwise.
class VORNASK_CORE_EXPORT StockMetrics {
public:
    /// Takes the stock that the DEVMODE names, or the model's first, in the size that the DEVMODE gives, if any.
    /// `orientation` is the page's, in quarter turns.
    void Initialize(const PrinterModel* model, const DEVMODEW& devMode, int orientation);
    void CalculateMetrics();

    OSize GetPhysicalSize() const { return physicalSize_; }
    OSize GetPhysicalSize_Microns() const { return physicalMicrons_; }
    OSize GetPhysicalSize_MM10() const;
    OSize GetPrintableSize() const { return printableSize_; }
    OSize GetPrintableSize_Microns() const { return printableMicrons_; }

    /// From the top left of the stock to that of its printable area.
    OPoint GetPrintingOffset() const { return {margins_.left, margins_.top}; }
    OPoint GetPrintingOffset_Microns() const { return {marginMicrons_.left, marginMicrons_.top}; }
    std::int32_t GetEditableMarginLeft() const { return margins_.left; }
    std::int32_t GetEditableMarginTop() const { return margins_.top; }
    std::int32_t GetEditableMarginRight() const { return margins_.right; }
    std::int32_t GetEditableMarginBottom() const { return margins_.bottom; }
    /// Where the printer's own origin lies on the page.
    OPoint GetPhysicalOffset() const { return physicalOffset_; }
    OPoint GetWindowsRelativeUserDefinedOffset() const { return userOffset_; }

    /// The printable area, all four edges included, on the page and in the printer's frame.
    ORect GetWindowsRelativeClipRegion() const { return {0, 0, printableSize_.cx - 1, printableSize_.cy - 1}; }
    ORect GetPrinterRelativeClipRegion() const;

    /// In microns.
    std::int32_t GetUnprintableWidth() const { return stock_.unprintableWidth.Microns(); }
    bool IsSheetStock() const { return stock_.sheet; }
    /// Whether the stock is a roll with margins.
    bool HasUnprintableMargins() const { return !stock_.sheet && !marginMicrons_.IsRectNull(); }
    bool IsVariableLength() const { return stock_.variableLength; }
    Measurement GetVariablePageTopMargin() const { return stock_.variableTopMargin; }
    Measurement GetVariablePageBottomMargin() const { return stock_.variableBottomMargin; }

private:
    Stock stock_;
    OSize resolution_;
    int orientation_ = 0;
    bool printerTurned_ = false;  ///< The printer's x axis is the page's y axis.

    OSize physicalMicrons_;
    OSize printableMicrons_;
    ORect marginMicrons_;
    OSize physicalSize_;
    OSize printableSize_;
    ORect margins_;
    OPoint physicalOffset_;
    OPoint userOffset_;
};

}  // namespace vornask
