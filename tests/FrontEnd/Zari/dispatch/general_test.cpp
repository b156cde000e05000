// General codes on a scripted host, a row per code and link (unreadable values too); order events;
// server log records and the server text notice; the bounded value reader.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "FrontEnd/Zari/dispatch/ValueScan.h"
#include "msg/control/GeneralMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/orders/GeneralEventMsg.h"
#include "tests/FrontEnd/Zari/dispatch/FakeDispatchHost.h"

using namespace dispatchtest;
using Calls = std::vector<std::string>;

namespace {

// The link a message arrives on. Cs and Sat share ProcessCs and differ only in the connection
// passed; Qcs goes through ProcessQcs.
enum Via { Cs, Qcs, Sat };

Calls RunGeneral(int action, const std::string& value, Via via, FakeHost* keep = nullptr) {
    FakeHost local;
    FakeHost& host = keep ? *keep : local;
    tvl::dispatch::CMsgHandler handler(host);
    CGeneralMsg g;
    g.Action = action;
    g.Value = value;
    auto received = Received(g);
    if (via == Qcs)
        handler.ProcessQcs(*received, host.Qcs());
    else
        handler.ProcessCs(*received, via == Cs ? host.Cs() : host.Sat());
    // Returned by value, since the local host ends with this function.
    return host.calls;
}

// Frames(op,text1,text2,number,flag,kind,from) as the fake writes it.
std::string F(tvl::dispatch::FrameOp op, const std::string& rest) {
    // The rest holds the six fields after the operation, and empty texts still need their commas:
    // ",,0,0,0,sat" is two empty texts, number 0, flag 0, kind 0, from sat. In "L1,L2,,0,0,0,sat"
    // the first text itself contains a comma.
    return "Frames(" + std::to_string(static_cast<int>(op)) + "," + rest + ")";
}

} // namespace

