#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "vornask/core/byte_view.h"
#include "vornask/device/prtdev.h"

namespace vornask {

/// One request to the device. `in` is a null view, and `out` null, when the caller gave no such block.
struct EscapeCall {
    prtdev& device;
    ByteView in;
    void* out;
    /// Whether a document's text made the request, and not the application.
    bool fromText = false;

    /// Writes the answer to a query when there is a block for it, and answers its size either way.
    std::uint32_t Answer(std::string_view bytes) const {
        if (out) bytes.copy(static_cast<char*>(out), bytes.size());
        return static_cast<std::uint32_t>(bytes.size());
    }
};

/// Whether a request that a document's text spells out may run an escape. Such text is the author's of the document,
/// not the application's, and reaches only what stays inside the job that prints it.
enum class FromText : std::uint8_t {
    /// It changes the printer or its memory beyond the job, the host, a file or the device context, or it only answers.
    Refused,
    /// It draws, or sets what belongs to the job alone and is forgotten with it.
    Allowed,
    /// Raw printer commands, which the printer's setting "Passthrough Escape Text" lets text carry.
    WithPassthroughText,
};

/// A row of the table of escapes.
struct EscapeRow {
    std::uint32_t code;
    std::uint32_t (*run)(const EscapeCall& call);
    FromText fromText = FromText::Refused;
    /// Whether a block of known size holds all that the code reads, declared sizes and terminators included. Null for
    /// a code that reads nothing.
    bool (*isWhole)(ByteView in) = nullptr;
    /// Null for a code that every model supports.
    bool (*isSupported)(const PrinterModel& model) = nullptr;
};

/// Null for a code that is not handled.
const EscapeRow* FindEscape(std::uint32_t code);

/// The header of a block that begins with its own size. Fields beyond that size read as 0.
template <class Header>
Header SizedHeader(ByteView in) {
    return in.Sub(0, in.ReadOrZero<std::uint16_t>()).template ReadOrZero<Header>();
}

/// The terminated text behind such a header.
inline std::string_view DataAfterHeader(ByteView in) { return in.String(in.ReadOrZero<std::uint16_t>()).value_or(""); }

/// The bytes behind a 16-bit count; nothing unless all are there.
inline std::optional<std::string_view> CountedBytes(ByteView in) {
    return in.Bytes(sizeof(std::uint16_t), in.ReadOrZero<std::uint16_t>());
}

/// The stocks that applications are told of.
std::vector<const Stock*> ValidStocks(const PrinterModel& model);

/// The `isWhole` checks of the two blocks of printer_memory.cpp whose length depends on what they ask.
bool IsWholeCacheOperation(ByteView in);
bool IsWholeSerialNumberRegistration(ByteView in);

/// What each escape does, named as its `EscapeCode` is. Each family has a file of its own.
struct Escapes {
    using Handler = std::uint32_t(const EscapeCall& call);

    // drawing.cpp
    static Handler DrawBarCode, Draw2DBarCode, DrawLine, DrawBox, DrawText, DrawMagStripe, DrawRFID,
        DrawRFIDReadOrWrite, QueueTextOutModifier, PopTextOutModifier;
    /// What 12004 and 12008 share; `code` is the one that was asked.
    static std::uint32_t DrawTag(const EscapeCall& call, std::uint32_t code);

    // encodings.cpp
    static Handler GetEncodingInformation;

    // fonts.cpp
    static Handler IsFontSubstituted, GetFontInfo;

    // job_control.cpp
    static Handler QueryFrameworkVersion, MarkLabelApplication, MarkActiveXHost, SetCopyCount, SetCopies,
        SetSequenceLength, SetOptimization, VerifyOptimizations, VerifyAllOptimizations, RestartDocument,
        SuppressPageStart, DisableDrawing, SetEncoding, SuppressMediaHandling, SetMonitorOptions, EnableMonitorTagging,
        SetLayerIndex, SetDeviceContext, SetTemplateInformation, SetTextParameters, SetSerializationParameters,
        UpdateConfiguration, GetJobInformation, RunDiagnosticLoop;

    // module_requests.cpp
    static Handler CancelBatch, SendConfiguration, DownloadFont, DownloadFontData, DownloadBitmapChar,
        ColorRegistration, ColorRegistrationTest, ColorRegistrationSample;

    // printer_memory.cpp
    static Handler DrawCachedGraphic, AutoFlushCache, CacheOperation, GetCacheSettings, SetCacheSettings, GetCacheInfo,
        CacheRecordOperation, RegisterSerialNumber;

    // queries.cpp
    static Handler GetCapabilities, GetDriverInfo, GetManufacturerInfo, GetClockCapabilities, GetTemplateCapabilities,
        GetMagStripeCapabilities, GetRFIDCapabilities, GetMediaProperties, GetEmptyRecord, GetDrawLineWhiteOnBlack,
        TestPageUsesPrinterFonts, GetConfiguration, GetOrientationCode, GetDriverData, MapRFIDTagType, GetStockSizes,
        FindNearestStock, GetXDimensionList, GetRatioList;

    // raw_data.cpp
    static Handler Passthrough, RawWrite;

    // rfid.cpp
    static Handler GetRFIDTagTypes, GetRFIDTagFormats, EncodeRFIDData, SetRFIDJobSettings, RFIDNoOperation;
};

}  // namespace vornask
