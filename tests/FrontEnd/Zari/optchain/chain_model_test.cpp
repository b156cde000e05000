// The chain built from a scripted reply sequence: which series make rows and headers, what is
// subscribed on expanding and collapsing, the zero-bid filter, pushes, positions and the money line.
#include "FrontEnd/Zari/optchain/OcChainModel.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "tests/FrontEnd/Zari/optchain/ChainFixture.h"

#include <gtest/gtest.h>

namespace {

using tvl::optchain::COcChainModel;
using tvl::optchain::COcSettings;

// Stands in for the spread pane when the chain asks whether a leg still needs a symbol. The match
// is on the full key with its market suffix, such as ABC 260116C00045000.O, so an entry without
// the suffix would never match.
struct UsedSymbols : tvl::optchain::IOcSpreadSymbols {
    std::vector<std::string> used;
    bool UsesSymbol(const std::string& s) const override
    {
        return std::find(used.begin(), used.end(), s) != used.end();
    }
};

struct ChainModel : ::testing::Test {
    octest::FakeChainHost host;
    COcSettings settings;
    std::unique_ptr<COcChainModel> model;
    // The tests index this list, so the order of the AddSeries calls in SetUp matters: 0 is the
    // expired call, 1 and 2 the January pair, then call and put in turn for each February strike.
    // That makes 4 the February 40 put and 5 the February 45 call.
    std::vector<std::string> listed;
    const tvl::optchain::IOcSpreadSymbols* spreads = nullptr;

    void SetUp() override
    {
        // The last price of 46 lies between the strikes 45 and 50, so two February strikes fall on
        // either side of the money.
        host.AddUnderlying("ABC", 46.0);
        listed.push_back(host.AddSeries("20260109", 'C', 45)); // expired yesterday's week
        listed.push_back(host.AddSeries("20260116", 'C', 45)); // expires today
        listed.push_back(host.AddSeries("20260116", 'P', 45));
        for (double k : {40.0, 45.0, 50.0, 55.0}) {
            // The last argument is the bid: both sides at 55 have none, which is what the zero-bid
            // test relies on.
            listed.push_back(host.AddSeries("20260220", 'C', k, k == 55.0 ? 0.0 : 1.0));
            listed.push_back(host.AddSeries("20260220", 'P', k, k == 55.0 ? 0.0 : 1.0));
        }
        listed.push_back("NOPE 260220C00045000"); // not in the cache
        model = std::make_unique<COcChainModel>(host, settings);
    }

