// An algorithm order as a trader sends it: Zari's own start-up against the test server program on
// 127.0.0.1, the algo window from the menu, an ITG VWAP panel filled and sent with the send button,
// and the order's algorithm fields and FIX tags as the server acknowledged them.
#include "FrontEnd/Zari/algo/panels/AlgoPanelOrder.h"
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/ui/AlgoPanel.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Drives a live window as a trader would and judges the result by the client order cache. The
// tests open the algo window from its menu command, choose account, destination, strategy and
// symbol, wait for a quote, fill in side, quantity, time in force and limit, and send. They then
// pump events until AlgoOrder finds the order. Two tests go on to close that window, reopen it on
// the cached order and send a replace, which they follow by record id.
struct AlgoSendLive : tvltest::LiveZariTest {
    // Set in the constructor because gtest builds the fixture before it calls SetUp; the order
    // checks all read from the client cache.
    AlgoSendLive() { needsCache = true; }

    // Returns null both when the menu command cannot be clicked and when no algo window turns up
    // before the pump gives up, so a test asserts the result before using it.
    CAlgoFrame* OpenAlgoWindow()
    {
        if (!tvltest::ClickMenuCommand(frame, 33109))
            return nullptr;
        CAlgoFrame* w = nullptr;
        // The condition stores what it finds in w, so the pump's own result can be dropped: w
        // stays null if the wait fails.
        tvltest::PumpLive([&] { return (w = tvltest::OpenFrameOf<CAlgoFrame>(global)) != nullptr; });
        return w;
    }

    // Gives the first match in map order, or null when there is no cache or no match, which makes
    // it fit for polling inside PumpLive. The pointer refers to an item the cache holds, so the
    // replace tests keep the record id for later lookups.
    const COrderUpdateItem* AlgoOrder(const std::string& dest, const std::string& strategy)
    {
        CBaseCache* cache = global.ClientCache();
        if (!cache)
            return nullptr;
        // An entry without a positive RecordId does not count yet, and the poll goes on until one
        // has it; the replace tests depend on that id.
        for (const auto& [key, item] : cache->m_mapOrdersE)
            if (item && item->Dest == dest && item->Strategy == strategy && item->RecordId > 0)
                return item.get();
        return nullptr;
    }
};

// Picks an entry as a user's choice would. A missing text fails the assertion, but ASSERT_GE
// leaves only this helper, so the calling test runs on with the old selection.
void ChooseIn(QComboBox* box, const char* text)
{
    box->setFocus();
    // findText matches the whole text with case by default and gives -1 when nothing matches.
    const int at = box->findText(text);
    ASSERT_GE(at, 0) << text;
    box->setCurrentIndex(at);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so handlers tied to
    // that signal would not run without this line.
    emit box->activated(at);
}

// Answers the message boxes of the window while it lives and keeps their texts.
struct SendBoxWatcher {
    // Shared with the hook, which holds its own reference, so the list stays valid for as long as
    // any copy of the hook exists.
    std::shared_ptr<std::vector<std::string>> seen = std::make_shared<std::vector<std::string>>();
    // The hook that was in place, put back by the destructor. Watchers that overlap must therefore
    // end in the reverse of the order in which they began.
    MessageBoxHook before;
    SendBoxWatcher()
    {
        before = SetMessageBoxHook([s = seen](const MessageBoxRequest& r) {
            s->push_back(r.text);
            // The low four bits of a Win32 box style hold the button set, the higher ones the icon
            // and the rest. MB_YESNO with a question icon is 0x24, the mask leaves 4, and the
            // answer is IDYES; a plain OK box gets IDOK.
            const unsigned buttons = r.style & 0xF;
            return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
        });
    }
    ~SendBoxWatcher() { SetMessageBoxHook(before); }
};

} // namespace

