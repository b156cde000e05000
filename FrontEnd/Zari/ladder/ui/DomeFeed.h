// What the price ladder window needs of the shell: its quote, depth and book requests and account
// registrations, the futures contract table, positions, accounts and destinations, language
// texts, the order gate; and the factory the window registry calls to open one.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Zari/ladder/model/DomeBarLists.h"
#include "FrontEnd/Zari/ladder/model/DomeContracts.h"
#include "FrontEnd/Zari/ladder/model/DomeHotkeys.h"
#include "FrontEnd/Zari/ladder/model/DomeStrip.h"

class CBaseFrame;
class CBookRqstMsg;
class COrderMsg;
class CQuoteRqstMsg;
class CHotKeyTable;
class IOrderGate;
class QDialog;
class QWidget;

namespace tvl::ladder {

class CDomeFrame;

class IDomeFeed {
public:
    virtual ~IDomeFeed() = default;
    // Quote requests (level one and depth) and book requests, sent as built.
    virtual void RequestQuote(CBaseFrame* frame, CQuoteRqstMsg& request) = 0;
    virtual void RequestBook(CBaseFrame* frame, CBookRqstMsg& request) = 0;
    // Registers (on) or drops the message types for every account.
    virtual void RegisterKeys(CBaseFrame* frame, const std::vector<int>& types, const std::vector<std::string>& accounts,
                              bool on) = 0;
};

// The order-entry settings of the store the ladder copies on every settings read.
struct DomeEntrySettings {
    int leftClick = 1;
    int lastSzDisplay = 1;
    bool domeConfirm = false;   // [OES-Foe] DomeConfirm, the ladder layout's confirmation
    bool orderConfirm = false;  // [OES-Misc] OrderConfirm, the book layout's
    bool cursorClick = true;
    bool rClickCursor = false;  // a right click on a side book grid moves the pointer onto Buy or Sell
    bool displayOrders = false;
    bool mineCxl = true;
    bool priceRecenter = true;
    int afterAction = 3;
    int afterFocus = 0;
    bool posChg = false;        // [OES-Foe] PosChg: a position change keeps the typed quantity
    bool symAcctChg = false;    // [OES-Foe] SymAcctChg: a new symbol or account keeps the bar as typed
    bool alphaSym = false;
    bool tickSign = false;
    int defaultQuantity = 0;    // the application's default quantity
    bool symAutoComplete = true; // [General] SymAutoComplete: the symbol box completes what is typed
    bool textTips = true;        // [OES-LevelTwo] TextTips: the grids' title tips
    bool symOnLeft = false;      // [General] SymOnLeft: the caption puts the symbol before the name
};

// The store's settings the hotkeys read ("OES-Misc", "OES-General", "OES-LevelTwo").
struct DomeHotkeySettings {
    bool hkRepeatBox = true;   // ask before a repeated order
    bool roundUp = false;      // halves and quarters in round lots
    bool autoTstp = false;     // a trailing stop on every hotkey order
    double trailAmt = 0, trailInc = 0;
    bool priceDef = true;      // the default label takes the side's default price
    bool priceAsNum = true;    // prefilled prices are written as numbers
    bool cxlSeqLifo = true;    // the single cancel takes the newest order
    HotkeyDefaultPrice buy, sell, buyPre, sellPre;
};

class IDomeServices {
public:
    virtual ~IDomeServices() = default;
    virtual std::string LoadResString(int id) const = 0;
    virtual bool IsFuturesSymbol(const std::string& symbol) const { return !symbol.empty(); }
    virtual bool IsBrazilSymbol(const std::string& symbol) const { return false; }
    // Tick size and decimals of a contract; false (0 and 0) for one missing from the table.
    virtual bool GetFuturesTickInfo(const std::string& symbol, double& tickSize, int& decimals) const = 0;
    virtual std::map<std::string, FuturesProduct> FuturesProducts() const { return {}; }
    virtual std::map<std::string, std::string> FuturesContracts() const { return {}; }
    // The application's symbol forms the contract picker files its products by: the symbol with the
    // station's own market suffix, and whether a symbol ends in a market suffix. Empty: the
    // picker's own forms (no country, a two-letter suffix after a dot).
    virtual std::function<std::string(const std::string&)> SymbolNormalizer() const { return {}; }
    virtual std::function<bool(const std::string&)> InternationalTest() const { return {}; }
    // Account names of futures accounts, in map order.
    virtual std::vector<std::string> FuturesAccounts() const { return {}; }
    // Every account name of the cache's account map, in map order (the window registers them all).
    virtual std::vector<std::string> AllAccounts() const { return FuturesAccounts(); }
    // Enabled futures destinations and the default one.
    virtual std::vector<std::string> FuturesDestinations() const { return {}; }
    virtual std::string DefaultDestination() const { return {}; }
    virtual std::string DefaultAccount(const std::string& destination) const { return {}; }
    // The application's default currency of a futures order to the destination; empty: none.
    virtual std::string DefaultCurrency(const std::string& destination) const { return {}; }
    // The station's order restriction code; 'L' allows no price types beyond the limit.
    virtual char RestrictedOrderMode() const { return 0; }
    // The time-in-force, price-type and price keyword texts the trader allowed; all by default.
    virtual DomeChoices EntryChoices() const { return {}; }
    // The destination's default time in force for futures, as its code.
    virtual char DefaultTif(const std::string& destination) const { return 'D'; }
    // The trader's position in symbol for account, or null.
    virtual const PositionFacts* FindPosition(const std::string& symbol, const std::string& account) const {
        return nullptr;
    }
    // The cache's open futures orders of a symbol.
    virtual std::vector<DomeOrder> OpenFuturesOrders(const std::string& symbol) const { return {}; }
    virtual bool ManagerMode() const { return false; }
    virtual DomeEntrySettings EntrySettings() const { return {}; }
    virtual bool LadderLayout() const { return true; }
    // The trade sound: a file, or the warning beep when it is empty (PlayTradeWav does both).
    virtual void PlayTradeSound(const std::string& file);
    // A warning box (caption text id 2862); tests answer it themselves.
    virtual void Warn(const std::string& text);
    virtual bool AccountKnown(const std::string& account) const;
    // The commission name of an account's record; empty when the account is not found.
    virtual std::string CommissionName(const std::string& account) const { return {}; }
    // The order's price type and prices from a price text (number or keyword), a price-type text
    // and a second price; the default knows market, limit, stop and stop limit.
    virtual void ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& typeText,
                                double secondPrice) const;
    // The cached order's fields as an order message (for a replace); false when it is gone.
    virtual bool CopyOrderToMsg(int recordId, COrderMsg& out) const { return false; }
    // The trader's order-replace permission.
    virtual bool CanReplace() const { return true; }
    // The confirmation of one order (the confirm dialog, run modally); true to send it as it now is.
    virtual bool ConfirmOrder(COrderMsg& order);
    // A Yes/No question (No the default); true for Yes.
    virtual bool Ask(const std::string& text, const std::string& caption);
    // The cache's cancels of the symbol's open orders, every account: by category (59-63) or the
    // most aggressive (modes 54-56); and the close of every non-zero position of the symbol.
    virtual void CancelOrders(const std::string& symbol, int category) {}
    virtual void CancelMostAggressive(const std::string& symbol, int mode) {}
    virtual void ClosePositions(const std::string& symbol, const std::string& destination, char tif) {}
    // [OES-Misc] MultiCxlConfirm and MultiCoverConfirm.
    virtual bool MultiCancelConfirm() const { return true; }
    virtual bool MultiCoverConfirm() const { return true; }
    // Hotkeys: the station's table (none: no hotkeys), the settings they read, the trader's
    // repeat, currency (the bar's currency box too) and trailing-stop permissions, the single
    // cancel and the least aggressive cancel of the cache, a keyword price's value, and the
    // application's own actions.
    virtual const CHotKeyTable* HotKeys() const { return nullptr; }
    virtual DomeHotkeySettings HotkeySettings() const { return {}; }
    virtual bool CanRepeatHotkeys() const { return false; }
    virtual bool CanUseHotkeyCurrency() const { return false; }
    virtual bool CanTrailStop() const { return false; }
    virtual void ConfirmAndCancelOrder(const std::string& symbol, bool lifo) {}
    virtual void CancelLeastAggressive(const std::string& symbol) {}
    virtual bool PriceTextValue(const std::string& text, const std::string& symbol, double& value) const {
        return false;
    }
    virtual void DoGlobalAction(int action) {}
    // The application's exit (window menu command 57665); nothing by default.
    virtual void ExitApplication() {}
    // The hotkey-button editor on the window's entries (true on OK); the default runs the editor.
    virtual bool EditHotkeyButtons(std::array<HotkeyButton, 24>& entries, QWidget* owner);
    // A warning box with its caption (exclamation, OK); the default shows it as Warn does.
    virtual void Exclaim(const std::string& text, const std::string& caption);
    // A dialog run modally; true for OK. Tests answer it themselves.
    virtual bool RunDialog(QDialog& dialog);
    // [OES-LevelTwo] FullBrazil: the whole Brazilian book in the side grids.
    virtual bool FullBrazil() const { return false; }
    // The station's permissions for a quote's entitlement number: its trades (last) and its
    // bids and offers (book); both by default.
    virtual void QuotePermissions(int entitlement, bool& last, bool& book) const {
        (void)entitlement;
        last = book = true;
    }
    // Whether quotes of a book source are shown (127 always is).
    virtual bool IsBookSourceEnabled(int source) const { return true; }
    // The broker name of a book participant's code in a symbol's market; empty when unknown.
    virtual std::string BrokerName(const std::string& symbol, const std::string& code) const { return {}; }
    // A drag of text out of the window, offered for a copy; the default runs it from `source`.
    virtual void DragText(QWidget* source, const std::string& text);
};

// Everything a ladder window is built with; the pointers outlive the window.
struct CDomeEnv {
    IDomeFeed* feed = nullptr;
    IDomeServices* services = nullptr;
    IOrderGate* gate = nullptr;
    std::string settingsFile = ".\\$TvlLast.ini";
    int number = 1;            // the window's number: section "Dome-<number>"
    std::string symbol;        // the opening arguments
    std::string side;
    std::string account;
    int quantity = 0;
    bool alphaSym = false;     // [OES-Misc] AlphaSym: letters typed into the quantity or price go to the symbol box
};

inline constexpr int kDomeKind = 135;

// Creates, starts and shows a ladder window; it deletes itself when closed.
CDomeFrame* CreateDomeFrame(const CDomeEnv& env, QWidget* parent = nullptr);

} // namespace tvl::ladder
