// The dispatcher's tables: type x link x destination -> handler, route or default branch; the
// routing exemptions, ignored types, undecodable bodies and the satellites' allow-list.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/dispatch/FakeDispatchHost.h"

using namespace dispatchtest;

namespace {

// A bare message of a type, with a destination thread when asked.
std::unique_ptr<CBaseMsg> Bare(int type, int dest) {
    auto m = std::make_unique<CBaseMsg>();
    const std::string routing = dest != 0 ? "3=OBJ~11=" + std::to_string(dest) + "~12=1~" : std::string("3=OBJ~12=1~");
    EXPECT_TRUE(tvltest::ReceiveFrame(tvltest::TextFrame(type, routing), *m));
    return m;
}

struct Case {
    int type;
    int dest;
    bool quoteLink;
    std::vector<std::string> expect;
};

} // namespace

TEST(Dispatcher, RoutesHandlesOrDistributesByTypeLinkAndDestination) {
    const std::vector<Case> cases = {
        // An addressed order update is only routed: no cache, no events.
        {19, 5, false, {"Route(19)"}},
        {19, 0, false, {"Received(19)", "Distribute(19,-)"}},
        // Exempt on the order link: the handler runs although the reply is addressed.
        {31, 5, false, {"Received(31)", "Distribute(31,-)"}},
        // A quote-link type on the order link takes the default branch: distributed by its key.
        {16, 0, false, {"Received(16)", "Distribute(16,-)"}},
        // Ignored types are consumed, addressed or not.
        {27, 0, false, {}},
        {27, 0, false, {}},
        {102, 0, false, {}},
        {138, 0, false, {}},
        // Unknown types take the default branch on both links.
        {200, 0, false, {"Received(200)", "Distribute(200,-)"}},
        {200, 0, true, {"Received(200)", "Distribute(200,-)"}},
        {0, 0, true, {"Received(0)", "Distribute(0,-)"}},
        // Quote link: 15 is exempt from routing (its handler caches it and hands it to its
        // requester), 16 is not.
        {15, 5, true, {"StoreQuoteReply(qcs)", "RouteReply"}},
        {16, 5, true, {"Route(16)"}},
        {27, 0, true, {"Received(27)", "Distribute(27,-)"}},
    };
    for (const Case& c : cases) {
        FakeHost host;
        tvl::dispatch::CMsgHandler handler(host);
        auto msg = Bare(c.type, c.dest);
        if (c.quoteLink)
            handler.ProcessQcs(*msg, host.Qcs());
        else
            handler.ProcessCs(*msg, host.Cs());
        EXPECT_EQ(host.calls, c.expect) << "type " << c.type << " dest " << c.dest << " quote " << c.quoteLink;
        EXPECT_EQ(host.queueCount, c.quoteLink ? 1 : 0);
    }
}

TEST(Dispatcher, AddressedLogoutStillReachesItsHandler) {
    FakeHost host;
    tvl::dispatch::CMsgHandler handler(host);
    CLogoutMsg logout;
    logout.DestThreadId = 9;
    auto received = Received(logout);
    handler.ProcessCs(*received, host.Cs());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Disconnect(11,-1,1,)"}));
}

TEST(Dispatcher, UndecodableBodyIsNotDispatched) {
    FakeHost host;
    tvl::dispatch::CMsgHandler handler(host);
    CBaseMsg received;
    ASSERT_TRUE(tvltest::ReceiveFrame(tvltest::TextFrame(32, "3=X~12=1~146=90004~147~"), received));
    handler.ProcessCs(received, host.Cs());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.forms.errors, (std::vector<int>{32}));
}

TEST(Dispatcher, SatellitesPassOnlyTheirOwnTypes) {
    struct Row {
        int type;
        bool passes;
    };
    const std::vector<Row> rows = {{3, true},  {4, true},   {5, true},   {6, true},   {14, true},  {32, true},
                                   {36, true}, {48, true},  {68, true},  {71, true},  {91, true},  {2, false},
                                   {19, false}, {60, false}, {163, false}, {200, false}, {25, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(tvl::dispatch::CMsgHandler::SatelliteMayPass(r.type), r.passes) << r.type;
        if (r.passes)
            continue;
        FakeHost host;
        tvl::dispatch::CMsgHandler handler(host);
        auto msg = Bare(r.type, 0);
        handler.ProcessCs(*msg, host.Sat());
        ASSERT_EQ(host.calls.size(), 1u) << r.type;
        EXPECT_EQ(host.calls[0].rfind("Log(Message type " + std::to_string(r.type) + " from a satellite dropped", 0), 0u)
            << host.calls[0];
    }
    // The server may send the same types.
    FakeHost host;
    tvl::dispatch::CMsgHandler handler(host);
    auto msg = Bare(60, 0);
    handler.ProcessCs(*msg, host.Cs());
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.front(), "Received(60)");
}