// Sends twice from one window: first with a minimum quantity of 5000 on an order for 1000, which
// must be refused, then with 200, which must go out. The order fields checked at the end come from
// the second send.
TEST_F(AlgoSendLive, AnItgVwapOrderGoesOutWithItsPanelFieldsAndTags)
{
    CAlgoFrame* w = OpenAlgoWindow();
    ASSERT_NE(w, nullptr) << "command 33109 opened no algo window";
    w->resize(900, 330);
    CAlgoView* view = w->View();
    auto* acct = FindCtrlAs<QComboBox>(w, 1160);
    ASSERT_GT(acct->count(), 0);
    acct->setCurrentIndex(0);
    // Index 0 may already be current, in which case setCurrentIndex signals nothing; the explicit
    // signal makes the account count as chosen either way.
    emit acct->activated(0);
    ChooseIn(FindCtrlAs<QComboBox>(w, 1162), "ITG");
    ChooseIn(FindCtrlAs<QComboBox>(w, 1163), "VWAP");
    // Read after both choices, since the panel under test is the one for this destination and
    // strategy together.
    CAlgoPanel* panel = view->Panel();
    ASSERT_NE(panel, nullptr) << "ITG VWAP shows no parameter panel";
    EXPECT_EQ(panel->Model().TemplateId(), 699);
    EXPECT_NE(panel->Control(1209), nullptr) << "no target volume field";
    EXPECT_EQ(panel->Control(1730), nullptr) << "the auction volume is not on the VWAP form";

    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), "MSFT");
    // The limit is built from this quote, so the test must not go on while the quote is null or
    // still has a zero bid.
    ASSERT_TRUE(tvltest::PumpLive([&] { return w->Quote() && w->Quote()->BidPrice > 0; })) << "no quote for MSFT";
    ChooseIn(FindCtrlAs<QComboBox>(w, 1306), "BUY");
    tvltest::TypeInto(view->QtyEdit(), "1000");
    ChooseIn(FindCtrlAs<QComboBox>(w, 1217), "DAY");
    // A limit at the ask, typed.
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.2f", w->Quote()->AskPrice);
    // Emptied first so that the box ends up with the typed limit alone, which the assertion on
    // Price() confirms.
    view->PriceBox()->lineEdit()->clear();
    tvltest::TypeInto(view->PriceBox(), limit);
    ASSERT_EQ(view->Price(), limit);

    // The panel as the trader fills it: keys into the fields, choices from the lists.
    auto* target = qobject_cast<QLineEdit*>(panel->Control(1209));
    ASSERT_NE(target, nullptr);
    target->setFocus();
    QTest::keyClicks(target, "12.5");
    auto* offset = qobject_cast<QLineEdit*>(panel->Control(1211));
    offset->setFocus();
    QTest::keyClicks(offset, "1.2");
    QTest::keyClick(offset, Qt::Key_Up);  // its arrow steps by 0.01
    EXPECT_EQ(offset->text().toStdString(), "1.21");
    // On a list that cannot be edited, setCurrentText selects the matching entry and does nothing
    // if there is none. A wrong label would thus pass silently here and show up only in the
    // order's fields.
    qobject_cast<QComboBox*>(panel->Control(1168))->setCurrentText("Medium");
    qobject_cast<QComboBox*>(panel->Control(1704))->setCurrentText("BPS");
    qobject_cast<QComboBox*>(panel->Control(1462))->setCurrentText("In Line");

    // A target the broker cannot take is refused, the field focused, and nothing is sent.
    auto* minQty = qobject_cast<QLineEdit*>(panel->Control(1002));
    ASSERT_NE(minQty, nullptr);
    minQty->setFocus();
    QTest::keyClicks(minQty, "5000");
    {
        // Kept in its own block so that this watcher has restored the earlier hook before
        // gateBoxes installs its own.
        SendBoxWatcher boxes;
        QTest::mouseClick(view->SendButton(), Qt::LeftButton);
        EXPECT_TRUE(tvltest::PumpLive([&] { return !boxes.seen->empty(); }, 5000));
        // Asserted before front() is read, and exactly one box is expected: the refusal must not
        // be followed by a second question.
        ASSERT_EQ(boxes.seen->size(), 1u);
        EXPECT_EQ(boxes.seen->front(), "Invalid Minimum Qty All.");
    }
    EXPECT_EQ(w->focusWidget(), minQty);
    // The focus alone would not prove the refusal; the cache must also hold no matching order.
    // This also means that the order found later can only come from the second send.
    EXPECT_EQ(AlgoOrder("ITG", "VWAP"), nullptr);
    // Without the selection the new digits would join the old ones as 5000200 instead of replacing
    // them.
    minQty->selectAll();
    QTest::keyClicks(minQty, "200");
    // What the panel shows is what goes.
    for (int id : {1729, 1746, 1168, 1704})
        EXPECT_EQ(qobject_cast<QComboBox*>(panel->Control(id))->currentText().toStdString(), panel->Model().Text(id)) << id;
    w->raise();
    tvltest::SaveScreenshot(w, "algo_itg_vwap_panel_live");

    // Enter on the send button sends it.
    SendBoxWatcher gateBoxes;
    // gateBoxes stays in force to the end of the test, so an unexpected box is answered rather
    // than left waiting, and its text reaches the failure message.
    view->SendButton()->setFocus();
    QTest::keyClick(view->SendButton(), Qt::Key_Return);
    const COrderUpdateItem* o = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (o = AlgoOrder("ITG", "VWAP")) != nullptr; }))
        << "no ITG VWAP order acknowledged; boxes: " << (gateBoxes.seen->empty() ? "" : gateBoxes.seen->front());
    // gtest evaluates the streamed text only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(gateBoxes.seen->empty()) << gateBoxes.seen->front();
    EXPECT_EQ(o->Sym, "MSFT");
    EXPECT_EQ(o->Qty, 1000);
    EXPECT_EQ(o->Side, 'B');
    // Compared with the typed text, not with the current ask, which may have moved since the limit
    // was made.
    EXPECT_NEAR(o->LmtPrice, std::atof(limit), 0.001);
    // The test never touches the start and end times, so these two checks cover what the panel
    // sends by itself: today's date followed by 093000 and 160000.
    EXPECT_EQ(o->StartTime, AlgoToday() + "093000");
    EXPECT_EQ(o->EndTime, AlgoToday() + "160000");
    EXPECT_DOUBLE_EQ(o->TargetPctVolume, 12.5);
    EXPECT_EQ(o->MinQty, 200);
    EXPECT_EQ(o->RiskFactor, "5") << "Medium is ITG's urgency 5";
    // Masks the one bit of interest, so other flags in the word do not affect the check.
    EXPECT_EQ(o->OrderFlags2 & 0x40000, 0x40000) << "In Line residuals";
    // The value is 1.21, as stepped by the arrow key, not the 1.2 that was typed. The closing bar
    // is part of the search so that a longer value, such as 1.215, does not match.
    EXPECT_NE(o->Fix1.find("6028=1.21|"), std::string::npos) << o->Fix1;
    EXPECT_NE(o->Fix1.find("6033=1|"), std::string::npos) << o->Fix1;
    EXPECT_NE(o->Fix1.find("6027=-1|"), std::string::npos) << o->Fix1;
    tvltest::SaveScreenshot(w, "algo_itg_vwap_sent_live");
}

