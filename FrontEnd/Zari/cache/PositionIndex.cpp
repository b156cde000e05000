// The position index's open-addressing table: linear probing from the key's hash, grown to twice
// its size when half full; the pointers are the list's own, the keys read from the records.
#include "FrontEnd/Zari/cache/PositionIndex.h"

#include <functional>

#include "FrontEnd/Zari/cache/PositionItemEx.h"

namespace tvl::cache {

// The account enters the hash only in an index by account; otherwise positions of one symbol and
// instrument hash alike whatever their account, in step with Matches.
std::uint64_t PositionIndex::Hash(std::string_view sym, std::string_view acct, char instrument) const {
    std::uint64_t h = std::hash<std::string_view>{}(sym);
    // The cast through unsigned char keeps a negative char from being sign-extended over the upper
    // bits.
    h ^= static_cast<std::uint64_t>(static_cast<unsigned char>(instrument)) * 0x9E3779B97F4A7C15ull;
    if (byAccount_)
        h ^= std::hash<std::string_view>{}(acct) * 0xC2B2AE3D27D4EB4Full;
    // The low bits pick the slot: mixed from all of them.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

bool PositionIndex::Matches(const CPositionItemEx& p, std::string_view sym, std::string_view acct,
                            char instrument) const {
    return p.Instrument == instrument && p.Sym == sym && (!byAccount_ || p.Acct == acct);
}

// Needs a non-empty table with a free slot, or the mask wraps round or the loop never ends. Add
// and Find see to the first, the half-full limit to the second.
template <class Match>
std::size_t PositionIndex::Probe(std::uint64_t hash, Match match) const {
    const std::size_t mask = slots_.size() - 1;
    // The mask works as a modulo because the size is a power of two: with 16 slots, slot 15 is
    // followed by slot 0.
    for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        // Comparing the stored hash first avoids reading records that cannot match.
        if (s.p == nullptr || (s.hash == hash && match(*s.p)))
            return i;
    }
}

void PositionIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.p == nullptr)
            continue;
        // Entries are already distinct, so the stored hash is enough to place them again and no
        // record is read.
        std::size_t i = static_cast<std::size_t>(s.hash) & mask;
        while (slots_[i].p != nullptr)
            i = (i + 1) & mask;
        slots_[i] = s;
    }
}

// The table keeps the pointer and reads the key from the record, so the record must outlive its
// entry and keep its Sym, Acct and Instrument meanwhile.
void PositionIndex::Add(CPositionItemEx* p) {
    // Runs before Probe so that an empty table gets its first 16 slots. Those take 8 positions;
    // for the ninth, 18 exceeds 16 and the table doubles to 32.
    if ((count_ + 1) * 2 > slots_.size())
        Grow();
    const std::uint64_t h = Hash(p->Sym, p->Acct, p->Instrument);
    Slot& s = slots_[Probe(h, [&](const CPositionItemEx& q) { return Matches(q, p->Sym, p->Acct, p->Instrument); })];
    if (s.p != nullptr)
        return;
    s = {h, p};
    ++count_;
}

CPositionItemEx* PositionIndex::Find(std::string_view sym, std::string_view acct, char instrument) const {
    // Also covers a table without slots, which Probe cannot handle.
    if (count_ == 0)
        return nullptr;
    const std::uint64_t h = Hash(sym, acct, instrument);
    return slots_[Probe(h, [&](const CPositionItemEx& q) { return Matches(q, sym, acct, instrument); })].p;
}

} // namespace tvl::cache
