// Tests of the DDE engine: link transactions, control words and record requests, and the quote,
// alert and position values it sends to the links.
#include "tests/FrontEnd/TvlDde/engine_fixture.h"

#include "FrontEnd/TvlDde/SymbolText.h"

using namespace tvldde;
using tvl::dde::kCfText;
using tvl::dde::kCfXlTable;
using tvl::dde::kDdeFack;

namespace {
QuoteItemIn QItem(const std::string& sym, double last, double close) {
    QuoteItemIn q;
    q.sym = sym;
    q.lastPrice = last;
    q.close = close;
    q.presence = (last > 0 ? kHasLast : 0) | kHasClose;
    return q;
}
CPositionItem Pos(const std::string& sym, const std::string& acct) {
    CPositionItem p;
    p.Sym = sym;
    p.Acct = acct;
    p.SharesBot = 100;
    p.TicketsBot = 2;
    p.PositionCost = -1000;
    p.DollarsBot = 1000;
    return p;
}
}  // namespace

TEST_F(EngineFixture, TopicsAndLinkNames) {
    EXPECT_FALSE(engine->OnConnect("X"));
    const auto r = Open("R");
    EXPECT_FALSE(engine->OnAdviseStart(r, "R", "IBM,1", kCfText));
    EXPECT_EQ(engine->OnPoke(r, "R", "DONE", "Q"), 0u);
    EXPECT_FALSE(engine->OnRequest(r, "R", "REQUESTCHECK", kCfText));

    const auto q = Open("Q");
    EXPECT_FALSE(engine->OnAdviseStart(99, "Q", "IBM,1", kCfText));  // unknown conversation
    EXPECT_TRUE(engine->OnAdviseStart(q, "Q", "ibm,1", kCfText));
    EXPECT_TRUE(engine->OnAdviseStart(q, "Q", "IBM,0", kCfText));  // accepted, never a value
    EXPECT_TRUE(engine->OnAdviseStart(q, "Q", ",1", kCfText));
    EXPECT_TRUE(engine->OnAdviseStart(q, "Q", "BRK.*B,1", kCfXlTable));
    CLinks* l = engine->FindConversation(q);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->LinkCount(), 2u);
    ASSERT_NE(l->Group("IBM"), nullptr);
    ASSERT_NE(l->Group("BRK.b"), nullptr);
    // A text link subscribes at once; a table link waits for "DONE".
    EXPECT_EQ(subs, std::vector<std::string>{"+IBM"});
    EXPECT_EQ(engine->PendingSymbols().size(), 2u);

    const auto p = Open("P");
    EXPECT_TRUE(engine->OnAdviseStart(p, "P", "IBM_ACC_2,54", kCfText));
    EXPECT_TRUE(engine->OnAdviseStart(p, "P", "IBM,54", kCfText));
    ASSERT_NE(engine->FindConversation(p)->Group("IBM"), nullptr);
    EXPECT_EQ(engine->FindConversation(p)->Group("IBM")->accounts.count("ACC_2"), 1u);
    EXPECT_EQ(engine->FindConversation(p)->LinkCount(), 1u);
}

