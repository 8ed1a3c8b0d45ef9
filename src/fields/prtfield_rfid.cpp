/*
 * Finds an RFID field's place among the other fields of its collection. Fields with the same
 * action form one operation, and first and last follow the order of the collection. The lists are
 * rebuilt on every call, so they reflect the collection as it is at that moment.
 */
#include "vornask/fields/prtfield_rfid.h"

#include <algorithm>

#include "vornask/fields/field_collection.h"

namespace vornask {
namespace {

/// The blocks that a tag keeps for itself in front of its user memory.
int ReservedBlocks(std::uint32_t tagType) {
    return tagType == RFIDTagType::ICode ? 5 : tagType == RFIDTagType::ISO18000_6B ? 18 : 0;
}

}  // namespace

int prtfield_RFID::GetStartingBlock() const {
    // Relative block 2 of user memory is block 7 on an ICode tag; other segments are not shifted.
    return GetStartingBlockRelative() + (GetSegment() == RFIDSegment::User ? ReservedBlocks(GetTagType()) : 0);
}

std::vector<prtfield_RFID*> prtfield_RFID::AllRFIDFields() const {
    const FieldCollection& collection = *GetFieldCollection();
    std::vector<prtfield_RFID*> fields;
    for (int index = 0; index < collection.GetCount(); ++index) {
        // The cast yields null for other kinds of field, which are thereby left out.
        if (auto* field = dynamic_cast<prtfield_RFID*>(collection.GetField(index))) fields.push_back(field);
    }
    return fields;
}

std::vector<prtfield_RFID*> prtfield_RFID::Operation() const {
    std::vector<prtfield_RFID*> fields = AllRFIDFields();
    std::erase_if(fields, [this](const prtfield_RFID* field) { return field->GetAction() != GetAction(); });
    return fields;
}

void prtfield_RFID::GetRFIDFields(OPointerArray<prtfield_RFID*>& fields) const {
    // Appends to what the caller's array already contains.
    for (prtfield_RFID* field : Operation()) fields.Push(field);
}

bool prtfield_RFID::IsFirstRFIDField() const {
    const auto fields = Operation();
    return !fields.empty() && fields.front() == this;
}

bool prtfield_RFID::IsLastRFIDField() const {
    const auto fields = Operation();
    return !fields.empty() && fields.back() == this;
}

// Looks within this field's operation and returns the first match, or null if there is none.
prtfield_RFID* prtfield_RFID::FindSegment(int segment) const {
    const auto fields = Operation();
    const auto found = std::ranges::find(fields, segment, &prtfield_RFID::GetSegment);
    return found == fields.end() ? nullptr : *found;
}

int prtfield_RFID::GetNonRFIDFieldCount() const {
    // Subtracts RFID fields of every action, not just those of this operation.
    return GetFieldCollection()->GetCount() - static_cast<int>(AllRFIDFields().size());
}

}  // namespace vornask
