// The activity and notification logs' rules without a window: which pushed message becomes which
// line in each kind, the page request, where a page run ends, and their settings sections.
#include "FrontEnd/Zari/core/PageGuard.h"
#include "FrontEnd/Zari/orderhistory/ActLogRules.h"
#include "FrontEnd/Zari/orderhistory/HistorySettings.h"
#include "FrontEnd/Zari/orderhistory/LogLines.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/mail/MailMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace tvl::orderhistory;

// Puts made-up messages through the log rules, with no window and no server. ActContext gives a
// fixed context whose callbacks answer with constants, so expected texts such as "DESK: New" can
// be written out, and ActUpdate gives the order update that the table's rows then change. The big
// table sends each message through ActLineOf twice, once per kind, because one log may show what
// the other leaves out. The other tests pin the page request, the stop rules of CPageGuard, the
// time cells of CLogLines, and settings that pass through an ini file in a temporary folder.
ActLogContext ActContext(bool notification, bool desk = false)
{
    ActLogContext c;
    c.notification = notification;
    c.deskNotifications = desk;
    // Only DSK1 gets another name. The desk rows expect the prefix "DESK: ", so they fail if the
    // raw Dest reaches the text instead of this callback's answer.
    c.realDest = [](const std::string& dest, char) { return dest == "DSK1" ? std::string("DESK") : dest; };
    c.rejectReason = [](const CBaseMsg&) { return std::string("Invalid account"); };
    // Date and time in 14 digits. A reject line takes all of them, a notice line only the last
    // six, 101112.
    c.serverDateTime = "20261228101112";
    c.basketFormat = "Basket %s";
    return c;
}

// Starts each update from the same values: a destination other than DSK1, Status 13 and no desk
// meaning. A row then changes only what it is about. The text matters too: with an empty one the
// message becomes no line in either kind, even when flagged.
std::unique_ptr<COrderUpdateMsg> ActUpdate(const char* text, int flags = 0)
{
    auto m = std::make_unique<COrderUpdateMsg>();
    m->MsgType = 19;
    m->LogMsg = text;
    m->Flags = flags;
    m->RecordId = 42;
    m->Dest = "NYSE";
    m->Status = 13;
    return m;
}

// Shown in the activity log, shown in the notification log, and the notification line's text.
struct ActCase {
    const char* what;
    std::function<std::unique_ptr<CBaseMsg>()> make;
    // Goes into both contexts of a row, so the activity result is also checked with desk notices
    // on.
    bool desk;
    bool inActivity, inNotification;
    // Null where no notification line is expected, and also in the two rejected order rows, where
    // only the line's presence is checked; the next test compares that text.
    const char* notifiedText;
};