TEST_F(EngineFixture, ValuesArePostedOnlyOnChangeAndWhenPermitted) {
    const auto q = Open("Q");
    engine->OnAdviseStart(q, "Q", "IBM,1", kCfXlTable);
    engine->OnAdviseStart(q, "Q", "IBM,2", kCfXlTable);
    engine->OnAdviseStart(q, "Q", "IBM,14", kCfText);
    QuoteItemIn it = QItem("IBM", 101.5, 100);
    it.bid = 101;
    it.presence |= kHasBid;
    it.lastTradeTime = "093015";
    engine->OnQuoteRply({it});
    EXPECT_EQ(PostsOf("Q|IBM,1"), 1);
    EXPECT_EQ(PostsOf("Q|IBM,2"), 1);
    EXPECT_EQ(Text(q, "Q", "IBM,1"), "101.500000");
    EXPECT_EQ(Text(q, "Q", "IBM,14"), "09:30:15");
    EXPECT_EQ(engine->OnAdviseRequest(q, "Q", "IBM,1", kCfXlTable)->size(), 20u);
    EXPECT_EQ(engine->OnAdviseRequest(q, "Q", "IBM,14", kCfXlTable)->size(), 13u + 8u);
    EXPECT_FALSE(engine->OnAdviseRequest(q, "Q", "NOPE,1", kCfText));
    EXPECT_FALSE(engine->OnAdviseRequest(q, "P", "NOPE,1", kCfText));
    // The same bid again: no post.
    QuoteChangeIn c;
    c.sym = "IBM";
    c.bid = 101;
    c.bits = QuoteChangeIn::kBid;
    engine->OnQuoteMsg(c);
    EXPECT_EQ(PostsOf("Q|IBM,2"), 1);
    // An entitlement the station lacks: stored, not posted.
    c.entitlement = 5;
    c.bid = 102;
    engine->OnQuoteMsg(c);
    EXPECT_EQ(PostsOf("Q|IBM,2"), 1);
    EXPECT_EQ(Text(q, "Q", "IBM,2"), "102.000000");
}

TEST_F(EngineFixture, StoppingTheLastLinkUnsubscribesButDisconnectDoesNot) {
    const auto a = Open("Q");
    const auto b = Open("Q");
    engine->OnAdviseStart(a, "Q", "IBM,1", kCfText);
    engine->OnAdviseStart(b, "Q", "IBM,1", kCfText);
    subs.clear();
    engine->OnAdviseStop(a, "Q", "IBM,1");
    EXPECT_TRUE(subs.empty());  // b still links IBM
    EXPECT_EQ(engine->FindConversation(a)->Group("IBM"), nullptr);
    engine->OnAdviseStop(b, "Q", "IBM,1");
    EXPECT_EQ(subs, std::vector<std::string>{"-IBM"});

    const auto p = Open("P");
    engine->OnAdviseStart(p, "P", "MSFT_A1,54", kCfText);
    engine->OnAdviseStart(p, "P", "MSFT_A2,54", kCfText);
    engine->OnAdviseStop(p, "P", "MSFT_A1,54");
    EXPECT_EQ(engine->FindConversation(p)->Group("MSFT")->accounts.size(), 1u);
    engine->OnAdviseStop(p, "P", "MSFT_A2,54");
    EXPECT_EQ(engine->FindConversation(p)->Group("MSFT"), nullptr);
    EXPECT_EQ(subs.back(), "-MSFT");

    subs.clear();
    engine->OnAdviseStart(a, "Q", "IBM,1", kCfText);
    engine->OnDisconnect(a);
    EXPECT_EQ(subs, std::vector<std::string>{"+IBM"});
    EXPECT_EQ(engine->FindConversation(a), nullptr);
}

