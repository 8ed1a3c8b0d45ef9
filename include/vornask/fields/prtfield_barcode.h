#pragma once

#include <cstdint>
#include <string>

#include "vornask/core/string.h"
#include "vornask/export.h"
#include "vornask/fields/prtfield.h"
#include "vornask/foundation/label_data.h"
#include "vornask/foundation/markers.h"

namespace vornask {

/// The field of one bar code or 2D code. It shares the record's header and has its own copy of the data.
///
/// Positions and sizes are in the unit of the printer's commands unless a name says otherwise. A getter that belongs
/// to another symbology, or to the other kind of record, answers 0 or false.
class VORNASK_EXPORT prtfield_barcode : public prtfield {
    // These stand first so that the getters below know their types. What the field does not hold reads as zeros.
    static constexpr QDBarCodeData kNoLinear{};
    static constexpr QD2DBarCodeData kNoTwoD{};
    const QDBarCodeData& Linear() const { return linear_.GetBarcode() ? *linear_.GetBarcode() : kNoLinear; }
    const QD2DBarCodeData& TwoD() const { return twoD_.GetBarcode() ? *twoD_.GetBarcode() : kNoTwoD; }
    const QD2DBarCodeData& TwoD(std::uint16_t symbology) const {
        return TwoD().Symbology == symbology ? TwoD() : kNoTwoD;
    }
    const auto& Aztec() const { return TwoD(Symbology::Aztec).Parameters.Aztec; }
    const auto& Code49() const { return TwoD(Symbology::Code49).Parameters.Code49; }
    const auto& Composite() const { return TwoD(Symbology::Composite).Parameters.Composite; }
    const auto& DataMatrix() const { return TwoD(Symbology::DataMatrix).Parameters.DataMatrix; }
    const auto& HanXin() const { return TwoD(Symbology::HanXin).Parameters.HanXin; }
    const auto& MaxiCode() const { return TwoD(Symbology::MaxiCode).Parameters.MaxiCode; }
    const auto& MicroPDF417() const { return TwoD(Symbology::MicroPDF417).Parameters.MicroPDF417; }
    const auto& MicroQRCode() const { return TwoD(Symbology::MicroQRCode).Parameters.QRCode; }
    const auto& PDF417() const { return TwoD(Symbology::PDF417).Parameters.PDF417; }
    const auto& QRCode() const { return TwoD(Symbology::QRCode).Parameters.QRCode; }
    const auto& RSS() const { return TwoD(Symbology::RSS).Parameters.RSS; }

public:
    prtfield_barcode(const BarcodeData1D& barcode, FieldCollection* collection);
    prtfield_barcode(const BarcodeData2D& barcode, FieldCollection* collection);

    bool IsBarCodeField() const override { return true; }
    /// With room for the human-readable line when that is printed.
    ORect GetBounds() const override;
    /// The bounds and the conversions of the height follow an override of these two.
    virtual int GetY() const { return is2D_ ? TwoD().Y : Linear().Y; }
    virtual int GetHeight() const { return is2D_ ? TwoD().Height : Linear().Height; }

    bool Is1D() const { return !is2D_; }
    bool Is2D() const { return is2D_; }

    // The data, and the bytes in it that stand for DEL and pilcrow. No code page translates a bar code's markers.
    /// Each DEL and pilcrow in it is doubled, and template tags stand as they were drawn. Print the data of a
    /// `FieldData` instead: `FieldData data; data.Set(this);` and then `data.GetData()`.
    const char* GetData() const { return data_.c_str(); }
    /// Leaves the record as it is.
    void SetData(const char* data) { data_ = data ? data : ""; }
    static OString GetPreCodePageSpecialCharacters() { return MarkerCharacters(); }
    OString GetPostCodePageSpecialCharacters() const { return MarkerCharacters(); }
    OString GetSpecialCharacters() const {
        return GetPreCodePageSpecialCharacters() + GetPostCodePageSpecialCharacters();
    }
    char GetDelChr() const { return kDel; }
    char GetPilcrowChr() const { return kPilcrow; }
    /// True for a text of at least one character that holds nothing but decimal digits.
    bool IsNumeric(const OString& text) const { return IsAllDigits(text.Narrow()); }