TEST(ActLogRules, WhichPushedMessageBecomesALineInEachKind)
{
    auto update = [](const char* text, int flags, std::function<void(COrderUpdateMsg&)> edit = {}) {
        // Returns a maker, not a message, so the message is built when its row runs. The capture
        // is by value because text, flags and edit are parameters of the outer lambda and are gone
        // by then.
        return [=]() -> std::unique_ptr<CBaseMsg> {
            auto m = ActUpdate(text, flags);
            if (edit)
                edit(*m);
            return m;
        };
    };
    // Shared by three rows that differ in one thing each. The notification appears with desk
    // notices on and no ParentRecordId; turning the notices off or setting ParentRecordId to 7
    // removes it, while the activity log keeps the line in all three.
    auto deskCancel = [](COrderUpdateMsg& m) {
        m.Dest = "DSK1";
        m.Status = 1;
    };
    const ActCase cases[] = {
        {"plain order update", update("Order accepted", 0), false, true, false, nullptr},
        {"empty log text", update("", 1), false, false, false, nullptr},
        {"flagged update", update("Look", 1), false, true, true, "Look"},
        {"price change notice", update("ORDER PRICE CHANGED to 10.5", 0), false, true, true, "ORDER PRICE CHANGED to 10.5"},
        {"O/J update", update("Replaced", 0, [](COrderUpdateMsg& m) { m.Type = 'O', m.SubType = 'J'; }), false, true,
         true, "Replaced"},
        {"desk pending cancel, desk notices on", update("Cancel asked", 0, deskCancel), true, true, true,
         "DESK: Cancel asked"},
        {"desk pending cancel, desk notices off", update("Cancel asked", 0, deskCancel), false, true, false, nullptr},
        {"desk child order", update("Cancel asked", 0, [&](COrderUpdateMsg& m) { deskCancel(m), m.ParentRecordId = 7; }),
         true, true, false, nullptr},
        {"desk new order", update("New", 0, [](COrderUpdateMsg& m) { m.Dest = "DSK1", m.Status = 13; }), true, true,
         true, "DESK: New"},
        {"desk new order with flag 0x400", update("New", 0, [](COrderUpdateMsg& m) {
             // Same destination, status and desk switch as the row before, so OrderFlags alone
             // keeps this one out of the notification log.
             m.Dest = "DSK1", m.Status = 13, m.OrderFlags = 0x400;
         }),
         true, true, false, nullptr},
        {"trade update", [] {
             auto m = std::make_unique<CTradeUpdateMsg>();
             m->MsgType = 20;
             m->LogMsg = "Filled 100";
             return std::unique_ptr<CBaseMsg>(std::move(m));
         }, false, true, false, nullptr},
        {"flagged log message", [] {
             auto m = std::make_unique<CLogMsg>();
             m->LogMsg = "Risk";
             m->Flags = 1;
             return std::unique_ptr<CBaseMsg>(std::move(m));
         }, false, true, true, "Risk"},
        {"basket update J/B", [] {
             auto m = std::make_unique<CBasketUpdateMsg>();
             m->LogMsg = "Basket done";
             // Neither basket update row sets Flags, so this Type and SubType pair is what makes
             // the line a notification. For order updates the matching pair is 'O' and 'J'.
             m->Type = 'B', m->SubType = 'J';
             return std::unique_ptr<CBaseMsg>(std::move(m));
         }, false, true, true, "Basket done"},
        {"plain basket update", [] {
             auto m = std::make_unique<CBasketUpdateMsg>();
             m->LogMsg = "Basket step";
             return std::unique_ptr<CBaseMsg>(std::move(m));
         }, false, true, false, nullptr},
        {"rejected order with its own text", [] {
             auto m = std::make_unique<COrderMsg>();
             m->Text = "No shares";
             return std::unique_ptr<CBaseMsg>(std::move(m));
         }, false, false, true, nullptr},
        {"rejected order without text", [] { return std::unique_ptr<CBaseMsg>(std::make_unique<COrderMsg>()); }, false,
         false, true, nullptr},
        {"server notice 90001", [] {
             auto m = std::make_unique<CGeneralMsg>();
             m->Action = 90001;
             m->Value = "Market closes early";
             return std::unique_ptr<CBaseMsg>(std::move(m));
         }, false, false, true, "Market closes early"},
        {"server notice 90001 empty", [] {
             auto m = std::make_unique<CGeneralMsg>();
             // Value is left empty here, and a notice without text gives no line, just as an
             // update without log text gives none.
             m->Action = 90001;
             return std::unique_ptr<CBaseMsg>(std::move(m));
         }, false, false, false, nullptr},
        {"flagged mail", [] {
             auto m = std::make_unique<CMailMsg>();
             m->Text = "Call me";
             m->Flags = 1;
             m->OriginPid = "bob";
             return std::unique_ptr<CBaseMsg>(std::move(m));
         }, false, false, true, "Call me"},
        {"ordinary mail", [] {
             auto m = std::make_unique<CMailMsg>();
             m->Text = "Hi";
             return std::unique_ptr<CBaseMsg>(std::move(m));
         }, false, false, false, nullptr},
        {"basket order", [] {
             auto m = std::make_unique<CBasketOrderMsg>();
             // The context's "Basket %s" is filled with this text, which gives "Basket refused" in
             // the notification log.
             m->Text = "refused";
             m->RecordId = 9;
             return std::unique_ptr<CBaseMsg>(std::move(m));
         }, false, true, true, "Basket refused"},
    };
    for (const ActCase& t : cases) {
        auto msg = t.make();
        EXPECT_EQ(ActLineOf(ActContext(false, t.desk), *msg).has_value(), t.inActivity) << t.what;
        auto notified = ActLineOf(ActContext(true, t.desk), *msg);
        EXPECT_EQ(notified.has_value(), t.inNotification) << t.what;
        // Both tests are needed: an empty optional must not be dereferenced, and a null
        // notifiedText means there is nothing to compare.
        if (notified && t.notifiedText) {
            EXPECT_EQ(notified->LogMsg, t.notifiedText) << t.what;
        }
    }
}