TEST_F(EngineFixture, ControlPokes) {
    const auto q = Open("Q");
    struct Case { const char* data; std::vector<std::string> registered; };
    const Case cases[] = {{"IBM,MSFT", {"IBM"}}, {"IBM,MSFT,", {"IBM", "MSFT"}}, {"*b*r*k.*b,", {"brk.b"}}};
    for (const auto& c : cases) {
        quoteRqsts.clear();
        EXPECT_EQ(engine->OnPoke(q, "Q", "REGARRAY", c.data), kDdeFack);
        ASSERT_EQ(quoteRqsts.size(), 1u) << c.data;
        EXPECT_EQ(quoteRqsts[0], c.registered) << c.data;
    }
    EXPECT_EQ(engine->PendingSnapshotCount(), 4u);
    quoteRqsts.clear();
    EXPECT_EQ(engine->OnPoke(99, "Q", "REGARRAY", "X,"), kDdeFack);  // unknown conversation: ignored
    EXPECT_TRUE(quoteRqsts.empty());

    struct Done { std::string data; std::vector<int> posted; };
    const Done dones[] = {{"Q", {kMsgRequestPendingQuotes}},
                          {"P", {kMsgRefreshPositions}},
                          {"", {kMsgRequestPendingQuotes, kMsgRefreshPositions}},
                          {"QP", {kMsgRequestPendingQuotes, kMsgRefreshPositions}},
                          {std::string("Q\0", 2), {kMsgRequestPendingQuotes}}};
    for (const auto& d : dones) {
        messages.clear();
        EXPECT_EQ(engine->OnPoke(99, "P", "DONE", d.data), kDdeFack);
        EXPECT_EQ(messages, d.posted) << d.data;
    }
    EXPECT_EQ(engine->OnPoke(q, "Q", "POKE_REQUEST_ALL", ""), kDdeFack);
    EXPECT_EQ(positionRqsts, 1);
    EXPECT_EQ(engine->PositionListState(), 0);
    EXPECT_EQ(engine->OnPoke(q, "Q", "WHATEVER", "x"), kDdeFack);
    EXPECT_EQ(engine->OnPoke(q, "X", "DONE", "Q"), 0u);
}

TEST_F(EngineFixture, ControlWordsFlashTheirIndicators) {
    std::vector<int> flashed;
    tvldde::EngineHost h;
    h.Flash = [&](int id) { flashed.push_back(id); };
    CDdeEngine e(h);
    e.OnConnectConfirm(1, "P");
    e.OnPoke(1, "P", "DONE", "X");
    e.OnPoke(1, "P", "POKE_REQUEST_ALL", "");
    e.OnPoke(1, "P", "POKE_REQUEST_NEW", "");
    e.OnPoke(1, "P", "REGARRAY", "A,");  // no indicator
    e.OnRequest(1, "P", "REQUESTCHECK", kCfText);
    e.OnRequest(1, "P", "REQUEST_NEW", kCfText);
    EXPECT_EQ(flashed, (std::vector<int>{kFlashDone, kFlashRequestAll, kFlashRequestNew, kFlashRequestCheck,
                                         kFlashNewPositions}));
}

TEST_F(EngineFixture, DoneRequestsPendingQuotesAndResendsSnapshots) {
    const auto a = Open("Q");
    const auto b = Open("Q");
    engine->OnAdviseStart(a, "Q", "IBM,1", kCfXlTable);
    engine->OnAdviseStart(a, "Q", "MSFT,1", kCfXlTable);
    engine->OnMessage(kMsgRequestPendingQuotes);
    ASSERT_EQ(quoteRqsts.size(), 1u);
    EXPECT_EQ(quoteRqsts[0], (std::vector<std::string>{"IBM", "MSFT"}));
    ASSERT_EQ(mdxRqsts.size(), 1u);
    EXPECT_TRUE(engine->PendingSymbols().empty());
    engine->OnQuoteRply({QItem("IBM", 10, 9)});
    EXPECT_EQ(Text(a, "Q", "IBM,1"), "10.000000");
    // A second conversation's new group has no snapshot yet, so "DONE" requests IBM again.
    engine->OnAdviseStart(b, "Q", "IBM,1", kCfXlTable);
    quoteRqsts.clear();
    engine->OnMessage(kMsgRequestPendingQuotes);
    ASSERT_EQ(quoteRqsts.size(), 1u);
    EXPECT_EQ(quoteRqsts[0], std::vector<std::string>{"IBM"});
    EXPECT_EQ(engine->OnRequest(a, "Q", "SOMETHING", kCfText), std::optional<std::string>(std::string(1, '\0')));
    EXPECT_FALSE(engine->OnRequest(a, "Q", "SOMETHING", kCfXlTable));
}

