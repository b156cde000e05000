// Positions in the cache: position messages and replies, the account, group, underlying and
// waiting containers, the position request, lookups and the cancel on a position flip.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Sends position messages through UpdatePosition and reply pages through OnPositionReply, then
// checks the cache's containers and what the fake host recorded: quote requests, cancels and lines
// sent to the server. A position is accepted only for an account already in the account map, so
// tests add the account first. The account, back-office and underlying groups refer to shared
// position objects, which later messages change in place. Orders matter here because a change in a
// position's direction can cancel those that no longer fit it.
class CachePositions : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    // Stores the account straight in the map and returns the stored object, so a caller can still
    // set further fields, such as BaseCurrency, before the first message.
    CAcctItem& Account(const std::string& acct, int flags2 = 0, int flags3 = 0) {
        auto a = std::make_unique<CAcctItem>();
        a->Acct = acct;
        a->Flags2 = flags2;
        a->Flags3 = flags3;
        return *cache.m_mapAccounts.Set(acct, std::move(a));
    }
    static CPositionMsg Msg(const std::string& acct, const std::string& sym, int bot, int sld, int opening = 0,
                            char cls = 'E') {
        CPositionMsg m;
        m.Instrument = cls;
        m.Acct = acct;
        m.Sym = sym;
        m.SharesBot = bot;
        m.SharesSld = sld;
        m.OpeningPosition = opening;
        return m;
    }
    // Status 13 with 100 left makes the order live, so that a flip can pick it. The id is what
    // host.cancels later lists.
    void OpenOrder(int id, char side, const std::string& acct = "ACC1", const std::string& sym = "IBM") {
        COrderUpdateMsg u;
        u.Instrument = 'E';
        u.RecordId = id;
        u.Side = side;
        u.Acct = acct;
        u.Sym = sym;
        u.Status = 13;
        u.LvsQty = 100;
        cache.UpdateOrder(u, 'E');
    }
};

} // namespace

TEST_F(CachePositions, RunningValues) {
    CPositionItemEx p;
    p.SharesBot = 100;
    // A bought position has a negative cost, so the average turns the sign round: 2500 / 100 gives
    // 25.
    p.PositionCost = -2500;
    p.DollarsBot = 2500;
    p.ComputeRunningValues();
    EXPECT_EQ(p.Position, 100);
    EXPECT_DOUBLE_EQ(p.AvgCost, 25.0);
    EXPECT_DOUBLE_EQ(p.AvgBuy, 25.0);
    EXPECT_EQ(p.AvgSell, 0.0);
    EXPECT_TRUE(p.Changed);
    // Now 100 bought and 100 sold leave 0 held but 200 traded. PositionCost is still -2500, so the
    // average has to be set to 0 and not divided out.
    p.SharesSld = 100;
    p.ComputeRunningValues();
    EXPECT_EQ(p.Position, 0);
    EXPECT_EQ(p.AvgCost, 0.0);  // no division by zero
    EXPECT_EQ(p.SharesTraded, 200);
}

TEST_F(CachePositions, MessageForAnUnknownAccountChangesNothing) {
    for (const auto& m : {Msg("NOBODY", "IBM", 1, 0), Msg("", "IBM", 1, 0)})
        EXPECT_EQ(cache.UpdatePosition(m), nullptr);
    // Added only now, so the loop above ran with no account at all, and the message below fails
    // for its empty symbol alone.
    Account("ACC1");
    EXPECT_EQ(cache.UpdatePosition(Msg("ACC1", "", 1, 0)), nullptr);
    EXPECT_EQ(cache.CountPositions(), 0);
    EXPECT_TRUE(host.quoteRequests.empty());
}

