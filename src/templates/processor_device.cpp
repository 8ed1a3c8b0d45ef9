// All that the processor needs of the device.

#include "vornask/device/driver_layer.h"
#include "vornask/device/prtdev.h"
#include "vornask/templates/processor.h"

namespace vornask {

SerializationParametersPtr PrinterCodeTemplateProcessor::TakeSerializationParameters() {
    DriverLayer_Windows* layer = device_ ? device_->GetLayer() : nullptr;
    return layer ? layer->GetSerializationParameters() : nullptr;
}

}  // namespace vornask