TEST_F(EngineFixture, RecordRequests) {
    const auto q = Open("Q");
    engine->SetRecordTimeout(std::chrono::milliseconds(50));
    // No answer in time: no data, and the group, the pending entry and the subscription stay.
    EXPECT_FALSE(engine->OnRequest(q, "Q", "~,IBM", kCfText));
    EXPECT_GT(pumps, 0);
    EXPECT_EQ(subs, std::vector<std::string>{"+IBM"});
    ASSERT_NE(engine->FindConversation(q)->Group("IBM"), nullptr);
    // The reply arrives later: the next request answers at once from the group.
    engine->OnQuoteRply({QItem("IBM", 10, 8)});
    subs.clear();
    const auto rec = engine->OnRequest(q, "Q", "~,IBM", kCfXlTable);
    ASSERT_TRUE(rec);
    EXPECT_EQ(*rec, std::string("IBM,10.000000,0.000000,0.000000,2.000000,0,0,0,0.000000,0.000000,0.000000,"
                                "8.000000,0,25.000000,") + '\0');
    EXPECT_TRUE(subs.empty());
    EXPECT_EQ(engine->ReceivedSnapshotCount(), 0u);

    // A request answers with the snapshot of the symbol it names, not the oldest one waiting.
    engine->OnPoke(q, "Q", "REGARRAY", "MSFT,A,");
    engine->OnQuoteRply({QItem("MSFT", 2, 1), QItem("A", 1, 1)});
    EXPECT_EQ(engine->ReceivedSnapshotCount(), 2u);
    const auto a = engine->OnRequest(q, "Q", "~,A", kCfText);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rfind("A,1.000000,", 0), 0u) << *a;
    EXPECT_FALSE(engine->OnRequest(q, "Q", "~,ZZZ", kCfText));  // MSFT's snapshot is not ZZZ's
    EXPECT_EQ(engine->ReceivedSnapshotCount(), 1u);
    // A reply that arrives while the request waits answers it.
    onPump = [this] { engine->OnQuoteRply({QItem("LATE", 5, 4)}); };
    engine->SetRecordTimeout(std::chrono::milliseconds(2000));
    const auto late = engine->OnRequest(q, "Q", "~,LATE", kCfText);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->rfind("LATE,5.000000", 0), 0u);

    // Without a close above 0 the record's percent field stays empty.
    onPump = [this] { engine->OnQuoteRply({QItem("NOCL", 5, -1)}); };
    const auto noClose = engine->OnRequest(q, "Q", "~,NOCL", kCfText);
    ASSERT_TRUE(noClose);
    EXPECT_EQ(*noClose, std::string("NOCL,5.000000,0.000000,0.000000,6.000000,0,0,0,0.000000,0.000000,0.000000,"
                                    "-1.000000,0,,") + '\0');

    // The spreadsheet leaves while its request waits: the wait ends without touching the conversation.
    onPump = [&] { engine->OnDisconnect(q); };
    EXPECT_FALSE(engine->OnRequest(q, "Q", "~,GONE", kCfText));
    EXPECT_EQ(engine->FindConversation(q), nullptr);
}

