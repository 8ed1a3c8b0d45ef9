#include "vornask/core/quendral_utility.h"
#include "vornask/device/query_records.h"

#include "support/recording_device.h"

namespace vornask::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

std::string Query(TestPrinter& printer, std::uint32_t code) {
    std::string answer(printer.device.Escape(code, nullptr, nullptr), 'x');
    printer.device.Escape(code, nullptr, answer.data());
    return answer;
}

template <class T>
T At(const std::string& answer, std::size_t offset) {
    return ByteView(answer).Read<T>(offset).value();
}

Stock Label(const char* name, double widthInches, double heightInches) {
    return {
        .name = name, .width = Measurement::FromInches(widthInches), .height = Measurement::FromInches(heightInches)};
}

TEST(Queries, HideLinesAndBoxesWhenTheModuleDrawsPaths) {
    TestPrinter printer({.drawsPaths = true, .capabilities = {.LineCapabilities = 1, .BoxCapabilities = 2}});
    EXPECT_EQ(At<std::uint32_t>(Query(printer, EscapeCode::GetCapabilities), 10), 0x20001u);
    printer.device.get_cfg()->Set(ConfigOption::DeviceGraphics, true);
    EXPECT_EQ(At<std::uint32_t>(Query(printer, EscapeCode::GetCapabilities), 10), 0u);
}

TEST(Queries, TheOrientationCodeTellsTurnsAndMirroring) {
    const std::array<int, 3> kCases[] = {{0, 0, 11}, {1, 0, 12}, {2, 0, 13}, {0, 1, 21}, {3, 1, 24}};
    for (const auto [orientation, mirror, expected] : kCases) {
        TestPrinter printer({}, {.orientation = orientation});
        printer.device.get_cfg()->Set(ConfigOption::Mirror, mirror);
        std::uint16_t code = 0;
        EXPECT_EQ(printer.device.Escape(EscapeCode::GetOrientationCode, nullptr, &code), expected);
        EXPECT_EQ(code, expected);
    }
}

TEST(Queries, AnOlderHostGetsFifteenShortRFIDEntries) {
    PrinterDescription description = {.rfidCapabilities = {.ExtendedCapabilities = 5, .Capabilities = 6}};
    description.rfidCapabilities.Entries[14] = {1, 2, 3, 4, 5, 6, {7, 8}};
    TestPrinter printer(description);
    const std::string_view whole = BytesOf(description.rfidCapabilities);
    EXPECT_EQ(Query(printer, EscapeCode::GetRFIDCapabilities), whole);

    printer.Escape(EscapeCode::MarkLabelApplication, 0);
    printer.device.SetHostVersion("7.71");
    const std::string older = Query(printer, EscapeCode::GetRFIDCapabilities);
    EXPECT_THAT((At<std::array<std::uint16_t, 8>>(older, 0)), ElementsAre(256, 16, 16, 15, 0, 0, 6, 0));
    EXPECT_EQ(older.substr(240), whole.substr(16 + 14 * 24, 16));
    printer.device.SetHostVersion("7.72");
    EXPECT_EQ(Query(printer, EscapeCode::GetRFIDCapabilities), whole);
}

TEST(Queries, PermanentLockingIsOfferedInTheEntryThatTheBlockNames) {
    using Block = std::vector<std::uint16_t>;
    // The block's size, the index of an entry, the offset of its table of 8-byte entries, and the table.
    const Block kBlock = {24, 1, 8, 0, 1, 0, 0, 0, 5, 0, 0x10, 0};
    Block locking = kBlock;
    locking[10] = 0x11;
    const struct {
        Block block;
        std::uint32_t mode;
        Block expected;
    } kCases[] = {
        {kBlock, PermalockMode::Allowed, locking},
        {kBlock, PermalockMode::Forbidden, kBlock},
        {{24, 1, 8, 0, 1, 0, 0, 0, 0, 0, 0x10, 0}, PermalockMode::Allowed, {24, 1, 8, 0, 1, 0, 0, 0, 0, 0, 0x10, 0}},
        {{24, 0, 16, 0, 0, 0, 0, 0, 5, 0, 0, 0}, PermalockMode::Allowed, {24, 0, 16, 0, 0, 0, 0, 0, 5, 0, 1, 0}},
        {{24, 2, 8, 0, 1, 0, 0, 0, 5, 0, 0x10, 0}, PermalockMode::Allowed, {24, 2, 8, 0, 1, 0, 0, 0, 5, 0, 0x10, 0}},
        {{20, 1, 8, 0, 1, 0, 0, 0, 5, 0, 0x10, 0}, PermalockMode::Allowed, {20, 1, 8, 0, 1, 0, 0, 0, 5, 0, 0x10, 0}},
        {{0xFFFF, 0xFFFF, 0xFFFF, 0, 5, 0, 0, 0}, PermalockMode::Allowed, {0xFFFF, 0xFFFF, 0xFFFF, 0, 5, 0, 0, 0}},
        {{4, 0}, PermalockMode::Allowed, {4, 0}},
    };
    for (const auto& each : kCases) {
        TestPrinter printer;
        printer.device.GetRegistry().SetDWORD("Settings:RFID/EPC Gen2/Permalock Mode", each.mode);
        Block block = each.block;
        EXPECT_EQ(printer.device.ApplyPermalockMode(block.data()), each.mode);
        EXPECT_EQ(block, each.expected) << &each - kCases;
    }
}

