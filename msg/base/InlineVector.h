// tvl::InlineVector: a vector of trivially copyable values that keeps its first N elements inside itself
// and spills to the heap beyond, so a message's short reason lists cost no allocation.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>
#include <vector>

namespace tvl {

// Stores its elements in an array inside the object until more than N are needed, then in one heap
// buffer. The capacity alone records which storage is active, so element access, growth, moving
// and destruction must all agree on it. Elements are shifted and relocated as raw bytes, and none
// is ever destroyed individually. Anything that grows the vector may change where the elements
// live, so earlier pointers, references and iterators then stop being valid.
template <class T, std::size_t N = 4>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T>, "InlineVector copies its elements as bytes");
    // Growth doubles the capacity, so a capacity of zero would never increase.
    static_assert(N > 0);

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() noexcept {}
    InlineVector(std::initializer_list<T> il) { assign(il.begin(), il.end()); }
    InlineVector(const InlineVector& o) { assign(o.begin(), o.end()); }
    InlineVector(InlineVector&& o) noexcept { Take(o); }
    ~InlineVector() { Release(); }

    InlineVector& operator=(const InlineVector& o) {
        if (this != &o)
            assign(o.begin(), o.end());
        return *this;
    }
    // Release leaves cap_ and heap_ stale, so Take must follow at once to overwrite both.
    InlineVector& operator=(InlineVector&& o) noexcept {
        if (this != &o) {
            Release();
            Take(o);
        }
        return *this;
    }
    InlineVector& operator=(std::initializer_list<T> il) {
        assign(il.begin(), il.end());
        return *this;
    }

    T* data() noexcept { return OnHeap() ? heap_ : inline_; }
    const T* data() const noexcept { return OnHeap() ? heap_ : inline_; }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size_; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size_; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    size_type size() const noexcept { return size_; }
    size_type capacity() const noexcept { return cap_; }
    bool empty() const noexcept { return size_ == 0; }

    T& operator[](size_type i) noexcept { return data()[i]; }
    const T& operator[](size_type i) const noexcept { return data()[i]; }
    T& front() noexcept { return data()[0]; }
    const T& front() const noexcept { return data()[0]; }
    T& back() noexcept { return data()[size_ - 1]; }
    const T& back() const noexcept { return data()[size_ - 1]; }

    // Keeps the capacity, so a spilled vector stays on the heap and reuses its buffer.
    void clear() noexcept { size_ = 0; }
    // The vector must not be empty: size_ is unsigned and would wrap.
    void pop_back() noexcept { --size_; }

    // Grows to exactly n, without the doubling that push_back uses.
    void reserve(size_type n) {
        if (n > cap_)
            Grow(n);
    }

    void push_back(const T& v) {
        const T copy = v; // v may be one of our own elements, which Grow moves
        if (size_ == cap_)
            Grow(std::size_t{cap_} * 2);
        data()[size_++] = copy;
    }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        push_back(T(std::forward<Args>(args)...));
        return back();
    }

    // The range is walked twice, once to count and once to copy, so single-pass iterators do not
    // fit.
    template <class It, class = typename std::iterator_traits<It>::iterator_category>
    void assign(It first, It last) {
        const auto n = static_cast<size_type>(std::distance(first, last));
        if (n > cap_) {
            // The new buffer is filled before the old one is released, so a range inside this
            // vector is still readable while it is copied.
            InlineVector fresh;
            fresh.Grow(n);
            std::copy(first, last, fresh.data());
            fresh.size_ = static_cast<std::uint32_t>(n);
            *this = std::move(fresh);
            return;
        }
        std::copy(first, last, data());
        size_ = static_cast<std::uint32_t>(n);
    }

    void assign(size_type n, const T& v) {
        // v may refer to an element here, which reserve could free or the fill overwrite.
        const T copy = v;
        // With the size at zero, a growth in reserve copies no old elements.
        clear();
        reserve(n);
        std::fill_n(data(), n, copy);
        size_ = static_cast<std::uint32_t>(n);
    }

    iterator insert(const_iterator pos, const T& v) {
        // Kept as an index because Grow would leave pos pointing into the old storage.
        const auto at = pos - begin();
        const T copy = v;
        if (size_ == cap_)
            Grow(std::size_t{cap_} * 2);
        T* p = data() + at;
        // Source and destination overlap, hence memmove. Inserting at index 1 of 3 elements moves
        // 2 of them up one place.
        std::memmove(static_cast<void*>(p + 1), p, (size_ - at) * sizeof(T));
        *p = copy;
        ++size_;
        return p;
    }

    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
    // Closes the gap by moving the tail down: erasing indexes 1 and 2 of 5 elements moves 2 and
    // leaves a size of 3. Capacity is unchanged.
    iterator erase(const_iterator first, const_iterator last) {
        T* p = begin() + (first - begin());
        const auto gone = last - first;
        std::memmove(static_cast<void*>(p), p + gone, (end() - (p + gone)) * sizeof(T));
        size_ -= static_cast<std::uint32_t>(gone);
        return p;
    }

    // Compares sizes and elements only, so an inline vector can equal a spilled one.
    friend bool operator==(const InlineVector& a, const InlineVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const InlineVector& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // Exactly N still means inline, so Grow must only be called with n above N.
    bool OnHeap() const noexcept { return cap_ > N; }

    void Grow(size_type n) {
        // Allocation comes first: if it throws, the vector is unchanged.
        T* fresh = static_cast<T*>(::operator new(n * sizeof(T)));
        std::memcpy(static_cast<void*>(fresh), data(), size_ * sizeof(T));
        // The old elements must be copied by now, and heap_ set only afterwards, since it overlaps
        // inline_.
        Release();
        heap_ = fresh;
        cap_ = static_cast<std::uint32_t>(n);
    }

    void Release() noexcept {
        if (OnHeap())
            ::operator delete(heap_);
    }

    // Leaves o empty and inline; Release() must have run on this.
    void Take(InlineVector& o) noexcept {
        size_ = o.size_;
        cap_ = o.cap_;
        if (o.OnHeap())
            heap_ = o.heap_;
        else
            std::memcpy(static_cast<void*>(inline_), o.inline_, size_ * sizeof(T));
        o.size_ = 0;
        // Back at N, o no longer counts as on the heap, so its destructor will not free the buffer
        // taken here.
        o.cap_ = N;
    }

    std::uint32_t size_ = 0;
    std::uint32_t cap_ = N;
    // cap_ decides which member is valid; reading the other would misinterpret the bytes.
    union {
        T inline_[N];
        T* heap_;
    };
};

template <class T, std::size_t N, class U>
std::size_t erase(InlineVector<T, N>& c, const U& v) {
    // Moves the kept elements to the front; the leftover tail is then cut off and counted. Erasing
    // 3 from {3, 5, 3} keeps {5} and returns 2.
    auto it = std::remove(c.begin(), c.end(), v);
    const auto n = static_cast<std::size_t>(c.end() - it);
    c.erase(it, c.end());
    return n;
}

template <class T, std::size_t N, class Pred>
std::size_t erase_if(InlineVector<T, N>& c, Pred pred) {
    auto it = std::remove_if(c.begin(), c.end(), pred);
    const auto n = static_cast<std::size_t>(c.end() - it);
    c.erase(it, c.end());
    return n;
}

} // namespace tvl
