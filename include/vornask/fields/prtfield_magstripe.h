#pragma once

#include <string>

#include "vornask/export.h"
#include "vornask/fields/prtfield.h"
#include "vornask/foundation/label_data.h"

namespace vornask {

/// The field of one track of a magnetic stripe. It shares the record, which must be there, and has its own copy of the
/// data.
class VORNASK_EXPORT prtfield_magstripe : public prtfield {
public:
    prtfield_magstripe(const MagneticStripeData& stripe, FieldCollection* collection)
        : prtfield(collection), stripe_(stripe), data_(RecordData(Record())) {}
    /// A move copies too, so that the source stays whole.
    prtfield_magstripe(const prtfield_magstripe&) = default;
    prtfield_magstripe& operator=(const prtfield_magstripe&) = default;

    const char* GetData() const { return data_.c_str(); }
    /// Leaves the record as it is.
    void SetData(const char* data) { data_ = data ? data : ""; }

    int GetTrackNumber() const { return Record().TrackNumber; }
    int GetTrackFormat() const { return Record().TrackFormat; }

    bool IsFormatMode() const { return Record().FormatMode != 0; }
    bool IsSerialized() const { return Record().Serialized != 0; }
    int SerializeBy() const { return Record().SerializeBy; }
    const SerializationParametersPtr& GetSerializationParameters() const {
        return stripe_.GetSerializationParameters();
    }

private:
    const QDMagStripeData& Record() const { return *stripe_.GetMagneticStripe(); }

    MagneticStripeData stripe_;
    std::string data_;
};

}  // namespace vornask
