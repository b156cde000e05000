// COcChainModel: the rules of the options chain's upper pane without Qt: the underlying row, the
// option rows grouped by expiry under headers, expanding and collapsing with their subscriptions,
// the zero-bid filter, pushed quotes and positions, dirty rows and highlight countdowns.
#pragma once
#include "FrontEnd/Zari/optchain/OcSettings.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class CPositionItemEx;
class CQuoteInfo;
class CQuoteMsg;
class CQuoteRplyMsg;
class CQuoteRqstMsg;

namespace tvl::optchain {

// An option row or the underlying row: the quote-list row plus the chain's own flags.
struct COcRow : CSwRow {
    unsigned NoUpdates = 0;   // two bits; a row with either set takes no pushed data
    bool HiliteArmed = false; // countdowns armed (FiniteHilite when the row was made)
    int GridRow = -1;
    char Instrument() const;
};

// One line of the chain grid below its heading row: a strike's call and put, or an expiry header.
struct COcChainRow {
    bool Header = false;
    bool Expanded = false;
    bool Visible = false;
    int Cycle = 0;
    double Strike = 0.0;
    std::string GroupText;   // "YYYYMMDD" of the group
    std::string HeadingText; // a header's text
    COcRow* Call = nullptr;
    COcRow* Put = nullptr;
};

// What the chain needs of the program: the cache, the symbol forms, the permissions and the wire.
class IOcChainHost {
public:
    virtual ~IOcChainHost() = default;
    virtual CQuoteInfo* FindQuote(const std::string& fullSymbol) = 0;
    // The root and class ('*' when the symbol has none).
    virtual void SplitSymbol(const std::string& symbol, std::string& root, char& cls) const = 0;
    virtual std::string JoinSymbol(const std::string& root, char cls) const = 0;
    virtual std::string OptionRoot(const std::string& symbol) const = 0;
    // The two market-data permissions of a permission id (127 is always permitted).
    virtual void IsPermitted(int id, bool& trade, bool& quote) const = 0;
    // Today's local date "YYYYMMDD".
    virtual std::string Today() const = 0;
    // Sends a quote request for the window; `fromCache` lets the cache answer what it can.
    virtual void RequestQuote(CQuoteRqstMsg& rqst, bool fromCache) = 0;
    // The trader's entitlement bit 0x20000: option deregistrations are never sent.
    virtual bool KeepsSubscriptions() const = 0;
    // The account's position of a symbol and instrument, or the aggregated one by its key.
    virtual CPositionItemEx* FindPosition(const std::string& symbol, const std::string& acct, char instrument) = 0;
    virtual CPositionItemEx* FindAggregatedPosition(const std::string& key) = 0;
    // The summed delta, gamma and theta exposures of the option positions on an underlying (of one
    // account when one is given); false when there are none.
    virtual bool OptionTotals(const std::string& root, const std::string& acct, double& delta, double& gamma,
                              double& theta)
    {
        (void)root, (void)acct, (void)delta, (void)gamma, (void)theta;
        return false;
    }
    // Whether the alternative last and volume fields count ([General] PrePostTrades).
    virtual bool AltFieldsCount() const { return false; }
};

// Whether an option symbol is used by a monitored spread (the spread pane answers).
class IOcSpreadSymbols {
public:
    virtual ~IOcSpreadSymbols() = default;
    virtual bool UsesSymbol(const std::string& symbol) const = 0;
};

class COcChainModel {
public:
    COcChainModel(IOcChainHost& host, const COcSettings& settings);
    ~COcChainModel();
    COcChainModel(const COcChainModel&) = delete;
    COcChainModel& operator=(const COcChainModel&) = delete;

    void SetSpreadSymbols(const IOcSpreadSymbols* spreads) { m_pSpreads = spreads; }
    void SetAccountFilter(std::string acct) { m_strAccount = std::move(acct); }
    const std::string& AccountFilter() const { return m_strAccount; }

    // ---- the frame's requests ----
    // Makes a symbol the underlying: drops the old one, empties the chain and subscribes the new
    // one. Nothing happens for the current symbol unless forced. False when nothing changed.
    bool ChangeSymbol(const std::string& symbol, bool force);
    void SubscribeUnderlying(const std::string& symbol, bool subscribe);
    void RequestChain(const std::string& symbol, bool reg);
    // The standing option request (deregistrations the zero-bid filter gathered), sent after a
    // quote reply; false when it held nothing.
    bool SendStandingRequest();

