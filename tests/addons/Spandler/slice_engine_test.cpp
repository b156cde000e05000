// The slice engine with a fake clock and a recorded workstation: Send's checks and rows, the tick's
// send, expiry and interval-0 passes, submit errors, order tracking, the roll-up and the menus.
#include "addons/Spandler/core/SliceEngine.h"
#include "addons/shared/AddonError.h"

#include <gtest/gtest.h>

using namespace tvl::spandler;

// A named namespace: the unity build includes this file, where an unnamed one would give its
// tests' fixture no linkage.
namespace slice_engine_test {

constexpr std::int64_t kDay = 20451LL * 86400; // 2025-12-29 local midnight
constexpr std::int64_t At(int h, int m, int s = 0) { return kDay + h * 3600 + m * 60 + s; }

struct EngineFixture : ::testing::Test {
    SliceEngine e;
    EntryPanel p;
    std::int64_t now = At(9, 0);
    std::vector<OrderTicket> sent;
    std::vector<std::pair<std::string, std::int32_t>> cancels;
    std::vector<std::string> boxes, titles, logs, quotes, recorded;
    std::vector<int> results; // SubmitOrder's answers in turn (0 when none left)
    std::vector<std::int16_t> storedSeq;

    void SetUp() override {
        e.host.now = [this] { return now; };
        e.host.submit = [this](const OrderTicket& t, std::string*) {
            sent.push_back(t);
            if (results.empty())
                return 0;
            const int r = results.front();
            results.erase(results.begin());
            return r;
        };
        e.host.cancel = [this](const std::string& a, std::int32_t rec) { cancels.emplace_back(a, rec); };
        e.host.message = [this](const std::string& t, const std::string& title, Box) {
            boxes.push_back(t);
            titles.push_back(title);
        };
        e.host.writeLog = [this](const std::string& l) { logs.push_back(l); };
        e.host.registerQuote = [this](const std::string& s, const std::string& c) {
            quotes.push_back(s + " " + c);
            return true;
        };
        e.host.recordSent = [this](const OrderTicket& t, const SentOrder& o) {
            recorded.push_back(t.clOrdId + " " + o.expTime + " " + o.expAction);
        };
        e.host.storeSeq = [this](std::int16_t s) { storedSeq.push_back(s); };
        p.side.text = "BUY";
        p.qty = "100";
        p.sym = "XYZ";
        p.price.text = "MKT";
        p.dest.text = "RT1";
        p.acct.text = "ACC1";
        p.expAct.text = "X - Cancel";
        Timed(At(9, 30), 10, 3);
    }
    void Timed(std::int64_t start, int interval, int slices) {
        p.startTime = start;
        p.endTime = start + std::int64_t(interval) * 60 * slices;
        p.inter = std::to_string(interval);
        p.slices = std::to_string(slices);
        p.totalQty = std::to_string(slices * 100);
    }
    SliceRow& S(std::size_t i) { return e.book.slices.at(i); }
    ParentRow& P(std::size_t i) { return e.book.parents.at(i); }
    void Update(const std::string& id, int status, std::int32_t rec, std::int32_t cum, std::int32_t lvs) {
        OrderUpdate u;
        u.clOrdId = id;
        u.status = status;
        u.recordId = rec;
        u.cumExec = cum;
        u.lvs = lvs;
        u.orderTime = "20251229093000";
        e.OnOrderUpdate(u);
    }
};

} // namespace slice_engine_test

using namespace slice_engine_test;

