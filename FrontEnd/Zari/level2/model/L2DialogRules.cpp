// The order-entry settings dialog's fill, reset and OK checks, and the reserve dialog's checks.
#include "FrontEnd/Zari/level2/model/L2DialogRules.h"

#include <cstdlib>
#include <ctime>

#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::level2 {
namespace {
using tvlgui::Trim;
// An order's clock field: the local time of day as HHMMSS, empty for no time.
std::string OrderClock(std::int64_t t) {
    if (t == 0)
        return {};
    const auto tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H%M%S", &tm);
    return buf;
}
// A whole number text; false for anything else.
bool ReadInt(const std::string& text, int& out) {
    const std::string t = Trim(text);
    if (t.empty())
        return false;
    // strtol stops at the first character it cannot use, so the text counts as a number only if
    // that is the terminator: "100" passes, "100x" fails. On failure out keeps its old value,
    // which callers must allow for.
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    if (end == nullptr || *end != 0)
        return false;
    out = static_cast<int>(v);
    return true;
}
// The flat-side word of a window section, kept in the language it was written in, as the entry of
// the loaded language the dialog lists; any other text stays as it is.
std::string FlatSideEntry(const std::string& stored, const IL2OrderHost& host) {
    // Each word is tried against the loaded language first and then against the others, and a
    // match yields the loaded language's word. Empty texts are kept out of the match, so an unset
    // setting does not turn into a side.
    for (int id : {2821, 2822}) {
        const std::string mine = host.Text(id);
        if (!stored.empty() && !mine.empty() && (stored == mine || IsGuiResTextInAnyLanguage(id, stored, "")))
            return mine;
    }
    return stored;
}
// Shared by the window's settings and the reset defaults, so both show numbers the same way.
// ApplyOeSettings is the way back; an encoding changed here must be changed there too.
L2OeSettingsValues FromNumbers(int open, int close, int inc, bool isClose, const std::string& flat,
                               const std::string& buy, double buyInc, const std::string& sell, double sellInc,
                               int buyStp, int sellStp, bool priceDef, bool asNum, const IL2OrderHost& host) {
    L2OeSettingsValues v;
    // Only a negative quantity is replaced by 1000. A stored 0 is shown as "0", and
    // CheckOeSettings then refuses it until the user enters a positive number.
    v.qtyToOpen = std::to_string(open < 0 ? 1000 : open);
    v.qtyToClose = std::to_string(std::abs(close));
    // The sign of the stored value carries the unit: -300 is shown as "300" with unit 1 (shares),
    // 50 as "50" with unit 0 (percent). Zero falls to shares and does not pass the OK check.
    v.closeUnit = close <= 0 ? 1 : 0;
    v.qtyToInc = inc < 0 ? host.Text(2819) : std::to_string(inc);
    v.qtyIsClose = host.Text(isClose ? 5509 : 5704);
    v.flatPrice = FlatSideEntry(flat, host);
    v.buyRule = PriceAndIncToStr(buy, buyInc);
    v.sellRule = PriceAndIncToStr(sell, sellInc);
    v.buyStp = buyStp;
    v.sellStp = sellStp;
    v.priceDef = priceDef;
    v.priceAsNum = asNum;
    return v;
}
} // namespace

L2OeSettingsValues OeSettingsFrom(const CLevelTwoSettings& st, const IL2OrderHost& host) {
    L2OeSettingsValues v = FromNumbers(st.QtyToOpen, st.QtyToClose, st.QtyToInc, st.QtyIsClose, st.FlatPrice,
                                       st.BuyPrice, st.BuyInc, st.SellPrice, st.SellInc, st.BuyStp, st.SellStp,
                                       st.PriceDef, st.PriceAsNum, host);
    v.updatePrice = st.UpdatePrice;
    v.defAcct = st.DefAcct;
    v.defDest = st.DefDest;
    return v;
}

L2OeSettingsValues OeSettingsDefaults(const CLevelTwoSettings& g, const IL2OrderHost& host) {
    L2OeSettingsValues v = FromNumbers(g.QtyToOpen, g.QtyToClose, g.QtyToInc, g.QtyIsClose, g.FlatPrice, g.BuyPrice,
                                       g.BuyInc, g.SellPrice, g.SellInc, g.BuyStp, g.SellStp, g.PriceDef,
                                       g.PriceAsNum, host);
    v.updatePrice = false;
    v.defAcct = v.defDest = "*";
    return v;
}

