// Price fields of the order form from an order message, the reverse of the forms' price rule: the
// stop trigger goes into the price field and the limit (or offset) into the second price field.
#include "FrontEnd/Zari/level1/core/L1OrderPriceFields.h"

#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "utility/convert/OrderCodes.h"

#include <utility>

namespace {
// The Japan-only off-exchange price type and its stop-type entry.
constexpr int kOffExchangeType = 28;
// This label goes into the form as it stands, while the other stop types in this file are looked
// up through GuiResText.
constexpr const char* kOffExchangeLabel = "OFFX";

std::string Number(double v) { return DoubleToString(v, false); }
} // namespace

// One body serves two message types that are tied together only by their member names. Both must
// therefore keep OrderFlags, PriceType, LmtPrice, StpPrice, TrailAmt and TrailInc under these
// names, or one of the two wrappers below stops compiling.
template <class Order>
CL1PriceFields PriceFieldsOf(const Order& o)
{
    CL1PriceFields f;
    // This bit changes only the label of types 7 and 8, never the prices.
    const bool suppressed = (o.OrderFlags & 0x4) != 0;
    switch (o.PriceType) {
    case 1:
        // Type 1 covers two forms, so the flag has to be tested before the text is chosen. With
        // 0x20000 set the price field holds a number, otherwise the market keyword.
        if (o.OrderFlags & 0x20000) { // trailing stop: amount and increment
            f.Price = Number(o.TrailAmt);
            f.StopType = GuiResText(2714, "T-STP");
            f.StopPrice = o.TrailInc;
        } else {
            f.Price = GuiResText(2879, "MKT");
        }
        break;
    case 2: f.Price = GuiResText(3063, "MKT CLO"); break;
    case 13: f.Price = GuiResText(3064, "CLO"); break;
    case 14:
        f.Price = GuiResText(2880, "PEG");
        f.StopPrice = o.LmtPrice;
        break;
    case 15: f.Price = GuiResText(3065, "MTL"); break;
    case 5: f.Price = Number(o.LmtPrice); break;
    case 6:
        f.Price = Number(o.LmtPrice);
        f.StopType = GuiResText(3064, "CLO");
        break;
    case 7:
        f.Price = Number(o.StpPrice);
        f.StopType = suppressed ? GuiResText(2824, "S-STP") : GuiResText(2823, "STP");
        break;
    // Both prices are in use here. A trigger of 50.25 with a limit of 50.50 puts 50.25 into Price
    // as text and 50.50 into StopPrice as a number.
    case 8:
        f.Price = Number(o.StpPrice);
        f.StopType = suppressed ? GuiResText(2713, "S-STP LMT") : GuiResText(2712, "STP LMT");
        f.StopPrice = o.LmtPrice;
        break;
    case kOffExchangeType:
        f.Price = Number(o.LmtPrice);
        f.StopType = kOffExchangeLabel;
        break;
    default: break;
    }
    return f;
}

CL1PriceFields OrderMsgPriceFields(const COrderMsg& order) { return PriceFieldsOf(order); }
CL1PriceFields OrderItemPriceFields(const COrderUpdateItem& order) { return PriceFieldsOf(order); }

std::string L1SideWordOfCode(char side)
{
    static constexpr std::pair<char, int> kWords[] = {{'B', 2709}, {'S', 2710}, {'T', 2711},
                                                      {'M', 2906}, {'P', 2907}, {'E', 2908}};
    // Entry i belongs to entry i of kWords, so a new side code needs a row in both tables at the
    // same position. The loop bound comes from kWords alone.
    static constexpr const char* kEnglish[] = {"BUY", "SELL", "SSHRT", "BUY", "SELL", "SSHRT"};
    for (std::size_t i = 0; i < std::size(kWords); ++i)
        if (kWords[i].first == side)
            return GuiResText(kWords[i].second, kEnglish[i]);
    // An unlisted code gives an empty side field, not a guessed side.
    return {};
}

CL1ExtValues L1ReplaceOrderValues(const COrderMsg& o, const std::string& openerPrice)
{
    CL1ExtValues v;
    const CL1PriceFields f = OrderMsgPriceFields(o);
    v.Side = L1SideWordOfCode(o.Side);
    v.Qty = std::to_string(o.Qty);
    v.Symbol = o.Sym;
    v.Price = openerPrice.empty() ? f.Price : openerPrice;
    v.Acct = o.Acct;
    v.Dest = o.Dest;
    v.StopType = f.StopType;
    // StopPrice is 0 for price types without a second price, so 0 is shown as a blank field and
    // not as a number.
    v.StopLimit = f.StopPrice != 0.0 ? DoubleToString(f.StopPrice, false) : std::string();
    const std::string tif = o.Tif ? TifCodeToString(o.Tif, o.OrderFlags, o.OrderFlags2) : "";
    v.Tif = tif == "???" ? std::string() : tif;
    v.Currency = o.Currency;
    v.Commission = o.CommName;
    v.Station = o.Station;
    v.ExecBroker = o.ExecBroker;
    return v;
}

// The opener may be null. Account and destination then stay empty, while price and TIF come from
// the order.
CL1ExtValues L1EditedOrderValues(const COrderUpdateItem& o, const CL1Opener* opener)
{
    CL1ExtValues v;
    const CL1PriceFields f = OrderItemPriceFields(o);
    v.Symbol = o.Sym;
    v.Acct = opener ? opener->Acct : std::string();
    v.Price = opener && !opener->Price.empty() ? opener->Price : f.Price;
    // This is the quantity still open, unlike the replace case above, which takes the order's Qty.
    v.Qty = std::to_string(o.LvsQty);
    v.Dest = opener ? opener->Dest : std::string();
    v.Side = L1SideWordOfCode(o.Side);
    v.Tif = opener ? opener->Tif : std::string();
    if (v.Tif.empty() && o.Tif) { // without the opener's TIF the order keeps its own
        const std::string tif = TifCodeToString(o.Tif, o.OrderFlags, o.OrderFlags2);
        v.Tif = tif == "???" ? std::string() : tif;
    }
    v.ExecBroker = o.ExecBroker;
    v.Station = o.Station;
    v.Commission = o.CommName;
    v.Currency = o.Currency;
    return v;
}
