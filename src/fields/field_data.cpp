#include "vornask/fields/field_data.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "vornask/core/event_log.h"
#include "vornask/fields/prtfield_barcode.h"
#include "vornask/fields/prtfield_rfid.h"
#include "vornask/fields/prtfield_text.h"
#include "vornask/foundation/tagged_data_parser.h"

#include "foundation/tag_argument.h"
#include "foundation/tag_openers.h"
#include "foundation/utf8_markers.h"

namespace vornask {
namespace {

OString PlaceholderStart() { return OString::Raw() << kSectionSign << "[FIELD"; }

/// The position after the next ");]" of the raw text, which ends a clock tag.
std::optional<int> AfterClockTag(std::string_view text, int from) {
    const std::size_t at = text.find(kTagEnd, from);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<int>(at + kTagEnd.size());
}

/// The position after the first "]" from `from` that stands outside the tag's quoted values, which ends a template tag.
/// A value runs from its `("` to the next `")`, so that the quotes and brackets it holds (an inch sign) are its own.
/// Nothing when the tag, or one of its values, is never closed.
std::optional<int> AfterTemplateTag(std::string_view text, int from) {
    const auto [opener, closer] = kQuotedArgument;
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == ']') return static_cast<int>(at + 1);
        if (text.substr(at).starts_with(opener)) {
            at = text.find(closer, at + opener.size());
            if (at == std::string_view::npos) return std::nullopt;
            at += closer.size() - 1;
        }
    }
    return std::nullopt;
}

/// Resolves the template tag at `position` into its sample value and its placeholder, and answers where it ends.
int ResolveTemplateTag(const OString& text, int position, OString& data, OString& print) {
    // Only the tag's own arguments count: those of the next tag would take the text between with them.
    const int end = AfterTemplateTag(text.Narrow(), position).value_or(text.GetLength());
    const OString tag = text.Mid(position, end - position);
    int read = 0;
    print << PlaceholderStart() << ":" << TakeTagArgument(tag, "Name", read).value_or("") << "]";
    data << TakeTagArgument(tag, "Data", read).value_or("");
    return end;
}

/// The position of the next marker, or -1.
int FindMarker(const OString& text, const OString& markers, int codePage, int from) {
    int at = text.FindOneOf(markers, from);
    while (at >= 0 && IsInsideCharacter(text.Narrow(), at, static_cast<std::uint32_t>(codePage))) {
        at = text.FindOneOf(markers, at + 1);
    }
    return at;
}

void LogInvalidTemplate() {
    const auto log = OEventLog::NewOEventLog(kDriverEventLogName);
    if (log && log->IsLogEnabled(kLogErrors)) {
        log->LogErrorEvent("FieldData::NewParseData: \r\nInvalid template format, parsing failed.");
    }
}

}  // namespace

FieldData::~FieldData() = default;

template <class Field>
void FieldData::SetFrom(const Field& field, std::uint32_t kind, std::int32_t step) {
    using namespace FieldDataType;
    type_ = kind | (field.IsSerialized() ? Serialized : field.IsFormatMode() ? Variable : Static);
    increment_ = field.IsSerialized() ? step : 0;
    SetSerializationParameters(field.GetSerializationParameters());
    SetSpecialCharacters(field.GetSpecialCharacters());
    SetDelChr(field.GetDelChr());
    SetPilcrowChr(field.GetPilcrowChr());
}

void FieldData::Set(const prtfield_text* field) {
    SetFrom(*field, FieldDataType::Text, field->GetSerialStep());
    SetCodePage(field->GetCodePage());
    InitialSetData(OString::Raw(field->GetString()));
}

void FieldData::Set(const prtfield_barcode* field) {
    SetFrom(*field, FieldDataType::BarCode, field->SerializeBy());
    InitialSetData(OString::Raw(field->GetData()));
}

void FieldData::Set(const prtfield_RFID* field) {
    SetFrom(*field, FieldDataType::RFID, field->SerializeBy());
    InitialSetData(OString::Raw(field->GetData()));
}

void FieldData::InitialSetData(const OString& text) {
    reset_ = tagged_ = false;
    data_ = text;
    ParseData();
    tagged_ = TaggedDataParser::IsTaggedData(text.Wide().c_str());
}

void FieldData::SetData(const char* data) {
    if (!MayChange()) return;
    data_ = data;
    ParseData();
}

void FieldData::ResetPrintData(const char* data) {
    reset_ = true;
    SetData(data);
}

void FieldData::SetSpecialCharacters(const OString& characters) {
    if (MayChange()) specialCharacters_ = characters.Narrow();
}

void FieldData::SetDelChr(std::uint8_t byte) {
    if (MayChange()) delChr_ = byte;
}

void FieldData::SetPilcrowChr(std::uint8_t byte) {
    if (MayChange()) pilcrowChr_ = byte;
}

void FieldData::SetCodePage(int codePage) {
    if (MayChange()) codePage_ = codePage;
}