    // Loads ABC: the underlying's snapshot, then the option list.
    void Load()
    {
        // A new model replaces the one from SetUp, so a test can change settings and call Load
        // again without rows left from the last round. The host is kept, and with it the requests
        // already recorded in sent; a test that counts them over several loads has to clear that
        // list itself.
        model = std::make_unique<COcChainModel>(host, settings);
        // The pointer is handed over anew because it belongs to the model just replaced. A test
        // that wants spread legs respected therefore sets spreads before calling Load.
        model->SetSpreadSymbols(spreads);
        model->ChangeSymbol("ABC", false);
        auto u = octest::UnderlyingReply("ABC");
        model->OnChainReply(*u);
        auto list = octest::ListReply("ABC", listed);
        model->OnChainReply(*list);
    }
    std::vector<int> Headers() const
    {
        std::vector<int> out;
        // Row 0 is the heading of the whole grid and not an expiry, so the search starts at 1.
        for (int r = 1; r < model->RowCount(); ++r)
            if (model->Rows()[static_cast<std::size_t>(r)].Header)
                out.push_back(r);
        return out;
    }
};

// Twelve series are listed and ten survive: the expired call and the symbol missing from the cache
// are dropped. The rows become 0 heading, 1 January header, 2 January 45 with call and put side by
// side, 3 February header, and 4 to 7 for the strikes 40, 45, 50 and 55. Most tests of this
// fixture address rows by these numbers.
TEST_F(ChainModel, TheRepliesBuildExpiryGroupsWithoutExpiredOrUnknownSeries)
{
    Load();
    // The underlying's subscription, then the option-list request, then the first expiry's series.
    ASSERT_GE(host.sent.size(), 3u);
    EXPECT_EQ(host.sent[0].Symbols, std::vector<std::string>{"ABC@*"});
    EXPECT_TRUE(host.sent[0].Registering);
    EXPECT_EQ(host.sent[1].SpecialInst, 2);
    EXPECT_EQ(host.sent[1].Symbols, std::vector<std::string>{"ABC@$"});
    const std::vector<int> headers = Headers();
    ASSERT_EQ(headers, (std::vector<int>{1, 3}));
    EXPECT_EQ(model->Rows()[1].HeadingText, "Jan 16, 26");
    EXPECT_EQ(model->Rows()[3].HeadingText, "Feb 20, 26");
    EXPECT_EQ(model->RowCount(), 8); // heading, 1 + 1 today, 1 + 4 February
    EXPECT_EQ(model->OptionCount(), 10);
    EXPECT_TRUE(model->Rows()[1].Expanded);
    EXPECT_FALSE(model->Rows()[3].Expanded);
    // Strikes ascend inside the group; rows stay hidden until their snapshots.
    EXPECT_EQ(model->Rows()[4].Strike, 40.0);
    EXPECT_EQ(model->Rows()[7].Strike, 55.0);
    EXPECT_FALSE(model->Rows()[2].Visible);
    EXPECT_TRUE(host.sent[2].Registering);
    EXPECT_TRUE(host.sent[2].FromCache);
    // One strike with a call and a put makes two symbols; the collapsed February group asks for
    // nothing yet.
    EXPECT_EQ(host.sent[2].Symbols.size(), 2u);

    auto snaps = octest::SnapshotReply(host.sent[2].Symbols);
    model->OnChainReply(*snaps);
    EXPECT_TRUE(model->Rows()[2].Visible);
    // The snapshots show the row first and leave the chain filter to be run as a separate step.
    EXPECT_TRUE(model->ChainFilterPending());
}

TEST_F(ChainModel, ThreeSeriesOfOneKeyAreAllShownInSymbolOrder)
{
    listed.push_back(host.AddSeries("20260220", 'C', 45, 1.0, "ABC1"));
    // A second call of the same root, expiry and strike (an adjusted series with its own symbol).
    auto q = std::make_unique<CQuoteInfo>(*host.FindQuote(listed[5] + ".O"));
    q->Sym = "ABC 260220C00045000X";
    // The host's map is keyed with the .O suffix while the list reply carries the bare symbol, so
    // the copied record has to be entered in both forms.
    host.quotes["ABC 260220C00045000X.O"] = std::move(q);
    listed.push_back("ABC 260220C00045000X");
    Load();
    int rowsAt45 = 0;
    std::vector<std::string> calls;
    for (const auto& r : model->Rows())
        if (!r.Header && r.Strike == 45.0 && r.GroupText == "20260220") {
            ++rowsAt45;
            if (r.Call && r.Call->OptionRoot == "ABC")
                calls.push_back(r.Call->SymbolKey);
        }
    EXPECT_EQ(rowsAt45, 3); // two ABC rows (call+put, call alone) and the ABC1 call
    EXPECT_EQ(calls, (std::vector<std::string>{"ABC 260220C00045000.O", "ABC 260220C00045000X.O"}));
}

// The strike count applies to each side of the last price. With 1 and a last of 46 that is 50
// above and 45 below; with 5 the two strikes that exist on each side are taken. The strikes above
// come first, and each side runs outward from the money. Without a price there are no two sides,
// so 2 gives just the two highest strikes.
TEST_F(ChainModel, ExpandingSubscribesTheStrikesAroundTheMoney)
{
    struct Case {
        int strikes;
        double last; // < 0: no underlying quote
        std::vector<double> subscribed;
        bool resumed;
    };
    const Case cases[] = {
        {1, 46.0, {50.0, 45.0}, false},
        {5, 46.0, {50.0, 55.0, 45.0, 40.0}, false},
        {-1, 46.0, {50.0, 55.0, 45.0, 40.0}, false},
        {2, -1.0, {55.0, 50.0}, false}, // no quote: the highest strikes
        {0, 46.0, {}, true},            // nothing to send: redrawing resumes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strikes);
        host.sent.clear();
        settings.Strikes = c.strikes;
        Load();
        if (c.last < 0)
            model->Underlying().Quote = nullptr;
        host.sent.clear();
        // Row 3 is the February header, which a new chain leaves collapsed under the default
        // settings, so this toggle opens it.
        model->ToggleExpiry(3);
        std::vector<double> got;
        if (!host.sent.empty())
            for (const std::string& e : host.sent[0].Symbols) {
                // A request entry is the quote key, an @ and a source; cutting at the @ gives the
                // key under which the host holds the record.
                CQuoteInfo* q = host.FindQuote(e.substr(0, e.find('@')));
                ASSERT_NE(q, nullptr);
                // Calls and puts share their strikes here, so the calls alone show which strikes
                // were chosen and in what order.
                if (q->PutCall == 'C')
                    got.push_back(q->StrikePrice);
            }
        EXPECT_EQ(got, c.subscribed);
        // A request that was sent leaves redrawing suspended. With 0 strikes no request goes out,
        // so the model has to resume by itself.
        EXPECT_EQ(model->RedrawSuspended(), !c.resumed);
    }
}

TEST_F(ChainModel, ExpandedCountChoosesTheExpiriesOfANewChain)
{
    for (int expanded : {0, -1}) {
        SCOPED_TRACE(expanded);
        settings.Expanded = expanded;
        host.sent.clear();
        Load();
        EXPECT_EQ(model->Rows()[1].Expanded, expanded == -1);
        EXPECT_EQ(model->Rows()[3].Expanded, expanded == -1);
        // With every expiry open, the series of both groups travel in one request: 2 for January
        // and 8 for February make the 10 checked below.
        EXPECT_EQ(host.sent.size(), expanded == 0 ? 2u : 3u); // underlying, list (, all series)
        if (expanded == -1)
            EXPECT_EQ(host.sent[2].Symbols.size(), 10u);
    }
}

// The January call is a spread's leg, so collapsing its row unsubscribes the put alone. The chain
// still lets go of the call's quote pointer: the kept subscription serves the spread, not the
// hidden row.
TEST_F(ChainModel, CollapsingHidesAndUnsubscribesButKeepsSpreadLegs)
{
    UsedSymbols used;
    used.used = {"ABC 260116C00045000.O"};
    spreads = &used;
    Load();
    auto snaps = octest::SnapshotReply(host.sent[2].Symbols);
    model->OnChainReply(*snaps);
    host.sent.clear();
    model->ToggleExpiry(1);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_FALSE(host.sent[0].Registering);
    EXPECT_EQ(host.sent[0].Symbols, std::vector<std::string>{"ABC 260116P00045000.O@O"});
    EXPECT_FALSE(model->Rows()[2].Visible);
    EXPECT_EQ(model->Rows()[2].Call->Quote, nullptr);

    // With the entitlement that keeps subscriptions nothing is sent, the records still go.
    host.keep = true;
    // The group is closed at this point, so it is opened again first and the request that causes
    // is cleared away; the next toggle is the collapse under test.
    model->ToggleExpiry(1);
    host.sent.clear();
    model->ToggleExpiry(1);
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(ChainModel, ZeroBidFilterHidesOnlyRowsWithoutAnyBid)
{
    settings.ShowZeroBids = false;
    settings.Expanded = -1;
    // This has to happen before the snapshots are handled, so that the filter meets a row with a
    // bid on one side only.
    host.FindQuote(listed[4] + ".O")->BidPrice = 0; // the February 40 put has no bid, its call has
    Load();
    auto snaps = octest::SnapshotReply(host.sent[2].Symbols);
    model->OnChainReply(*snaps);
    host.sent.clear();
    model->ApplyZeroBidFilter();
    EXPECT_TRUE(model->Rows()[4].Visible);           // 40: the call's bid keeps the row
    EXPECT_EQ(model->Rows()[4].Put->Quote, nullptr);  // its put side is given back
    EXPECT_FALSE(model->Rows()[7].Visible);          // 55: neither side bid
    // The filter gathers the series to give back and this call sends them together: the put at 40
    // and both sides at 55, which are the three symbols of one unsubscribing request.
    EXPECT_TRUE(model->SendStandingRequest());
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].Symbols.size(), 3u);
    EXPECT_FALSE(host.sent[0].Registering);
}

