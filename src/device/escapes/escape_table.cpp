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
using enum FromText;

// Whether a row may come from a document's text is decided on what it changes: drawing, and what the job alone keeps,
// may; raw printer commands as the printer's settings say; anything that reaches beyond the job may not. Queries answer
// nothing to text, and some of them keep what they answered, so they are refused too.
constexpr EscapeRow kEscapes[] = {
    // Drawing: what the document could draw itself, on its own page, and the text-out modifiers of its next run.
    {Code::DrawBarCode, E::DrawBarCode, Allowed, HeaderAndData},
    {Code::Draw2DBarCode, E::Draw2DBarCode, Allowed, HeaderAndData},
    {Code::DrawLine, E::DrawLine, Allowed, SizedRecord},
    {Code::DrawBox, E::DrawBox, Allowed, SizedRecord},
    {Code::DrawText, E::DrawText, Allowed, WideText},
    {Code::DrawMagStripe, E::DrawMagStripe, Allowed, HeaderAndData},
    {Code::DrawRFID, E::DrawRFID, Allowed, HeaderAndData},
    {Code::DrawRFIDReadOrWrite, E::DrawRFIDReadOrWrite, Allowed, HeaderAndData},
    {Code::QueueTextOutModifier, E::QueueTextOutModifier, Allowed, Holds<QDTextOutModifier>},
    {Code::PopTextOutModifier, E::PopTextOutModifier, Allowed},

    // Fonts and encodings.
    {Code::IsFontSubstituted, E::IsFontSubstituted, Refused, FontRequest},
    {Code::GetFontInfo, E::GetFontInfo, Refused, Holds<LOGFONTW>},
    {Code::GetEncodingInformation, E::GetEncodingInformation, Refused,
     [](ByteView in) { return in.String().has_value(); }},

    // Raw data, which goes to the printer unread.
    {Code::Passthrough, E::Passthrough, WithPassthroughText, Counted},
    {Code::FrameworkPassthrough, E::Passthrough, WithPassthroughText, Counted},
    {Code::RawWrite, E::RawWrite, WithPassthroughText, Counted},

    // Job control. Text may set the copies of its own document, and the job's sequence length, drawing switches and
    // layer. It may not speak for the host (its marks, also that of an optimisation, and its encoding outlast the job),
    // change the configuration that is sent to the printer, steer the pages, the batches, the end of the document or
    // the print monitor, hand over the records of the template, the module or the GDI device object, or reach the
    // device context or the diagnostic loop.
    {Code::QueryFrameworkVersion, E::QueryFrameworkVersion, Refused},
    {Code::MarkLabelApplication, E::MarkLabelApplication, Refused},
    {Code::MarkActiveXHost, E::MarkActiveXHost, Refused},
    {Code::SetCopyCount, E::SetCopyCount, Allowed, Holds<std::int16_t>},
    {Code::SetCopies, E::SetCopies, Allowed, Holds<std::uint32_t>},
    {Code::SetSequenceLength, E::SetSequenceLength, Allowed, Holds<std::uint32_t>},
    {Code::SetOptimization, E::SetOptimization, Refused, Holds<std::uint16_t>},
    {Code::VerifyOptimizations, E::VerifyOptimizations, Refused, Holds<std::uint16_t>},
    {Code::VerifyOptimizationsAgain, E::VerifyOptimizations, Refused, Holds<std::uint16_t>},
    {Code::VerifyAllOptimizations, E::VerifyAllOptimizations, Refused, Holds<std::uint16_t>},
    {Code::RestartDocument, E::RestartDocument, Refused},
    {Code::SuppressPageStart, E::SuppressPageStart, Refused, Holds<std::uint32_t>},
    {Code::DisableDrawing, E::DisableDrawing, Allowed, Holds<std::uint32_t>},
    {Code::SetEncoding, E::SetEncoding, Refused, Holds<std::uint32_t>},
    {Code::SuppressMediaHandling, E::SuppressMediaHandling, Refused, Holds<std::uint32_t>},
    {Code::SetMonitorOptions, E::SetMonitorOptions, Refused, Holds<QDMonitorOptions>},
    {Code::EnableMonitorTagging, E::EnableMonitorTagging, Refused, Holds<std::uint8_t>},
    {Code::SetLayerIndex, E::SetLayerIndex, Allowed, Holds<std::uint32_t>},
    {Code::SetDeviceContext, E::SetDeviceContext, Refused, Holds<HDC>},
    {Code::SetTemplateInformation, E::SetTemplateInformation, Refused, TotalSizedRecord},
    {Code::SetTextParameters, E::SetTextParameters, Refused, TotalSizedRecord},
    {Code::SetSerializationParameters, E::SetSerializationParameters, Refused, TotalSizedRecord},
    {Code::UpdateConfiguration, E::UpdateConfiguration, Refused, Holds<QDPrinterConfiguration>},
    {Code::GetJobInformation, E::GetJobInformation, Refused},
    {Code::RunDiagnosticLoop, E::RunDiagnosticLoop, Refused, Holds<QDDiagnosticRequest>},

    // Requests to the module, which change the printer beyond the job.
    {Code::CancelBatch, E::CancelBatch, Refused},
    {Code::SendConfiguration, E::SendConfiguration, Refused},
    {Code::DownloadFont, E::DownloadFont, Refused, Holds<std::uint16_t>},
    {Code::DownloadFontData, E::DownloadFontData, Refused, Counted},
    {Code::DownloadBitmapChar, E::DownloadBitmapChar, Refused, NotEmpty},
    {Code::ColorRegistration, E::ColorRegistration, Refused, NotEmpty},
    {Code::ColorRegistrationTest, E::ColorRegistrationTest, Refused, NotEmpty},
    {Code::ColorRegistrationSample, E::ColorRegistrationSample, Refused, NotEmpty},

    // Queries.
    {Code::GetCapabilities, E::GetCapabilities, Refused},
    {Code::GetDriverInfo, E::GetDriverInfo, Refused},
    {Code::GetManufacturerInfo, E::GetManufacturerInfo, Refused},
    {Code::GetClockCapabilities, E::GetClockCapabilities, Refused},
    {Code::GetTemplateCapabilities, E::GetTemplateCapabilities, Refused},
    {Code::GetMagStripeCapabilities, E::GetMagStripeCapabilities, Refused},
    {Code::GetRFIDCapabilities, E::GetRFIDCapabilities, Refused},
    {Code::GetMediaProperties, E::GetMediaProperties, Refused},
    {Code::GetEmptyRecord1, E::GetEmptyRecord, Refused},
    {Code::GetEmptyRecord2, E::GetEmptyRecord, Refused},
    {Code::GetDrawLineWhiteOnBlack, E::GetDrawLineWhiteOnBlack, Refused},
    {Code::TestPageUsesPrinterFonts, E::TestPageUsesPrinterFonts, Refused},
    {Code::GetConfiguration, E::GetConfiguration, Refused},
    {Code::GetOrientationCode, E::GetOrientationCode, Refused},
    {Code::GetDriverData, E::GetDriverData, Refused},
    {Code::MapRFIDTagType, E::MapRFIDTagType, Refused},
    {Code::GetStockSizes, E::GetStockSizes, Refused, nullptr, StockSizesMatter},
    {Code::FindNearestStock, E::FindNearestStock, Refused, Holds<QDStockRequest>,
     ModelSays<&PrinterModel::SupportsStockLookup>},
    {Code::GetXDimensionList, E::GetXDimensionList, Refused, nullptr, ModelSays<&PrinterModel::SupportsXDimensionList>},
    {Code::GetRatioList, E::GetRatioList, Refused, nullptr, ModelSays<&PrinterModel::SupportsRatioList>},

    // RFID. The job settings hold the passwords and locks of the tags, which are the application's to choose.
    {Code::GetRFIDTagTypes, E::GetRFIDTagTypes, Refused},
    {Code::GetRFIDTagFormats, E::GetRFIDTagFormats, Refused, Holds<std::uint32_t>},
    {Code::EncodeRFIDData, E::EncodeRFIDData, Refused, HeaderAndData},
    {Code::SetRFIDJobSettings, E::SetRFIDJobSettings, Refused, SizedRecord},
    {Code::RFIDNoOperation, E::RFIDNoOperation, Refused},

    // The printer's memory, which outlasts the job, and serial numbers, which live in files.
    {Code::DrawCachedGraphic, E::DrawCachedGraphic, Refused, Holds<QDDrawCachedGraphic>},
    {Code::AutoFlushCache, E::AutoFlushCache, Refused, Holds<QDAutoFlushData>},
    {Code::CacheOperation, E::CacheOperation, Refused, IsWholeCacheOperation},
    {Code::GetCacheSettings, E::GetCacheSettings, Refused},
    {Code::SetCacheSettings, E::SetCacheSettings, Refused, Holds<QDCacheSettings>},
    {Code::GetCacheInfo, E::GetCacheInfo, Refused},
    {Code::CacheRecordOperation, E::CacheRecordOperation, Refused, Holds<QDCacheRecordOperation>},
    {Code::RegisterSerialNumber, E::RegisterSerialNumber, Refused, IsWholeSerialNumberRegistration},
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
