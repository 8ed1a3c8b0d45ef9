// The tag types and the EPC schemes that the driver family knows. Applications keep these strings, so they stay as they
// are.

#include "datafonts/rfid_lists.h"

#include <algorithm>

#include "vornask/core/byte_view.h"
#include "vornask/datafonts/rfid_records.h"

#include "datafonts/tag_encoders.h"

namespace vornask {
namespace {

using namespace RFIDTagType;

// Each type is a bit that can be combined with others in a mask. The order here is the order of
// the list that applications get.
constexpr struct {
    std::uint32_t type;
    std::string_view name;
} kTagTypes[] = {
    {MifareClassic, "MIFARE Classic"},
    {PJM, "PJM"},
    {TagIt, "Tag-It"},
    {ISO15693, "ISO 15693"},
    {ICode, "I-CODE"},
    {Picotag, "Picotag"},
    {MyD, "My-d"},
    {TagItHFI, "Tag-It HF-I"},
    {ICodeSLI, "I-CODE SLI"},
    {TagSysC220, "TagSys C220"},
    {ISO18000_6B, "ISO 18000-6B"},
    {EPCClass0Plus, "EPC Class 0+"},
    {EPCClass1, "EPC Class 1"},
    {ISO7816, "ISO 7816 (Contact)"},
    {UHFJ, "UHF-J"},
    {UCodeEPC119, "UCODE EPC 1.19"},
    {RainEPC, "RAIN RFID EPC"},
    {EPCGen2Class2, "EPC Gen 2 Class 2"},
    {EPCGen2Class3, "EPC Gen 2 Class 3"},
    {ISO14443A, "ISO 14443A"},
    {MifareUltraLight, "MIFARE UltraLight"},
    {ISO18000_6A, "ISO 18000-6A"},
    {ISO18000_6C, "ISO 18000-6C"},
    {FeliCa, "FeliCa"},
    {RainISO, "RAIN RFID ISO"},
};
// The list has exactly one entry for each type. A longer table would write past the array, because
// AddEntry does not check, and a shorter one would leave empty entries at its end.
static_assert(std::size(kTagTypes) == QDRFIDTagTypes().Entries.size());

// Schemes with this mask are not offered for EPCClass0Plus or EPCClass1, which appear only in the
// wider mask below.
constexpr std::uint32_t kLargeEPCTags =
    ISO18000_6A | ISO18000_6B | ISO18000_6C | UCodeEPC119 | RainEPC | EPCGen2Class2 | EPCGen2Class3;
constexpr std::uint32_t kAllEPCTags = kLargeEPCTags | EPCClass0Plus | EPCClass1;

/// The list of schemes is flagged when it is for one of these types alone.
constexpr std::uint32_t kFlaggedTagTypes[] = {ISO18000_6B, EPCClass1, UCodeEPC119, ISO18000_6A};

// The field names, input masks and example are lists split by semicolons, with one item for each
// field in the same order, so a change to one needs the same change in the other two. The widths
// in a layout can be checked against the name: GID-96 has 8 + 28 + 24 + 36 = 96. In SGTIN-96, P1
// and P2 share their 44 bits, so these count once: 8 + 3 + 3 + 44 + 38 = 96.
struct Scheme {
    std::uint16_t tagFormat;
    std::uint32_t tagTypes;
    std::string_view name, layout, fieldNames, inputMasks, example;
};

// The order here is the order in the list. A new row makes EncodeRFIDRecord read the data of its
// format as a list of values, unless the number is also entered in kFormatsWithOwnEncoding.
constexpr Scheme kSchemes[] = {
    {0x201, kAllEPCTags, "SGTIN-96", "8:30;3;3:P;44:P1;44:P2;38",
     "Filter Value;Company Prefix;Item Reference;Serial Number", "N[1];N[];N[];N[1-12]",
     "1;12345678;0001;000000000001"},
    {0x301, kLargeEPCTags, "SGTIN-198", "8:36;3;3:P;44:P1;44:P2;140#E(ASC7)",
     "Filter Value;Company Prefix;Item Reference;Serial Number", "N[1];N[];N[];A[1-20]", "1;12345678;0001;XYZ0000001"},
    {0x202, kAllEPCTags, "SSCC-96", "8:31;3;3:P;58:P1;58:P2;24", "Filter Value;Company Prefix;Serial Reference",
     "N[1];N[];N[]", "2;12345678;000000001"},
    {0x203, kAllEPCTags, "SGLN-96", "8:32;3;3:P;41:P1;41:P2;41",
     "Filter Value;Company Prefix;Location Reference;Serial Number", "N[1];N[];N[];N[1-13]",
     "1;12345678;0001;0000000000001"},
    {0x303, kLargeEPCTags, "SGLN-195", "8:39;3;3:P;41:P1;41:P2;140#E(ASC7)",
     "Filter Value;Company Prefix;Location Reference;Serial Number", "N[1];N[];N[];A[1-20]",
     "1;12345678;0001;XYZ0000001"},
    {0x204, kAllEPCTags, "GRAI-96", "8:33;3;3:P;44:P1;44:P2;38", "Filter Value;Company Prefix;Asset Type;Serial Number",
     "N[1];N[];N[];N[1-12]", "0;12345678;0001;000000000001"},
    {0x304, kLargeEPCTags, "GRAI-170", "8:37;3;3:P;44:P1;44:P2;112#E(ASC7)",
     "Filter Value;Company Prefix;Asset Type;Serial Number", "N[1];N[];N[];A[1-16]", "0;12345678;0001;XYZ0000001"},
    {0x205, kAllEPCTags, "GIAI-96", "8:34;3;3:P;82:P1;82:P2", "Filter Value;Company Prefix;Individual Asset Reference",
     "N[1];N[];N[]", "0;12345678;00000000000001"},
    {0x305, kLargeEPCTags, "GIAI-202", "8:38;3;3:P;188:P1;188#E(ASC7)",
     "Filter Value;Company Prefix;Individual Asset Reference", "N[1];N[];A[]", "0;12345678;XYZ0000001"},
    {0x207, kAllEPCTags, "GSRN-96", "8:2D;3;3:P;58:P1;58:P2;24:0", "Filter Value;Company Prefix;Service Reference",
     "N[1];N[];N[]", "0;12345678;00000000001"},
    {0x209, kLargeEPCTags, "GSRNP-96", "8:2E;3;3:P;58:P1;58:P2;24:0", "Filter Value;Company Prefix;Service Reference",
     "N[1];N[];N[]", "0;12345678;00000000001"},
    {0x208, kAllEPCTags, "GDTI-96", "8:2C;3;3:P;41:P1;41:P2;41",
     "Filter Value;Company Prefix;Document Type;Serial Number", "N[1];N[];N[];N[1-13]",
     "0;12345678;0001;0000000000001"},
    {0x388, kLargeEPCTags, "GDTI-174", "8:3E;3;3:P;41:P1;41:P2;119#E(ASC7)",
     "Filter Value;Company Prefix;Document Type;Serial Number", "N[1];N[];N[];A[1-17]", "0;12345678;0001;XYZ0000001"},
    {0x20B, kLargeEPCTags, "CPI-96", "8:3C;3;3:P;51:P1;51:P2;31",
     "Filter Value;Company Prefix;Component Reference;Serial Number", "N[1];N[];N[];N[1-10]",
     "0;12345678;0001;0000000001"},
    {0x30B, kLargeEPCTags, "CPI-VAR", "8:3D;3;3:P;40:P1;150#E(P2VAR6);40",
     "Filter Value;Company Prefix;Component Reference;Serial Number", "N[1];N[];N[];N[1-13]",
     "0;12345678;0001;0000000000001"},
    {0x20A, kLargeEPCTags, "SGCN-96", "8:3F;3;3:P;41:P1;41:P2;41#E(SN_SGCN96)",
     "Filter Value;Company Prefix;Coupon Reference;Serial Number", "N[1];N[];N[];N[1-13]",
     "0;12345678;0001;0000000000001"},
    {0x206, kAllEPCTags, "GID-96", "8:35;28;24;36", "General Manager Number;Object Class;Serial Number",
     "N[1-9];N[1-8];N[1-11]", "123456789;12345678;00000000001"},
    {0x240, kAllEPCTags, "USDOD-96", "8:2F;4;48#A;36", "Filter Value;CAGE Code;Serial Number", "N[1];A[1-6];N[1-11]",
     "2;ZA18D3;00000000001"},
    {0x30C, kLargeEPCTags, "ADI-VAR", "8:3B;6;36#E(CAGE6);196#E(VAR6);186#E(VAR6)",
     "Filter Value;CAGE Code;Part Number;Serial Number", "N[1];A[1-6];N[];N[]", "0;ZA18D3;0001;0000000000001"},
    {0x101, kAllEPCTags, "SGTIN-64 (Deprecated)", "2:2;3;14;20;25",
     "Filter Value;Company Prefix Index;Item Reference;Serial Number", "N[1];N[1-5];N[1-7];N[1-8]",
     "1;12345;0000001;00000001"},
    {0x102, kAllEPCTags, "SSCC-64 (Deprecated)", "8:8;3;14;39", "Filter Value;Company Prefix Index;Serial Reference",
     "N[1];N[1-5];N[5-11]", "2;12345;00000000001"},
    {0x103, kAllEPCTags, "SGLN-64 (Deprecated)", "8:9;3;14;20;19",
     "Filter Value;Company Prefix Index;Location Reference;Serial Number", "N[1];N[1-5];N[-6];N[1-6]",
     "1;12345;000001;000001"},
    {0x104, kAllEPCTags, "GRAI-64 (Deprecated)", "8:A;3;14;20;19",
     "Filter Value;Company Prefix Index;Asset Type;Serial Number", "N[1];N[1-5];N[-6];N[1-6]", "0;12345;000001;000001"},
    {0x105, kAllEPCTags, "GIAI-64 (Deprecated)", "8:B;3;14;39",
     "Filter Value;Company Prefix Index;Individual Asset Reference", "N[1];N[1-5];N[1-12]", "0;12345;000000000001"},
    {0x308, kLargeEPCTags, "GDTI-113 (Deprecated)", "8:3A;3;3:P;41:P1;41:P2;58#E(SN_GDTI113)",
     "Filter Value;Company Prefix;Document Type;Serial Number", "N[1];N[];N[];N[1-17]",
     "0;12345678;0001;00000000000000001"},
    {0x140, kAllEPCTags, "USDOD-64 (Deprecated)", "8:CE;2;30#E(UID64);24", "Filter Value;CAGE Code;Serial Number",
     "N[1];A[1-5];N[1-8]", "2;1D381;00000001"},
    {0x389, kLargeEPCTags, "ITIP-110", "8:40;3;3:P;44:P1;44:P2;7;7;38",
     "Filter Value;Company Prefix;Item Reference;Piece;Total;Serial Number", "N[1];N[];N[];N[3];N[3];N[1-12]",
     "2;12345678;00001;001;123;000000000001"},
    {0x38A, kLargeEPCTags, "ITIP-212", "8:41;3;3:P;44:P1;44:P2;7;7;140",
     "Filter Value;Company Prefix;Item Reference;Piece;Total;Serial Number", "N[1];N[];N[];N[3];N[3];A[1-20]",
     "2;12345678;00001;001;123;XYZ0000001"},
};
// Spare entries are fine here, because a list holds only the schemes that suit the tag types and
// its header gives their count.
static_assert(std::size(kSchemes) <= QDRFIDTagFormats().Entries.size());

/// The schemes whose data is read as the record says. That of the others is always a list of values.
constexpr std::int32_t kFormatsWithOwnEncoding[] = {0x209, 0x20A, 0x20B, 0x30B, 0x30C, 0x388};

/// Builds the block of a list.
template <class List>
class ListWriter {
public:
    /// Answers the string's offset.
    std::uint16_t AddString(std::string_view text) {
        // The offset counts from the start of the block and must be taken before the string is
        // added. The first string lies right behind the list. "MIFARE Classic" takes 15 bytes with
        // its NUL, so the name after it starts 15 further on.
        const std::uint16_t offset = TotalSize();
        strings_.append(text) += '\0';
        return offset;
    }

