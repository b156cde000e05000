// CPosRow: one row of the position windows (a position, a spread aggregate, a separator or the
// totals) and one spread leg kept by the cache, with the recalculation of a row from its trades.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/PositionItemEx.h"

class CQuoteInfo;
class CItemInfo;
class CTradeUpdateItem;
class COrderUpdateItem;

// What a recalculation needs of the cache: the legs of a spread, orders by record id, the cache's
// own position of a leg, and the account's conversion rate.
class IPosRowSource {
public:
    virtual ~IPosRowSource() = default;
    // The leg rows of a spread key in the cache's order; empty when the key is unknown.
    virtual std::vector<class CPosRow*> SpreadLegs(const std::string& spreadKey) = 0;
    // Whether the cache knows the spread key at all.
    virtual bool HasSpread(const std::string& spreadKey) = 0;
    virtual const COrderUpdateItem* FindOrderByRecordId(int recordId) = 0;
    virtual const CPositionItemEx* FindPosition(const std::string& sym, const std::string& acct, char instrument) = 0;
    // 1.0 when the account is unknown.
    virtual double ConversionRate(const std::string& sym, char instrument, const std::string& acct,
                                  const CQuoteInfo* quote) = 0;
};

class CPosRow {
public:
    int ListIndex = -1;
    bool InList = false;
    bool HiddenByUser = false;
    bool SpreadRow = false;
    bool Fixed = false;
    bool Open = false;
    bool DropMark = false;
    bool DropAfter = false;
    std::string QuoteKey;
    std::string GroupId;
    std::string BoGroupId;
    std::string Reserved;
    std::string TradeNote;
    std::string Description;
    std::string SpreadKey;
    // The leg's currency as the cache knew it when it made the leg row.
    std::string Currency;
    CQuoteInfo* Quote = nullptr;          // not owned
    CPositionItemEx* Pos = nullptr;       // owned only through OwnPosition
    CItemInfo* Group = nullptr;           // not owned
    std::vector<CTradeUpdateItem*> Trades; // not owned

    CPosRow() = default;
    // Copies every field, the record and trade pointers included; the copy owns no record.
    CPosRow(const CPosRow& other);
    CPosRow& operator=(const CPosRow&) = delete;
    virtual ~CPosRow();

    // Gives the row a fresh position record of its own (spread rows, the totals row, cache legs).
    CPositionItemEx& OwnPosition();
    bool OwnsPosition() const { return owned_ != nullptr; }
    // List index -1, the flags false, the texts empty, the trades dropped; the records stay.
    void Clear();
    // A row without a position record or with an empty symbol shows nothing (separator rows).
    bool IsSeparator() const { return Pos == nullptr || Pos->Sym.empty(); }
    // Bit 0 of the record's flags: a leg position made by the cache.
    bool IsSpreadLeg() const { return Pos != nullptr && (Pos->Flags & 0x1) != 0; }
    // The row's figures from its legs (spread rows) or from its trades (legs).
    void Recalculate(IPosRowSource& source);

private:
    std::unique_ptr<CPositionItemEx> owned_;
};
