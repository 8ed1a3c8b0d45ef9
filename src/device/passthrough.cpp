// Printer commands that the application writes itself.

#include <utility>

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

void prtdev::AppendPassthroughSequenceText(const OString& text) {
    // The first piece sets the code page in which the command is sent.
    OString& collected = state_.passthrough.sequenceText;
    if (collected.IsEmpty()) {
        collected = text;
    } else {
        collected += text;
    }
}

void prtdev::DrawPassthroughSequence() {
    const OString command = std::exchange(state_.passthrough.sequenceText, {});
    if (!command.IsEmpty()) DrawPrinterCommandFont(command);
}

bool prtdev::IsOnSameLine(int x, int y, int rotation) const {
    const TextOutPosition& last = state_.passthrough.lastTextOut;
    if (rotation != last.rotation || rotation < 0 || rotation > 3) return false;
    return rotation % 2 == 0 ? y == last.y : x == last.x;
}

}  // namespace vornask