TEST_F(CachePositions, MessagesCreateThenUpdateAndKeepServerAmounts) {
    Account("ACC1");
    auto m = Msg("ACC1", "IBM", 100, 0);
    m.Real = 12.5;
    m.PositionCost = -1000;
    CPositionItemEx* p = cache.UpdatePosition(m);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Position, 100);
    // The amounts as the server sent them are kept apart from the working fields, Real at index 0
    // and PositionCost at index 5, so later calculations do not overwrite them.
    EXPECT_EQ(p->ServerValues[0], 12.5);
    EXPECT_EQ(p->ServerValues[5], -1000);
    EXPECT_EQ(host.quoteRequests, (std::vector<std::string>{"IBM@*"}));
    // A message carries totals, not changes: 150 replaces 100 and does not add up to 250.
    m.SharesBot = 150;
    EXPECT_EQ(cache.UpdatePosition(m), p);
    EXPECT_EQ(p->Position, 150);
    EXPECT_EQ(cache.CountPositions(), 1);
    EXPECT_NE(cache.UpdatePosition(Msg("ACC1", "ibm", 1, 0)), p);  // symbols are case-sensitive
    EXPECT_EQ(cache.CountPositions(), 2);
    EXPECT_EQ(cache.FindPosition("IBM", "ACC1", 'E'), p);
    EXPECT_EQ(cache.FindPosition("IBM", "ACC1", 'O'), nullptr);
}

TEST_F(CachePositions, ForeignCurrencyAsksForTheExchangeRate) {
    // The blanks around the code must be trimmed, or the pair requested below would not read
    // "USD/CAD".
    Account("ACC1").BaseCurrency = " CAD ";
    cache.m_mapSymCurrency.Set("IBM", "USD");
    cache.UpdatePosition(Msg("ACC1", "IBM", 1, 0));
    // The account's recalculation asks for the rate, then the subscription for symbol and rate.
    EXPECT_EQ(host.quoteRequests, (std::vector<std::string>{"USD/CAD@*", "IBM@* USD/CAD@*"}));
    // With quotes off the position is still taken, but the number of requests stays at the 2
    // already made.
    host.quotesOn = false;
    cache.UpdatePosition(Msg("ACC1", "MSFT", 1, 0));
    EXPECT_EQ(host.quoteRequests.size(), 2u);
}

// A position in pence on a pounds account needs no exchange rate: both codes are normalised first.
TEST_F(CachePositions, PenceAndPoundsAskForNoExchangeRate) {
    Account("ACC1").BaseCurrency = host.LoadResString(2983);
    cache.m_mapSymCurrency.Set("VOD", host.LoadResString(3247));
    cache.UpdatePosition(Msg("ACC1", "VOD", 1, 0));
    // Calling back() on an empty vector is undefined, so the list is checked first.
    ASSERT_FALSE(host.quoteRequests.empty());
    EXPECT_EQ(host.quoteRequests.back(), "VOD@*");
}

TEST_F(CachePositions, FlipCancelsTheOppositeOrders) {
    struct Case {
        int flags2, flags3, oldBot, newSld;
        std::vector<int> cancelled;
    };
    const Case cases[] = {
        {1 << 27, 0, 100, 100, {1, 2}},      // long to flat: sells 'S' and 'P', not 'E' or 'T'
        {1 << 27, 0x8000, 100, 100, {}},     // Flags3 bit 15 cancels nothing
        {1 << 25, 0, 100, 100, {}},          // wrong rule
        {1 << 27, 0, 100, 50, {}},           // still long
    };
    for (const auto& c : cases) {
        // A host and a cache for each case, since orders or cancels left from one case would show
        // up in the next.
        tvltest::FakeCacheHost h;
        CBaseCache fresh(h);
        auto a = std::make_unique<CAcctItem>();
        a->Acct = "ACC1";
        a->Flags2 = c.flags2;
        a->Flags3 = c.flags3;
        fresh.m_mapAccounts.Set("ACC1", std::move(a));
        int id = 1;
        // The ids follow the sides in this order: S is 1, P is 2, E is 3, T is 4 and B is 5. An
        // expected {1, 2} therefore means S and P.
        for (char side : {'S', 'P', 'E', 'T', 'B'}) {
            COrderUpdateMsg u;
            u.Instrument = 'E';
            u.RecordId = id++;
            u.Side = side;
            u.Acct = "ACC1";
            u.Sym = "IBM";
            u.Status = 13;
            u.LvsQty = 100;
            fresh.UpdateOrder(u, 'E');
        }
        fresh.UpdatePosition(Msg("ACC1", "IBM", c.oldBot, 0));
        // The opening message may cancel orders by itself, as the 1 << 25 rule does when an
        // account first becomes long. Only cancels from the second message are to be compared.
        h.cancels.clear();
        // Selling 100 of 100 leaves the account flat and triggers the rule, while selling 50
        // leaves 50 long and cancels nothing.
        fresh.UpdatePosition(Msg("ACC1", "IBM", c.oldBot, c.newSld));
        EXPECT_EQ(h.cancels, c.cancelled) << c.flags2 << " " << c.flags3 << " " << c.newSld;
    }
}

