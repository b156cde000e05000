// What the algo order window asks of the application: quotes, the borrow question, positions,
// accounts and destinations, the order-entry switches, and the shell's window moves.
#pragma once
#include "FrontEnd/Zari/algo/window/AlgoDeskOrders.h"
#include "FrontEnd/Zari/algo/window/AlgoEntrySteps.h"
#include "FrontEnd/Zari/algo/window/AlgoKeypad.h"
#include "FrontEnd/Zari/algo/window/AlgoOrderLists.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CAlgoStrat;
class CBaseFrame;
class COrderMsg;
class CHotKeyRow;
class CHotKeyTable;
class CQuoteInfo;
class CMdxInfo;
class CSwRow;

struct CAlgoFrameServices {
    std::string SettingsFile;   // the window settings file; empty: nothing read or written
    int WindowNumber = 0;       // 0 a new window (template "AlgoOE-0"), else the restored number
    bool NoOtherWindow = true;  // no other algo window is open
    std::function<void(const std::string& symbol, bool subscribe)> RequestQuote;
    // The station's two results for a quote's entitlement id: trade data, then quote data.
    std::function<void(int permissionId, bool& trade, bool& quote)> QuoteRights;
    // Sends 175 with "account,root"; false without a server connection.
    std::function<bool(const std::string& text, const std::string& acct)> SendBorrowRequest;
    std::function<int(const std::string& root, const std::string& acct, char instrument)> PositionOf;
    std::function<std::vector<std::string>()> Accounts;
    std::function<std::vector<CAlgoDestEntry>()> Destinations;
    std::function<bool(const std::string& label)> TifEnabled, PriceTypeEnabled;
    std::function<std::string(double value, int priceCode)> FormatPrice; // in the quote's price format
    std::function<void(const std::string& symbol, int group)> BroadcastLinkedSymbol;
    std::function<void(bool previous)> ActivateNextWindow;
    // The symbol's market record restricts short sales (the status strip's "SSR").
    std::function<bool(const CQuoteInfo& quote)> ShortSaleRestricted;
    // The cache's market record of a quote marks its row (side, day, tick-alert and opening marks).
    std::function<void(const CQuoteInfo& quote, CSwRow& row)> ApplyRecordMarks;
    // The cache's market record of a quote ("%s_%s" of symbol and market), or null: the row links
    // it at its first market alert and shows its two prices.
    std::function<const CMdxInfo*(const CQuoteInfo& quote)> FindMarketRecord;
    // The news and the imbalances of a symbol open in their windows.
    std::function<void(const std::string& symbol)> OpenNews, OpenImbalances;
    // [OES-Misc] TransmitKey and EnterXmit: the keypad's Enter or any Enter transmits, so the order
    // line leaves the key to the focused control.
    bool TransmitKey = false, EnterXmit = false;
    std::function<bool()> SwipeEnabled;  // the station's configuration offers SWIPE (flag 0x20000)
    std::function<bool()> Connected;  // the order connection is up (the status bar's icon)
    std::function<void()> ExitApplication;
    std::function<void(unsigned command)> MainCommand;  // a command of the main window (32782 connections)
    // The application's hotkey table: its accelerators translate keys before the fields see them.
    const CHotKeyTable* HotKeys = nullptr;
    // The cache's cancels for a symbol (categories 59-63, most aggressive modes 54-56, the least
    // aggressive, and the one-order cancel with the cache's own question), the question box, the
    // shell's application-wide actions and the activation of a window that sent a symbol.
    std::function<void(const std::string& symbol, int category)> CancelOrders;
    std::function<void(const std::string& symbol, int mode)> CancelMostAggressive;
    std::function<void(const std::string& symbol)> CancelLeastAggressive;
    std::function<void(const std::string& symbol)> ConfirmAndCancelOrder;
    std::function<bool(const std::string& text, int captionId)> Ask;
    std::function<void(const CHotKeyRow& row)> GlobalAction;
    std::function<void(void* window)> ActivateWindow;
    // The cache's defaults of a broker algorithm (made at their defaults when none were saved).
    std::function<CAlgoStrat*(const std::string& dest, const std::string& strategy)> AlgoStrat;
    // Keeps and writes a strategy's defaults; false when they could not be written.
    std::function<bool(const std::string& dest, const std::string& strategy, const CAlgoStrat& defaults)> SaveAlgoStrat;
    // The order road: the price text into price type and prices, the trader's confirmation, the
    // cache's accounts, the replace right, and the order gate (false: it refused and said why).
    std::function<void(COrderMsg& order, const std::string& priceText, const CQuoteInfo* quote)> ApplyPriceType;
    std::function<bool()> OrderConfirmOn;
    std::function<bool(COrderMsg& order)> ConfirmOrder;
    std::function<bool(const std::string& acct)> AccountKnown;
    std::function<bool()> MayReplace;
    // Copies the order being changed (by record id) into a replace; false when the cache lost it.
    std::function<bool(int recordId, COrderMsg& order)> CopyForReplace;
    // The algorithm parameters of the order being changed (by record id); false when the cache lost it.
    std::function<bool(int recordId, CAlgoStrat& out)> ChangedOrderParams;
    std::function<bool(COrderMsg& order, const CQuoteInfo* quote)> SendOrder;
    // The cache's desk order of a record id (none: not a desk order the trader sees), the summed
    // quantity of its child orders, the desk quantity setting ([OES-Desk] DragQty: 0, 1 or 2), and
    // the application's equity destination for a quote (a default destination of "*").
    std::function<std::optional<AlgoDeskFacts>(int recordId)> FindDeskOrder;
    std::function<int(int recordId)> ChildOrderQty;
    int DeskQtySetting = 0;
    // The updates of an account's orders reach the window (a desk order's client account).
    std::function<void(const std::string& acct)> WatchAccount;
    std::function<std::string(const CQuoteInfo* quote)> DefaultDestForQuote;
    // The trader may send several orders from one hotkey (a permission); [OES-Misc] HkRepeatBox asks first.
    std::function<bool()> MultipleHotkeyOrders;
    bool HkRepeatBox = false;
    std::function<AlgoEntrySteps()> EntrySteps;  // [OES-General] QtyInc and the four price steps
    std::function<bool()> SymAutoComplete;  // [General] SymAutoComplete: the symbol field completes what is typed
    bool RoundLots = false;  // [OES-Misc] RoundUp: half and quarter positions in round lots
    std::function<std::string(const std::string& dest)> DestDefaultTif;  // the settings' TIF of a destination
    bool MultiCxlConfirm = false;     // [OES-Misc] MultiCxlConfirm
    char OrderMode = 0;               // 'L': DAY orders only
    bool ColorCtrls = true;            // [OES-LevelOne] ColorCtrls: the side colours the side field
    bool AcctInTitle = false, SymOnLeft = false, TickSign = false, AlphaSym = false;
    CAlgoKeypadSettings Keypad;
    // The commission schedule of an account in the trader's account map (empty for none).
    std::function<std::string(const std::string& acct)> CommissionName;
    // The shell's restriction (a manager's session): the hotkey button bar is neither shown nor built.
    std::function<bool()> Restricted;
    // Fills the order-entry switches above (keys, keypad, cancels' question, hotkey and desk
    // quantities) from the trader's settings as they stand.
    std::function<void(CAlgoFrameServices&)> ReadSwitches;
};
