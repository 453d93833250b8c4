/*
 * Exercises a growable array template through its visible sizes and contents. Add and Insert grow
 * capacity five slots at a time, SetCapacity cuts or extends storage, and SetCount declares how
 * many slots are live. Delete closes gaps, copies are deep, and moves leave the source empty.
 * Values and Filled turn arrays into comparable vectors and build starting contents 1..n. The
 * death test is compiled only without NDEBUG, because it depends on the index assertion.
 */
#include "gfx/containers/MyArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<int> Values(const MyArray<int>& a) { return std::vector<int>(a.begin(), a.end()); }

// Filled(4) gives {1, 2, 3, 4} and Filled(0) gives an empty array.
MyArray<int> Filled(int n) {
    MyArray<int> a;
    for (int i = 0; i < n; ++i) a.Add(i + 1);
    return a;
}

TEST(MyArrayTest, InsertionGrowsByFiveAndMovesLaterElementsUp) {
    MyArray<int> a;
    EXPECT_EQ(a.Capacity(), 0);
    a.Add(1);
    EXPECT_EQ(a.Capacity(), 5);
    for (int i = 2; i <= 5; ++i) a.Add(i);
    EXPECT_EQ(a.Capacity(), 5);
    // Five elements fill capacity five, so this Insert first grows to 10 and then shifts 3, 4 and
    // 5 up one place to free index 2.
    a.Insert(2, 99);
    EXPECT_EQ(a.Capacity(), 10);
    a.Insert(0, 0);
    EXPECT_EQ(Values(a), (std::vector<int>{0, 1, 2, 99, 3, 4, 5}));
}

TEST(MyArrayTest, SetCapacityKeepsLeadingElementsAndDefaultsNewSlots) {
    struct Case {
        int count, capacity;
        std::vector<int> expected;
        int expectedCapacity;
    };
    // Each case starts from Filled(count) and checks both contents and capacity, so the case -4
    // shows a negative capacity is clamped to 0 rather than kept.
    const Case cases[] = {
        {4, 2, {1, 2}, 2},        // shrinking keeps the first elements
        {3, 8, {1, 2, 3}, 8},     // growing keeps all
        {3, 0, {}, 0},            // 0 empties
        {3, -4, {}, 0},           // below 0 empties too
    };
    for (const Case& c : cases) {
        MyArray<int> a = Filled(c.count);
        a.SetCapacity(c.capacity);
        EXPECT_EQ(Values(a), c.expected) << c.count << " -> " << c.capacity;
        EXPECT_EQ(a.Capacity(), c.expectedCapacity);
    }
    // Slots added by growing hold default values, so SetCount(6) after growing {1, 2} to capacity
    // 6 exposes four zeros.
    MyArray<int> a = Filled(2);
    a.SetCapacity(6);
    a.SetCount(6);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 0, 0, 0, 0}));
}

TEST(MyArrayTest, SetCapacityToTheSameValueKeepsStorage) {
    MyArray<int> a = Filled(3);
    const int* before = a.begin();
    // Comparing begin() before and after shows no reallocation happened, which equal contents
    // alone would not show.
    a.SetCapacity(a.Capacity());
    EXPECT_EQ(a.begin(), before);
    EXPECT_EQ(a.Count(), 3);
}

TEST(MyArrayTest, OwnerSetsTheCountWithinStorage) {
    MyArray<std::string> a;
    a.SetCapacity(3);
    EXPECT_EQ(a.Count(), 0);
    // Indexing is checked against storage rather than Count, so slot 0 is writable while Count is
    // still 0.
    a[0] = "x";
    a.SetCount(1);
    EXPECT_EQ(a.Count(), 1);
    a.SetCount(7);  // beyond the capacity: storage grows so each counted slot exists
    EXPECT_EQ(a.Capacity(), 7);
    EXPECT_EQ(a[0], "x");
    EXPECT_EQ(a[6], "");
}

TEST(MyArrayTest, DeleteMovesLaterElementsDown) {
    MyArray<int> a = Filled(4);
    // Delete(1) on {1, 2, 3, 4} shifts 3 and 4 down; Delete(2) then removes the last element with
    // nothing left to shift.
    a.Delete(1);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 3, 4}));
    a.Delete(2);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 3}));
}

TEST(MyArrayTest, HoldsMoveOnlyElements) {
    MyArray<std::unique_ptr<int>> a;
    for (int i = 0; i < 7; ++i) a.Add(std::make_unique<int>(i));
    // Unique pointers can only be moved, so growth during the seven Adds and the cut to three must
    // both work without copying elements.
    a.SetCapacity(3);
    ASSERT_EQ(a.Count(), 3);
    EXPECT_EQ(*a[2], 2);
    MyArray<std::unique_ptr<int>> b(std::move(a));
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(*b[0], 0);
}

TEST(MyArrayTest, CopyIsDeep) {
    MyArray<int> a = Filled(3);
    MyArray<int> b = a;
    b[0] = 42;
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(Values(b), (std::vector<int>{42, 2, 3}));
}

#ifndef NDEBUG
// Five elements exactly fill the five slots, so both 5 and -1 fall outside storage.
TEST(MyArrayDeathTest, IndexOutsideStorageAssertsInDebugBuilds) {
    MyArray<int> a = Filled(5);
    EXPECT_DEATH(a[5] = 1, "");
    EXPECT_DEATH(a[-1] = 1, "");
}
#endif

}  // namespace
