#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vornask/core/card_settings.h"
#include "vornask/core/dev_mode.h"
#include "vornask/core/driver_settings.h"
#include "vornask/core/font_managers.h"
#include "vornask/core/palette.h"
#include "vornask/core/printer_command_field_manager.h"
#include "vornask/core/printer_model.h"
#include "vornask/core/prtstream.h"
#include "vornask/core/rfid_settings.h"
#include "vornask/core/stock_metrics.h"
#include "vornask/datafonts/rfid_records.h"
#include "vornask/device/escape_codes.h"
#include "vornask/device/font_records.h"
#include "vornask/device/job_records.h"
#include "vornask/device/post_print_action_counter.h"
#include "vornask/device/stored_serial_number.h"
#include "vornask/export.h"
#include "vornask/fields/field_collection.h"
#include "vornask/fonts/code_page_mapper.h"
#include "vornask/foundation/label_data.h"
#include "vornask/foundation/text_data.h"

namespace vornask {

class CacheEngineBase;
class DataFont;
class DataFontOutput;
class DriverCommand;
class DriverLayer;
class DriverLayer_Win32;
class FontManager;
class FontMetrics;
class Path;
class Path_Image;
class PrinterCodeTemplateProcessor;
class SBITMAP;
class SpoolerInterface_GDI;

/// The sides of a card. A label has only a front.
enum : int { kFrontSide = 0, kBackSide = 1 };

/// The printer device, from which a language module derives its own. One thread drives it at a time.
///
/// The module makes its device with the printer model, gives it a job stream, and calls `init`. What the application
/// draws goes into `Render` or `Escape`, and comes out, in the printer's frame, at the module's `Draw` operations.
/// Positions and sizes are in dots unless a name says otherwise.
class VORNASK_EXPORT prtdev {
public:
    /// The model must outlive the device.
    explicit prtdev(PrinterModel* model);
    prtdev(const prtdev&) = delete;
    prtdev& operator=(const prtdev&) = delete;

    // ---- What a language module overrides --------------------------------------------------------------------------

    /// Flushes the job stream, and frees all that the device owns.
    virtual ~prtdev();
    /// Ends the exchange of `ResetDCW`: a module swaps its own state of the job with that of `source`.
    virtual void _ResetDC_End(prtdev& /*source*/) {}
    /// The bottom margin of a label of variable length, raised to the least that the printer needs.
    virtual int ValidatePrinterRelativeBottomMargin(int margin);
    /// Must call `SetPrtConfigDependencies`.
    virtual void CreatePrtConfigDependencies() = 0;
    /// Must destroy the device.
    virtual void Release() = 0;
    /// Binds the device to its job stream and its fields anew, between jobs.
    virtual void Reset();
    /// Hands the job in progress from `source` to `target` when GDI resets the device context. Afterwards either may be
    /// destroyed first.
    virtual void ResetDCW(prtdev* target, prtdev* source);
    /// Takes the settings of the job from the DEVMODE and the settings store. An override calls the base first.
    virtual void Enable();
    /// The module forgets what it believes the printer's state to be.
    virtual void ResetState() {}
    /// Readies the device for a document. An override calls the base first.
    virtual void InitDoc();

    // Whoever plays GDI calls the base form of the four steps of a job, as in `device.prtdev::EndPage()`. The base does
    // the library's share and then calls the module's override, which only writes the printer's commands. Drawing
    // starts the document and the page by itself.
    virtual void StartDocW();
    /// Writes the printer's settings. It is called before the first page.
    virtual void Configuration() {}
    virtual void StartPage();
    /// The override is called once for a sheet, after its back when it has one, or once for each batch when the device
    /// counts labels for a post-print action. It writes the fields, and then calls `ClearFields`. A batch may have no
    /// copies, just before one of a single label that the action follows; what it prints is the module's to decide.
    virtual void EndPage();
    virtual void EndDoc();

    /// One stroke of a line or a box, clipped, and no thicker than the model allows. On a printer axis that runs
    /// against the page's, a line lies one dot before the application's dots along its length, and also across an even
    /// thickness unless the thickness anchor is `Inside`; a box lies one dot before them when its thickness is even or
    /// 0. A box drawn 0 thick comes 1 thick and one dot narrower and shorter, with the record of a box drawn 1 thick
    /// and one dot smaller each way, which lies on the application's dots: nothing tells the two apart. A box with
    /// square corners whose outline runs off the printable area comes as its four sides through `DrawLine`, each
    /// clipped. A filled one comes as one line that covers it, clipped, where it runs off that area, and wherever it
    /// lies on a model that cannot fill boxes.
    ///
    /// On a model with a `mapResolution` both come in that unit, converted from the job's dots once they are turned,
    /// so that dot before is one of the job's: a line's corner, length and thickness each, and a box's outline edge by
    /// edge, each edge to the unit that holds it.
    virtual void DrawLine(const QDLineData& /*line*/) {}
    virtual void DrawBox(const QDBoxData& /*box*/) {}
    virtual void Draw(const Path& /*path*/) {}
    virtual void Draw(const Path_Image& /*image*/) {}
    /// Still in the page's frame; `TransformGraphics` places it.
    /// Nothing in the library gives the bitmap the page's orientation. The module calls
    /// `bitmap.SetOrientation(GetOrientation())` before `TransformGraphics`, which turns the pixels by the bitmap's
    /// orientation and places them by the device's. Without it, a bitmap on a turned page is placed right but printed
    /// upright.
    virtual void Draw(SBITMAP& /*bitmap*/) {}
    /// Still in the page's frame; `AdjustPos` places it.
    virtual void Draw(TextData& /*text*/) {}
    /// From a data font whose `TrackFormat` is 0, a track keeps only the bytes of its kind, and no more than it holds;
    /// from the application's escape, the data is unfiltered.
    virtual void Draw(MagneticStripeData& /*stripe*/) {}
    /// The application's record, with `WriteProtect` 0 when a document's text asked, and a RAIN tag of the ISO type as
    /// one of the EPC type; or from an RFID data font, whose data the encoder has made already: write it as it comes.
    virtual void Draw(RFIDData& /*tag*/) {}
    virtual void Draw(BarcodeData2D& /*barcode*/) {}
    virtual void Draw(BarcodeData1D& /*barcode*/) {}
    virtual bool DoCustomDrawImage(std::uint32_t /*rasterOperation*/) { return false; }
    virtual bool CustomDrawImage(Path_Image& /*image*/) { return false; }
    /// Passes a phase to every field of a side.
    virtual void Phase(int phase, int side);
    /// Adds a field that sends the command at `kPhasePrinterCommands`.
    virtual void DrawPrinterCommandFont(const OString& command);
    /// Knows SET, LINE, BOX, ELLIPSE, CIRCLE, MAGSTRIPE and CRASH, and ignores the rest.
    virtual void ExecuteDriverCommand(const DriverCommand& command);