TEST_F(EngineFixture, QuoteReplyAndQuoteMessageValues) {
    const auto q = Open("Q");
    for (int t : {1, 2, 3, 4, 10, 13}) engine->OnAdviseStart(q, "Q", "X," + std::to_string(t), kCfXlTable);
    for (int t : {1, 4, 13}) engine->OnAdviseStart(q, "Q", "Y," + std::to_string(t), kCfXlTable);
    // X has only a close: it is the price. Y has neither: type 4 shows -1.
    QuoteItemIn x = QItem("X", 0, 20);
    QuoteItemIn y;
    y.sym = "Y";
    engine->OnQuoteRply({x, y});
    EXPECT_EQ(Text(q, "Q", "X,1"), "20.000000");
    EXPECT_EQ(Text(q, "Q", "X,4"), "0.000000");
    EXPECT_EQ(Text(q, "Q", "X,13"), "0.000000");
    EXPECT_EQ(Text(q, "Q", "Y,4"), "-1.000000");
    EXPECT_EQ(Text(q, "Q", "Y,1"), "-1.000000");  // never sent

    // The first trade of a group without an open becomes its open.
    QuoteChangeIn t;
    t.sym = "Y";
    t.lastPrice = 7;
    t.bits = QuoteChangeIn::kLast;
    engine->OnQuoteMsg(t);
    EXPECT_EQ(Text(q, "Q", "Y,1"), "7.000000");
    // Y's close is 0: %Chg is sent as an empty value, once, and not as inf.
    EXPECT_EQ(Text(q, "Q", "Y,13"), "");
    EXPECT_EQ(engine->OnAdviseRequest(q, "Q", "Y,13", kCfXlTable), XlTableText(""));
    engine->OnQuoteMsg(t);
    EXPECT_EQ(PostsOf("Q|Y,13"), 1);
    // An official closing price shows in 1, 2 and 3 until a later trade without it.
    t.sym = "X";
    t.lastPrice = 21;
    t.officialClose = 19.5;
    t.hasOfficialClose = true;
    engine->OnQuoteMsg(t);
    EXPECT_EQ(Text(q, "Q", "X,1"), "19.500000");
    EXPECT_EQ(Text(q, "Q", "X,2"), "19.500000");
    EXPECT_EQ(Text(q, "Q", "X,13"), "5.000000");
    t.hasOfficialClose = false;
    t.lastPrice = 22;
    engine->OnQuoteMsg(t);
    EXPECT_EQ(Text(q, "Q", "X,1"), "22.000000");
    EXPECT_EQ(Text(q, "Q", "X,2"), "19.500000");  // bid not carried: stays

    // A pre- or post-market trade counts only with the switch on.
    t.bits = QuoteChangeIn::kPrePost;
    t.lastPrice = 23;
    engine->OnQuoteMsg(t);
    EXPECT_EQ(Text(q, "Q", "X,1"), "22.000000");
    engine->SetPrePostTrades(true);
    engine->OnQuoteMsg(t);
    EXPECT_EQ(Text(q, "Q", "X,1"), "23.000000");
    QuoteItemIn ext = QItem("Y", 8, 6);
    ext.extLast = 8.5;
    ext.extFlags = 0x80;
    engine->OnQuoteRply({ext});
    EXPECT_EQ(Text(q, "Q", "Y,1"), "8.500000");
}

TEST_F(EngineFixture, FirstTradeOpensAndFundamentalsGoOnce) {
    const auto q = Open("Q");
    engine->OnAdviseStart(q, "Q", "Z,10", kCfXlTable);
    engine->OnAdviseStart(q, "Q", "Z,22", kCfXlTable);
    engine->OnAdviseStart(q, "Q", "Z,30", kCfText);
    QuoteItemIn z;
    z.sym = "Z";
    z.eps = 2;
    z.cusip = "123456789";
    engine->OnQuoteRply({z});
    QuoteChangeIn t;
    t.sym = "Z";
    t.lastPrice = 4;
    t.bits = QuoteChangeIn::kLast;
    engine->OnQuoteMsg(t);
    EXPECT_EQ(Text(q, "Q", "Z,10"), "4.000000");
    engine->OnQuoteMsg(t);
    EXPECT_EQ(PostsOf("Q|Z,22"), 1);
    EXPECT_EQ(PostsOf("Q|Z,30"), 1);
    EXPECT_EQ(Text(q, "Q", "Z,30"), "123456789");

    // Shares times price beyond 32 bits is the whole capitalisation.
    engine->OnAdviseStart(q, "Q", "BIG,25", kCfXlTable);
    QuoteItemIn big = QItem("BIG", 500, 400);
    big.sharesOutstanding = 2000000000;
    engine->OnQuoteRply({big});
    EXPECT_EQ(Text(q, "Q", "BIG,25"), "1000000000000.000000");
}

