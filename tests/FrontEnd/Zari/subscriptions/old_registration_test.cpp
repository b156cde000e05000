// The satellite registry: return rules, forwarding encoded once and compact where the type allows,
// and the quote unsubscriptions of a closing connection.
#include "FrontEnd/Zari/subscriptions/OldRegistration.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "tests/FrontEnd/Zari/subscriptions/SubsFakes.h"

#include <gtest/gtest.h>

#include <map>

using namespace substest;
using M = MsgTypes;

namespace {

// Joins the satellite registry to a window table, an automation table and a recording upstream, so
// each test can decide who else watches a key and then read from the log what was unsubscribed.
struct OldRegistrationTest : ::testing::Test {
    OldRegistrationTest()
    {
        reg.SetWindowTable(&windows);
        reg.SetAutomationTable(&ax);
        reg.SetUpstream(&upstream);
        // The link runs both ways: the registry consults the windows, and the window table is
        // given the registry in turn.
        windows.SetSatelliteRegistry(&reg);
    }
    COldRegistration reg;
    CRegTable windows;
    FakeAx ax;
    FakeUpstream upstream;
    FakeConnection one, two;
};

// Register returns true only for the first connection of a key and type, and false for orders and
// basket orders even under a new key. Deregister returns true when the entry loses its last
// connection or the key is unknown, and false when the type is missing, the connection was not in
// it or others remain.
TEST_F(OldRegistrationTest, RegisterAndDeregisterReturnRules)
{
    EXPECT_TRUE(reg.Register("IBM@E", M::QuoteMsg, &one));
    EXPECT_FALSE(reg.Register("IBM@E", M::QuoteMsg, &two));
    EXPECT_FALSE(reg.Register("IBM@E", M::QuoteMsg, &one));
    // Registering the same connection twice keeps it once, so three calls leave two sockets, and
    // the connection's own list holds a single entry.
    EXPECT_EQ(reg.Lookup("IBM@E")->front()->SocketList.size(), 2u);
    EXPECT_EQ(one.RegList.size(), 1u);
    EXPECT_TRUE(reg.Register("IBM@E", M::BookUpdateMsg, &one));  // new type under a known key
    EXPECT_FALSE(reg.Register("ACCT9", M::OrderMsg, &one));
    EXPECT_FALSE(reg.Register("ACCT8", M::BasketOrderMsg, &one));

    EXPECT_TRUE(reg.Deregister("NEVER", M::QuoteMsg, &one));
    EXPECT_FALSE(reg.Deregister("IBM@E", M::NewsHeadlineMsg, &one));
    EXPECT_FALSE(reg.Deregister("IBM@E", M::BookUpdateMsg, &two));
    EXPECT_FALSE(reg.Deregister("IBM@E", M::QuoteMsg, &one));  // two remains
    EXPECT_TRUE(reg.Deregister("IBM@E", M::QuoteMsg, &two));
    // The key lives as long as any type stands under it; here the book entry still holds it after
    // the quotes are gone.
    EXPECT_TRUE(reg.ContainsKey("IBM@E"));
    EXPECT_TRUE(reg.Deregister("IBM@E", M::BookUpdateMsg, &one));
    EXPECT_FALSE(reg.ContainsKey("IBM@E"));
    EXPECT_TRUE(two.RegList.empty());
}

TEST_F(OldRegistrationTest, DispatchSendsTheTextFormOnceEncodedToEveryConnection)
{
    reg.Register("IBM@E", M::QuoteMsg, &one);
    reg.Register("IBM@E", M::QuoteMsg, nullptr);  // empty entries are skipped
    reg.Register("IBM@E", M::QuoteMsg, &two);
    CQuoteMsg quote;
    quote.Sym = "IBM";
    quote.Object = "IBM@E";
    // The result counts the connections sent to, so the null entry between the two adds nothing.
    EXPECT_EQ(reg.Dispatch(quote, quote.Object), 2);
    std::string expected;
    ASSERT_TRUE(quote.TvlEncode(expected));
    ASSERT_EQ(one.sent.size(), 1u);
    EXPECT_EQ(one.sent[0], expected);
    EXPECT_EQ(two.sent[0], expected);
    EXPECT_EQ(reg.Dispatch(quote, "MSFT@E"), 0);
    CBookUpdateMsg book;
    book.Object = "IBM@E";
    EXPECT_EQ(reg.Dispatch(book, "IBM@E"), 0);  // type not registered
}

// Calls the compact encoder directly to get the expected bytes. A result of zero or less becomes
// an empty string, which the test rejects before comparing.
template <class T>
std::string CompactOf(T& msg)
{
    std::string out;
    return msg.TvlEncode2(out) > 0 ? out : std::string();
}

TEST_F(OldRegistrationTest, CompactMessagesGoCompactOnlyForTypesWithACompactEncoder)
{
    CQuoteMsg quote;
    quote.Sym = "IBM";
    quote.Object = "IBM@E";
    CBookUpdateMsg book;
    book.Sym = "IBM";
    book.Object = "IBM@N";
    CQuote2Msg quote2;
    quote2.Sym = "MSFT";
    quote2.Object = "MSFT@E";
    const struct {
        CBaseMsg* msg;
        MsgTypes type;
        std::string compact;
    } cases[] = {{&quote, M::QuoteMsg, CompactOf(quote)},
                 {&book, M::BookUpdateMsg, CompactOf(book)},
                 {&quote2, M::Quote2Msg, CompactOf(quote2)}};
    for (const auto& c : cases) {
        // A fresh connection for each case keeps its sent list to that case's single message.
        FakeConnection satellite;
        reg.Register(c.msg->Object, c.type, &satellite);
        c.msg->Encoding = '2';
        ASSERT_FALSE(c.compact.empty());
        EXPECT_EQ(reg.Dispatch(*c.msg, c.msg->Object), 1) << c.msg->Object;
        ASSERT_EQ(satellite.sent.size(), 1u);
        EXPECT_EQ(satellite.sent[0], c.compact) << c.msg->Object;
        // The registry holds a pointer to this local connection, so it must be taken out before
        // the loop body ends and destroys it.
        reg.RemoveSocket(&satellite);
    }

    reg.Register("-SCANNER-", M::ScannerMsg, &one);
    CScannerMsg scan;
    scan.Object = "-SCANNER-";
    scan.Encoding = '2';
    // The scanner message asks for the compact form but is not sent at all: there is no falling
    // back to the text form, and the count is 0.
    EXPECT_EQ(reg.Dispatch(scan, "-SCANNER-"), 0);
    EXPECT_TRUE(one.sent.empty());
}

// Of the five keys the closing connection held, only MSFT@E has no other watcher and an '@', so it
// alone is unsubscribed. IBM@E still has the second satellite, GE@E a window and T@E an automation
// key.
TEST_F(OldRegistrationTest, RemoveSocketUnsubscribesQuoteKeysNobodyElseWatches)
{
    FakeWindow window("w", nullptr);
    reg.Register("IBM@E", M::QuoteMsg, &one);
    reg.Register("IBM@E", M::QuoteMsg, &two);
    reg.Register("MSFT@E", M::QuoteMsg, &one);
    reg.Register("GE@E", M::QuoteMsg, &one);
    windows.Register("GE@E", M::QuoteMsg, &window);  // a window still watches
    reg.Register("T@E", M::QuoteMsg, &one);
    ax.keys.insert("T@E");                           // an automation object still watches
    reg.Register("-NEWS-", M::NewsHeadlineMsg, &one);  // no '@': nobody unsubscribes it here

    reg.RemoveSocket(&one);
    EXPECT_TRUE(one.RegList.empty());
    EXPECT_EQ(upstream.log, std::vector<std::string>{"client-quote MSFT@E"});
    // Keys that caused no request leave the registry all the same; a watcher elsewhere holds back
    // only the upstream message.
    for (const char* key : {"MSFT@E", "GE@E", "T@E", "-NEWS-"})
        EXPECT_FALSE(reg.ContainsKey(key)) << key;

    CQuoteMsg quote;
    quote.Object = "IBM@E";
    // The connection that stayed still gets its quotes after its neighbour was removed from the
    // same entry.
    EXPECT_EQ(reg.Dispatch(quote, "IBM@E"), 1);
    EXPECT_TRUE(one.sent.empty());
    EXPECT_EQ(two.sent.size(), 1u);

    // The last satellite of IBM@E leaves: one quote request naming the key.
    reg.RemoveSocket(&two);
    EXPECT_EQ(upstream.log.back(), "client-quote IBM@E");
    EXPECT_FALSE(reg.ContainsKey("IBM@E"));
}

} // namespace