TEST(GeneralMsg, EveryCodeByLink) {
    using tvl::dispatch::FrameOp;
    using tvl::dispatch::OpenOp;
    // The same idea for Open, with five fields: a text, two numbers, a character or 0, and a last
    // text. Code 67 with "5,abc,B" becomes "abc,5,0,B,", so the order differs from that in the
    // value.
    auto O = [](OpenOp op, const std::string& rest) { return "Open(" + std::to_string(static_cast<int>(op)) + "," + rest + ")"; };
    struct Case {
        int action;
        std::string value;
        Via via;
        // The complete list of calls. An empty one means that nothing at all reached the host, not
        // even a log line.
        Calls expect;
    };
    // The same code can act on one link and be refused on another: 1 exits from cs, but is only
    // logged from sat and qcs. Values that break off too early (6 with "IBM,ACC1", 38 with "7,A")
    // or hold an overlong text (21 with 300 characters) do nothing. Codes 67, 68 and 69 have
    // optional tails: "IBM,2" opens with 0 for the missing number and no list. For 90001 the
    // beginning of the text counts, so "QCS refused 2" closes the quote socket too.
    const std::vector<Case> cases = {
        {1, "", Cs, {"PostExit"}},
        {1, "", Sat, {"Log(GeneralMsg 1 refused(10.0.0.sat:7001))"}},
        {1, "", Qcs, {"Log(GeneralMsg 1 refused(10.0.0.qcs:7002))"}},
        {6, "IBM,ACC1,E", Sat, {"Lookup(IBM,ACC1,E)", "SendOn(sat,32,6:IBM,ACC1,E,300,0)"}},
        {6, "IBM,,E", Sat, {}},
        {6, "IBM,ACC1", Sat, {}},
        {9, "", Sat, {F(FrameOp::GeneralCode9, ",,0,0,0,sat")}},
        {12, "", Sat, {F(FrameOp::RestoreAll, ",,0,0,0,sat")}},
        {18, "", Sat, {"RelayToClientsAndWindows(-)"}},
        {19, "L1,L2", Sat, {F(FrameOp::StartLinking, "L1,L2,,0,0,0,sat")}},
        {21, "IBM,X,3", Sat, {F(FrameOp::BroadcastLinkedSymbol, "IBM,X,3,0,0,sat")}},
        {21, "IBM,X,", Sat, {}},
        {21, "IBM," + std::string(300, 'x') + ",3", Sat, {}},
        {22, "5", Sat, {"JoinLinkGroup(sat,5)"}},
        {22, "x", Sat, {}},
        {23, "", Sat, {"SendOn(sat,32,23:1 2 )"}},
        {24, "IBM", Sat, {O(OpenOp::LevelOne, "IBM,0,0,0,")}},
        {28, "", Sat, {"LayoutChangeAnswered"}},
        {36, "IBM", Sat, {O(OpenOp::OptionsOe, "IBM,0,0,0,")}},
        {38, "7,A,B", Sat, {F(FrameOp::PostSymbolEvent, "A,B,7,0,0,sat")}},
        {38, "7,A", Sat, {}},
        {44, "", Sat, {"RelayToClientsAndWindows(sat)"}},
        {47, "IBM", Sat, {"SendOn(sat,32,47:r47:IBM)"}},
        {48, "IBM", Sat, {"SendOn(sat,32,48:r48:IBM)"}},
        {51, "12", Sat, {F(FrameOp::ActivateWindow, ",,12,0,0,sat")}},
        {60, "", Sat, {"CancelOrders(60,sat)"}},
        {67, "5,abc,B", Sat, {O(OpenOp::TradeMaint, "abc,5,0,B,")}},
        {67, "5", Sat, {O(OpenOp::TradeMaint, ",5,0,0,")}},
        {68, "9,S", Sat, {O(OpenOp::OrderHistory, ",9,0,S,")}},
        {69, "IBM,2,3,A,B,C", Sat, {O(OpenOp::Loe, "IBM,2,3,0,A;B;C;")}},
        {69, "IBM,2", Sat, {O(OpenOp::Loe, "IBM,2,0,0,")}},
        {70, "", Sat, {F(FrameOp::ActivateNext, ",,1,0,0,sat")}},
        {72, "", Sat, {F(FrameOp::ActivateNext, ",,0,1,0,sat")}},
        {73, "", Sat, {"CancelAllOrders(sat)"}},
        {74, "1", Sat, {"ClientFlag(sat,1)"}},
        {74, "2", Sat, {"ClientFlag(sat,0)"}},
        {75, "", Sat, {"DisconnectCleanup(sat)"}},
        {77, "", Sat, {}},
        {90000, "-5", Cs, {F(FrameOp::GeneralCode90000, "-5,,0,0,0,cs")}},
        {90000, "-5", Sat, {"Log(GeneralMsg 90000 refused from a satellite(10.0.0.sat:7001))"}},
        {90001, "QCS refused", Qcs,
         {"Log(Access denied to QCS(10.0.0.qcs:7002))", "Progress(#6653)", "RefusedQcs(10.0.0.qcs:7002)",
          "CloseQuoteSocket(qcs,7)"}},
        {90001, "QCS refused 2", Qcs,
         {"Log(Access denied to QCS(10.0.0.qcs:7002))", "Progress(#6653)", "RefusedQcs(10.0.0.qcs:7002)",
          "CloseQuoteSocket(qcs,7)"}},
        // The order server's connection is never closed by this text.
        {90001, "QCS refused", Cs, {"RelayToKind(143)", "Notice(,QCS refused,Title,W,-,000000,reuse)"}},
        {90001, "Margin call", Qcs, {"RelayToKind(143)", "Notice(,Margin call,Title,W,-,000000,reuse)"}},
        {90002, "", Cs, {"DayBP(1)", "Log(DayBP (GeneralMsg))"}},
        {90003, "", Cs, {"DayBP(0)", "Log(NightBP (GeneralMsg))"}},
        {90004, "x", Qcs, {"SendOn(qcs,32,90005:x)"}},
        {90004, "x", Cs, {"SendOn(cs,32,90005:x)"}},
        {90004, "x", Sat, {"Log(GeneralMsg 90004 refused from a satellite(10.0.0.sat:7001))"}},
        {90015, "", Cs, {"SendToClients(cs)", F(FrameOp::UpdateAllCaptions, ",,0,0,0,cs"), "Pane(1,#2637)"}},
        {90016, "note", Cs, {F(FrameOp::GeneralCode90016, "note,,0,0,0,cs")}},
        {90017, "", Cs, {}},
    };
    // A new host and handler for each row, so no state passes from one code to the next.
    for (const Case& c : cases)
        EXPECT_EQ(RunGeneral(c.action, c.value, c.via), c.expect) << c.action << " '" << c.value << "' via " << c.via;
}

TEST(GeneralMsg, RepliesReturnToTheRequester) {
    FakeHost host;
    tvl::dispatch::CMsgHandler handler(host);
    CGeneralMsg g;
    g.Action = 23;
    // The sender's thread and address must come back as the destination of the answer. Code 23 is
    // used because it answers with a single message.
    g.SourceThreadId = 31;
    g.SourceIp = "127.0.0.1";
    auto received = Received(g);
    handler.ProcessCs(*received, host.Sat());
    // Stops the test here when nothing was sent; the next lines index the first message.
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0]->DestThreadId, 31);
    EXPECT_EQ(host.sent[0]->DestIp, "127.0.0.1");
}

