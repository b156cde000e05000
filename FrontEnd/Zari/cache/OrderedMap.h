// A hash map that remembers insertion order, so that walks over cache containers (files written,
// messages built from them) come out the same on every run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace tvl::cache {

// Hash and Equal find a key in the index only; the walks keep the order of insertion whatever they are.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class OrderedMap {
public:
    using Entry = std::pair<const K, V>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    // buckets: the index's room, made when the first key is added (a map that stays empty, such
    // as an account type's orders in a session without any, holds no bucket array).
    explicit OrderedMap(std::size_t buckets = 17) : buckets_(buckets) {}
    OrderedMap(const OrderedMap&) = delete;
    OrderedMap& operator=(const OrderedMap&) = delete;
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        entries_ = std::move(other.entries_);
        index_ = std::move(other.index_);
        buckets_ = other.buckets_;
        generation_ = (generation_ > other.generation_ ? generation_ : other.generation_) + 1;
        ++other.generation_;
        return *this;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }
    // Changes whenever a key is added, a value is stored under a key or a key goes: a pointer found
    // under an unchanged generation still answers the same look-up.
    std::uint64_t Generation() const { return generation_; }

    // Stores value under key; an existing key keeps its place and gets the new value.
    V& Set(const K& key, V value) {
        ++generation_;
        auto it = index_.find(key);
        if (it != index_.end()) {
            it->second->second = std::move(value);
            return it->second->second;
        }
        if (index_.empty() && index_.bucket_count() < buckets_)
            index_.reserve(buckets_);  // the room it was built for (a map emptied keeps what it grew to)
        entries_.emplace_back(key, std::move(value));
        auto last = std::prev(entries_.end());
        index_.emplace(key, last);
        return last->second;
    }
    // The value under key, default-built and appended when missing.
    V& operator[](const K& key) {
        if (V* v = Find(key))
            return *v;
        return Set(key, V{});
    }
    // Takes the value out (moved into out when given); false when the key is missing.
    bool Remove(const K& key, V* out = nullptr) {
        auto it = index_.find(key);
        if (it == index_.end())
            return false;
        ++generation_;
        if (out != nullptr)
            *out = std::move(it->second->second);
        entries_.erase(it->second);
        index_.erase(it);
        return true;
    }
    void clear() {
        ++generation_;
        index_.clear();
        entries_.clear();
    }

private:
    std::list<Entry> entries_;
    std::unordered_map<K, iterator, Hash, Equal> index_;
    std::size_t buckets_;
    std::uint64_t generation_ = 0;
};

} // namespace tvl::cache