TEST_F(EngineFixture, PendingSnapshotListedTwiceMakesOneSnapshot) {
    const auto q = Open("Q");
    engine->OnPoke(q, "Q", "REGARRAY", "IBM,IBM,");
    engine->OnQuoteRply({QItem("IBM", 1, 1)});
    EXPECT_EQ(engine->ReceivedSnapshotCount(), 1u);
    EXPECT_EQ(engine->PendingSnapshotCount(), 1u);
    // A later link takes the snapshot's values.
    engine->OnAdviseStart(q, "Q", "IBM,11", kCfXlTable);
    EXPECT_EQ(engine->ReceivedSnapshotCount(), 0u);
    EXPECT_TRUE(engine->FindConversation(q)->Group("IBM")->valuesWaiting);
}

// A sheet that registers symbols and never links or asks for them: what waits for it stays within
// the bound, the oldest giving way with a log line, and the newest values are the ones kept.
TEST_F(EngineFixture, UnreadSnapshotsStayBounded) {
    constexpr std::size_t kMax = CSnapshotStore::kMaxSymbols;
    const auto q = Open("Q");
    const auto name = [](const char* p, std::size_t i) { return p + std::to_string(i); };
    std::string regarray;
    for (std::size_t i = 0; i < kMax + 100; ++i) regarray += name("U", i) + ",";
    engine->OnPoke(q, "Q", "REGARRAY", regarray);
    ASSERT_EQ(engine->PendingSnapshotCount(), kMax);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("100 registered symbols"), std::string::npos) << logs[0];
    // The forgotten oldest makes no snapshot; every symbol still waiting does, once.
    engine->OnQuoteRply({QItem("U0", 1, 1)});
    EXPECT_EQ(engine->ReceivedSnapshotCount(), 0u);
    std::vector<QuoteItemIn> reply;
    for (std::size_t i = 100; i < kMax + 100; ++i) reply.push_back(QItem(name("U", i), 5, 4));
    engine->OnQuoteRply(reply);
    EXPECT_EQ(engine->ReceivedSnapshotCount(), kMax);
    EXPECT_EQ(engine->PendingSnapshotCount(), 0u);
    // More symbols registered and answered: the oldest snapshots give way, the new ones are kept.
    logs.clear();
    engine->OnPoke(q, "Q", "REGARRAY", "V1,V2,");
    engine->OnQuoteRply({QItem("V1", 7, 6), QItem("V2", 8, 6)});
    EXPECT_EQ(engine->ReceivedSnapshotCount(), kMax);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("2 snapshots"), std::string::npos) << logs[0];
    engine->OnAdviseStart(q, "Q", "V2,1", kCfXlTable);
    engine->OnAdviseStart(q, "Q", "U100,1", kCfXlTable);
    const CLinks* links = engine->FindConversation(q);
    EXPECT_TRUE(links->Group("V2")->valuesWaiting);
    EXPECT_EQ(links->Group("V2")->last, 8);
    EXPECT_FALSE(links->Group("U100")->valuesWaiting);  // dropped: asked again at DONE
    EXPECT_EQ(engine->ReceivedSnapshotCount(), kMax - 1);
}

TEST_F(EngineFixture, AlertsAndMdxLists) {
    const auto q = Open("Q");
    for (int t : {16, 17, 18}) engine->OnAdviseStart(q, "Q", "IBM," + std::to_string(t), kCfXlTable);
    AlertIn a;
    a.sym = "IBM";
    a.kind = 2;
    a.sellQty = 5000;
    engine->OnAlertMsg(a);
    EXPECT_EQ(Text(q, "Q", "IBM,18"), "-5000.000000");
    EXPECT_EQ(PostsOf("Q|IBM,16"), 0);
    a.kind = 3u << 14;
    engine->OnAlertMsg(a);
    EXPECT_EQ(Text(q, "Q", "IBM,18"), "0.000000");
    a.kind = 0x20 | 1;
    a.buyQty = 700;
    a.indLow = 9.5;
    a.indHigh = 10.5;
    a.validity = 0x02;
    engine->OnAlertMsg(a);
    EXPECT_EQ(Text(q, "Q", "IBM,18"), "700.000000");
    EXPECT_EQ(Text(q, "Q", "IBM,17"), "10.500000");
    EXPECT_EQ(PostsOf("Q|IBM,16"), 0);
    // MDX list entries count both prices valid.
    a.validity = 0;
    a.indLow = 9.25;
    engine->OnMdxListRply({a});
    EXPECT_EQ(Text(q, "Q", "IBM,16"), "9.250000");
}

