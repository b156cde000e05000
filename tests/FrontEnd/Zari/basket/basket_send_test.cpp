// What a basket send decides: window values for open fields, the checks each line must pass, the
// failure report, desk and option fields, and a basket message that counts only what will go.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/basket/BasketSend.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"

#include <map>

using namespace tvl::basket;

namespace {

// Two maps and a few fixed rules stand in for the application, so a test sets up only the symbols
// it cares about. A symbol in neither map has no quote and a position of zero.
class SendFakeHost final : public IBasketSendHost {
public:
    std::map<std::string, CQuoteInfo> quotes;
    std::map<std::string, int> positions;
    bool autoTrail = false;
    // These texts have to stay equal to the literals that AddSendLine, Window and the tests put
    // into the fields, because an open field is marked by its text alone. An id outside the list
    // gives an empty string.
    std::string Text(int id) const override
    {
        switch (id) {
        case 2694: return "<Default>";
        case 2695: return "<None>";
        case 4449: return "<All>";
        case 2817: return "(Current)";
        default: return {};
        }
    }
    const CQuoteInfo* FindQuote(const std::string& s) const override
    {
        const auto it = quotes.find(s);
        return it == quotes.end() ? nullptr : &it->second;
    }
    // Cuts a suffix only when exactly one character follows the last dot. "ABC.B" has its dot at 3
    // and a length of 5, so 3 + 2 matches and "ABC" is left; "ABC.BC" and "IBM" come back
    // unchanged.
    std::string RootOf(const std::string& s) const override
    {
        const auto dot = s.rfind('.');
        return dot != std::string::npos && dot + 2 == s.size() ? s.substr(0, dot) : s;
    }
    std::string NewClOrdId() override { return "B-1"; }
    int BasketPriceType(const std::string&) const override { return 5; }
    // "MKT" is tested before the order type, so a market price wins even on a stop limit line.
    // Type 8 takes its limit from the second price; the others parse the price text, where "MKT"
    // gives 0.
    void ApplyPriceType(COrderMsg& o, const std::string& price, const std::string& type, double second,
                        const CQuoteInfo*) const override
    {
        o.PriceType = price == "MKT" ? 1 : type == "STP LMT" ? 8 : 5;
        o.LmtPrice = o.PriceType == 8 ? second : std::strtod(price.c_str(), nullptr);
    }
    // Text that does not start with a number, such as "<None>", reads as 0 instead of failing.
    double PriceFromText(const std::string& t, const CQuoteInfo*) const override { return std::strtod(t.c_str(), nullptr); }
    bool IsKnownAccount(const std::string& a) const override { return a == "ACC1" || a == "ACC2"; }
    // ACC1 and ACC2 are both known and differ only here, which lets a test choose whether a line's
    // own open/close marker counts.
    bool AccountTakesOpenClose(const std::string& a) const override { return a == "ACC2"; }
    int PositionQty(const std::string& s, const std::string&, char) const override
    {
        const auto it = positions.find(s);
        return it == positions.end() ? 0 : it->second;
    }
    bool CoverOptions() const override { return false; }
    // Both amounts are written even when the result is false, so the return value alone tells
    // whether they apply.
    bool AutoTrailing(double& amount, double& inc) const override
    {
        amount = 0.5, inc = 0.1;
        return autoTrail;
    }
};

// The line lives on the heap, so the returned reference stays good when later calls make the
// vector grow. Tests depend on this when they go on editing a line after adding others.
CTemplateItem& AddSendLine(CTemplate& b, std::string sym, int shares)
{
    auto i = std::make_unique<CTemplateItem>();
    i->Symbol = std::move(sym);
    i->Shares = shares;
    i->Qty = std::to_string(shares);
    i->Side = "<Default>";
    i->Account = "<Default>";
    i->Destination = "<Default>";
    i->Tif = "<Default>";
    i->Price = "<Default>";
    b.Lines.push_back(std::move(i));
    return *b.Lines.back();
}

// A complete set of values that passes the checks, so a line left at "<Default>" can be sent as it
// is. A multiplier of 1.00 and 100 percent keep the share counts as entered.
BasketWindowValues Window()
{
    BasketWindowValues w;
    w.side = "BUY";
    w.account = "ACC1";
    w.destination = "NSDQ";
    w.tif = "DAY";
    w.price = "10.5";
    w.orderType = "<None>";
    w.secondPrice = "<None>";
    w.multiplier = "1.00";
    w.percent = "100";
    return w;
}

} // namespace

