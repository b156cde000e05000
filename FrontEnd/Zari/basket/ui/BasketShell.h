// What the basket window needs of the running program: settings files and defaults, accounts and
// destinations, quotes, the send host and the two sends, and modal runs over every window.
#pragma once
#include "FrontEnd/Zari/basket/BasketRecalc.h"
#include "FrontEnd/Zari/basket/BasketSend.h"
#include "FrontEnd/Zari/basket/BasketServerData.h"

#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include <cstdint>
#include <array>
#include <string>
#include <vector>

class QDialog;
class CBaseFrame;

namespace tvl::basket {

// Symbols and a side that another window hands the basket window (a new basket of them).
struct BasketHandOver {
    std::string side;
    std::vector<std::string> symbols;
};

// [OES-Basket]: the strip's start values and the lot the shares round to.
struct BasketDefaults {
    std::string side, acct, dest, tif, price, priceType, stopPrice, mult = "1.00", delta = "100", qty = "1";
    int lot = 1;
    // [OES-General] QtyInc and the four PriceInc steps (up/down, left/right, with Shift) of the strip.
    int qtyInc = 100;
    std::array<double, 4> priceInc{0.01, 0.0, 0.0, 0.0};
};

// [OES-Misc]: the questions before a send.
struct BasketSendChecks {
    bool orderConfirm = false;
    bool multOn = false;
    double multOver = 0;
    bool deltaOn = false;
    double deltaOver = 0;
    // The questions before a cancel.
    bool cxlConfirm = false;
    bool multiCxlConfirm = false;
};

class IBasketShell {
public:
    virtual ~IBasketShell() = default;
    // The file of the numbered sections, and the one of the defaults section "Basket-0".
    virtual std::string SettingsFile() const = 0;
    virtual std::string DefaultsFile() const = 0;
    virtual std::string TraderId() const = 0;
    // Whether another basket window was open when this one was made.
    virtual bool OtherBasketOpen() const = 0;
    virtual BasketDefaults Defaults() const = 0;
    virtual BasketSendChecks SendChecks() const = 0;
    virtual std::vector<std::string> AccountNames() const = 0;
    virtual std::vector<std::string> DestinationNames() const = 0;
    // The strip's lists as the trader's order settings allow them: price words and order types by
    // text id (the order types start with "none"), times in force by their text.
    virtual std::vector<int> PriceWords() const = 0;
    virtual std::vector<int> OrderTypes() const = 0;
    // Order windows offer only "DAY" and the restricted order types.
    virtual bool RestrictedOrderMode() const = 0;
    virtual std::vector<std::string> Tifs() const = 0;
    virtual BasketQuote QuoteOf(const std::string& symbol) const = 0;
    virtual void RequestQuotes(CBaseFrame& window, const std::vector<std::string>& symbols, bool subscribe) = 0;
    virtual IBasketSendHost& SendHost() = 0;
    // Stamped with the order connection's source and the window as sender; false when not sent.
    virtual bool SendBasketMessage(CBaseFrame& window, CBasketOrderMsg& msg) = 0;
    // Through the order gate with the window as owner; false when the gate refused it.
    virtual bool SendOrder(CBaseFrame& window, COrderMsg& order) = 0;
    // The quantity a dropped desk order brings ([OES-Desk] DragQty): its leaves, its part not yet
    // placed, or the dragged quantity.
    virtual int DeskDropQty(int recordId, int dragged) const = 0;
    // Brings forward another basket window that has the file open; false when none has.
    virtual bool BringForwardWindowWith(const std::string& path, const CBaseFrame& asking) = 0;
    // The grids' font of a section ("FontSkinFont"), as the settings store reads and writes fonts;
    // false when the section holds none that reads.
    virtual bool ReadGridFont(const std::string& section, const std::string& file, tvl::settings::LogFont& font) const = 0;
    virtual void WriteGridFont(const std::string& section, const std::string& file, const tvl::settings::LogFont& font) = 0;
    // The automation clients hear of a grid payload dropped on the window (its number, the pair).
    virtual void NotifyDrop(int windowNumber, const std::string& text1, const std::string& text2) = 0;
    // Runs the dialog modally with every window disabled; its result.
    virtual int RunModal(QDialog& dialog) = 0;

    // The window under order and trade updates of every account and under the station's basket
    // updates.
    virtual void RegisterServerUpdates(CBaseFrame& window, bool on) = 0;
    // The station the basket lists are asked for (the alternate station when one is set).
    virtual std::string StationId() const = 0;
    // A list request stamped with the order connection's source, its reply back to the window.
    virtual bool SendServerRequest(CBaseFrame& window, CBaseMsg& msg) = 0;
    virtual const IBasketOrderSource& OrderSource() const = 0;
    virtual std::string OrderStatusText(int status, int orderFlags) const = 0;
    // The group of an account of the cache's account map, empty when it is not there.
    virtual std::string AccountGroup(const std::string& account) const = 0;
    // An order's price as the cancel question shows it.
    virtual std::string OrderPriceText(const COrderUpdateItem& order) const = 0;
    // The station's option that shows the orders' group, exec and locate brokers and give-up.
    virtual bool StationOption() const = 0;
    // An order history of one order (recordId) or of a basket's orders (basketRecordId).
    virtual void OpenOrderHistory(int recordId, int basketRecordId, char instrument) = 0;
};

} // namespace tvl::basket