// A push names the bare symbol and the market separately, and the two together find row 2's call.
// The mark starts at HiliteDuration, here 2: the first tick takes it to 1 without a repaint, the
// second to 0, which makes the row dirty once more.
TEST_F(ChainModel, PushesMarkRowsDirtyAndArmCountdowns)
{
    settings.FiniteHilite = true;
    settings.HiliteDuration = 2;
    Load();
    CQuoteMsg q;
    q.Sym = "ABC 260116C00045000";
    q.Market = 'O';
    q.PriceFlags = CQuoteMsg::kBid;
    model->OnQuoteUpdate(q, 127);
    EXPECT_EQ(model->TakeDirtyRows(), std::vector<int>{2});
    // Taking the dirty rows also empties the list, so a second call without a new push returns
    // nothing.
    EXPECT_TRUE(model->TakeDirtyRows().empty());
    COcChainModel& m = *model;
    EXPECT_EQ(m.Rows()[2].Call->Marks[CSwRow::kBid], 2);
    m.TickHilites();
    EXPECT_TRUE(m.TakeDirtyRows().empty());
    m.TickHilites(); // the countdown ends: the row repaints without its highlight
    EXPECT_EQ(m.TakeDirtyRows(), std::vector<int>{2});

    // The underlying's root with another class is not the underlying.
    q.Sym = "ABC";
    q.Market = 'B';
    // Loading may already have left a redraw pending, so the flag is cleared before testing that a
    // push of another class does not set it.
    m.ClearLevel1Pending();
    m.OnQuoteUpdate(q, 127);
    EXPECT_FALSE(m.Level1RedrawPending());
    q.Market = '*';
    m.OnQuoteUpdate(q, 127);
    EXPECT_TRUE(m.Level1RedrawPending());
}

