// What the device knows of RFID tags and smart cards.

#include <cstring>

#include "vornask/device/prtdev.h"
#include "vornask/device/query_records.h"

#include "datafonts/rfid_lists.h"

namespace vornask {
namespace {

template <class Settings>
const Settings& Loaded(std::optional<Settings>& settings, const PrinterModel& model) {
    if (!settings) {
        Settings loaded;
        loaded.Load(model.GetRegistry());
        settings = loaded;
    }
    return *settings;
}

int CopyOut(const std::string& block, void* out) {
    if (out) block.copy(static_cast<char*>(out), block.size());
    return static_cast<int>(block.size());
}

}  // namespace

int prtdev::GetRFIDTagTypeInfo(QDRFIDTagTypes* list) const { return CopyOut(ListRFIDTagTypes(), list); }

int prtdev::GetRFIDTagFormats(const std::uint32_t* tagTypes, QDRFIDTagFormats* list) const {
    return CopyOut(ListRFIDTagFormats(*tagTypes), list);
}

int prtdev::EncodeRFIDData(const QDRFIDData* record, char* encoded) const {
    return CopyOut(EncodeRFIDRecord(*record, RecordData(*record)), encoded);
}

const RFIDSettings& prtdev::GetRFIDSettings() {
    const auto& job = state_.rfidJob;
    return job && job->IsEPCGen2() ? job->GetEPCGen2Settings() : Loaded(rfid_.gen2, *model_);
}

const RFIDSettingsPJM& prtdev::GetRFIDSettingsPJM() {
    const auto& job = state_.rfidJob;
    return job && job->IsPJM() ? job->GetPJMSettings() : Loaded(rfid_.pjm, *model_);
}

const RFIDSettingsISO15693& prtdev::GetRFIDSettingsISO15693() { return Loaded(rfid_.iso15693, *model_); }

const RFIDSettingsISO14443& prtdev::GetRFIDSettingsISO14443() { return Loaded(rfid_.iso14443, *model_); }

const RFIDSettingsFeliCa& prtdev::GetRFIDSettingsFeliCa() { return Loaded(rfid_.feliCa, *model_); }

const RFIDSettingsUHFJ& prtdev::GetRFIDSettingsUHFJ() { return Loaded(rfid_.uhfJ, *model_); }

const MifareSecurity& prtdev::GetMifareSecurity() { return Loaded(rfid_.mifare, *model_); }

void prtdev::CreateRFIDJobSettings() {
    if (!state_.rfidJob) ResetRFIDJobSettings();
}

int prtdev::SetRFIDJobSettings(const QDRFIDSecurityData* security, const PrinterRegistry& registry) {
    return state_.rfidJob ? state_.rfidJob->ApplyJobSettings(security, registry) : -1;
}

std::uint32_t prtdev::ApplyPermalockMode(std::uint16_t* block) {
    const std::uint32_t mode = GetRFIDSettings().EPCGen2_GetPermalockMode();
    if (mode != PermalockMode::Allowed) return mode;

    auto* bytes = reinterpret_cast<char*>(block);
    const ByteView sized(bytes, ByteView::Unsized(bytes).ReadOrZero<std::uint16_t>());
    const auto header = sized.Read<QDRFIDBlockHeader>();
    if (!header) return mode;
    const std::size_t at = header->TableOffset + std::size_t{sizeof(QDRFIDBlockEntry)} * header->EntryIndex;
    if (auto entry = sized.Read<QDRFIDBlockEntry>(at); entry && entry->Supported != 0) {
        entry->Capabilities |= mode;
        std::memcpy(bytes + at, &*entry, sizeof *entry);
    }
    return mode;
}

OString prtdev::GetSmartCardContactEncoderName() const {
    const OString chosen = model_->GetAssociatedSmartCardContactEncoderName();
    return chosen.IsEmpty() ? model_->GetDefaultSmartCardContactEncoder() : chosen;
}

OString prtdev::GetSmartCardContactlessEncoderName() const {
    const OString chosen = model_->GetAssociatedSmartCardContactlessEncoderName();
    return chosen.IsEmpty() ? model_->GetDefaultSmartCardContactlessEncoder() : chosen;
}

}  // namespace vornask