TEST_F(EngineFixture, SendBuildsTheParentItsSlicesTheLogLineAndOneQuoteRow) {
    p.desk = DeskState{true, 1000, 4242, true};
    p.qty = "333";
    p.totalQty = "999";
    p.price.text = "10.25";
    p.mod = "0.05";
    e.parentSeqNum = 7;
    ASSERT_TRUE(e.Send(p).sent) << (boxes.empty() ? "" : boxes[0]);
    ASSERT_EQ(e.book.slices.size(), 3u);
    EXPECT_EQ(S(0).key, "1-XYZ-7-Key");
    EXPECT_EQ(P(0).key, "7-XYZ");
    const char* qty[] = {"334", "333", "333"};
    const char* send[] = {"09:30:00", "09:40:00", "09:50:00"};
    const char* exp[] = {"09:39:59", "09:49:59", "09:59:59"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(S(i).col[kSliceQty], qty[i]);
        EXPECT_EQ(S(i).col[kLvsQty], "333"); // the quantity per slice as typed
        EXPECT_EQ(S(i).col[kSendTime], send[i]);
        EXPECT_EQ(S(i).col[kExpTime], exp[i]);
        EXPECT_EQ(S(i).col[kParentRecordId], "4242");
        EXPECT_EQ(S(i).col[kFwdDesk], "True");
    }
    EXPECT_EQ(P(0).col[kPOrderPrice], "10.3");
    EXPECT_EQ(P(0).col[kPOrderId], "7");
    EXPECT_EQ(P(0).col[kPLvsQty], "999");
    EXPECT_EQ(e.parentSeqNum, 8);
    EXPECT_FALSE(p.desk.active);
    EXPECT_EQ(logs, std::vector<std::string>{"BUY~333~XYZ~10.25~0.05~RT1~ACC1~093000~100000~10~3~999~X"});

    // A second Send of the symbol finds its quote row; the desk order is gone.
    p.qty = "400";
    ASSERT_TRUE(e.Send(p).sent);
    EXPECT_EQ(e.book.quotes.size(), 1u);
    EXPECT_EQ(quotes, std::vector<std::string>{"XYZ *"});
    EXPECT_EQ(S(3).col[kSliceQty], "400");
    EXPECT_EQ(S(3).col[kParentRecordId], "0");
}

TEST_F(EngineFixture, DeskCapSplitsAndIgnoreTotalQty) {
    struct Case {
        const char* qty;
        int slices;
        bool ignore;
        std::vector<std::string> want;
    };
    const Case cases[] = {{"333", 3, false, {"334", "333", "333"}},
                          {"400", 3, false, {"400", "400", "200"}},
                          {"400", 5, false, {"400", "400", "200"}},
                          {"333", 3, true, {"333", "333", "333"}}};
    for (const auto& c : cases) {
        SliceEngine fresh;
        fresh.host.now = [this] { return now; };
        fresh.ignoreTotalQty = c.ignore;
        p.desk = DeskState{true, 1000, 1, false};
        p.qty = c.qty;
        p.slices = std::to_string(c.slices);
        p.totalQty = std::to_string(std::stoi(c.qty) * c.slices);
        ASSERT_TRUE(fresh.Send(p).sent);
        std::vector<std::string> got;
        for (const auto& s : fresh.book.slices)
            got.push_back(s.col[kSliceQty]);
        EXPECT_EQ(got, c.want) << c.qty << " x " << c.slices;
    }
}