TEST(Queries, TheRFIDAnswerOffersPermanentLockingWhereItsRecordSays) {
    PrinterDescription description;
    // Entries of 24 bytes from offset 40 put entry 24 of 8 bytes where the tenth entry begins.
    description.rfidCapabilities.EntryOffset = 40;
    description.rfidCapabilities.Entries[8].Supported = description.rfidCapabilities.Entries[9].Supported = 1;
    TestPrinter printer(description);
    printer.device.GetRegistry().SetDWORD("Settings:RFID/EPC Gen2/Permalock Mode", PermalockMode::Allowed);
    Query(printer, EscapeCode::GetRFIDCapabilities);
    const QDRFIDCapabilities& record = *printer.device.GetModel()->GetRFIDCapabilities();
    EXPECT_EQ(record.Entries[8].Capabilities, 0u);
    EXPECT_EQ(record.Entries[9].Capabilities, PermalockMode::Allowed);
}

TEST(Queries, AnApplicationLocksTagsForGoodOnlyWhereThePrinterAllowsIt) {
    using PermalockMode::Allowed;
    using PermalockMode::Forbidden;
    // Only the whole value that means allowed allows it; 65537 is not 1.
    constexpr std::uint32_t kNotAllowed = 0x10001;
    const std::array<std::uint32_t, 3> kCases[] = {{Forbidden, Allowed, Forbidden},
                                                   {Allowed, Allowed, Allowed},
                                                   {Allowed, Forbidden, Forbidden},
                                                   {kNotAllowed, Allowed, kNotAllowed},
                                                   {kNotAllowed, Forbidden, kNotAllowed}};
    for (const auto [printerMode, jobMode, expected] : kCases) {
        PrinterDescription description;
        description.rfidCapabilities.Entries[QuendralUtility::kTagIndexEPCGen2].Supported = 1;
        TestPrinter printer(description);
        printer.device.GetRegistry().SetDWORD("Settings:RFID/EPC Gen2/Permalock Mode", printerMode);
        const QDRFIDSecurityData security = {sizeof security, static_cast<std::uint16_t>(jobMode), RFIDTagType::RainEPC,
                                             0x1234, 0x5678};
        EXPECT_EQ(printer.Escape(EscapeCode::SetRFIDJobSettings, security), 1u);
        EXPECT_EQ(printer.device.GetRFIDSettings().EPCGen2_GetPermalockMode(), expected);
        EXPECT_EQ(printer.device.GetRFIDSettings().EPCGen2_GetAccessPassword(), 0x1234u);

        const std::string answer = Query(printer, EscapeCode::GetRFIDCapabilities);
        EXPECT_EQ(At<std::uint32_t>(answer, 16 + 24 * QuendralUtility::kTagIndexEPCGen2 + 4),
                  expected == Allowed ? Allowed : Forbidden)
            << printerMode << ' ' << jobMode;
    }
}

TEST(Queries, TheConfiguredTagTypeReplacesTheOneAskedFor) {
    PrinterDescription description;
    description.rfidCapabilities.Entries[8].Supported = 1;
    TestPrinter printer(description);
    std::uint32_t type = RFIDTagType::FeliCa;
    EXPECT_EQ(printer.device.Escape(EscapeCode::MapRFIDTagType, nullptr, &type), 0u);
    EXPECT_EQ(type, RFIDTagType::FeliCa);
    printer.device.GetRegistry().SetDWORD("Settings:RFID/Tag Type", RFIDTagType::RainEPC);
    EXPECT_EQ(printer.device.Escape(EscapeCode::MapRFIDTagType, nullptr, &type), 4u);
    EXPECT_EQ(type, RFIDTagType::RainEPC);
}

TEST(Queries, ValidStocksAreListedInMilsRoundedUp) {
    for (const bool precise : {true, false}) {
        TestPrinter printer(
            {.stocks = {Label("", 4, 6), Label("", 0, 1), Label("", 1.25, 2)}, .preciseStockDimensions = precise});
        const std::string sizes = Query(printer, EscapeCode::GetStockSizes);
        ASSERT_EQ(sizes.size(), 16u);
        EXPECT_THAT((At<std::array<std::uint32_t, 4>>(sizes, 0)), ElementsAre(4000, 6000, precise ? 1250 : 1252, 2000));
    }
}

