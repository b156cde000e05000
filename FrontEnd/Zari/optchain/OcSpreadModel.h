// COcSpreadModel: the spread pane's spreads without Qt: each spread row with its order fields and
// legs (12 option legs and one stock leg at most), side colours, default open/close, flipping,
// expanding, the symbol filter, price-field enabling, and the main grid's two-rows-a-spread layout.
#pragma once
#include "FrontEnd/Zari/optchain/OcChainModel.h"
#include "FrontEnd/Zari/optchain/OcSettings.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tvl::optchain {

// Resource ids of the side, open/close and call/put texts: decisions compare these, never a text.
enum OcTextId : int {
    kBuyText = 2709, kSellText = 2710, kShortText = 2711, kOpenText = 6542, kCloseText = 6543,
    kCallText = 2940, kPutText = 2941, kStopLimitText = 2712,
};
constexpr int kMaxOptionLegs = 12;
constexpr int kMaxStockLegs = 1;

struct COcLeg {
    std::unique_ptr<CSwRow> Record; // none while the leg row is empty
    bool Stock = false;
    bool Locked = false;
    int Side = kBuyText;
    int OpenClose = 0;             // 0: no text
    bool OpenCloseGiven = false;   // given by a loaded spread list
    bool OpenCloseEditable = false;
    int Ratio = 1;
    std::string Expiry, Strike, BidText, AskText;
    std::vector<std::string> ExpiryChoices, StrikeChoices; // from the underlying's cached chain
    int CallPut = 0;
    bool Unresolved = true;        // expiry, strike and call/put still marked orange
    Colour SideColour = Rgb(230, 230, 230);
};

struct COcSpread {
    int Type = 0;
    int Side = kBuyText;
    std::string Underlying;
    int Qty = 1;
    std::string Price, Qualifier, StopPrice;
    int QualifierId = 0; // the qualifier's text id (2823 stop, 2712 stop limit, 3064 on close), 0 none
    bool QualifierEnabled = false, StopEnabled = false;
    bool HasLegs = false;
    bool Expanded = false;
    bool Shown = true;
    std::vector<COcLeg> Legs;
    std::string Name;                   // the name column; "CUSTOM" after a conversion
    std::string Account, Dest, Tif;     // the order fields of the spread row (Tif as its code text)
    bool Complete() const;
};

// What a spread needs of the program: the trader's position in a leg's symbol.
class IOcSpreadHost {
public:
    virtual ~IOcSpreadHost() = default;
    virtual long long PositionQty(const std::string& symbol, const std::string& acct, char instrument) = 0;
    // A snapshot and updates for a leg ("O" option, "*" stock).
    virtual void RequestLegQuote(const std::string& fullSymbol, const std::string& source) = 0;
    // The account's Flags2 (tag 403); 0 for an account the cache does not hold.
    virtual int AccountFlags2(const std::string& acct) const { (void)acct; return 0; }
    // The option root of a series symbol; an adjusted series' root differs from its underlying.
    virtual std::string SeriesRoot(const std::string& symbol) const { (void)symbol; return {}; }
    // The front end's default number of decimals, for the legs' bid and ask.
    virtual int PriceDecimals() const { return 2; }
};

class COcSpreadModel : public IOcSpreadSymbols {
public:
    explicit COcSpreadModel(IOcSpreadHost& host) : m_Host(host) {}

    // The spread's index; AddLegsRow makes its leg rows, AddLeg fills one.
    int AddSpreadRow(int type);
    void AddLegsRow(int spread, int legCount, bool lastIsStock, bool locked);
    // One more empty leg row; -1 when it does not fit.
    int AddLegRow(int spread, bool stock, bool locked);
    struct LegArgs {
        bool Buy = true;
        const CSwRow* Entry = nullptr; // a chain row, or the underlying's row for a stock leg
        std::string Symbol;            // without an entry: the full symbol
        int Ratio = 1;
        bool ShortSale = false;
        int OpenClose = 0;
        bool OpenCloseGiven = false;
        bool OpenCloseEditable = false; // the account lets the trader choose open or close
        std::string Account;
    };
    void AddLeg(int spread, int leg, const LegArgs& a);
    // Takes a spread with its legs out (the later spreads move up), or every spread.
    void RemoveSpread(int spread);
    void Clear();
    bool CanAddLeg(int spread, bool stock) const;
    void ColorLegSide(COcLeg& leg) const;
    int GetDefaultOpenClose(int spread, int leg, const std::string& acct);
    // An option leg's strike as the strike choices show it: an adjusted series carries its root.
    std::string LegStrikeText(const CQuoteInfo& q) const;
    // An option leg's open/close cell: editable with its default text when the spread's account
    // lets the trader choose (Flags2 bit 0x200), else read-only and empty. `keepLoaded` with
    // `keepOc` leaves a text a loaded list gave.
    void UpdateOpenClose(int spread, int leg, bool keepLoaded, bool keepOc);
    void UpdateAllOpenClose(int spread);
    // Every leg after a list was loaded: a loaded text stays with `keepOc`.
    void UpdateLoadedOpenClose(bool keepOc);
    // A position or account update of an account: every spread in that account, again.
    void OnAccountChanged(const std::string& acct);
    void ToggleLegs(int spread);
    void ApplySymbolFilter(const std::string& chainSymbol, bool filterOn);
    void FlipSpread(int spread);
    static int FlipSpreadType(int type);
    static char GetSpreadTypeLetter(int type);
    static bool IsCoveredCall(int type) { return type == 40908 || type == 40919; }
    static bool IsCustomSpread(int type) { return type == 40936 || type == 40937; }
    // A price with a digit, a parenthesis or the decimal point enables the qualifier; the stop price
    // follows the stop-limit qualifier.
    void OnPriceChanged(int spread);
    void OnQualifierChanged(int spread);
    void SetPrice(int spread, std::string price);
    void SetQualifier(int spread, std::string qualifier, int qualifierId);

    // The main grid's rows: the spread at 2n+1, its legs row at 2n+2; heights by the row height.
    std::vector<int> RowHeights(int rowHeight) const;
    static int SpreadOfRow(int gridRow) { return gridRow < 1 ? -1 : (gridRow - 1) / 2; }
    int LegsRowHeight(int spread, int rowHeight) const;

    const std::vector<COcSpread>& Spreads() const { return m_Spreads; }
    COcSpread& Spread(int i) { return m_Spreads[static_cast<std::size_t>(i)]; }
    int Count() const { return static_cast<int>(m_Spreads.size()); }
    // Whether a monitored spread uses a symbol (full or root): the chain keeps it subscribed.
    bool UsesSymbol(const std::string& symbol) const override;
    void RebuildLegIndex();

private:
    IOcSpreadHost& m_Host;
    std::vector<COcSpread> m_Spreads;
    std::unordered_map<std::string, int> m_LegIndex;
};

} // namespace tvl::optchain
