// Sends, routing and the windows' quote requests: the SunGard market table and the order-entry kind
// family; quote requests split by market and cut into batches of 100; replies go to a satellite
// before a window of the same identity, a satellite whose send fails is dropped; a taken requester
// identity is recognised.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/SendRules.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteAnswer.h"
#include "msg/control/RegisterMsg.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "msg/control/GeneralMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/topten/TopTenMsgs.h"
#include "tests/support/TempWorkDir.h"


#include <gtest/gtest.h>

using namespace tvl::shell;

// The suffix after the dot picks both the entitlement word and the bit. SONY.JP counts with
// 0x40000000 in f3 but not with the same bit in f4, ABI.BB and RNO.FP share bit 0x10 of f4, and
// IBM, having no suffix, stays false even with all bits of both words set.
TEST(SendRules, SungardMarketsByEntitlementBit)
{
    const struct {
        const char* sym;
        std::uint32_t f3, f4;
        bool sungard;
    } cases[] = {
        {"VOD.LN", 0, 0x1, true},      {"VOD.LN", 0, 0, false},          {"ABI.BB", 0, 0x10, true},
        {"RNO.FP", 0, 0x10, true},     {"SONY.JP", 0x40000000, 0, true}, {"SONY.JP", 0, 0x40000000, false},
        {"IBM", 0xffffffff, 0xffffffff, false}, {"0005.HK", 0, 0x2000, true}, {"BHP.AX", 0, 0x800, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SungardMarketEntitled(c.sym, c.f3, c.f4), c.sungard) << c.sym;
}

// Both loops run over the same seven kinds, so each pair is checked in both orders and each kind
// against itself, 49 checks in all. Outside that family a kind matches itself, as 118 does, but
// neither 101 nor its neighbour 119.
TEST(SendRules, OrderEntryKindsCountAsOne)
{
    for (int a : {101, 102, 124, 132, 135, 136, 141})
        for (int b : {101, 102, 124, 132, 135, 136, 141})
            EXPECT_TRUE(SameClientKind(a, b));
    EXPECT_TRUE(SameClientKind(118, 118));
    EXPECT_FALSE(SameClientKind(118, 101));
    EXPECT_FALSE(SameClientKind(119, 118));
}

namespace {

// One captured send. The symbols are copied out of the message, because RequestQuote leaves the
// caller's list empty when it returns.
struct Sent {
    std::string object;
    std::vector<std::string> syms;
};

// Members are destroyed in reverse order, so dir, declared first, is still there while global is
// torn down.
struct RequestsFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    CGlobal global;
    std::vector<Sent> sent;
    void SetUp() override
    {
        // Stands in for the network send and reports success. The cast is to a reference, so any
        // message other than a quote request throws and fails the test; tests that expect another
        // type install their own hook.
        global.Requests().m_Send = [this](CBaseMsg& msg, const std::string& object, int, bool) {
            auto& rqst = dynamic_cast<CQuoteRqstMsg&>(msg);
            sent.push_back({object, rqst.SymList});
            return true;
        };
    }
    // Adds up symbols over all sends on one object, not the sends themselves. Two batches of 100
    // would count as 200, so tests that care about batching look at sent directly.
    std::size_t CountFor(const std::string& object) const
    {
        std::size_t n = 0;
        for (const auto& s : sent)
            if (s.object == object)
                n += s.syms.size();
        return n;
    }
};

} // namespace

// 250 symbols split as 100 + 100 + 50, in the order they were added: the last entry of the third
// batch is S249, stored as the key "S249@E".
TEST_F(RequestsFixture, TwoHundredFiftySymbolsGoOutAsOneHundredOneHundredFifty)
{
    CQuoteRqstMsg rqst;
    rqst.Registering = true;
    for (int i = 0; i < 250; ++i)
        rqst.AddSym("S" + std::to_string(i), "E");
    global.Requests().RequestQuote(rqst, nullptr);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].syms.size(), 100u);
    EXPECT_EQ(sent[1].syms.size(), 100u);
    EXPECT_EQ(sent[2].syms.size(), 50u);
    EXPECT_EQ(sent[0].object, "-QUOTES-");
    EXPECT_EQ(sent[2].syms.back(), "S249@E");
    // The call uses up the list, so a caller must add its symbols again before reusing the
    // message.
    EXPECT_TRUE(rqst.SymList.empty());
}