TEST(Queries, TheNearestStockIsTheFirstAtTheLeastDistance) {
    const std::string tooLong(300, 'n');
    TestPrinter printer(
        {.stocks = {Label("small", 2, 2), Label("wide", 4, 2), Label(tooLong.c_str(), 4, 6)}, .stockLookup = true});
    const std::pair<QDStockSize, std::u16string> kCases[] = {
        {{3000, 2000}, u"small"}, {{3001, 2000}, u"wide"}, {{UINT32_MAX, UINT32_MAX}, std::u16string(259, 'n')}};
    for (const auto& [size, name] : kCases) {
        QDStockRequest request = {.Size = size};
        EXPECT_EQ(printer.Escape(EscapeCode::FindNearestStock, request, &request), 1u);
        EXPECT_EQ(request.Name, name);
        EXPECT_EQ(request.Size.Width, size.Width);
    }

    QDStockRequest unknownName = {.Selector = 9};
    EXPECT_EQ(printer.Escape(EscapeCode::FindNearestStock, unknownName, &unknownName), 0u);
    QDStockRequest request{};
    TestPrinter noStock({.stocks = {Label("none", 0, 0)}, .stockLookup = true});
    EXPECT_EQ(noStock.Escape(EscapeCode::FindNearestStock, request, &request), 0u);
}

/// Also checks that a block of one byte less is refused and left alone.
std::string SecureQuery(TestPrinter& printer, std::uint32_t code) {
    EXPECT_TRUE(printer.device.SecureEscapeSupported(code));
    const std::uint32_t size = printer.device.SecureEscape(code, 0, nullptr, 0, nullptr);
    std::vector<char> answer(size);
    EXPECT_EQ(printer.device.SecureEscape(code, 0, nullptr, size - 1, answer.data()), kEscapeRefused);
    EXPECT_THAT(answer, testing::Each(0));
    EXPECT_EQ(printer.device.SecureEscape(code, 0, nullptr, size, answer.data()), size);
    return {answer.begin(), answer.end()};
}

TEST(SecureEscapes, ListTheFontsOfEachStock) {
    const std::string tooLong(40, 'f');
    TestPrinter printer({.stocks = {{.id = 1, .defaultFont = tooLong, .fonts = {{"A"}, {"Logo", true}}},
                                    {.id = 2},
                                    {.id = 3, .attribute = 7, .fonts = {{tooLong}, {"B"}, {"C"}}}},
                         .fonts = {.prefix = "VX",
                                   .defaultPrinterFont = {"A", 700},
                                   .defaultScreenFont = {"Sans", 400, 12},
                                   .stockSpecific = true}});

    const std::string defaults = SecureQuery(printer, EscapeCode::GetStockDefaultFonts);
    ASSERT_EQ(defaults.size(), 228u);
    EXPECT_EQ(&defaults[8], "VX " + tooLong.substr(0, 28));
    EXPECT_THAT((At<std::array<std::uint16_t, 4>>(defaults, 76)), ElementsAre(2, 0, 700, 0));
    EXPECT_EQ(defaults.substr(76 + 8, 32), "VX A" + std::string(28, '\0'));
    EXPECT_THAT((At<std::array<std::uint16_t, 2>>(defaults, 76 + 40)), ElementsAre(400, 12));
    EXPECT_STREQ(&defaults[76 + 44], "Sans");

    const std::string fonts = SecureQuery(printer, EscapeCode::GetStockFonts);
    ASSERT_EQ(fonts.size(), 360u);
    EXPECT_THAT((At<std::array<std::uint32_t, 10>>(fonts, 0)), ElementsAre(2, 16, 5, 40, 1, 2, 0, 0x70003, 3, 2));
    EXPECT_EQ(ByteView(fonts).WideString(40), u"VX A");
    EXPECT_EQ(ByteView(fonts).WideString(40 + 64), u"Logo");
    EXPECT_EQ(ByteView(fonts).WideString(40 + 128), u"VX " + std::u16string(28, 'f'));
}

TEST(SecureEscapes, GiveThePaletteOfAColorJobWithoutMatching) {
    PrinterDescription description = {.colors = {0x000000, 0xFF0000, 0xFFFFFF}, .colorMatchingDisabled = true};
    TestPrinter printer(description, {.color = DMCOLOR_COLOR});
    const std::string palette = SecureQuery(printer, EscapeCode::GetColorMatchingPalette);
    EXPECT_EQ((At<std::array<std::uint32_t, 19>>(palette, 0)),
              (std::array<std::uint32_t, 19>{76, 1, 3, 0, 0xFF0000, 0xFFFFFF}));

    TestPrinter monochrome(description);
    description.colors.resize(17);
    TestPrinter tooMany(description, {.color = DMCOLOR_COLOR});
    for (TestPrinter* refusing : {&monochrome, &tooMany}) {
        std::string block(80, 'x');
        EXPECT_EQ(refusing->device.SecureEscape(EscapeCode::GetColorMatchingPalette, 0, nullptr, 80, block.data()),
                  kEscapeRefused);
        EXPECT_EQ(block, std::string(80, '\0'));
    }
    for (const int code : {11046, 11047, 11002}) {
        EXPECT_FALSE(monochrome.device.SecureEscapeSupported(code));
        EXPECT_EQ(monochrome.device.SecureEscape(code, 0, nullptr, 0, nullptr), 0u);
    }
}

}  // namespace
}  // namespace vornask::test
