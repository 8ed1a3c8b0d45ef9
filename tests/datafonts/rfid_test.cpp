/*
 * Tests RFID from the encoding of tag data to the fields of a print job. Most requests go through
 * the device's Escape call, which is asked for a size first and then fills a block. The Epc
 * fixture reads the device's list of schemes that way and hands a scheme's layout back to have
 * data encoded, comparing the hex with fixed values, an outside decoder or an expected refusal.
 * Other tests cover the lists themselves, the lifetime of job settings, and how RFID fields find
 * the others of their operation.
 */
#include <span>

#include <gmock/gmock.h>

#include "vornask/core/quendral_utility.h"
#include "vornask/core/rfid_encoder.h"
#include "vornask/fields/prtfield_command.h"
#include "vornask/fields/prtfield_rfid.h"

#include "support/recording_device.h"
#include "support/system.h"

namespace vornask::test {
namespace {

std::string Query(TestPrinter& printer, std::uint32_t code, const void* input) {
    // With no output block the call returns the size it needs. The x filling, unlike zeros, lets
    // bytes that the second call leaves unwritten show up.
    std::string block(printer.device.Escape(code, input, nullptr), 'x');
    EXPECT_EQ(printer.device.Escape(code, input, block.data()), block.size());
    return block;
}

/// An application that picks its schemes from the device's list.
class Epc : public testing::Test {
protected:
    std::string Encode(const QDRFIDTagFormats::Entry& scheme, std::string_view data) {
        QDRFIDData header = {.TagFormat = scheme.TagFormat};
        // Names, layouts and examples are given as offsets into the block, where they end with a
        // zero.
        SetFieldText(header.FormatScheme, &block[scheme.Layout]);
        // Going through c_str() cuts the answer at its first zero byte, so a refusal comes back as
        // an empty string.
        return Query(printer, EscapeCode::EncodeRFIDData, EscapeBlock(header, data).c_str()).c_str();
    }
    std::string Encode(std::string_view name, std::string_view data) {
        for (const auto& scheme : list.Entries) {
            // The first entry whose name begins this way is taken.
            if (std::string_view(&block[scheme.Name]).starts_with(name)) return Encode(scheme, data);
        }
        // An empty string here would look like a refusal and let the tests of bad data pass with a
        // misspelled scheme.
        return "no such scheme";
    }

