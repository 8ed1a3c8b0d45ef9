#pragma once

#include <cstdint>
#include <vector>

#include "vornask/core/byte_view.h"
#include "vornask/core/export.h"
#include "vornask/core/printer_description.h"
#include "vornask/core/printer_info.h"
#include "vornask/core/registry.h"

namespace vornask {

/// The printer as one device sees it. Nearly every answer is a member of its `PrinterDescription`, which says what the
/// answer means.
class VORNASK_CORE_EXPORT PrinterModel {
public:
    explicit PrinterModel(PrinterInfo printer);
    /// The model of a printer of its own.
    explicit PrinterModel(PrinterDescription description) : PrinterModel(PrinterInfo(std::move(description))) {}

    static PrinterModel* Create(const PrinterInfo& printer) { return new PrinterModel(printer); }
    /// Deletes the model, if there is one, and clears the pointer.
    static void Destroy(PrinterModel** model);

    const PrinterInfo& GetPrinterInfo() const { return printer_; }
    const PrinterDescription& GetDescription() const { return described_; }
    const OString& GetPrinterName() const { return described_.name; }
    PrinterRegistry GetRegistry() const { return printer_.GetRegistry(); }
    bool UseDataCache() const { return described_.useDataCache; }
    PrinterModelDataCache& GetDataCache() const { return printer_.GetDataCache(); }
    void FlushDataCache() const { GetDataCache().Flush(); }

    // Resolution and orientation.
    std::int32_t GetXResolution() const { return described_.xResolution; }
    std::int32_t GetYResolution() const { return described_.yResolution; }
    std::int32_t GetMapResolution() const { return described_.mapResolution; }
    /// Dots at `resolution` in the unit of the printer's commands; unchanged when the model does not map.
    std::int32_t MapResolution(std::int32_t dots, std::int32_t resolution) const {
        return described_.mapResolution == 0 ? dots : MathUtility::MulDivS(dots, described_.mapResolution, resolution);
    }
    CoordinateSystem GetNaturalCoordinateSystem() const { return described_.coordinateSystem; }
    std::int32_t GetNaturalOrientation() const { return described_.naturalOrientation; }
    std::int32_t GetOrientationAdjustment() const { return described_.orientationAdjustment; }
    bool CanFlip180() const { return described_.canFlip180; }
    bool CanMirror() const { return described_.canMirror; }
    bool CanNegative() const { return described_.canNegative; }

    // Media.
    Tracking GetTracking() const { return described_.tracking; }
    bool IsLeftTracked() const { return described_.tracking == Tracking::Left; }
    bool IsRightTracked() const { return described_.tracking == Tracking::Right; }
    bool IsCenterTracked() const { return described_.tracking == Tracking::Center; }
    bool OriginFollowsMedia() const { return described_.originFollowsMedia; }
    Measurement GetMaxPrintWidth() const { return described_.maxPrintWidth; }
    Measurement GetPaperLengthMin() const { return described_.paperLengthMin; }
    Measurement GetPaperLengthMax() const { return described_.paperLengthMax; }
    Measurement GetVariablePageLengthBottomMarginMinimum() const { return described_.variableBottomMarginMin; }
    bool GetStockDefinesResolution() const { return described_.stockDefinesResolution; }
    bool PreciseStockDimensionHandling() const { return described_.preciseStockDimensions; }
    bool SupportsStockLookup() const { return described_.stockLookup; }
    /// `selector` chooses among the names of a stock, of which there is only number 0. False when there is no such
    /// name.
    bool GetStockName(const Stock& stock, std::uint32_t selector, OString& name) const;
    std::int32_t GetCutIntervalMax() const { return described_.cutIntervalMax; }
    std::int32_t GetMaxExtendedCopies() const { return described_.maxExtendedCopies; }

    // Fields.
    Anchor GetTextPositionAnchor() const { return described_.textAnchor; }
    bool IsTextRelative() const { return described_.textRelative; }
    Anchor GetBarcodePositionAnchor() const { return described_.barcodeAnchor; }
    bool IsBarcodeRelative() const { return described_.barcodeRelative; }
    Anchor GetLinePositionAnchor() const { return described_.lineAnchor; }
    ThicknessAnchor GetLineThicknessAnchor() const { return described_.lineThicknessAnchor; }
    std::int32_t GetMaxLineThickness() const { return described_.maxLineThickness; }
    Anchor GetBoxPositionAnchor() const { return described_.boxAnchor; }
    ThicknessAnchor GetBoxThicknessAnchor() const { return described_.boxThicknessAnchor; }
    std::int32_t GetMaxBoxThickness() const { return described_.maxBoxThickness; }
    bool CanFillBox() const { return described_.canFillBox; }
    std::int32_t GetDrawLineWhiteOnBlack() const { return described_.drawLineWhiteOnBlack; }

    // Bar codes and tags.
    bool SupportsDataMatrixPrefixMacro5() const { return described_.dataMatrixMacro5; }
    bool SupportsDataMatrixPrefixMacro6() const { return described_.dataMatrixMacro6; }
    bool QRFontSupportsFunc1() const { return described_.qrFontFunc1; }
    bool SupportsXDimensionList() const { return !described_.xDimensions.empty(); }
    const std::vector<QDBarcodeXdimensionData>& GetXDimensionList() const { return described_.xDimensions; }
    bool SupportsRatioList() const { return !described_.ratios.empty(); }
    const std::vector<QDBarcodeRatioData>& GetRatioList() const { return described_.ratios; }
    /// Makes `tagType` the type to print with: the configured one, or when that is 0 the one given. Answers false, and
    /// leaves it, when the printer cannot encode that type.
    bool MapRFIDTagType(std::uint32_t configured, std::uint32_t& tagType) const;

