// The program's resizable array: element storage, a count and a capacity. The capacity is
// changed explicitly (or grows by 5 on insertion); the owner sets the count.
#pragma once

#include <algorithm>
#include <cassert>
#include <memory>
#include <utility>

template <typename T>
class MyArray {
public:
    static constexpr int kGrowth = 5;

    MyArray() = default;
    MyArray(const MyArray& other) { CopyFrom(other); }
    MyArray& operator=(const MyArray& other) {
        if (this != &other) {
            MyArray copy(other);
            Swap(copy);
        }
        return *this;
    }
    MyArray(MyArray&& other) noexcept { Swap(other); }
    MyArray& operator=(MyArray&& other) noexcept {
        if (this != &other) {
            MyArray empty;
            Swap(empty);
            Swap(other);
        }
        return *this;
    }

    int Count() const { return count_; }
    int Capacity() const { return capacity_; }
    bool Empty() const { return count_ == 0; }

    // New storage of exactly n default elements keeping the first min(count, n); n equal to the
    // capacity does nothing, n <= 0 empties the array.
    void SetCapacity(int n) {
        if (n == capacity_) return;
        if (n <= 0) {
            items_.reset();
            capacity_ = count_ = 0;
            return;
        }
        auto fresh = std::make_unique<T[]>(static_cast<size_t>(n));
        const int keep = std::min(count_, n);
        for (int i = 0; i < keep; ++i) fresh[i] = std::move(items_[i]);
        items_ = std::move(fresh);
        capacity_ = n;
        count_ = keep;
    }

    // The owner decides how many of the slots are in use; a count beyond the capacity first
    // grows the storage so that every counted element exists.
    void SetCount(int n) {
        if (n < 0) n = 0;
        if (n > capacity_) SetCapacity(n);
        count_ = n;
    }

    // Inserts before index (Count() appends), growing by 5 when full.
    void Insert(int index, T value) {
        assert(index >= 0 && index <= count_);
        index = std::clamp(index, 0, count_);
        if (count_ == capacity_) SetCapacity(capacity_ + kGrowth);
        for (int i = count_; i > index; --i) items_[i] = std::move(items_[i - 1]);
        items_[index] = std::move(value);
        ++count_;
    }
    void Add(T value) { Insert(count_, std::move(value)); }

    // Removes the element at index, moving the later ones down; the freed slot is reset.
    void Delete(int index) {
        assert(index >= 0 && index < count_);
        if (index < 0 || index >= count_) return;
        for (int i = index; i + 1 < count_; ++i) items_[i] = std::move(items_[i + 1]);
        items_[count_ - 1] = T{};
        --count_;
    }

    void Clear() { SetCapacity(0); }

    // Unchecked, as the callers index only what they counted; debug builds assert.
    T& operator[](int i) {
        assert(i >= 0 && i < capacity_);
        return items_[i];
    }
    const T& operator[](int i) const {
        assert(i >= 0 && i < capacity_);
        return items_[i];
    }

    T* begin() { return items_.get(); }
    T* end() { return items_.get() + count_; }
    const T* begin() const { return items_.get(); }
    const T* end() const { return items_.get() + count_; }

    void Swap(MyArray& other) noexcept {
        std::swap(items_, other.items_);
        std::swap(count_, other.count_);
        std::swap(capacity_, other.capacity_);
    }

private:
    void CopyFrom(const MyArray& other) {
        if (other.capacity_ == 0) return;
        items_ = std::make_unique<T[]>(static_cast<size_t>(other.capacity_));
        for (int i = 0; i < other.capacity_; ++i) items_[i] = other.items_[i];
        capacity_ = other.capacity_;
        count_ = other.count_;
    }

    std::unique_ptr<T[]> items_;
    int count_ = 0;
    int capacity_ = 0;
};