TEST_F(EngineFixture, SendChecksInOrderAndChangesNothing) {
    struct Case {
        void (*spoil)(EntryPanel&, std::int64_t now);
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {[](EntryPanel& q, std::int64_t) { q.inter.clear(); }, "Please enter an interval.", "txtInter"},
        {[](EntryPanel& q, std::int64_t) { q.inter = "0.1"; }, "Minimum slice interval is 0.25 minutes.", ""},
        {[](EntryPanel& q, std::int64_t n) { q.startTime = n - 1; }, "Start time has past.", ""},
        {[](EntryPanel& q, std::int64_t) { q.side.text.clear(); }, "Please select a side.", ""},
        {[](EntryPanel& q, std::int64_t) { q.qty.clear(); }, "Enter a slice quantity.", "txtQty"},
        {[](EntryPanel& q, std::int64_t) { q.acct.text.clear(); }, "Enter an account.", "cboAcct"},
        {[](EntryPanel& q, std::int64_t) { q.inter = "abc"; },
         "There was an error generating the parent order.\n13 - Type mismatch", ""},
    };
    for (const auto& c : cases) {
        EntryPanel q = p;
        c.spoil(q, now);
        boxes.clear();
        const auto r = e.Send(q);
        EXPECT_FALSE(r.sent);
        EXPECT_EQ(r.focus, c.focus);
        ASSERT_EQ(boxes.size(), 1u) << c.message;
        EXPECT_EQ(boxes[0], c.message);
    }
    EXPECT_TRUE(e.book.parents.empty());
    EXPECT_TRUE(logs.empty());
    // An order log that cannot be written ends Send with nothing built.
    auto keep = e.host.writeLog;
    e.host.writeLog = [](const std::string&) { throw tvl::addons::AddonError(75, "Path/File access error"); };
    boxes.clear();
    EXPECT_FALSE(e.Send(p).sent);
    EXPECT_EQ(boxes, std::vector<std::string>{"There was an error generating the parent order.\n75 - Path/File access error"});
    EXPECT_TRUE(e.book.parents.empty());
    e.host.writeLog = keep;
    // The current second passes; an ASAP slicing may start in the past.
    p.startTime = now;
    EXPECT_TRUE(e.Send(p).sent);
    p.startTime = now - 3600;
    p.inter = "0.0";
    ASSERT_TRUE(e.Send(p).sent);
    EXPECT_EQ(e.book.slices.back().col[kSendTime], "ASAP");
    EXPECT_EQ(e.book.slices.back().col[kExpTime], "N/A");
}

TEST_F(EngineFixture, TickSendsUpToFiveSecondsLateAndExpiresLaterOnes) {
    ASSERT_TRUE(e.Send(p).sent);
    e.seqNum = 9999;
    now = At(9, 30, 5);
    e.Tick();
    EXPECT_EQ(e.clock, "09:30:05");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].clOrdId, "S-ACC1-20251229093005-9999");
    EXPECT_EQ(S(0).col[kClOrdId], sent[0].clOrdId);
    EXPECT_EQ(sent[0].instrument, "E");
    EXPECT_EQ(sent[0].side, "B");
    EXPECT_EQ(sent[0].priceType, 1);
    EXPECT_EQ(e.seqNum, 1);
    EXPECT_EQ(storedSeq, std::vector<std::int16_t>{1});
    EXPECT_EQ(S(0).col[kStatus], "New");
    EXPECT_EQ(P(0).col[kPWorkingOrder], "1");
    EXPECT_EQ(recorded, std::vector<std::string>{sent[0].clOrdId + " 09:39:59 X"});

    // The second slice first seen 6 s after its time is never sent.
    Update(sent[0].clOrdId, 13, 501, 0, 100);
    now = At(9, 40, 6);
    e.Tick();
    EXPECT_EQ(S(1).col[kStatus], "Expired");
    EXPECT_EQ(S(1).col[kLvsQty], "0");
    EXPECT_EQ(sent.size(), 1u);
    // Meanwhile the first slice expired: its X cancels the record once, whatever the later ticks.
    EXPECT_EQ(cancels, (std::vector<std::pair<std::string, std::int32_t>>{{"ACC1", 501}}));
    now += 1;
    e.Tick();
    EXPECT_EQ(cancels.size(), 1u);
}

TEST_F(EngineFixture, ExpiryComesBeforeSendInOneTick) {
    p.expAct.text = "M - Change to MKT";
    ASSERT_TRUE(e.Send(p).sent);
    now = At(9, 40, 0); // slice 1's send and expiry both passed
    e.Tick();
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(cancels.front(), (std::pair<std::string, std::int32_t>{"ACC1", 0}));
    EXPECT_EQ(sent[0].clOrdId, "S-ACC1-20251229-1");
    EXPECT_EQ(sent[0].priceType, 1);
    EXPECT_EQ(S(0).col[kStatus], "Expired");
}

