#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "vornask/core/export.h"

namespace vornask {

/// The allocator of the arrays and buffers. It answers null where `new` would throw.
namespace MemoryUtility {

VORNASK_CORE_EXPORT void* TMemAlloc(std::size_t size);
/// Keeps the bytes that both sizes have room for. After a failure the old block stays as it was.
VORNASK_CORE_EXPORT void* TMemRealloc(void* block, std::size_t oldSize, std::size_t newSize);
VORNASK_CORE_EXPORT void TMemFree(void* block);

}  // namespace MemoryUtility

/// A growable array of elements of `N` bytes. New slots hold zeros. When an allocation fails, or a size is negative or
/// beyond 2 GB, the operation says so in its result and the array stays as it was.
template <std::size_t N>
class OBaseArray {
public:
    OBaseArray() = default;
    OBaseArray(const OBaseArray& other) : OBaseArray() {
        if (!Copy(other)) throw std::bad_alloc();
    }
    OBaseArray(OBaseArray&& other) noexcept { Swap(other); }
    OBaseArray& operator=(OBaseArray other) noexcept {
        Swap(other);
        return *this;
    }
    virtual ~OBaseArray() { MemoryUtility::TMemFree(data_); }

    int GetSize() const { return count_; }
    int GetCapacity() const { return allocated_; }
    bool IsEmpty() const { return count_ == 0; }
    /// Elements by which the allocation grows; 0 for an eighth of the size, from 4 to 1024.
    void SetGrowBy(int elements) { growBy_ = std::clamp(elements, 0, kMostElements); }

    /// Shrinking keeps the allocation, except to size 0.
    bool SetSize(std::int64_t size) {
        if (size < 0 || size > kMostElements) return false;
        const int count = static_cast<int>(size);
        if (count == 0) {
            RemoveAll();
        } else if (count > allocated_ && !Grow(count)) {
            return false;
        } else if (count > count_) {
            std::memset(Slot(count_), 0, (count - count_) * N);
        }
        count_ = count;
        return true;
    }

    void RemoveAll() {
        MemoryUtility::TMemFree(std::exchange(data_, nullptr));
        count_ = allocated_ = 0;
    }

    void RemoveAt(int index) {
        std::memmove(Slot(index), Slot(index + 1), (count_ - index - 1) * N);
        --count_;
    }

    bool Copy(const OBaseArray& other) {
        if (!SetSize(other.count_)) return false;
        std::copy_n(other.data_, this == &other ? 0 : count_ * N, data_);
        return true;
    }

    bool Append(const OBaseArray& other) {
        const int had = count_;
        const int added = other.count_;
        if (!SetSize(std::int64_t{had} + added)) return false;
        std::copy_n(other.data_, added * N, Slot(had));
        return true;
    }

protected:
    std::byte* Slot(int index) const { return data_ + index * N; }

private:
    static constexpr int kMostElements = INT32_MAX / N;

    bool Grow(int count) {
        const int step = growBy_ != 0 ? growBy_ : std::clamp(count_ / 8, 4, 1024);
        const int stepped = allocated_ + std::min(step, kMostElements - allocated_);
        const int allocated = data_ ? std::max(count, stepped) : count;
        void* data = MemoryUtility::TMemRealloc(data_, count_ * N, allocated * N);
        if (!data) return false;
        data_ = static_cast<std::byte*>(data);
        allocated_ = allocated;
        return true;
    }

    void Swap(OBaseArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(count_, other.count_);
        std::swap(allocated_, other.allocated_);
        std::swap(growBy_, other.growBy_);
    }

    std::byte* data_ = nullptr;
    int count_ = 0;
    int allocated_ = 0;
    int growBy_ = 0;
};

/// A growable array of plain values. Indexes are not checked unless an operation says so.
template <class T>
class OTypedArray : public OBaseArray<sizeof(T)> {  // NOLINT(bugprone-sizeof-expression): T may be a pointer
    static_assert(std::is_trivially_copyable_v<T>);

public:
    /// Null while the array has no allocation.
    T* GetData() { return reinterpret_cast<T*>(this->Slot(0)); }
    const T* GetData() const { return reinterpret_cast<const T*>(this->Slot(0)); }
    T* begin() { return GetData(); }
    T* end() { return GetData() + this->GetSize(); }
    const T* begin() const { return GetData(); }
    const T* end() const { return GetData() + this->GetSize(); }

    T GetAt(int index) const { return GetData()[index]; }
    T* ElementAt(int index) { return GetData() + index; }
    void SetAt(int index, T element) { GetData()[index] = element; }
    T& operator[](int index) { return GetData()[index]; }
    const T& operator[](int index) const { return GetData()[index]; }

    bool SetAtGrow(int index, T element) {
        if (index < 0 || (index >= this->GetSize() && !this->SetSize(std::int64_t{index} + 1))) return false;
        SetAt(index, element);
        return true;
    }

    /// Answers the element's index, or -1 when there is no memory for it.
    int Add(T element) {
        const int index = this->GetSize();
        return SetAtGrow(index, element) ? index : -1;
    }

    /// `Add` for an element that must not be lost: throws `std::bad_alloc` when there is no memory for it.
    void Push(T element) {
        if (Add(element) < 0) throw std::bad_alloc();
    }

    /// `index` runs from 0 to the size.
    bool InsertAt(int index, T element) {
        if (Add(element) < 0) return false;
        std::rotate(begin() + index, end() - 1, end());
        return true;
    }

    /// The index of the first equal element, or -1.
    int Find(T element) const {
        const T* found = std::find(begin(), end(), element);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
};

/// A growable array of pointers. Only `RemoveAll` deletes what they point at: the destructor and `SetSize` never do.
template <class Pointer>
class OPointerArray : public OTypedArray<Pointer> {
    static_assert(std::is_pointer_v<Pointer>);

public:
    using OTypedArray<Pointer>::Push;

    /// Takes the element over, unless there is no memory for it.
    void Push(std::unique_ptr<std::remove_pointer_t<Pointer>> element) {
        Push(static_cast<Pointer>(nullptr));
        this->end()[-1] = element.release();
    }

    void RemoveAll() {
        for (Pointer element : *this) delete element;
        OTypedArray<Pointer>::RemoveAll();
    }
};

/// A block of exactly as many plain values as its size says. A failed allocation leaves it as it was.
template <class T = unsigned char>
class OBuffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    OBuffer() = default;
    OBuffer(const OBuffer& other) { Set(other.data_, other.size_); }
    OBuffer& operator=(const OBuffer& other) {
        if (this != &other) Set(other.data_, other.size_);
        return *this;
    }
    ~OBuffer() { MemoryUtility::TMemFree(data_); }

    T* GetData() { return data_; }
    const T* GetData() const { return data_; }
    std::size_t GetSize() const { return size_; }

    /// Keeps the values that both sizes have room for; the others are for the caller to write.
    bool SetSize(std::size_t size) {
        if (size == size_) return true;
        if (size > PTRDIFF_MAX / sizeof(T)) return false;
        void* data = MemoryUtility::TMemRealloc(data_, size_ * sizeof(T), size * sizeof(T));
        if (!data) return false;
        data_ = static_cast<T*>(data);
        size_ = size;
        return true;
    }

    /// `values` must lie outside this buffer.
    bool Set(const T* values, std::size_t size) {
        if (!SetSize(size)) return false;
        std::copy_n(values, size, data_);
        return true;
    }

private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace vornask
