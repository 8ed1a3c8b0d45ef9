/*
 * Combines the RFID settings in the printer's registry with the passwords and lock mode of a print
 * job. ApplyJobSettings() loads the registry's part first, so that the job's values can replace
 * it, and returns 1 when it has taken the job's data.
 */
#include "vornask/core/rfid_settings.h"

#include <string>

#include "vornask/core/quendral_utility.h"

namespace vornask {

void RFIDFamilySettings::LoadFamily(const PrinterRegistry& registry, std::string_view family) {
    retries_ = registry.GetDWORD("Settings:RFID/" + std::string(family) + "/Retries");
}

void RFIDSettings::Load(const PrinterRegistry& registry) {
    LoadFamily(registry, "EPC Gen2");
    // A printer without this setting forbids permanent locks, whatever the job asks for.
    permalockMode_ = registry.GetDWORD("Settings:RFID/EPC Gen2/Permalock Mode", PermalockMode::Forbidden);
}

void MifareSecurity::Load(const PrinterRegistry& registry) {
    keySlot_ = registry.GetDWORD("Settings:RFID/MIFARE/Key Slot");
    keyB_ = registry.GetBool("Settings:RFID/MIFARE/Use Key B");
}

int RFIDPrintJobSettings::ApplyJobSettings(const QDRFIDSecurityData* security, const PrinterRegistry& registry) {
    if (!security) return 0;

    // Matched by family, so RainEPC and ISO18000_6C both come here, while PJM below needs the
    // exact type.
    if (QuendralUtility::GetRFIDTagIndex(security->TagType) == QuendralUtility::kTagIndexEPCGen2) {
        RFIDSettings gen2;
        gen2.Load(registry);
        // The job's mode holds only where the printer's whole value allows permanent locks; any other value forbids
        // them, also one whose low 16 bits read as allowed.
        if (gen2.permalockMode_ == PermalockMode::Allowed) gen2.permalockMode_ = security->PermalockMode;
        gen2.accessPassword_ = static_cast<std::uint32_t>(security->AccessPassword);
        gen2.killPassword_ = security->KillPassword;
        // Stored only when complete; a call that returns 0 leaves `settings_` as it was.
        settings_ = gen2;
        return 1;
    }
    if (security->TagType == RFIDTagType::PJM) {
        RFIDSettingsPJM pjm;
        pjm.Load(registry);
        pjm.password_ = security->AccessPassword;
        settings_ = pjm;
        return 1;
    }
    return 0;
}

}  // namespace vornask