TEST_F(EngineFixture, ReplacementIsSizedByLeavesOnceAndCountsInTheParent) {
    p.sym = "XYZAE.O";
    p.optionOrder = true;
    p.strike.text = "55";
    p.exp.text = "20260116";
    p.pc.text = "Call";
    p.oc.text = "Open";
    p.covered.text = "Uncovered";
    p.price.text = "(Bid)";
    p.expAct.text = "U - Update to Current Price";
    p.slices = "1";
    p.totalQty = "100";
    ASSERT_TRUE(e.Send(p).sent);
    EXPECT_EQ(quotes, std::vector<std::string>{"XYZAE O"});
    e.OnQuote("XYZAE", 1.5, 1.6, 0, true);
    EXPECT_EQ(e.book.quotes[0].col[kQBid], "1.50");
    EXPECT_EQ(e.book.quotes[0].col[kQLast], ".00");
    now = At(9, 30, 1);
    e.Tick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].sym, "XYZAE");
    EXPECT_EQ(sent[0].instrument, "O");
    EXPECT_EQ(sent[0].putCall, "C");
    EXPECT_DOUBLE_EQ(*sent[0].lmtPrice, 1.5);
    Update(sent[0].clOrdId, 10, 77, 40, 60);
    EXPECT_EQ(P(0).col[kPStatus], "Part. Fill");

    e.OnQuote("XYZAE", 1.4, 0, 0, false);
    now = At(9, 40, 1);
    e.Tick();
    ASSERT_EQ(sent.size(), 2u);
    const OrderTicket& rep = sent[1];
    EXPECT_EQ(rep.qty, 60); // the leaves, not the slice's 100
    EXPECT_EQ(rep.sym, "XYZAE");
    EXPECT_EQ(rep.instrument, "O");
    EXPECT_EQ(rep.maturity, "20260116");
    EXPECT_EQ(rep.openClose, "O");
    EXPECT_EQ(rep.coverUncover, "U");
    EXPECT_DOUBLE_EQ(*rep.lmtPrice, 1.4);
    EXPECT_EQ(cancels.size(), 1u);
    // The update is late: later ticks send no second replacement.
    now += 1;
    e.Tick();
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(cancels.size(), 1u);

    // The first order's cancel and the replacement's fill both land on the slice.
    Update(sent[0].clOrdId, 8, 77, 40, 0);
    Update(rep.clOrdId, 13, 78, 0, 60);
    EXPECT_EQ(S(0).col[kStatus], "New");
    Update(rep.clOrdId, 5, 78, 60, 0);
    EXPECT_EQ(S(0).col[kExecQty], "100");
    EXPECT_EQ(P(0).col[kPStatus], "Filled");
}

// The workstation's calls wait with the event loop running, so the first order's cancel and the
// replacement's acceptance can arrive before the calls return: both still land on the slice.
TEST_F(EngineFixture, UpdatesArrivingDuringTheReplacementsCallsFollowTheSlice) {
    p.price.text = "10";
    p.expAct.text = "U - Update to Current Price";
    p.slices = "1";
    p.totalQty = "100";
    ASSERT_TRUE(e.Send(p).sent);
    now = At(9, 30, 1);
    e.Tick();
    ASSERT_EQ(sent.size(), 1u);
    const std::string first = sent[0].clOrdId;
    Update(first, 13, 77, 0, 100);
    e.host.cancel = [&](const std::string&, std::int32_t rec) { Update(first, 8, rec, 0, 0); };
    auto submit = e.host.submit;
    e.host.submit = [&](const OrderTicket& t, std::string* why) {
        const int r = submit(t, why);
        Update(t.clOrdId, 13, 78, 0, 100);
        return r;
    };
    now = At(9, 40, 1);
    e.Tick();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(S(0).col[kStatus], "New");
    EXPECT_EQ(S(0).col[kRecId], "78");
    EXPECT_EQ(P(0).col[kPStatus], "New");
}