TEST_F(EngineFixture, PositionValues) {
    const auto p = Open("P");
    for (int t : {52, 54, 55, 57, 60, 65, 66, 67})
        engine->OnAdviseStart(p, "P", "IBM_A1," + std::to_string(t), kCfXlTable);
    const auto q = Open("Q");
    engine->OnAdviseStart(q, "Q", "IBM,1", kCfXlTable);
    CAcctItem acct;
    acct.Acct = "A1";
    acct.NetLiq = 5000;
    engine->SetAccount(acct);

    CPositionItem pos = Pos("IBM", "A1");
    pos.ClosePrice = 9.5;
    engine->OnPositionRply({pos});
    EXPECT_EQ(engine->PositionListState(), 2);
    EXPECT_TRUE(posts.empty());  // nothing is sent before "DONE"
    engine->OnMessage(kMsgRefreshPositions);
    EXPECT_EQ(Text(p, "P", "IBM_A1,54"), "100.000000");
    EXPECT_EQ(Text(p, "P", "IBM_A1,55"), "-50.000000");
    EXPECT_EQ(Text(p, "P", "IBM_A1,57"), "2.000000");
    EXPECT_EQ(Text(p, "P", "IBM_A1,65"), "10.000000");
    EXPECT_EQ(Text(p, "P", "IBM_A1,66"), "9.500000");
    EXPECT_EQ(Text(p, "P", "IBM_A1,67"), "4950.000000");
    const std::size_t sent = posts.size();
    engine->OnMessage(kMsgRefreshPositions);
    EXPECT_EQ(posts.size(), sent);  // nothing new

    // A quote changes 55, 60, 66 and 67 only.
    posts.clear();
    QuoteChangeIn t;
    t.sym = "IBM";
    t.lastPrice = 11;
    t.bits = QuoteChangeIn::kLast;
    engine->OnQuoteMsg(t);
    EXPECT_EQ(Text(p, "P", "IBM_A1,55"), "100.000000");
    EXPECT_EQ(Text(p, "P", "IBM_A1,60"), "100.000000");
    EXPECT_EQ(Text(p, "P", "IBM_A1,67"), "5100.000000");
    for (const auto& s : posts)
        EXPECT_TRUE(s == "P|IBM_A1,55" || s == "P|IBM_A1,60" || s == "P|IBM_A1,67" || s == "Q|IBM,1") << s;

    // Without a position cost the unrealized is 0 whatever the price.
    CPosGroup g;
    g.lastPrice = 50;
    g.position = 100;
    EXPECT_EQ(engine->UnrealizedPnl(40, g), 0.0);
    g.positionCost = -1000;
    g.lastPrice = 0;
    EXPECT_EQ(engine->UnrealizedPnl(0, g), -1000.0);

    // An account the last reply did not list: unrealized + realized.
    const auto p2 = Open("P");
    engine->OnAdviseStart(p2, "P", "IBM_B9,67", kCfXlTable);
    CPositionItem other = Pos("IBM", "B9");
    other.Real = 25;
    engine->OnPositionMsg(other);
    // No price and no close in p2's group: unrealized is the cost, -1000, plus realized 25.
    EXPECT_EQ(Text(p2, "P", "IBM_B9,67"), "-975.000000");
}