    // Where the symbol stands, and its size before it is turned.
    int GetX() const { return is2D_ ? TwoD().X : Linear().X; }
    int GetWidth() const { return is2D_ ? TwoD().Width : Linear().Width; }
    /// Quarter turns.
    int GetRotation() const { return is2D_ ? TwoD().Rotation : Linear().Rotation; }
    int GetWidthInPixels() const;
    int GetHeightInPixels() const;
    /// Rounded down.
    int GetHeightInMillimeters() const;

    // Its bars.
    /// Of a 2D code, the module width.
    int GetNarrowBar() const { return is2D_ ? TwoD().NarrowBar : Linear().NarrowBar; }
    int GetWideBar() const { return Linear().WideBar; }
    int GetNarrowSpace() const { return Linear().NarrowSpace; }
    int GetWideSpace() const { return Linear().WideSpace; }
    int GetRatioWhole() const { return Linear().RatioWhole; }
    /// Hundredths.
    int GetRatioFraction() const { return Linear().RatioFraction; }

    // What is printed beside the data.
    bool HRVisible() const { return (is2D_ ? TwoD().HRVisible : Linear().HRVisible) != 0; }
    bool HRAbove() const { return (is2D_ ? TwoD().HRAbove : Linear().HRAbove) != 0; }
    bool CheckDigit() const { return Linear().CheckDigit != 0; }
    bool CheckDigitVisible() const { return Linear().CheckDigitVisible != 0; }
    char GetStartCharacter() const { return static_cast<char>(Linear().StartCharacter); }
    char GetStopCharacter() const { return static_cast<char>(Linear().StopCharacter); }
    /// The digits of a UPC or EAN add-on.
    int GetSupplementalLength() const { return IsUPC() ? Linear().SupplementalLength : 0; }

    // What the field is from label to label.
    bool IsFormatMode() const { return (is2D_ ? TwoD().FormatMode : Linear().FormatMode) != 0; }
    bool IsSerialized() const { return (is2D_ ? TwoD().Serialized : Linear().Serialized) != 0; }
    std::int32_t SerializeBy() const { return is2D_ ? TwoD().SerializeBy : Linear().SerializeBy; }
    const SerializationParametersPtr& GetSerializationParameters() const {
        return is2D_ ? twoD_.GetSerializationParameters() : linear_.GetSerializationParameters();
    }

    // Its symbology.
    std::uint16_t GetSymbology() const { return is2D_ ? TwoD().Symbology : Linear().Symbology; }
    bool IsCode93() const { return GetSymbology() == Symbology::Code93; }
    bool IsCode128() const { return GetSymbology() == Symbology::Code128; }
    bool IsCodabar() const { return GetSymbology() == Symbology::Codabar; }
    bool IsMSIPlessey() const { return GetSymbology() == Symbology::MSIPlessey; }
    bool IsUPCA() const { return GetSymbology() == Symbology::UPCA; }
    bool IsUPCE() const { return GetSymbology() == Symbology::UPCE; }
    bool IsEAN13() const { return GetSymbology() == Symbology::EAN13; }
    bool IsEAN8() const { return GetSymbology() == Symbology::EAN8; }
    bool IsPostNet() const { return GetSymbology() == Symbology::PostNet; }
    bool Is_PDF417() const { return GetSymbology() == Symbology::PDF417; }
    bool Is_DataMatrix() const { return GetSymbology() == Symbology::DataMatrix; }
    bool Is_MaxiCode() const { return GetSymbology() == Symbology::MaxiCode; }
    bool Is_QRCode() const { return GetSymbology() == Symbology::QRCode; }
    bool IsAustralia4State() const { return GetSymbology() == Symbology::Australia4State; }
    bool IsCode11() const { return GetSymbology() == Symbology::Code11; }
    bool Is_Code49() const { return GetSymbology() == Symbology::Code49; }
    bool Is_MicroPDF417() const { return GetSymbology() == Symbology::MicroPDF417; }
    bool Is_Aztec() const { return GetSymbology() == Symbology::Aztec; }
    bool Is_RSS() const { return GetSymbology() == Symbology::RSS; }
    bool Is_Composite() const { return GetSymbology() == Symbology::Composite; }
    bool IsPlanetCode() const { return GetSymbology() == Symbology::PlanetCode; }
    bool Is_MicroQRCode() const { return GetSymbology() == Symbology::MicroQRCode; }
    bool IsUSPS4State() const { return GetSymbology() == Symbology::USPS4State; }
    bool IsHanXinCode() const { return GetSymbology() == Symbology::HanXin; }
    /// UPC-A, UPC-E, EAN-13 or EAN-8.
    bool IsUPC() const { return IsUPCA() || IsUPCE() || IsEAN13() || IsEAN8(); }