    /// The `Optimization` flags of a request that the module supports.
    virtual std::int32_t VerifyOptimizations(std::int32_t flags) { return flags; }
    virtual std::int32_t VerifyOptimizationsAll(std::int32_t flags) { return flags; }
    virtual void UpdateOptimizations() {}
    /// The base knows the `ConfigurationValue` bits. A module with a post-print action adds that to both.
    virtual void GetConfiguration(QDPrinterConfiguration& configuration);
    virtual void UpdateConfiguration(const QDPrinterConfiguration& configuration);
    /// True keeps the device from counting labels for the post-print action.
    virtual bool SuppressControlledMediaHandling() const { return false; }
    virtual void CancelBatch() {}
    virtual void DownloadFont(const QDDownloadedFontInfo& /*font*/) {}
    virtual void DownloadFontData(const void* /*data*/, std::uint32_t /*size*/) {}
    virtual void DownloadBitmapChar(const QDDownloadBitmapChar& /*character*/) {}
    virtual void ColorRegistration(const QDColorRegistration& /*registration*/) {}
    virtual void ColorRegistrationTest(const QDColorRegistrationTest& /*test*/) {}
    virtual void ColorRegistrationSample(const QDColorRegistrationSample& /*sample*/) {}
    virtual void GetPostPrintActionData(QDPostPrintActionData* data) const;
    virtual bool DeviceConvertMonochrome() const { return false; }
    virtual TextClipEnum GetTextClippingType() const { return TextClipEnum::None; }
    virtual void AdjustPointToDefaultResolution(const prtdev& /*device*/, int /*count*/, POINTFIX* /*points*/) const {}
    virtual bool AllowFontForRaster(const FontMetrics* /*font*/) const { return true; }
    virtual const FontMetrics* GetLargestAllowableFontForRaster(FontManager* /*fonts*/) const { return nullptr; }

    // ---- Setting up ------------------------------------------------------------------------------------------------

    /// The stream is not owned. It must outlive the device, or be taken away again with null.
    void SetPrtStream(prtstream* stream);
    /// Enables the device, which must have its stream. Neither argument is owned. The layer's DEVMODE is read field by
    /// field as it stands; `dmFields` is not read.
    void init(DriverLayer_Win32* layer, HANDLE printer);
    /// Releases the device, if there is one, and clears the pointer.
    static void Destroy(prtdev** device);

    prtstream* GetPrtStream() const { return stream_; }
    PrinterModel* GetModel() const { return model_; }
    DriverLayer_Win32* GetLayer() const { return layer_; }
    HANDLE GetPrinterHandle() const { return printer_; }
    std::shared_ptr<OEventLog> GetEventLog() const;
    PrinterRegistry GetRegistry() const { return model_->GetRegistry(); }
    const DriverSettings* GetDriverSettings() const { return &driverSettings_; }
    prtconfig* get_cfg() const;
    const PrtConfigDependencies& GetPrtConfigDependencies();

    // ---- The job ---------------------------------------------------------------------------------------------------

    bool InDocument() const { return state_.job.inDocument; }
    /// Whether the spooler refused bytes of this job, or of the last one until the next begins. The rest of such a job
    /// is not sent.
    bool HasOutputFailed() const { return state_.job.output != Output::Sound; }
    bool ConfigurationPending() const { return state_.job.configurationPending; }
    const OString& GetDocumentName() const { return state_.documentName; }
    void SetDocumentName(const OString& name) { state_.documentName = name; }
    std::uint32_t GetTotalPagesProcessed() const { return pagesProcessed_ * copies_; }
    bool IsOutputSuppressed() const { return state_.document.outputSuppressed; }
    void SuppressOutput(bool suppress) { state_.document.outputSuppressed = suppress; }
    bool IsDrawingDisabled() const { return state_.document.drawingDisabled; }
    bool IsClippingDisabled() const { return state_.document.clippingDisabled; }
    bool CanUseHalfTone() const { return state_.halftoneAllowed; }
    void AllowHalfTone(bool allow) { state_.halftoneAllowed = allow; }
    /// Null unless the application gave some for this document.
    const QDTextParameters* GetTextParameters() const { return state_.records.textParameters.get(); }
    /// A new number for a realised brush, from 1 to 0xFFFFF and then from 1 again.
    std::uint32_t GetDevBrushUniq();

    /// 1 until the base `EndPage` sets it, just before it calls the module's, to `dmCopies` or to what a copies escape
    /// has set since; during a batch for a post-print action, the batch's count.
    std::uint32_t GetCopies() const { return copies_; }
    void SetCopies(std::uint32_t copies) { copies_ = copies; }
    std::uint32_t GetSeqLen() const { return sequenceLength_; }
    void SetSeqLen(std::uint32_t length) { sequenceLength_ = length; }
    std::uint32_t GetBatchTotal() const { return IsSerialized() ? copies_ * sequenceLength_ : copies_; }
    bool IsUnlimitedCopies() const { return state_.document.unlimitedCopies; }
    bool IsUnlimitedSeqLen() const { return state_.document.unlimitedSequence; }
    bool IsUnlimitedQuantity() const { return IsUnlimitedCopies() || IsUnlimitedSeqLen(); }