TEST(ActLogRules, RejectAndNoticeLinesCarryTheServersTimeAndTheirOrder)
{
    // Text stays empty, so the reason in the line has to come from the rejectReason callback.
    COrderMsg order;
    order.RecordId = 77;
    order.Acct = "ACC1";
    order.Side = 'B';
    order.BasketRecordId = 5;
    auto line = ActLineOf(ActContext(true), order);
    ASSERT_TRUE(line);
    // rfind with position 0 can match only at the very start, so this is a prefix test. It fails
    // apart from the full comparison below, which also depends on FormatLog.
    EXPECT_EQ(line->LogMsg.rfind("Reject - Invalid account: ", 0), 0u) << line->LogMsg;
    EXPECT_EQ(line->LogMsg, "Reject - Invalid account: " + order.FormatLog(true));
    EXPECT_EQ(line->Time, "20261228101112");
    EXPECT_EQ(line->OrderRecordId, 77);
    EXPECT_EQ(line->BasketRecordId, 5);
    CGeneralMsg notice;
    notice.Action = 90001;
    notice.Value = "Halt";
    EXPECT_EQ(ActLineOf(ActContext(true), notice)->Time, "101112") << "a notice carries the time only";
}

TEST(ActLogRules, PageRequestAndRegistrationsByKind)
{
    const CLogListRqstMsg newest = BuildLogPageRequest("demo", "20261228", 1, FirstLogPageId(1), true);
    EXPECT_EQ(newest.Instrument, 'A');
    EXPECT_EQ(newest.RqstType, '<');
    // A run towards older records starts from the largest int, above which no id can lie; a run
    // towards newer ones starts from 0.
    EXPECT_EQ(newest.LogRecordId, 2147483647);
    EXPECT_EQ(newest.RecordCnt, 250);
    EXPECT_TRUE(newest.Origin);
    EXPECT_EQ(newest.OrderRecordId, 0);
    const CLogListRqstMsg oldest = BuildLogPageRequest("demo", "20261228", 0, FirstLogPageId(0), false);
    EXPECT_EQ(oldest.RqstType, '>');
    EXPECT_EQ(oldest.LogRecordId, 0);
    const std::vector<int> activity = ActLogTypes(false), notification = ActLogTypes(true);
    EXPECT_EQ(std::count(activity.begin(), activity.end(), 6), 0);
    EXPECT_EQ(std::count(notification.begin(), notification.end(), 6), 1);
    EXPECT_EQ(std::count(notification.begin(), notification.end(), 152), 1);
    // Comparing sizes as well catches a type that is added to one kind's list and not to the
    // other's.
    EXPECT_EQ(notification.size(), activity.size() + 2);
}

struct GuardCase {
    const char* what;
    bool descending;
    // A requestedCount of 0 stands for a reply that names no count. The page is then measured
    // against the 250 passed as the third argument: 250 lines go on, 10 end the run.
    int count, requestedCount, lastRecordId;
    bool next;
};

