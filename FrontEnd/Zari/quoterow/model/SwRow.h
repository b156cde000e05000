// CSwRow: the display record of one quote-list line (stock watch, top ten, the order windows' quote
// rows): the cache records that feed it, its formatted cell texts, tick histories, marks and indications.
#pragma once
#include <array>
#include <cstdint>
#include <string>

class CAlert2Msg;
class CMdxInfo;
class CPositionItemEx;
class CQuoteInfo;
class CSpreadInfo;

class CSwRow {
public:
    // The six mark counters (seconds while they run; 99999 on the alert: until the window clears it).
    enum Mark { kLast, kBid, kAsk, kHigh, kLow, kAlert, kMarks };
    static constexpr int kAlertUntilCleared = 99999;
    // The formatted texts; the first 16 hold at most 30 characters, the last five 50.
    enum Text {
        tLast, tHigh, tLow, tOpen, tClose, tLastSize, tChange, tChangePct, tVolume, tChgOpen, tChgOpenPct,
        tChgHigh, tChgHighPct, tChgLow, tChgLowPct, tGap, tGapPct, tLastTrade, tAvgVolume, tExtra1, tExtra2,
        tExtra3, kTexts
    };
    static constexpr std::size_t TextLimit(int t) { return t >= tLastTrade ? 50 : 30; }

    CSwRow() { Clear(); }
    CSwRow(const CSwRow&) = default;
    CSwRow& operator=(const CSwRow&) = default;
    virtual ~CSwRow() = default;

    // The cache's records; none is owned.
    CQuoteInfo* Quote = nullptr;
    CSpreadInfo* Spread = nullptr;
    CPositionItemEx* Position = nullptr;
    CPositionItemEx* AcctPosition = nullptr;
    const CMdxInfo* Mdx = nullptr;

    std::string Symbol;     // as shown (a text row's caption)
    std::string SymbolKey;  // the full symbol: quote key and the window's map key
    std::string RootSym;    // without the class suffix: news, positions and alerts
    std::string OptionRoot;
    char ChangeDir = '?', OpenChangeDir = '?', PrevLastTick = '?';
    int PrevLastSize = 0;
    std::array<int, kMarks> Marks{};
    int RowIndex = 0;
    double PrevLast = 0.0;
    std::array<std::uint32_t, 10> LastTicks{}, BidTicks{}, AskTicks{}; // colours, newest first
    std::string ExtraText1, ExtraText2;

    // Indications (opening 2 bits, event kind, buy/sell and day 3 bits each).
    unsigned OpeningInd : 2 = 0;
    unsigned EventKind : 3 = 0;
    unsigned BuySellInd : 3 = 0;
    unsigned DayInd : 3 = 0;
    unsigned OpenSide : 3 = 0; // 1 buy, 2 sell, 3 none, 0 not given
    // Row flags.
    bool TextRow = false, SpreadRow = false, DropTarget = false, DropAfter = false;
    bool Alert = false, MarksOn = false, News = false, Permitted = true;
    // Permission flags: the second permission result and the equity-row bit.
    bool Permitted2 = true, EquityRow = false;
    // The list's selection lives on the rows, so it follows them through sorts and moves.
    bool Selected = false, Focused = false;

    std::array<std::string, kTexts> Texts;
    double RangePos = 0.0;

    // The text, cut to its field's size (a window never stores more).
    void SetText(Text t, std::string s);
    const std::string& GetText(Text t) const { return Texts[t]; }

    // Back to the empty row: permitted, '?' directions, no records, texts or ticks.
    void Clear();
    void ClearTexts();
    // The news flag, the open side, the indications and the imbalance record.
    void ClearHilite();
    // Marks every indication group the row shows as seen (all its bits set); false when it shows none.
    bool MarkIndicationsSeen();
    // A click xInCell pixels into the news, alert and indication cell (14-pixel slots, news first,
    // then the alert, as they are drawn): the clicked mark is taken and the window it stands for
    // named. A manager's click on the alert mark takes nothing.
    enum class IndicatorOpen { Nothing, News, Alerts, Imbalances };
    IndicatorOpen TakeIndicatorClick(int xInCell, bool managerMode);
    bool IsHilited() const;
    // A quote row: neither a text nor a spread row.
    bool IsQuoteRow() const { return !TextRow && !SpreadRow; }

    // The quote record's previous trade (0.0, 0 and '?' without a record).
    void SetPrevLast();
    void SetPrevLastSize();
    void SetPrevLastTick();

    // 'U' 64,255,64; '+' 0,128,0; 'D' 255,72,72; '-' 128,0,0; else 0 (as 0x00BBGGRR).
    static std::uint32_t GetTickColor(char tick);
    void PushLastTick(char tick) { Push(LastTicks, tick); }
    void PushBidTick(char tick) { Push(BidTicks, tick); }
    void PushAskTick(char tick) { Push(AskTicks, tick); }

    // Market alerts (types 90, 167, 181, 190, 193) and stored imbalance records: the first
    // matching step sets its own indication.
    void ApplyAlertMsg(const CAlert2Msg& msg);
    void ApplyAlertFields(unsigned flags, char side, char imbalanceType);
    void ApplyMdxInfo(const CMdxInfo& record);

    // A click on the row's icons, slot counted from the left: the news icon, then the alert icon
    // (each only while shown) clear their flag; any other click, with any indication set, marks
    // every indication seen (all ones: 7, or 3 for the two-bit opening mark).
    enum class IconClick { None, News, Alert, Indications };
    IconClick ClickIcon(int slot);

private:
    static void Push(std::array<std::uint32_t, 10>& history, char tick);
    static unsigned SideCode(char side) { return side == 'B' ? 1 : side == 'S' ? 2 : side == 'N' ? 3 : 0; }
};
