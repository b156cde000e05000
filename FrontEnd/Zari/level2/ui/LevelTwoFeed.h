// What the Level 2 window needs of the shell: its quote and book subscriptions, the trader's
// entitlements, the settings store, and the texts and destinations of its book; and the factory
// the window registry calls to open one.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "msg/orders/OrderUpdateMsg.h"

#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "FrontEnd/Zari/level2/model/L2DeskOrders.h"
#include "FrontEnd/Zari/level2/model/L2Imbalance.h"
#include "FrontEnd/Zari/level2/model/L2OrderHost.h"
#include "FrontEnd/Zari/level2/model/L2WindowActions.h"

class CBaseFrame;
class CGlobalSettings;
class CHotKeyTable;
class IOrderGate;
class QWidget;

namespace tvl::settings {
class ISettingsHost;
}

namespace tvl::level2 {

class CLevelTwoFrame;

class ILevelTwoFeed {
public:
    virtual ~ILevelTwoFeed() = default;
    // Level-1 quotes of root and class: on subscribes (registering and snapshot), off drops.
    virtual void SubscribeLevelOne(CBaseFrame* frame, const std::string& root, const std::string& symbolClass,
                                   bool on) = 0;
    // Participant quotes (level 2, text "2") of a root; specialInst 4 with quote entitlement 24.
    virtual void SubscribeLevelTwo(CBaseFrame* frame, const std::string& root, bool on, int specialInst) = 0;
    // One book ("-BOOKARCA-" from "ARB" ...) of a root; displayType 0 entire book, 1 top, 4 order book.
    virtual void SubscribeBook(CBaseFrame* frame, const std::string& root, const std::string& object,
                               const std::string& origin, int displayType, bool on) = 0;
    // Whether the shell lets the symbol be subscribed at all.
    virtual bool CanSubscribe(const std::string& symbol) const { return !symbol.empty(); }
    // Whether the trader holds quote entitlement bit n (source numbers; 127 needs none).
    virtual bool HasQuoteEntitlement(int bit) const { return false; }
    // An account's log lines, positions, order ids, orders and trades reach the window.
    virtual void RegisterAccount(CBaseFrame* /*frame*/, const std::string& /*acct*/) {}
    // The cache's position of the symbol (its class cls) in the account; 0 without one.
    virtual long long PositionQty(const std::string& /*symbol*/, const std::string& /*acct*/, char /*cls*/) const {
        return 0;
    }
    // The easy-to-borrow request "account,root" on the order connection; the reply comes to the window.
    virtual void RequestBorrow(CBaseFrame* /*frame*/, const std::string& /*acct*/, const std::string& /*root*/) {}
    // The shell's new-message flag (mail waiting).
    virtual bool NewMessage() const { return false; }
    // The cache's market record of a key (MarketRecordKey); false when it holds none.
    virtual bool FindMarketRecord(const std::string& /*key*/, L2MarketRecord& /*out*/) const { return false; }
    // The cache's open equity orders of the symbol as order updates (action 'A'), desk orders left
    // out; the window shows them again after its book was cleared.
    virtual std::vector<COrderUpdateMsg> OpenOrdersOf(const std::string& /*symbol*/) const { return {}; }
};

// Everything a Level 2 window is built with; the pointers outlive the window.
struct CLevelTwoEnv {
    ILevelTwoFeed* feed = nullptr;
    IL2BookHost* book = nullptr;                 // texts, destinations, broker names
    CGlobalSettings* global = nullptr;           // the settings store
    const tvl::settings::ISettingsHost* settingsHost = nullptr;
    std::string settingsFile = ".\\$TvlLast.ini";  // the current window settings file
    L2BookOptions options;
    // Order entry: the gate every order leaves through (without one the window sends nothing), the
    // host of accounts, destinations and boxes (without one, message boxes and the book's texts),
    // the global order-entry options, and the station's hotkey table in force, asked at each use
    // (null while hotkeys are off), so hotkeys switched on or rebuilt later reach an open window.
    IOrderGate* gate = nullptr;
    IL2OrderHost* orders = nullptr;
    L2OeGlobals oe;
    // The global order-entry options as the store holds them now, read again at each settings
    // change (none: they stay as the window was built with them).
    std::function<L2OeGlobals()> oeGlobals;
    std::function<const CHotKeyTable*()> hotkeys;
    // The shell's desk orders by record id, for the desk bar (none: the bar lists nothing).
    const IL2DeskOrders* deskOrders = nullptr;
    // The shell's side of the window's hotkey actions (none: those actions do nothing).
    IL2WindowActions* actions = nullptr;
    // The hotkey-button editor is offered (off while the shell's no-hotkey-buttons flag is set).
    bool hkButtonsAllowed = true;
};

// Window kind of the Level 2 window.
inline constexpr int kLevelTwoKind = 102;

// Creates, starts and shows a Level 2 window for symbol with its settings section "LevelTwo-<instance>"
// (instance 0 opens from the defaults). The window deletes itself when closed.
CLevelTwoFrame* CreateLevelTwoFrame(const CLevelTwoEnv& env, const std::string& symbol, int instance,
                                    QWidget* parent = nullptr);

} // namespace tvl::level2
