#pragma once

#include <memory>
#include <vector>

#include "vornask/core/array.h"
#include "vornask/core/export.h"
#include "vornask/core/label_records.h"
#include "vornask/core/string.h"

namespace vornask {

class PrinterModel;

/// The fields that the user has defined for applications to name in their data.
///
/// The list "Settings:Printer Command Fields/Names" has the names. Under "Settings:Printer Command Fields/<name>/",
/// "Value" is the text that takes the name's place. A field that has a "Tag Type" leaves no text: its value goes to the
/// label's RFID tag, by its "Action", "Segment" and "Starting Block".
class VORNASK_CORE_EXPORT PrinterCommandFieldManager {
public:
    /// Keeps the RFID records that were collected.
    void Load(const PrinterModel* model);

    /// Replaces the names in a terminated text, and answers whether it held any. Values are not searched for names.
    bool SubstituteField(OBuffer<char16_t>& text);

    /// The records of the RFID fields that were named since they were last cleared, one for each field.
    int GetRFIDDataFieldCount() const { return static_cast<int>(collected_.size()); }
    /// A new record; null for an index out of range.
    std::shared_ptr<QDRFIDData> GetRFID(int index) const;
    void ClearRFIDDataFields() { collected_.clear(); }

private:
    struct Field {
        OString name;
        OString value;
        QDRFIDData tag;
    };

    void Collect(const Field& field);

    std::vector<Field> fields_;
    std::vector<Field> collected_;
};

}  // namespace vornask
