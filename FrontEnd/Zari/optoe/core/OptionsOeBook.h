// The options window's book: the rows of the bid, ask and exchange lists, their order, the free
// rows they are recycled through, the consolidated Brazilian levels and the quote record.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CQuoteMsg;

namespace tvl::optoe {

// Exchange names of the special exchange list match whatever their case.
bool SameExchangeName(const std::string& a, const std::string& b);

// Book prices are keyed in millionths in 64 bits, so every precision the window shows (up to six
// decimals) keys exactly and book entries, quotes and own orders meet at one level.
using PriceKey = std::int64_t;
constexpr PriceKey kKeyUnit = 1000000;
// The key of an ask without a price (it sorts last) and of an own buy order without a price (first).
constexpr PriceKey kNoPriceKey = 99999 * kKeyUnit;
PriceKey PriceToKey(double price);
double KeyToPrice(PriceKey key);

struct COptionsOeBidAskRow {
    std::uint32_t Id = 0;  // stable for the row object's life; display rows name rows by it
    PriceKey Price = 0;    // bid price (a one-sided grid: the row's price)
    PriceKey AskPrice = 0;
    int Size = 0;
    int AskSize = 0;
    int Volume = 0;
    char ExchCode = 0;
    std::string Maker;
    std::string Time;
    int Reserved1 = -1;
    int Slot = -1;
    int Reserved3 = 4;
    std::string Spare;
    std::string BrokerName;
    int Key = 0;
    int Reserved4 = 3;
    bool Special = false, Keyed = false, Market = false, Own = false, Framed = false;
    std::uint32_t Back = 0x181818, Text = 0xE6E6E6;
    std::string PriceText, SizeText, AskPriceText, AskSizeText;
    std::map<int, int> OrderSizes;
    std::string MapKey;  // the key its side's map holds it under; empty when none

    // Every member but the id from another row.
    void AssignFrom(const COptionsOeBidAskRow& o);
    void Clear();
    void SetOrderQty(int size, const std::string& time, int orderId);
    void RecalcTotal();
};
using Row = COptionsOeBidAskRow;

// One exchange's quote of the series as the frame hands it to the book.
struct COptionsOeQuoteMsg {
    PriceKey BidPrice = 0, AskPrice = 0;
    int BidSize = 0, AskSize = 0, Extra = 0, Condition = 0, Volume = 0;
    char BidTick = 0, AskTick = 0, BidExch = 0, AskExch = 0;
    std::string Time;
    std::uint8_t Flags = 0;  // bit 1 bid present, bit 2 ask present
    static constexpr std::uint8_t kBidPresent = 0x02, kAskPresent = 0x04;

    // Both prices to 0, the rest from the quote (only the low six flag bits change).
    void SetFromQuote(const CQuoteMsg& q);
    bool BidPresent() const { return (Flags & kBidPresent) != 0; }
    bool AskPresent() const { return (Flags & kAskPresent) != 0; }
};

// A book entry of a reply or an update, as the window reads it.
struct BookEntry {
    std::string Participant;
    std::string Time;
    int Slot = -1;
    double Price = -1;
    int Size = -1;
    char Side = 'B';
    char Action = 'A';  // updates: C change, A add, D delete, X clear
};

struct BookOptions {
    bool ShowZeroBid = true, ShowZeroAsk = true, SortAlphabetical = false, ExchCode = false;
};

class COptionsOeBook {
public:
    using RowList = std::list<Row*>;
    BookOptions Options;
    std::vector<std::string> SpecialExchanges;
    // The active level colours of the theme (level 1 first).
    std::uint32_t LevelBack[6]{}, LevelText[6]{};
    // The text of string 3536: a quote row of that name is the trader's own.
    std::string OwnMakerName;

    COptionsOeBook();
    ~COptionsOeBook();
    COptionsOeBook(const COptionsOeBook&) = delete;
    COptionsOeBook& operator=(const COptionsOeBook&) = delete;

