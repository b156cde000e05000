// Lookups and ownership of the cache's position groups.
#include "FrontEnd/Zari/cache/ItemInfo.h"

CPositionItemEx* CItemInfo::Find(const std::string& sym, char instrument) const {
    for (CPositionItemEx* p : Positions)
        if (p->Sym == sym && p->Instrument == instrument)
            return p;
    return nullptr;
}

CPositionItemEx* CItemInfo::Find(const std::string& sym, const std::string& acct, char instrument) const {
    for (CPositionItemEx* p : Positions)
        if (p->Sym == sym && p->Acct == acct && p->Instrument == instrument)
            return p;
    return nullptr;
}

void CItemInfo::DeletePositions() {
    if (ownsPositions_)
        for (CPositionItemEx* p : Positions)
            delete p;
    Positions.clear();
}