    /// Whether the job comes from the maker's label-design application.
    bool IsPellatrix() const { return state_.host.labelApplication; }
    /// The version that the host application reports, such as "11.30.199". Without one it is older than any.
    void SetHostVersion(const OString& version) { state_.host.version = version; }
    bool IsHostVersionAtLeast(const OString& version) const;

    // ---- Optimisations ---------------------------------------------------------------------------------------------

    /// Takes `Optimization` flags for the next or the open document.
    void SetOptimization(std::int32_t flags);
    std::uint32_t GetOptimization() const { return state_.job.optimization; }
    bool IsSerialized() const { return HasOptimization(Optimization::Serialized); }
    bool IsFormatMode() const { return HasOptimization(Optimization::FormatMode); }
    bool IsStaticGraphics() const { return HasOptimization(Optimization::StaticGraphics); }
    bool IsStaticGraphicsOnly() const { return HasOptimization(Optimization::StaticGraphicsOnly); }
    bool IsGraphicsCaching() const { return HasOptimization(Optimization::GraphicsCaching); }
    bool IsFormatCaching() const;
    /// The `PageType` of the current page.
    int page_type() const;
    bool IsCurrentPageStatic() const { return page_type() == PageType::Static; }
    /// Whether this is the first page of a job whose later pages only add to it.
    bool IsFormatPage() const { return page_type() == PageType::Static || page_type() == PageType::Format; }
    void OptimizationPageProcessed();

    // ---- The print monitor -----------------------------------------------------------------------------------------

    bool IsBidirectionalMonitoring() const { return model_->GetPrinterInfo().IsBidirectionalEnabled(); }
    /// `InitDoc` turns it off for a printer that no monitor watches.
    void EnableXPMLTagging(bool enable) { state_.job.monitorTagging = enable; }
    bool Monitor_XpmlTaggingAllowed() const { return state_.job.monitorTagging && !IsTemplateFile(); }

    // Each writes a command for the monitor into the job, where that is allowed. The device calls the first, which sets
    // the printer's clock when the user wants that; the module calls the others.
    void Monitor_StartJob();
    void Monitor_StartPage(std::int32_t quantity);
    void Monitor_EndPage();
    void Monitor_EndJob();
    void SmartCard_XPML_Begin(const OString& reader, const OString& type, int copies);
    void SmartCard_XPML_End();
    void RFIDLog_XPML_Begin();
    void RFIDLog_XPML_Set(const OString& type, int size);
    void RFIDLog_XPML_Write(const OString& type, int size);
    void RFIDLog_XPML_End();

    // ---- Drawing ---------------------------------------------------------------------------------------------------

    /// Each opens the page, changes the record as the printer needs it, and hands it to the module. A bar code that
    /// does not fit the printable area is dropped.
    void Render(BarcodeData1D& barcode);
    void Render(BarcodeData2D& barcode);
    void Render(RFIDData& tag);
    void Render(MagneticStripeData& stripe);
    void Render(TextData& text);
    void Render(const QDLineData& line);
    void Render(const QDBoxData& box);
    void Render(SBITMAP& bitmap);
    void Render(const Path_Image& image);
    void Render(const Path& path);
    /// These two need an open page.
    void _RenderRectilinearLine(const QDLineData& line);
    void _RenderDiagonalLine(const QDLineData& line);

    /// Offered a filled rectangle or an outline that GDI is about to draw; true when the printer draws it itself.
    bool DeviceLine(int x, int y, int width, int height, std::uint32_t color);
    bool DeviceBox(int x, int y, int width, int height, int thickness, std::uint32_t color);

    /// Runs the commands, separated by semicolons, of a text in the driver-command font.
    void DrawDriverCommandFont(const OString& text);

    /// Takes the next text-out modifier, whose values then wait for the next text run.
    void ProcessTom();
    void ClearTOMQueue();

    /// The data of a record.
    const char* GetData(const QDBarCodeData* record);
    const char* GetData(const QD2DBarCodeData* record);
    const char* GetData(const QDRFIDData* record) const { return RecordData(*record); }
    const char* GetData(const QDMagStripeData* record) const { return RecordData(*record); }

    // ---- Data fonts and printer-command fields ---------------------------------------------------------------------

    /// Keeps a run of text in a data font for the end of the page, and answers true. The font must live until then.
    /// The rotation is in quarter turns.
    ///
    /// The font must not be null, and the turns are anticlockwise. (x, y) is where the text begins: the top left
    /// corner of the symbol before it is turned. `height` and `width` are the symbol's size before it is turned, as it
    /// will be printed, from its first bar to its last. The device finds the point that the model's bar-code anchor
    /// names from these, and by the width it moves a symbol that overhangs the printable area back into it. Only a
    /// relative `TopLeft` or `BottomLeft` anchor is placed right without the width, which may then be 0. Any other
    /// needs the real width on a page turned some way, and a right-hand one on every page.
    /// The record and its field hold the position and the size in the unit of the printer's commands: dots, or the
    /// model's `mapResolution`. The field answers the height so converted to `GetHeight`.
    bool DrawDataFont(DataFont* font, int x, int y, int rotation, int height, int width, const char16_t* text);
    /// Joins the runs that belong together, and draws each as its bar code, tag, stripe or command. None is left,
    /// also after an exception.
    void PrintDataFontCache();