TEST_F(CachePositions, FirstMessageThatLeavesTheAccountLongCancelsShortSells) {
    // There is no earlier position, so the very first message counts as the change to long. It
    // reaches T and E in IBM, but neither the plain sell 3 nor order 4, which is in another
    // symbol.
    Account("ACC1", 1 << 25);
    OpenOrder(1, 'T');
    OpenOrder(2, 'E');
    OpenOrder(3, 'S');
    OpenOrder(4, 'T', "ACC1", "MSFT");
    cache.UpdatePosition(Msg("ACC1", "IBM", 100, 0));
    EXPECT_EQ(host.cancels, (std::vector<int>{1, 2}));
}

TEST_F(CachePositions, ReplyItemForAnExistingRecordOverwritesIt) {
    Account("ACC1");
    CPositionItemEx* p = cache.UpdatePosition(Msg("ACC1", "IBM", 100, 0));
    CPositionRplyMsg reply;
    for (int i = 0; i < 2; ++i) {
        auto* item = new CPositionItem();
        item->Acct = "ACC1";
        item->Sym = i == 0 ? "IBM" : "MSFT";
        item->SharesBot = 300;
        item->RecordId = 40 + i;
        reply.AddPositionItem(item);
    }
    auto* stray = new CPositionItem();
    stray->Acct = "NOBODY";
    stray->Sym = "X";
    stray->RecordId = 77;
    reply.AddPositionItem(stray);
    // The returned id is that of the stray item, whose account is unknown and which is not stored.
    // A caller that asks for the next page from this id thus moves past refused records too.
    EXPECT_EQ(cache.OnPositionReply(reply), 77);
    EXPECT_EQ(cache.CountPositions(), 2);
    // The same object is filled with the new values, so pointers held elsewhere stay valid, and
    // its 300 shares replace the 100.
    EXPECT_EQ(cache.FindPosition("IBM", "ACC1", 'E'), p);
    EXPECT_EQ(p->Position, 300);
}

TEST_F(CachePositions, OptionPositionWaitsForItsQuoteRecordAndGroupsByUnderlying) {
    Account("ACC1");
    cache.UpdatePosition(Msg("ACC1", "IBM.O", 5, 0, 0, 'O'));
    // Without a quote record the underlying is not known, so the position waits under symbol and
    // instrument, "IBM.O-O".
    ASSERT_NE(cache.m_mapPositionLists.Find("IBM.O-O"), nullptr);
    EXPECT_EQ(cache.m_mapPositionLists.Find("IBM.O-O")->size(), 1u);

    auto q = std::make_unique<CQuoteInfo>();
    q->Sym = "MSFT.O";
    // The underlying has to be set before the message arrives, since it forms the first half of
    // the group's key, "MSFT-ACC1".
    q->SetUnderlying("MSFT");
    cache.m_mapQuotes.Set("MSFT.O", std::move(q));
    cache.UpdatePosition(Msg("ACC1", "MSFT.O", 5, 0, 0, 'O'));
    ASSERT_NE(cache.m_mapHedgeItemInfo.Find("MSFT-ACC1"), nullptr);
    EXPECT_EQ((*cache.m_mapHedgeItemInfo.Find("MSFT-ACC1"))->Positions.size(), 1u);
    EXPECT_EQ(host.groupsAdded, (std::vector<std::string>{"MSFT-ACC1"}));
    EXPECT_EQ(host.registered, (std::vector<std::string>{"MSFT.O"}));  // a record with data

    // A later message re-totals the group from the position's new values.
    cache.UpdatePosition(Msg("ACC1", "MSFT.O", 12, 4, 0, 'O'));
    const CItemInfo& group = **cache.m_mapHedgeItemInfo.Find("MSFT-ACC1");
    EXPECT_EQ(group.Positions.size(), 1u);
    EXPECT_EQ(group.NetShares, 8);
    EXPECT_EQ(group.SharesBot, 12);
    EXPECT_EQ(group.SharesSld, 4);
}

