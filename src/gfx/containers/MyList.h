// The program's doubly linked list: a sentinel node and an element count. Nodes stay where they
// are while others come and go, so callers may keep node pointers (letter slots, rafts).
// The list owns its nodes, never what pointer values point to: owners delete those first.
#pragma once

#include <cassert>
#include <cstddef>
#include <iterator>
#include <utility>

template <typename T>
class MyList {
public:
    struct SNode {
        SNode* Next = nullptr;
        SNode* Prev = nullptr;
        T Value{};
    };

    MyList() { Relink(); }
    ~MyList() { Clear(); }

    MyList(const MyList& other) : MyList() {
        for (const SNode* n = other.First(); n != other.End(); n = n->Next) Append(n->Value);
    }
    MyList& operator=(const MyList& other) {
        if (this != &other) {
            MyList copy(other);
            Swap(copy);
        }
        return *this;
    }
    MyList(MyList&& other) noexcept : MyList() { Swap(other); }
    MyList& operator=(MyList&& other) noexcept {
        if (this != &other) {
            Clear();
            Swap(other);
        }
        return *this;
    }

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }

    // The sentinel: the node after the last and before the first. Never holds an element.
    SNode* End() { return &head_; }
    const SNode* End() const { return &head_; }
    SNode* First() { return head_.Next; }
    const SNode* First() const { return head_.Next; }
    SNode* Last() { return head_.Prev; }
    const SNode* Last() const { return head_.Prev; }

    // Inserts a value before a node of this list (End() appends) and returns the new node.
    SNode* Insert(SNode* before, T value) {
        assert(before != nullptr);
        SNode* node = new SNode{before, before->Prev, std::move(value)};
        before->Prev->Next = node;
        before->Prev = node;
        ++count_;
        return node;
    }
    SNode* Prepend(T value) { return Insert(First(), std::move(value)); }
    SNode* Append(T value) { return Insert(End(), std::move(value)); }

    // Unlinks and frees a node; returns the node that followed it. Erasing the sentinel does nothing.
    SNode* Erase(SNode* node) {
        assert(node != nullptr);
        if (node == &head_) return node;
        SNode* next = node->Next;
        node->Prev->Next = next;
        next->Prev = node->Prev;
        delete node;
        --count_;
        return next;
    }

    // The node at an index, walking from whichever end is nearer; nullptr outside 0..Count()-1.
    SNode* At(int index) { return const_cast<SNode*>(std::as_const(*this).At(index)); }
    const SNode* At(int index) const {
        if (index < 0 || index >= count_) return nullptr;
        const SNode* n;
        if (index < count_ / 2) {
            n = head_.Next;
            for (int i = 0; i < index; ++i) n = n->Next;
        } else {
            n = head_.Prev;
            for (int i = count_ - 1; i > index; --i) n = n->Prev;
        }
        return n;
    }

    void Clear() {
        SNode* n = head_.Next;
        while (n != &head_) {
            SNode* next = n->Next;
            delete n;
            n = next;
        }
        Relink();
        count_ = 0;
    }

    void Swap(MyList& other) noexcept {
        std::swap(head_.Next, other.head_.Next);
        std::swap(head_.Prev, other.head_.Prev);
        std::swap(count_, other.count_);
        FixSentinel();
        other.FixSentinel();
    }

    // Range-for over the values.
    template <typename Node, typename Value>
    class Iter {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;
        Iter() = default;
        explicit Iter(Node* n) : node_(n) {}
        reference operator*() const { return node_->Value; }
        pointer operator->() const { return &node_->Value; }
        Iter& operator++() { node_ = node_->Next; return *this; }
        Iter operator++(int) { Iter t = *this; ++*this; return t; }
        Iter& operator--() { node_ = node_->Prev; return *this; }
        Iter operator--(int) { Iter t = *this; --*this; return t; }
        bool operator==(const Iter&) const = default;
        Node* NodePtr() const { return node_; }
    private:
        Node* node_ = nullptr;
    };
    using iterator = Iter<SNode, T>;
    using const_iterator = Iter<const SNode, const T>;
    iterator begin() { return iterator(First()); }
    iterator end() { return iterator(End()); }
    const_iterator begin() const { return const_iterator(First()); }
    const_iterator end() const { return const_iterator(End()); }

private:
    void Relink() { head_.Next = head_.Prev = &head_; }
    // After a swap an empty list's links point at the other sentinel; a full list's ends must
    // point back at this one.
    void FixSentinel() {
        if (count_ == 0) {
            Relink();
        } else {
            head_.Next->Prev = &head_;
            head_.Prev->Next = &head_;
        }
    }

    SNode head_;
    int count_ = 0;
};
