#include "settings/keyword_tables.h"

namespace vornask {
namespace {

// Stored settings hold these spellings, the misspelt ones included.

constexpr Keyword kBooleanValue[] = {{"TrueVal", "true"}, {"FalseVal", "false"}};
constexpr Keyword kImageFormatAndGraphicsCompression[] = {
    {"PCXfile"},
    {"Uncompressed8bit"},
    {"Uncompressed4bit"},
    {"TOPIXCompression"},
    {"TOPIXCompressionXOR", "TOPIXCompression(XOR)"},
    {"RunLengthEncoding"},
    {"ImprovedRunLengthEncoding"},
    {"Uncompressed8bitOverwrite", "Uncompressed8-bit(Overwrite)"},
    {"Uncompressed4bitOverwrite", "Uncompressed4-bit(Overwrite)"}};
constexpr Keyword kPrintMethod[] = {{"CurrentPrinterSettings", "UseCurrentSetting"},
                                    {"DirectThermal"},
                                    {"ThermalTransfer"},
                                    {"ThermalTransferRibbonSave"},
                                    {"ThermalTransferRibbonSaveA", "ThermalTransferTibbonSaveA"},
                                    {"ThermalTransferRibbonSaveB", "ThermalTransferTibbonSaveB"},
                                    {"DirectThermalHeadUp"},
                                    {"InkJet"}};
constexpr Keyword kMediaHandling[] = {{"None"},
                                      {"CurrentPrinterSettings", "UseCurrentSetting"},
                                      {"TearOff"},
                                      {"TearWithTLS"},
                                      {"PeelOff"},
                                      {"FullPeelOff"},
                                      {"PeelOffWithPause"},
                                      {"Rewind"},
                                      {"Pause"},
                                      {"Cut"},
                                      {"CutAndPause"},
                                      {"CutAfterLabel"},
                                      {"CutAfterInterval"},
                                      {"CutAfterIdenticalCopies"},
                                      {"CutAfterJob"},
                                      {"PartialCut"},
                                      {"Applicator"},
                                      {"PaperStrip"},
                                      {"Continuous"},
                                      {"PrintCut"},
                                      {"DC2_PrintCut"},
                                      {"Dispenser"},
                                      {"Lineless"},
                                      {"PartialCutAndPause", "ParticalCutAndPause"},
                                      {"LinerlessCut"},
                                      {"LinerlessCutAndPause"},
                                      {"Batch"},
                                      {"LTS"},
                                      {"ApplicatorDynamic"},
                                      {"ApplicatorStatic"}};
constexpr Keyword kRibbonType[] = {{"MonochromeRibbonType1", "MonochromeType1"},
                                   {"MonochromeRibbonType2", "MonochromeType2"},
                                   {"Wax"},
                                   {"WaxResin"},
                                   {"Resin"}};
constexpr Keyword kBackfeedMode[] = {{"BatchModewithBackFeed"},
                                     {"StripModewithBackFeed"},
                                     {"BatchModenoBackFeed"},
                                     {"PartialCutModenoBackFeed"},
                                     {"StripModeWhenUsingTheApplicator"}};
constexpr Keyword kCutOccurrence[] = {{"None"},
                                      {"AfterLabel"},
                                      {"AfterInterval"},
                                      {"AfterIdenticalCopies", "IdenticalCopies"},
                                      {"AfterJob"},
                                      {"AfterIntervalPerPage"},
                                      {"AfterIntervalByPrinter"},
                                      {"AfterLabelWithBackfeed"},
                                      {"AfterIntervalIncludingLastLabel"},
                                      {"EndOfBatch"}};
constexpr Keyword kStopPosition[] = {{"CurrentPrinterSettings", "UseCurrentSetting"},
                                     {"None"},
                                     {"Normal"},
                                     {"Before"},
                                     {"After"},
                                     {"Percentage"},
                                     {"HeadPosition"},
                                     {"CutterPosition"},
                                     {"DispensingPosition"},
                                     {"Disabled"},
                                     {"Enabled"},
                                     {"FeedButton"},
                                     {"LTS"},
                                     {"Smart"},
                                     {"Always"}};
constexpr Keyword kMediaType[] = {{"CurrentPrinterSettings", "UseCurrentSetting"},
                                  {"Continuous"},
                                  {"ContinuousLabel"},
                                  {"ContinuousPaper"},
                                  {"ContinuousMarkLabel"},
                                  {"ContinuousMarkPaper"},
                                  {"NonContinuous"},
                                  {"NonContinuousMark"},
                                  {"NonContinuousWeb"},
                                  {"NonContinuousEdge"},
                                  {"NonContinuousCenter"},
                                  {"NonContinuousMulti"},
                                  {"Wristband"},
                                  {"TagPaper"},
                                  {"LabelWithGaps"},
                                  {"TicketWithMarks"},
                                  {"TicketWithGaps"},
                                  {"FixedLengthStrip"},
                                  {"VariableLengthStrip"},
                                  {"BlackMark"},
                                  {"MultiColumnLabels", "LabelSensorMultiColumnLabels"},
                                  {"LabelWithMarks"},
                                  {"ReflectiveMarkUpper"},
                                  {"ReflectiveMarkLower"},
                                  {"AutoSensing"},
                                  {"LabelWithNotches"}};
constexpr Keyword kDarknessMode[] = {{"Absolute"}, {"Relative"}, {"Tone"}, {"Contrast"}};
constexpr Keyword kGraphicsEncoding[] = {{"Auto"}, {"None"},           {"Uncompressed"}, {"Compressed"}, {"B64"},
                                         {"Z64"},  {"DirectToBuffer"}, {"PCX"},          {"Hex"},        {"IntelHex"},
                                         {"RLE2"}, {"RLEX"},           {"RLE"},          {"LZSS"},       {"ZLIB"}};
constexpr Keyword kAutomaticOrDisabled[] = {{"Auto"}, {"Disabled"}};
constexpr Keyword kClockSource[] = {{"StartTime"}, {"TimeNow"}, {"UpdateInterval"}};
constexpr Keyword kFeedActionFirstList[] = {{"FeedToWeb"}, {"NoFeed"}, {"SetLabelLength"}, {"CalibrateSensors"}};
constexpr Keyword kFeedActionSecondList[] = {{"FeedToWeb"}, {"NoFeed"}, {"SetLabelLength"}, {"CalibrateSensors"}};
constexpr Keyword kColorAdjustment[] = {
    {"StandardColor"}, {"NoColorAdjustment"}, {"VividColor"}, {"PreferredColor"}, {"ICM"}};
constexpr Keyword kRenderingIntent[] = {
    {"Perceptual"}, {"Saturation"}, {"RelativeColormetric"}, {"AbsoluteColormetric"}};
constexpr Keyword kMaintenance[] = {
    {"CurrentPrinterSettings", "UseCurrentSetting"}, {"PauseMaintenance"}, {"ContinuousPrinting"}};
constexpr Keyword kPrintQualityMode[] = {{"PerMediaDefault"}, {"Normal"},   {"Quality"},
                                         {"Speed"},           {"MaxSpeed"}, {"MaxQuality"}};
constexpr Keyword kPresenter[] = {{"Hold"}, {"ClearPresenter"}, {"RetractTimeout"}};
constexpr Keyword kPresenterAction[] = {{"Eject"}, {"Retract"}, {"Hold"}};
constexpr Keyword kQualityLevel[] = {{"Normal"}, {"High"}, {"UltraHigh"}};
constexpr Keyword kSpeed[] = {{"Fast"}, {"Slow"}};
constexpr Keyword kVerification[] = {{"None"}, {"ReadNoRead"}, {"ISO15415"}};
constexpr Keyword kFailureAction[] = {{"VoidAndReprint"}, {"IgnoreAndContinue"}};
constexpr Keyword kDithering[] = {{"Diamond"}, {"DiamondHD"}, {"Grid"}};
constexpr Keyword kOrdering[] = {{"Sequential"}, {"NonSequential"}};
constexpr Keyword kLevel[] = {{"VeryLow"}, {"Low"}, {"Medium"}, {"High"}, {"VeryHigh"}, {"Weak"}, {"Strong"}};
constexpr Keyword kMode[] = {{"CurrentSetting", "UseCurrentSetting"}, {"Legacy"}, {"IPL"}, {"Gap"}};
constexpr Keyword kFontRasterizer[] = {{"BitstreamTrueDoc"}, {"MonotypeTrueType"}};
constexpr Keyword kStockName[] = {{"DT110"},
                                  {"DT110plus", "DT110+"},
                                  {"DT110plusplus", "DT110++"},
                                  {"Kanzaki_86S", "Kanzaki86S"},
                                  {"Ricoh_130LAB_LAM", "Ricoh130LAB/LAM"},
                                  {"GP_10", "GP10"},
                                  {"GP_11", "GP11"},
                                  {"HP_20", "HP20"},
                                  {"HP_21", "HP21"},
                                  {"HR_30", "HR30"},
                                  {"HR_31", "HR31"},
                                  {"StandardThermal"},
                                  {"TCThermal"},
                                  {"StandardPaper"},
                                  {"StockPolyShiny"},
                                  {"StockPolyMatt"}};
constexpr Keyword kMediaForm[] = {{"Labels"}, {"FanFold"}, {"V8NS"}, {"GFNS"}, {"NQNS"}, {"D02K02P01"}};
constexpr Keyword kPosition[] = {{"Bottom"}, {"Top"}};
constexpr Keyword kSensorType[] = {{"CurrentPrinterSettings", "UseCurrentSetting"},
                                   {"None"},
                                   {"Transmissive"},
                                   {"Transmissive2"},
                                   {"Reflective"},
                                   {"Reflective1"},
                                   {"Reflective2"},
                                   {"TransmissivePreprintedLabels"},
                                   {"ReflectiveManualThreshold"},
                                   {"TransmissiveClothingTags"},
                                   {"LowerReflectiveBackSideMarks"},
                                   {"LowerReflectiveManualThreshold"},
                                   {"UpperReflectivePrintSideMarks"},
                                   {"LowerReflectivePunchedHoles"},
                                   {"TransmissiveManualThreshold"},
                                   {"TransmissiveCenter"},
                                   {"EyeMark"}};
constexpr Keyword kSensorSide[] = {{"CurrentPrinterSettings", "UseCurrentSetting"}, {"Front"}, {"Rear"}};
constexpr Keyword kManualSensorLevel[] = {{"ManualReflective1"},   {"ManualReflective2"},   {"ManualReflective3"},
                                          {"ManualReflective4"},   {"ManualReflective5"},   {"ManualTransmissive1"},
                                          {"ManualTransmissive2"}, {"ManualTransmissive3"}, {"ManualTransmissive4"},
                                          {"ManualTransmissive5"}};
constexpr Keyword kMediaGrade[] = {{"UseCurrentPrinterSettings", "UseCurrentSetting"},
                                   {"Generic"},
                                   {"SemiResin1"},
                                   {"SemiResin2"},
                                   {"SemiResin3"},
                                   {"Resin1"},
                                   {"Resin2"},
                                   {"Resin3"},
                                   {"Resin4"},
                                   {"Resin5"},
                                   {"Standard"},
                                   {"Wax1"},
                                   {"Wax2"},
                                   {"Wax3"},
                                   {"Normal"},
                                   {"High"},
                                   {"Low"},
                                   {"SAtype1", "SAType1"},
                                   {"SAtype2", "SAType2"},
                                   {"Type1"},
                                   {"Type2"},
                                   {"Type3"},
                                   {"Type4"},
                                   {"Type5"},
                                   {"Type6"},
                                   {"Type7"},
                                   {"Type8"},
                                   {"Type9"},
                                   {"Type10"}};
constexpr Keyword kEnableOrDisable[] = {{"Enable"}, {"Disable"}};
constexpr Keyword kPitch[] = {{"Fixed"}, {"Proportional"}};
constexpr Keyword kDoubleByteEncoding[] = {{"JIS"}, {"ShiftJIS"}, {"Unicode"}, {"GB18030"}, {"BIG5"}, {"KCS5601"}};
constexpr Keyword kNoneOnly[] = {{"None"}};
constexpr Keyword kColorInputProfile[] = {{"ICM_INPUT_PROFILE", "sRGBColorSpaceProfile"}};
constexpr Keyword kColorPrinterProfile[] = {{"ICM_PRINTER_PROFILE", "AutomaticSelection"}};
constexpr Keyword kEnableOrDisableWithCurrentSetting[] = {
    {"UseCurrentSettings", "UseCurrentSetting"}, {"Enable"}, {"Disable"}};
constexpr Keyword kLength[] = {{"None"}, {"Short"}, {"Normal"}, {"Long"}};
constexpr Keyword kCoating[] = {{"EpsonPQ_Coating_G1", "glossy1"},      {"EpsonPQ_Coating_M1", "matte1"},
                                {"EpsonPQ_Coating_P1", "plain1"},       {"EpsonPQ_Coating_S1", "synthetic1"},
                                {"EpsonPQ_Coating_T1", "texture1"},     {"EpsonPQ_Coating_GS1", "GlossyFilm1"},
                                {"EpsonPQ_Coating_PG1", "HighGlossy1"}, {"EpsonPQ_Coating_WB1", "Wristband1"}};
constexpr Keyword kAlignment[] = {{"Standard"}, {"Left"}};
constexpr Keyword kOptimisation[] = {{"OptimizedForSpeed"}, {"OptimizedForQuality"}};
constexpr Keyword kOrder[] = {{"Before"}, {"After"}};
constexpr Keyword kErrorRecovery[] = {{"FormFeed"}, {"Ignore"}, {"Reprint"}};
constexpr Keyword kCutAction[] = {{"None"}, {"Cut"}, {"Perforate"}};
constexpr Keyword kCutType[] = {{"PartialCut"}, {"FullCut"}};
constexpr Keyword kCompressionMode[] = {{"CompressionModeNone"}, {"CompressionModeTIFF"}};

constexpr KeywordTable kTables[] = {kBooleanValue,
                                    kImageFormatAndGraphicsCompression,
                                    kPrintMethod,
                                    kMediaHandling,
                                    kRibbonType,
                                    kBackfeedMode,
                                    kCutOccurrence,
                                    kStopPosition,
                                    kMediaType,
                                    kDarknessMode,
                                    kGraphicsEncoding,
                                    kAutomaticOrDisabled,
                                    kClockSource,
                                    kFeedActionFirstList,
                                    kFeedActionSecondList,
                                    kColorAdjustment,
                                    kRenderingIntent,
                                    kMaintenance,
                                    kPrintQualityMode,
                                    kPresenter,
                                    kPresenterAction,
                                    kQualityLevel,
                                    kSpeed,
                                    kVerification,
                                    kFailureAction,
                                    kDithering,
                                    kOrdering,
                                    kLevel,
                                    kMode,
                                    kFontRasterizer,
                                    kStockName,
                                    kMediaForm,
                                    kPosition,
                                    kSensorType,
                                    kSensorSide,
                                    kManualSensorLevel,
                                    kMediaGrade,
                                    kEnableOrDisable,
                                    kPitch,
                                    kDoubleByteEncoding,
                                    kNoneOnly,
                                    kColorInputProfile,
                                    kColorPrinterProfile,
                                    kEnableOrDisableWithCurrentSetting,
                                    kLength,
                                    kCoating,
                                    kAlignment,
                                    kOptimisation,
                                    kOrder,
                                    kErrorRecovery,
                                    kCutAction,
                                    kCutType,
                                    kCompressionMode};

}  // namespace

std::span<const KeywordTable> SettingKeywordTables() { return kTables; }

}  // namespace vornask
