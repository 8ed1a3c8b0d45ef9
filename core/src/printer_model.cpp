#include "vornask/core/printer_model.h"

#include <algorithm>
#include <utility>

#include "vornask/core/quendral_utility.h"

namespace vornask {
namespace {

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, const OString& name) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.name.CompareNoCase(name) == 0; });
    return found == items.end() ? nullptr : &*found;
}

template <class Item>
OStringArray NamesOf(const std::vector<Item>& items) {
    OStringArray names;
    for (const Item& item : items) names.Add(item.name);
    return names;
}

}  // namespace

PrinterModel::PrinterModel(PrinterInfo printer)
    : printer_(std::move(printer)),
      described_(printer_.GetDescription()),
      rfidCapabilities_(described_.rfidCapabilities) {}

void PrinterModel::Destroy(PrinterModel** model) { delete std::exchange(*model, nullptr); }

bool PrinterModel::GetStockName(const Stock& stock, std::uint32_t selector, OString& name) const {
    if (selector != 0 || stock.name.IsEmpty()) return false;
    name = stock.name;
    return true;
}

bool PrinterModel::MapRFIDTagType(std::uint32_t configured, std::uint32_t& tagType) const {
    const std::uint32_t wanted = configured != 0 ? configured : tagType;
    if (!QuendralUtility::GetRFIDTagData(&rfidCapabilities_, wanted).Supported) return false;
    tagType = wanted;
    return true;
}

OString PrinterModel::GetAssociatedSmartCardContactEncoderName() const {
    return GetRegistry().GetString("Settings:Smart Card/Contact Encoder");
}

OString PrinterModel::GetAssociatedSmartCardContactlessEncoderName() const {
    return GetRegistry().GetString("Settings:Smart Card/Contactless Encoder");
}

bool PrinterModel::GetStockFonts(const Stock& stock, std::vector<PrinterModelFont>& fonts, OString& defaultFont) const {
    fonts = stock.fonts;
    defaultFont = stock.defaultFont.IsEmpty() ? described_.fonts.defaultPrinterFont.name : stock.defaultFont;
    return !fonts.empty();
}

OStringArray PrinterModel::GetFontGroups() const { return NamesOf(described_.fonts.groups); }

const FontGroup* PrinterModel::GetFontGroup(const OString& name) const {
    return FindNamed(described_.fonts.groups, name);
}

ByteView PrinterModel::GetPFM(const OString& name) const {
    const std::vector<PfmResource>& sorted = described_.fonts.pfms;
    const auto pfm = std::partition_point(sorted.begin(), sorted.end(),
                                          [&](const PfmResource& each) { return each.name.CompareNoCase(name) < 0; });
    return pfm != sorted.end() && pfm->name.CompareNoCase(name) == 0 ? ByteView(pfm->block) : ByteView();
}

OStringArray PrinterModel::GetDefaultEncodings() const { return NamesOf(described_.fonts.encodings); }

OStringArray PrinterModel::GetAvailableEncodings(const OString& encodingClass) const {
    OStringArray names;
    for (const EncodingDescription& encoding : described_.fonts.encodings) {
        if (std::count(encoding.classes.begin(), encoding.classes.end(), encodingClass) > 0) names.Add(encoding.name);
    }
    return names;
}

const EncodingDescription& PrinterModel::FindEncoding(const OString& name) const {
    static const EncodingDescription kUnknown;
    const EncodingDescription* encoding = FindNamed(described_.fonts.encodings, name);
    return encoding ? *encoding : kUnknown;
}

OString PrinterModel::GetEncodingClasses(const OString& encoding) const {
    OString joined;
    for (const OString& name : FindEncoding(encoding).classes) joined << (joined.IsEmpty() ? "" : ",") << name;
    return joined;
}

OString PrinterModel::GetCodePageSelect(const OString& encoding) const { return FindEncoding(encoding).select; }

OString PrinterModel::GetCodePageMapping(const OString& encoding) const { return FindEncoding(encoding).mapping; }

}  // namespace vornask