TEST_F(RequestsFixture, MarketsGetTheirOwnObjects)
{
    CQuoteRqstMsg rqst;
    rqst.Registering = true;
    rqst.AddSym("IBM", "E");
    rqst.AddSym("EUR/USD", "E");
    rqst.AddSym("ESZ5", "E");
    rqst.AddSym("IBM", "O");
    rqst.AddSym("VOD.LN", "E");
    global.Requests().RequestQuote(rqst, nullptr);
    EXPECT_EQ(CountFor("-QUOTES-"), 1u);
    EXPECT_EQ(CountFor("-QUOTES.FOR-"), 1u); // "-MDQUOTES" goes out as "-QUOTES"
    EXPECT_EQ(CountFor("-QUOTES.FUT-"), 1u);
    EXPECT_EQ(CountFor("-QUOTES.OPT-"), 1u);
    EXPECT_EQ(CountFor("-QUOTES.LN-"), 1u);
    // Five symbols on five objects, one send each: no market is sent twice or with an empty list.
    EXPECT_EQ(sent.size(), 5u);
}

TEST_F(RequestsFixture, UnsubscribingSendsOnlyWhatNobodyElseWatches)
{
    CBaseFrame a, b;
    // Written straight into the table, so these subscriptions cause no sends and sent holds
    // nothing but the release.
    global.RegTable().Register("IBM@E", MsgTypes::QuoteMsg, &a);
    global.RegTable().Register("IBM@E", MsgTypes::QuoteMsg, &b);
    global.RegTable().Register("MSFT@E", MsgTypes::QuoteMsg, &a);
    CQuoteRqstMsg rqst;
    rqst.Registering = false;
    rqst.AddSym("IBM", "E");
    rqst.AddSym("MSFT", "E");
    // Pushed past AddSym, so it lacks the "@" part of a key. It must be skipped without stopping
    // the rest of the request.
    rqst.SymList.push_back("NOKEY");
    global.Requests().RequestQuote(rqst, &a);
    ASSERT_EQ(sent.size(), 1u);
    // IBM@E is held back because b is still registered for it; MSFT@E goes out since a was its one
    // holder.
    EXPECT_EQ(sent[0].syms, std::vector<std::string>{"MSFT@E"});
}

// Registering and releasing are not symmetric: two windows coming on give two sends, but only the
// second of two leaving gives one, so the count runs 1, 2, 2, 3.
TEST_F(RequestsFixture, NewsRegistrationsAlwaysGoAndAreReleasedByTheLastWindow)
{
    std::vector<std::pair<std::string, bool>> regs; // object sent on, registering
    // Replaces the fixture's hook, whose cast would throw on a registration. The checks inside run
    // for every send, the final release included.
    global.Requests().m_Send = [&](CBaseMsg& msg, const std::string& object, int, bool) {
        auto& reg = dynamic_cast<CRegisterMsg&>(msg);
        EXPECT_EQ(reg.RegisterObjects, std::vector<std::string>{"-NEWS-"});
        EXPECT_EQ(reg.RegisterMsgTypes, std::vector<MsgTypes>{MsgTypes::NewsHeadlineMsg});
        regs.emplace_back(object, reg.Registering);
        return true;
    };
    CBaseFrame a, b;
    auto call = [&](CBaseFrame& w, bool on) {
        CRegisterMsg owner;
        owner.Registering = on;
        owner.AddObject("-NEWS-", false);
        owner.AddMsgType(MsgTypes::NewsHeadlineMsg);
        owner.AddMsgType(MsgTypes::NewsHeadlineMsg); // a type goes once
        global.Requests().RegisterKeys(owner, &w, false);
    };
    call(a, true);
    call(b, true); // the stream is the quote servers': asked again for every window
    ASSERT_EQ(regs.size(), 2u);
    EXPECT_EQ(regs[1], std::make_pair(std::string("-NEWS-"), true));
    call(a, false); // b still reads the news
    EXPECT_EQ(regs.size(), 2u);
    call(b, false);
    ASSERT_EQ(regs.size(), 3u);
    EXPECT_EQ(regs[2], std::make_pair(std::string("-NEWS-"), false));
    EXPECT_FALSE(global.RegTable().ContainsKey("-NEWS-"));
}