TEST(GeneralEvent, TriggerPriceOnlyWithBothValuesThenDistributed) {
    struct Case {
        // valid is a bit set: 3 has both of the low bits, 1 only the first. The trigger price is
        // set for event 1 with both present; every row still distributes the event.
        int event, valid;
        Calls expect;
    };
    const std::vector<Case> cases = {
        {1, 3, {"TriggerPrice(8,O,1.5)", "Distribute(143,-)"}},
        {1, 1, {"Distribute(143,-)"}},
        {2, 3, {"Distribute(143,-)"}},
    };
    for (const Case& c : cases) {
        FakeHost host;
        tvl::dispatch::CMsgHandler handler(host);
        CGeneralEventMsg e;
        e.Event = c.event;
        e.ValidFields = c.valid;
        e.OrderRecordId = 8;
        e.TriggerPrice = 1.5;
        e.Instrument = 'O';
        auto received = Received(e);
        handler.ProcessCs(*received, host.Cs());
        EXPECT_EQ(host.calls, c.expect) << c.event << "/" << c.valid;
    }
}

TEST(LogRecord, ItemForRecordsThenTheServerTextNotice) {
    // The two boxes are separate switches: alertBox covers records with flag bit 1, priceChangeBox
    // covers those recognised by their text.
    struct Case {
        const char* name;
        std::string text;
        char type;
        int flags;
        bool alertBox, priceChangeBox;
        Calls expect;
    };
    // Type 'R' makes an item and distributes it, other types go out without one ("-"), and an
    // empty text stops everything, even for 'R'. Flags 5 is 1 plus 4: the extra bit changes the
    // colour and adds the text #3377. The notice comes after the distribution. "ORDER PRICE
    // CHANGE" lacks the final D and gives no notice.
    const std::vector<Case> cases = {
        {"empty", "", 'R', 0, true, true, {}},
        {"record", "filled", 'R', 0, true, true, {"AddLogRecord", "Distribute(25,item)"}},
        {"other type", "note", 'X', 0, true, true, {"Distribute(25,-)"}},
        {"alert off", "halt", 'X', 1, false, true, {"Distribute(25,-)"}},
        {"alert", "halt", 'X', 1, true, true, {"Distribute(25,-)", "ExeReport(halt,,#3378,4040FF)"}},
        {"alert warning", "halt", 'X', 5, true, true, {"Distribute(25,-)", "ExeReport(halt,#3377,#3378,0072E4)"}},
        {"price change", "ORDER PRICE CHANGED to 5", 'X', 0, false, true,
         {"Distribute(25,-)", "ExeReport(ORDER PRICE CHANGED to 5,,#3380,000000)"}},
        {"price change off", "ORDER PRICE CHANGED", 'X', 0, false, false, {"Distribute(25,-)"}},
        {"almost", "ORDER PRICE CHANGE", 'X', 0, false, true, {"Distribute(25,-)"}},
    };
    for (const Case& c : cases) {
        FakeHost host;
        host.alertBox = c.alertBox;
        host.priceChangeBox = c.priceChangeBox;
        tvl::dispatch::CMsgHandler handler(host);
        CLogMsg log;
        log.LogMsg = c.text;
        log.Type = c.type;
        log.Flags = c.flags;
        auto received = Received(log);
        handler.ProcessCs(*received, host.Cs());
        EXPECT_EQ(host.calls, c.expect) << c.name;
    }
}

TEST(ValueScan, ReadsLikeTheSatellitesWriteAndStaysBounded) {
    std::string a, b;
    int n = 0;
    char ch = 0;
    tvl::dispatch::CValueScan ok("IBM,  -42,Z");
    // Reads step by step: "IBM" up to the comma, the number with its leading blanks skipped, then
    // one character. && stops at the first failure, as the handlers' values need.
    EXPECT_TRUE(ok.Text(a) && ok.Comma() && ok.Int(n) && ok.Comma() && ok.Char(ch));
    EXPECT_EQ(a, "IBM");
    EXPECT_EQ(n, -42);
    EXPECT_EQ(ch, 'Z');
    // Fields are counted, commas are not.
    EXPECT_EQ(ok.Count(), 3);

    // One character over the limit. The reader fails and does not cut the text to size.
    const std::string longText(tvl::dispatch::CValueScan::kMaxText + 1, 'x');
    tvl::dispatch::CValueScan tooLong(longText);
    EXPECT_FALSE(tooLong.Text(a));
    // An empty text is a failure too, which is why code 6 with "IBM,,E" does nothing in the table
    // above.
    tvl::dispatch::CValueScan empty(",x");
    EXPECT_FALSE(empty.Text(a));
    EXPECT_FALSE(empty.Comma()) << "a failed reader reads nothing more";
    // Too many digits still count as a number, held at the largest int and not wrapped round.
    tvl::dispatch::CValueScan huge("99999999999999999999");
    EXPECT_TRUE(huge.Int(n));
    EXPECT_EQ(n, 2147483647);
    // A sign alone is not a number.
    tvl::dispatch::CValueScan noDigits("-");
    EXPECT_FALSE(noDigits.Int(n));
}