TEST_F(ChainModel, RowsFindTheirPositionsAgainAfterTheCacheIsRebuilt)
{
    Load();
    auto snaps = octest::SnapshotReply(host.sent[2].Symbols);
    model->OnChainReply(*snaps);
    auto p = std::make_unique<CPositionItemEx>();
    p->Position = -300;
    // Positions are keyed with a dash before the market letter, unlike quotes, which use a dot.
    host.positions["ABC 260116C00045000-O"] = std::move(p);
    model->RefreshPositions();
    long long qty = 0;
    ASSERT_TRUE(COcChainModel::PositionQty(*model->Rows()[2].Call, qty));
    EXPECT_EQ(qty, -300);
    // The cache rebuilt its position records: the old one is gone, a new one stands.
    auto fresh = std::make_unique<CPositionItemEx>();
    fresh->Position = 200;
    // Assigning the new unique_ptr destroys the old record while the row still points at it.
    // ForgetPositions must therefore drop the row's pointer before anything reads the position
    // again, and RefreshPositions then looks up the new record.
    host.positions["ABC 260116C00045000-O"] = std::move(fresh);
    model->ForgetPositions();
    model->RefreshPositions();
    ASSERT_TRUE(COcChainModel::PositionQty(*model->Rows()[2].Call, qty));
    EXPECT_EQ(qty, 200);
}

