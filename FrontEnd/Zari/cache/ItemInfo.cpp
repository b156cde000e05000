// Lookups and ownership of the cache's position groups.
#include "FrontEnd/Zari/cache/ItemInfo.h"

void CItemInfo::ResetIndex() const {
    for (Index* i : {&bySymbol_, &bySymbolAcct_}) {
        i->index.Clear();
        i->indexed = 0;
    }
}

// The list only grows between clears: positions appended since the index's last look-up join it,
// the first of a key keeping its place, so a look-up answers as a walk from the front would.
void CItemInfo::ExtendIndex(Index& i) const {
    if (i.indexed > Positions.size())
        ResetIndex();
    for (; i.indexed < Positions.size(); ++i.indexed)
        i.index.Add(Positions[i.indexed]);
}

CPositionItemEx* CItemInfo::Find(const std::string& sym, char instrument) const {
    ExtendIndex(bySymbol_);
    return bySymbol_.index.Find(sym, {}, instrument);
}

CPositionItemEx* CItemInfo::Find(const std::string& sym, const std::string& acct, char instrument) const {
    ExtendIndex(bySymbolAcct_);
    return bySymbolAcct_.index.Find(sym, acct, instrument);
}

void CItemInfo::DeletePositions() {
    if (ownsPositions_)
        for (CPositionItemEx* p : Positions)
            delete p;
    Positions.clear();
    ResetIndex();
    fullPass_ = false;
}