TEST_F(EngineFixture, PositionListAndNewPositions) {
    // A position message before any spreadsheet connects still updates the stored position.
    engine->OnPositionRply({Pos("IBM", "A1")});
    CPositionItem changed = Pos("IBM", "A1");
    changed.SharesBot = 300;
    engine->OnPositionMsg(changed);
    EXPECT_EQ(engine->StoredPositions().front().SharesBot, 300);

    const auto p = Open("P");
    EXPECT_EQ(engine->OnRequest(p, "P", "REQUESTCHECK", kCfText), std::optional<std::string>("IBM_A1,"));
    EXPECT_FALSE(engine->OnRequest(p, "P", "REQUESTCHECK", kCfText));  // state 1
    engine->OnPoke(p, "P", "POKE_REQUEST_ALL", "");
    EXPECT_FALSE(engine->OnRequest(p, "P", "REQUESTCHECK", kCfText));  // state 0
    engine->OnPositionRply({});
    EXPECT_EQ(engine->OnRequest(p, "P", "REQUESTCHECK", kCfText), std::optional<std::string>("EMPTY"));
    EXPECT_FALSE(engine->OnRequest(p, "P", "REQUESTCHECK", kCfText));  // once per reply
    engine->OnPositionRply({Pos("IBM", "A1"), Pos("MSFT", "A1")});
    EXPECT_EQ(engine->OnRequest(p, "P", "REQUESTCHECK", kCfText), std::optional<std::string>("IBM_A1,MSFT_A1,"));

    EXPECT_FALSE(engine->OnRequest(p, "P", "REQUEST_NEW", kCfText));
    EXPECT_TRUE(engine->FindConversation(p)->wantsNewPositions);
    engine->OnPositionMsg(Pos("IBM", "A2"));
    engine->OnPositionMsg(Pos("IBM", "A2"));
    EXPECT_EQ(engine->NewPositionCount(), 1u);
    EXPECT_EQ(engine->PositionListText(), "IBM_A1,MSFT_A1,IBM_A2,");
    EXPECT_EQ(engine->OnRequest(p, "P", "REQUEST_NEW", kCfText), std::optional<std::string>(std::string("IBM_A2,") + '\0'));
    EXPECT_EQ(engine->NewPositionCount(), 0u);
    EXPECT_EQ(engine->StoredPositions().front().Acct, "A2");

    // Pieces compare whole: IBM_A2, is new beside XIBM_A2, (and A_A2, beside BA_A2,).
    engine->OnPositionRply({Pos("XIBM", "A2"), Pos("BA", "A2")});
    for (const char* sym : {"IBM", "A"}) {
        CPositionItem m = Pos(sym, "A2");
        engine->OnPositionMsg(m);
    }
    EXPECT_EQ(engine->PositionListText(), "XIBM_A2,BA_A2,IBM_A2,A_A2,");
    EXPECT_EQ(engine->NewPositionCount(), 2u);
}

// Record requests that arrive while one waits (its event loop serves the bus) do not nest: each is
// answered at once (no data unless its snapshot is there) and its symbol is still asked for.
TEST_F(EngineFixture, RecordRequestsDoNotNest) {
    const auto q = Open("Q");
    engine->SetRecordTimeout(std::chrono::milliseconds(2000));
    int depth = 0, deepest = 0, nested = 0;
    std::vector<bool> nestedAnswers;
    onPump = [&] {
        deepest = std::max(deepest, ++depth);
        if (nested < 20) {
            ++nested;
            nestedAnswers.push_back(engine->OnRequest(q, "Q", "~,N" + std::to_string(nested), kCfText).has_value());
        } else {
            engine->OnQuoteRply({QItem("OUTER", 5, 4)});
        }
        --depth;
    };
    const auto outer = engine->OnRequest(q, "Q", "~,OUTER", kCfText);
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->rfind("OUTER,5.000000", 0), 0u);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(nestedAnswers, std::vector<bool>(20, false));
    EXPECT_NE(std::find(subs.begin(), subs.end(), "+N20"), subs.end());
}