// Choosing the current symbol again without force returns false and sends nothing. With force the
// old subscriptions are released first and the new one follows last; until another option list
// arrives only the heading row is left.
TEST_F(ChainModel, ForcingTheSameSymbolDropsAndResubscribes)
{
    Load();
    host.sent.clear();
    EXPECT_FALSE(model->ChangeSymbol("ABC", false));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(model->ChangeSymbol("ABC", true));
    ASSERT_GE(host.sent.size(), 2u);
    EXPECT_FALSE(host.sent.front().Registering);
    EXPECT_TRUE(host.sent.back().Registering);
    EXPECT_EQ(model->RowCount(), 1);
    EXPECT_EQ(model->OptionCount(), 0);
}

} // namespace

namespace {

TEST(ChainCycles, HeadingsMarkWeeklyAndQuarterlyExpiries)
{
    octest::FakeChainHost host;
    host.AddUnderlying("ABC", 46.0);
    COcSettings settings;
    // The March series is listed before the February one to show that the groups are ordered by
    // date and not by arrival. In 2026 January 23 is not the third Friday of its month, February
    // 20 is, and March 31 ends a quarter.
    const std::vector<std::string> syms{host.AddSeries("20260123", 'C', 45), host.AddSeries("20260331", 'C', 45),
                                        host.AddSeries("20260220", 'C', 45)};
    COcChainModel model(host, settings);
    model.ChangeSymbol("ABC", false);
    model.OnChainReply(*octest::UnderlyingReply("ABC"));
    model.OnChainReply(*octest::ListReply("ABC", syms));
    std::vector<std::string> headings;
    for (const auto& r : model.Rows())
        if (r.Header)
            headings.push_back(r.HeadingText);
    EXPECT_EQ(headings, (std::vector<std::string>{"Jan 23, 26 W", "Feb 20, 26", "Mar 31, 26 Q"}));
}

} // namespace

// The last countdown arms for a regular last (0x01) always, for an extended-hours one (0x40) and an
// extended-hours volume only while such trades count.
TEST_F(ChainModel, AnExtendedHoursLastArmsTheHighlightOnlyWhileSuchTradesCount)
{
    settings.FiniteHilite = true;
    settings.HiliteDuration = 3;
    Load();
    const struct {
        std::uint16_t flags;
        bool alt;
        int mark;
        // The default of -1 stands for a push without an extended-hours size; the last two cases
        // set 200 with no price flag at all, so the volume alone has to arm the countdown.
        int secondSize = -1;
    } cases[] = {{CQuoteMsg::kLast, false, 3}, {CQuoteMsg::kLast, true, 3}, {CQuoteMsg::kClose, false, 0},
                 {CQuoteMsg::kClose, true, 3},  {0, false, 0, 200},          {0, true, 3, 200}};
    for (const auto& c : cases) {
        COcChainModel& m = *model;
        // All cases share one loaded model, so the marks are zeroed first; otherwise the 3 from an
        // earlier case would pass for a new one.
        m.Rows()[2].Call->Marks.fill(0);
        // The switch changes after the model is built, which works because the model asks the host
        // again while handling pushes.
        host.alt = c.alt;
        CQuoteMsg q;
        q.Sym = "ABC 260116C00045000";
        q.Market = 'O';
        q.PriceFlags = c.flags;
        q.SetSecondSize(c.secondSize);
        m.OnQuoteUpdate(q, 127);
        EXPECT_EQ(m.Rows()[2].Call->Marks[CSwRow::kLast], c.mark)
            << std::hex << c.flags << " alt " << c.alt << std::dec << " second size " << c.secondSize;
    }
}