TEST_F(CachePositions, RequestsSendOneFirstPageAndEveryNextPage) {
    cache.RequestPositions(0);
    // The repeated request for the first page sends nothing, whereas the one from 5000 goes out.
    cache.RequestPositions(0);
    cache.RequestPositions(5000);
    EXPECT_EQ(host.sentToServer, (std::vector<std::string>{"pos TRADER1 0 1000 >", "pos TRADER1 5000 1000 >"}));
    host.connected = false;
    // Without a connection the request is dropped, so the count stays at 2.
    cache.RequestPositions(6000);
    EXPECT_EQ(host.sentToServer.size(), 2u);
}

TEST_F(CachePositions, MainAccountByTicketsOrByOpeningPosition) {
    Account("A1");
    Account("A2");
    Account("A3");
    // The three accounts are set up so that the rules disagree. A2 and A3 tie at 5 tickets, while
    // A1 and A3 tie at an opening size of 500 once the sign is ignored.
    auto m1 = Msg("A1", "IBM", 0, 0, -500);
    m1.TicketsBot = 2;
    auto m2 = Msg("A2", "IBM", 0, 0, 300);
    m2.TicketsBot = 5;
    auto m3 = Msg("A3", "IBM", 0, 0, 500);
    m3.TicketsBot = 5;
    for (const auto& m : {m1, m2, m3})
        cache.UpdatePosition(m);
    EXPECT_EQ(cache.GetMainAccount("IBM.E"), "A2");  // equal tickets: the first one met
    host.mainByOpening = true;
    EXPECT_EQ(cache.GetMainAccount("IBM"), "A1");    // |-500| met first beats 300 and ties 500
    // A symbol that no account holds gives an empty name, not a default account.
    EXPECT_EQ(cache.GetMainAccount("MSFT"), "");
    // A caller's own rule (the order hotkeys' account choice) stands over the station's setting.
    EXPECT_EQ(cache.GetMainAccount("IBM", false), "A2");
    host.mainByOpening = false;
    EXPECT_EQ(cache.GetMainAccount("IBM", true), "A1");
}

TEST_F(CachePositions, BackOfficeGroupListsTheAccountsRecords) {
    Account("ACC1");
    Account("ACC2");
    // The names are in place before the first message, so both accounts' positions are filed under
    // BO1 as they are created.
    cache.m_mapAcctNames.Set("ACC1", "BO1");
    cache.m_mapAcctNames.Set("ACC2", "BO1");
    CPositionItemEx* p = cache.UpdatePosition(Msg("ACC1", "IBM", 100, 0));
    cache.UpdatePosition(Msg("ACC2", "IBM", 5, 0));
    auto& group = *cache.m_mapAcctItemInfo.Find("BO1");
    ASSERT_EQ(group->Positions.size(), 2u);
    EXPECT_EQ(group->Positions[0], p);
    // 100 bought less 40 sold is 60. The group reads it from the position object it shares with
    // the account.
    cache.UpdatePosition(Msg("ACC1", "IBM", 100, 40));
    EXPECT_EQ(group->Positions[0]->Position, 60);  // the group sees every later message
}

TEST_F(CachePositions, PositionFileForSatellitesCarriesTheServerAmounts) {
    EXPECT_EQ(cache.WritePositionsFile(), "");  // no positions: no file
    Account("ACC1");
    auto m = Msg("ACC1", "IBM", 100, 0);
    m.Real = 7.5;
    CPositionItemEx* p = cache.UpdatePosition(m);
    // Changes just the working field. The file must contain the 7.5 the server sent, so it cannot
    // be written from this field.
    p->Real = 999;  // a recalculated amount does not travel
    std::string path = cache.WritePositionsFile();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::current_path());
    // Opened by its bare file name, which works because the file lies in the current directory, as
    // checked above.
    std::string text = dir.read(std::filesystem::path(path).filename().string());
    EXPECT_NE(text.find("IBM"), std::string::npos);
    EXPECT_EQ(text.find("999"), std::string::npos);
    EXPECT_NE(text.find("7.5"), std::string::npos);
    cache.AddPositionRequester(&host);
    // Adding the same requester again must not list it twice.
    cache.AddPositionRequester(&host);
    EXPECT_EQ(cache.m_lstPosRequesters.size(), 1u);
}