    /// A `Code128Mode`.
    std::uint32_t Code128_GetMode() const { return Code128Options() & Code128Option::ModeMask; }
    /// By its option, or by data that begins with a start character and FNC1.
    bool Code128_IsUCCEAN() const;
    bool Code128_IsUCCEAN_SingleAI() const { return (Code128Options() & Code128Option::SingleAI) != 0; }
    /// The first byte of the data.
    std::uint8_t Code128_GetStartingByte() const;
    /// The GS1 application identifier that the data begins with. One of two or three digits is answered only when it is
    /// known to be the only one: by the option, or as the data is exactly an SSCC or a GTIN. Any other four digits are
    /// answered as they are.
    OString Code128_GetAI() const;

    int Aztec_GetErrorCorrection() const { return Aztec().ErrorCorrection; }
    int Aztec_GetLayers() const { return Aztec().Layers; }
    int Aztec_GetType() const { return Aztec().Type; }
    bool Aztec_WhiteOnBlack() const { return Aztec().WhiteOnBlack != 0; }

    int Code49_GetRowHeight() const { return Code49().RowHeight; }
    int Code49_GetMode() const { return Code49().Mode; }

    int PDF417_GetErrorLevel() const { return PDF417().ErrorLevel; }
    bool PDF417_Truncate() const { return PDF417().Truncate != 0; }
    int PDF417_GetColumns() const { return PDF417().Columns; }
    int PDF417_GetRows() const { return PDF417().Rows; }
    int PDF417_GetRowHeight() const { return PDF417().RowHeight; }

    int MicroPDF417_GetErrorLevel() const { return MicroPDF417().ErrorLevel; }
    int MicroPDF417_GetColumns() const { return MicroPDF417().Columns; }
    int MicroPDF417_GetRows() const { return MicroPDF417().Rows; }
    int MicroPDF417_GetRowHeight() const { return MicroPDF417().RowHeight; }

    int MaxiCode_GetMode() const { return MaxiCode().Mode; }
    bool MaxiCode_HasZipperBlock() const { return MaxiCode().ZipperBlock != 0; }
    bool MaxiCode_HasContrastBlock() const { return MaxiCode().ContrastBlock != 0; }
    int MaxiCode_GetMaxCodes() const { return MaxiCode().MaxCodes; }
    int MaxiCode_GetCurrentCode() const { return MaxiCode().CurrentCode; }

    int HanXinCode_GetSymbolVersion() const { return HanXin().SymbolVersion; }
    int HanXinCode_GetErrorCorrection() const { return HanXin().ErrorCorrection; }
    int HanXinCode_GetMaskPattern() const { return HanXin().MaskPattern; }

