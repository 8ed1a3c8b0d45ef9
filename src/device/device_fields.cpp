// The fields of the two sides.

#include "vornask/device/prtdev.h"
#include "vornask/fields/prtfield_command.h"

namespace vornask {

void prtdev::Phase(int phase, int side) {
    stream_->SetFrontSide(side == kFrontSide);
    Fields(side).Phase(phase);
}

void prtdev::ClearFields() {
    if (state_.records.counter && !state_.records.counter->IsLastLabel()) return;
    for (const auto& fields : state_.fields) fields->ClearUnlocked();
}

ORect prtdev::GetPageContentBounds() const {
    OTypedArray<ORect> all;
    GetCurrentSideFieldCollection()->GetBounds(all);
    ORect content;
    for (const ORect& bounds : all) {
        if (!bounds.IsRectNull()) content = content.IsRectNull() ? bounds : content.Union(bounds);
    }
    return content;
}

void prtdev::DrawPrinterCommandFont(const OString& command) {
    AddFieldToCurrentSide(
        std::make_unique<prtfield_command>(command, GetCurrentSideFieldCollection(), kPhasePrinterCommands));
}

}  // namespace vornask