// The registration is still entered in the local table, under the account as its key. Registering
// is left at its default, which the count of 1 shows to mean on.
TEST_F(RequestsFixture, AGeneralRegistrationWithoutAReadyOrderServerStaysLocal)
{
    CBaseFrame a;
    CRegisterMsg owner;
    owner.AddObject("DEMO-MARGIN", false);
    owner.AddMsgType(MsgTypes::PositionMsg);
    global.Requests().RegisterKeys(owner, &a, false);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(global.RegTable().CountWindows("DEMO-MARGIN", MsgTypes::PositionMsg), 1);
}

TEST(CacheAnswer, OnlyAStreamingRecordWithAQuoteAnswersAWindow)
{
    auto record = [](bool subscribed, std::uint8_t prices, const char* sym, char instrument) {
        CQuoteInfo q;
        q.Subscribed = subscribed;
        q.PriceFlags[0] = prices;
        q.Sym = sym;
        q.Instrument = instrument;
        return q;
    };
    // The incomplete column is the second argument, whether a partial quote will do: 0x40 alone
    // passes only with it set. The rows for a lost stream, an empty symbol and a future set it
    // too, so their refusal cannot come from the price flags.
    const struct {
        CQuoteInfo q;
        bool incomplete, usable;
    } cases[] = {
        {record(true, 0x02, "MSFT", 'E'), false, true},
        {record(false, 0x07, "MSFT", 'E'), true, false},  // its stream was lost
        {record(true, 0x40, "MSFT", 'E'), false, false},  // a close only: incomplete
        {record(true, 0x40, "MSFT", 'E'), true, true},
        {record(true, 0x07, "", 'E'), true, false},       // never filled
        {record(true, 0x07, "ESZ5", 'F'), true, false},   // futures always go to the server
        {record(true, 0x01, "IBM.O", 'O'), false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tvl::cache::IsUsableForAnswer(c.q, c.incomplete), c.usable) << c.q.Sym << " " << int(c.q.PriceFlags[0]);
}

TEST_F(RequestsFixture, TopTenUnregistrationWhileASatelliteHoldsTheKeySendsNothing)
{
    std::vector<std::string> objects;
    global.Requests().m_Send = [&](CBaseMsg&, const std::string& object, int, bool) {
        objects.push_back(object);
        return true;
    };
    CBaseFrame window;
    CTopTenRqstMsg rqst;
    rqst.Sym = "-TOPTEN.NYSE-";
    rqst.Registering = 1;
    global.Requests().RequestTopTen(rqst, &window);
    global.Requests().RequestTopTen(rqst, &window); // the entry exists: nothing more
    EXPECT_EQ(objects.size(), 1u);
    CDataSocket satellite(nullptr);
    global.SatelliteRegistry().Register(rqst.Sym, MsgTypes::TopTenMsg, &satellite);
    rqst.Registering = 0;
    global.Requests().RequestTopTen(rqst, &window);
    EXPECT_EQ(objects.size(), 1u);
    // The registry holds a plain pointer and global outlives this local socket, so the entry must
    // go before the socket does.
    global.SatelliteRegistry().RemoveSocket(&satellite);
}

// A spread lives in the cache while a window shows it: tied to its legs' quote records, whose
// quotes are asked for; the last window leaving (also by closing) unties and drops it.
TEST_F(RequestsFixture, SpreadsFollowTheirLegsWhileAWindowShowsThem)
{
    // The definition has to be on disk before PAIR is asked for; the name and its two legs are the
    // first three fields.
    dir.write("$TvlSpreads.dat", tvl::cache::EncodeTextLines({"PAIR,IBM,MSFT,0,0,0,0,0,0,1,1,1"}));
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    global.AttachCache(&cache);
    CBaseFrame a, b;

    global.Requests().RequestSpread("NONE", &a, true); // no definition: nothing
    EXPECT_EQ(cache.FindSpreadInfo("NONE"), nullptr);
    EXPECT_TRUE(sent.empty());

    global.Requests().RequestSpread("PAIR", &a, true);
    CSpreadInfo* spread = cache.FindSpreadInfo("PAIR");
    ASSERT_NE(spread, nullptr);
    ASSERT_NE(spread->m_pLeg1, nullptr);
    ASSERT_NE(spread->m_pLeg2, nullptr);
    EXPECT_EQ(spread->m_pLeg1->Spreads, std::vector<CSpreadInfo*>{spread});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].syms.size(), 2u); // both legs

    global.Requests().RequestSpread("PAIR", &b, true);
    EXPECT_EQ(spread->m_Windows, (std::vector<CBaseFrame*>{&a, &b}));
    global.Requests().RequestSpread("PAIR", &a, false);
    ASSERT_EQ(cache.FindSpreadInfo("PAIR"), spread);

    // Taken before the window closes, because the spread is dropped then and may no longer be
    // read; the leg's own record stays in the cache.
    CQuoteInfo* leg = spread->m_pLeg1;
    // b is put in the frame list so that it leaves through RemoveFrame, the way a closing window
    // does, and not through a second RequestSpread with false.
    global.m_FrameList.push_back(&b);
    global.Frames().RemoveFrame(&b);
    EXPECT_EQ(cache.FindSpreadInfo("PAIR"), nullptr);
    EXPECT_TRUE(leg->Spreads.empty());
    // global outlives the local cache and must let go of it first.
    global.AttachCache(nullptr);
}

