// The factory over the application object's server times: an installation with country code CA and
// an hour between the servers' clock and local time, as the application object composes them.
#include "tests/FrontEnd/Zari/factory/FactoryTestSupport.h"

#include "FrontEnd/Zari/core/TextServices.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"

namespace {

// The text services for the times, the Canadian symbol forms of the factory tests for the symbols.
class CanadaWithOffset : public CGlobalTexts, public factorytest::CanadaHost {
public:
    std::string LoadResString(int id) const override { return "#" + std::to_string(id); }
    std::string GetLanguageCode() const override { return "ENG"; }
    std::int64_t GetServerTimeOffset() const override { return 3600; }
    std::string ToLocalTime(const std::string& t) const override { return CGlobalTexts::ToLocalTime(t); }
    std::string ToServerTime(const std::string& t) const override {
        return ShiftTimeText(t, -GetServerTimeOffset());
    }
};

} // namespace

TEST(FactoryTexts, OrderUpdateArrivesLocalAndLeavesInServerForm) {
    COrderUpdateMsg sent;
    sent.Sym = "XYZ.CA";
    sent.Underlying = "ABC";
    sent.OrderTime = "20261227093000";
    sent.UpdateTime = "235959";
    std::string frame;
    ASSERT_TRUE(sent.TvlEncode(frame));
    CanadaWithOffset host;
    auto made = factorytest::Receive(frame, host);
    ASSERT_TRUE(made->decoded);
    auto* update = dynamic_cast<COrderUpdateMsg*>(made->typed);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->Sym, "XYZ");
    EXPECT_EQ(update->Underlying, "ABC.US");
    EXPECT_EQ(update->OrderTime, "20261227103000");
    EXPECT_EQ(update->UpdateTime, "005959");

    COrderMsg order;
    order.MsgType = static_cast<int>(MsgTypes::OrderMsg);
    order.Sym = update->Sym;
    order.OrderTime = update->OrderTime;
    tvl::zari::ConvertForServer(&order, host);
    EXPECT_EQ(order.Sym, "XYZ.CA");
    EXPECT_EQ(order.OrderTime, "20261227093000");
}

TEST(FactoryTexts, UndecodedQuoteIsReportedOnItsConnectionAndNotToBeDispatched) {
    CanadaWithOffset host;
    int quoteConnection = 0;
    auto made = factorytest::Receive(tvltest::TextFrame(13, "3=ORD~12=1~garbage~"), host, &quoteConnection);
    EXPECT_FALSE(made->decoded);
    EXPECT_NE(dynamic_cast<CQuoteMsg*>(made->typed), nullptr);
    EXPECT_EQ(host.decodeErrors, 1);
    EXPECT_EQ(host.lastErrorConnection, &quoteConnection);
}