TEST(PageGuard, ARunEndsOnAShortPageAStuckIdOrTheCap)
{
    const GuardCase cases[] = {
        {"full page moving down", true, 250, 250, 1000, true},
        {"short page", true, 100, 250, 900, false},
        {"last id repeats the request's", true, 250, 250, 2000, false},
        {"last id goes the wrong way", true, 250, 250, 3000, false},
        {"no count in the reply: the count asked for decides", true, 250, 0, 1000, true},
        {"no count in the reply, short page", true, 10, 0, 1000, false},
        {"full page moving up", false, 250, 250, 3000, true},
        {"stuck upwards", false, 250, 250, 2000, false},
    };
    for (const GuardCase& t : cases) {
        // The cap of 400 is far above the single page each row asks about, so only the count and
        // the id decide. Every row starts at id 2000: moving down, 1000 is progress, 2000 is stuck
        // and 3000 is the wrong way.
        tvl::core::CPageGuard g(400, t.descending);
        g.Start(2000);
        EXPECT_EQ(g.NextPage(t.count, t.requestedCount, 250, t.lastRecordId), t.next) << t.what;
        EXPECT_EQ(g.Running(), t.next) << t.what;
    }
    // With a cap of 3 the first two pages ask for another. The third is full and its id still
    // rises, from 500 to 750, so only the cap can end the run there.
    tvl::core::CPageGuard capped(3, false);
    capped.Start(0);
    EXPECT_TRUE(capped.NextPage(250, 250, 250, 250));
    EXPECT_TRUE(capped.NextPage(250, 250, 250, 500));
    EXPECT_FALSE(capped.NextPage(250, 250, 250, 750)) << "the third page was the last allowed";
    EXPECT_FALSE(capped.NextPage(250, 250, 250, 1000)) << "a page after the end asks for nothing";
}

TEST(ActLogLines, TimeOnlyAppendedPagesAndAnUnreadableDateShownRaw)
{
    CLogLines lines;
    lines.ShowDate = false;
    CLogItem a;
    a.Time = "20261228093015";
    a.LogMsg = "a";
    CLogItem b = a;
    b.LogMsg = "b";
    lines.Add(a, true);
    // Add returns the index the line was placed at. Both lines have the same time, and 1 puts b
    // after a.
    EXPECT_EQ(lines.Add(b, true), 1u) << "a page's lines go to the end even newest first";
    EXPECT_EQ(lines.Cell(0, kTimeCol), "09:30:15");

    CLogLines history; // the order history shows the date
    CLogItem bad = a;
    // Month 13 and day 45 cannot be read as a date, so the cell must show all 14 digits unchanged.
    bad.Time = "20261345093015";
    history.Add(bad);
    EXPECT_EQ(history.Cell(0, kTimeCol), "20261345093015") << "no date to show: the stamp as it came";
}

struct ActLogSettingsTest : ::testing::Test {
    tvltest::TempWorkDir dir;
    // Must stay below dir: members are initialised in the order they are declared, and this one
    // calls dir.path().
    std::string file = (dir.path() / "last.ini").string();
};

TEST_F(ActLogSettingsTest, EachKindKeepsItsSectionSortKeyAndLayoutKeys)
{
    WritePrivateProfileString("ActivityLog-0", "AllSort", "0", file.c_str());
    WritePrivateProfileString("ActivityLog-0", "Topmost", "1", file.c_str());
    // Differs from AllSort on purpose, so that reading the wrong key gives 1 instead of 0.
    WritePrivateProfileString("ActivityLog-0", "Sort", "1", file.c_str());
    HistorySettings s;
    s.section = ActLogSection(false);
    s.Load(file, false);
    EXPECT_EQ(s.sortKey, 0) << "AllSort, not Sort";
    EXPECT_EQ(s.timeWidth, 70);
    EXPECT_TRUE(s.bars.menu) << "the logs show their menu unless told otherwise";
    EXPECT_EQ(s.topmost, 0) << "layout keys are read only on a layout restore";
    s.LoadLayoutKeys(file);
    EXPECT_EQ(s.topmost, 1);
    s.sortKey = 1;
    s.snapSide = 2;
    s.Save(file, false);
    // The default of -1 tells a missing key from a stored 0; the checks below rely on it to show
    // that nothing was written.
    EXPECT_EQ(GetPrivateProfileInt("ActivityLog-0", "AllSort", -1, file.c_str()), 1);
    EXPECT_EQ(GetPrivateProfileInt("ActivityLog-0", "SnapSide", -1, file.c_str()), 2);
    EXPECT_EQ(GetPrivateProfileInt("NotifLog-0", "AllSort", -1, file.c_str()), -1);

    HistorySettings history; // the order history writes no layout keys
    history.Save(file, false);
    EXPECT_EQ(GetPrivateProfileInt("OrderHistory-0", "Topmost", -1, file.c_str()), -1);
}

} // namespace
