// The options window's hotkeys: a fill hotkey puts its order into the fields, a send hotkey builds
// and sends it (once per destination of a swipe list, repeated by its count), action hotkeys
// cancel, step or act; a hotkey naming another series waits for that series' quote.
#pragma once
#include "FrontEnd/Zari/optoe/orders/OoeOrderFields.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CHotKeyRow;
class CHotKeyTable;
class COrderMsg;

namespace tvl::optoe {

using OoeClock = std::chrono::steady_clock;

// What a fill hotkey changes in the order fields; an absent value leaves its control alone.
struct OoeHotkeyFill {
    std::optional<std::string> Dest, Tif, Currency, Account, Side, Price, Stop, Display;
    std::optional<int> Qty;
    // The price type to select by its text id; 0 selects none.
    int PriceTypeId = 0;
};

// The settings and window state the hotkeys read.
struct OoeHotkeyState {
    int Position = 0;
    bool RoundUp = false;
    bool PriceDef = false;
    std::string BuyPrice, SellPrice;
    double BuyInc = 0, SellInc = 0;
    int BuyStp = 0, SellStp = 0;
    int ButtonHilite = 3;
    bool BuyHilited = false, SellHilited = false;
    bool CurrencyPermitted = false, RepeatPermitted = false, HkRepeatBox = false;
    bool TrailPermitted = false, AutoTstp = false;
    double TrailAmt = 0, TrailInc = 0;
    bool SwipePermitted = false, FourDestLimit = false;
    int HkButtonSetting = 0;  // 1: a button of mode neither 2 nor 3 sends at once
    bool DeskMode = false;
};

// The window the hotkeys act on.
class IOoeHotkeyHost {
public:
    virtual ~IOoeHotkeyHost() = default;
    virtual std::string Text(int id) const = 0;
    virtual const CHotKeyTable* HotKeys() const = 0;
    virtual OoeHotkeyState State() const = 0;
    virtual OoeFields Fields() const = 0;
    virtual const OoeOrderRules& Rules() const = 0;
    virtual std::string CurrentSeries() const = 0;
    // The root of a hotkey's symbol ("IBM 270115C00185000.O" -> "IBM 270115C00185000").
    virtual std::string RootOf(const std::string& symbol) const = 0;
    // Moves the window to the series: its quotes by exchange requested, lists and book emptied.
    virtual void MoveToSeries(const std::string& root) = 0;
    // A hotkey without a symbol empties the underlying.
    virtual void ClearUnderlying() = 0;
    virtual std::string DefaultDestination() const = 0;
    virtual std::string DefaultAccount(const std::string& dest) const = 0;
    virtual std::string DefaultTif(const std::string& dest) const = 0;
    virtual std::string DefaultCurrency(const std::string& dest) const = 0;
    virtual int DefaultQuantity() const = 0;
    // The destination's default display quantity; below 0 for text 3537.
    virtual int DefaultDisplay(const std::string& dest) const = 0;
    // A text that names no price source.
    virtual bool IsPlainPrice(const std::string& text) const = 0;
    // A price text's value against the series' quote.
    virtual double PriceValue(const std::string& text) const = 0;
    // The application's label of price-type codes 6 to 9.
    virtual std::string PriceTypeLabel(int code) const = 0;
    virtual std::vector<std::string> SwipeList(const std::string& dest) const = 0;
    virtual void ApplyFill(const OoeHotkeyFill& fill) = 0;
    // The order sender's price types: type, limit and stop from the texts.
    virtual void ApplyPriceType(COrderMsg& o, const std::string& price, const std::string& label, double stop) = 0;
    virtual void Warn(const std::string& text, int ctrlId) = 0;
    virtual void WarnCaption(const std::string& text, const std::string& caption) = 0;
    virtual bool Ask(const std::string& text, const std::string& caption) = 0;
    virtual bool Confirm(COrderMsg& o) = 0;
    // The desk order orders must match in desk-order mode; a mismatch shows its message.
    virtual bool TieToDesk(COrderMsg& o) = 0;
    virtual bool Send(COrderMsg& o) = 0;
    virtual void AfterSend(bool deskMode) = 0;
    virtual void RunAction(const CHotKeyRow& row) = 0;
    // The status bar says which series a send hotkey waits for (empty: none).
    virtual void ShowPending(const std::string& series) = 0;
};

class COoeHotkeys {
public:
    static constexpr auto kPendingLimit = std::chrono::seconds(5);

    explicit COoeHotkeys(IOoeHotkeyHost& host) : m_Host(host) {}
    // The window may be destroyed while one of its dialogs is up: the send loops then stop at once.
    ~COoeHotkeys() { *m_pAlive = false; }
    COoeHotkeys(const COoeHotkeys&) = delete;
    COoeHotkeys& operator=(const COoeHotkeys&) = delete;

    // A command of either hotkey range; false for an id of neither.
    bool OnCommand(unsigned id, OoeClock::time_point now = OoeClock::now());
    // A hotkey button: its mode (or the application's button setting) picks fill or send.
    void OnHotkeyButton(unsigned cmd, OoeClock::time_point now = OoeClock::now());
    void ExecuteHotKey(unsigned cmd);
    void ExecuteSendHotKey(unsigned cmd, OoeClock::time_point now = OoeClock::now());
    // The quote of a series arrived: a hotkey waiting for it runs once.
    void OnSeriesQuote(const std::string& series);
    // The window moved to another series: a hotkey waiting for a different one is dropped.
    void OnSeriesChanged(const std::string& series);
    // A send hotkey that waited longer than kPendingLimit is dropped.
    void Tick(OoeClock::time_point now);
    bool FillPending() const { return m_bFillPending; }
    bool SendPending() const { return m_bSendPending; }

    // The fill of a row (a copy: the table's row is never changed).
    OoeHotkeyFill FillFrom(CHotKeyRow row) const;
    // Builds, checks, confirms and sends the row's orders to one destination (empty: the row's
    // own); false when one was refused, and nothing after it went.
    bool SendHotKeyOrderTo(CHotKeyRow row, const std::string& dest);
    // The row's destination walked over its swipe list; the after-send step once at the end.
    void SendHotKeyOrder(const CHotKeyRow& row);
    // Builds one order of the row (before the checks).
    void BuildOrder(const CHotKeyRow& row, const std::string& dest, COrderMsg& o) const;
    // The checks of a built hotkey order; the failure's text and control.
    std::optional<OoeFieldFailure> CheckHotKeyOrder(const COrderMsg& o) const;
    // The destination a hotkey names: the box for keep, the default for empty or default.
    std::string HotkeyDestination(const CHotKeyRow& row) const;

private:
    const CHotKeyRow* Row(unsigned cmd) const;
    // The order row of a command: an action row is run and a row that cannot be an options order is
    // refused (with a warning for algo rows), each giving null.
    const CHotKeyRow* OrderRow(unsigned cmd);
    bool NamesOtherSeries(const CHotKeyRow& row, std::string& root) const;
    int QuantityOf(int action, int quantity, int fallback) const;

    IOoeHotkeyHost& m_Host;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
    unsigned m_nCommand = 0;
    bool m_bFillPending = false, m_bSendPending = false;
    std::string m_strPendingSeries;
    OoeClock::time_point m_SendSince{};
};

// The destinations a swipe walk sends to: the list's first `limit` entries when empties count
// towards the limit (hotkeys), else the first `limit` non-empty ones (the send buttons).
std::vector<std::string> SwipeTargets(const std::vector<std::string>& list, std::size_t limit, bool emptiesCount);

} // namespace tvl::optoe
