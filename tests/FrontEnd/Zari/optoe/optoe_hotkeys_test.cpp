// The options window's hotkeys against a recording window: fills, sends, a named series' wait
// (sent once, dropped after five seconds), swipe walks, repeats and refusals.
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/optoe/orders/OoeHotkeys.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using namespace tvl::optoe;

// Supplies the labels that the hotkey rows and order rules are matched against; an id outside the
// table gives "T" and its number, so it stands out in a failure. The tests load rows as text into
// the recording window, pass command ids to the hotkey handler and read back what the window was
// asked to do. A row's own id fills the fields, and the same id plus 2000 sends at once.
std::string HkText(int id)
{
    static const std::map<int, std::string> t = {{2709, "Buy"},  {2710, "Sell"},  {6542, "Open"}, {6543, "Close"},
                                                  {6101, "<Keep>"}, {2600, "<Default>"}, {3537, "All"}, {2714, "Limit"},
                                                  {2899, "Send %d orders?"}};
    const auto it = t.find(id);
    return it != t.end() ? it->second : "T" + std::to_string(id);
}

// What the recording window keeps of a sent order.
struct SentOrder {
    std::string Sym, Dest, Acct;
    char Instrument = 0, Side = 0, Tif = 0, OpenClose = 0;
    int Qty = 0;
    double LmtPrice = 0;
};

// Plays the options window for the handler. Tests set the state, fields and series beforehand and
// script the replies through answer and gateAccepts; the vectors and counters keep what the
// handler did, in order.
struct RecordingWindow final : IOoeHotkeyHost {
    CHotKeyTable table;
    OoeHotkeyState state;
    OoeFields fields;
    OoeOrderRules rules;
    std::string series = "IBM 270115C00185000";
    std::vector<std::string> moves, swipe, pendingShown;
    std::vector<OoeHotkeyFill> fills;
    std::vector<SentOrder> sent;
    std::vector<int> warnings;
    int afterSends = 0, asks = 0;
    bool answer = true, gateAccepts = true;
    std::function<void()> onSend;  // what a gate's dialog may do meanwhile

    RecordingWindow()
    {
        rules.Text = HkText;
        // Only ACC1 is known. Any other account gives no flags at all, which is how a test makes
        // the order check fail.
        rules.AccountFlags = [](const std::string& a) -> std::optional<std::uint32_t> {
            return a == "ACC1" ? std::optional<std::uint32_t>(0u) : std::nullopt;
        };
        rules.SideCode = [](const std::string& s) { return s == "Buy" ? 'B' : s == "Sell" ? 'S' : '?'; };
        rules.TifCode = [](const std::string& s) { return s == "DAY" ? 'D' : '?'; };
        fields.Dest = "CBOE";
        fields.Account = "ACC1";
        fields.Tif = "DAY";
        fields.Qty = 3;
    }
    // Replaces the whole table. The command lookup is built last, after the lines and the modifier
    // type are in place.
    void Rows(std::vector<std::string> lines)
    {
        table.LoadLines(lines);
        table.SetModifierType(1);  // Ctrl with a row's key sends at once (the second range)
        table.BuildFromRows();
    }
    std::string Text(int id) const override { return HkText(id); }
    const CHotKeyTable* HotKeys() const override { return &table; }
    OoeHotkeyState State() const override { return state; }
    OoeFields Fields() const override { return fields; }
    const OoeOrderRules& Rules() const override { return rules; }
    std::string CurrentSeries() const override { return series; }
    // Cuts the name at ".O". Without that suffix find returns npos, and substr then gives back the
    // whole name.
    std::string RootOf(const std::string& s) const override { return s.substr(0, s.find(".O")); }
    void MoveToSeries(const std::string& root) override { moves.push_back(root); }
    void ClearUnderlying() override {}
    std::string DefaultDestination() const override { return "ISE"; }
    std::string DefaultAccount(const std::string&) const override { return "ACC1"; }
    std::string DefaultTif(const std::string&) const override { return "DAY"; }
    std::string DefaultCurrency(const std::string&) const override { return "USD"; }
    int DefaultQuantity() const override { return 1; }
    int DefaultDisplay(const std::string&) const override { return 0; }
    bool IsPlainPrice(const std::string& t) const override { return t.find('(') == std::string::npos; }
    double PriceValue(const std::string& t) const override { return std::atof(t.c_str()); }
    std::string PriceTypeLabel(int) const override { return {}; }
    // Only SW1 names a swipe list; an empty answer means an ordinary destination.
    std::vector<std::string> SwipeList(const std::string& d) const override
    {
        return d == "SW1" ? swipe : std::vector<std::string>{};
    }
    void ApplyFill(const OoeHotkeyFill& f) override { fills.push_back(f); }
    void ApplyPriceType(COrderMsg& o, const std::string& price, const std::string& label, double) override
    {
        o.PriceType = label == "Limit" || IsPlainPrice(price) ? 5 : 0;
        o.LmtPrice = std::atof(price.c_str());
    }
    void Warn(const std::string&, int ctrlId) override { warnings.push_back(ctrlId); }
    void WarnCaption(const std::string&, const std::string&) override { warnings.push_back(-1); }
    bool Ask(const std::string&, const std::string&) override
    {
        ++asks;
        return answer;
    }
    bool Confirm(COrderMsg&) override { return true; }
    bool TieToDesk(COrderMsg&) override { return true; }
    bool Send(COrderMsg& o) override
    {
        // The order is recorded before the callback and the reply, so a refused send counts too,
        // as does one during which the handler is destroyed.
        sent.push_back({o.Sym, o.Dest, o.Acct, o.Instrument, o.Side, o.Tif, o.OpenClose, o.Qty, o.LmtPrice});
        if (onSend)
            onSend();
        return gateAccepts;
    }
    void AfterSend(bool) override { ++afterSends; }
    void RunAction(const CHotKeyRow&) override {}
    void ShowPending(const std::string& s) override { pendingShown.push_back(s); }
};

