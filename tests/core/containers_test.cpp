/*
 * Checks the containers' growth, zero filling, refusal of impossible sizes and ownership.
 * Ownership is observed through a shared pointer: nodes hold copies of one token, so its use count
 * shows when they are deleted. The array of pointers and the list differ here, as the array
 * deletes its elements only on request and the list does so when it is destroyed.
 */
#include <memory>
#include <set>

#include <gmock/gmock.h>

#include "vornask/core/array.h"
#include "vornask/core/list.h"

namespace vornask {
namespace {

using testing::ElementsAre;

std::vector<int> Elements(const OTypedArray<int>& array) { return {array.begin(), array.end()}; }

/// Counts itself in the use count of a shared pointer.
struct Counted : ONode {
    explicit Counted(std::shared_ptr<int> shared) : token(std::move(shared)) {}
    // The test holds one reference itself, so a use count of 1 means that no node is left.
    std::shared_ptr<int> token;
};

TEST(OTypedArray, GrowsByAnEighth) {
    OTypedArray<int> array;
    std::set<int> capacities;
    for (int i = 0; i < 114; ++i) {
        EXPECT_EQ(array.Add(i), i);
        capacities.insert(array.GetCapacity());
    }
    // The first allocation fits one element. After that each step adds an eighth of the capacity,
    // rounded down, but at least 4: 37 grows to 41, and 41 to 46.
    EXPECT_EQ(capacities, std::set({1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 46, 51, 57, 64, 72, 81, 91, 102, 114}));
    EXPECT_EQ(array.Find(77), 77);
}

TEST(OTypedArray, NewSlotsHoldZeros) {
    OTypedArray<int> array;
    array.SetAtGrow(2, 7);
    EXPECT_THAT(Elements(array), ElementsAre(0, 0, 7));
    array.SetSize(1);
    // Slot 2 held 7 before the array shrank, so growing again must clear it.
    array.SetSize(3);
    EXPECT_THAT(Elements(array), ElementsAre(0, 0, 0));
    array.SetSize(0);
    EXPECT_EQ(array.GetData(), nullptr);
}

TEST(OTypedArray, AnImpossibleSizeChangesNothing) {
    OTypedArray<int> array;
    array.Add(7);
    // Each call must return false for the next one to run. Index INT32_MAX would need a size one
    // above what 32 signed bits hold.
    EXPECT_FALSE(array.SetSize(-1) || array.SetSize(INT32_MAX) || array.SetAtGrow(INT32_MAX, 1) ||
                 array.SetAtGrow(-1, 1));
    EXPECT_THAT(Elements(array), ElementsAre(7));
}

TEST(OTypedArray, EditsKeepTheOrderAlsoWithItself) {
    OTypedArray<int> array;
    array.InsertAt(0, 3);
    array.InsertAt(0, 1);
    array.InsertAt(1, 2);
    const OTypedArray<int> copy = array;
    array.Append(array);
    array.Copy(array);
    array.RemoveAt(1);
    EXPECT_THAT(Elements(array), ElementsAre(1, 3, 1, 2, 3));
    EXPECT_THAT(Elements(copy), ElementsAre(1, 2, 3));
}

TEST(OPointerArray, DeletesOnlyInRemoveAll) {
    const auto token = std::make_shared<int>();
    OPointerArray<Counted*> owner;
    owner.Push(std::make_unique<Counted>(token));
    // The added slot holds null, which RemoveAll must cope with.
    owner.SetSize(2);
    // The temporary array copies the pointers and goes away without deleting the node.
    OPointerArray<Counted*>().Copy(owner);
    EXPECT_EQ(token.use_count(), 2);
    owner.RemoveAll();
    EXPECT_EQ(token.use_count(), 1);
}

TEST(OBuffer, ReallocatesOnlyForAnotherSize) {
    OBuffer<char> buffer;
    OBuffer<char> other;
    buffer.Set("abc", 3);
    other.Set("xyz", 3);
    const char* before = buffer.GetData();
    buffer = other;
    EXPECT_TRUE(buffer.GetData() == before);
    EXPECT_FALSE(buffer.SetSize(SIZE_MAX));
    buffer.SetSize(2);
    EXPECT_EQ(std::string_view(buffer.GetData(), buffer.GetSize()), "xy");
}

TEST(OList, LinksBothWaysAndOwnsItsNodes) {
    const auto token = std::make_shared<int>();
    {
        OList list;
        for (int i = 0; i < 2; ++i) list.AddTail(new Counted(token));
        list.AddHead(new Counted(token));
        // Remove only unlinks the node and hands it back, so the caller deletes it.
        delete list.Remove(OList::GetNext(list.GetHead()));
        EXPECT_EQ(list.GetCount(), 2);
        EXPECT_EQ(OList::GetNext(list.GetHead()), list.GetTail());
        EXPECT_EQ(OList::GetPrev(list.GetTail()), list.GetHead());
    }
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace vornask