std::vector<int> OeStopChoices(const L2OeGlobals& g) {
    std::vector<int> out{0};
    if (g.marketCode != 'L')
        out.push_back(1);
    if ((g.features1 & 0x100) != 0 && g.extraStopType)
        out.push_back(2);
    return out;
}

// Returns at the first failing field with its message and control id, so the order of the tests
// decides which complaint the user sees. Nothing is written to the settings here.
L2DialogCheck CheckOeSettings(const L2OeSettingsValues& v, const IL2OrderHost& host) {
    int n = 0;
    if (!ReadInt(v.qtyToOpen, n) || n <= 0)
        return {false, 2825, 1243};
    // A failed read leaves n at the opening quantity read above. Setting it to 0 makes both unit
    // tests below refuse the text instead of judging the wrong number.
    if (!ReadInt(v.qtyToClose, n))
        n = 0;
    if (v.closeUnit == 1 && n < 1)
        return {false, 2828, 1246};
    if (v.closeUnit != 1 && (n < 1 || n > 100))
        return {false, 2827, 1246};
    // Text 2819 is compared before the number is read, as it stands for the computed increment and
    // would not parse.
    if (Trim(v.qtyToInc) != host.Text(2819) && (!ReadInt(v.qtyToInc, n) || n < 1))
        return {false, 2829, 1245};
    if (Trim(v.qtyIsClose).empty())
        return {false, 2830, 1247};
    if (Trim(v.flatPrice).empty())
        return {false, 2831, 1244};
    if (Trim(v.buyRule).empty())
        return {false, 2832, 501};
    if (Trim(v.sellRule).empty())
        return {false, 2833, 502};
    return {};
}

// Makes no checks of its own: a quantity text that does not parse leaves the old setting in place,
// so CheckOeSettings has to pass first.
void ApplyOeSettings(const L2OeSettingsValues& v, const IL2OrderHost& host, CLevelTwoSettings& st) {
    ReadInt(v.qtyToOpen, st.QtyToOpen);
    int close = 0;
    ReadInt(v.qtyToClose, close);
    // The unit goes back into the sign: "300" in shares is stored as -300, "50" in percent as 50.
    // CL2EntryRules::CloseQty relies on this.
    st.QtyToClose = v.closeUnit == 1 ? -close : close;
    // -1 stands for the computed increment; CL2EntryRules::AddQty then fills the position up to a
    // multiple of the opening quantity.
    if (Trim(v.qtyToInc) == host.Text(2819))
        st.QtyToInc = -1;
    else
        ReadInt(v.qtyToInc, st.QtyToInc);
    st.QtyIsClose = Trim(v.qtyIsClose) == host.Text(5509);
    st.FlatPrice = v.flatPrice;
    ParsePriceStr(Trim(v.buyRule), st.BuyPrice, st.BuyInc);
    ParsePriceStr(Trim(v.sellRule), st.SellPrice, st.SellInc);
    st.BuyStp = v.buyStp;
    st.SellStp = v.sellStp;
    st.PriceDef = v.priceDef;
    st.PriceAsNum = v.priceAsNum;
    st.UpdatePrice = v.updatePrice;
    st.DefAcct = v.defAcct;
    st.DefDest = v.defDest;
}

L2DialogCheck CheckReserve(const L2ReserveValues& v, const IL2OrderHost& host) {
    // Display must be a multiple of 100, so 300 and 0 pass while 250 is refused. The two named
    // destinations are exempt.
    if (v.display % 100 != 0 && v.destMarket != "BRUT" && v.destMarket != host.Text(3407))
        return {false, 3512, 1307};
    if (v.pegAllowed && Trim(v.pegType).empty())
        return {false, 3514, 1457};
    if (!v.marketPrice && v.price < 0)
        return {false, 3515, 1355};
    if (v.pegAllowed && v.pegPrice < 0)
        return {false, 3516, 1357};
    if (v.extendedAllowed && v.extendedOn) {
        // The first extended value must be above 0, while the second may be 0. Both are ignored
        // unless the extended part is allowed and switched on.
        if (v.extended1 <= 0)
            return {false, 3517, 1359};
        if (v.extended2 < 0)
            return {false, 3518, 1360};
    }
    return {};
}