    // The order of these members matters: the block is queried from the printer with the tag type,
    // and the list is read out of the block. The block has to stay, since the entries point into
    // it.
    TestPrinter printer;
    const std::uint32_t tagType = RFIDTagType::ISO18000_6C;
    const std::string block = Query(printer, EscapeCode::GetRFIDTagFormats, &tagType);
    const QDRFIDTagFormats list = ByteView(block).ReadOrZero<QDRFIDTagFormats>();
};

// The first case can be followed by hand. 30 is the header of SGTIN-96; in 74 the filter 3 and the
// partition 5, for a company prefix of seven digits, are the bits 011 and 101; the next 24 bits
// are 614141; and the last digits, 1A85, are the serial 6789.
TEST_F(Epc, MatchesPublishedVectors) {
    const struct {
        const char *scheme, *data, *expected;
    } cases[] = {
        {"SGTIN-96", "3;0614141;812345;6789", "3074257BF7194E4000001A85"},
        {"SSCC-96", "3;0614141;1234567890", "3174257BF4499602D2000000"},
        {"SGTIN-198", "3;0614141;712345;32a/b", "3674257BF6B7A659B2C2BF100000000000000000000000000000"},
        {"GSRNP-96", "3;0614141;1234567890", "2E74257BF4499602D2000000"},
        {"CPI-VAR", "3;0614141;5PQ7/Z43;12345", "3D74257BF75411DEF6B4CC00000003039000"},
        {"SGCN-96", "3;4012345;67890;04711", "3F74F4E4E612640000019907"},
        {"USDOD-96", "3;CAGEY;5678", "2F320434147455900000162E"},
        {"ADI-VAR", "3;35962;PQ7VZ4;M37GXB92", "3B0E0CF5E76C9047759AD00373DC7602E7200000"},
    };
    for (const auto& [scheme, data, expected] : cases) EXPECT_EQ(Encode(scheme, data), expected) << scheme;
}

TEST_F(Epc, ReadsBackInAnOutsideDecoder) {
    // What follows the company prefix. "#" stands for as many digits as make the key `length` long.
    const struct {
        std::string scheme, rest;
        std::size_t length;
    } cases[] = {
        {"SGTIN-96", "#;274877906943", 13},
        {"SGTIN-198", "#;Az-9", 13},
        {"SSCC-96", "#", 17},
        {"SGLN-96", "#;5678", 12},
        {"SGLN-195", "#;Az-9", 12},
        {"GRAI-96", "#;5678", 12},
        {"GRAI-170", "#;Az-9", 12},
        {"GIAI-96", "#", 20},
        {"GIAI-202", "Az-9", 12},
        {"GSRN-96", "#", 17},
        {"GDTI-96", "#;5678", 12},
        {"GDTI-174", "#;Az-9", 12},
        {"CPI-96", "#;5678", 15},
    };
    std::string command = "node " VORNASK_TOOLS_DIR "/read-epc.mjs";
    std::string expected;
    // Each call adds one argument to the command and one line to the expected output, so both stay
    // in the same order. The data is encoded before its semicolons become the dots of the URN.
    const auto add = [&](std::string scheme, std::string data) {
        command += ' ' + Encode(scheme, data);
        for (char& letter : scheme) letter = static_cast<char>(std::tolower(letter));
        std::ranges::replace(data, ';', '.');
        expected += "urn:epc:tag:" + scheme + ':' + data + '\n';
    };
    for (const auto& [scheme, rest, length] : cases) {
        // Prefixes of 12 digits are left to the cases below the loop, because they would use up
        // the whole key of the schemes whose length is 12.
        for (std::size_t digits = 6; digits <= 11; ++digits) {
            std::string data = "1;" + std::string("061414112345", digits) + ';' + rest;
            // A prefix of 6 digits in a key of 13 leaves 7 nines, the largest number that has to
            // fit beside it.
            if (const auto at = data.find('#'); at != data.npos) data.replace(at, 1, length - digits, '9');
            add(scheme, data);
        }
    }
    // A prefix of 12 digits leaves a single one for the item. The next case fills the first number
    // of GID-96, as 268435455 is 28 bits of ones.
    add("SGTIN-96", "0;999999999999;1;0");
    add("GID-96", "268435455;12345;400");
    EXPECT_EQ(RunCommand(command), expected);
}

TEST_F(Epc, EncodesTheExamplesOfTheList) {
    ASSERT_EQ(list.Header.EntryCount, 28);
    for (const auto& scheme : std::span(list.Entries).first(28)) {
        const std::string name = &block[scheme.Name];
        const std::size_t digits = Encode(scheme, &block[scheme.Example]).size();
        const int bits = ParseLong(name.substr(name.find('-') + 1));
        if (name == "SGCN-96") {
            EXPECT_EQ(digits, 0u);
        } else if (name.ends_with("VAR")) {
            EXPECT_GT(digits, 0u) << name;
        } else {
            // The hex is filled up to whole words of 16 bits, four digits each: 96 bits give 24
            // digits, and 198 bits take 13 words, or 52 digits.
            EXPECT_EQ(digits, (bits + 15) / 16 * 4u) << name;
        }
    }
}

// Each case breaks one limit. The filter has three bits, so 8 is too much; a prefix of 7 digits
// leaves 6 for the item, so 1000000 is too long. 274877906944 is 2 to the 38th, one above the
// largest serial, and 18446744073709551617 is 2 to the 64th plus 1, which would pass as 1 if it
// wrapped around.
TEST_F(Epc, RefusesWhatDoesNotFit) {
    const struct {
        const char *scheme, *data;
    } cases[] = {
        {"SGTIN-96", "8;0614141;812345;1"},
        {"SGTIN-96", "3;06141;812345;1"},
        {"SGTIN-96", "3;0614141;1000000;1"},
        {"SGTIN-96", "3;0614141;812345;274877906944"},
        {"SGTIN-96", "3;0614141;812345;18446744073709551617"},
        {"SGTIN-96", "3;0614141;812345;1x"},
        {"SGTIN-96", "3;0614141;812345"},
        {"SGTIN-96", "3;0614141;;1"},
        {"SSCC-96", "3;0614141;1234567890;1"},
        {"GRAI-96", "3;0614141;100000;1"},
        {"SGTIN-198", "3;0614141;812345;123456789012345678901"},
        {"SGTIN-198", "3;0614141;812345;a b"},
        {"GIAI-202", "3;0614141;123456789012345678901234"},
        {"USDOD-96", "3;ABCDEFG;1"},
        {"ADI-VAR", "0;35962;abc;1"},
        {"ADI-VAR", "0;35962;ABC;"},
    };
    for (const auto& [scheme, data] : cases) EXPECT_EQ(Encode(scheme, data), "") << scheme << ' ' << data;
    // The layout is text as well, and one that cannot be read gives an empty result just like bad
    // data.
    for (const char* layout : {"8:P2", "999", "3:P;1:P1;1:P2", "8#E(X)", "8:1FF;8", ";"}) {
        EXPECT_EQ(RFIDEncoder::EncodeEPC(layout, "123456", InputEncoding::Fields), "") << layout;
    }
}

TEST(RFIDEncoder, TakesTextAndWholeBytesOfHex) {
    EXPECT_EQ(RFIDEncoder::DataToHex(InputEncoding::Text, "A\xE9"), "41E9");
    EXPECT_EQ(RFIDEncoder::DataToHex(InputEncoding::Hex, "0aF1"), "0AF1");
    // Half a byte at the end makes the whole input fail; it is neither padded nor cut.
    EXPECT_EQ(RFIDEncoder::DataToHex(InputEncoding::Hex, "0aF"), "");
    EXPECT_EQ(RFIDEncoder::DataToHex(InputEncoding::Hex, "0g"), "");
}

TEST(RFIDLists, DescribeThemselves) {
    TestPrinter printer;
    const std::string block = Query(printer, EscapeCode::GetRFIDTagTypes, nullptr);
    const auto types = ByteView(block).ReadOrZero<QDRFIDTagTypes>();
    EXPECT_EQ(block.size(), 507u);
    // The numbers hang together: 12 bytes of header and 25 entries of 8 bytes make 212, and 507 is
    // the size of the whole block with its strings.
    EXPECT_THAT(types.Header, testing::FieldsAre(212, 507, 8, 12, 25, 0));
    EXPECT_EQ(types.Entries[22].TagType, 0x800000u);
    EXPECT_STREQ(&block[types.Entries[22].Name], "ISO 18000-6C");

    // The mask can name several tag types at once, as 0x800400 does. A mask that fits no scheme
    // still gets a block with a header, whose count is 0.
    for (const auto [mask, count, flag] : {std::array{0x1000, 15, -1}, {0x800, 15, 0}, {0x800400, 28, 0}, {1, 0, 0}}) {
        const std::string formats = Query(printer, EscapeCode::GetRFIDTagFormats, &mask);
        EXPECT_THAT(ByteView(formats).ReadOrZero<QDRFIDListHeader>(),
                    testing::FieldsAre(372, formats.size(), 12, 12, count, flag));
    }
    EXPECT_EQ(printer.device.Escape(EscapeCode::GetRFIDTagFormats, nullptr, nullptr), 0u);
    EXPECT_EQ(printer.device.Escape(EscapeCode::EncodeRFIDData, nullptr, nullptr), 0u);
}

TEST(RFIDSettings, ComeFromTheJobOrOnceADocumentFromThePrinter) {
    TestPrinter printer;
    prtdev& device = printer.device;
    EXPECT_EQ(device.GetRFIDSettings().GetRetries(), 0u);
    device.GetRegistry().SetDWORD("Settings:RFID/EPC Gen2/Retries", 3);
    device.GetRegistry().SetDWORD("Settings:RFID/EPC Gen2/Permalock Mode", PermalockMode::Allowed);
    // The first call has already loaded the settings, so the new registry values do not show yet.
    EXPECT_EQ(device.GetRFIDSettings().GetRetries(), 0u);

    const QDRFIDSecurityData security = {sizeof security, PermalockMode::Allowed, RFIDTagType::RainEPC, 0x1234, 0x5678};
    EXPECT_EQ(printer.Escape(EscapeCode::SetRFIDJobSettings, security), 1u);
    // The job's settings bring a fresh reading of the registry: the retries come from there, the
    // password from the job. The settings for PJM tags do not get this password.
    EXPECT_EQ(device.GetRFIDSettings().GetRetries(), 3u);
    EXPECT_EQ(device.GetRFIDSettings().EPCGen2_GetAccessPassword(), 0x1234u);
    EXPECT_EQ(device.GetRFIDSettingsPJM().GetPassword(), 0u);

    QDRFIDCapabilities capabilities;
    QDRFIDTagData& gen2 = capabilities.Entries[QuendralUtility::kTagIndexEPCGen2];
    gen2 = {.Supported = 1, .Capabilities = 4};
    // Permalock was allowed in the registry above, and that adds the lowest bit to the
    // capabilities: 4 becomes 5.
    EXPECT_EQ(device.ApplyPermalockMode(reinterpret_cast<std::uint16_t*>(&capabilities)), 1u);
    EXPECT_EQ(gen2.Capabilities, 5u);

    // A new document drops what the job had set, so the password is 0 again, while the retries are
    // still found in the registry.
    device.InitDoc();
    EXPECT_EQ(device.GetRFIDSettings().EPCGen2_GetAccessPassword(), 0u);
    EXPECT_EQ(device.GetRFIDSettings().GetRetries(), 3u);
    device.FreeRFIDJobSettings();
    // After the job settings are freed, the same request that returned 1 before is refused.
    EXPECT_EQ(printer.Escape(EscapeCode::SetRFIDJobSettings, security), 0xFFFFFFFF);
}

TEST(RFIDField, FindsTheFieldsOfItsOperation) {
    FieldCollection fields;
    // The collection owns the fields; the pointers returned here are good as long as it lives.
    const auto add = [&](const QDRFIDData& header) {
        fields.AddTail(std::make_unique<prtfield_RFID>(RFIDData(MakeRecord(header, "41"), nullptr), &fields));
        return static_cast<prtfield_RFID*>(fields.GetField(fields.GetCount() - 1));
    };
    const auto* first = add({.TagType = 16, .StartingBlock = 2, .Segment = 1, .Action = 1});
    // A field of another kind between the two must not split the operation, and it is the one
    // counted by GetNonRFIDFieldCount below.
    fields.AddTail(std::make_unique<prtfield_command>("", &fields, 0));
    const auto* last = add({.TagType = 16, .StartingBlock = 2, .Segment = 4, .Action = 1});
    const auto* other = add({.TagType = 1024, .StartingBlock = 2, .Segment = 4, .Action = 2});

    OPointerArray<prtfield_RFID*> operation;
    first->GetRFIDFields(operation);
    // The first two fields agree in tag type, starting block and action, while the third differs
    // in type and action and so is first and last of an operation of its own.
    EXPECT_THAT(std::vector(operation.begin(), operation.end()), testing::ElementsAre(first, last));
    EXPECT_TRUE(first->IsFirstRFIDField() && !first->IsLastRFIDField() && last->IsLastRFIDField());
    EXPECT_TRUE(other->IsFirstRFIDField() && other->IsLastRFIDField());
    EXPECT_EQ(first->FindSegment(4), last);
    // Segment 1 does exist in the collection, but in the other operation, so it is not found from
    // here.
    EXPECT_EQ(other->FindSegment(1), nullptr);
    EXPECT_EQ(first->GetNonRFIDFieldCount(), 1);
    // All three headers say block 2, but only the field with segment 1 reports it; the two with
    // segment 4 report later blocks.
    EXPECT_THAT((std::array{first->GetStartingBlock(), last->GetStartingBlock(), other->GetStartingBlock()}),
                testing::ElementsAre(2, 7, 20));
}

}  // namespace
}  // namespace vornask::test