    // ---- replies and pushes ----
    void OnChainReply(CQuoteRplyMsg& reply);
    void OnQuoteUpdate(const CQuoteMsg& quote, int permissionId);
    void OnPositionUpdate(const std::string& symbol, char instrument);
    void TickHilites();
    void ApplyZeroBidFilter();
    // The rows to repaint on this tick; the set is emptied.
    std::vector<int> TakeDirtyRows();
    void RefreshPositions();
    // Forgets the position links of every row (the accounts were answered again).
    void ForgetPositions();

    // ---- expiries ----
    void ExpandExpiry(int headerRow, bool allStrikes, bool intoViewRequest);
    void CollapseExpiry(int headerRow);
    void SetAllExpanded(bool expand, int limit, bool intoViewRequest);
    void ToggleExpiry(int row);
    // Subscribes an expiry again with all its strikes or the near ones; it is expanded after it,
    // so the next click on its heading collapses it.
    void ShowStrikes(int headerRow, bool allStrikes);
    bool IsSeriesShown(const COcRow& option) const;

    void DeleteOptionRows();

    // ---- what the widgets read ----
    COcRow& Underlying() { return m_Underlying; }
    const COcRow& Underlying() const { return m_Underlying; }
    // Row 0 is the grid's heading row and holds nothing.
    const std::vector<COcChainRow>& Rows() const { return m_Rows; }
    int RowCount() const { return static_cast<int>(m_Rows.size()); }
    COcRow* FindOption(const std::string& symbol) const;
    int OptionCount() const { return static_cast<int>(m_Options.size()); }
    const COcSettings& Settings() const { return m_Settings; }
    // The background of a visible row: alternating from row 1, the first visible one second colour.
    Colour RowBackColor(int row) const;
    // Rows were shown or hidden from outside the model's own operations: the colours follow.
    void RowsRelaid() { m_bParityStale = true; }
    bool RedrawSuspended() const { return m_bRedrawSuspended; }
    void ResumeRedraw() { m_bRedrawSuspended = false; }
    bool ChainFilterPending() const { return m_bChainFilterPending; }
    bool Level1RedrawPending() const { return m_bLevel1Pending; }
    void ClearLevel1Pending() { m_bLevel1Pending = false; }
    // Set once the underlying's snapshot came: the caption and the tab follow it.
    bool UnderlyingLoaded() const { return m_Underlying.Quote != nullptr; }
    // Whether a call (or put) struck at `strike` is in the money against the underlying's last.
    bool InTheMoney(double strike, bool call) const;
    // The position quantity a row shows (aggregated when present, else the account's); false without.
    static bool PositionQty(const CSwRow& row, long long& qty);
    // The underlying's option position totals (level-1 ids 19 to 21).
    bool OptionTotals(double& delta, double& gamma, double& theta) const;

    // The underlying's snapshot arrived: the window adds its tab and caption.
    std::function<void()> onUnderlyingLoaded;
    // The heading of an expiry whose date is not valid (a resource text).
    void SetInvalidDateText(std::string t) { m_strInvalidDate = std::move(t); }

private:
    void BuildChain(CQuoteRplyMsg& reply);
    void InsertRow(COcRow* call, COcRow* put, int position, const std::string& text, bool hidden);
    void FinishChain();
    void InsertExpiryHeaders();
    void UpdateHeaderCycles();
    void RebuildSymbolMap();
    void AddIfShown(CQuoteRqstMsg& rqst, COcRow* row, bool& added) const;
    bool UsedBySpread(const std::string& symbol) const { return m_pSpreads && m_pSpreads->UsesSymbol(symbol); }
    void LinkPosition(COcRow& row, bool markDirty);
    int LastOfGroup(int header) const;
    static int ExpiryCycle(const CQuoteInfo* q);
    COcRow* MakeRow(const std::string& symbol, char market, int permissionId);

    IOcChainHost& m_Host;
    const COcSettings& m_Settings;
    const IOcSpreadSymbols* m_pSpreads = nullptr;
    COcRow m_Underlying;
    std::vector<COcChainRow> m_Rows;
    std::unordered_map<std::string, std::unique_ptr<COcRow>> m_Options;
    std::set<int> m_Dirty;
    std::unique_ptr<CQuoteRqstMsg> m_pViewRequest;
    std::unique_ptr<CQuoteRqstMsg> m_pStanding;
    std::string m_strAccount;
    std::string m_strInvalidDate = "Invalid date";
    // Visible rows above each row (the alternating colours), made again after rows change.
    mutable std::vector<int> m_VisibleAbove;
    mutable bool m_bParityStale = true;
    bool m_bRedrawSuspended = false;
    bool m_bChainFilterPending = false;
    bool m_bLevel1Pending = false;
};

} // namespace tvl::optchain
