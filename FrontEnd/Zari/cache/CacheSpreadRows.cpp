// The leg rows of the traded spreads, recalculated from their trades on every refresh so that the
// spreads' figures follow new trades and moving quotes.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/records/PosRow.h"

namespace {

// The cache as the rows read it: their legs, the orders, the cache's own positions and rates.
class CacheRowSource final : public IPosRowSource {
public:
    explicit CacheRowSource(CBaseCache& cache) : cache_(cache) {}

    std::vector<CPosRow*> SpreadLegs(const std::string& spreadKey) override {
        std::vector<CPosRow*> out;
        if (auto* legs = cache_.m_mapSpreadRows.Find(spreadKey))
            for (auto& [sym, row] : *legs)
                out.push_back(row.get());
        return out;
    }
    bool HasSpread(const std::string& spreadKey) override { return cache_.m_mapSpreadRows.Contains(spreadKey); }
    const COrderUpdateItem* FindOrderByRecordId(int recordId) override { return cache_.FindOrderByRecordId(recordId); }
    const CPositionItemEx* FindPosition(const std::string& sym, const std::string& acct, char instrument) override {
        return cache_.FindPosition(sym, acct, instrument);
    }
    double ConversionRate(const std::string& sym, char instrument, const std::string& acct,
                          const CQuoteInfo* quote) override {
        const auto* slot = cache_.m_mapAccounts.Find(acct);
        return slot == nullptr ? 1.0 : cache_.ConversionRate(sym, instrument, slot->get(), quote, nullptr);
    }

private:
    CBaseCache& cache_;
};

} // namespace

void CBaseCache::RecalcSpreadRows() {
    CacheRowSource source(*this);
    for (auto& [spread, legs] : m_mapSpreadRows)
        for (auto& [sym, row] : legs) {
            if (!row || row->Pos == nullptr)
                continue;
            // A leg whose quote came after its first trade takes it now.
            if (row->Quote == nullptr)
                if (auto* quote = m_mapQuotes.Find(GetCacheSymbol(row->Pos->Sym, row->Pos->Instrument)))
                    row->Quote = quote->get();
            row->Recalculate(source);
        }
}