TEST_F(EngineFixture, AStartLeftFromAnEarlierDayCountsAsItsTimeOfDayToday) {
    // The window was opened yesterday and is still open: its pickers hold yesterday's date.
    now = At(9, 0) + 86400;
    Timed(At(9, 30), 10, 2);
    ASSERT_TRUE(e.Send(p).sent) << (boxes.empty() ? "" : boxes.back());
    EXPECT_EQ(p.startTime, At(9, 30) + 86400);
    EXPECT_EQ(p.endTime, At(9, 50) + 86400);
    EXPECT_EQ(S(0).col[kSendTime], "09:30:00");
    now = At(9, 30, 1) + 86400;
    e.Tick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(S(1).col[kStatus], "Pending");
    // An earlier time of day than now is past, whichever day the picker holds.
    Timed(At(8, 30), 10, 1);
    boxes.clear();
    EXPECT_FALSE(e.Send(p).sent);
    EXPECT_EQ(boxes, std::vector<std::string>{"Start time has past."});
}

TEST_F(EngineFixture, SlicingTimesCarryTheirDate) {
    // Dated tomorrow: today's same time of day sends nothing.
    Timed(At(9, 30) + 86400, 10, 1);
    ASSERT_TRUE(e.Send(p).sent);
    now = At(9, 30, 1);
    e.Tick();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(S(0).col[kStatus], "Pending");
    now += 86400;
    e.Tick();
    EXPECT_EQ(sent.size(), 1u);

    // One running past midnight still expires after it.
    SliceEngine late;
    late.host = e.host;
    now = At(23, 50);
    Timed(At(23, 55), 10, 1);
    ASSERT_TRUE(late.Send(p).sent);
    EXPECT_EQ(late.book.slices[0].col[kExpTime], "00:04:59");
    now = At(23, 55, 1);
    late.Tick();
    late.OnOrderUpdate(OrderUpdate{late.book.slices[0].col[kClOrdId], "", 13, 9, 0, 100});
    cancels.clear();
    now = At(23, 59, 59);
    late.Tick();
    EXPECT_TRUE(cancels.empty());
    now = At(24, 5, 0);
    late.Tick();
    EXPECT_EQ(cancels.size(), 1u);
}

TEST_F(EngineFixture, IntervalZeroParentWaitsForItsSlices) {
    p.inter = "0";
    ASSERT_TRUE(e.Send(p).sent);
    e.Tick();
    e.Tick();
    ASSERT_EQ(sent.size(), 1u);
    Update(sent[0].clOrdId, 5, 1, 100, 0);
    e.Tick();
    ASSERT_EQ(sent.size(), 2u);
    // A Rejected update does not release: the parent still waits on its slice.
    Update(sent[1].clOrdId, 12, 2, 0, 0);
    EXPECT_EQ(S(1).col[kStatus], "Rejected");
    EXPECT_EQ(P(0).col[kPWorkingOrder], "1");
    for (int i = 0; i < 4; ++i)
        e.Tick();
    EXPECT_EQ(sent.size(), 2u) << "a rejection let the next slice go";
    // An expired or unknown status does not release either; a cancel does.
    for (int status : {9, 18}) {
        Update(sent[1].clOrdId, status, 2, 0, 0);
        e.Tick();
        EXPECT_EQ(sent.size(), 2u) << status;
    }
    Update(sent[1].clOrdId, 8, 2, 0, 0);
    results = {-7};
    e.Tick();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(boxes.back(), "Order cannot be sent. Destination is not valid.\r\nB 100 XYZ RT1 ACC1");
    EXPECT_EQ(titles.back(), "Error submitting order");
}