// Sends 100 shares that should not fill, closes the window, reopens it on the cached order and
// raises the quantity to 200. The replace must keep the strategy, the target and the FIX tag that
// the first send set.
TEST_F(AlgoSendLive, ARestingItgOrderIsReplacedFromItsChangeWindowWithItsNewQuantity)
{
    CAlgoFrame* w = OpenAlgoWindow();
    ASSERT_NE(w, nullptr);
    CAlgoView* view = w->View();
    auto* acct = FindCtrlAs<QComboBox>(w, 1160);
    acct->setCurrentIndex(0);
    emit acct->activated(0);
    ChooseIn(FindCtrlAs<QComboBox>(w, 1162), "ITG");
    ChooseIn(FindCtrlAs<QComboBox>(w, 1163), "VWAP");
    ASSERT_NE(view->Panel(), nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), "MSFT");
    ASSERT_TRUE(tvltest::PumpLive([&] { return w->Quote() && w->Quote()->BidPrice > 0; }));
    ChooseIn(FindCtrlAs<QComboBox>(w, 1306), "BUY");
    tvltest::TypeInto(view->QtyEdit(), "100");
    ChooseIn(FindCtrlAs<QComboBox>(w, 1217), "DAY");
    // Well under the bid, so it rests.
    char limit[32];
    // With a bid of 400.00, for example, the limit becomes 395.00.
    std::snprintf(limit, sizeof limit, "%.2f", w->Quote()->BidPrice - 5.0);
    view->PriceBox()->lineEdit()->clear();
    tvltest::TypeInto(view->PriceBox(), limit);
    auto* target = qobject_cast<QLineEdit*>(view->Panel()->Control(1209));
    target->setFocus();
    QTest::keyClicks(target, "20");
    // Lives through both sends. The first failure message shows the first box seen, the later one
    // the last box, which is the one nearest to the replace.
    SendBoxWatcher boxes;
    QTest::mouseClick(view->SendButton(), Qt::LeftButton);
    const COrderUpdateItem* o = nullptr;
    // Waits for the open quantity as well as for the order, so the change window starts from an
    // order with all 100 shares still open.
    ASSERT_TRUE(tvltest::PumpLive([&] { return (o = AlgoOrder("ITG", "VWAP")) != nullptr && o->LvsQty == 100; }))
        << (boxes.seen->empty() ? "" : boxes.seen->front());
    const int recordId = o->RecordId;
    w->close();
    // OpenFrameOf looks a window up by its type, so the first window has to be gone before the
    // next search or it could be taken for the change window.
    ASSERT_TRUE(tvltest::PumpLive([&] { return tvltest::OpenFrameOf<CAlgoFrame>(global) == nullptr; }));

    // The order monitor's change command opens the window on the order.
    ASSERT_NE(global.Windows().Opener().OpenAlgo(false, o), nullptr);
    CAlgoFrame* change = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (change = tvltest::OpenFrameOf<CAlgoFrame>(global)) != nullptr; }));
    ASSERT_TRUE(change->ChangeOrderMode());
    // A QPointer turns null when its object is destroyed, so the last check can watch the window
    // go without touching a dead pointer.
    QPointer<CAlgoFrame> alive(change);
    CAlgoView* cv = change->View();
    EXPECT_EQ(cv->Qty(), "100");
    ASSERT_NE(cv->Panel(), nullptr);
    EXPECT_EQ(cv->Panel()->Model().Text(1209), "20") << "the panel starts from the order's own target";
    // Selects the 100 loaded from the order so that typing replaces it.
    cv->QtyEdit()->selectAll();
    cv->QtyEdit()->setFocus();
    QTest::keyClicks(cv->QtyEdit(), "200");
    change->raise();
    tvltest::SaveScreenshot(change, "algo_itg_replace_live");
    QTest::mouseClick(cv->SendButton(), Qt::LeftButton);
    // Looks the order up afresh on each pass and accepts a missing cache or order as not ready
    // yet.
    ASSERT_TRUE(tvltest::PumpLive([&] {
        CBaseCache* cache = global.ClientCache();
        const COrderUpdateItem* r = cache ? cache->FindOrderByRecordId(recordId) : nullptr;
        return r && r->Qty == 200;
    })) << (boxes.seen->empty() ? "" : boxes.seen->back());
    const COrderUpdateItem* r = global.ClientCache()->FindOrderByRecordId(recordId);
    EXPECT_EQ(r->LvsQty, 200) << "nothing was done, so all of the new quantity is open";
    EXPECT_EQ(r->Strategy, "VWAP");
    EXPECT_DOUBLE_EQ(r->TargetPctVolume, 20) << "the replace keeps the order's parameters";
    EXPECT_NE(r->Fix1.find("6027=-1|"), std::string::npos) << r->Fix1;
    // The window closes some time after the click, so its end is awaited rather than checked at
    // once.
    EXPECT_TRUE(tvltest::PumpLive([&] { return alive.isNull(); })) << "the change window stayed after its replace went";
}