TEST(BasketSend, WindowValuesFillOpenFields)
{
    SendFakeHost host;
    CTemplate b;
    b.Name = "B1";
    b.IndexSymbol = "SPX";
    b.ValueLast = 1234.5;
    // This line fills in each field itself and the next leaves them open, so one plan shows both
    // that a line's value beats the window's and that the window fills the gaps.
    CTemplateItem& own = AddSendLine(b, "ABC.B", 100);
    own.Side = "SELL";
    own.Account = "ACC2";
    own.Destination = "ARCA";
    own.Tif = "IOC";
    own.Price = "MKT";
    own.Display = "<All>";
    AddSendLine(b, "IBM", 200).Display = "50";
    const BasketSendPlan plan = PlanBasketSend(b, Window(), host);

    ASSERT_EQ(plan.orders.size(), 2u);
    const COrderMsg& a = *plan.orders[0];
    EXPECT_EQ(a.Sym, "ABC");
    EXPECT_EQ(a.Side, 'S');
    EXPECT_EQ(a.Acct, "ACC2");
    EXPECT_EQ(a.Dest, "ARCA");
    EXPECT_EQ(a.Tif, 'I');
    EXPECT_EQ(a.PriceType, 1);
    // "<All>" shows the whole quantity, here 100, while the other line's "50" is taken as a
    // number.
    EXPECT_EQ(a.Display, 100);
    EXPECT_EQ(a.BasketId, "B-1");
    const COrderMsg& i = *plan.orders[1];
    EXPECT_EQ(i.Side, 'B');
    EXPECT_EQ(i.Acct, "ACC1");
    EXPECT_EQ(i.Dest, "NSDQ");
    EXPECT_EQ(i.Tif, 'D');
    EXPECT_DOUBLE_EQ(i.LmtPrice, 10.5);
    EXPECT_EQ(i.Display, 50);

    EXPECT_EQ(plan.basket.BasketName, "B1");
    // The same id is on the orders and on the basket message, which is what ties them together.
    EXPECT_EQ(plan.basket.BasketId, "B-1");
    EXPECT_EQ(plan.basket.Issues, 2);
    EXPECT_EQ(plan.basket.Qty, 300);
    EXPECT_EQ(plan.basket.Index, "SPX");
    EXPECT_DOUBLE_EQ(plan.basket.ValueLast, 1234.5);
    EXPECT_EQ(plan.basket.Delta, 100);
    EXPECT_EQ(plan.failures, 0);
}