    int DataMatrix_GetECC() const { return DataMatrix().ECC; }
    int DataMatrix_GetFormatID() const { return DataMatrix().FormatID; }
    bool DataMatrix_AutoFomatID() const { return DataMatrix().AutoFormatID != 0; }
    bool DataMatrix_WhiteOnBlack() const { return DataMatrix().WhiteOnBlack != 0; }
    int DataMatrix_GetColumns() const { return DataMatrix().Columns; }
    int DataMatrix_GetRows() const { return DataMatrix().Rows; }
    bool DataMatrix_Rectangle() const { return DataMatrix().Rectangle != 0; }
    int DataMatrix_GetMaxCodes() const { return DataMatrix().MaxCodes; }
    int DataMatrix_GetCurrentCode() const { return DataMatrix().CurrentCode; }
    /// Whether the data of an ECC 200 symbol begins with one of the two message headers that have a macro.
    bool DataMatrix_IsECC200PrefixMacro56() const;
    static const char* DataMatrix_GetMacro5PrefixString();
    static const char* DataMatrix_GetMacro6PrefixString();
    /// The format identifier, 1 to 6, of the densest ECC 000-140 encodation that holds the data.
    static int DataMatrix_ConvertAutoFormatId(const unsigned char* data, int length);

    int QRCode_GetModel() const { return QRCode().Model; }
    int QRCode_GetMask() const { return QRCode().Mask; }
    int QRCode_GetECLevel() const { return QRCode().ECLevel; }
    bool QRCode_IsManualMode() const { return QRCode().ManualMode != 0; }
    int QRCode_GetMaxCodes() const { return QRCode().MaxCodes; }
    int QRCode_GetCurrentCode() const { return QRCode().CurrentCode; }
    int QRCode_GetParity() const { return QRCode().Parity; }
    int MicroQRCode_GetMask() const { return MicroQRCode().Mask; }
    int MicroQRCode_GetECLevel() const { return MicroQRCode().ECLevel; }
    bool MicroQRCode_IsManualMode() const { return MicroQRCode().ManualMode != 0; }
    /// Turns the marks "^N", "^A", "^K" and "^B" (with a count of four digits) of manual-mode data into mode letters
    /// with `separator` between the segments, and answers the length of the terminated output. Answers -1, and writes
    /// nothing, when the output has no room or a count or a Kanji is cut short.
    static std::int32_t QRCodeManual(const char* input, char* output, std::int32_t outputSize, char separator);
    /// The same for `inputLength` bytes of input, NULs among them: a count may cover them, but not reach past the end.
    static std::int32_t QRCodeManual(const char* input, std::int32_t inputLength, char* output, std::int32_t outputSize,
                                     char separator);
    /// The same for the field's data, which a NUL in it does not end.
    std::int32_t QRCodeManual(char* output, std::int32_t outputSize, char separator) const;

    int RSS_GetType() const { return RSS().Type; }
    int RSS_GetRowHeight() const;
    /// 0 unless the symbol is expanded.
    int RSS_GetRowSegments() const;
    int RSS_GetStackedRowsSpaceHeight() const;

    // Sizes that the record of a composite leaves out are derived from the symbol's size and its module width.
    int Composite_GetStructSize() const { return Composite().StructSize; }
    int Composite_GetType() const { return Composite().Type; }
    int Composite_GetPrimaryLen() const { return Composite().PrimaryLen; }
    int Composite_GetSecondaryLen() const { return Composite().SecondaryLen; }
    int Composite_GetRowHeight() const;
    int Composite_GetRowSegments() const;
    int Composite_GetPrimaryWidth() const;
    int Composite_GetPrimaryHeight() const;
    int Composite_GetSecondaryWidth() const;
    int Composite_GetSecondaryHeight() const;
    int Composite_GetSecondaryRows() const;
    int Composite_GetSecondaryRowHeight() const;
    int Composite_GetSeparatorHeight() const;
    int Composite_GetStackedRowsSpaceHeight() const;

private:
    /// The model's resolution in the direction of the symbol's own width and height.
    int WidthResolution() const;
    int HeightResolution() const;
    int ToPixels(int length, int resolution) const;

    bool IsLinearCode128() const { return Linear().Symbology == Symbology::Code128; }
    std::uint32_t Code128Options() const { return IsLinearCode128() ? Linear().Code128Options : 0; }
    bool IsTwoDComposite() const { return is2D_ && Is_Composite(); }
    bool HasCompositeSizes() const;

    BarcodeData1D linear_;
    BarcodeData2D twoD_;
    bool is2D_;
    std::string data_;
};

}  // namespace vornask