    // There is no bounds check. The assertions beside the two tables keep the count within the
    // array.
    void AddEntry(const typename List::Entry& entry) { list_.Entries[count_++] = entry; }

    // The header comes last, since the total size and the count are known only now. The whole
    // array is written, used or not, because the offsets of the strings assume its full size.
    std::string Finish(std::int16_t flag = 0) {
        list_.Header = {sizeof list_, TotalSize(), sizeof(typename List::Entry), offsetof(List, Entries), count_, flag};
        return std::string(BytesOf(list_)) + strings_;
    }

private:
    // Sizes and offsets have 16 bits, so a block must stay below 65536 bytes, strings included.
    std::uint16_t TotalSize() const { return static_cast<std::uint16_t>(sizeof list_ + strings_.size()); }

    // The braces clear the list, so entries that are not used go out as zeros.
    List list_{};
    std::uint16_t count_ = 0;
    std::string strings_;
};

}  // namespace

std::string ListRFIDTagTypes() {
    ListWriter<QDRFIDTagTypes> list;
    for (const auto& [type, name] : kTagTypes) list.AddEntry({type, list.AddString(name)});
    return list.Finish();
}

// The argument may combine several types, and a scheme is listed when it suits at least one of
// them. For EPCClass1 alone, SGTIN-96 is listed and SGTIN-198 is not. A mask of 0 gives a list
// without entries.
std::string ListRFIDTagFormats(std::uint32_t tagTypes) {
    ListWriter<QDRFIDTagFormats> list;
    for (const Scheme& scheme : kSchemes) {
        if ((scheme.tagTypes & tagTypes) == 0) continue;
        // Braces evaluate their items from left to right, so the five strings of a scheme lie in
        // the block in this order. Parentheses would not promise that.
        list.AddEntry({scheme.tagFormat, list.AddString(scheme.name), list.AddString(scheme.layout),
                       list.AddString(scheme.fieldNames), list.AddString(scheme.inputMasks),
                       list.AddString(scheme.example)});
    }
    // The whole mask is compared, not its bits: ISO18000_6B is flagged with -1, but ISO18000_6B
    // together with EPCClass1 gets 0.
    return list.Finish(std::ranges::count(kFlaggedTagTypes, tagTypes) != 0 ? -1 : 0);
}

// Encodes data by the settings of a record and answers the text with a closing NUL, which is part
// of the string's length.
std::string EncodeRFIDRecord(const QDRFIDData& header, std::string_view data) {
    // For 0x201 the data is a list of values and the record's own encoding is ignored. For 0x20A,
    // which is listed as an exception, and for a format that is not in the table, the record's
    // encoding is used.
    const bool values = std::ranges::count(kSchemes, header.TagFormat, &Scheme::tagFormat) != 0 &&
                        std::ranges::count(kFormatsWithOwnEncoding, header.TagFormat) == 0;
    // The encoder is given a pointer to this font, so the font has to outlive the encoding below.
    DataFont_RFID font;
    font.SetFormat(header.TagFormat);
    font.SetInputEncoding(values ? std::int32_t{InputEncoding::Fields} : header.RFIDEncoding);
    font.SetFormatScheme(FieldText(header.FormatScheme));
    return DataFontEncoder_RFID(&font, data).GetEncodedString().Narrow() + '\0';
}

}  // namespace vornask
