// All that the fields ask of their device.

#include "vornask/device/prtdev.h"
#include "vornask/fields/field_collection.h"
#include "vornask/fields/prtfield.h"

namespace vornask {

prtdev* prtfield::GetEngine() const { return collection_->GetEngine(); }

prtstream* prtfield::GetStream() const { return GetEngine()->GetPrtStream(); }

PrinterModel* prtfield::GetModel() const { return GetEngine()->GetModel(); }

}  // namespace vornask
