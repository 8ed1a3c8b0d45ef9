// The sections, value tags and metadata of a job that is a printer-code template.

#include <algorithm>
#include <cstring>

#include "vornask/device/prtdev.h"

namespace vornask {
namespace {

constexpr std::pair<std::u16string_view, std::u16string_view> kEntities[] = {
    {u"&quot;", u"\""}, {u"&lt;", u"<"}, {u"&gt;", u">"}, {u"&amp;", u"&"}, {u"&#0;", u""}};

bool EndsInEntity(std::u16string_view text) {
    return std::any_of(std::begin(kEntities), std::end(kEntities),
                       [&](const auto& entity) { return text.ends_with(entity.first); });
}

OString ValueTagNamed(std::string_view tag) { return OString::Raw(kSectionSign + std::string(tag)); }

/// Empty when the record does not hold what its fields say.
OString MetadataOf(const QDTemplateInformation& info) {
    if (info.TotalSize <= info.HeaderSize) return {};
    const auto bytes = ByteView(&info, info.TotalSize).Bytes(info.MetadataOffset, info.TotalSize - info.HeaderSize);
    if (!bytes) return {};
    return OString::CreateUsingCodePage(bytes->substr(0, bytes->find('\0')), kUtf8CodePage);
}

OStringArray SplitOutsideQuotes(const OString& text) {
    OStringArray items;
    char16_t openQuote = 0;
    int start = 0;
    for (int at = 0; at < text.GetLength(); ++at) {
        const char16_t character = text[at];
        if (openQuote != 0) {
            if (character == openQuote) openQuote = 0;
        } else if (character == u'"' || character == u'\'') {
            openQuote = character;
        } else if (character == u';' && !EndsInEntity(std::u16string_view(text.Wide()).substr(0, at + 1))) {
            items.Add(text.Mid(start, at - start));
            start = at + 1;
        }
    }
    items.Add(text.Mid(start));
    return items;
}

OString Unquoted(OString value) {
    value.Trim(u" '\"");
    for (const auto& [entity, character] : kEntities) value.Replace(entity, character);
    return value;
}

}  // namespace

void prtdev::TemplateSection(const char* name) {
    if (IsTemplateFile()) *stream_ << kSectionSign << "[SECTION:" << name << "]" << endl;
}

OString prtdev::Tag_FormatName(const OString& name) const {
    return HasValueTag(ValueTag::FormatName) ? ValueTagNamed("[VALUE:FormatName]") : name;
}

OString prtdev::Tag_Copies(const OString& value) const {
    return HasValueTag(ValueTag::Copies) ? ValueTagNamed("[VALUE:Copies]") : value;
}

OString prtdev::Tag_SerializedCount(const OString& value) const {
    return HasValueTag(ValueTag::SerializedCount) ? ValueTagNamed("[VALUE:SerializedCount]") : value;
}

OString prtdev::Tag_BatchCount(const OString& value) const {
    if (!IsSerialized()) return Tag_Copies(value);
    return HasValueTag(ValueTag::BatchCount) ? ValueTagNamed("[VALUE:BatchCount]") : value;
}

bool prtdev::GetPCTMetadata(const OString& key, OString& value) const {
    if (!IsTemplateFile()) return false;
    for (OString& item : SplitOutsideQuotes(MetadataOf(*state_.records.templateInfo))) {
        item.Trim();
        const int equals = item.Find(u'=');
        if (equals > 0 && item.Left(equals).CompareNoCase(key) == 0) {
            value = Unquoted(item.Mid(equals + 1));
            return true;
        }
    }
    return false;
}

bool prtdev::IsPCTPrintSystem(const OString& name) const {
    OString system;
    return GetPCTMetadata("system", system) && !system.IsEmpty() && system.CompareNoCase(name) == 0;
}

bool prtdev::HasDeleteEscapeSequence(const char16_t* text) const {
    const std::u16string_view all = text ? text : u"";
    return std::any_of(all.begin(), all.end(), [&](char16_t character) {
        return (character == kWideDel && IsDeleteEscaped()) || (character == kWidePilcrow && IsPilcrowEscaped());
    });
}

int prtdev::EscapeDEL_GetDataLength(const char* data) const {
    return static_cast<int>(std::strlen(data)) + (IsDeleteEscaped() ? 0 : CountCharacter(data, kDel)) +
           (IsPilcrowEscaped() ? 0 : CountCharacter(data, kPilcrow));
}

void prtdev::EscapeDEL_CopyData(char* out, const char* data) const {
    for (const char byte : std::string_view(data)) {
        *out++ = byte;
        if ((byte == kDel && !IsDeleteEscaped()) || (byte == kPilcrow && !IsPilcrowEscaped())) *out++ = byte;
    }
    *out = '\0';
}

int prtdev::CountCharacter(const char* text, char character) {
    return static_cast<int>(std::count(text, text + std::strlen(text), character));
}

}  // namespace vornask