TEST(Routing, RepliesFindTheirRequesterAndTakenIdsAreKnown)
{
    tvltest::TempWorkDir dir;
    CGlobal global;
    CBaseFrame window;
    global.m_FrameList.push_back(&window);
    const std::uint32_t id = window.GetIdentity();
    // Zero would make the checks below meaningless, since IsRequesterIdInUse counts 0 as taken.
    ASSERT_NE(id, 0u);

    CGeneralMsg reply;
    reply.DestThreadId = static_cast<std::int32_t>(id);
    RouteTarget t = global.RouteMsg(reply);
    EXPECT_EQ(t.kind, RouteTarget::Window);
    EXPECT_EQ(t.window, &window);
    EXPECT_TRUE(global.IsRequesterIdInUse(id));
    // The second argument leaves one window out of the search, so a window does not collide with
    // its own identity.
    EXPECT_FALSE(global.IsRequesterIdInUse(id, &window));
    EXPECT_TRUE(global.IsRequesterIdInUse(0));

    // A satellite with the same identity comes first; its failed send drops it and nobody gets it.
    auto satellite = std::make_unique<CDataSocket>(nullptr);
    satellite->ThreadId = static_cast<int>(id);
    // The bad state is what makes the send fail without a real connection.
    satellite->State = SocketStates::Bad;
    // Ownership moves into global on the next line; the plain pointer serves for the registration
    // and is not used once RouteMsg has dropped the socket.
    CDataSocket* raw = satellite.get();
    global.AddClientSocket(std::move(satellite));
    global.SatelliteRegistry().Register("IBM@E", MsgTypes::QuoteMsg, raw);
    t = global.RouteMsg(reply);
    // The reply does not fall back to the window, although it is still listed under the same
    // identity.
    EXPECT_FALSE(t);
    EXPECT_TRUE(global.ClientSockets().empty());
    EXPECT_FALSE(global.SatelliteRegistry().ContainsKey("IBM@E"));

    // A window that has gone returns none.
    global.m_FrameList.clear();
    // The window object still exists here; leaving the frame list is enough to make it unreachable
    // and to free its identity.
    EXPECT_FALSE(global.RouteMsg(reply));
    EXPECT_FALSE(global.IsRequesterIdInUse(id));
}

// For trader AB, "ab" passes while m_bCxlAllByTrader is off; once it is on, case matters and only
// the exact "AB" passes of the two.
TEST(GlobalHelpers, CancelRightsAndClosingWithoutSaving)
{
    tvltest::TempWorkDir dir;
    CGlobal global;
    global.m_strTraderId = "AB";
    EXPECT_TRUE(global.IsCancelAllowedForTrader("ab"));
    global.m_bCxlAllByTrader = true;
    EXPECT_FALSE(global.IsCancelAllowedForTrader("ab"));
    EXPECT_TRUE(global.IsCancelAllowedForTrader("AB"));

    // Only the DDE program is connected: nobody is told, and it stays.
    auto dde = std::make_unique<CDataSocket>(nullptr);
    dde->ProcessType = 119;
    global.AddClientSocket(std::move(dde));
    CBaseFrame window;
    global.m_FrameList.push_back(&window);
    // False means no satellite was told. The window in the frame list does not change that answer.
    EXPECT_FALSE(global.CloseAllWithoutSaving());
    EXPECT_EQ(global.ClientSockets().size(), 1u);
}
