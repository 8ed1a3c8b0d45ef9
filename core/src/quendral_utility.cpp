/*
 * Looks up a printer's symbology and RFID entries in its capability tables and copies
 * serialization parameters. A tag type is first turned into the index of its family, which then
 * selects the entry. What is not found gives a default-made entry, or -1 where an index is asked
 * for.
 */
#include "vornask/core/quendral_utility.h"

#include <algorithm>

#include "vornask/core/record_block.h"

namespace vornask::QuendralUtility {
namespace {

using namespace RFIDTagType;

/// The tag types of each family, by its index.
constexpr std::array<std::uint32_t, 18> kFamilies = {
    TagIt,
    ISO15693 | TagItHFI | ICodeSLI,
    ICode,
    Picotag,
    MyD,
    TagSysC220,
    EPCClass0Plus,
    EPCClass1,
    RainEPC | RainISO | EPCGen2Class2 | EPCGen2Class3 | ISO18000_6C,
    ISO18000_6B,
    UCodeEPC119,
    ISO14443A | MifareUltraLight,
    MifareClassic,
    PJM,
    UHFJ,
    FeliCa,
    ISO7816,
    ISO18000_6A,
};
// Entries are found by position alone, so a family moved or left out would select another family's
// data.
static_assert((kFamilies[kTagIndexISO15693] & ISO15693) != 0 && (kFamilies[kTagIndexEPCGen2] & RainEPC) != 0 &&
              kFamilies[kTagIndexUHFJ] == UHFJ && kFamilies.size() == QDRFIDCapabilities().Entries.size());

}  // namespace

QDSymbologyData GetSymbologyData(const QDCapabilitiesData* capabilities, std::uint32_t symbology) {
    return symbology < capabilities->Symbologies.size() ? capabilities->Symbologies[symbology] : QDSymbologyData{};
}

int GetRFIDTagIndex(std::uint32_t tagType) {
    // One family must hold every bit of the type: RainEPC | ISO18000_6C gives 8, while FeliCa |
    // ISO7816 spans two families and gives -1, as does 0.
    const auto family = std::find_if(kFamilies.begin(), kFamilies.end(),
                                     [=](std::uint32_t types) { return tagType != 0 && (tagType & ~types) == 0; });
    return family == kFamilies.end() ? -1 : static_cast<int>(family - kFamilies.begin());
}

QDRFIDTagData GetRFIDTagData(const QDRFIDCapabilities* capabilities, std::uint32_t tagType) {
    const int index = GetRFIDTagIndex(tagType);
    return index >= 0 && index < capabilities->EntryCount ? capabilities->Entries[index] : QDRFIDTagData{};
}

std::shared_ptr<QDSerializationParameters> CloneSerializationParameters(const void* parameters) {
    return parameters ? CloneRecord<QDSerializationParameters>(ByteView::Unsized(parameters)) : nullptr;
}

}  // namespace vornask::QuendralUtility
