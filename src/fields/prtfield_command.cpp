/*
 * Sends the field's stored command to the printer when the phase passed in is its own.
 */
#include "vornask/fields/prtfield_command.h"

#include "vornask/core/dev_mode.h"

namespace vornask {

void prtfield_command::Phase(int phase) {
    if (phase == phaseNumber_) prtconfig::SendPrinterCommand(*GetStream(), command_.c_str());
}

}  // namespace vornask