    /// Outside a document the fields are loaded anew for each use.
    PrinterCommandFieldManager* GetPrinterCommandFieldManager();
    /// Each answers whether the text named a field. `result` is the data either way.
    bool ReplacePrinterCommandField(OBuffer<char16_t>& text);
    bool ReplacePrinterCommandFieldFromBarcodeData(OString& result, const char* data);
    /// Draws the tags of the RFID fields that were named since the last call.
    void PrintPrinterRFIDComandFileds();

    // ---- RFID and smart cards --------------------------------------------------------------------------------------

    /// Each answers the size of its result, and writes it when there is a block, which must have that size.
    int GetRFIDTagTypeInfo(QDRFIDTagTypes* list) const;
    int GetRFIDTagFormats(const std::uint32_t* tagTypes, QDRFIDTagFormats* list) const;
    /// The result is what the tag will hold, and a terminator; only that for data that does not fit its scheme.
    int EncodeRFIDData(const QDRFIDData* record, char* encoded) const;

    /// The job's settings where it has given some, else the printer's. They last until the document ends, which a
    /// restart (`EscapeCode::RestartDocument`) does not, or until a reset.
    const RFIDSettings& GetRFIDSettings();
    const RFIDSettingsPJM& GetRFIDSettingsPJM();
    const RFIDSettingsISO15693& GetRFIDSettingsISO15693();
    const RFIDSettingsISO14443& GetRFIDSettingsISO14443();
    const RFIDSettingsFeliCa& GetRFIDSettingsFeliCa();
    const RFIDSettingsUHFJ& GetRFIDSettingsUHFJ();
    const MifareSecurity& GetMifareSecurity();

    void CreateRFIDJobSettings();
    void ResetRFIDJobSettings() { state_.rfidJob = RFIDPrintJobSettings(); }
    void FreeRFIDJobSettings() { state_.rfidJob.reset(); }
    /// Answers as `RFIDPrintJobSettings::ApplyJobSettings` does, or -1 after `FreeRFIDJobSettings`. A job may lock tags
    /// for good only where the printer's settings allow it.
    int SetRFIDJobSettings(const QDRFIDSecurityData* security, const PrinterRegistry& registry);
    /// When the settings allow permanent locking of EPC Gen 2 tags, offers it in the entry that a block of RFID
    /// capabilities names, if that lies within the block's size and its family is supported (see `QDRFIDBlockHeader`).
    /// Answers the `PermalockMode`.
    std::uint32_t ApplyPermalockMode(std::uint16_t* block);

    /// The encoder that the user chose, or the model's.
    OString GetSmartCardContactEncoderName() const;
    OString GetSmartCardContactlessEncoderName() const;

    // ---- Escapes ---------------------------------------------------------------------------------------------------

    /// Answers a request of `EscapeCode`; 0 for a code that is not known. Either block may be null, and a null output
    /// block asks a query for its size. The blocks are trusted to be as long as their code and their own fields say.
    std::uint32_t Escape(std::uint32_t code, const void* input, void* output);
    bool EscapeSupported(std::uint32_t code) const;
    /// The three requests that come with the sizes of their blocks. Answers the size of the answer, 0 when there is
    /// none, or `kEscapeRefused`, as for an output block that is too small.
    std::uint32_t SecureEscape(std::uint32_t code, std::uint32_t inputSize, const void* input, std::uint32_t outputSize,
                               void* output);
    bool SecureEscapeSupported(std::uint32_t code) const;
    /// Runs an escape that is written as text at (x, y): a blank, DEL, and in hexadecimal digits two spare bytes, the
    /// code and the input block. Answers whether the text is such a request. One whose block is short is dropped. Text
    /// is the document's, not the application's: only drawing and the job's own settings run, raw printer data only
    /// where the printer's setting lets text carry it, and anything else is refused, the first refusal of a job logged.
    bool TextOutEscape(const char16_t* text, int count, int x, int y);

    // ---- Diagnostics -----------------------------------------------------------------------------------------------

    /// The mean milliseconds of the step that a `DiagnosticMode` names; 0 for another mode or no repetitions.
    static std::uint32_t RunDiagnosticLoop(DriverLayer* layer, std::uint32_t mode, std::uint32_t repetitions);
    /// The same for a `QDDiagnosticRequest`, which need not be aligned.
    static std::uint32_t RunDiagnosticLoopFromBlock(DriverLayer* layer, const void* block);
    static void DiagnosticCreateModel(DriverLayer* layer);
    static void DiagnosticReadModelInfo(DriverLayer* layer);
    static void DiagnosticFlushAndReadModelInfo(DriverLayer* layer);
    static void DiagnosticEnumerateFonts(DriverLayer* layer);

    // ---- Fields ----------------------------------------------------------------------------------------------------

    /// Any side but `kBackSide` is the front.
    void AddField(std::unique_ptr<prtfield> field, int side) { Fields(side).AddTail(std::move(field)); }
    void AddField_Head(std::unique_ptr<prtfield> field, int side) { Fields(side).AddHead(std::move(field)); }
    void AddFieldToCurrentSide(std::unique_ptr<prtfield> field) { AddField(std::move(field), CurrentSide()); }
    void AddFieldToCurrentSideHead(std::unique_ptr<prtfield> field) { AddField_Head(std::move(field), CurrentSide()); }
    /// Destroys the field, also when it is not on that side.
    void DeleteField(prtfield* field, int side) { Fields(side).Delete(field); }
    /// Destroys the fields of both sides that are not locked, unless another batch of the page is to come.
    void ClearFields();
    FieldCollection* GetCurrentSideFieldCollection() const { return &Fields(CurrentSide()); }
    bool IsPageEmpty() const { return Fields(kFrontSide).IsEmpty(); }
    bool IsPageEmptyBackSide() const { return Fields(kBackSide).IsEmpty(); }
    /// What the fields of the current side cover together; null when they cover nothing.
    ORect GetPageContentBounds() const;

    // ---- Fonts ------------------------------------------------------------------------------------------------------

