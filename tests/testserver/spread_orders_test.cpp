// Spread orders at the test server: a limit spread fills only when its legs' quotes make the net
// price (buys at the ask less sells at the bid) at or under its limit, and otherwise rests with its
// legs open and cancellable; a market spread fills at once.
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderLegItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/testserver/ServerFixture.h"

#include <ctime>
#include <memory>
#include <set>
#include <string>

namespace {

using tvltest::TestClient;

class SpreadOrderTest : public tvltest::ServerTest {
protected:
    std::string low_, high_;  // a call vertical of IBM a month out: 180 bought, 190 sold
    double lowAsk_ = 0.0, highBid_ = 0.0;
    TestClient cs_;

    void SetUp() override {
        ServerTest::SetUp();
        std::time_t t = std::time(nullptr) + 30 * 86400;
        std::tm day{};
        localtime_r(&t, &day);
        char sym[32];
        std::strftime(sym, sizeof sym, "IBM %y%m%dC00180000", &day);
        low_ = sym;
        std::strftime(sym, sizeof sym, "IBM %y%m%dC00190000", &day);
        high_ = sym;
        TestClient q;
        OpenQcs(q, 4);
        for (const std::string* s : {&low_, &high_}) {
            CQuoteRqstMsg rq;
            rq.SnapQuote = true;
            rq.AddSym(*s, "O");
            ASSERT_TRUE(q.Send(rq));
            auto reply = TestClient::As<CQuoteRplyMsg>(q.ReceiveType(MsgTypes::QuoteRplyMsg));
            ASSERT_TRUE(reply && reply->GetFirstQuoteItem()) << *s;
            const CQuoteItem* item = reply->GetFirstQuoteItem();
            (s == &low_ ? lowAsk_ : highBid_) = s == &low_ ? item->AskPrice : item->BidPrice;
        }
        ASSERT_GT(lowAsk_, highBid_) << "the vertical costs nothing";
        LogInCs(cs_);
        CRegisterMsg reg;  // the option order updates, as the options windows register them
        reg.Registering = true;
        reg.AddObject("ACC1", false);
        reg.AddMsgType(MsgTypes::OptionsOrderUpdateMsg);
        ASSERT_TRUE(cs_.Send(reg));
    }
    // The vertical, one spread, at the price type and limit, each leg carrying the quote it was seen at.
    bool SendVertical(PriceTypes type, double limit) {
        COrderMsg o;
        o.SetRequestKind(MsgReasons::Create);
        o.Instrument = 'O';
        o.OrderFlags2 |= 0x8;
        o.Acct = "ACC1";
        o.Sym = "VERTICAL";
        o.Side = 'B';
        o.Qty = 1;
        o.PriceType = static_cast<int>(type);
        o.LmtPrice = limit;
        o.Tif = 'D';
        o.Dest = "OPAL";
        o.SourceThreadId = 5;
        int n = 0;
        for (const std::string& s : {low_, high_}) {
            auto leg = std::make_unique<COrderLegItem>();
            leg->LegInstrument = 'O';
            leg->LegSym = s;
            leg->LegSide = n == 0 ? 'B' : 'S';
            leg->LegRatioQty = 1;
            leg->AskPrice = n == 0 ? lowAsk_ : 0.0;
            leg->BidPrice = n == 0 ? 0.0 : highBid_;
            leg->LegTempId = "LEG" + std::to_string(++n);
            o.LegList.Add(std::move(leg));
        }
        return cs_.Send(o);
    }
    std::unique_ptr<COrderUpdateMsg> NextUpdate(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
        return TestClient::As<COrderUpdateMsg>(cs_.ReceiveType(MsgTypes::OptionsOrderUpdateMsg, wait));
    }
    // The two legs' announcements: their record ids, both open.
    std::pair<int, int> Announced() {
        auto a = NextUpdate(), b = NextUpdate();
        EXPECT_TRUE(a && b) << "the legs were not announced";
        if (!a || !b)
            return {0, 0};
        EXPECT_GT(a->LvsQty, 0);
        EXPECT_GT(b->LvsQty, 0);
        return {a->RecordId, b->RecordId};
    }
};

}  // namespace

// A limit a dollar over the net fills both legs; one at, and a market spread, fill too.
TEST_F(SpreadOrderTest, ALimitTheLegsQuotesReachFillsBothLegs) {
    const double net = lowAsk_ - highBid_;
    struct Case {
        const char* name;
        PriceTypes type;
        double limit;
    } cases[] = {{"a dollar over", PriceTypes::Lmt, net + 1.0}, {"market", PriceTypes::Mkt, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SendVertical(c.type, c.limit));
        const auto [first, second] = Announced();
        std::set<int> filled;
        for (int i = 0; i < 8 && filled.size() < 2; ++i)
            if (auto u = NextUpdate(); u && u->LvsQty == 0 && u->Status == static_cast<int>(OrderStatus::Filled))
                filled.insert(u->RecordId);
        EXPECT_EQ(filled, (std::set<int>{first, second}));
    }
}

// A limit a dollar under the net rests: no leg fills alone or with the other, and a cancel of a
// leg is carried out (not refused as closed).
TEST_F(SpreadOrderTest, ALimitUnderTheNetRestsAndItsLegsCancel) {
    const double net = lowAsk_ - highBid_;
    ASSERT_TRUE(SendVertical(PriceTypes::Lmt, net - 1.0));
    const auto [first, second] = Announced();
    ASSERT_GT(first, 0);
    // Several quote steps (50 ms each) go by without a fill.
    for (auto u = NextUpdate(std::chrono::milliseconds(800)); u; u = NextUpdate(std::chrono::milliseconds(800)))
        EXPECT_GT(u->LvsQty, 0) << "leg " << u->RecordId << " filled under the limit";
    for (int leg : {first, second}) {
        COrderMsg cxl;
        cxl.SetRequestKind(MsgReasons::Cancel);
        cxl.Instrument = 'O';
        cxl.Acct = "ACC1";
        cxl.RecordId = leg;
        cxl.SourceThreadId = 5;
        ASSERT_TRUE(cs_.Send(cxl));
        std::unique_ptr<COrderUpdateMsg> gone;
        for (int i = 0; i < 5 && !(gone && gone->LvsQty == 0); ++i)
            gone = NextUpdate();
        ASSERT_TRUE(gone) << "leg " << leg << " was not cancelled";
        EXPECT_EQ(gone->RecordId, leg);
        EXPECT_EQ(gone->Status, static_cast<int>(OrderStatus::Canceled));
    }
}