    // Colour and cards.
    bool IsCardPrinter() const { return described_.kind != PrinterKind::Label; }
    bool IsThermalCardPrinter() const {
        return described_.kind == PrinterKind::ThermalCard || IsDyeSublimationPrinter();
    }
    bool IsDyeSublimationPrinter() const { return described_.kind == PrinterKind::DyeSublimationCard; }
    bool IsInkjetCardPrinter() const { return described_.kind == PrinterKind::InkjetCard; }
    bool IsUV24() const { return described_.uv24; }
    bool IsColorMatchingDisabled() const { return described_.colorMatchingDisabled; }
    bool SupportsOverlay() const { return described_.overlay; }
    bool SupportsInhibitorPanel() const { return described_.inhibitorPanel; }
    const OString& GetDefaultSmartCardContactEncoder() const { return described_.contactEncoder; }
    const OString& GetDefaultSmartCardContactlessEncoder() const { return described_.contactlessEncoder; }
    /// The encoders that the user chose in the settings; empty when there is no choice.
    OString GetAssociatedSmartCardContactEncoderName() const;
    OString GetAssociatedSmartCardContactlessEncoderName() const;

    const OString& GetDefaultPassthroughStartingEscapeSequence() const { return described_.passthroughStart; }
    const OString& GetDefaultPassthroughEndingEscapeSequence() const { return described_.passthroughEnd; }

    // Fonts.
    bool IsTextSupported() const { return described_.fonts.textSupported; }
    const OString& GetFontPrefix() const { return described_.fonts.prefix; }
    bool SuppressDataFontPrefix() const { return described_.fonts.suppressDataFontPrefix; }
    bool CanVerticalText() const { return described_.fonts.verticalText; }
    bool CanScaleTextAnisotropic() const { return described_.fonts.anisotropicScaling; }
    bool CanRotateTextAnyAngle() const { return described_.fonts.rotateAnyAngle; }
    bool CanRotateText90() const { return described_.fonts.rotate90; }
    bool SupportsBitmapMagnificationLimit() const { return described_.fonts.bitmapMagnificationLimit; }
    bool IsTestPageUseTextWithPrinterFontSet() const { return described_.fonts.testPageUsesPrinterFonts; }
    bool UseStockSpecificFonts() const { return described_.fonts.stockSpecific; }
    /// False when the stock lists no fonts. A stock that names no default has the default printer font.
    bool GetStockFonts(const Stock& stock, std::vector<PrinterModelFont>& fonts, OString& defaultFont) const;
    OStringArray GetFontGroups() const;
    /// Null when the model has no such group.
    const FontGroup* GetFontGroup(const OString& name) const;
    /// A null view when the model has no such font.
    ByteView GetPFM(const OString& name) const;
    /// Of the default printer font (0) or the default screen font (1).
    const OString& GetDefaultFontName(int which) const { return GetDefaultFont(which).name; }
    std::uint16_t GetDefaultFontWeight(int which) const { return GetDefaultFont(which).weight; }
    std::uint16_t GetDefaultFontSize(int which) const { return GetDefaultFont(which).size; }

    // Encodings. A name that the model does not know has empty answers.
    const OString& GetTrueTypeClassName() const { return described_.fonts.trueTypeClass; }
    const OString& GetTrueTypeSymbolFontClassName() const { return described_.fonts.trueTypeSymbolClass; }
    OStringArray GetDefaultEncodings() const;
    OStringArray GetAvailableEncodings(const OString& encodingClass) const;
    /// Joined by commas.
    OString GetEncodingClasses(const OString& encoding) const;
    OString GetCodePageSelect(const OString& encoding) const;
    OString GetCodePageMapping(const OString& encoding) const;
    const std::u16string& GetEncodingTable(const OString& encoding) const { return FindEncoding(encoding).table; }

    // The framework's records.
    const QDCapabilitiesData* GetQDM() const { return &described_.capabilities; }
    const QDCapabilitiesData* GetCapabilitiesData() const { return &described_.capabilities; }
    const QDDriverInfo* GetDriverInfo() const { return &described_.driverInfo; }
    const QDManufacturerInfo* GetManufacturerInfo() const { return &described_.manufacturerInfo; }
    const QDClockCapabilities* GetClockCapabilities() const { return &described_.clockCapabilities; }
    const QDTemplateCapabilities* GetTemplateCapabilities() const { return &described_.templateCapabilities; }
    const QDMagStripeCapabilities* GetMagStripeCapabilities() const { return &described_.magStripeCapabilities; }
    /// This model's own copy, which its device may change.
    QDRFIDCapabilities* GetRFIDCapabilities() { return &rfidCapabilities_; }
    const QDRFIDCapabilities* GetRFIDCapabilities() const { return &rfidCapabilities_; }

private:
    const DefaultFont& GetDefaultFont(int which) const {
        return which == 0 ? described_.fonts.defaultPrinterFont : described_.fonts.defaultScreenFont;
    }
    const EncodingDescription& FindEncoding(const OString& name) const;

    PrinterInfo printer_;
    const PrinterDescription& described_;
    QDRFIDCapabilities rfidCapabilities_;
};

}  // namespace vornask
