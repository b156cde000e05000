// The stock list's rules without its widget: loading a stored basket, the quote objects of its
// lines keyed by symbol, a symbol typed over a line, Clear, and which send-button group is usable.
#pragma once
#include "addons/Bundlex/core/BasketDb.h"
#include "addons/Bundlex/core/IndexMaps.h"
#include "addons/Bundlex/core/StockRows.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tvl::bundlex {

// What one line of the list keeps of its symbol's quotes.
struct Quote {
    std::int32_t m_nRow = 0;   // the line's row number, from 1
    std::int32_t m_nRecId = 0; // the stored line's record number, 0 when not stored
    // What changed since the last paint.
    bool m_bUpdateBid = false, m_bUpdateAsk = false, m_bUpdateLast = false, m_bUpdateVol = false,
         m_bUpdateChange = false, m_bUpdatePctChg = false, m_bUpdateOpen = false, m_bUpdateHigh = false,
         m_bUpdateLow = false, m_bUpdateOpenChg = false, m_bUpdatePctOpenChg = false, m_bUpdateClose = false,
         m_bUpdateVwap = false, m_bUpdateImportPrice = false;
    std::string m_strCompanyName, m_strCusip, m_strExch, m_strSymbol;
    double m_f52WeekHigh = 0, m_f52WeekLow = 0, m_fAskPrice = 0, m_fBidPrice = 0, m_fClosePrice = 0,
           m_fHighPrice = 0, m_fLastPrice = 0, m_fLowPrice = 0, m_fOpenPrice = 0, m_fVwap = 0;
    std::int32_t m_nAskSize = 0, m_nAvgVolume = 0, m_nBidSize = 0, m_nCumVolume = 0, m_nLastSize = 0,
                 m_nSharesOutstanding = 0;
    double m_fNetChange = 0, m_fPercentChange = 0, m_fOpenChange = 0, m_fPctOpenChange = 0;
    double m_fImportPrice = 0;

    void UpdateAll(bool bUpdate);
};

// Symbols compare without regard to case.
struct SymbolLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
using QuoteRows = std::map<std::string, std::vector<Quote>, SymbolLess>;

// The quote registrations the list makes with the workstation.
class QuoteRegistry {
public:
    virtual ~QuoteRegistry() = default;
    virtual void RegisterQuote(const std::string& symbol) = 0;
    virtual void DeregisterAllQuotes() = 0;
};

// A line's key: its symbol and row number, apart, so "IBM1" on row 2 and "IBM" on row 12 differ.
std::string LineKey(const std::string& symbol, std::int32_t row);

class StockList {
public:
    StockRows rows;
    QuoteRows g_cQuoteRows;
    std::int32_t g_nNextRow = 1;
    // True when the send buttons 18-20 (imported prices) are usable and 0-17 are not.
    bool priceButtons = false;

    // Replaces the list by the stored basket's lines, each checked, and registers their quotes.
    // importPrices: the basket's imported prices by symbol, or null when it has none. Returns false
    // when the basket has no lines: the list and registrations are then emptied but nothing else
    // (label, buttons, totals) is to change.
    bool Load(const std::vector<BasketDb::DetailLine>& lines, const NoCaseMap<double>* importPrices,
              QuoteRegistry& quotes);
    // Adds a line (paste or new stock); its quotes are registered.
    void AddLine(const std::string& symbol, const std::string& qty, const std::string& dest, QuoteRegistry& quotes);
    // A symbol typed over the line (0-based) of a list that is not stored: its quote cells show "0"
    // until the new symbol's quotes come.
    void ReplaceSymbol(int line, const std::string& oldSymbol, const std::string& typed, QuoteRegistry& quotes);
    void Clear(QuoteRegistry& quotes);
    // The lines as the database stores them.
    std::vector<StockLine> AsStockLines() const;
};

} // namespace tvl::bundlex
