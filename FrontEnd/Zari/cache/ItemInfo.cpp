// Lookups and ownership of the cache's position groups.
#include "FrontEnd/Zari/cache/ItemInfo.h"

namespace {
std::string SymbolKey(const std::string& sym, char instrument) {
    std::string key = sym;
    key += '\0';
    key += instrument;
    return key;
}
std::string SymbolAcctKey(const std::string& sym, const std::string& acct, char instrument) {
    std::string key = SymbolKey(sym, instrument);
    key += '\0';
    key += acct;
    return key;
}
} // namespace

void CItemInfo::ResetIndex() const {
    bySymbol_.clear();
    bySymbolAcct_.clear();
    indexed_ = 0;
}

// The list only grows between clears: positions appended since the last look-up join the index, the
// first of a key keeping its place, so a look-up answers as a walk from the front would.
void CItemInfo::ExtendIndex() const {
    if (indexed_ > Positions.size())
        ResetIndex();
    for (; indexed_ < Positions.size(); ++indexed_) {
        CPositionItemEx* p = Positions[indexed_];
        bySymbol_.emplace(SymbolKey(p->Sym, p->Instrument), p);
        bySymbolAcct_.emplace(SymbolAcctKey(p->Sym, p->Acct, p->Instrument), p);
    }
}

CPositionItemEx* CItemInfo::Find(const std::string& sym, char instrument) const {
    ExtendIndex();
    auto it = bySymbol_.find(SymbolKey(sym, instrument));
    if (it != bySymbol_.end() && it->second->Sym == sym && it->second->Instrument == instrument)
        return it->second;
    return nullptr;
}

CPositionItemEx* CItemInfo::Find(const std::string& sym, const std::string& acct, char instrument) const {
    ExtendIndex();
    auto it = bySymbolAcct_.find(SymbolAcctKey(sym, acct, instrument));
    if (it != bySymbolAcct_.end() && it->second->Sym == sym && it->second->Acct == acct &&
        it->second->Instrument == instrument)
        return it->second;
    return nullptr;
}

void CItemInfo::DeletePositions() {
    if (ownsPositions_)
        for (CPositionItemEx* p : Positions)
            delete p;
    Positions.clear();
    ResetIndex();
    fullPass_ = false;
}
