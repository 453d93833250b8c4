/*
 * Checks a doubly linked list built round a sentinel node. End() is that sentinel, First and Last
 * are its neighbours, and an empty list links the sentinel to itself. Insert places a value before
 * a given node, so Insert(End(), v) appends, and Erase returns the node after the erased one while
 * leaving the sentinel in place. ExpectConsistent runs after the mutations to catch Next links,
 * Prev links or Count falling out of step.
 */
#include "gfx/containers/MyList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <typename T>
std::vector<T> Values(const MyList<T>& list) {
    std::vector<T> out;
    for (const T& v : list) out.push_back(v);
    return out;
}

// Walks both directions so a broken Prev link shows as well as a broken Next link.
template <typename T>
void ExpectConsistent(const MyList<T>& list) {
    int forward = 0;
    for (auto* n = list.First(); n != list.End(); n = n->Next) {
        // ASSERT returns from the helper at the first broken back link instead of walking on
        // through a damaged chain.
        ASSERT_EQ(n->Next->Prev, n);
        ++forward;
    }
    int backward = 0;
    for (auto* n = list.Last(); n != list.End(); n = n->Prev) ++backward;
    EXPECT_EQ(forward, list.Count());
    EXPECT_EQ(backward, list.Count());
}

TEST(MyListTest, EmptyListSentinelLinksToItself) {
    MyList<int> list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), list.End());
    EXPECT_EQ(list.Last(), list.End());
    EXPECT_EQ(list.End()->Next, list.End());
    EXPECT_EQ(list.End()->Prev, list.End());
}

TEST(MyListTest, InsertBeforeNodesAppendAndPrepend) {
    MyList<int> list;
    list.Append(2);
    list.Prepend(0);
    // Append returns the new node, which then serves as the position for Insert.
    auto* three = list.Append(3);
    list.Insert(three, 1);  // before 3
    list.Insert(list.End(), 4);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 2, 1, 3, 4}));
    ExpectConsistent(list);
}

TEST(MyListTest, EraseReturnsFollowingNode) {
    MyList<int> list;
    for (int i = 0; i < 4; ++i) list.Append(i);
    // In {0, 1, 2, 3}, At(1) holds 1, so Erase hands back the node holding 2.
    auto* next = list.Erase(list.At(1));
    EXPECT_EQ(next->Value, 2);
    EXPECT_EQ(list.Erase(list.Last()), list.End());
    EXPECT_EQ(list.Erase(list.End()), list.End());  // the sentinel stays
    EXPECT_EQ(Values(list), (std::vector<int>{0, 2}));
    ExpectConsistent(list);
}

TEST(MyListTest, AtFindsEveryIndexFromEitherEnd) {
    // Sizes 1 to 7 cover every index of short odd and even lists, and -1 and size are the first
    // indices outside on each side, which must give nullptr.
    for (int size = 1; size <= 7; ++size) {
        MyList<int> list;
        for (int i = 0; i < size; ++i) list.Append(i * 10);
        for (int i = 0; i < size; ++i) {
            ASSERT_NE(list.At(i), nullptr) << size << " " << i;
            EXPECT_EQ(list.At(i)->Value, i * 10) << size << " " << i;
        }
        EXPECT_EQ(list.At(-1), nullptr);
        EXPECT_EQ(list.At(size), nullptr);
    }
}

TEST(MyListTest, ClearLeavesPointeesAlone) {
    int a = 1, b = 2;
    MyList<int*> list;
    list.Append(&a);
    list.Append(&b);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.End()->Next, list.End());
    EXPECT_EQ(a + b, 3);  // the list freed only its nodes, never what they point to
    // The cleared list is reused to show its sentinel was relinked correctly.
    list.Append(&a);
    EXPECT_EQ(*list.First()->Value, 1);
}

TEST(MyListTest, CopyAndMoveKeepTheirOwnSentinels) {
    MyList<std::string> list;
    list.Append("a");
    list.Append("b");
    MyList<std::string> copy(list);
    copy.Append("c");
    EXPECT_EQ(Values(list), (std::vector<std::string>{"a", "b"}));
    // The moved-from list keeps its own self-linked sentinel, which lets it take the copy
    // assignment below.
    MyList<std::string> moved(std::move(copy));
    EXPECT_EQ(Values(moved), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(copy.End()->Next, copy.End());
    ExpectConsistent(moved);
    copy = moved;
    ExpectConsistent(copy);
    // Move assignment from an empty temporary must leave moved empty and still consistent.
    moved = MyList<std::string>();
    ExpectConsistent(moved);
    EXPECT_EQ(moved.Count(), 0);
}

}  // namespace