    CodePageMapper* GetCodePageMapper() { return &codePageMapper_; }
    /// Each is loaded anew, unless a document is open.
    DownloadedFontManager* GetDownloadedFontManager();
    OptionalFontManager* GetOptionalFontManager();

    /// Whether a downloaded font or an alias of a resident one prints text in that font.
    bool IsFontSubstitution(const LOGFONTW& font);
    /// Whether that may be so for some style of the face.
    bool IsPotentialFontSubstitution(const OString& faceName) const;
    /// Describes the listed, or else the downloaded, font that stands for `font`. Without one `info` stays as it is.
    void GetFontInfo(const LOGFONTW* font, QDFontInfo* info) const;
    /// Answers false, with an empty mapping, when there is no such font or no code page for it.
    bool GetDownloadedFontMapping(const LOGFONTW& font, const char16_t* text, DownloadedFontMapping& mapping);
    /// Turns the characters U+F000 to U+F0FF of a symbol font into their bytes.
    static void ConvertSymbolCharSet(char16_t* text);

    // ---- The page --------------------------------------------------------------------------------------------------

    /// Quarter turns: the odd ones are landscape, and 2 and 3 are upside down. The page turns onto the printer by this
    /// less the model's natural orientation.
    int GetOrientation() const { return orientation_; }
    bool is_portrait() const { return orientation_ % 2 == 0; }
    bool is_landscape() const { return !is_portrait(); }
    int GetXResolution() const { return mode_.xResolution; }
    int GetYResolution() const { return mode_.yResolution; }
    /// The model's resolution over the job's; 0 for a job without one.
    int GetXDivisor() const { return MathUtility::MulDivS(model_->GetXResolution(), 1, mode_.xResolution); }
    int GetYDivisor() const { return MathUtility::MulDivS(model_->GetYResolution(), 1, mode_.yResolution); }
    int GetCurrentPaperSource() const { return mode_.paperSource; }

    const StockMetrics* GetStockMetrics() const { return &stock_; }
    /// The page on which the application draws, in the page's frame: on a landscape page the width is the stock's
    /// length.
    std::uint16_t GetPrintableWidth() const { return static_cast<std::uint16_t>(stock_.GetPrintableSize().cx); }
    std::uint16_t GetPrintableHeight() const { return static_cast<std::uint16_t>(stock_.GetPrintableSize().cy); }
    int GetPrintableWidth_Microns() const { return stock_.GetPrintableSize_Microns().cx; }
    int GetPrintableHeight_Microns() const { return stock_.GetPrintableSize_Microns().cy; }
    OSize GetPhysicalSize() const { return stock_.GetPhysicalSize(); }
    OSize GetPhysicalSize_MM10() const { return stock_.GetPhysicalSize_MM10(); }
    int GetPrintingOffsetX() const { return stock_.GetPrintingOffset().x; }
    int GetPrintingOffsetY() const { return stock_.GetPrintingOffset().y; }
    int GetPrintingRightGap() const { return stock_.GetEditableMarginRight(); }
    int GetPrintingBottomGap() const { return stock_.GetEditableMarginBottom(); }
    /// The stock across the print head and along it, whatever the orientation, rounded up.
    int GetPhysicalPageWidth() const;
    int GetPhysicalPageHeight() const;
    /// How far across the stock the printer prints.
    int GetPrinterPageWidthMicrons() const;
    int GetPrinterPageWidth() const;

    bool IsVariablePageLength() const { return stock_.IsVariableLength(); }
    /// Tells the stream how long the label is and how far its fields are to move. The module calls it for each page,
    /// before it writes the fields.
    void InitializeVariablePageLengthParameters();
    /// These two work in the unit of the printer's commands. A stock of fixed length has no margins.
    void GetVariablePageMargins(std::uint32_t& lead, std::uint32_t& trail) const;
    int ClampVariablePageLength(int length) const;

    int GetDuplexPrintingMode() const { return mode_.duplex; }
    bool IsDoubleSidedPrintingMode() const { return mode_.duplex == DMDUP_VERTICAL || RotateBackSide180(); }
    bool IsSimplexPrintingMode() const { return !IsDoubleSidedPrintingMode(); }
    bool RotateBackSide180() const { return mode_.duplex == DMDUP_HORIZONTAL; }
    bool IsPrintingOnFrontSide() const { return state_.document.onFrontSide; }
    bool IsPrintingOnBackSide() const { return !IsPrintingOnFrontSide(); }
    /// Only a double-sided job has another side.
    void TogglePrintingSide();
    /// Turns the back of a sheet by a half turn when the duplex mode asks for it.
    void UpdateEffectivePageOrientation();

    // ---- From the page into the printer's frame --------------------------------------------------------------------

    /// Answers the quarter turns between the page and the printer. With W and H the printable width and height, the
    /// page's (x, y) becomes (y, W - 1 - x) at one turn, (W - 1 - x, H - 1 - y) at two and (H - 1 - y, x) at three.
    int TranslateCoordinates(int& x, int& y) const;
    void AdjustPos(int& x, int& y, std::uint16_t& rotation) const;
    void AdjustPos(QDLineData& line) const;
    void AdjustPos(QDBoxData& box) const;
    /// Moves the run to the model's text anchor, and on by `dx` along the text and `dy` across it. Its rotation angle
    /// is then the printer's: the page's, in tenths of a degree anticlockwise, plus 900 for each quarter turn.
    void AdjustPos(TextData& text, int dx, int dy);
    /// Moves a bar code, given by the top left of what it covers, to the model's anchor and into the printable area.
    /// Answers false when it is too large or lies mostly outside.
    bool AdjustPosBC(std::int32_t* x, std::int32_t* y, const std::uint16_t* width, const std::uint16_t* height,
                     std::uint16_t* rotation) const;
    /// The top left corner of a line, on the page.
    void AdjustLineToTopLeftAnchor(const QDLineData& line, std::int32_t& x, std::int32_t& y) const;
    /// The clip rectangle for a text run at `angle` degrees, with room before and after it across the text.
    ORect GetAdjustedClipRect(const RECT* rect, int before, int after, int angle) const;
    bool PtInRect(const ORect& rect, const OPoint& point) const { return rect.PtInRect(point); }

