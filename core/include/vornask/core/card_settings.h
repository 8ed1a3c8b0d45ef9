#pragma once

// What a card printer prints with. Side 0 is the front and side 1 the back.

#include <string>
#include <string_view>

#include "vornask/core/export.h"
#include "vornask/core/geometry.h"
#include "vornask/core/printer_description.h"

namespace vornask {

class PrinterModel;

/// The ribbon that is loaded: a monochrome one until `Reload` finds another.
class VORNASK_CORE_EXPORT RibbonSettings {
public:
    /// Takes the ribbon that "Settings:Ribbon/Type" names, or the model's first.
    void Reload(const PrinterModel* model);

    bool IsMonochromeRibbon() const { return ribbon_.monochrome; }
    bool HasColorPanels(int side) const { return Panels(side).color; }
    bool HasBlackResinPanel(int side) const { return Panels(side).blackResin; }
    bool HasBlackDyePanel(int side) const { return Panels(side).blackDye; }
    bool HasOverlay(int side) const { return Panels(side).overlay; }
    bool HasUvPanel(int side) const { return Panels(side).uv; }
    bool HasInhibitorPanel(int side) const { return Panels(side).inhibitor; }

private:
    const RibbonPanels& Panels(int side) const { return side == 0 ? ribbon_.front : ribbon_.back; }

    RibbonDescription ribbon_;
};

/// How much of one side of a card an overlay or an inhibitor panel covers.
class VORNASK_CORE_EXPORT CardCoverageSettings {
public:
    CardCoverageSettings(std::string_view panel, int side);

    /// Covers a card of that size but for the margin of a setting such as "Settings:Overlay/Front Margin". All lengths
    /// are tenths of a millimetre.
    void Reload(const PrinterModel* model, OSize cardSize);
    /// Null when nothing is covered.
    const ORect& GetCoveredArea() const { return area_; }

private:
    std::string marginSetting_;
    ORect area_;
};

}  // namespace vornask
