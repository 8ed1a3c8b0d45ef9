/*
 * Checks that moving a field, by construction or by assignment, leaves the source as complete as
 * the target. One template moves a locked field through both operations and describes source and
 * target after each. The descriptions are short strings with text, number, lock and shared
 * parameters, so one matcher can demand four equal results. Command fields have no such getters to
 * compare, so they are described by what they send to a common printer.
 */
#include <gmock/gmock.h>

#include "vornask/fields/prtfield_command.h"
#include "vornask/fields/prtfield_magstripe.h"
#include "vornask/fields/prtfield_rfid.h"
#include "vornask/fields/prtfield_text.h"

#include "support/recording_device.h"

namespace vornask {
namespace {

using testing::Each;

const auto kParameters = std::make_shared<QDSerializationParameters>(QDSerializationParameters{.HeaderSize = 8});

/// Its text, a number of its record, its lock and its serialization parameters.
template <class Field>
std::string Describe(const Field& field, const std::string& text, int number) {
    // Compares pointers, so a copy of the parameters with equal values does not count as shared.
    const bool shared = field.GetSerializationParameters() == kParameters;
    return text + " " + std::to_string(number) + (field.IsLocked() ? " locked" : "") + (shared ? " shared" : "");
}
std::string Describe(const prtfield_text& field) { return Describe(field, field.GetString(), field.GetSerialStep()); }
std::string Describe(const prtfield_RFID& field) { return Describe(field, field.GetData(), field.GetAction()); }
std::string Describe(const prtfield_magstripe& field) {
    return Describe(field, field.GetData(), field.GetTrackNumber());
}

/// The printer whose side the command fields name.
test::TestPrinter& Printer() {
    // Created on first use and kept until the program ends, so it outlasts the command fields that
    // refer to its side.
    static test::TestPrinter printer;
    return printer;
}

/// What a copy of the field sends in phase 3, and its lock.
std::string Describe(const prtfield_command& field) {
    const std::size_t before = Printer().Output().size();
    // Phase changes the field and cannot be called on a const reference, so a copy does the
    // sending. Only output behind the old end is returned, as the printer gathers that of former
    // calls too.
    prtfield_command sender = field;
    sender.Phase(3);
    return Printer().Output().substr(before) + (field.IsLocked() ? " locked" : "");
}

/// Moves a locked field into a new one and that over another, and answers what each of them then is.
template <class Field>
std::vector<std::string> MoveAround(Field field, const Field& other) {
    field.Lock();
    Field moved(std::move(field));
    Field assigned = other;
    // Reading the field after the move is intended: it must still have its text, number, lock and
    // parameters.
    std::vector<std::string> seen = {Describe(field), Describe(moved)};
    assigned = std::move(moved);
    seen.insert(seen.end(), {Describe(moved), Describe(assigned)});
    return seen;
}

TEST(FieldCopies, AMovedFieldIsCopiedAndStaysWhole) {
    const auto run = [](const char* text, std::int32_t step) {
        TextData data;
        data.SetString(text);
        data.SetSerialStep(step);
        data.SetSerializationParameters(kParameters);
        return prtfield_text(data, nullptr);
    };
    EXPECT_THAT(MoveAround(run("41", 3), run("", 0)), Each("41 3 locked shared"));

    const auto tag = [](const char* data, std::int32_t action) {
        return prtfield_RFID(RFIDData(MakeRecord(QDRFIDData{.Action = action}, data), kParameters), nullptr);
    };
    EXPECT_THAT(MoveAround(tag("41", 3), tag("", 0)), Each("41 3 locked shared"));

    const auto stripe = [](const char* data, std::int16_t track) {
        const MagneticStripeData record(MakeRecord(QDMagStripeData{.TrackNumber = track}, data), kParameters);
        return prtfield_magstripe(record, nullptr);
    };
    EXPECT_THAT(MoveAround(stripe("41", 3), stripe("", 0)), Each("41 3 locked shared"));

    FieldCollection* side = Printer().device.GetCurrentSideFieldCollection();
    // The target starts with phase 0, so it would send nothing in phase 3 if its phase were not
    // assigned as well.
    EXPECT_THAT(MoveAround(prtfield_command("41", side, 3), prtfield_command("", side, 0)), Each("41\r\n locked"));
}

}  // namespace
}  // namespace vornask