int ReserveQuantity(const L2ReserveValues& v, const IL2OrderHost& host) {
    // Text that is no number gives 0, which ApplyTo and Extras treat like -1: no minimum quantity.
    return Trim(v.reserve) == host.Text(2913) ? -1 : std::atoi(v.reserve.c_str());
}

// Copies the dialog's values without checking them and switches the block on. From here ApplyTo
// changes each order it is given until Reset, so the caller must reset after the send.
void L2ReserveBlock::Take(const L2ReserveValues& v, const IL2OrderHost& host, const std::string& destText) {
    active = true;
    display = v.display;
    reserve = ReserveQuantity(v, host);
    price = v.price;
    pegPrice = v.pegPrice;
    extended1 = v.extended1;
    extended2 = v.extended2;
    pegOffset = v.pegOffset;
    pegType = v.pegType;
    dest = destText;
    extendedOn = v.extendedOn;
    extendedAllowed = v.extendedAllowed;
    marketPrice = v.marketPrice;
    locateAllowed = v.locateAllowed;
    // Trimmed here, so a broker of blanks becomes empty and counts as no locate in ApplyTo and
    // Extras.
    locateBroker = Trim(v.locateBroker);
    locateQty = v.locateQty;
    locateTime = v.locateTime;
    rcvdOn = v.rcvdOn;
    rcvdTime = v.rcvdTime;
}

// Writes just the fields that carry a value and leaves the rest of the order as it came; an
// inactive block changes nothing.
void L2ReserveBlock::ApplyTo(COrderMsg& order) const {
    if (!active)
        return;
    if (display >= 0)
        order.Display = display;
    // A reserve quantity is the order's minimum quantity; its first entry (-1) sets none.
    if (reserve > 0)
        order.MinQty = reserve;
    // The first price is the discretion of a priced order; market orders take none.
    const int type = order.PriceType;
    const bool market = type == 1 || type == 2 || type == 3 || type == 4 || type == 15;
    if (!market && !marketPrice && price > 0)
        order.Discretion = price;
    if (!Trim(pegType).empty()) {
        // The offset is set for any peg type, even when it is 0, but the limit is replaced only
        // for price type 14 with a positive peg price.
        order.PegDiff = pegOffset;
        if (type == 14 && pegPrice > 0)
            order.LmtPrice = pegPrice;  // a pegged order's limit
    }
    // The extended values are the trailing stop's amount and increment.
    if (extendedAllowed && extendedOn) {
        order.TrailAmt = extended1;
        order.TrailInc = extended2;
    }
    if (locateAllowed && !locateBroker.empty()) {
        order.LocateBroker = locateBroker;
        order.LocateQty = locateQty;
        order.LocateTime = OrderClock(locateTime);
    }
    if (rcvdOn)
        order.OrderRcvdTime = OrderClock(rcvdTime);
}

// Call it after ApplyTo with the same order: discretion, peg offset and limit are read back from
// the order, so they show what really took effect, for instance no new discretion on a market
// order. Display and minimum quantity come from the block, with -2 for not set. Times stay in
// epoch seconds here, while the order holds them as HHMMSS text.
tvl::ordersend::EntryExtras L2ReserveBlock::Extras(const COrderMsg& applied) const {
    tvl::ordersend::EntryExtras e;
    e.Present = active;
    e.Display = display >= 0 ? display : -2;
    e.MinQty = reserve > 0 ? reserve : -2;
    e.Discretion = applied.Discretion;
    e.PegDiff = applied.PegDiff;
    e.PegLimit = applied.LmtPrice;
    if (locateAllowed && !locateBroker.empty()) {
        e.LocateBroker = locateBroker;
        e.LocateQty = locateQty;
        e.LocateTime = locateTime;
    }
    e.RcvdTimePresent = rcvdOn;
    e.RcvdTime = rcvdTime;
    return e;
}

// Every caller gets the same block, created on the first call, so values left in it reach the next
// order.
L2ReserveBlock& GlobalReserveBlock() {
    static L2ReserveBlock block;  // UI thread only
    return block;
}

int ReserveDefaultButton(int sideCode) {
    switch (sideCode) {
    case 100: return 1440;
    case 101: return 1439;
    case 102: return 1441;
    case 104: return 1442;
    default: return 0;
    }
}

} // namespace tvl::level2
