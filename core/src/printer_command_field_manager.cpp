#include "vornask/core/printer_command_field_manager.h"

#include <algorithm>

#include "vornask/core/printer_model.h"
#include "vornask/core/record_block.h"
#include "vornask/core/rfid_encoder.h"

namespace vornask {

void PrinterCommandFieldManager::Load(const PrinterModel* model) {
    const PrinterRegistry registry = model->GetRegistry();
    std::vector<Field> fields;
    for (const OString& name : registry.GetMultiString("Settings:Printer Command Fields/Names")) {
        if (name.IsEmpty()) continue;
        const std::string key = "Settings:Printer Command Fields/" + name.ToUtf8();
        const QDRFIDData tag = {.TagType = registry.GetDWORD(key + "/Tag Type"),
                                .StartingBlock = static_cast<std::int16_t>(registry.GetInt(key + "/Starting Block")),
                                .Segment = static_cast<std::uint16_t>(registry.GetDWORD(key + "/Segment")),
                                .Action = registry.GetInt(key + "/Action")};
        fields.push_back({name, registry.GetString(key + "/Value"), tag});
    }
    // A name must not hide a longer one that begins with it.
    std::ranges::sort(fields, std::greater(), [](const Field& field) { return field.name.GetLength(); });
    fields_ = std::move(fields);
}

bool PrinterCommandFieldManager::SubstituteField(OBuffer<char16_t>& text) {
    if (fields_.empty()) return false;

    std::u16string_view rest(text.GetData(), std::find(text.GetData(), text.GetData() + text.GetSize(), u'\0'));
    std::u16string result;
    bool substituted = false;
    while (!rest.empty()) {
        const auto field =
            std::ranges::find_if(fields_, [&](const Field& each) { return rest.starts_with(each.name.Wide()); });
        if (field == fields_.end()) {
            result += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        if (field->tag.TagType != 0) {
            Collect(*field);
        } else {
            result += field->value.Wide();
        }
        rest.remove_prefix(field->name.GetLength());
        substituted = true;
    }
    if (substituted && !text.Set(result.c_str(), result.size() + 1)) throw std::bad_alloc();
    return substituted;
}

void PrinterCommandFieldManager::Collect(const Field& field) {
    if (std::ranges::count(collected_, field.name, &Field::name) == 0) collected_.push_back(field);
}

std::shared_ptr<QDRFIDData> PrinterCommandFieldManager::GetRFID(int index) const {
    if (index < 0 || index >= GetRFIDDataFieldCount()) return nullptr;
    const Field& field = collected_[index];
    return MakeRecord(field.tag, RFIDEncoder::DataToHex(InputEncoding::Text, field.value).Narrow());
}

}  // namespace vornask