TEST_F(EngineFixture, ARefusedAsapSliceStaysNewAndHoldsTheRestOfItsParent) {
    p.inter = "0";
    p.slices = "4";
    p.totalQty = "400";
    ASSERT_TRUE(e.Send(p).sent);
    results = {-8}; // the exposure limit
    e.Tick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(S(0).col[kStatus], "New");
    EXPECT_EQ(P(0).col[kPWorkingOrder], "1");
    EXPECT_TRUE(recorded.empty());
    for (int i = 0; i < 5; ++i)
        e.Tick();
    EXPECT_EQ(sent.size(), 1u) << "a refusal must not fire the rest of the order";
    // The parent's own command clears what is left.
    e.CancelParentOrder(P(0).key);
    EXPECT_EQ(e.book.slices.size(), 1u);
}

TEST_F(EngineFixture, ASliceFilledWhileItsCallWaitsFreesItsParentForTheNext) {
    p.inter = "0";
    ASSERT_TRUE(e.Send(p).sent);
    // The workstation's fill arrives inside the submission call, as events do while a call waits.
    e.host.submit = [this](const OrderTicket& t, std::string*) {
        sent.push_back(t);
        Update(t.clOrdId, 5, int(sent.size()), 100, 0);
        return 0;
    };
    e.Tick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(P(0).col[kPWorkingOrder], "0") << "the parent was marked working after its slice had filled";
    e.Tick();
    e.Tick();
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(P(0).col[kPStatus], "Filled");
}

// The order table hears of a fill that came while the slice's call waited only once the order is in
// it: updated before its insert, the table kept the order as just sent.
TEST_F(EngineFixture, AnUpdateDuringTheCallReachesTheOrderTableAfterTheOrder) {
    p.inter = "0";
    ASSERT_TRUE(e.Send(p).sent);
    std::vector<std::string> table;
    e.host.recordSent = [&](const OrderTicket& t, const SentOrder&) { table.push_back("insert " + t.clOrdId); };
    e.host.recordUpdate = [&](const OrderUpdate& u, const std::string&) {
        table.push_back("update " + u.clOrdId + " " + std::to_string(u.status));
    };
    e.host.submit = [this](const OrderTicket& t, std::string*) {
        sent.push_back(t);
        Update(t.clOrdId, 13, 7, 0, 100);
        Update(t.clOrdId, 5, 7, 100, 0);
        return 0;
    };
    e.Tick();
    ASSERT_EQ(sent.size(), 1u);
    const std::string id = sent[0].clOrdId;
    EXPECT_EQ(table, (std::vector<std::string>{"insert " + id, "update " + id + " 5"}));
    // Later updates go straight to the table; a refused call leaves nothing waiting.
    Update(id, 5, 7, 100, 0);
    EXPECT_EQ(table.size(), 3u);
    e.host.submit = [this](const OrderTicket& t, std::string*) {
        sent.push_back(t);
        Update(t.clOrdId, 12, 0, 0, 0);
        return -7;
    };
    e.Tick();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(table.size(), 3u);
    Update(sent[1].clOrdId, 12, 0, 0, 0);
    EXPECT_EQ(table.size(), 4u);
}

// The server refuses a sent slice outright: only the reject event comes. The slice is "Rejected"
// with nothing left and its parent waits; an order the reject names that no slice holds, or one an
// update has already told of, changes no row.
TEST_F(EngineFixture, AnOutrightRejectEndsTheSliceAndHoldsItsParent) {
    p.inter = "0";
    ASSERT_TRUE(e.Send(p).sent);
    std::vector<OrderUpdate> table;
    e.host.recordUpdate = [&](const OrderUpdate& u, const std::string&) { table.push_back(u); };
    e.Tick();
    ASSERT_EQ(sent.size(), 1u);
    e.OnOrderReject("S-OTHER-1");
    e.OnOrderReject("");
    EXPECT_EQ(S(0).col[kStatus], "New");
    EXPECT_TRUE(table.empty());
    e.OnOrderReject(sent[0].clOrdId);
    EXPECT_EQ(S(0).col[kStatus], "Rejected");
    EXPECT_EQ(S(0).col[kLvsQty], "0");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].status, 12);
    EXPECT_EQ(table[0].lvs, 0);
    EXPECT_EQ(P(0).col[kPLvsQty], "200");
    EXPECT_EQ(P(0).col[kPWorkingOrder], "1");
    e.Tick();
    EXPECT_EQ(sent.size(), 1u) << "a refused slice released its parent";

    // A slice whose order the server took (an update gave it a record id) keeps what the updates say:
    // a refusal naming it refuses a cancel.
    e.book.parents[0].col[kPWorkingOrder] = "0"; // let the next slice go
    e.Tick();
    ASSERT_EQ(sent.size(), 2u);
    Update(sent[1].clOrdId, 13, 9, 0, 100);
    e.OnOrderReject(sent[1].clOrdId);
    EXPECT_EQ(S(1).col[kStatus], "New");
    EXPECT_EQ(S(1).col[kLvsQty], "100");
}

