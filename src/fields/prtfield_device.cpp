// All that the fields ask of their device.

#include "vornask/device/prtdev.h"
#include "vornask/fields/field_collection.h"
#include "vornask/fields/prtfield.h"
#include "vornask/fields/prtfield_rfid.h"

namespace vornask {

// Every other accessor here starts from this one, so a field must belong to a collection, and that
// collection must have an engine, before any of them is called.
prtdev* prtfield::GetEngine() const { return collection_->GetEngine(); }

// The stream is asked of the engine on each call and not remembered in the field.
prtstream* prtfield::GetStream() const { return GetEngine()->GetPrtStream(); }

PrinterModel* prtfield::GetModel() const { return GetEngine()->GetModel(); }

// The RFID settings come from the engine rather than the field, so fields that share an engine
// read the same ones.
const RFIDSettings& prtfield_RFID::GetRFIDSettings() const { return GetEngine()->GetRFIDSettings(); }

const RFIDSettingsPJM& prtfield_RFID::GetRFIDSettingsPJM() const { return GetEngine()->GetRFIDSettingsPJM(); }

const RFIDSettingsISO15693& prtfield_RFID::GetRFIDSettingsISO15693() const {
    return GetEngine()->GetRFIDSettingsISO15693();
}

const RFIDSettingsISO14443& prtfield_RFID::GetRFIDSettingsISO14443() const {
    return GetEngine()->GetRFIDSettingsISO14443();
}

const RFIDSettingsFeliCa& prtfield_RFID::GetRFIDSettingsFeliCa() const { return GetEngine()->GetRFIDSettingsFeliCa(); }

const RFIDSettingsUHFJ& prtfield_RFID::GetRFIDSettingsUHFJ() const { return GetEngine()->GetRFIDSettingsUHFJ(); }

const MifareSecurity& prtfield_RFID::GetMifareSecurity() const { return GetEngine()->GetMifareSecurity(); }

}  // namespace vornask
