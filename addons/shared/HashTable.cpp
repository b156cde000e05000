// The hash table's slot chains, growth and free list.
#include "addons/shared/HashTable.h"

#include "addons/shared/AddonError.h"

namespace tvl::addons {

// Stores keyed values in one slot array whose chains and free list are linked by index, with index
// 0 standing for no slot. Keyed calls pass their key through Prepare, then walk the chain of the
// bucket that Hash selects. Find takes a new item's slot from the free list and Remove gives it
// back, so adding a key grows the array only when that list is empty. SetSize must run before any
// lookup, because it sets the bucket count that hashes are reduced by; the constructor does so.
void HashTable::SetIgnoreCase(bool ignore) {
    // Stored keys were folded, or not, under the current setting; changing it with items present
    // could make some of them impossible to find.
    if (count_ != 0)
        throw AddonError(kErrHashTable, "The Hash Table isn't empty");
    ignoreCase_ = ignore;
}

void HashTable::SetSize(std::int32_t buckets, std::int32_t listSize, std::int32_t chunkSize) {
    if (buckets > 0)
        bucketCount_ = buckets;
    if (bucketCount_ <= 0)
        bucketCount_ = 1024;
    if (listSize > 0)
        listSize_ = listSize;
    if (chunkSize > 0)
        chunkSize_ = chunkSize;
    if (chunkSize_ <= 0)
        chunkSize_ = 1024;
    count_ = 0;
    // Grow links its last new slot to this value, so it must be 0 before the call; the old free
    // indices refer to slots that are being dropped.
    freeHead_ = 0;
    buckets_.assign(std::size_t(bucketCount_), 0);
    slots_.clear();
    // Takes up index 0, so that no item can get the index that ends a chain.
    slots_.emplace_back();
    Grow(listSize_);
}

// With one slot present, n = 2048 makes slots 1 to 2048, links each to the next, ends the run at
// the old free head and makes slot 1 the new head.
void HashTable::Grow(std::int32_t n) {
    if (n <= 0)
        return;
    const auto first = std::int32_t(slots_.size());
    slots_.resize(slots_.size() + std::size_t(n));
    for (std::int32_t i = first; i < first + n - 1; ++i)
        slots_[std::size_t(i)].next = i + 1;
    slots_.back().next = freeHead_;
    freeHead_ = first;
}

// Bytes missing from the last word count as 0. "AB" gives 0x4241 = 16961, which is bucket 577 of
// 1024; equal words cancel out, so "ABCDABCD" gives 0.
std::uint32_t HashTable::Hash(std::string_view key) {
    std::uint32_t h = 0;
    const std::size_t words = key.empty() ? 1 : (key.size() - 1) / 4 + 1;
    for (std::size_t w = 0; w < words; ++w) {
        std::uint32_t word = 0;
        for (std::size_t b = 0; b < 4; ++b) {
            const std::size_t i = w * 4 + b;
            if (i < key.size())
                word |= std::uint32_t(static_cast<unsigned char>(key[i])) << (8 * b);
        }
        h ^= word;
    }
    return h;
}

// Find and FindConst compare bytes exactly, so they need a key that came through here. Only a to z
// are folded; other bytes stay as they are.
std::string HashTable::Prepare(std::string_view key) const {
    if (key.empty())
        throw AddonError(kErrHashTable, "Invalid key");
    std::string k(key);
    if (ignoreCase_)
        for (char& c : k)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
    return k;
}

std::int32_t HashTable::BucketOf(std::string_view key) const {
    return std::int32_t(Hash(Prepare(key)) % std::uint32_t(bucketCount_));
}

std::int32_t HashTable::FindConst(const std::string& key) const {
    const std::uint32_t bucket = Hash(key) % std::uint32_t(bucketCount_);
    for (std::int32_t s = buckets_[bucket]; s != 0; s = slots_[std::size_t(s)].next)
        if (slots_[std::size_t(s)].key == key)
            return s;
    return 0;
}

std::int32_t HashTable::Find(const std::string& key, bool create, bool* created) {
    if (created)
        *created = false;
    const std::uint32_t bucket = Hash(key) % std::uint32_t(bucketCount_);
    std::int32_t last = 0;
    for (std::int32_t s = buckets_[bucket]; s != 0; s = slots_[std::size_t(s)].next) {
        if (slots_[std::size_t(s)].key == key)
            return s;
        last = s;
    }
    if (!create)
        return 0;
    // SetSize keeps chunkSize_ above 0, so a free slot exists after this. Growing can move the
    // array, which is why the Slot reference is taken only afterwards.
    if (freeHead_ == 0)
        Grow(chunkSize_);
    const std::int32_t s = freeHead_;
    Slot& slot = slots_[std::size_t(s)];
    freeHead_ = slot.next;
    slot.next = 0;
    slot.key = key;
    slot.value.reset();
    ++count_;
    if (last != 0)
        slots_[std::size_t(last)].next = s;
    else
        buckets_[bucket] = s;
    if (created)
        *created = true;
    return s;
}

bool HashTable::Exists(std::string_view key) const { return FindConst(Prepare(key)) != 0; }

void HashTable::Add(std::string_view key, std::any value) {
    const std::string k = Prepare(key);
    // Find would return the existing slot without complaint, and the assignment below would then
    // overwrite its value.
    if (FindConst(k) != 0)
        throw AddonError(kErrKeyExists, "This key is already associated with an element of this collection");
    const std::int32_t s = Find(k, true);
    slots_[std::size_t(s)].value = std::move(value);
}

std::any HashTable::Item(std::string_view key) const {
    const std::int32_t s = FindConst(Prepare(key));
    // A key stored with an empty value gives the same result as a missing one; Exists tells them
    // apart.
    return s ? slots_[std::size_t(s)].value : std::any{};
}

void HashTable::SetItem(std::string_view key, std::any value) {
    const std::int32_t s = Find(Prepare(key), true);
    slots_[std::size_t(s)].value = std::move(value);
}

void HashTable::Remove(std::string_view key) {
    const std::string k = Prepare(key);
    const std::uint32_t bucket = Hash(k) % std::uint32_t(bucketCount_);
    std::int32_t prev = 0;
    for (std::int32_t s = buckets_[bucket]; s != 0; prev = s, s = slots_[std::size_t(s)].next) {
        Slot& slot = slots_[std::size_t(s)];
        if (slot.key != k)
            continue;
        if (prev)
            slots_[std::size_t(prev)].next = slot.next;
        else
            buckets_[bucket] = slot.next;
        slot.key.clear();
        // Lets go of the held value now, not when the slot is next used.
        slot.value.reset();
        slot.next = freeHead_;
        freeHead_ = s;
        --count_;
        // The walk has to stop here, since next now leads into the free list.
        return;
    }
    throw AddonError(kErrInvalidArgument, "Invalid procedure call or argument");
}

// Walks the slots in the same order as Values, so equal positions belong together while the table
// is unchanged.
std::vector<std::string> HashTable::Keys() const {
    std::vector<std::string> out;
    out.reserve(std::size_t(count_));
    for (std::int32_t head : buckets_)
        for (std::int32_t s = head; s != 0; s = slots_[std::size_t(s)].next)
            out.push_back(slots_[std::size_t(s)].key);
    return out;
}

std::vector<std::any> HashTable::Values() const {
    std::vector<std::any> out;
    out.reserve(std::size_t(count_));
    for (std::int32_t head : buckets_)
        for (std::int32_t s = head; s != 0; s = slots_[std::size_t(s)].next)
            out.push_back(slots_[std::size_t(s)].value);
    return out;
}

} // namespace tvl::addons
