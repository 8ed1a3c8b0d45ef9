#pragma once

// How each family of tags is written. A family's values stand under "Settings:RFID/<family>/".
//
// The settings store is no place for secrets: passwords come with the job, stay in memory, and are gone when their
// document ends; keys stay in the encoder, and a setting only says which of them to use.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "vornask/core/export.h"
#include "vornask/core/registry.h"

namespace vornask {

/// The passwords of a job, as the application sends them. A password of 0 is none.
struct QDRFIDSecurityData {
    std::uint16_t Size;
    std::uint16_t PermalockMode;
    std::uint32_t TagType;         ///< Says which family the record is for: EPC Gen 2 or PJM.
    std::uint64_t AccessPassword;  ///< 32 bits for EPC Gen 2, and 48 for PJM.
    std::uint32_t KillPassword;
    std::uint32_t Reserved;
};
static_assert(sizeof(QDRFIDSecurityData) == 24 && offsetof(QDRFIDSecurityData, AccessPassword) == 8);

/// Whether applications may lock a tag for good.
namespace PermalockMode {
enum : std::uint32_t { Forbidden = 0, Allowed = 1 };
}  // namespace PermalockMode

/// What every family has.
class VORNASK_CORE_EXPORT RFIDFamilySettings {
public:
    /// "Retries": how often the printer tries again before it voids the label.
    std::uint32_t GetRetries() const { return retries_; }

protected:
    void LoadFamily(const PrinterRegistry& registry, std::string_view family);

private:
    std::uint32_t retries_ = 0;
};

/// The family "EPC Gen2".
class VORNASK_CORE_EXPORT RFIDSettings : public RFIDFamilySettings {
public:
    void Load(const PrinterRegistry& registry);

    /// "Permalock Mode": a `PermalockMode`.
    std::uint32_t EPCGen2_GetPermalockMode() const { return permalockMode_; }
    std::uint32_t EPCGen2_GetAccessPassword() const { return accessPassword_; }
    std::uint32_t EPCGen2_GetKillPassword() const { return killPassword_; }

private:
    friend class RFIDPrintJobSettings;

    std::uint32_t permalockMode_ = PermalockMode::Forbidden;
    std::uint32_t accessPassword_ = 0;
    std::uint32_t killPassword_ = 0;
};

class RFIDSettingsPJM : public RFIDFamilySettings {
public:
    void Load(const PrinterRegistry& registry) { LoadFamily(registry, "PJM"); }

    std::uint64_t GetPassword() const { return password_; }

private:
    friend class RFIDPrintJobSettings;

    std::uint64_t password_ = 0;
};

class RFIDSettingsISO15693 : public RFIDFamilySettings {
public:
    void Load(const PrinterRegistry& registry) { LoadFamily(registry, "ISO 15693"); }
};

class RFIDSettingsISO14443 : public RFIDFamilySettings {
public:
    void Load(const PrinterRegistry& registry) { LoadFamily(registry, "ISO 14443"); }
};

class RFIDSettingsFeliCa : public RFIDFamilySettings {
public:
    void Load(const PrinterRegistry& registry) { LoadFamily(registry, "FeliCa"); }
};

class RFIDSettingsUHFJ : public RFIDFamilySettings {
public:
    void Load(const PrinterRegistry& registry) { LoadFamily(registry, "UHF-J"); }
};

/// The family "MIFARE": the key that opens a sector.
class VORNASK_CORE_EXPORT MifareSecurity {
public:
    void Load(const PrinterRegistry& registry);

    /// "Key Slot": where the encoder keeps the key.
    std::uint32_t GetKeySlot() const { return keySlot_; }
    /// "Use Key B": whether it is the sector's key B and not its key A.
    bool UsesKeyB() const { return keyB_; }

private:
    std::uint32_t keySlot_ = 0;
    bool keyB_ = false;
};

/// The settings of one family that an application has given for its job. They stand in for the printer's.
class VORNASK_CORE_EXPORT RFIDPrintJobSettings {
public:
    /// Lays the record over the printer's settings of its family, and answers 1. For no record, or one of a family that
    /// has no passwords, it answers 0 and changes nothing. The record's `PermalockMode` counts only where the printer's
    /// allows permanent locking; elsewhere the printer's mode stays.
    int ApplyJobSettings(const QDRFIDSecurityData* security, const PrinterRegistry& registry);

    bool IsEPCGen2() const { return std::holds_alternative<RFIDSettings>(settings_); }
    bool IsPJM() const { return std::holds_alternative<RFIDSettingsPJM>(settings_); }
    /// Each only for a job of that family.
    const RFIDSettings& GetEPCGen2Settings() const { return std::get<RFIDSettings>(settings_); }
    const RFIDSettingsPJM& GetPJMSettings() const { return std::get<RFIDSettingsPJM>(settings_); }

private:
    std::variant<std::monostate, RFIDSettings, RFIDSettingsPJM> settings_;
};

}  // namespace vornask