    /// Adds how far the media lies from the printer's origin, in the unit of `resolution` unless that is 0.
    std::int32_t MediaAlignmentAdjust(std::int32_t value, std::int32_t resolution) const;
    void CalculateMediaTrackingOffset();
    /// That distance for a printer that counts from the left, and for one that counts from the right.
    int GetMediaTrackingOffset() const;
    int GetMediaTrackingOffsetAlt() const;

    // ---- Colours, cards and ribbons --------------------------------------------------------------------------------

    bool is_color() const { return mode_.color == DMCOLOR_COLOR; }
    std::uint32_t GetColorMode() const { return colorMode_; }
    const Palette& GetPalette() const { return palette_; }
    /// A GDI colour, or on a job without 24-bit colour a palette index, as 0x00RRGGBB.
    std::uint32_t GetRGB(std::uint32_t color) const {
        return IsRGB24() ? SwapRedAndBlue(color) : palette_.GetColor(color);
    }
    std::uint32_t GetClosestPaletteColorIndex(std::uint32_t color) const {
        return palette_.GetClosestPaletteColorIndex(color);
    }
    bool IsRGB24() const { return get_cfg()->IsRGB24(model_); }
    bool IsUV24() const { return model_->IsUV24(); }
    bool DeviceDrawPaths() const { return get_cfg()->DeviceDrawPaths(model_); }
    bool DeviceDrawBitmaps() const { return get_cfg()->DeviceDrawBitmaps(model_); }
    bool UseMonochromeBlackLayer() const { return get_cfg()->ColorOptions & ColorOption::MonochromeBlackLayer; }

    bool IsCardPrinter() const { return model_->IsCardPrinter(); }
    bool IsThermalCardPrinter() const { return model_->IsThermalCardPrinter(); }
    bool IsDyeSublimationPrinter() const { return model_->IsDyeSublimationPrinter(); }
    bool IsInkjetCardPrinter() const { return model_->IsInkjetCardPrinter(); }
    /// A thermal card printer prints its own fonts only with black resin on every side in use.
    bool AllowDeviceFonts() const;
    const QDMediaProperties* GetMediaProperties() const { return &mediaProperties_; }
    void UpdateMediaProperties();

    /// The panels are those of the current side.
    const RibbonSettings* GetRibbonSettings() const { return &ribbon_; }
    bool MonochromeRibbonInstalled() const { return ribbon_.IsMonochromeRibbon(); }
    bool HasColorPanels() const { return ribbon_.HasColorPanels(CurrentSide()); }
    bool HasBlackResinPanel() const { return ribbon_.HasBlackResinPanel(CurrentSide()); }
    bool HasBlackDyePanel() const { return ribbon_.HasBlackDyePanel(CurrentSide()); }
    bool HasOverlay() const { return ribbon_.HasOverlay(CurrentSide()); }
    bool HasUvPanel() const { return ribbon_.HasUvPanel(CurrentSide()); }
    bool HasInhibitorPanel() const { return ribbon_.HasInhibitorPanel(CurrentSide()); }

    /// Of the current side: the inhibitor's when the model has one, else the overlay's.
    const CardCoverageSettings* GetCardCoverageSettings() const;
    const CardCoverageSettings* GetOverlaySettingsFront() const { return &overlay_[kFrontSide]; }
    const CardCoverageSettings* GetOverlaySettingsBack() const { return &overlay_[kBackSide]; }
    const CardCoverageSettings* GetInhibitorSettingsFront() const { return &inhibitor_[kFrontSide]; }
    const CardCoverageSettings* GetInhibitorSettingsBack() const { return &inhibitor_[kBackSide]; }
    void ReloadCardCoverageSettings();

    /// The layer of a colour card that is being drawn. Setting it marks it as drawn by the application on this side.
    int GetLayerIndex() const { return state_.layers.index; }
    void SetLayerIndex(int layer);
    void ResetLayerIndex();
    bool IsLayerControlledByApplication(int side, int layer) const;
    bool IsApplicationRendered(int layer) const { return IsLayerControlledByApplication(CurrentSide(), layer); }
    const OTypedArray<int>& GetLayerIndexOverridesFront() const { return state_.layers.overrides[kFrontSide]; }
    const OTypedArray<int>& GetLayerIndexOverridesBack() const { return state_.layers.overrides[kBackSide]; }

    // ---- Printer-code templates ------------------------------------------------------------------------------------

    /// The module's processor, if it has one. The device resets it for each document, and destroys it with itself.
    void SetPctProcessor(std::unique_ptr<PrinterCodeTemplateProcessor> processor);
    PrinterCodeTemplateProcessor* GetPctProcessor() const { return state_.processor.get(); }

    /// Whether the job is a template, which has sections and value tags.
    bool IsTemplateFile() const { return HasOptimization(Optimization::TemplateFile) && state_.records.templateInfo; }
    bool IsPromptedFile() const { return IsTemplateFile() && state_.records.templateInfo->Prompted == 1; }
    /// Writes the marker of a section into a template, and nothing into any other job.
    void TemplateSection(const char* name);
    /// The tag of a value that the template leaves open; else the value itself.
    OString Tag_FormatName(const OString& name) const;
    OString Tag_Copies(const OString& value) const;
    OString Tag_SerializedCount(const OString& value) const;
    OString Tag_BatchCount(const OString& value) const;
    /// Answers false, and leaves `value`, when the template's metadata has no such key.
    bool GetPCTMetadata(const OString& key, OString& value) const;
    bool IsPCTPrintSystem(const OString& name) const;
    /// Whether the template stays stored in its print system.
    bool IsTemplateStored() const { return IsPCTPrintSystem("oracle/xml"); }

