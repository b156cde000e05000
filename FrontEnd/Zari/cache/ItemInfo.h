// CItemInfo: a group of positions the windows total — one account, one symbol over all accounts,
// one account's positions in an underlying, or a back-office group.
#pragma once
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/PositionItemEx.h"

class CAcctItem;

class CItemInfo {
public:
    std::string Acct;
    std::string Underlying;
    CAcctItem* pAcct = nullptr;  // the account's record in the cache, or null
    int SeqNo = 0;
    bool AutoHedge = false;
    double TotalMarketValue = 0.0;
    // The group's positions, best kept in arrival order; owned only by an account's own record.
    std::vector<CPositionItemEx*> Positions;

    explicit CItemInfo(bool ownsPositions = false) : ownsPositions_(ownsPositions) {}
    CItemInfo(const CItemInfo&) = delete;
    CItemInfo& operator=(const CItemInfo&) = delete;
    virtual ~CItemInfo() { DeletePositions(); }

    bool OwnsPositions() const { return ownsPositions_; }
    // The position of a symbol and class in this group (exact, case-sensitive), or null.
    CPositionItemEx* Find(const std::string& sym, char instrument) const;
    CPositionItemEx* Find(const std::string& sym, const std::string& acct, char instrument) const;
    // Clears the totals (the running values of the positions stay).
    void Clear() { TotalMarketValue = 0.0; }
    // Deletes the positions when this record owns them, and empties the list.
    void DeletePositions();

private:
    bool ownsPositions_;
};
