// Every line has its own Quote, so a symbol on two lines gets every quote event on both. Entries are
// keyed by the trimmed symbol, the form the quote events carry.
#include "addons/Bundlex/core/StockList.h"

#include "addons/shared/VbText.h"

#include <algorithm>
#include <cctype>

namespace tvl::bundlex {

namespace {
// Only blanks are cut, not tabs; a text of nothing but blanks becomes empty.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
std::string Upper(std::string s) {
    // std::toupper is undefined for negative values, so each character is made unsigned first.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

// Two spellings such as "ibm" and "IBM" are neither less nor greater, so they share one map entry,
// which keeps the spelling it was first stored with.
bool SymbolLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
    });
}

void Quote::UpdateAll(bool b) {
    m_bUpdateBid = m_bUpdateAsk = m_bUpdateLast = m_bUpdateVol = m_bUpdateChange = m_bUpdatePctChg = m_bUpdateOpen =
        m_bUpdateHigh = m_bUpdateLow = m_bUpdateOpenChg = m_bUpdatePctOpenChg = m_bUpdateClose = m_bUpdateVwap =
            m_bUpdateImportPrice = b;
}

std::string LineKey(const std::string& symbol, std::int32_t row) { return symbol + "#" + std::to_string(row); }

// g_nNextRow and priceButtons keep their values; Load sets the row number back itself.
void StockList::Clear(QuoteRegistry& quotes) {
    quotes.DeregisterAllQuotes();
    rows.clear();
    g_cQuoteRows.clear();
}

bool StockList::Load(const std::vector<BasketDb::DetailLine>& lines,
                     const NoCaseMap<double>* importPrices, QuoteRegistry& quotes) {
    g_nNextRow = 1;
    Clear(quotes);
    if (lines.empty())
        return false;
    for (const auto& line : lines) {
        StockRow row;
        const std::string sym = Trim(line.sym);
        // The key, the Quote and the position in rows all use this number: the third line, if it
        // is IBM, gets "IBM#3" and m_nRow 3.
        row.key = LineKey(sym, g_nNextRow);
        row.cells[kColSymbol] = sym;
        row.cells[kColBsktQty] = addons::ShortestDecimal(line.qty);
        row.cells[kColDest] = Upper(Trim(line.dest));
        rows.push_back(row);
        Quote q;
        q.m_nRow = g_nNextRow;
        q.m_nRecId = line.recordNum;
        if (importPrices) {
            // The trimmed symbol is tried first, then the text as stored, in case the imported
            // prices are keyed with its blanks.
            auto it = importPrices->find(sym);
            if (it == importPrices->end())
                it = importPrices->find(line.sym);
            if (it != importPrices->end()) {
                q.m_fImportPrice = it->second;
                // The mark makes the price count as changed, since it comes from the import and no
                // quote event would set it.
                q.m_bUpdateImportPrice = true;
            }
        }
        // A symbol on two lines gets two Quotes under one entry and is registered once for each
        // line.
        g_cQuoteRows[sym].push_back(q);
        quotes.RegisterQuote(sym);
        ++g_nNextRow;
    }
    // Having a price map is what counts, even one without a price for any of these lines.
    priceButtons = importPrices != nullptr;
    return true;
}

// The quantity is stored as given, and the record number stays 0 because the line has no stored
// record yet.
void StockList::AddLine(const std::string& symbol, const std::string& qty, const std::string& dest,
                        QuoteRegistry& quotes) {
    StockRow row;
    const std::string sym = Trim(symbol);
    row.key = LineKey(sym, g_nNextRow);
    row.cells[kColSymbol] = sym;
    row.cells[kColBsktQty] = qty;
    row.cells[kColDest] = Upper(Trim(dest));
    rows.push_back(row);
    Quote q;
    q.m_nRow = g_nNextRow;
    g_cQuoteRows[sym].push_back(q);
    quotes.RegisterQuote(sym);
    ++g_nNextRow;
}

void StockList::ReplaceSymbol(int line, const std::string& oldSymbol, const std::string& typed, QuoteRegistry& quotes) {
    if (line < 0 || line >= static_cast<int>(rows.size()))
        return;
    const std::string t = Trim(typed);
    StockRow& row = rows[line];
    for (int c : {kColBid, kColAsk, kColLast})
        row.cells[c] = "0";
    // This relies on the order of StockCol: a column put between kColVolume and kColClose is reset
    // here too. The cells from kColBsktQty to kColTif are left out because they are not quote
    // values.
    for (int c = kColVolume; c <= kColClose; ++c)
        row.cells[c] = "0";
    std::int32_t rowNum = line + 1;
    auto it = g_cQuoteRows.find(oldSymbol);
    if (it != g_cQuoteRows.end()) {
        auto& list = it->second;
        // The line's own Quote moves to the new symbol (its row number stays the line's).
        const auto mine = std::find_if(list.begin(), list.end(), [&](const Quote& q) {
            // A lone Quote is taken whatever its row number. With IBM on rows 2 and 5, typing over
            // the fifth line takes the Quote of row 5 and leaves the other.
            return list.size() == 1 || q.m_nRow == rowNum;
        });
        if (mine != list.end()) {
            rowNum = mine->m_nRow;
            list.erase(mine);
        }
        // An entry without Quotes is removed, so the map holds no symbol that has lost its last
        // line.
        if (list.empty())
            g_cQuoteRows.erase(it);
    }
    // Only the row number is carried over; a new Quote keeps the old symbol's prices and marks
    // from showing under the new one.
    Quote q;
    q.m_nRow = rowNum;
    g_cQuoteRows[t].push_back(q);
    row.cells[kColSymbol] = typed;
    // The old symbol stays registered, since the registry can only drop all registrations at once.
    quotes.RegisterQuote(t);
}

// Takes every row in list order, whether its box is checked or not.
std::vector<StockLine> StockList::AsStockLines() const {
    std::vector<StockLine> out;
    for (const StockRow& row : rows)
        out.push_back({row.cells[kColSymbol], row.cells[kColBsktQty], row.cells[kColDest], 0});
    return out;
}

} // namespace tvl::bundlex
