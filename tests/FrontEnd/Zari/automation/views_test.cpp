// The message views read from the events' adjusted message copies: the four tables' sizes and
// names, the flagged-buy side, the withheld counter-party fields, the first reject reason, the
// short and boolean forms, and the confirmation's own instrument.
#include "FrontEnd/Zari/automation/GenericEvent.h"
#include "FrontEnd/Zari/automation/RecordFill.h"
#include "FrontEnd/Zari/automation/views/MessageViews.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace tvl::automation;

// Lets the tests look properties up by name. A missing name makes at() throw, and std::get throws
// when the value has another type, so each lookup also checks the property's form. A repeated name
// would be dropped silently here, which is why names are counted separately.
std::map<std::string, ViewValue> MapOfView(int kind, const CBaseMsg& copy) {
    std::map<std::string, ViewValue> out;
    for (auto& [k, v] : ViewOf(kind, copy))
        out.emplace(k, v);
    return out;
}

// Equal to the table's size only when no name occurs twice.
template <class M>
std::size_t DistinctNames(const std::vector<ViewProperty<M>>& t) {
    std::set<std::string> names;
    for (const auto& p : t)
        names.insert(p.Name);
    return names.size();
}

TEST(AutomationViews, EveryViewHasItsPropertiesOnceInSlotOrder) {
    EXPECT_EQ(OrderUpdateView().size(), 86u);
    EXPECT_EQ(DistinctNames(OrderUpdateView()), 86u);
    EXPECT_EQ(OrderRejectView().size(), 74u);
    EXPECT_EQ(DistinctNames(OrderRejectView()), 74u);
    EXPECT_EQ(TradeUpdateView().size(), 50u);
    EXPECT_EQ(DistinctNames(TradeUpdateView()), 50u);
    EXPECT_EQ(OrderConfirmView().size(), 8u);
    // The ends of the table and two neighbours near the end of another pin the order, which the
    // sizes alone would not show.
    EXPECT_STREQ(OrderUpdateView().front().Name, "Action");
    EXPECT_STREQ(OrderUpdateView().back().Name, "ExchOrderId2");
    EXPECT_STREQ(TradeUpdateView()[47].Name, "Liquidity");
    EXPECT_STREQ(TradeUpdateView()[48].Name, "LastMkt");
    // A copy of another class gives no view.
    EXPECT_TRUE(ViewOf(kEvOrderUpdate, CTradeUpdateMsg{}).empty());
}

TEST(AutomationViews, OrderUpdateViewShowsTheAdjustedCopy) {
    // By default the rules do not allow the counter-party, so ExecBroker comes out empty below.
    FillRules withheld;
    COrderUpdateMsg u;
    u.Sym = "MSFT";
    u.Side = 'B';
    // Each of the three bits changes one property: Side from "B" to "C", SvrStpReleased to 1, and
    // PriceType from 7 to 100.
    u.OrderFlags = kFlaggedBuyOrderBit | kServerStopReleasedBit | kPriceTypeRemapBit;
    u.PriceType = 7;
    u.ExecBroker = "GSCO";
    // The code "9" is shown as "T+5" in the adjusted copy.
    u.SettlementDate = "9";
    u.Moo = true;
    const auto v = MapOfView(kEvOrderUpdate, *CopyOrderUpdateView(u, withheld));
    EXPECT_EQ(std::get<std::string>(v.at("Side")), "C");
    EXPECT_EQ(std::get<std::string>(v.at("Sym")), "MSFT");
    EXPECT_EQ(std::get<std::int32_t>(v.at("PriceType")), 100);
    EXPECT_EQ(std::get<std::string>(v.at("ExecBroker")), "");
    EXPECT_EQ(std::get<std::string>(v.at("SettlementDate")), "T+5");
    EXPECT_EQ(std::get<std::int16_t>(v.at("SvrStpReleased")), 1);
    EXPECT_EQ(std::get<std::int16_t>(v.at("Moo")), 1);
    EXPECT_EQ(std::get<std::string>(v.at("Instrument")), "E");
    // Here the message itself is read, without an adjusted copy: SvrStpReleased is worked out from
    // the flag bits when the view is read, so clearing them gives 0.
    u.OrderFlags = 0;
    EXPECT_EQ(std::get<std::int16_t>(MapOfView(kEvOrderUpdate, u).at("SvrStpReleased")), 0);
}

TEST(AutomationViews, RejectAndTradeViewsKeepTheirOwnBooleanForms) {
    FillRules allowed;
    allowed.CounterParty = true;
    COrderMsg o;
    o.PossDupe = true;
    o.Moo = true;
    o.ExecBroker = "GSCO";
    // Only the first reason of the list is shown, so 31 and not 2. An order with an empty list
    // shows 0.
    o.RejectReasonList = {static_cast<MsgRejectReasons>(31), static_cast<MsgRejectReasons>(2)};
    const auto r = MapOfView(kEvOrderReject, *CopyOrderRejectView(o, allowed));
    // Two forms of true in one view: PossDupe gives -1, while Moo gives 1. The trade view below
    // gives 1 for its PossDupe, so the form cannot be carried over from one view to another.
    EXPECT_EQ(std::get<std::int16_t>(r.at("PossDupe")), -1);
    EXPECT_EQ(std::get<std::int16_t>(r.at("PriceCheck")), 0);
    EXPECT_EQ(std::get<std::int16_t>(r.at("Moo")), 1);
    EXPECT_EQ(std::get<std::int32_t>(r.at("RejectReason")), 31);
    EXPECT_EQ(std::get<std::string>(r.at("ExecBroker")), "GSCO");
    EXPECT_EQ(std::get<std::int32_t>(MapOfView(kEvOrderReject, COrderMsg{}).at("RejectReason")), 0);

    CTradeUpdateMsg t;
    t.PossDupe = true;
    t.Side = 'B';
    t.TradeFlags = kFlaggedBuyTradeBit;
    t.Contra = "MLCO";
    // Not withheld with Contra: under the same rules Contra is emptied and the specialist stays.
    t.Specialist = "SPEC";
    // One field of the message feeds two properties, NativeLiq and Liquidity.
    t.NativeLiq = "A";
    t.LastMkt = "XNYS";
    const auto tv = MapOfView(kEvTradeUpdate, *CopyTradeUpdateView(t, FillRules{}));
    EXPECT_EQ(std::get<std::int16_t>(tv.at("PossDupe")), 1);
    EXPECT_EQ(std::get<std::string>(tv.at("Side")), "C");
    EXPECT_EQ(std::get<std::string>(tv.at("Contra")), "");
    EXPECT_EQ(std::get<std::string>(tv.at("Specialist")), "SPEC");
    EXPECT_EQ(std::get<std::string>(tv.at("NativeLiq")), "A");
    EXPECT_EQ(std::get<std::string>(tv.at("Liquidity")), "A");
    EXPECT_EQ(std::get<std::string>(tv.at("LastMkt")), "XNYS");
}

TEST(AutomationViews, ConfirmationViewGivesTheMessagesInstrument) {
    COrderIdMsg id;
    id.Instrument = 'O';
    id.RecordId = 9;
    const auto v = MapOfView(kEvOrderConfirm, *CopyOrderConfirmView(id));
    EXPECT_EQ(std::get<std::string>(v.at("Instrument")), "O");
    // A character that was never set is shown as a text of one NUL, not as an empty text; the XML
    // writer treats such a text as having no value.
    EXPECT_EQ(std::get<std::string>(v.at("MsgConfirm")), std::string(1, '\0'));
    EXPECT_EQ(std::get<std::int32_t>(v.at("RecordId")), 9);
}

} // namespace
