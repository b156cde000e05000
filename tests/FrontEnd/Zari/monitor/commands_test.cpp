// The monitor's commands without a window: the enabling table, mass/group/account cancels, OCO
// groups, quick fill, the unchanged replace, order adjustment, trade changes, change of the selected
// orders with their quotes, single cancels, hotkeys and the stagecoach prompt, at a recording shell.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/monitor/MonitorCommands.h"
#include "msg/orders/OrderIdMsg.h"
#include "tests/FrontEnd/Zari/monitor/CommandFixture.h"

namespace {

using namespace tvl::monitor;
using tvltest::CommandBook;

// ---- enabling rules ----

struct EnableCase {
    const char* name;
    unsigned id;
    int list;
    // Runs on a fresh book before the query: it adds rows, selects them and may change Env, so a
    // case states just what differs from the fixture's defaults.
    std::function<void(CommandBook&)> setup;
    bool enabled;
};

// The rules combine the list number, the selection, the row's status and flags, and the bits in
// Env. The fixture starts with the needed bits on: change order is enabled as it stands and
// disabled once Features4 is 0.
TEST(MonitorCommandTable, EnablingRulesFollowListSelectionRowAndBits) {
    // Builds a setup with one order. The tweak comes before the selection, and it is captured by
    // value because the setup runs long after this call has returned.
    auto one = [](auto tweak) {
        return [tweak](CommandBook& b) {
            tweak(b.Order(1));
            b.Select({0});
        };
    };
    auto none = [](COrderUpdateItem&) {};
    const std::vector<EnableCase> cases{
        {"cancel one open order", cmd::CancelOrder, 0, one(none), true},
        {"cancel a leg", cmd::CancelOrder, 0, one([](auto& o) { o.OrderFlags2 = 0x10; }), false},
        {"cancel pending cancel 5 s after its update", cmd::CancelOrder, 0,
         [](CommandBook& b) {
             // The update time is epoch second 5 and the clock 10, so 5 seconds have passed and
             // the pending cancel, status 1, still blocks another cancel.
             auto& o = b.Order(1);
             o.Status = 1, o.UpdateTime = "19700101000005", b.commands.Env.Now = 10;
             b.Select({0});
         },
         false},
        {"cancel pending cancel 10 s after its update", cmd::CancelOrder, 0,
         [](CommandBook& b) {
             // Epoch second 0 against 10 is exactly 10 seconds: the limit itself already allows a
             // new cancel.
             auto& o = b.Order(1);
             o.Status = 1, o.UpdateTime = "19700101000000", b.commands.Env.Now = 10;
             b.Select({0});
         },
         true},
        {"cancel in the trade list", cmd::CancelOrder, 2, [](CommandBook& b) { b.Trade(1), b.Select({0}); }, false},
        {"change order", cmd::ChangeOrder, 0, one(none), true},
        {"change order pending replace", cmd::ChangeOrder, 0, one([](auto& o) { o.Status = 2; }), false},
        {"change order flag 0x8", cmd::ChangeOrder, 0, one([](auto& o) { o.OrderFlags = 0x8; }), false},
        {"change order without Features4", cmd::ChangeOrder, 0,
         [](CommandBook& b) { b.Order(1), b.Select({0}), b.commands.Env.Features4 = 0; }, false},
        {"quick change of a market order", cmd::QuickChange, 0, one([](auto& o) { o.PriceType = 1; }), false},
        {"quick change of a stop", cmd::QuickChange, 0, one([](auto& o) { o.PriceType = 7; }), true},
        {"quick fill of a complex parent", cmd::QuickFill, 0,
         one([](auto& o) { o.Instrument = 'O', o.OrderFlags2 = 0x8; }), false},
        {"quick fill of a closed order", cmd::QuickFill, 0, one([](auto& o) { o.LvsQty = 0; }), false},
        {"replace unchanged", cmd::ReplaceUnchanged, 1, one(none), true},
        {"two selected: no single row", cmd::ChangeOrder, 0,
         [](CommandBook& b) { b.Order(1), b.Order(2), b.Select({0, 1}); }, false},
        {"status of two, station not S", cmd::RequestStatus, 0,
         [](CommandBook& b) { b.Order(1), b.Order(2), b.Select({0, 1}); }, false},
        {"status of two, station S", cmd::RequestStatus, 0,
         [](CommandBook& b) { b.Order(1), b.Order(2), b.Select({0, 1}), b.commands.Env.StationType = 'S'; }, true},
        {"adjust without Features 0x8", cmd::AdjustOrders, 0, [](CommandBook& b) { b.commands.Env.Features = 0; },
         false},
        {"maintenance of a reduce-only order", cmd::Maintenance, 0, one([](auto& o) { o.OrderFlags = 0x4; }), false},
        {"maintenance of a trade", cmd::Maintenance, 2, [](CommandBook& b) { b.Trade(1), b.Select({0}); }, true},
        {"trade change in the order list", cmd::ChangeSelectedTrades, 0, one(none), false},
        {"trade change", cmd::ChangeSelectedTrades, 3, [](CommandBook& b) { b.Trade(1), b.Select({0}); }, true},
        {"allocation in list 1", cmd::Allocate, 1, one(none), false},
        {"allocation in list 0", cmd::Allocate, 0, one(none), true},
        {"prior date in list 2", cmd::PriorDate, 2, [](CommandBook&) {}, false},
        {"prior date in list 4", cmd::PriorDate, 4, [](CommandBook&) {}, true},
        {"change selected while a batch waits", cmd::ChangeSelected, 0,
         [](CommandBook& b) { b.Order(1), b.Select({0}), b.model.PendingRows.push_back(b.orderRows[0].get()); },
         false},
        {"OCO of two free orders", cmd::CreateOco, 0, [](CommandBook& b) { b.Order(1), b.Order(2), b.Select({0, 1}); },
         true},
        {"OCO with one in a group", cmd::CreateOco, 0,
         [](CommandBook& b) { b.Order(1).OcoId = 4, b.Order(2), b.Select({0, 1}); }, false},
        {"OCO without Features3", cmd::CreateOco, 0,
         [](CommandBook& b) { b.Order(1), b.Order(2), b.Select({0, 1}), b.commands.Env.Features3 = 0; }, false},
        {"dissolve one group", cmd::CancelOco, 0,
         [](CommandBook& b) { b.Order(1).OcoId = 4, b.Order(2).OcoId = 4, b.Select({0, 1}); }, true},
        {"dissolve two groups", cmd::CancelOco, 0,
         [](CommandBook& b) { b.Order(1).OcoId = 4, b.Order(2).OcoId = 5, b.Select({0, 1}); }, false},
        {"copy with nothing selected", cmd::EditCopy, 0, [](CommandBook& b) { b.Order(1); }, false},
        {"filter on the cancel cell", cmd::FilterOnCell, 0,
         [](CommandBook& b) { b.Order(1), b.commands.Env.ClickedRow = 0, b.commands.Env.ClickedColumn = 1; }, false},
        {"filter on the symbol cell", cmd::FilterOnCell, 0,
         [](CommandBook& b) { b.Order(1), b.commands.Env.ClickedRow = 0, b.commands.Env.ClickedColumn = 3; }, true},
    };
    for (const auto& c : cases) {
        CommandBook b(c.list);
        c.setup(b);
        EXPECT_EQ(b.commands.Query(c.id).enabled, c.enabled) << c.name;
        // The handler tests the rule again: a disabled command sends nothing however it is reached.
        if (!c.enabled) {
            b.commands.Run(c.id);
            EXPECT_TRUE(b.shell.cancels.empty() && b.shell.orders.empty() && b.shell.ocos.empty()) << c.name;
        }
    }
}

TEST(MonitorCommandTable, GroupAndAccountItemsNameTheirKey) {
    CommandBook b;
    b.Order(1).Acct = "ACC9";
    b.orderRows[0]->BoGroupId = "BG7";
    EXPECT_EQ(b.commands.Query(cmd::CancelGroupOrders).text, std::string());  // no single row
    b.Select({0});
    EXPECT_EQ(b.commands.Query(cmd::CancelGroupOrders).text, "#7361");  // "#id" texts hold no place
    EXPECT_TRUE(b.commands.Query(cmd::CancelAcctOrders).enabled);
}

TEST(MonitorCommandTable, HotkeyRangesMapToCommands) {
    EXPECT_EQ(HotkeyCommandId(40001, 40000, 40100, 42000, 42100), 40001u);
    // The second range is folded onto the first by offset: 42005 - 42000 = 5, and 40000 + 5 =
    // 40005. The next value, 41000, lies between the ranges and gives no command.
    EXPECT_EQ(HotkeyCommandId(42005, 40000, 40100, 42000, 42100), 40005u);
    EXPECT_EQ(HotkeyCommandId(41000, 40000, 40100, 42000, 42100), std::nullopt);
}

// ---- mass, group and account cancels ----

TEST(MonitorCommands, CancelBuysTakesBAndMOfTheOwnStationLastRowFirst) {
    // Of six orders two remain. Order 2 has the wrong side, 4 another station, 5 nothing left open
    // and 6 is a leg, so 3 and 1 are cancelled, going from the last row up.
    CommandBook b;
    b.commands.Env.OwnStationOnly = true;
    b.Order(1, 'B');
    b.Order(2, 'S');
    b.Order(3, 'M');
    b.Order(4, 'B').Station = "OTHER";
    b.Order(5, 'B').LvsQty = 0;
    b.Order(6, 'B').OrderFlags2 = 0x10;  // a leg
    ASSERT_TRUE(b.commands.Run(cmd::CancelBuys));
    ASSERT_EQ(b.shell.cancels.size(), 2u);
    EXPECT_EQ(b.shell.cancels[0].recordId, 3);
    EXPECT_EQ(b.shell.cancels[1].recordId, 1);
    // The cancel goes out with side X and not with the order's own M.
    EXPECT_EQ(b.shell.cancels[0].side, 'X');
    EXPECT_TRUE(b.prompts.shown.empty());  // MultiCxlConfirm off: no question
}

TEST(MonitorCommands, MassCancelAsksWhenConfiguredAndNoSendsNothing) {
    // The same two orders serve both answers: No leaves them in place, so the second run still
    // finds the S and the P and sends both.
    CommandBook b;
    b.commands.Env.MultiCxlConfirm = true;
    b.Order(1, 'S');
    b.Order(2, 'P');
    b.prompts.answer = false;
    b.commands.Run(cmd::CancelSells);
    EXPECT_TRUE(b.shell.cancels.empty());
    ASSERT_EQ(b.prompts.shown.size(), 1u);
    EXPECT_EQ(b.prompts.shown[0].rfind("ask:", 0), 0u);
    b.prompts.answer = true;
    b.commands.Run(cmd::CancelSells);
    EXPECT_EQ(b.shell.cancels.size(), 2u);
}

TEST(MonitorCommands, MassCancelWithoutCandidatesSaysSo) {
    CommandBook b;
    b.Order(1, 'B');
    b.commands.Run(cmd::CancelShorts);
    EXPECT_TRUE(b.shell.cancels.empty());
    // The recording prompts store the kind of message before the text, here an information box
    // with text 3876. Warnings, questions and the status bar have their own prefixes.
    EXPECT_EQ(b.prompts.shown, std::vector<std::string>{"info:#3876"});
}

TEST(MonitorCommands, CancelSelectedSkipsTheStationTestAndClosedRows) {
    CommandBook b;
    b.commands.Env.OwnStationOnly = true;
    b.Order(1).Station = "OTHER";
    b.Order(2).LvsQty = 0;
    b.Order(3);
    // The cancels follow the list, 1 then 3, whatever order the rows were selected in, while the
    // mass cancel of buys runs from the last row. The foreign station of order 1 does not matter
    // here, but order 2 has nothing open and is left out.
    b.Select({2, 0, 1});
    b.commands.Run(cmd::CancelSelected);
    ASSERT_EQ(b.shell.cancels.size(), 2u);
    EXPECT_EQ(b.shell.cancels[0].recordId, 1);  // collected in list order
    EXPECT_EQ(b.shell.cancels[1].recordId, 3);
}

TEST(MonitorCommands, GroupCancelWithEmptyGroupTakesEveryEmptyGroup) {
    CommandBook b;
    b.Order(1);
    b.Order(2);
    b.Order(3);
    // The group key sits on the row, not on the order. The selected row has an empty one, which is
    // compared like a normal value: orders 1 and 3 match, the one in BG1 does not.
    b.orderRows[1]->BoGroupId = "BG1";
    b.Select({0});
    b.commands.Run(cmd::CancelGroupOrders);
    ASSERT_EQ(b.shell.cancels.size(), 2u);
    EXPECT_EQ(b.shell.cancels[0].recordId, 3);
    EXPECT_EQ(b.shell.cancels[1].recordId, 1);
}

TEST(MonitorCommands, AccountCancelCountsAllButCancelsOnlyOwnStation) {
    CommandBook b;
    b.commands.Env.OwnStationOnly = true;
    b.commands.Env.MultiCxlConfirm = true;
    b.Order(1, 'B', 100, "A1");
    b.Order(2, 'B', 100, "A1").Station = "OTHER";
    b.Order(3, 'B', 100, "A2");
    // Order 1 supplies the account A1. Order 3 fails on the account and order 2 on the station,
    // which leaves one cancel although two orders of A1 are listed.
    b.Select({0});
    b.commands.Run(cmd::CancelAcctOrders);
    EXPECT_EQ(b.prompts.shown.front(), "ask:#3879");
    ASSERT_EQ(b.shell.cancels.size(), 1u);
    EXPECT_EQ(b.shell.cancels[0].recordId, 1);
}

// ---- OCO ----

TEST(MonitorCommands, CreateOcoSendsEveryOrderAndRefusesWhatCannotJoin) {
    CommandBook b;
    b.commands.Env.OcoPartFill = true;
    b.Order(1).Instrument = 'E';
    b.Order(2).Instrument = 'O';
    b.Order(3).OcoId = 9;
    b.Select({0, 1});
    b.commands.CreateOco();
    ASSERT_EQ(b.shell.ocos.size(), 1u);
    const auto& m = b.shell.ocos[0];
    EXPECT_EQ(m.action, 'C');
    EXPECT_EQ(m.flags, 1);
    EXPECT_EQ(m.originPid, "TR1");
    ASSERT_EQ(m.items.size(), 2u);
    EXPECT_EQ(m.items[0].OrderRecordId, 1);
    EXPECT_EQ(m.items[1].Instrument, 'O');

    // Two refusals, two texts: order 3 is already in group 9, giving #3911, and a single order
    // cannot form a group, giving #3912. The count of messages stays at 1.
    b.Select({0, 2});
    b.commands.CreateOco();
    b.Select({0});
    b.commands.CreateOco();
    EXPECT_EQ(b.shell.ocos.size(), 1u);
    EXPECT_EQ(b.prompts.shown, (std::vector<std::string>{"info:#3911", "info:#3912"}));
}

TEST(MonitorCommands, DissolveOcoSendsTheGroupOnceOrRefusesMixedGroups) {
    CommandBook b;
    b.Order(1).OcoId = 4;
    b.Order(2).OcoId = 4;
    b.Order(3).OcoId = 5;
    b.Select({0, 1});
    b.commands.DissolveOco();
    ASSERT_EQ(b.shell.ocos.size(), 1u);
    EXPECT_EQ(b.shell.ocos[0].action, 'D');
    // The group is named once, by its OcoId, though two of its orders were selected; one item per
    // order would ask for the same group twice.
    ASSERT_EQ(b.shell.ocos[0].items.size(), 1u);
    EXPECT_EQ(b.shell.ocos[0].items[0].OcoId, 4);
    b.Select({0, 2});
    b.commands.DissolveOco();
    EXPECT_EQ(b.shell.ocos.size(), 1u);
    EXPECT_EQ(b.prompts.shown, std::vector<std::string>{"info:#3913"});
}

TEST(MonitorCommands, WithoutTheOrderConnectionMaintenanceIsNotSentAndTheStatusBarSaysSo) {
    CommandBook b;
    b.shell.connected = false;
    b.Order(1);
    b.Order(2);
    b.Select({0, 1});
    b.commands.CreateOco();
    EXPECT_TRUE(b.shell.ocos.empty());
    EXPECT_EQ(b.prompts.shown, std::vector<std::string>{"status:#3364"});
}

// ---- quick fill, unchanged replace, adjustment ----

TEST(MonitorCommands, QuickFillBooksTheFillAgainstTheOrder) {
    CommandBook b;
    auto& o = b.Order(11, 'B', 1000);
    o.Dest = "NSDQ";
    b.commands.Env.Now = 86400 * 3;  // 1970-01-04
    b.Select({0});
    // Plays the user's part: the function fills in the answer and returns true to accept the
    // dialog, false to leave it.
    b.dialogs.quickFill = [](QuickFillAnswer& a) {
        a.qty = 300, a.price = "10.25", a.contra = "GS", a.time = "093015", a.clear = true;
        return true;
    };
    ASSERT_TRUE(b.commands.Run(cmd::QuickFill));
    ASSERT_EQ(b.shell.tradeMaints.size(), 1u);
    const auto& t = b.shell.tradeMaints[0];
    EXPECT_EQ(t.Action, 'A');
    EXPECT_EQ(t.Qty, 300);
    // What is left open after this fill: 1000 - 300 = 700.
    EXPECT_EQ(t.LvsQty, 700);
    EXPECT_EQ(t.Source, 'T');
    EXPECT_DOUBLE_EQ(t.ExecPrice, 10.25);
    // The dialog gives the time of day alone. The date comes from Env.Now, three days after the
    // epoch, so 19700104 and 093015 are joined.
    EXPECT_EQ(t.TradeTime, "19700104093015");
    EXPECT_EQ(t.OrderRecordId, 11);
    // A fill being added has no record id yet, so 0 is sent, and OrderRecordId ties it to order
    // 11.
    EXPECT_EQ(t.RecordId, 0);
    EXPECT_TRUE(t.ClearFlag);
    EXPECT_EQ(t.Flags & 0x1000, 0x1000);
    EXPECT_EQ(t.OriginPid, "TR1");
    EXPECT_EQ(t.Dest, "NSDQ");

    b.shell.manager = true;
    b.commands.Run(cmd::QuickFill);
    EXPECT_EQ(b.shell.tradeMaints.back().OriginPid, "MGR");
    b.dialogs.quickFill = [](QuickFillAnswer&) { return false; };
    b.commands.Run(cmd::QuickFill);
    EXPECT_EQ(b.shell.tradeMaints.size(), 2u);
}

TEST(MonitorCommands, ReplaceUnchangedKeepsQuantitiesAndPrices) {
    CommandBook b;
    auto& o = b.Order(5, 'B', 40);
    // The fixture was given 40 as the open quantity. With a full size of 100 the message shows
    // which is which: qty and oldQty must both be 100 and lvsQty 40.
    o.Qty = 100;
    o.ClOrdId = "C5";
    o.StpPrice = 9.5;
    b.Select({0});
    b.commands.Run(cmd::ReplaceUnchanged);
    ASSERT_EQ(b.shell.orders.size(), 1u);
    const auto& m = b.shell.orders[0];
    EXPECT_EQ(m.kind, MsgReasons::Replace);
    EXPECT_EQ(m.qty, 100);
    EXPECT_EQ(m.oldQty, 100);
    EXPECT_EQ(m.lvsQty, 40);
    EXPECT_DOUBLE_EQ(m.lmt, 10.0);
    EXPECT_DOUBLE_EQ(m.stp, 9.5);
    EXPECT_TRUE(m.clOrdId.empty());
}

TEST(MonitorCommands, AdjustmentSendsOneRequestPerPauseAndSkipsFailingFlags) {
    CommandBook b;
    std::vector<std::function<void()>> timers;
    // Replaces the timer: callbacks are kept in a list and run by hand, so the 40 ms pauses take
    // no time and the state between two requests can be checked.
    b.commands.Later = [&](int ms, std::function<void()> fn) {
        EXPECT_EQ(ms, 40);
        timers.push_back(std::move(fn));
    };
    b.Order(1);
    b.Order(2).OrderFlags = 0x20000;  // fails the adjustment test
    b.Order(3);
    b.Order(4);
    b.Select({0, 1, 2, 3});
    b.commands.AdjustOrders();
    ASSERT_EQ(b.shell.orderMaints.size(), 1u);  // the rest wait on the timer, no nested loop
    EXPECT_EQ(b.shell.orderMaints[0].RecordId, 1);
    // The request closes the order: status 16, nothing left open and Open false.
    EXPECT_EQ(b.shell.orderMaints[0].Status, 16);
    EXPECT_EQ(b.shell.orderMaints[0].LvsQty, 0);
    EXPECT_FALSE(b.shell.orderMaints[0].Open);
    EXPECT_EQ(b.shell.orderMaints[0].OriginPid, "MGR");
    // A callback may put the next one into the same list, so it is moved out and removed before it
    // is called. Called through timers.back(), the function could be relocated while it runs.
    while (!timers.empty()) {
        auto fn = std::move(timers.back());
        timers.pop_back();
        fn();
    }
    ASSERT_EQ(b.shell.orderMaints.size(), 3u);
    EXPECT_EQ(b.shell.orderMaints[2].RecordId, 4);

    CommandBook empty;
    empty.commands.AdjustOrders();
    EXPECT_EQ(empty.prompts.shown, std::vector<std::string>{"info:#3887"});
}

// ---- trade changes ----

TEST(MonitorCommands, TradeChangesSendOnlyRowsThatDifferAndCountTheRest) {
    CommandBook b(2);
    // Trade 1 alone differs from the new account. Trades 2 and 3 already have NEW, so they are not
    // sent and one warning covers both.
    b.Trade(1).Acct = "OLD";
    b.Trade(2).Acct = "NEW";
    auto& t3 = b.Trade(3);
    t3.Acct = "NEW";
    t3.TradeFlags = 0;
    b.Select({0, 1, 2});
    b.dialogs.changeTrades = [](TradeChangeAnswer& a) {
        a.acctOn = true, a.acct = "NEW";
        return true;
    };
    b.commands.ChangeTrades();
    ASSERT_EQ(b.shell.tradeMaints.size(), 1u);
    EXPECT_EQ(b.shell.tradeMaints[0].RecordId, 1);
    EXPECT_EQ(b.shell.tradeMaints[0].Acct, "NEW");
    EXPECT_EQ(b.shell.tradeMaints[0].Action, 'C');
    EXPECT_EQ(b.shell.tradeMaints[0].Source, 'S');
    EXPECT_EQ(b.prompts.shown, std::vector<std::string>{"warn:#3883"});

    b.prompts.shown.clear();
    b.dialogs.changeTrades = [](TradeChangeAnswer& a) {
        a.flagOn = true, a.flagChoice = 0;  // sets bit 0
        return true;
    };
    // Trade 3 starts with TradeFlags 0, so setting bit 0 is a real change and it is sent with no
    // warning.
    b.Select({2});
    b.commands.ChangeTrades();
    ASSERT_EQ(b.shell.tradeMaints.size(), 2u);
    EXPECT_EQ(b.shell.tradeMaints[1].Flags & 1, 1);
    EXPECT_TRUE(b.prompts.shown.empty());
}

// ---- change of the selected orders ----

TEST(MonitorCommands, ChangeSelectedRequestsEachSymbolOnceAndMovesOnQuotes) {
    // A change priced from the bid runs in two steps. ChangeSelected puts the rows into
    // PendingRows and makes one quote request for the different symbols; ProcessPendingPriceMoves
    // later sends the rows whose quote has come.
    CommandBook b;
    b.Order(1).Sym = "IBM";
    b.Order(2).Sym = "IBM";
    b.Order(3).Sym = "MSFT";
    b.Select({0, 1, 2});
    b.dialogs.changeSelected = [](ChangeSelectedAnswer& a) {
        a.base = 2, a.amount = 0.01;  // the bid plus a cent
        return true;
    };
    bool ibmQuoted = false;
    // A false result means no quote yet. ibmQuoted is captured by reference, so setting it later
    // makes the quote appear for the next pass.
    b.commands.Quote = [&](const std::string& sym, QuotePrices& q) {
        if (sym != "IBM" || !ibmQuoted)
            return false;
        q.bid = 20.0;
        return true;
    };
    b.commands.ChangeSelected();
    ASSERT_EQ(b.shell.quoteRequests.size(), 1u);
    EXPECT_EQ(b.shell.quoteRequests[0], (std::vector<std::string>{"IBM", "MSFT"}));
    EXPECT_EQ(b.model.PendingRows.size(), 3u);
    EXPECT_FALSE(b.commands.Query(cmd::ChangeSelected).enabled);
    b.commands.ChangeSelected();  // a second batch while the first waits does nothing
    EXPECT_EQ(b.shell.quoteRequests.size(), 1u);

    ibmQuoted = true;
    // Both IBM rows now have a bid and leave with 20.00 + 0.01 = 20.01; MSFT stays pending and
    // still holds back a new batch.
    b.commands.ProcessPendingPriceMoves(true);
    ASSERT_EQ(b.shell.orders.size(), 2u);
    EXPECT_DOUBLE_EQ(b.shell.orders[0].lmt, 20.01);
    EXPECT_EQ(b.model.PendingRows.size(), 1u);

    // The MSFT quote never comes: after 10 seconds the row gives up and is reported.
    b.commands.Env.Now += 10;
    b.commands.ProcessPendingPriceMoves(true);
    EXPECT_TRUE(b.model.PendingRows.empty());
    EXPECT_EQ(b.prompts.shown.back(), "warn:#3866");
    // The command depends on PendingRows being empty, so a row that never gave up would lock it
    // for good.
    EXPECT_TRUE(b.commands.Query(cmd::ChangeSelected).enabled);
}

TEST(MonitorCommands, ChangeSelectedByIncrementMovesAtOnceAndMarketClearsPrices) {
    CommandBook b;
    b.Order(1);
    b.Select({0});
    b.dialogs.changeSelected = [](ChangeSelectedAnswer& a) {
        // Base 0 moves from the order's own limit, 10.00 - 0.05 = 9.95, so no quote is needed and
        // the replace goes out within the call.
        a.base = 0, a.amount = -0.05;
        return true;
    };
    b.commands.ChangeSelected();
    ASSERT_EQ(b.shell.orders.size(), 1u);
    EXPECT_DOUBLE_EQ(b.shell.orders[0].lmt, 9.95);
    EXPECT_TRUE(b.shell.quoteRequests.empty());
    b.dialogs.changeSelected = [](ChangeSelectedAnswer& a) {
        // Base 4 turns the order into a market order: price type 1 with the limit cleared to 0.
        a.base = 4;
        return true;
    };
    b.shell.quoteRequests.clear();
    b.commands.ChangeSelected();
    b.commands.ProcessPendingPriceMoves(false);
    ASSERT_EQ(b.shell.orders.size(), 2u);
    EXPECT_EQ(b.shell.orders[1].priceType, 1);
    EXPECT_DOUBLE_EQ(b.shell.orders[1].lmt, 0.0);
}

// ---- single-order actions ----

TEST(MonitorCommands, CancelWithConfirmKeepsTheTenSecondRule) {
    CommandBook b;
    auto& o = b.Order(1);
    o.Status = 1;
    o.UpdateTime = "19700101000000";
    b.Select({0});
    // The last update was at epoch 0, so 9 seconds have passed: one short of the limit, and
    // nothing is sent. At 10 the rule lets the cancel through and the answer to the question
    // decides.
    b.commands.Env.Now = 9;
    b.commands.CancelWithConfirm();
    EXPECT_TRUE(b.shell.orders.empty());
    b.commands.Env.Now = 10;
    b.commands.Env.CxlConfirm = true;
    b.prompts.answer = false;
    b.commands.CancelWithConfirm();
    EXPECT_TRUE(b.shell.orders.empty());
    b.prompts.answer = true;
    b.commands.CancelWithConfirm();
    ASSERT_EQ(b.shell.orders.size(), 1u);
    // A single cancel goes out as an order message of kind Cancel, not through shell.cancels,
    // where the mass cancels are recorded.
    EXPECT_EQ(b.shell.orders[0].kind, MsgReasons::Cancel);
    EXPECT_EQ(b.shell.orders[0].recordId, 1);
}

TEST(MonitorCommands, StatusRequestsOfTheSelection) {
    CommandBook b;
    b.commands.Env.StationType = 'S';
    b.commands.Env.StatusConfirm = true;
    b.Order(1);
    b.Order(2).LvsQty = 0;  // closed orders are asked too
    b.Select({0, 1});
    b.commands.Run(cmd::RequestStatus);
    ASSERT_EQ(b.shell.orders.size(), 2u);
    EXPECT_EQ(b.shell.orders[1].kind, MsgReasons::Status);
    EXPECT_EQ(b.prompts.shown, std::vector<std::string>{"ask:#3909"});
    b.Select({});
    // Called directly, past the enabling test of Run, so that the method's own answer to an empty
    // selection is seen.
    b.commands.RequestStatusSelected();
    EXPECT_EQ(b.prompts.shown.back(), "info:#3887");
}

TEST(MonitorCommands, QuickChangeMovesTheStopOrWarnsWhenUnchanged) {
    CommandBook b;
    auto& o = b.Order(1);
    o.PriceType = 7;
    o.StpPrice = 12.0;
    b.Select({0});
    b.dialogs.quickChange = [](QuickChangeAnswer& a) {
        // Same quantity and same stop as the order, so there is nothing to change and a warning
        // appears instead of a replace.
        a.qty = 100, a.price = 12.0;
        return true;
    };
    b.commands.QuickChange();
    EXPECT_TRUE(b.shell.orders.empty());
    EXPECT_EQ(b.prompts.shown, std::vector<std::string>{"warn:#3550"});
    b.dialogs.quickChange = [](QuickChangeAnswer& a) {
        a.qty = 150, a.price = 11.5;
        return true;
    };
    b.commands.QuickChange();
    ASSERT_EQ(b.shell.orders.size(), 1u);
    // For price type 7 the price from the box goes to the stop, and the limit stays at the order's
    // 10.00. Raising the size from 100 to 150 with nothing filled leaves 150 open.
    EXPECT_DOUBLE_EQ(b.shell.orders[0].stp, 11.5);
    EXPECT_DOUBLE_EQ(b.shell.orders[0].lmt, 10.0);
    EXPECT_EQ(b.shell.orders[0].qty, 150);
    EXPECT_EQ(b.shell.orders[0].lvsQty, 150);
    EXPECT_FALSE(b.commands.QuickChangeActive());
    // Each box watched the order's quote only while it was up.
    EXPECT_EQ(b.shell.subscriptions, (std::vector<std::string>{"+" + o.Sym, "-" + o.Sym, "+" + o.Sym, "-" + o.Sym}));
}

TEST(MonitorCommands, HotkeysChooseTheirActionsAndRespectPendingReplace) {
    CommandBook b;
    auto& o = b.Order(1);
    b.Select({0});
    EXPECT_TRUE(b.commands.Hotkey(12));
    EXPECT_EQ(b.dialogs.changeOrders, std::vector<std::string>{"1 price"});
    // Status 2 is a pending replace, which stops hotkey 12: the list of opened dialogs stays at
    // one.
    o.Status = 2;
    b.commands.Hotkey(12);
    EXPECT_EQ(b.dialogs.changeOrders.size(), 1u);
    b.commands.Hotkey(9);
    EXPECT_EQ(b.shell.orders.size(), 1u);  // a pending replace can still be cancelled
    b.commands.Hotkey(23);                 // cancel buys
    EXPECT_EQ(b.shell.cancels.size(), 1u);
    // Hotkey numbers and the shell's general action numbers are separate sets: 16 arrives as 14.
    b.commands.Hotkey(16);
    EXPECT_EQ(b.shell.generals, std::vector<int>{14});
}

TEST(MonitorCommands, CancelBySymbolTakesEachSelectedSymbolOnce) {
    CommandBook b;
    b.Order(1).Sym = "IBM";
    b.Order(2).Sym = "MSFT";
    auto& o3 = b.Order(3);
    o3.Sym = "IBM", o3.Instrument = 'O';  // the first row of a symbol gives its class
    b.Select({0, 1, 2});
    b.commands.Env.ConfirmCancelBySymbol = true;
    b.prompts.answer = false;
    b.commands.Hotkey(66);
    EXPECT_TRUE(b.shell.symbolCancels.empty());
    b.prompts.answer = true;
    b.commands.Hotkey(66);
    // Symbol and class are joined: IBM with E, MSFT with E. No IBMO appears for order 3.
    EXPECT_EQ(b.shell.symbolCancels, (std::vector<std::string>{"IBME", "MSFTE"}));
    b.Select({});
    b.commands.CancelSelectedSymbols();
    EXPECT_EQ(b.prompts.shown.back(), "info:There are no symbols currently selected.");
}

TEST(MonitorCommands, StagecoachPromptsOneAtATimeAndReplacesWithBrokerF) {
    CommandBook b;
    b.Order(1);
    b.Order(2);
    // OnOrderIdUpdate finds orders in the model's map by record id as text, so rows are put there
    // too. The copies belong to the map, but their Item still points at the book's orders.
    b.model.OrderRows.Set("1", std::make_unique<CTmOrderRow>(*b.orderRows[0]));
    b.model.OrderRows.Set("2", std::make_unique<CTmOrderRow>(*b.orderRows[1]));
    std::vector<int> prompted;
    b.dialogs.stagecoach = [&](const COrderUpdateItem& o) {
        prompted.push_back(o.RecordId);
        // The second update comes from inside the first dialog. It must wait and not open a box on
        // top, so prompted still holds one entry after the nested call.
        if (o.RecordId == 1) {  // a second prompt arrives while the first is up
            COrderIdMsg second;
            second.RecordId = 2;
            second.AddReason(MsgReasons::Ioi);
            b.commands.OnOrderIdUpdate(second);
            EXPECT_EQ(prompted.size(), 1u);
        }
        return true;
    };
    COrderIdMsg first;
    first.RecordId = 1;
    first.AddReason(MsgReasons::Ioi);
    b.commands.OnOrderIdUpdate(first);
    // The waiting order is asked once the first box closes, still inside the outer call; no
    // further update is needed.
    EXPECT_EQ(prompted, (std::vector<int>{1, 2}));
    ASSERT_EQ(b.shell.orders.size(), 2u);
    EXPECT_EQ(b.shell.orders[0].execBroker, "F");
    EXPECT_EQ(b.shell.orders[0].kind, MsgReasons::Replace);
}

TEST(MonitorCommands, OpenersAndTheAllocation) {
    CommandBook b(2);
    auto& t = b.Trade(8);
    // Two ids are in play: the history opens on the trade's order, 3 with class E, and the
    // maintenance on the trade itself, 8.
    t.OrderRecordId = 3;
    b.Select({0});
    b.commands.OpenHistoryForSelected();
    b.commands.OpenMaintForSelected();
    EXPECT_EQ(b.shell.opened, (std::vector<std::string>{"history 3E", "trade maint 8 ACC1"}));

    // The allocation takes the trades of the selected executed equity and option orders.
    CommandBook o;
    COrderUpdateItem& unfilled = o.Order(1);
    unfilled.Instrument = 'E';
    o.Select({0});
    // Run returns true although nothing is allocated: the command is enabled, and the check for an
    // executed quantity is made in the handler.
    EXPECT_TRUE(o.commands.Run(cmd::Allocate));
    EXPECT_EQ(o.prompts.shown, (std::vector<std::string>{"info:#3904"})) << "no executed order selected";
    unfilled.CumExecQty = 100;
    o.prompts.shown.clear();
    o.commands.Run(cmd::Allocate);
    EXPECT_EQ(o.prompts.shown, (std::vector<std::string>{"info:#3905"})) << "no trades of the order";
    // A trade has to match on order id and class together. Trade 21 does; 22 belongs to order 2,
    // and 23 has order id 1 but class O, which makes it another order's.
    o.data.AddTrade('E', 21, "ACC1").OrderRecordId = 1;
    o.data.trades['E'].back()->Qty = 100;
    o.data.AddTrade('E', 22, "ACC1").OrderRecordId = 2;  // another order's
    o.data.trades['E'].back()->Qty = 100;
    o.data.AddTrade('O', 23, "ACC1").OrderRecordId = 1;  // another class
    o.data.trades['O'].back()->Qty = 100;
    int saved = 0;
    o.commands.SaveOwnSettings = [&] { ++saved; };
    o.prompts.shown.clear();
    o.commands.Run(cmd::Allocate);
    EXPECT_TRUE(o.prompts.shown.empty());
    EXPECT_EQ(o.shell.allocated, std::vector<int>{21});
    EXPECT_EQ(saved, 1) << "the window saves its settings after the dialog";
}

} // namespace
