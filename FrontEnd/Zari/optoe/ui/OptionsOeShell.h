// What the options order-entry window needs of the application: texts and settings, symbol forms,
// the quote cache, requests to the quote servers, accounts, destinations, positions and links.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeBook.h"
#include "FrontEnd/Zari/optoe/orders/OoeChoiceLists.h"
#include "FrontEnd/Zari/optoe/orders/OoeDeskDrop.h"

#include <cstdint>
#include <optional>

#include <string>
#include <vector>

class CBaseFrame;
class CBookRqstMsg;
class COrderMsg;
class CHotKeyRow;
class CHotKeyTable;
class QDialog;
class CQuoteInfo;
class CQuoteRqstMsg;

namespace tvl::optoe {

// The application's option order-entry settings the window reads (section "OES-Ooe" and others).
struct OoeGlobals {
    BookOptions Book;
    bool ExchView = false;
    bool IncludeOrders = false;
    bool ShowLastTick = false;
    bool SizeHundreds = false;  // [General]: the quote panels show sizes in round lots
    bool MinPrecision = false;  // [General]: changes keep their finer decimals
    bool SymAutoComplete = true;  // [General]: the symbol box completes typed symbols from its list
    bool SellOnLeft = false;
    bool EnterTransmits = false;
    std::uint32_t OrderBack = 0x00FFFF, OrderText = 0x000000;
    int GlobalPrecision = 2;
    bool PriceDef = false, SymAcctChg = false;
    bool PosChg = true;  // a position change keeps the order fields; off: the quantity follows
    bool SymbolFirst = false;  // captions name the symbol before the description
    bool AccountInCaption = false;
    bool KeypadEnterTransmits = true, EnterXmitInSelectors = false, LettersToSymbol = false;
    // Keypad quantities: the switch, its preset mode, Ctrl typing digits, Shift's unit and the scheme.
    bool KeypadQty = false, KeypadPresets = false, KeypadCtrlDigits = false, ShiftThousands = false;
    int QtyUnits = 0;
    bool PriceScaling = false;
    std::string BuyPrice, SellPrice;
    double BuyInc = 0, SellInc = 0;
    int BuyStp = 0, SellStp = 0;
    bool ManagerMode = false;
    // Sending ([OES-Ooe], [OES-Misc], [OES-LevelTwo]) and the station's entitlements.
    int AfterAction = 2, AfterFocus = 0, ClearAction = 1, ButtonHilite = 3, DefQty = 1, RouteType = 0;
    bool UsePosAsDefQty = false, PrefillOpenClose = true, ClickUseDest = false, ClickUsePrice = true,
         ClickUseQty = false, ClickUseQtyClicked = false;
    std::string Covered, JoinTake;
    bool OrderConfirm = false, CxlConfirm = false, MultiCxlConfirm = true, HkRepeatBox = false, RoundUp = false,
         CxlSeqLifo = true, AutoTstp = false;
    double TrailAmt = 0, TrailInc = 0;
    int HkButtonSetting = 0;
    bool SwipePermitted = false, FourDestLimit = false, RepeatPermitted = false, CurrencyPermitted = false,
         TrailPermitted = false;
    // The order controls' steps ([OES-General]): OptQtyInc (quantity box; 0 or less steps by the
    // position, else the default quantity) and the four option price increments (price box's spin).
    int OptQtyInc = 0;
    // QtyInc: the display quantity box's step.
    int QtyInc = 100;
    // [OES-Desk] L2ShowOrders: orders routed to the desk show in the book too.
    bool DeskOrdersInBook = true;
    double OptPriceInc = 0.05, OptPriceIncLR = 0, OptPriceIncShift = 0, OptPriceIncLRShift = 0;
    // What the time-in-force, price-type and price keyword lists offer.
    OoeChoiceRules Choices;
};

// One open option order of the trader, as the book shows it.
struct OwnOrder {
    int RecordId = 0;
    bool Buy = false;
    int Leaves = 0;
    double Limit = 0, Stop = 0;
    std::string Dest, Time;
    char Exchange = 0;
};

class IOptionsOeShell {
public:
    virtual ~IOptionsOeShell() = default;
    // The current window settings file (numbered sections live there; the template in $TvlDef.ini).
    virtual std::string SettingsFile() const = 0;
    // Settings texts, with stored English choices shown in the display language and back.
    virtual std::string ReadText(const std::string& section, const char* key, const char* def,
                                 const std::string& file) const = 0;
    virtual void WriteText(const std::string& section, const char* key, const std::string& value,
                           const std::string& file) = 0;
    virtual OoeGlobals Globals() const = 0;
    virtual bool AcceptsSource(int sourceNo) const = 0;
    virtual bool IsPermitted(int id) const = 0;
    virtual void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const = 0;
    virtual std::string JoinSymbol(const std::string& root, char cls) const = 0;
    // The cache's record of a full symbol ("IBM", "IBM 270115C00185000.O"), or null.
    virtual const CQuoteInfo* FindQuote(const std::string& fullSymbol) const = 0;
    // The market a quote record is listed on: its own text, else its one-letter market code.
    virtual std::string ListingExchange(const CQuoteInfo& quote) const = 0;
    virtual bool SendQuoteRequest(CBaseFrame& window, CQuoteRqstMsg& request) = 0;
    virtual bool SendBookRequest(CBaseFrame& window, CBookRqstMsg& request) = 0;
    virtual std::string FormatPrice(double value, int decimals) const = 0;
    virtual std::string FormatVolume(double value) const = 0;
    virtual std::vector<std::string> Accounts() const = 0;
    virtual std::vector<std::string> OptionDestinations() const = 0;
    // The option swipe lists a "SWIPE" order may name (the swipe table's "name_^" entries, by name).
    virtual std::vector<std::string> RoutingChoices() const = 0;
    virtual int PositionQty(const std::string& series, const std::string& account) const = 0;
    virtual std::string BrokerName(const std::string& symbol, const std::string& participant) const = 0;
    virtual bool OtherWindowOpen() const = 0;
    virtual void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, const std::string& text2,
                                       int group) = 0;
    // The automation clients are told a symbol (and its second text) added to a link group.
    virtual void ReportSymbolAdded(const std::string& symbol, const std::string& name, int group) = 0;
    virtual bool LinkingMode() const = 0;
    virtual void StartLinking(CBaseFrame& window, const std::string& text1, const std::string& text2) = 0;
    // Registers the window for its accounts' logs, positions and option order and trade updates.
    virtual void RegisterAccountKeys(CBaseFrame& window, bool on) = 0;
    // The trader's open orders of a series (none flagged as hidden, none resting at the desk).
    virtual std::vector<OwnOrder> OpenOrdersOf(const std::string& series) const = 0;
    virtual const CHotKeyTable* HotKeys() const = 0;
    // A command of the main window (the mail window, for one).
    virtual void RunMainCommand(unsigned id) = 0;
    // A dialog modal over every window; its result.
    virtual int RunModal(QDialog& dialog) = 0;
    virtual void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) = 0;
    // Brings a window (or a satellite program's) of the frame list forward.
    virtual void ActivateWindow(void* window) = 0;

    // ---- sending ----
    // The order's option terms (underlying, expiry, strike, put or call) from the series' quote;
    // false without a quote record of the series.
    virtual bool FillOptionTerms(COrderMsg& order) const = 0;
    // The order sender's price types from the price text, the price-type label and a stop price.
    virtual void ApplyPriceType(COrderMsg& order, const std::string& price, const std::string& typeLabel,
                                double stop) const = 0;
    virtual bool IsValidPrice(const std::string& text) const = 0;
    virtual bool IsPlainPrice(const std::string& text) const = 0;
    // A price text's value against the series' quote.
    virtual double PriceValue(const std::string& text, const std::string& series) const = 0;
    virtual std::string PriceTypeLabel(int code) const = 0;
    // The account's flag word; none for an account the cache does not know.
    virtual std::optional<std::uint32_t> AccountFlags(const std::string& account) const = 0;
    virtual std::string GlobalDefaultDestination() const = 0;
    virtual std::string GlobalDefaultAccount(const std::string& symbol, const std::string& dest) const = 0;
    virtual std::string DefaultTif(const std::string& dest) const = 0;
    virtual std::string DefaultCurrency(const std::string& dest) const = 0;
    // The rate from the series' currency to the account's (1 when there is none).
    virtual double CurrencyRate(const std::string& series, const std::string& account) const = 0;
    // The destination's default display quantity; below 0 for the whole quantity (text 3537).
    virtual int DestinationDisplay(const std::string& dest) const = 0;
    // The option swipe list a destination names (empty: none).
    virtual std::vector<std::string> SwipeList(const std::string& dest) const = 0;
    // The order confirmation; true only for OK.
    virtual bool ConfirmOrder(CBaseFrame& window, COrderMsg& order) = 0;
    // The order gate: true when it sent the order (a refusal was shown by the gate).
    virtual bool SendOrder(CBaseFrame& window, COrderMsg& order) = 0;
    // Quick cancels of a series: mode 54-56 the most aggressive, filter 59-61 every open order.
    virtual void CancelMostAggressive(const std::string& series, int mode) = 0;
    virtual void CancelOrders(const std::string& series, int filter) = 0;
    virtual void CancelLeastAggressive(const std::string& series) = 0;
    virtual void CancelOneOrder(CBaseFrame& window, const std::string& series, bool newest) = 0;
    // Cancels the trader's open option order shown in the book (asking first when confirm is on);
    // false when it has nothing left to cancel or the trader said no.
    virtual bool CancelOwnOrder(CBaseFrame& window, int recordId, bool confirm) = 0;
    // A book click's destination: the enabled option destination whose venue is an exchange name
    // (empty: none), the options routes map's entry of a key, and whether a root is a listed symbol.
    virtual std::string DestinationOfExchange(const std::string& exchange) const = 0;
    virtual std::optional<std::string> OptionRoute(const std::string& key) const = 0;
    virtual bool IsListedSymbol(const std::string& symbol) const = 0;
    // Whether a destination is a trading desk's venue (its real destination "DESK").
    virtual bool IsDeskDestination(const std::string& dest) const = 0;
    // The cache's option desk order of a record id.
    virtual std::optional<OoeCachedDeskOrder> FindDeskOrder(int recordId) const = 0;
};

} // namespace tvl::optoe
