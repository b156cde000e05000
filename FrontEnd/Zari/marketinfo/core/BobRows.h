// The book of brokers' rows free of Qt: one row per broker of a symbol (symbol mode) or per symbol
// of a broker (broker mode), set by the snapshot reply and added to by live trades, with the sort,
// the cell texts and the selection text that copy and export share.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tvl::marketinfo {

struct BobRow {
    std::string Symbol, BrokerName, BrokerCode;
    int BuyCount = 0, SellCount = 0;
    // Share sums are 64-bit: a busy broker's day does not wrap them.
    std::int64_t BuyVolume = 0, SellVolume = 0;
    double BuyValue = 0.0, SellValue = 0.0, BuyAverage = 0.0, SellAverage = 0.0;
    std::int64_t NetVolume() const { return BuyVolume - SellVolume; }
    std::int64_t TotalVolume() const { return BuyVolume + SellVolume; }
    double NetValue() const { return BuyValue - SellValue; }
};

// An item of the reply (type 178) as the book of brokers reads it.
struct BobReplyItem {
    std::string Symbol, Code;
    int BuyCount = 0, SellCount = 0;
    std::string BuyValueText, SellValueText;
    double BuyAverage = 0.0, SellAverage = 0.0;
    int BuyVolume = 0, SellVolume = 0;
    std::uint8_t Flags = 0; // bits 1 and 2 mark an item to show
};

// A live print: its symbol, the buying and selling brokers, size and price.
struct BobTrade {
    std::string Symbol, Buyer, Seller;
    int Size = 0;
    double Price = 0.0;
};

class CBobRows {
public:
    // Column kinds: 0 symbol, 1 broker name, 2 broker code, 3 buy count, 4 buy value, 5 buy
    // average, 6 sell count, 7 sell value, 8 sell average, 9 net volume, 10 net value, 11 total.
    static constexpr int kKinds = 12;

    bool SymbolMode = true;
    std::string Symbol;     // the symbol of symbol mode
    std::string BrokerCode; // the broker of broker mode
    std::function<std::string(const std::string& symbol, const std::string& code)> BrokerName;
    // The class character of a symbol's class ("" when it has none).
    std::function<std::string(const std::string& symbol)> ClassOf;

    CBobRows();
    void Clear();
    // Sets the figures of every shown item (a missing row is made); false for a reply without items.
    bool ApplyReply(const std::vector<BobReplyItem>& items);
    // Symbol mode: the buyer's and the seller's rows of the view's symbol (made when missing);
    // broker mode: the side(s) of the broker on its symbol's row, which is never made.
    bool AddTrade(const BobTrade& trade);
    void RefreshBrokerNames();
    // The broker-mode rows' symbols, once each, for the trade subscription.
    std::vector<std::string> Symbols() const;

    void Sort(int kind, bool ascending);
    // <0, 0, >0.
    static int Compare(const BobRow& a, const BobRow& b, int kind);
    const std::vector<BobRow*>& List() const { return SymbolMode ? m_SymbolList : m_BrokerList; }

    struct Formats {
        std::function<std::string(double)> Money;  // without sign, the show-cents decimals
        std::function<std::string(std::int64_t)> Qty; // thousands separators
        std::function<std::string(std::int64_t)> Volume;
    };
    // A cell's text; forCopy formats a total of 0 (the grid leaves it empty).
    static std::string CellText(const BobRow& r, int kind, const Formats& f, bool forCopy = false);

private:
    BobRow& RowOf(const std::string& key, bool symbolRow, const std::string& symbol, const std::string& code);
    static void AddSide(BobRow& r, bool buy, int size, double price);

    std::unordered_map<std::string, std::unique_ptr<BobRow>> m_SymbolMap, m_BrokerMap;
    std::vector<BobRow*> m_SymbolList, m_BrokerList;
};

// The selection as copy and export take it: the headings of the shown columns, then for each row
// the selected shown cells (an empty text as one blank), tabs between cells and "\r\n" after
// every line; a row without a selected cell writes no line.
struct BobColumn {
    int Kind = 0;
    std::string Heading;
};
std::string BobSelectionText(const std::vector<BobColumn>& shown, const std::vector<std::vector<std::string>>& cells,
                             const std::vector<std::vector<bool>>& selected);
// The export file's bytes: UTF-16 little-endian with a byte-order mark, and no closing zero.
std::string BobExportBytes(const std::string& utf8);

} // namespace tvl::marketinfo
