#pragma once

#include <cstdint>

/// The requests of `prtdev::Escape` and `prtdev::SecureEscape`. docs/reference.md gives their blocks and results.
namespace vornask::EscapeCode {

enum : std::uint32_t {
    // Drawing.
    DrawBarCode = 11008,
    Draw2DBarCode = 11009,
    DrawLine = 11010,
    DrawBox = 11011,
    QueueTextOutModifier = 11012,
    DrawText = 11038,
    DrawMagStripe = 11061,
    DrawRFID = 12004,
    DrawRFIDReadOrWrite = 12008,
    PopTextOutModifier = 12012,

    // Passthrough.
    Passthrough = 19,
    FrameworkPassthrough = 11029,
    RawWrite = 15001,

    // Job control.
    SetCopyCount = 17,
    QueryFrameworkVersion = 11000,
    MarkLabelApplication = 11001,
    SetOptimization = 11004,
    RestartDocument = 11005,
    SetSequenceLength = 11006,
    SetCopies = 11015,
    SuppressPageStart = 11017,
    DisableDrawing = 11021,
    SetEncoding = 11022,
    MarkActiveXHost = 11025,
    SetTemplateInformation = 11032,
    SetTextParameters = 11033,
    SetSerializationParameters = 11036,
    SetMonitorOptions = 11037,
    UpdateConfiguration = 11043,
    SuppressMediaHandling = 11044,
    SetLayerIndex = 11051,
    VerifyOptimizations = 12000,
    VerifyAllOptimizations = 12002,
    VerifyOptimizationsAgain = 12003,
    CancelBatch = 15010,
    DownloadFont = 15011,
    DownloadFontData = 15012,
    DownloadBitmapChar = 15013,
    ColorRegistration = 15021,
    ColorRegistrationTest = 15022,
    ColorRegistrationSample = 15023,
    SendConfiguration = 15040,
    EnableMonitorTagging = 15041,
    GetJobInformation = 15050,
    RunDiagnosticLoop = 16001,
    SetDeviceContext = 19902,

    // Queries.
    GetDrawLineWhiteOnBlack = 10028,
    GetCapabilities = 11002,
    GetDriverInfo = 11023,
    GetManufacturerInfo = 11024,
    GetClockCapabilities = 11030,
    GetTemplateCapabilities = 11031,
    GetRFIDCapabilities = 11034,
    GetOrientationCode = 11040,
    GetDriverData = 11041,
    GetConfiguration = 11042,
    GetStockSizes = 11045,
    GetMediaProperties = 11050,
    TestPageUsesPrinterFonts = 11052,
    GetMagStripeCapabilities = 11060,
    GetEmptyRecord1 = 11080,
    GetEmptyRecord2 = 11081,
    MapRFIDTagType = 12011,
    FindNearestStock = 12013,
    GetXDimensionList = 12014,
    GetRatioList = 12015,

    // Fonts and encodings.
    IsFontSubstituted = 11007,
    GetFontInfo = 11035,
    GetEncodingInformation = 15014,

    // RFID.
    GetRFIDTagTypes = 12005,
    GetRFIDTagFormats = 12006,
    EncodeRFIDData = 12007,
    SetRFIDJobSettings = 12009,
    RFIDNoOperation = 12010,

    // The printer's memory, and serial numbers.
    DrawCachedGraphic = 11018,
    AutoFlushCache = 11019,
    CacheOperation = 11020,
    RegisterSerialNumber = 11027,
    GetCacheSettings = 15031,
    SetCacheSettings = 15032,
    GetCacheInfo = 15033,
    CacheRecordOperation = 15034,

    // Through `SecureEscape` only.
    GetStockDefaultFonts = 11046,
    GetStockFonts = 11047,
    GetColorMatchingPalette = 12016,
};

}  // namespace vornask::EscapeCode