bool FieldData::IsPCTData() const { return printData_.Find(PlaceholderStart()) >= 0; }

void FieldData::ParseData() {
    const bool buildPrintData = CanSetPrintData();
    OString data = OString::Raw();
    OString print = OString::Raw();
    int copied = 0;
    const auto copyUpTo = [&](int end) {
        const OString text = data_.Mid(copied, end - copied);
        data += text;
        print += text;
    };

    for (int marker = 0; (marker = FindMarker(data_, specialCharacters_, codePage_, marker)) >= 0;) {
        const bool doubled = IsDoubled(marker, delChr_) || IsDoubled(marker, pilcrowChr_);
        if (!doubled && data_[marker + 1] != u'[') {
            ++marker;
            continue;
        }
        copyUpTo(marker);
        // A doubled pilcrow in UTF-8 is the character, whose lead byte the doubling took.
        if (doubled && !IsDoubled(marker, delChr_) && IsUtf8(static_cast<std::uint32_t>(codePage_))) {
            data << kUtf8PilcrowLead;
            print << kUtf8PilcrowLead;
        }
        copied = marker + 1;
        const std::string_view rest = std::string_view(data_.Narrow()).substr(copied);
        if (!doubled && rest.starts_with("[TEMPLATE")) copied = ResolveTemplateTag(data_, copied, data, print);
        if (!doubled && rest.starts_with("[Clock")) {
            copied = AfterClockTag(data_.Narrow(), copied).value_or(data_.GetLength());
        }
        marker = doubled ? copied + 1 : copied;
    }
    copyUpTo(data_.GetLength());

    data_ = std::move(data);
    if (buildPrintData) {
        printData_ = std::move(print);
        reset_ = false;
    }
}

void FieldData::NewParseData() {
    ClearSubStrings();
    const TagOpeners tags(data_.Wide());
    OString text = OString::Raw();
    int copied = 0;
    for (int marker = 0; (marker = FindMarker(data_, specialCharacters_, codePage_, marker)) >= 0;) {
        text += data_.Mid(copied, marker - copied);
        copied = marker;
        if (IsDoubled(marker, delChr_) || IsDoubled(marker, pilcrowChr_)) {
            if (!IsDoubled(marker, delChr_) && IsUtf8(static_cast<std::uint32_t>(codePage_))) text << kUtf8PilcrowLead;
            copied = marker + 1;
            marker += 2;
        } else if (const TagKind kind = tags.At(marker); kind != TagKind::None) {
            // Each tag ends as its own kind does, whatever the text after it holds.
            const std::optional<int> end = kind == TagKind::Template ? AfterTemplateTag(data_.Narrow(), marker)
                                                                     : AfterClockTag(data_.Narrow(), marker);
            if (!end) {
                ClearSubStrings();
                LogInvalidTemplate();
                return AddSubString(data_);
            }
            if (!text.IsEmpty()) AddSubString(std::exchange(text, OString::Raw()));
            AddSubString(data_.Mid(marker, *end - marker));
            marker = copied = *end;
        } else {
            ++marker;
        }
    }
    AddSubString(text + data_.Mid(copied));
}

const OString& FieldData::NewGetData() const {
    data_.Empty();
    for (const auto& piece : subStrings_) data_ += piece->GetData();
    return data_;
}

const OString& FieldData::NewGetPrintData() const {
    printData_.Empty();
    for (const auto& piece : subStrings_) printData_ += piece->GetPrintData();
    return printData_;
}

bool FieldData::NewIsPCTData() const {
    return std::any_of(subStrings_.begin(), subStrings_.end(), [](const auto& piece) { return piece->IsPCT(); });
}

bool FieldData::NewIsRTCData() const {
    return std::any_of(subStrings_.begin(), subStrings_.end(), [](const auto& piece) { return piece->IsClock(); });
}

bool FieldData::HasExternalSource() const {
    return subStrings_.empty() ? IsPCTData() || IsRTCData() : NewIsPCTData() || NewIsRTCData();
}

void FieldData::GetSubStrings(OPointerArray<FieldSubString*>& pieces) const {
    pieces.SetSize(0);
    for (const auto& piece : subStrings_) pieces.Push(piece.get());
}

OString FieldData::GetTemplateFieldName(int* position) const {
    return TakeTagArgument(data_, "Name", *position).value_or("");
}

OString FieldData::GetTemplateSampleData(int* position) const {
    return TakeTagArgument(data_, "Data", *position).value_or("");
}

int FieldData::SerialStart() const {
    const OString& text = GetPrintData();
    const int sign = text.ReverseFind(static_cast<unsigned char>(kSectionSign));
    if (sign >= 0 && text.Find(PlaceholderStart(), sign) == sign && text.Find(u']', sign) == text.GetLength() - 1) {
        return sign;
    }
    int start = text.GetLength();
    while (IsDigit(text[start - 1])) --start;
    return start;
}

}  // namespace vornask
