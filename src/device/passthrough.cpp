// Printer commands that the application writes itself.

#include "vornask/device/prtdev.h"
#include "vornask/device/spooler_interface_gdi.h"

namespace vornask {

void prtdev::LoadPassthroughSettings() {
    Passthrough& passthrough = state_.passthrough;
    passthrough.escapedText = registry_.GetBool("Settings:Passthrough/Passthrough Escape Text");
    passthrough.textOnly = registry_.GetBool("Settings:Passthrough/Enable TextOnly Mode");
    passthrough.startSequence = registry_.GetString("Settings:Passthrough/Starting Escape Sequence",
                                                    model_->GetDefaultPassthroughStartingEscapeSequence());
    passthrough.endSequence = registry_.GetString("Settings:Passthrough/Ending Escape Sequence",
                                                  model_->GetDefaultPassthroughEndingEscapeSequence());
    passthrough.addLineEnd = registry_.GetBool("Settings:Passthrough/Add CR//LF");
    if (writer_) writer_->SetSuppressOutput(passthrough.textOnly);
}

void prtdev::PASSTHROUGH_Write(const void* bytes, std::uint16_t count) {
    state_.passthrough.pending.append(static_cast<const char*>(bytes), count);
}

void prtdev::FlushPassthroughBuffer() {
    if (PassthroughBufferEmpty()) return;
    std::string& pending = state_.passthrough.pending;
    if (IsInTextOnlyMode()) {
        writer_->SetSuppressOutput(false);
        stream_->WriteThrough(pending.data(), static_cast<std::uint32_t>(pending.size()));
        writer_->SetSuppressOutput(true);
    } else {
        stream_->write(pending.data(), pending.size());
    }
    pending = {};
}

}  // namespace vornask