// A limit sent under the at-close time in force goes as a limit on close with the time in force
// DAY; it went as a plain day limit, losing the close.
TEST_F(AlgoSendLive, ALimitUnderTheCloseTimeInForceGoesAsALimitOnClose)
{
    // The trader's time-in-force list holds the at-close entry.
    CGlobalSettings* g = global.GlobalSettings();
    ASSERT_NE(g, nullptr);
    // Done before the window opens, so the entry is there when the window reads the list. An empty
    // list is left empty, because adding to it would make CLO its only entry.
    if (!g->m_lstTifs.empty())
        g->m_lstTifs.push_back("CLO");
    CAlgoFrame* w = OpenAlgoWindow();
    ASSERT_NE(w, nullptr);
    CAlgoView* view = w->View();
    auto* acct = FindCtrlAs<QComboBox>(w, 1160);
    ASSERT_GT(acct->count(), 0);
    acct->setCurrentIndex(0);
    emit acct->activated(0);
    ChooseIn(FindCtrlAs<QComboBox>(w, 1162), "BAML");
    ChooseIn(FindCtrlAs<QComboBox>(w, 1163), "SMA");
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), "MSFT");
    ASSERT_TRUE(tvltest::PumpLive([&] { return w->Quote() && w->Quote()->BidPrice > 0; })) << "no quote for MSFT";
    ChooseIn(FindCtrlAs<QComboBox>(w, 1306), "BUY");
    tvltest::TypeInto(view->QtyEdit(), "300");
    ChooseIn(FindCtrlAs<QComboBox>(w, 1217), "CLO");
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.2f", w->Quote()->BidPrice);
    view->PriceBox()->lineEdit()->clear();
    tvltest::TypeInto(view->PriceBox(), limit);
    SendBoxWatcher boxes;
    QTest::mouseClick(view->SendButton(), Qt::LeftButton);
    const COrderUpdateItem* o = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (o = AlgoOrder("BAML", "SMA")) != nullptr; }))
        << "no BAML SMA order acknowledged; boxes: " << (boxes.seen->empty() ? "" : boxes.seen->front());
    // The close travels in the price type while the time in force reads as a day order, so both
    // fields must be checked together.
    EXPECT_EQ(o->PriceType, 6) << "a limit on close";
    EXPECT_EQ(o->Tif, 'D');
    EXPECT_NEAR(o->LmtPrice, std::atof(limit), 0.001);
    tvltest::SaveScreenshot(w, "algo_limit_on_close");
    const int recordId = o->RecordId;
    w->close();
    ASSERT_TRUE(tvltest::PumpLive([&] { return tvltest::OpenFrameOf<CAlgoFrame>(global) == nullptr; }));

    // Changed from the order monitor, it shows the at-close entry; the window's defaults, asked for
    // by their hotkey action, leave the order's fields alone; the replace stays on close.
    ASSERT_NE(global.Windows().Opener().OpenAlgo(false, o), nullptr);
    CAlgoFrame* change = nullptr;
    ASSERT_TRUE(tvltest::PumpLive([&] { return (change = tvltest::OpenFrameOf<CAlgoFrame>(global)) != nullptr; }));
    ASSERT_TRUE(change->ChangeOrderMode());
    CAlgoView* cv = change->View();
    // The cached order carries D as its time in force, so this entry cannot be taken from that
    // field alone.
    EXPECT_EQ(cv->Tif(), "CLO");
    // A row filled in by hand is enough to run the action through the window, with no key bound or
    // pressed.
    CHotKeyRow defaults;
    defaults.Kind = hk::kKindAction;
    defaults.Action = 32;
    change->RunWindowAction(defaults);
    EXPECT_EQ(cv->Qty(), "300") << "the defaults replaced the order's quantity";
    EXPECT_EQ(cv->Destination(), "BAML");
    EXPECT_EQ(cv->Strategy(), "SMA");
    cv->QtyEdit()->selectAll();
    cv->QtyEdit()->setFocus();
    QTest::keyClicks(cv->QtyEdit(), "400");
    QTest::mouseClick(cv->SendButton(), Qt::LeftButton);
    ASSERT_TRUE(tvltest::PumpLive([&] {
        // The cache needs no null check here, because the order was already found in it.
        const COrderUpdateItem* r = global.ClientCache()->FindOrderByRecordId(recordId);
        return r && r->Qty == 400;
    })) << (boxes.seen->empty() ? "" : boxes.seen->back());
    EXPECT_EQ(global.ClientCache()->FindOrderByRecordId(recordId)->PriceType, 6) << "the replace left the close";
}