TEST_F(EngineFixture, AnUnansweredSliceIsKeptAndItsUpdatesFindIt) {
    p.inter = "0";
    ASSERT_TRUE(e.Send(p).sent);
    results = {SliceHost::kNoReply};
    e.Tick();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("did not answer"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[0].find("error"), std::string::npos) << "an unanswered call is not a refusal";
    EXPECT_EQ(recorded.size(), 1u);
    EXPECT_EQ(P(0).col[kPWorkingOrder], "1");
    Update(sent[0].clOrdId, 5, 7, 100, 0);
    EXPECT_EQ(S(0).col[kStatus], "Filled");
    EXPECT_EQ(P(0).col[kPWorkingOrder], "0");
}

TEST_F(EngineFixture, PriceChoicesAndTheirErrors) {
    p.price.text = "(Bid)";
    p.slices = "1";
    ASSERT_TRUE(e.Send(p).sent);
    now = At(9, 30);
    e.Tick();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(boxes.back(), "There was an error sending the order.\r\n600 Bid price not available.");
    EXPECT_EQ(S(0).col[kStatus], "New");

    SliceEngine fixed;
    fixed.host = e.host;
    p.price.text = "10.25";
    p.mod = "-0.05";
    ASSERT_TRUE(fixed.Send(p).sent);
    fixed.Tick();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].lmtPrice, 10.25 + double(-0.05f));
    EXPECT_EQ(sent[0].priceType, 5);
}

TEST(SliceSubmitErrors, TextsAndTitles) {
    OrderTicket t;
    t.side = "B";
    t.qty = 100;
    t.sym = "XYZ";
    t.dest = "DX1";
    t.acct = "ACC1";
    EXPECT_EQ(SliceEngine::SubmitErrorText(-14, t), SliceEngine::SubmitErrorText(-12, t));
    EXPECT_EQ(SliceEngine::SubmitErrorText(-12, t).first,
              "Order cannot be sent. Long sale position rule violation.\r\nB 100 XYZ DX1 ACC1");
    EXPECT_EQ(SliceEngine::SubmitErrorText(-1, t).first, "Basket cannot be sent. Account is not valid.");
    EXPECT_EQ(SliceEngine::SubmitErrorText(-30, t),
              (std::pair<std::string, std::string>{"Unknown reject. Reject Number = -30", "Order Reject"}));
}