    /// The `FrameworkEncoding` flags.
    std::uint32_t GetQDEncoding() const { return state_.host.encoding; }
    bool IsDeleteEscaped() const { return GetQDEncoding() & FrameworkEncoding::DelEscaped; }
    bool IsPilcrowEscaped() const { return GetQDEncoding() & FrameworkEncoding::PilcrowEscaped; }
    /// Whether the text holds a marker that the application doubles.
    bool HasDeleteEscapeSequence(const char16_t* text) const;
    /// Doubles the markers that the application has not, so that data cannot open a tag. `out` has room for the length
    /// and a terminator.
    int EscapeDEL_GetDataLength(const char* data) const;
    void EscapeDEL_CopyData(char* out, const char* data) const;
    static int CountCharacter(const char* text, char character);

    // ---- The printer's memory, and serial numbers ------------------------------------------------------------------

    /// The module attaches its engine, if it has one, before `init`. The engine is not owned; one that is replaced
    /// gives up its claim on the printer's memory.
    void SetCacheEngine(CacheEngineBase* engine);
    CacheEngineBase* GetCacheEngine() const { return cache_; }
    /// Has a graphic that the engine keeps drawn again, moved by (x, y) on the page. An unknown one is ignored.
    void DrawCachedGraphic(std::uint32_t id, std::int32_t x, std::int32_t y);

    /// What a field that counts by `increment` prints: the number in the file that was registered last, or else `data`.
    /// The text is good until the next call or the end of the page.
    const char* GetData_ActiveX(const char* data, std::int32_t increment);
    /// Takes the page's quantities from its registrations, saves the next number of each that was read, and drops them.
    void GetStoredSerialNumbers();

    // ---- Passthrough -----------------------------------------------------------------------------------------------

    /// Whether the application has taken the job over, so that only its raw bytes are sent.
    bool is_passthrough() const { return state_.job.rawPassthrough; }
    void LoadPassthroughSettings();
    bool IsInEscapedTextMode() const { return state_.passthrough.escapedText; }
    const OString& GetStartingEscapeSequence() const { return state_.passthrough.startSequence; }
    const OString& GetEndingEscapeSequence() const { return state_.passthrough.endSequence; }
    /// Whether nothing but passthrough bytes reach the printer.
    bool IsInTextOnlyMode() const { return state_.passthrough.textOnly; }
    bool AddCRLFOnPassthrough() const { return state_.passthrough.addLineEnd; }

    /// Keeps raw bytes until the next start or end of a page or a document.
    void PASSTHROUGH_Write(const void* bytes, std::uint16_t count);
    bool PassthroughBufferEmpty() const { return state_.passthrough.pending.empty(); }
    void FlushPassthroughBuffer();

    // The module finds the escape sequences in the text that it is given, and collects what stands between them here.
    void StartPassthroughSequence() { state_.passthrough.inSequence = true; }
    void EndPassthroughSequence() { state_.passthrough.inSequence = false; }
    bool IsInPassthroughEscapeSequence() const { return state_.passthrough.inSequence; }
    const OString& GetPassthroughSequenceText() const { return state_.passthrough.sequenceText; }
    void AppendPassthroughSequenceText(const OString& text);
    /// Hands the collected text to `DrawPrinterCommandFont`, and empties it.
    void DrawPassthroughSequence();
    /// The rotation is in quarter turns.
    void StoreTextOutPosition(int x, int y, int rotation) { state_.passthrough.lastTextOut = {x, y, rotation}; }
    /// Whether a text there continues the line of the one last stored.
    bool IsOnSameLine(int x, int y, int rotation) const;

    /// Loads what may have changed in the settings since the last document.
    void ReloadDocumentManagers();

protected:
    void SetPrtConfigDependencies(const PrtConfigDependencies& dependencies);

private:
    friend class PostPrintActionCounter;
    friend class SpoolerInterface_GDI;
    friend struct Escapes;

    static constexpr std::uint32_t _UnsupportedOptimizationsInDuplexMode =
        Optimization::Serialized | Optimization::FormatMode | Optimization::AnyStatic;

    /// What `Enable` takes from the DEVMODE.
    struct Mode {
        std::int32_t copies = 1;
        int color = 0;
        int xResolution = 0;
        int yResolution = 0;
        int paperSource = 0;
        int duplex = 0;
    };

    enum class Output { Sound, Failed, FailedInLastJob };

    /// How far the job has come.
    struct Job {
        bool inDocument = false;
        bool pageStarted = false;
        bool configurationPending = false;
        bool rawPassthrough = false;
        bool optimizationSet = false;
        std::uint32_t optimization = 0;
        std::uint32_t mediaHandlingSuppression = 0;
        bool monitorTagging = true;
        Output output = Output::Sound;
    };

    /// What the last text-out modifier left for the next text run.
    struct PendingTextOut {
        bool formatMode = false;
        std::optional<std::int32_t> serializeBy;
    };

    /// What the application had set when the document's text first set its own sequence length, drawing switches or
    /// layer. The end of the document gives it back; what the application sets itself afterwards is its own and stays.
    struct ApplicationSettings {
        struct Sequence {
            std::uint32_t length = 1;
            bool unlimited = false;
        };
        struct Switches {
            bool drawing = false;
            bool clipping = false;
        };
        std::optional<Sequence> sequence;
        std::optional<Switches> switches;
        std::optional<int> layer;
        std::array<std::vector<int>, 2> textLayers;  ///< The layers that text added to each side's overrides.
    };

