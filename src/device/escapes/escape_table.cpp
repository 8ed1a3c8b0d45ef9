#include <algorithm>

#include "vornask/cache/cache_blocks.h"
#include "vornask/device/query_records.h"

#include "device/escapes/escapes.h"

namespace vornask {
namespace {

template <class T>
bool Holds(ByteView in) {
    return in.Holds(0, sizeof(T));
}

/// A record whose first word is its size.
bool SizedRecord(ByteView in) { return Holds<std::uint16_t>(in) && in.Holds(0, in.ReadOrZero<std::uint16_t>()); }

/// The same, with terminated data behind it.
bool HeaderAndData(ByteView in) { return SizedRecord(in) && in.String(in.ReadOrZero<std::uint16_t>()); }

/// A record whose second word is its total size.
bool TotalSizedRecord(ByteView in) {
    const auto total = in.Read<std::uint16_t>(sizeof(std::uint16_t));
    return total && in.Holds(0, *total);
}

bool WideText(ByteView in) { return in.WideString().has_value(); }

bool FontRequest(ByteView in) { return Holds<QDFontRequest>(in) && SizedRecord(in); }

bool Counted(ByteView in) { return CountedBytes(in).has_value(); }

/// All that can be said of a record that only the module knows.
bool NotEmpty(ByteView in) { return in.size() > 0; }

template <bool (PrinterModel::*query)() const>
bool ModelSays(const PrinterModel& model) {
    return (model.*query)();
}

bool StockSizesMatter(const PrinterModel& model) {
    return model.GetStockDefinesResolution() || model.PreciseStockDimensionHandling();
}

namespace Code = EscapeCode;
using E = Escapes;

constexpr EscapeRow kEscapes[] = {
    // Drawing.
    {Code::DrawBarCode, E::DrawBarCode, HeaderAndData},
    {Code::Draw2DBarCode, E::Draw2DBarCode, HeaderAndData},
    {Code::DrawLine, E::DrawLine, SizedRecord},
    {Code::DrawBox, E::DrawBox, SizedRecord},
    {Code::DrawText, E::DrawText, WideText},
    {Code::DrawMagStripe, E::DrawMagStripe, HeaderAndData},
    {Code::DrawRFID, E::DrawRFID, HeaderAndData},
    {Code::DrawRFIDReadOrWrite, E::DrawRFIDReadOrWrite, HeaderAndData},
    {Code::QueueTextOutModifier, E::QueueTextOutModifier, Holds<QDTextOutModifier>},
    {Code::PopTextOutModifier, E::PopTextOutModifier},

    // Fonts and encodings.
    {Code::IsFontSubstituted, E::IsFontSubstituted, FontRequest},
    {Code::GetFontInfo, E::GetFontInfo, Holds<LOGFONTW>},
    {Code::GetEncodingInformation, E::GetEncodingInformation, [](ByteView in) { return in.String().has_value(); }},

    // Raw data.
    {Code::Passthrough, E::Passthrough, Counted},
    {Code::FrameworkPassthrough, E::Passthrough, Counted},
    {Code::RawWrite, E::RawWrite, Counted},

    // Job control.
    {Code::QueryFrameworkVersion, E::QueryFrameworkVersion},
    {Code::MarkLabelApplication, E::MarkLabelApplication},
    {Code::MarkActiveXHost, E::MarkActiveXHost},
    {Code::SetCopyCount, E::SetCopyCount, Holds<std::int16_t>},
    {Code::SetCopies, E::SetCopies, Holds<std::uint32_t>},
    {Code::SetSequenceLength, E::SetSequenceLength, Holds<std::uint32_t>},
    {Code::SetOptimization, E::SetOptimization, Holds<std::uint16_t>},
    {Code::VerifyOptimizations, E::VerifyOptimizations, Holds<std::uint16_t>},
    {Code::VerifyOptimizationsAgain, E::VerifyOptimizations, Holds<std::uint16_t>},
    {Code::VerifyAllOptimizations, E::VerifyAllOptimizations, Holds<std::uint16_t>},
    {Code::RestartDocument, E::RestartDocument},
    {Code::SuppressPageStart, E::SuppressPageStart, Holds<std::uint32_t>},
    {Code::DisableDrawing, E::DisableDrawing, Holds<std::uint32_t>},
    {Code::SetEncoding, E::SetEncoding, Holds<std::uint32_t>},
    {Code::SuppressMediaHandling, E::SuppressMediaHandling, Holds<std::uint32_t>},
    {Code::SetMonitorOptions, E::SetMonitorOptions, Holds<QDMonitorOptions>},
    {Code::EnableMonitorTagging, E::EnableMonitorTagging, Holds<std::uint8_t>},
    {Code::SetLayerIndex, E::SetLayerIndex, Holds<std::uint32_t>},
    {Code::SetDeviceContext, E::SetDeviceContext, Holds<HDC>},
    {Code::SetTemplateInformation, E::SetTemplateInformation, TotalSizedRecord},
    {Code::SetTextParameters, E::SetTextParameters, TotalSizedRecord},
    {Code::SetSerializationParameters, E::SetSerializationParameters, TotalSizedRecord},
    {Code::UpdateConfiguration, E::UpdateConfiguration, Holds<QDPrinterConfiguration>},
    {Code::GetJobInformation, E::GetJobInformation},
    {Code::RunDiagnosticLoop, E::RunDiagnosticLoop, Holds<QDDiagnosticRequest>},

    // Requests to the module.
    {Code::CancelBatch, E::CancelBatch},
    {Code::SendConfiguration, E::SendConfiguration},
    {Code::DownloadFont, E::DownloadFont, Holds<std::uint16_t>},
    {Code::DownloadFontData, E::DownloadFontData, Counted},
    {Code::DownloadBitmapChar, E::DownloadBitmapChar, NotEmpty},
    {Code::ColorRegistration, E::ColorRegistration, NotEmpty},
    {Code::ColorRegistrationTest, E::ColorRegistrationTest, NotEmpty},
    {Code::ColorRegistrationSample, E::ColorRegistrationSample, NotEmpty},

    // Queries.
    {Code::GetCapabilities, E::GetCapabilities},
    {Code::GetDriverInfo, E::GetDriverInfo},
    {Code::GetManufacturerInfo, E::GetManufacturerInfo},
    {Code::GetClockCapabilities, E::GetClockCapabilities},
    {Code::GetTemplateCapabilities, E::GetTemplateCapabilities},
    {Code::GetMagStripeCapabilities, E::GetMagStripeCapabilities},
    {Code::GetRFIDCapabilities, E::GetRFIDCapabilities},
    {Code::GetMediaProperties, E::GetMediaProperties},
    {Code::GetEmptyRecord1, E::GetEmptyRecord},
    {Code::GetEmptyRecord2, E::GetEmptyRecord},
    {Code::GetDrawLineWhiteOnBlack, E::GetDrawLineWhiteOnBlack},
    {Code::TestPageUsesPrinterFonts, E::TestPageUsesPrinterFonts},
    {Code::GetConfiguration, E::GetConfiguration},
    {Code::GetOrientationCode, E::GetOrientationCode},
    {Code::GetDriverData, E::GetDriverData},
    {Code::MapRFIDTagType, E::MapRFIDTagType},
    {Code::GetStockSizes, E::GetStockSizes, nullptr, StockSizesMatter},
    {Code::FindNearestStock, E::FindNearestStock, Holds<QDStockRequest>, ModelSays<&PrinterModel::SupportsStockLookup>},
    {Code::GetXDimensionList, E::GetXDimensionList, nullptr, ModelSays<&PrinterModel::SupportsXDimensionList>},
    {Code::GetRatioList, E::GetRatioList, nullptr, ModelSays<&PrinterModel::SupportsRatioList>},

    // RFID.
    {Code::GetRFIDTagTypes, E::GetRFIDTagTypes},
    {Code::GetRFIDTagFormats, E::GetRFIDTagFormats, Holds<std::uint32_t>},
    {Code::EncodeRFIDData, E::EncodeRFIDData, HeaderAndData},
    {Code::SetRFIDJobSettings, E::SetRFIDJobSettings, SizedRecord},
    {Code::RFIDNoOperation, E::RFIDNoOperation},

    // The printer's memory, and serial numbers.
    {Code::DrawCachedGraphic, E::DrawCachedGraphic, Holds<QDDrawCachedGraphic>},
    {Code::AutoFlushCache, E::AutoFlushCache, Holds<QDAutoFlushData>},
    {Code::CacheOperation, E::CacheOperation, IsWholeCacheOperation},
    {Code::GetCacheSettings, E::GetCacheSettings},
    {Code::SetCacheSettings, E::SetCacheSettings, Holds<QDCacheSettings>},
    {Code::GetCacheInfo, E::GetCacheInfo},
    {Code::CacheRecordOperation, E::CacheRecordOperation, Holds<QDCacheRecordOperation>},
    {Code::RegisterSerialNumber, E::RegisterSerialNumber, IsWholeSerialNumberRegistration},
};

}  // namespace

const EscapeRow* FindEscape(std::uint32_t code) {
    const auto* row = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                   [=](const EscapeRow& each) { return each.code == code; });
    return row == std::end(kEscapes) ? nullptr : row;
}

std::uint32_t prtdev::Escape(std::uint32_t code, const void* input, void* output) {
    const EscapeRow* row = FindEscape(code);
    return row ? row->run({*this, ByteView::Unsized(input), output}) : 0;
}

bool prtdev::EscapeSupported(std::uint32_t code) const {
    const EscapeRow* row = FindEscape(code);
    return row && (!row->isSupported || row->isSupported(*model_));
}

}  // namespace vornask
