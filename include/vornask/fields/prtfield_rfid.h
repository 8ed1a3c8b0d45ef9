#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vornask/core/array.h"
#include "vornask/core/quendral_utility.h"
#include "vornask/core/rfid_settings.h"
#include "vornask/export.h"
#include "vornask/fields/prtfield.h"
#include "vornask/foundation/label_data.h"
#include "vornask/foundation/markers.h"

namespace vornask {

/// The field of a write or a read of one segment of an RFID tag. It shares the record, which must be there, and has its
/// own copy of the data.
class VORNASK_EXPORT prtfield_RFID : public prtfield {
public:
    prtfield_RFID(const RFIDData& tag, FieldCollection* collection)
        : prtfield(collection), tag_(tag), data_(RecordData(Record())) {}
    /// A move copies too, so that the source stays whole.
    prtfield_RFID(const prtfield_RFID&) = default;
    prtfield_RFID& operator=(const prtfield_RFID&) = default;

    // The data, and the bytes in it that stand for DEL and pilcrow. No code page translates a tag's markers.
    const char* GetData() const { return data_.c_str(); }
    /// Leaves the record as it is.
    void SetData(const char* data) { data_ = data ? data : ""; }
    static OString GetPreCodePageSpecialCharacters() { return MarkerCharacters(); }
    OString GetPostCodePageSpecialCharacters() const { return {}; }
    OString GetSpecialCharacters() const {
        return GetPreCodePageSpecialCharacters() + GetPostCodePageSpecialCharacters();
    }
    char GetDelChr() const { return kDel; }
    char GetPilcrowChr() const { return kPilcrow; }

    int GetAction() const { return Record().Action; }
    int GetBytesToRead() const { return Record().BytesToRead; }
    int GetSegment() const { return Record().Segment; }
    int GetRFIDEncoding() const { return Record().RFIDEncoding; }
    int GetTagFormat() const { return Record().TagFormat; }
    bool IsWriteProtect() const { return Record().WriteProtect != 0; }
    /// Counted from the start of the segment, and from the start of the tag.
    int GetStartingBlockRelative() const { return Record().StartingBlock; }
    int GetStartingBlock() const;

    std::uint32_t GetTagType() const { return Record().TagType; }
    bool IsEPCGen2() const { return IsOfFamily(QuendralUtility::kTagIndexEPCGen2); }
    bool IsUHF_J() const { return IsOfFamily(QuendralUtility::kTagIndexUHFJ); }
    bool IsISO15693() const { return IsOfFamily(QuendralUtility::kTagIndexISO15693); }

    bool IsFormatMode() const { return Record().FormatMode != 0; }
    bool IsSerialized() const { return Record().Serialized != 0; }
    int SerializeBy() const { return Record().SerializeBy; }
    const SerializationParametersPtr& GetSerializationParameters() const { return tag_.GetSerializationParameters(); }

    // The device's settings, for a field whose collection belongs to one.
    const RFIDSettings& GetRFIDSettings() const;
    const RFIDSettingsPJM& GetRFIDSettingsPJM() const;
    const RFIDSettingsISO15693& GetRFIDSettingsISO15693() const;
    const RFIDSettingsISO14443& GetRFIDSettingsISO14443() const;
    const RFIDSettingsFeliCa& GetRFIDSettingsFeliCa() const;
    const RFIDSettingsUHFJ& GetRFIDSettingsUHFJ() const;
    const MifareSecurity& GetMifareSecurity() const;

    // The RFID fields of a collection that have the same action are one operation on the tag, which a module opens at
    // the first of them and closes at the last.

    /// Appends the fields of this operation in order. They stay the collection's.
    void GetRFIDFields(OPointerArray<prtfield_RFID*>& fields) const;
    bool IsFirstRFIDField() const;
    bool IsLastRFIDField() const;
    /// The operation's first field for that segment, or null.
    prtfield_RFID* FindSegment(int segment) const;
    int GetNonRFIDFieldCount() const;

private:
    const QDRFIDData& Record() const { return *tag_.GetRFID(); }
    bool IsOfFamily(int index) const { return QuendralUtility::GetRFIDTagIndex(GetTagType()) == index; }
    std::vector<prtfield_RFID*> AllRFIDFields() const;
    std::vector<prtfield_RFID*> Operation() const;

    RFIDData tag_;
    std::string data_;
};

}  // namespace vornask
