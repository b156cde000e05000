// What the position summary window reads of the client cache: accounts, position records, quote
// records, trade notes and the spread legs; one adapter serves it from CBaseCache.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/records/PosRow.h"

class CAcctItem;
class CBaseCache;

namespace tvl::positions {

class IPositionData : public IPosRowSource {
public:
    virtual const CAcctItem* FindAccount(const std::string& acct) = 0;
    // Every account name of the account map that is not empty, in the map's order.
    virtual std::vector<std::string> AccountNames() = 0;
    // Every position record of every account, in the map's and list's order.
    virtual void ForEachPosition(const std::function<void(CPositionItemEx&)>& fn) = 0;
    virtual std::string TradeNote(const std::string& sym) = 0;
    virtual std::string CacheSymbol(const std::string& sym, char instrument) = 0;
    virtual CQuoteInfo* FindQuote(const std::string& cacheKey) = 0;
    virtual std::vector<std::string> SpreadKeys() = 0;
    virtual std::string SpreadSymbol(const std::string& spreadKey) = 0;
};

class CCachePositionData : public IPositionData {
public:
    explicit CCachePositionData(CBaseCache& cache) : cache_(cache) {}
    std::vector<CPosRow*> SpreadLegs(const std::string& spreadKey) override;
    bool HasSpread(const std::string& spreadKey) override;
    const COrderUpdateItem* FindOrderByRecordId(int recordId) override;
    const CPositionItemEx* FindPosition(const std::string& sym, const std::string& acct, char instrument) override;
    double ConversionRate(const std::string& sym, char instrument, const std::string& acct,
                          const CQuoteInfo* quote) override;
    const CAcctItem* FindAccount(const std::string& acct) override;
    std::vector<std::string> AccountNames() override;
    void ForEachPosition(const std::function<void(CPositionItemEx&)>& fn) override;
    std::string TradeNote(const std::string& sym) override;
    std::string CacheSymbol(const std::string& sym, char instrument) override;
    CQuoteInfo* FindQuote(const std::string& cacheKey) override;
    std::vector<std::string> SpreadKeys() override;
    std::string SpreadSymbol(const std::string& spreadKey) override;

private:
    CBaseCache& cache_;
};

} // namespace tvl::positions
