// The book of brokers' row maps, reply and trade arithmetic, sort order and selection text.
#include "FrontEnd/Zari/marketinfo/core/BobRows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace tvl::marketinfo {

namespace {

// Keeps the figures of the book of brokers and turns them into cell, copy and export text. Each
// mode has a map that owns its rows and a list of plain pointers into that map, which holds the
// display order. ApplyReply overwrites the figures and AddTrade adds to them; both choose the map
// by SymbolMode. Sort rearranges just the current mode's list, so the maps and lists must be
// emptied together.
template <class T>
int BobCmp(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

// Reads the number at the front: "12A" gives 12, and a code without leading digits gives 0.
long LeadingInt(const std::string& s) { return std::strtol(s.c_str(), nullptr, 10); }

double DecimalOf(const std::string& s)
{
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() ? 0.0 : v;
}

} // namespace

CBobRows::CBobRows()
    : BrokerName([](const std::string&, const std::string&) { return std::string(); }),
      ClassOf([](const std::string&) { return std::string(); })
{
}

// Destroys the rows of both modes, so no pointer from List() may be used afterwards. The mode, the
// symbol and the broker code stay.
void CBobRows::Clear()
{
    m_SymbolList.clear();
    m_BrokerList.clear();
    m_SymbolMap.clear();
    m_BrokerMap.clear();
}

BobRow& CBobRows::RowOf(const std::string& key, bool symbolRow, const std::string& symbol, const std::string& code)
{
    auto& map = symbolRow ? m_SymbolMap : m_BrokerMap;
    auto it = map.find(key);
    if (it != map.end())
        return *it->second;
    // The map holds the row through a pointer, so its address survives a rehash and the list entry
    // stays valid. A new row goes to the end of the list, whatever the last sort was.
    auto row = std::make_unique<BobRow>();
    if (symbolRow) {
        row->BrokerName = BrokerName(symbol, code);
        row->BrokerCode = code;
        m_SymbolList.push_back(row.get());
    } else {
        row->Symbol = symbol;
        m_BrokerList.push_back(row.get());
    }
    return *map.emplace(key, std::move(row)).first->second;
}

bool CBobRows::ApplyReply(const std::vector<BobReplyItem>& items)
{
    if (items.empty())
        return false;
    // In symbol mode the first item's class serves the whole reply, so with class "A" broker 7
    // gets the key "A_7". AddTrade builds its keys the same way, which is how live trades reach
    // the reply's rows.
    const std::string cls = ClassOf(items.front().Symbol);
    for (const BobReplyItem& i : items) {
        // The mask covers the values 2 and 4: flags of 1 are skipped, flags of 4 or 5 pass. A
        // reply whose items are all skipped still returns true.
        if ((i.Flags & 6) == 0)
            continue;
        BobRow& r = SymbolMode ? RowOf(cls + "_" + i.Code, true, i.Symbol, i.Code) : RowOf(i.Symbol, false, i.Symbol, "");
        r.BuyCount = i.BuyCount;
        r.SellCount = i.SellCount;
        r.BuyValue = DecimalOf(i.BuyValueText);
        r.SellValue = DecimalOf(i.SellValueText);
        r.BuyAverage = std::max(0.0, i.BuyAverage);
        r.SellAverage = std::max(0.0, i.SellAverage);
        r.BuyVolume = i.BuyVolume;
        r.SellVolume = i.SellVolume;
    }
    return true;
}

// The average always comes from the new sums: 100 shares at 10 and then 300 at 12 give a value of
// 4600 over 400 shares, so 11.5. The first live trade thus replaces the average the reply had set.
void CBobRows::AddSide(BobRow& r, bool buy, int size, double price)
{
    std::int64_t& volume = buy ? r.BuyVolume : r.SellVolume;
    double& value = buy ? r.BuyValue : r.SellValue;
    ++(buy ? r.BuyCount : r.SellCount);
    volume += size;
    value += static_cast<double>(size) * price;
    // No average over nothing: a side without shares averages 0.
    (buy ? r.BuyAverage : r.SellAverage) = volume > 0 ? value / static_cast<double>(volume) : 0.0;
}

bool CBobRows::AddTrade(const BobTrade& t)
{
    if (SymbolMode) {
        if (t.Symbol != Symbol)
            return false;
        const std::string cls = ClassOf(t.Symbol);
        // A broker on both sides gets both calls on one row: a trade of 100 adds 200 to its total
        // volume and leaves its net volume unchanged.
        AddSide(RowOf(cls + "_" + t.Buyer, true, t.Symbol, t.Buyer), true, t.Size, t.Price);
        AddSide(RowOf(cls + "_" + t.Seller, true, t.Symbol, t.Seller), false, t.Size, t.Price);
        return true;
    }
    const auto it = m_BrokerMap.find(t.Symbol);
    if (it == m_BrokerMap.end())
        return false;
    bool any = false;
    if (t.Buyer == BrokerCode) {
        AddSide(*it->second, true, t.Size, t.Price);
        any = true;
    }
    if (t.Seller == BrokerCode) {
        AddSide(*it->second, false, t.Size, t.Price);
        any = true;
    }
    return any;
}

// Names are looked up when a row is made, so rows made before the names were known need this. The
// order is not renewed, even if the list was sorted by name.
void CBobRows::RefreshBrokerNames()
{
    for (BobRow* r : m_SymbolList)
        r->BrokerName = BrokerName(Symbol, r->BrokerCode);
}

std::vector<std::string> CBobRows::Symbols() const
{
    std::vector<std::string> out;
    // The set only filters repeats; the result follows the current row order.
    std::set<std::string> seen;
    for (const BobRow* r : m_BrokerList)
        if (!r->Symbol.empty() && seen.insert(r->Symbol).second)
            out.push_back(r->Symbol);
    return out;
}

int CBobRows::Compare(const BobRow& a, const BobRow& b, int kind)
{
    switch (kind) {
    case 0: return BobCmp(a.Symbol, b.Symbol);
    case 1: return BobCmp(a.BrokerName, b.BrokerName);
    // Codes compare as numbers, so "9" comes before "10", which a text comparison would reverse.
    case 2: return BobCmp(LeadingInt(a.BrokerCode), LeadingInt(b.BrokerCode));
    case 3: return BobCmp(a.BuyCount, b.BuyCount);
    case 4: return BobCmp(a.BuyValue, b.BuyValue);
    case 5: return BobCmp(a.BuyAverage, b.BuyAverage);
    case 6: return BobCmp(a.SellCount, b.SellCount);
    case 7: return BobCmp(a.SellValue, b.SellValue);
    case 8: return BobCmp(a.SellAverage, b.SellAverage);
    case 9: return BobCmp(a.NetVolume(), b.NetVolume());
    case 10: return BobCmp(a.NetValue(), b.NetValue());
    case 11: return BobCmp(a.TotalVolume(), b.TotalVolume());
    default: return 0;
    }
}

void CBobRows::Sort(int kind, bool ascending)
{
    if (kind < 0 || kind >= kKinds)
        return;
    auto& list = SymbolMode ? m_SymbolList : m_BrokerList;
    // Ties keep their earlier order, so sorting by one column and then another leaves the first as
    // the tie-break. Descending turns the test round instead of the list, which keeps this true
    // both ways.
    std::stable_sort(list.begin(), list.end(), [&](const BobRow* a, const BobRow* b) {
        const int c = Compare(*a, *b, kind);
        return ascending ? c < 0 : c > 0;
    });
}

std::string CBobRows::CellText(const BobRow& r, int kind, const Formats& f, bool forCopy)
{
    // The formatters take an amount without sign, so -1500 is formatted as 1500 and the minus is
    // put in front.
    const auto signedQty = [&](std::int64_t v) { return (v < 0 ? "-" : "") + f.Qty(v < 0 ? -v : v); };
    const auto signedMoney = [&](double v) { return (v < 0 ? "-" : "") + f.Money(v < 0 ? -v : v); };
    char b[64];
    switch (kind) {
    case 0: return r.Symbol;
    case 1: return r.BrokerName;
    case 2: return r.BrokerCode;
    case 3: return std::to_string(r.BuyCount);
    case 4: return f.Money(r.BuyValue);
    case 5: std::snprintf(b, sizeof b, "%.2f", r.BuyAverage); return b;
    case 6: return std::to_string(r.SellCount);
    case 7: return f.Money(r.SellValue);
    case 8: std::snprintf(b, sizeof b, "%.2f", r.SellAverage); return b;
    case 9: return signedQty(r.NetVolume());
    case 10: return signedMoney(r.NetValue());
    case 11: return r.TotalVolume() > 0 || forCopy ? f.Volume(r.TotalVolume()) : std::string();
    default: return {};
    }
}

std::string BobSelectionText(const std::vector<BobColumn>& shown, const std::vector<std::vector<std::string>>& cells,
                             const std::vector<std::vector<bool>>& selected)
{
    std::string out;
    for (std::size_t c = 0; c < shown.size(); ++c)
        out += (c ? "\t" : "") + shown[c].Heading;
    out += "\r\n";
    for (std::size_t r = 0; r < cells.size() && r < selected.size(); ++r) {
        std::string line;
        bool any = false;
        for (std::size_t c = 0; c < shown.size() && c < cells[r].size() && c < selected[r].size(); ++c) {
            if (!selected[r][c])
                continue;
            line += (any ? "\t" : "") + (cells[r][c].empty() ? std::string(" ") : cells[r][c]);
            any = true;
        }
        if (any)
            out += line + "\r\n";
    }
    return out;
}

std::string BobExportBytes(const std::string& utf8)
{
    std::string out = "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp = c;
        std::size_t n = 1;
        // The lead byte gives the length and each following byte adds six bits: C3 A9 becomes E9.
        // The index checks keep the reads inside the text.
        if (c >= 0xF0 && i + 3 < utf8.size()) {
            cp = (c & 0x07u) << 18 | (utf8[i + 1] & 0x3Fu) << 12 | (utf8[i + 2] & 0x3Fu) << 6 | (utf8[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < utf8.size()) {
            cp = (c & 0x0Fu) << 12 | (utf8[i + 1] & 0x3Fu) << 6 | (utf8[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < utf8.size()) {
            cp = (c & 0x1Fu) << 6 | (utf8[i + 1] & 0x3Fu);
            n = 2;
        }
        i += n;
        const auto unit = [&](std::uint32_t u) {
            out += static_cast<char>(u & 0xFF);
            out += static_cast<char>((u >> 8) & 0xFF);
        };
        if (cp >= 0x10000) {
            // Code points above FFFF need two units: 1F600 less 10000 is F600, which splits into
            // D83D and DE00.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

} // namespace tvl::marketinfo