TEST_F(EngineFixture, TrackingMatchesUpdatesAndRollsParentsUp) {
    std::vector<std::string> table;
    e.host.recordUpdate = [&](const OrderUpdate& u, const std::string& time) {
        table.push_back(u.clOrdId + "@" + time);
    };
    ASSERT_TRUE(e.Send(p).sent);
    now = At(9, 30);
    e.Tick();
    const std::string id = S(0).col[kClOrdId];
    // Another program's order reaches only the table.
    Update("OTHER-1", 13, 900, 0, 50);
    EXPECT_EQ(table.back(), "OTHER-1@09:30:00");
    EXPECT_EQ(S(0).col[kRecId], "0");
    Update(id, 18, 31, 0, 100);
    EXPECT_EQ(S(0).col[kStatus], "");
    // Once the record id is known, an update without a client id matches by it.
    Update("", 10, 31, 50, 50);
    EXPECT_EQ(S(0).col[kStatus], "Part Fill");
    EXPECT_EQ(S(0).col[kExecQty], "50");
    EXPECT_EQ(P(0).col[kPStatus], "Part. Fill");

    struct Case {
        const char* total;
        std::vector<std::pair<int, int>> execLvs;
        const char* want;
    };
    const Case cases[] = {{"100", {{50, 50}}, "Part. Fill"}, {"100", {{100, 0}}, "Filled"},
                          {"100", {{0, 0}}, "Canceled"},     {"100", {{0, 40}}, "New"},
                          {"10", {{5, 0}}, "Part. Fill"}};
    for (const auto& c : cases) {
        SliceEngine r;
        ParentRow parent;
        parent.col[kPOrderId] = "1";
        parent.col[kPTotalQty] = c.total;
        r.book.parents.push_back(parent);
        for (auto [x, l] : c.execLvs) {
            SliceRow s;
            s.col[kParentOrderId] = "1";
            s.col[kExecQty] = std::to_string(x);
            s.col[kLvsQty] = std::to_string(l);
            r.book.slices.push_back(s);
        }
        r.RefreshParentOrders();
        EXPECT_EQ(r.book.parents[0].col[kPStatus], c.want) << c.total;
    }
}

TEST_F(EngineFixture, MenusCancelOnlySentOrdersAndDeleteAnySliceWithoutCancelling) {
    p.slices = "5";
    ASSERT_TRUE(e.Send(p).sent);
    now = At(9, 30);
    e.Tick();
    Update(S(0).col[kClOrdId], 13, 41, 0, 100);
    e.CancelAllOpenOrders();
    EXPECT_EQ(cancels, (std::vector<std::pair<std::string, std::int32_t>>{{"ACC1", 41}}));
    EXPECT_TRUE(e.DeleteSlice(S(1).key));
    EXPECT_EQ(e.book.slices.size(), 4u);
    e.DeleteAllPendingSlices();
    ASSERT_EQ(e.book.slices.size(), 1u);
    EXPECT_EQ(S(0).col[kRecId], "41");
    e.CancelParentOrder(P(0).key);
    EXPECT_EQ(cancels.size(), 2u);
}

TEST_F(EngineFixture, DeleteSelectedRemovesEachStatusCancelsNothingAndRollsUp) {
    for (const int status : {-1, 0, 5}) { // never sent (Pending), New, Filled
        SetUp();
        e.book = {};
        ASSERT_TRUE(e.Send(p).sent);
        if (status >= 0) {
            now = At(9, 30);
            e.Tick();
            Update(S(0).col[kClOrdId], status, 41, status == 5 ? 100 : 0, status == 5 ? 0 : 100);
        }
        const std::string before = P(0).col[kPLvsQty];
        const auto cancelled = cancels.size();
        ASSERT_TRUE(e.DeleteSlice(S(0).key)) << status;
        EXPECT_EQ(e.book.slices.size(), 2u) << status;
        EXPECT_EQ(cancels.size(), cancelled) << status;
        EXPECT_EQ(P(0).col[kPLvsQty], "200") << status << " was " << before;
        // Later updates of a deleted slice's order change no row.
        Update("S-gone", 5, 41, 100, 0);
        EXPECT_EQ(e.book.slices.size(), 2u);
    }
    EXPECT_FALSE(e.DeleteSlice("no such key"));
}

TEST_F(EngineFixture, UnreadableRowIsReportedOnceAndSkipped) {
    p.slices = "2";
    ASSERT_TRUE(e.Send(p).sent);
    S(0).col[kSendTime] = "9h30";
    S(1).col[kSliceQty] = "lots";
    now = At(9, 40);
    e.Tick();
    e.Tick();
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("9h30"), std::string::npos);
    EXPECT_NE(boxes[1].find("lots"), std::string::npos);
}