// A buy of 2 at 1.25 limit on the current series; the command id and extra fields vary.
std::string BuyRow(int cmd, const std::string& extra = "")
{
    // A row is a run of key=value pairs closed by "~". The extra text comes last, so a key given
    // twice takes the later value: "11=SW1~" overrides the keep marker set for 11 here.
    return "1=" + std::to_string(cmd) + "~2=65~13=4~4=1~5=2~9=5~6=<Keep>~7=1.25~11=<Keep>~10=<Keep>~12=<Keep>~" + extra;
}

TEST(OptoeHotkeys, AFillHotkeyPutsItsQuantityPriceAndSideIntoTheFields)
{
    RecordingWindow w;
    w.state.Position = 300;
    w.state.RoundUp = true;
    w.Rows({"1=11001~2=65~13=4~4=2~5=-4~9=5~6=<Keep>~7=(Bid)~8=0.05~11=<Keep>~10=<Keep>~12=<Keep>~",
            "1=11002~2=66~13=4~4=7~5=0~9=5~6=<Keep>~7=(Ask)~8=-1.5~11=<Keep>~10=<Keep>~12=<Keep>~23=EUR~"});
    COoeHotkeys hk(w);
    ASSERT_TRUE(hk.OnCommand(11001));
    ASSERT_EQ(w.fills.size(), 1u);
    const OoeHotkeyFill& f = w.fills[0];
    // Half of 300 is 150, and with RoundUp set that becomes the next full hundred.
    EXPECT_EQ(f.Qty.value_or(-1), 200) << "half of 300 rounded up to a lot";
    EXPECT_EQ(f.Price.value_or(""), "(Bid) + .05");
    EXPECT_EQ(f.Side.value_or("?"), "Sell");
    EXPECT_EQ(f.PriceTypeId, 2714);
    EXPECT_FALSE(f.Dest.has_value()) << "the keep marker leaves the destination";
    // Closing the position while flat releases both sides and sets no quantity; without the
    // currency entitlement the row's currency gives way to the default, in the fill only.
    w.state.Position = 0;
    ASSERT_TRUE(hk.OnCommand(11002));
    EXPECT_EQ(w.fills[1].Side.value_or("?"), "");
    EXPECT_EQ(w.fills[1].Qty.value_or(-1), 0);
    EXPECT_EQ(w.fills[1].Price.value_or(""), PriceAndIncToStr("(Ask)", -1.5));
    EXPECT_EQ(w.fills[1].Currency.value_or(""), "USD");
    // The handler must change a copy, since the table's row is used again at the next press.
    EXPECT_EQ(w.table.FindByCommand(11002)->Currency, "EUR") << "the table's row was altered";
    EXPECT_TRUE(w.sent.empty());
}

