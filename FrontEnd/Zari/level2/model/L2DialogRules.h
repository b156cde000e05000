// The rules of the Level 2 order-entry settings dialog and the reserve-quantity dialog without
// widgets: their values, the settings dialog's reset and the checks of OK and of a send button.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2OrderHost.h"
#include "FrontEnd/Zari/ordersend/EntryDefaults.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"

class COrderMsg;

namespace tvl::level2 {

// The settings dialog's values as its controls hold them.
struct L2OeSettingsValues {
    std::string qtyToOpen, qtyToClose;  // edit texts
    int closeUnit = 0;                  // 0 percent (3510), 1 shares (2820)
    std::string qtyToInc;               // a number or text 2819
    std::string qtyIsClose;             // text 5509 or 5704
    std::string flatPrice;              // text 2821 or 2822
    std::string buyRule, sellRule;      // price rule texts
    int buyStp = 0, sellStp = 0;
    bool priceDef = false, priceAsNum = false, updatePrice = false;
    std::string defAcct = "*", defDest = "*";
};

struct L2DialogCheck {
    bool ok = true;
    int messageId = 0;
    int ctrlId = 0;
};

// The view's values shown by the dialog (a default quantity below 0 shows 1000).
L2OeSettingsValues OeSettingsFrom(const CLevelTwoSettings& st, const IL2OrderHost& host);
// The reset button: the [OES-General] defaults, UpdatePrice off, account and destination "*".
L2OeSettingsValues OeSettingsDefaults(const CLevelTwoSettings& globalDefaults, const IL2OrderHost& host);
// The stop choices the settings dialog offers, in its list's order: none (0), the first stop type
// (1) unless the station's market is 'L', the second (2) with its station bit and the shell's flag.
std::vector<int> OeStopChoices(const L2OeGlobals& g);
// OK's checks in order; on success the settings take the values.
L2DialogCheck CheckOeSettings(const L2OeSettingsValues& v, const IL2OrderHost& host);
void ApplyOeSettings(const L2OeSettingsValues& v, const IL2OrderHost& host, CLevelTwoSettings& st);

// The reserve-quantity dialog's values.
struct L2ReserveValues {
    int display = 0;
    std::string reserve;  // text 2913 (none) or a number
    std::string pegType;
    double price = 0, pegPrice = 0, extended1 = 0, extended2 = 0, pegOffset = 0;
    bool extendedOn = false;
    std::string destMarket;
    bool marketPrice = false, pegAllowed = false, extendedAllowed = false;
    // The short-sale locate (broker, quantity, time), offered only with the station's locate bit,
    // and the order's received time while its box is checked; times in seconds since the epoch.
    bool locateAllowed = false;
    std::string locateBroker;
    int locateQty = 0;
    std::int64_t locateTime = 0;
    bool rcvdOn = false;
    std::int64_t rcvdTime = 0;
    // The application's quantity and price steps the spins follow (-1: by the round lot).
    int qtyStep = 100;
    double priceStep = 0;
};
// The checks of a send button: round lot, peg type, the two prices, the two extended values.
L2DialogCheck CheckReserve(const L2ReserveValues& v, const IL2OrderHost& host);
// The reserve quantity: -1 for text 2913, else the number.
int ReserveQuantity(const L2ReserveValues& v, const IL2OrderHost& host);
// The send button of a side code (100 Short, 101 Sell, 102 Buy, 104 Cover), 0 for Cancel.
int ReserveDefaultButton(int sideCode);

// The reserve-order block of the application: the reserve dialog's values, active only while the
// reserve order is sent; every order sent meanwhile takes its display quantity, its minimum
// quantity, its discretion, with a peg type its peg offset (and a pegged order's
// limit), with the extended values its trailing stop; with the locate bit, the locate broker, quantity and time (a locate
// without a broker is none); with its box, the received time. Reset after the send (and after a cancelled dialog): quantities -2,
// numbers 0, texts empty.
struct L2ReserveBlock {
    bool active = false;
    int display = -2, reserve = -2;
    double price = 0, pegPrice = 0, extended1 = 0, extended2 = 0, pegOffset = 0;
    std::string pegType, dest;
    bool extendedOn = false, extendedAllowed = false, marketPrice = false;
    bool locateAllowed = false, rcvdOn = false;
    std::string locateBroker;
    int locateQty = 0;
    std::int64_t locateTime = 0, rcvdTime = 0;

    void Take(const L2ReserveValues& v, const IL2OrderHost& host, const std::string& destText);
    void Reset() { *this = L2ReserveBlock{}; }
    void ApplyTo(COrderMsg& order) const;
    // The same values as the gate's one-send extras for the order they were applied to, so that
    // the gate keeps them over the destination's defaults.
    tvl::ordersend::EntryExtras Extras(const COrderMsg& applied) const;
};
L2ReserveBlock& GlobalReserveBlock();

} // namespace tvl::level2