namespace {

TEST_F(OldRegistrationTest, WalkShowsEveryKeyWithItsTypesAndConnections)
{
    reg.Register("IBM@E", M::QuoteMsg, &one);
    reg.Register("IBM@E", M::QuoteMsg, &two);
    reg.Register("IBM@E", M::BookUpdateMsg, &two);
    reg.Register("MSFT@E", M::QuoteMsg, &one);
    // Removing the first connection leaves one socket in the IBM@E quote entry, empties MSFT@E and
    // does not touch the book entry, which held only the second connection.
    reg.RemoveSocket(&one);

    // Copies the walk into plain values: the map makes the order of keys irrelevant, while each
    // vector keeps the order of types within its key.
    std::map<std::string, std::vector<std::pair<M, std::size_t>>> seen;
    reg.ForEachKey([&](const std::string& key, const COldRegistration::TypeList& types) {
        for (const auto& t : types)
            seen[key].emplace_back(t->MsgType, t->SocketList.size());
    });
    // The closed connection's only key went with it; IBM keeps its types in subscription order.
    ASSERT_EQ(seen.count("MSFT@E"), 0u);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen["IBM@E"], (std::vector<std::pair<M, std::size_t>>{{M::QuoteMsg, 1}, {M::BookUpdateMsg, 1}}));
    EXPECT_EQ(reg.Lookup("IBM@E")->front()->SocketList.front(), &two);
}

} // namespace
