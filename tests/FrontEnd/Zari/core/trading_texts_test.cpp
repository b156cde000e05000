// Order colours and settlement texts, risk-limit breaches and their state requests, decode errors
// by connection, satellite owners, the quote connections' text and server time stamps.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

#include "msg/account/AcctItem.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "utility/convert/CTime.h"

using tvltest::CoreTest;

namespace {

// Exercises the core's colour, text and time helpers through their return values, and its actions
// through what the host records. A test first fills host, cache or settings, then calls core, and
// last compares host.events, a list of strings in call order, and host.sent, the requests that
// went out. Risk works the same way but starts each test with one account that is also in the
// cache.
class Texts : public CoreTest {};

// Red sits in the lowest byte and blue in the third, so Rgb(228, 114, 0) is 0x0072E4. Arguments
// must stay within 0 to 255, because nothing is masked and a larger value would spill into the
// next channel.
constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

TEST_F(Texts, OrderColoursByStatusAndContext) {
    COrderUpdateItem o;
    // A null order is accepted and yields a colour that no case in the table below produces.
    EXPECT_EQ(core.OrderStatusColour(nullptr, 7), 0x123456u);
    struct Case {
        int status;
        int cum;
        std::uint32_t c7, c100, std;
    } cases[] = {
        {13, 10, Rgb(64, 128, 64), Rgb(128, 255, 128), Rgb(128, 255, 128)},  // executed but live
        {10, 10, Rgb(0, 128, 0), Rgb(64, 255, 64), Rgb(32, 255, 32)},
        {14, 0, Rgb(128, 128, 0), Rgb(255, 255, 32), Rgb(255, 255, 32)},
        {8, 0, Rgb(128, 128, 128), Rgb(176, 176, 176), Rgb(176, 176, 176)},
        {13, 0, Rgb(0, 0, 0), Rgb(230, 230, 230), Rgb(255, 255, 255)},
        {16, 0, Rgb(228, 114, 0), Rgb(255, 169, 83), Rgb(255, 169, 83)},
        {12, 0, Rgb(255, 0, 0), Rgb(255, 72, 72), Rgb(255, 64, 64)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The same order object serves every case, so both fields are set each time; otherwise the
        // executed quantity of the case before would pick the wrong colour. Status 13 shows it:
        // green with 10 executed, black in context 7 with none.
        o.Status = c.status;
        o.CumExecQty = c.cum;
        EXPECT_EQ(core.OrderStatusColour(&o, 7), c.c7);
        EXPECT_EQ(core.OrderStatusColour(&o, 11), c.c7);
        EXPECT_EQ(core.OrderStatusColour(&o, 100), c.c100);
        EXPECT_EQ(core.OrderStatusColour(&o, 0), c.std);
    }
}

TEST_F(Texts, SettlementAndOrderTypeLetters) {
    COrderMsg o;
    EXPECT_EQ(core.GetSettlementText(o), "");
    // The flag alone gives "T+1". It stays set for the next two checks, where the date text takes
    // over: "1" becomes "Cash" and eight digits become month/day/year.
    o.OrderFlags = 0x40;
    EXPECT_EQ(core.GetSettlementText(o), "T+1");
    o.SettlementDate = "1";
    EXPECT_EQ(core.GetSettlementText(o), "Cash");
    o.SettlementDate = "20261231";
    EXPECT_EQ(core.GetSettlementText(o), "12/31/26");
    EXPECT_EQ(CGlobalCore::OrderTypeLetter(7), 'P');
    // A type without a letter gives the character 0, not a blank.
    EXPECT_EQ(CGlobalCore::OrderTypeLetter(5), 0);
}

class Risk : public CoreTest {
protected:
    Risk() {
        acct.Acct = "A1";
        // Two bits are set so that clearing one leaves a visible rest in the request.
        acct.Flags3 = 0x0C;
        host.orderConnection = &order;
        // The key must equal acct.Acct, since the breach test looks the armed flags up under it.
        cache->m_mapAcctItemInfo.Set("A1", std::make_unique<CItemInfo>());
    }
    CAcctItem acct;
    int order = 0;
};

TEST_F(Risk, BreachClearsItsFlagShowsThePopupAndAsksForTheState) {
    acct.MinBalAction = 'C';
    // Limit 1 is the minimum balance: it selects MinBalAction and MinBalArmed and leaves the
    // maximum loss armed. The last argument becomes the start of the popup text.
    core.OnRiskLimitBreached(acct, 1, nullptr, "Limit: ");
    auto* info = cache->m_mapAcctItemInfo.Find("A1")->get();
    EXPECT_TRUE(info->MaxLossArmed);
    EXPECT_FALSE(info->MinBalArmed);
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events[0], "popup 160 Limit: R6569");
    ASSERT_EQ(host.sent.size(), 1u);
    // Bit 3 of Flags3 is cleared (0x0C -> 0x04); fields 0xA; origin from the stamped source.
    EXPECT_EQ(host.sent[0], "A1 C 502 2 Min Balance 4 10 TRADER1 host1 10.0.0.1");
}

TEST_F(Risk, NoActionMeansNoRequestAndAnInformationPopup) {
    acct.MaxLossAction = 'N';
    core.OnRiskLimitBreached(acct, 0, nullptr, "");
    // The whole list is compared, so an extra event would fail the test too.
    EXPECT_EQ(host.events, std::vector<std::string>{"popup 170 R3092"});
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(Risk, NotedActionExtendsTheTextAndSkipsAnUnchangedState) {
    acct.LmpAction = 'D';
    std::string text = "Loss: ";
    // The text is passed by reference and extended in place. Action 'D' asks for state 1, where
    // 'C' in the breach test asks for state 2.
    core.NoteRiskLimitAction(acct, 2, text);
    EXPECT_EQ(text, "Loss: R6570");
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0], "A1 C 502 1 Loss From Max Profit 4 10 TRADER1 host1 10.0.0.1");
    acct.AcctStatus = 1;  // already in state 1: nothing more is asked
    core.NoteRiskLimitAction(acct, 2, text);
    EXPECT_EQ(host.sent.size(), 1u);
    host.stampOk = false;  // no order connection: nothing is sent
    // The status goes back to 0 so that the unchanged-state rule cannot be what stops the request;
    // only the failed stamp is left to do it.
    acct.AcctStatus = 0;
    core.NoteRiskLimitAction(acct, 2, text);
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(Texts, DecodeErrorsByConnection) {
    // Only the addresses matter, as identities of the connections, so the integers need no value.
    int order, quote, satellite;
    host.orderConnection = &order;
    host.quotes = {{&quote, "NA", "q1", 1}};
    host.clients = {{&satellite, 119}};
    host.strings[6633] = "Bad %s";
    CGeneralMsg msg;
    core.ReportDecodeError(&order, &msg);
    core.ReportDecodeError(&quote, &msg);
    core.ReportDecodeError(&satellite, &msg);
    // The order connection is dropped with the formatted text and the quote connection is closed,
    // while the satellite's error leaves no event.
    EXPECT_EQ(host.events, (std::vector<std::string>{"disconnect 8 Bad GeneralMsg", "close quote 4"}));
}

TEST_F(Texts, SatelliteOwnerIsTheMainWindow) {
    int window, satellite;
    EXPECT_EQ(core.ActivateSatelliteWindow(nullptr, &window), &window);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(core.ActivateSatelliteWindow(&satellite, &window), host.mainWindow);
    EXPECT_EQ(host.events, (std::vector<std::string>{"raise", "notify 15"}));
}

TEST_F(Texts, QuoteConnectionsAndHosts) {
    int q1, q2, q3, order;
    // The second entry has no host and is left out of the text. The third shares its host with the
    // order connection, which wins the lookup of "h3".
    host.quotes = {{&q1, "NA", "h1", 5000}, {&q2, "LA", "", 5001}, {&q3, "ASIA", "h3", 5002}};
    host.orderConnection = &order;
    host.orderHost = "h3";
    EXPECT_EQ(core.QuoteConnectionsText(), "NA(h1:5000), ASIA(h3:5002)");
    EXPECT_EQ(core.FindQuoteConnection("h3"), &order);
    EXPECT_EQ(core.FindQuoteConnection("h1"), &q1);
    EXPECT_EQ(core.FindQuoteConnection("zz"), nullptr);
    EXPECT_EQ(CGlobalCore::LoginProcessType(), 8);

    auto entry = [](const char* h, const char* name, unsigned port) {
        auto e = std::make_unique<tvl::settings::SOCKETINFO>();
        e->Host = h;
        e->Name = name;
        e->Port = port;
        return e;
    };
    settings->m_lstServers.push_back(entry("10.1.1.1", "qcs-a", 5000));
    settings->m_lstServers.push_back(entry("10.1.1.2", "qcs-b", 5001));
    EXPECT_EQ(core.FindQuoteServerEntry("qcs-b", 5001), settings->m_lstServers[1].get());
    EXPECT_EQ(core.FindQuoteServerEntry("10.1.1.1", 5000), settings->m_lstServers[0].get());
    // Name or address may match, but the port must belong to the same entry: 5001 exists, only not
    // at this address.
    EXPECT_EQ(core.FindQuoteServerEntry("10.1.1.1", 5001), nullptr);
}

TEST_F(Texts, ServerTimeMovesBackByTheOffsetOfCode90016) {
    core.OnServerTimeOffsetCode("3");
    EXPECT_EQ(core.GetServerTimeOffset(), 3 * 3600);
    // Set before any conversion, so that a clock difference leaking into the stamps would show up
    // as 42 seconds.
    core.SetServerClockOffset(42);  // the clock difference moves no time stamp
    // The expected stamp is worked out through local time fields instead of being written down, so
    // the check holds in the time zone of the machine that runs it.
    const std::int64_t noon = FromLocalFields(2026, 6, 15, 12, 0, 0);
    const std::tm f = LocalFields(noon - 3 * 3600);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%04d%02d%02d%02d%02d%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday,
                  f.tm_hour, f.tm_min, f.tm_sec);
    EXPECT_EQ(core.ToServerTime("20260615120000"), expected);
    // An all-zero time comes back as it is and is not moved to 21 hours of the day before. Five
    // digits and an empty text are returned unchanged as well.
    EXPECT_EQ(core.ToServerTime("000000"), "000000");
    EXPECT_EQ(core.ToServerTime("12000"), "12000");
    EXPECT_EQ(core.ToServerTime(""), "");
    const std::string t = core.ToServerTime("120000");
    EXPECT_EQ(t, "090000");
    EXPECT_EQ(core.GetServerClockOffset(), 42);
}

} // namespace