TEST(OptoeHotkeys, ASendHotkeyBuildsChecksAndSendsTheOptionOrder)
{
    RecordingWindow w;
    w.state.Position = -4;
    w.Rows({BuyRow(11003)});
    COoeHotkeys hk(w);
    // 13003 is row 11003 in the send range, so this press sends without filling the fields first.
    ASSERT_TRUE(hk.OnCommand(11003 + 2000));
    ASSERT_EQ(w.sent.size(), 1u);
    const SentOrder& o = w.sent[0];
    EXPECT_EQ(o.Sym, w.series);
    EXPECT_EQ(o.Instrument, 'O');
    EXPECT_EQ(o.Side, 'B');
    // The row's own quantity of 2 wins over the 3 in the fields, while destination and account
    // carry the keep marker and so come from the fields.
    EXPECT_EQ(o.Qty, 2);
    EXPECT_EQ(o.Dest, "CBOE");
    EXPECT_EQ(o.Acct, "ACC1");
    EXPECT_EQ(o.Tif, 'D');
    EXPECT_DOUBLE_EQ(o.LmtPrice, 1.25);
    EXPECT_EQ(o.OpenClose, 'C') << "a buy while short closes";
    EXPECT_EQ(w.afterSends, 1);
    // The gate refuses: the fields stay as typed (no after-send step).
    w.gateAccepts = false;
    hk.OnCommand(11003 + 2000);
    // The second entry is the refused order, which the window records before it answers; the
    // after-send count stays at 1.
    EXPECT_EQ(w.sent.size(), 2u);
    EXPECT_EQ(w.afterSends, 1);
    // A check failure sends nothing and names its control.
    w.fields.Account = "NOPE";
    w.Rows({BuyRow(11003)});
    hk.OnCommand(11003 + 2000);
    EXPECT_EQ(w.sent.size(), 2u);
    EXPECT_EQ(w.warnings.back(), 1160);
}

TEST(OptoeHotkeys, ASendForAnotherSeriesWaitsForItsQuoteOnceAndNotForever)
{
    RecordingWindow w;
    w.Rows({BuyRow(11004, "6=MSFT 270115C00100000.O~")});
    COoeHotkeys hk(w);
    // The time is passed in, so the five-second limit can be tested without waiting.
    const auto t0 = OoeClock::now();
    hk.OnCommand(11004 + 2000, t0);
    hk.OnCommand(11004 + 2000, t0);  // pressed twice before the quote
    // The second press finds a send already waiting and is ignored: one move, one status text, and
    // the series name has lost its suffix.
    EXPECT_EQ(w.moves, std::vector<std::string>{"MSFT 270115C00100000"});
    EXPECT_TRUE(hk.SendPending());
    EXPECT_EQ(w.pendingShown, std::vector<std::string>{"MSFT 270115C00100000"});
    w.series = "MSFT 270115C00100000";
    // The first quote releases the waiting order. The second finds nothing pending, so a stream of
    // quotes cannot repeat the send.
    hk.OnSeriesQuote(w.series);
    hk.OnSeriesQuote(w.series);
    ASSERT_EQ(w.sent.size(), 1u) << "sent once";
    EXPECT_EQ(w.sent[0].Sym, "MSFT 270115C00100000");
    // The next wait never sees its quote: five seconds later it is dropped, the status bar says
    // so, and the send keys work again.
    w.series = "IBM 270115C00185000";
    hk.OnCommand(11004 + 2000, t0);
    ASSERT_TRUE(hk.SendPending());
    hk.Tick(t0 + std::chrono::seconds(4));
    EXPECT_TRUE(hk.SendPending());
    // The limit includes its end: at four seconds the send still waits, at exactly five it is
    // dropped.
    hk.Tick(t0 + std::chrono::seconds(5));
    EXPECT_FALSE(hk.SendPending());
    // An empty text is what clears the status display.
    EXPECT_EQ(w.pendingShown.back(), "");
    hk.OnCommand(11004 + 2000, t0 + std::chrono::seconds(6));
    EXPECT_TRUE(hk.SendPending()) << "a later send key is taken";
    // Moving to a third series ends the wait as well.
    hk.OnSeriesChanged("AAPL 270115C00150000");
    EXPECT_FALSE(hk.SendPending());
    EXPECT_EQ(w.sent.size(), 1u);
}

