// The time and sales window's plain values: one print or quote line (TasPrint), the row that shows
// it with its thirteen texts (CTasRow), the tick and best bid and offer records, and the settings.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::tas {

constexpr int kColumnCount = 13;
constexpr int kLiveRows = 150;
constexpr int kMaxListSymbols = 100;

// Valid bits of a print: a trade, a bid, an ask.
constexpr unsigned kValidLast = 0x1, kValidBid = 0x2, kValidAsk = 0x4;

// One print or quote change as the window keeps it, from a pushed quote or a stored record.
struct TasPrint {
    char Instrument = 'E';
    int Entitlement = 127;
    int PriceDisplay = 14;
    std::string Symbol;
    std::string Exch;
    char LastExch = 0;
    double LastPrice = 0.0;
    int LastSize = -1;
    char Tick = 0;
    char Bbo = 0;
    char BidExch = 0;
    double BidPrice = 0.0;
    int BidSize = -1;
    char AskExch = 0;
    double AskPrice = 0.0;
    int AskSize = -1;
    char PrintPosition = '0';
    int TradeCondition = 0;
    unsigned Valid = 0;
    std::string UpdateTime; // the pushed message's "HHMMSS"
    std::string LastTime, BidTime, AskTime;
    int LongTime = 0;       // stored records: seconds of the day, the paging key with Id
    std::string Id;         // stored records: the record's id text
    std::string BidBrokerCode, AskBrokerCode;
    // Stored records: the alternate (extended-hours) price and whether its flag is set; an
    // international row with it becomes a print at that price.
    double AltLastPrice = 0.0;
    bool HasAltPrice = false;
};

// One line of the grid: its record and the texts of the thirteen column types, formatted once.
class CTasRow {
public:
    virtual ~CTasRow() = default;
    void Reset();
    // The text of a column type; empty outside 0 to 12.
    const std::string& Text(int type) const;

    TasPrint Quote;
    std::string SymbolText, TimeText, PriceText, SizeText, MarketText, ConditionText, BidText, AskText,
        SizesText, BidBrokerNameText, BidBrokerCodeText, AskBrokerNameText, AskBrokerCodeText;
    std::string BidSizeText, AskSizeText;
};

struct TickState {
    double LastPrice = 0.0;
    char Tick = 0;
};

struct BboRecord {
    double BidPrice = 0.0;
    int BidSize = -1;
    char BidExch = 0;
    double AskPrice = 0.0;
    int AskSize = -1;
    char AskExch = 0;
};

// COLORREF: 0x00BBGGRR.
constexpr std::uint32_t Rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

struct TasColumn {
    int Type = 0;
    int Width = 0;
};

// The column type table: heading resource id, alignment (0 left, 1 right, 2 centre).
struct ColumnTypeInfo {
    int HeadingId;
    int Align;
};
const ColumnTypeInfo& ColumnType(int type);

struct TasSettings {
    bool ShowHeader = true, ShowScroll = true, UseExceptions = false, GridLines = false, ShowSymbol = true;
    int Mode = 2, Market = 0, FilterSize = 0;
    std::uint32_t BackColor = Rgb(24, 24, 24), AtBidColor = Rgb(255, 72, 72), BelowBidColor = Rgb(255, 72, 72),
                  AtAskColor = Rgb(64, 255, 64), OverAskColor = Rgb(64, 255, 64), MidMktColor = Rgb(230, 230, 230),
                  BBOColor = Rgb(88, 184, 254), OtherColor = Rgb(230, 230, 230), IrregTradeColor = Rgb(255, 169, 83),
                  GridColor = Rgb(45, 45, 45), UpTickColor = Rgb(64, 255, 64), DownTickColor = Rgb(255, 72, 72),
                  ZeroPlusTickColor = Rgb(64, 255, 64), ZeroMinusTickColor = Rgb(255, 72, 72);
    std::string MarketList;
    std::vector<int> ExceptionList;
    bool TickColors = false, SizeFilter = false, HideIrregular = false, MultiSymbol = false, NewestAtBottom = false,
         HideMixedLots = false;
    std::array<TasColumn, kColumnCount> Columns = DefaultColumns();
    std::string Font; // "SkinFont" text; empty for the application's default font

    int TasBits() const;
    void SetTasBits(int bits);
    static std::array<TasColumn, kColumnCount> DefaultColumns();
};

} // namespace tvl::tas