TEST_F(CachePositions, CountsAtTheLimitsNeitherOverflowNorFlip) {
    // Uses the flag under which a long position going flat or short cancels plain sells, so order
    // 1 would be cancelled if a sum wrapped.
    Account("ACC1", 1 << 27);
    OpenOrder(1, 'S');
    // The decoder saturates an opening position of -2147483649 at INT_MIN.
    CPositionRplyMsg reply;
    auto* item = new CPositionItem();
    item->Acct = "ACC1";
    item->Sym = "MSFT";
    item->OpeningPosition = INT_MIN;
    item->SharesSld = 5;
    item->SharesBot = INT_MAX;
    item->TicketsBot = INT_MAX;
    item->TicketsSld = INT_MAX;
    item->PositionCost = 1e6;
    item->RecordId = 9;
    reply.AddPositionItem(item);
    cache.OnPositionReply(reply);
    const CPositionItemEx* p = cache.FindPosition("MSFT", "ACC1", 'E');
    ASSERT_NE(p, nullptr);
    // INT_MIN + INT_MAX is -1, and less 5 gives -6. The result fits an int, though the steps
    // between may not, depending on their order.
    EXPECT_EQ(p->Position, -6);
    EXPECT_EQ(p->Tickets, INT_MAX);
    EXPECT_EQ(p->SharesTraded, INT_MAX);
    // The day's net leaves out the opening position, so it is bought less sold.
    EXPECT_EQ(p->DayNet, INT_MAX - 5);

    // Long by INT_MAX, then longer still: a sum that wrapped would read as a flip to short.
    cache.UpdatePosition(Msg("ACC1", "IBM", INT_MAX, 0));
    // An opening of 1 on top of INT_MAX bought must stop at INT_MAX. In wrapped arithmetic it
    // would become INT_MIN, a short position.
    cache.UpdatePosition(Msg("ACC1", "IBM", INT_MAX, 0, 1));
    EXPECT_TRUE(host.cancels.empty());
    const CPositionItemEx* ibm = cache.FindPosition("IBM", "ACC1", 'E');
    ASSERT_NE(ibm, nullptr);
    EXPECT_EQ(ibm->Position, INT_MAX);
    EXPECT_EQ(cache.GetPositionQty("IBM", "ACC1", 'E', false), INT_MAX);
    EXPECT_EQ(cache.SumPositionQty("IBM", "ACC1", 'E', false), INT_MAX);
    cache.UpdatePosition(Msg("ACC1", "AAPL", 0, INT_MAX, INT_MIN));
    // The lower limit is -INT_MAX and not INT_MIN, which keeps the quantity negatable: -INT_MIN
    // does not fit an int.
    EXPECT_EQ(cache.GetPositionQty("AAPL", "ACC1", 'E', false), -INT_MAX);
    EXPECT_EQ(cache.DayNetBeyondOpening(*cache.FindPosition("AAPL", "ACC1", 'E')), -INT_MAX);

    // The account's totals over positions of INT_MAX shares each stop at INT_MAX.
    CItemInfo& acct = **cache.m_mapItemInfo.Find("ACC1");
    acct.Recalculate(cache, host, true, true, false);
    EXPECT_EQ(acct.SharesBot, INT_MAX);
    EXPECT_EQ(acct.SharesSld, INT_MAX);
    EXPECT_EQ(acct.GrossShares, INT_MAX);
    // Two of the openings are INT_MIN and one is 1, so a signed sum would be negative. The total
    // adds up sizes without their sign.
    EXPECT_EQ(acct.OpeningShares, INT_MAX);
    EXPECT_EQ(acct.TicketsBot, INT_MAX);
    acct.Recalculate(cache, host, false, false, false);
    EXPECT_EQ(acct.SharesTraded, INT_MAX);
    // The three positions are -6, INT_MAX and -INT_MAX, which leaves exactly -6. Had AAPL been
    // held at INT_MIN, the sum would be -7.
    EXPECT_EQ(acct.NetShares, -6);
}