    /// What `InitDoc` starts afresh.
    struct Document {
        std::uint32_t optimizationPage = 1;
        std::uint32_t pageStartSuppression = 0;
        std::int32_t trackingOffset = 0;
        bool onFrontSide = true;
        bool drawingDisabled = false;
        bool clippingDisabled = false;
        bool unlimitedCopies = false;
        bool unlimitedSequence = false;
        bool outputSuppressed = false;
        PendingTextOut textOut;
        ApplicationSettings application;
    };

    /// The copies that the application last set itself, kept while a document's text has asked for others.
    struct ApplicationCopies {
        std::int32_t copies = 1;
        bool unlimited = false;
    };

    /// What `EndDoc` lets go.
    struct DocumentRecords {
        std::optional<PostPrintActionCounter> counter;
        std::string savedConfiguration;
        std::shared_ptr<QDTemplateInformation> templateInfo;
        std::shared_ptr<QDTextParameters> textParameters;
        SerializationParametersPtr serialization;
        std::vector<std::unique_ptr<DataFontOutput>> dataFontRuns;
        std::list<StoredSerialNumber> serialNumbers;  ///< A list, so that their texts stay where they are.
        bool textRequestRefused = false;              ///< Reported once for the job.
        bool textTagUnlocked = false;                 ///< Reported once for the job.
        std::optional<ApplicationCopies> applicationCopies;
    };

    /// What is known of the application.
    struct Host {
        bool labelApplication = false;
        bool activeX = false;
        std::uint32_t encoding = 0;
        OString version;
    };

    struct Layers {
        int index = 0;
        std::array<OTypedArray<int>, 2> overrides;
    };

    struct TextOutPosition {
        int x = -1;
        int y = -1;
        int rotation = -1;
    };

    struct Passthrough {
        bool escapedText = false;
        bool textOnly = false;
        bool addLineEnd = false;
        OString startSequence;
        OString endSequence;
        std::string pending;
        bool inSequence = false;
        OString sequenceText;
        TextOutPosition lastTextOut;
    };

    /// The printer's settings of each family of tags, from their first use in a document.
    struct RFIDFamilies {
        std::optional<RFIDSettings> gen2;
        std::optional<RFIDSettingsPJM> pjm;
        std::optional<RFIDSettingsISO15693> iso15693;
        std::optional<RFIDSettingsISO14443> iso14443;
        std::optional<RFIDSettingsFeliCa> feliCa;
        std::optional<RFIDSettingsUHFJ> uhfJ;
        std::optional<MifareSecurity> mifare;
    };

    /// What goes with the job when `ResetDCW` hands it to another device.
    struct JobState {
        Job job;
        Document document;
        DocumentRecords records;
        Host host;
        Layers layers;
        Passthrough passthrough;
        std::array<std::unique_ptr<FieldCollection>, 2> fields;
        std::optional<PrtConfigDependencies> dependencies;
        std::unique_ptr<PrinterCodeTemplateProcessor> processor;
        std::optional<RFIDPrintJobSettings> rfidJob;
        OString documentName;
        bool halftoneAllowed = true;
        std::uint32_t brushCounter = 0;
    };

    void _ResetDC_Begin(prtdev& source);
    void AdoptJobState();
    void ReplaceSpoolerWriter();
    void ReportOutputFailure();
    void BeginJobOutput();
    int OrientationOf(const DEVMODEW& devMode) const;
    void ChoosePalette();
    void SaveConfiguration();
    void StartCounting();
    void SendPendingBatches();
    void EndLastPage();
    void DropDocumentLeftovers(bool cacheJobEnded);
    void CallModuleEndPage();
    void CallModuleEndDoc();
    void RestoreApplicationSettings();
    const char* SerialData(const char* data, std::int32_t increment) {
        return state_.host.activeX ? GetData_ActiveX(data, increment) : data;
    }

    bool HasOptimization(std::uint32_t flags) const { return (state_.job.optimization & flags) != 0; }
    bool HasValueTag(std::uint8_t tag) const {
        return IsTemplateFile() && (state_.records.templateInfo->ValueTags & tag);
    }
    int CurrentSide() const { return IsPrintingOnFrontSide() ? kFrontSide : kBackSide; }
    FieldCollection& Fields(int side) const { return *state_.fields[side == kBackSide ? kBackSide : kFrontSide]; }

    prtstream* stream_ = nullptr;
    PrinterModel* model_;
    DriverLayer_Win32* layer_ = nullptr;
    HANDLE printer_ = nullptr;
    std::unique_ptr<SpoolerInterface_GDI> writer_;
    PrinterRegistry registry_;
    CacheEngineBase* cache_ = nullptr;

    Mode mode_;
    std::uint32_t copies_ = 1;
    std::uint32_t sequenceLength_ = 1;
    std::uint32_t pagesProcessed_ = 0;
    OString jobInformation_;  ///< Kept from the query for its size until it is read.
    int orientation_ = 0;
    int documentOrientation_ = 0;
    bool inModuleEndPage_ = false;
    bool inModuleEndDoc_ = false;

    DriverSettings driverSettings_;
    PrinterCommandFieldManager commandFields_;
    RFIDFamilies rfid_;
    StockMetrics stock_;
    DownloadedFontManager downloadedFonts_;
    AliasFontManager aliasFonts_;
    OptionalFontManager optionalFonts_;
    CodePageMapper codePageMapper_{model_};
    Palette palette_;
    std::uint32_t colorMode_ = 0;
    RibbonSettings ribbon_;
    QDMediaProperties mediaProperties_{
        .Size = sizeof(QDMediaProperties), .Reserved = 0, .FrontPanels = 0, .BackPanels = 0};
    std::array<CardCoverageSettings, 2> overlay_{{{"Overlay", kFrontSide}, {"Overlay", kBackSide}}};
    std::array<CardCoverageSettings, 2> inhibitor_{{{"Inhibitor", kFrontSide}, {"Inhibitor", kBackSide}}};

    JobState state_;
};

}  // namespace vornask
