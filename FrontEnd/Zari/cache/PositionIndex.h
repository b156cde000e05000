// Positions by symbol and instrument (and account, for a group over accounts): a flat table of
// hashes and record pointers, so that a look-up among tens of thousands touches one slot and the record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CPositionItemEx;

namespace tvl::cache {

class PositionIndex {
public:
    explicit PositionIndex(bool byAccount) : byAccount_(byAccount) {}
    void Clear() {
        slots_.clear();
        count_ = 0;
    }
    // Adds p unless a position of its key is in already: the first of a key keeps its place.
    void Add(CPositionItemEx* p);
    // The position of the key (acct is read only by an index by account), or null.
    CPositionItemEx* Find(std::string_view sym, std::string_view acct, char instrument) const;

private:
    struct Slot {
        std::uint64_t hash = 0;
        CPositionItemEx* p = nullptr;  // null: free
    };
    std::uint64_t Hash(std::string_view sym, std::string_view acct, char instrument) const;
    bool Matches(const CPositionItemEx& p, std::string_view sym, std::string_view acct, char instrument) const;
    // The slot of hash's key (matched by match), or the free slot where it would go.
    template <class Match>
    std::size_t Probe(std::uint64_t hash, Match match) const;
    void Grow();

    bool byAccount_;
    std::vector<Slot> slots_;  // a power of two in size, at most half full
    std::size_t count_ = 0;
};

} // namespace tvl::cache
