// The add-ons' keyed collection: text keys hashed into a fixed number of buckets, chained slots in
// one growing array, new items at the end of their bucket's chain, freed slots reused last first.
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::addons {

class HashTable {
public:
    HashTable() { SetSize(1024, 2048, 1024); }

    bool IgnoreCase() const { return ignoreCase_; }
    // Error 1001 "The Hash Table isn't empty" while it holds items.
    void SetIgnoreCase(bool ignore);

    // Empties the table; a list or chunk size of 0 or below keeps the current one, a bucket count
    // of 0 or below keeps the current bucket count.
    void SetSize(std::int32_t buckets, std::int32_t listSize, std::int32_t chunkSize);
    void RemoveAll() { SetSize(bucketCount_, listSize_, chunkSize_); }

    // Every keyed operation raises error 1001 "Invalid key" for an empty key.
    bool Exists(std::string_view key) const;
    // Error 457 when the key is present.
    void Add(std::string_view key, std::any value);
    // The stored value; empty when the key is missing (nothing is added).
    std::any Item(std::string_view key) const;
    // Adds the key when missing, then stores the value (a copy, or a shared reference).
    void SetItem(std::string_view key, std::any value);
    // Error 5 when the key is missing.
    void Remove(std::string_view key);

    std::int32_t Count() const { return count_; }
    // Keys (upper-cased with IgnoreCase) and values, bucket by bucket, each chain from its head.
    std::vector<std::string> Keys() const;
    std::vector<std::any> Values() const;

    // The key's hash: its bytes in 4-byte little-endian words combined by exclusive-or, taken
    // unsigned so that every key has a bucket; and the bucket it falls in.
    static std::uint32_t Hash(std::string_view preparedKey);
    std::int32_t BucketOf(std::string_view key) const;
    std::int32_t BucketCount() const { return bucketCount_; }
    std::int32_t ListSize() const { return listSize_; }
    std::int32_t ChunkSize() const { return chunkSize_; }
    // Slots made so far, slot 0 included.
    std::size_t SlotCapacity() const { return slots_.size(); }

private:
    struct Slot {
        std::string key;
        std::any value;
        std::int32_t next = 0;
    };
    std::string Prepare(std::string_view key) const;
    // The key's slot, or 0; with create, a new slot at the end of the chain (created reports it).
    std::int32_t Find(const std::string& key, bool create, bool* created = nullptr);
    std::int32_t FindConst(const std::string& key) const;
    void Grow(std::int32_t n);

    std::vector<std::int32_t> buckets_;
    std::vector<Slot> slots_;
    std::int32_t freeHead_ = 0;
    std::int32_t count_ = 0;
    std::int32_t bucketCount_ = 0, listSize_ = 0, chunkSize_ = 0;
    bool ignoreCase_ = false;
};

} // namespace tvl::addons
