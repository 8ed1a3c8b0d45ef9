/*
 * Checks the order, ownership and notification of fields in a collection. Probe fields write calls
 * and their own destruction into one diary string, so a single comparison covers both what
 * happened and in which order. Adding a field runs phase -2 on it. The last test uses real command
 * fields and reads the printer's output instead.
 */
#include "vornask/fields/field_collection.h"

#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "vornask/fields/prtfield_command.h"

#include "support/recording_device.h"

namespace vornask {
namespace {

/// Writes what happens to it into a diary: "A-2 " for a phase, "A? " for the cache engine, "~A " for its end.
class Probe : public prtfield {
public:
    Probe(char name, std::string& diary) : prtfield(nullptr), name_(name), diary_(diary) {}
    ~Probe() override { diary_ += {'~', name_, ' '}; }

    using prtfield::GetFieldCollection;
    // The name travels in the left edge, which lets Names read the order of the fields from their
    // bounds.
    ORect GetBounds() const override { return {.left = name_}; }
    void Phase(int phase) override { Note(std::to_string(phase)); }
    void UpdateCacheEngine(CacheEngineBase*) override { Note("?"); }

    std::function<void()> onNextCall;

private:
    void Note(const std::string& what) {
        diary_ += name_ + what + ' ';
        // The hook is emptied before it runs, so it fires once. The note is already written by
        // then and precedes what the hook causes.
        if (onNextCall) std::exchange(onNextCall, nullptr)();
    }

    char name_;
    std::string& diary_;
};

class Collection : public testing::Test {
protected:
    // The collection owns the probe, so the reference lasts only until the field is deleted.
    Probe& Add(char name) {
        fields.AddTail(std::make_unique<Probe>(name, diary));
        return static_cast<Probe&>(*fields.GetField(fields.GetCount() - 1));
    }

    std::string Names() const {
        OTypedArray<ORect> bounds;
        // The first entry shows that GetBounds appends to the array and does not clear it.
        bounds.Add({.left = '>'});
        fields.GetBounds(bounds);
        std::string names;
        for (const ORect& rect : bounds) names += static_cast<char>(rect.left);
        return names;
    }

    // Declared before the collection and so destroyed after it, because dying probes still write
    // here.
    std::string diary;
    FieldCollection fields;
};

TEST_F(Collection, TellsAFieldThatItWasAdded) {
    EXPECT_EQ(Add('A').GetFieldCollection(), &fields);
    Add('B');
    fields.AddHead(std::make_unique<Probe>('C', diary));
    EXPECT_EQ(diary, "A-2 B-2 C-2 ");
    EXPECT_EQ(Names(), ">CAB");
    EXPECT_EQ(fields.GetField(-1), nullptr);
    EXPECT_EQ(fields.GetField(3), nullptr);

    OPointerArray<prtfield*> list;
    // Unlike GetBounds, GetFields replaces the contents: five old entries shrink to three.
    list.SetSize(5);
    fields.GetFields(list);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list[2], fields.GetField(2));
}

TEST_F(Collection, DestroysWhatItIsToldTo) {
    Add('A').Lock();
    Add('B');
    Add('C').Lock();
    Add('D').Lock();
    Add('E');
    diary.clear();

    // Delete destroys a field that was never added, and below also a locked one. The lock only
    // holds against ClearUnlocked.
    fields.Delete(new Probe('X', diary));
    fields.Delete(fields.GetField(2));
    fields.Delete(nullptr);
    fields.ClearUnlocked();
    EXPECT_EQ(Names(), ">AD");
    fields.ClearAll();
    EXPECT_EQ(diary, "~X ~C ~B ~E ~A ~D ");
    EXPECT_TRUE(fields.IsEmpty());
}

TEST_F(Collection, OnlyAPhaseReachesFieldsThatAreAddedOnTheWay) {
    Probe& first = Add('A');
    Add('B');
    diary.clear();
    first.onNextCall = [&] { Add('C'); };
    // C is added during this pass and gets no cache call, whereas phase 1 below still reaches D.
    fields.UpdateCacheEngine(nullptr);
    first.onNextCall = [&] { Add('D'); };
    fields.Phase(1);
    EXPECT_EQ(diary, "A? C-2 B? A1 D-2 B1 C1 D1 ");
}

TEST(CommandField, IsSentEachTimeItsPhaseComes) {
    test::TestPrinter printer;
    FieldCollection& fields = *printer.device.GetCurrentSideFieldCollection();
    // Built without a collection, the commands reach the printer through the one they are added
    // to.
    fields.AddTail(std::make_unique<prtfield_command>("A", nullptr, kPhasePrinterCommands));
    fields.AddTail(std::make_unique<prtfield_command>("B", nullptr, 3));
    EXPECT_EQ(printer.Output(), "");
    for (const int phase : {-1, 3, 2, -1}) fields.Phase(phase);
    EXPECT_EQ(printer.Output(), "A\r\nB\r\nA\r\n");
}

}  // namespace
}  // namespace vornask