    const RowList& Bids() const { return m_Bids; }
    const RowList& Asks() const { return m_Asks; }
    const RowList& Exchanges() const { return m_Exch; }
    const RowList& ConsolidatedBids() const { return m_ConsBids; }
    const RowList& ConsolidatedAsks() const { return m_ConsAsks; }
    std::size_t FreeCount() const { return m_Free.size(); }
    // The row of an id, null once the row was cleared away or recycled under another use.
    Row* Find(std::uint32_t id) const;
    Row* BidByKey(const std::string& key) const;
    Row* AskByKey(const std::string& key) const;
    Row* ExchangeByName(const std::string& name) const;
    bool IsSpecial(const std::string& maker) const;

    Row* AddBidRow(const Row& t, const std::string& key) { return AddSideRow(false, t, key); }
    Row* AddAskRow(const Row& t, const std::string& key) { return AddSideRow(true, t, key); }
    void RemoveBidRow(Row* r) { RemoveFrom(m_Bids, r); }
    void RemoveAskRow(Row* r) { RemoveFrom(m_Asks, r); }
    void RemoveExchangeRow(Row* r);
    Row* UpdateExchangeRow(const Row& t, bool bidSide);

    // One entry of a book reply at the reply's price decimals.
    void AddBookEntry(const BookEntry& e, const std::string& brokerName);
    // An own open order: buys on the bid side, others on the ask side.
    void AddOwnOrder(bool buy, int recordId, int qty, double limit, double stop, const std::string& dest, char exch,
                     const std::string& time);
    void UpdateOwnOrder(bool buy, int recordId, int qty, double limit, double stop, const std::string& time);
    void RemoveOwnOrder(bool buy, int recordId);
    void RemoveOwnOrderRows();

    // One exchange's quote on one side.
    void UpdateBidFromQuote(const COptionsOeQuoteMsg& q, const std::string& name) { UpdateSideFromQuote(false, q, name); }
    void UpdateAskFromQuote(const COptionsOeQuoteMsg& q, const std::string& name) { UpdateSideFromQuote(true, q, name); }
    Row* UpdateExchangeFromQuote(const COptionsOeQuoteMsg& q, const std::string& name, bool bidSide);
    // The ShowZero rule for rows the exchange quote returned: drops a row whose side fell to no price.
    void DropEmptyExchangeRows(Row* bidRow, Row* askRow);
    // One item of a quote-by-exchange reply (the side's exchange name already looked up).
    void AddQuoteItem(bool ask, const COptionsOeQuoteMsg& q, const std::string& name);
    // A book update addressed by slot; true when it asks for the grids to be rebuilt ('X').
    bool ApplyBookUpdate(bool ask, const BookEntry& e, const std::string& brokerName);
    void ResortBidRow(Row* r) { Resort(false, r); }
    void ResortAskRow(Row* r) { Resort(true, r); }

    void ConsolidateBids() { Consolidate(m_Bids, m_ConsBids); }
    void ConsolidateAsks() { Consolidate(m_Asks, m_ConsAsks); }
    // Every row away (free rows too); display rows that named them then find nothing.
    void ClearBook();
    // Colours a side's rows by price level (SortAlphabetical: level 1 for all).
    void ColourSide(bool ask, const RowList& rows);
    void ColourExchanges();
    void FrameRow(const Row* row);
    void MarkSpecialExchange(const std::string& name, bool flag);

private:
    Row* NewRow(const Row& t);
    Row* AddSideRow(bool ask, const Row& t, const std::string& key);
    void Insert(bool ask, Row* r);
    void InsertExchange(Row* r);
    void RemoveFrom(RowList& list, Row* r);
    void Recycle(Row* r);
    void UpdateSideFromQuote(bool ask, const COptionsOeQuoteMsg& q, const std::string& name);
    void Resort(bool ask, Row* r);
    void Consolidate(const RowList& src, RowList& out);
    std::string SortText(const Row& r) const;
    std::unordered_map<std::string, Row*>& MapOf(bool ask) { return ask ? m_AskMap : m_BidMap; }
    void Unmap(std::unordered_map<std::string, Row*>& map, const Row* r);

    std::unordered_map<std::uint32_t, std::unique_ptr<Row>> m_Rows;  // every row object, by id
    std::uint32_t m_nNextId = 1;
    RowList m_Bids, m_Asks, m_Exch, m_ConsBids, m_ConsAsks;
    std::vector<Row*> m_Free;
    std::unordered_map<std::string, Row*> m_BidMap, m_AskMap, m_ExchMap;
};

} // namespace tvl::optoe