TEST(OptoeHotkeys, ASwipeWalkSendsAtMostFourAndRunsTheAfterSendStepOnce)
{
    RecordingWindow w;
    w.state.SwipePermitted = true;
    w.state.FourDestLimit = true;
    w.swipe = {"A", "", "B", "C", "D", "E"};
    w.Rows({BuyRow(11005, "11=SW1~")});
    COoeHotkeys hk(w);
    hk.OnCommand(11005 + 2000);
    // The first four entries are A, the empty one, B and C, so three orders go out and D is never
    // reached.
    ASSERT_EQ(w.sent.size(), 3u) << "an empty entry counts towards the four";
    EXPECT_EQ(w.sent[2].Dest, "C");
    // The step runs once for the whole walk and not once per destination.
    EXPECT_EQ(w.afterSends, 1);
    EXPECT_EQ(SwipeTargets(w.swipe, 4, false), (std::vector<std::string>{"A", "B", "C", "D"}))
        << "the send buttons skip empty entries without counting them";
}

TEST(OptoeHotkeys, AWindowClosedDuringTheGatesRefusalStopsTheWalkAndTheRepeats)
{
    // The gate's refusal box runs a nested event loop in which the window can be closed.
    RecordingWindow w;
    // With three destinations and three repeats, nine orders would go out if nothing ended the
    // run.
    w.state.SwipePermitted = true;
    w.state.RepeatPermitted = true;
    w.swipe = {"A", "B", "C"};
    w.Rows({BuyRow(11006, "11=SW1~22=3~")});
    auto hk = std::make_unique<COoeHotkeys>(w);
    w.gateAccepts = false;
    // The handler is destroyed while its own OnCommand is still running. Once Send returns, it
    // must notice this before touching a member, or it would read freed memory.
    w.onSend = [&hk] { hk.reset(); };
    EXPECT_TRUE(hk->OnCommand(11006 + 2000));
    EXPECT_EQ(hk, nullptr);
    EXPECT_EQ(w.sent.size(), 1u) << "nothing after the window went";
    EXPECT_EQ(w.afterSends, 0);
}

TEST(OptoeHotkeys, RepeatsAreAskedOnceAndButtonsFollowTheirMode)
{
    RecordingWindow w;
    w.state.RepeatPermitted = true;
    w.state.HkRepeatBox = true;
    // Row 11006 repeats three times; 11007 is a fill button (mode 2), 11008 a send button (mode 1).
    w.Rows({BuyRow(11006, "22=3~"), BuyRow(11007, "14=2~"), BuyRow(11008, "14=1~")});
    COoeHotkeys hk(w);
    w.answer = false;
    // One question covers all the repeats, so a single refusal stops them all.
    hk.OnCommand(11006 + 2000);
    EXPECT_TRUE(w.sent.empty());
    w.answer = true;
    hk.OnCommand(11006 + 2000);
    EXPECT_EQ(w.sent.size(), 3u);
    // One question for each of the two presses, none for the individual orders.
    EXPECT_EQ(w.asks, 2);
    // Buttons pass the plain command id; the row's mode, key 14, decides between filling and
    // sending, not the 2000 offset.
    hk.OnHotkeyButton(11007);
    EXPECT_EQ(w.fills.size(), 1u);
    EXPECT_EQ(w.sent.size(), 3u);
    hk.OnHotkeyButton(11008);
    EXPECT_EQ(w.sent.size(), 4u);
    // With the button setting 1 a button of mode 0 sends too.
    w.state.HkButtonSetting = 1;
    // This row has no key 14, so its mode is 0 and the window's button setting decides.
    w.Rows({BuyRow(11009)});
    hk.OnHotkeyButton(11009);
    EXPECT_EQ(w.sent.size(), 5u);
}

} // namespace