TEST(BasketSend, FailingLinesAreReportedNotSentAndStillCountInTheBasket)
{
    SendFakeHost host;
    CTemplate b;
    AddSendLine(b, "ZERO", 0);
    // Each refused line breaks one rule: no shares, an unknown account, a negative price, or a
    // stop limit whose second price is 0. The other fields stay valid so that the cause is clear.
    AddSendLine(b, "NOACCT", 100).Account = "NOPE";
    AddSendLine(b, "NEG", 100).Price = "-1";
    AddSendLine(b, "SWP", 100);
    b.Lines.back()->Destination = "SWIPE";
    b.Lines.back()->Price = "-1";
    AddSendLine(b, "SL", 100).OrderType = "STP LMT";
    b.Lines.back()->SecondPrice = "0";
    AddSendLine(b, "GOOD", 100);
    BasketWindowValues w = Window();
    const BasketSendPlan plan = PlanBasketSend(b, w, host);
    ASSERT_EQ(plan.orders.size(), 2u);
    EXPECT_EQ(plan.orders[0]->Sym, "SWP") << "a swipe's price is not checked";
    EXPECT_EQ(plan.orders[1]->Sym, "GOOD");
    EXPECT_EQ(plan.failures, 4);
    // One row per refused line, in basket order: symbol, shares, destination and an empty last
    // column. The destination is the resolved NSDQ, not the "<Default>" stored in the line.
    EXPECT_EQ(plan.report, "ZERO\t0\tNSDQ\t\nNOACCT\t100\tNSDQ\t\nNEG\t100\tNSDQ\t\nSL\t100\tNSDQ\t\n");
    EXPECT_EQ(b.Lines[0]->Destination, "<Default>") << "the report does not write into the basket";
    EXPECT_EQ(plan.basket.Issues, 6) << "every line of the basket";
    // ZERO adds 0 and the other five lines add 100 each, which makes 500 although only two orders
    // go out.
    EXPECT_EQ(plan.basket.Qty, 500) << "the shares of every line, the refused ones too";

    w.account.clear();
    w.tif = "NONSENSE";
    CTemplate one;
    AddSendLine(one, "IBM", 100);
    const BasketSendPlan none = PlanBasketSend(one, w, host);
    EXPECT_TRUE(none.orders.empty()) << "no account and no time in force";
    EXPECT_EQ(none.basket.Issues, 1);
    EXPECT_EQ(none.basket.Qty, 100);
}

TEST(BasketSend, DeskOptionAndTrailingFields)
{
    SendFakeHost host;
    host.autoTrail = true;
    CQuoteInfo& q = host.quotes["IBM270115C00185000.O"];
    q.Instrument = 'O';
    q.ListingExch = "C";
    q.SetUnderlying("IBM");
    q.Maturity = "20270115";
    q.StrikePrice = 185;
    q.PutCall = 'C';
    // The position is keyed without the ".O" that the quote key has, so it is found only if the
    // lookup uses the root of the symbol.
    host.positions["IBM270115C00185000"] = -3;
    CTemplate b;
    CTemplateItem& opt = AddSendLine(b, "IBM270115C00185000.O", 5);
    opt.FromDesk = true;
    opt.DeskRecordId = 77;
    opt.DeskFlag = true;
    CTemplateItem& own = AddSendLine(b, "IBM270115C00185000.O", 5);
    own.Account = "ACC2";
    own.OpenClose = "Close";
    own.Side = "SELL";
    const BasketSendPlan plan = PlanBasketSend(b, Window(), host);
    ASSERT_EQ(plan.orders.size(), 2u);
    const COrderMsg& a = *plan.orders[0];
    EXPECT_EQ(a.Instrument, 'O');
    EXPECT_EQ(a.ListingExch, 'C');
    EXPECT_EQ(a.Underlying, "IBM");
    EXPECT_DOUBLE_EQ(a.StrikePrice, 185);
    // Follows from CoverOptions returning false.
    EXPECT_EQ(a.CoverUncover, 'U');
    // A position of -3 is enough to make the buy a closing one, even though its 5 contracts are
    // more than the 3 held short.
    EXPECT_EQ(a.OpenClose, 'C') << "buying against a short position closes";
    EXPECT_EQ(a.ParentRecordId, 77);
    // The mask picks out three bits that must all be set; other flags on the order do not matter
    // to the check.
    EXPECT_EQ(a.OrderFlags & (0x1000000 | 0x100 | 0x40000), 0x1000000 | 0x100 | 0x40000);
    EXPECT_DOUBLE_EQ(a.TrailAmt, 0.5);
    // Selling on top of a short position would not close it, so this 'C' can only come from the
    // line's "Close".
    EXPECT_EQ(plan.orders[1]->OpenClose, 'C') << "the account takes the line's own marker";
}
