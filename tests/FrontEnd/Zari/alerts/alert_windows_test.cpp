// The alert windows over scripted alerts: the pop-up reused by a repeated trigger and stepped back
// by Esc, the cascade and the remembered place, and the add/edit dialog's add mode and checks.
#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/alerts/ui/AddEditAlertDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertPopups.h"
#include "FrontEnd/Zari/alerts/ui/AlertTriggeredDlg.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using tvl::alerts::CAlertPopups;

namespace {

// Clicks a check box on its box (the widget may be wider than its box and label).
void ClickCheck(QWidget* parent, int id) {
    auto* box = FindCtrlAs<QAbstractButton>(parent, id);
    // In a helper, ASSERT leaves only the helper. The calling test goes on, with the failure
    // recorded and no click made.
    ASSERT_NE(box, nullptr) << id;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QString Text(QWidget* w, int id) {
    auto* l = FindCtrlAs<QLabel>(w, id);
    return l ? l->text() : QString("<none>");
}

// An armed price alert that notifies by pop-up. Active starts as true so that a test can see
// "switch off" clear it; the scanner tests set ScannerAlert themselves.
CAlert PopupAlert(int id, const std::string& sym) {
    CAlert a;
    a.AlertId = id;
    a.Active = true;
    a.Symbol = sym;
    a.Message = "breakout";
    a.NotifyFlags = CAlert::NotifyPopup;
    return a;
}

// The change shown in a pop-up is last minus close, so a close of 100 and a last of 103 give
// "3.00".
CQuoteInfo Quote(const std::string& sym, double last, double close) {
    CQuoteInfo q;
    q.Sym = sym;
    q.LastPrice = last;
    q.ClosePrice = close;
    q.PriceDisplay = 12;
    return q;
}

TEST(AlertPopupsTest, ARepeatedTriggerReusesThePopupAndEscStepsBack) {
    CAlertPopups popups;
    CAlert alert = PopupAlert(1, "IBM");
    // Each quote is gone at the end of its pass, so the older prices that Esc brings back later
    // must come from the pop-up's own history.
    for (double last : {101.0, 102.0, 103.0}) {
        CQuoteInfo q = Quote("IBM", last, 100);
        popups.ShowAlertPopup(alert, &q, nullptr);
    }
    CAlertTriggeredDlg* dlg = popups.FindPopup(alert);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(popups.OpenPopups(), 1);
    EXPECT_EQ(dlg->windowTitle(), "IBM - breakout");
    EXPECT_EQ(Text(dlg, 1094), "Last");
    EXPECT_EQ(Text(dlg, 1097), "103.00");
    EXPECT_EQ(Text(dlg, 1095), "Change");
    EXPECT_EQ(Text(dlg, 1098), "3.00");
    // The third row is for a second condition on another field, which this alert doesn't have.
    EXPECT_FALSE(FindCtrl(dlg, 1099)->isVisible());
    EXPECT_TRUE(dlg->testAttribute(Qt::WA_ShowWithoutActivating)) << "a pop-up never takes the trader's focus";
    EXPECT_EQ(dlg->property("ctrlId").toInt(), 190);
    tvltest::SaveScreenshot(dlg, "alert_popup");

    // QPointer turns null when the dialog is destroyed, which lets the test see the deletion
    // without touching a dangling pointer.
    QPointer<CAlertTriggeredDlg> watch = dlg;
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_EQ(Text(dlg, 1097), "102.00");
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_EQ(Text(dlg, 1097), "101.00");
    ASSERT_TRUE(dlg->isVisible());
    // Three triggers left three values. Two Escs went back from 103 to 102 and 101; with one value
    // left there is nothing to step back to, so this one closes the pop-up. The wait runs the
    // event loop until the dialog is really deleted.
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_TRUE(tvltest::PumpUntil([&] { return watch.isNull(); }, 2000));
    EXPECT_EQ(popups.FindPopup(alert), nullptr);
}

TEST(AlertPopupsTest, TheCloseBoxStepsBackLikeEsc) {
    CAlertPopups popups;
    CAlert alert = PopupAlert(1, "IBM");
    for (double last : {101.0, 102.0}) {
        CQuoteInfo q = Quote("IBM", last, 100);
        popups.ShowAlertPopup(alert, &q, nullptr);
    }
    QPointer<CAlertTriggeredDlg> dlg = popups.FindPopup(alert);
    ASSERT_TRUE(dlg);
    dlg->close();
    // The first close() must be refused while an older value remains: the dialog still exists, is
    // still visible and shows the earlier price.
    ASSERT_TRUE(dlg && dlg->isVisible());
    EXPECT_EQ(Text(dlg, 1097), "101.00");
    dlg->close();
    EXPECT_TRUE(tvltest::PumpUntil([&] { return dlg.isNull(); }, 2000));
    EXPECT_EQ(popups.FindPopup(alert), nullptr);
}

TEST(AlertPopupsTest, NewPopupsCascadeAndReopenWhereTheyWereClosed) {
    CAlertPopups popups;
    CAlert first = PopupAlert(1, "IBM"), second = PopupAlert(2, "MSFT");
    CQuoteInfo q1 = Quote("IBM", 101, 100), q2 = Quote("MSFT", 51, 50);
    popups.ShowAlertPopup(first, &q1, nullptr);
    CAlertTriggeredDlg* a = popups.FindPopup(first);
    // Moving the first pop-up to a known place makes the cascade independent of where it opened,
    // and leaves room for the 30-pixel shift on the screen.
    a->move(100, 100);
    popups.ShowAlertPopup(second, &q2, nullptr);
    CAlertTriggeredDlg* b = popups.FindPopup(second);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->pos() - a->frameGeometry().topLeft(), QPoint(30, 30));

    // closed with OK and "close at once" at a place (though two triggers are shown), the next
    // trigger opens it there
    b->move(400, 300);
    // The place is read back instead of assuming 400, 300, and it must be read now, because the
    // dialog is destroyed before the comparison.
    const QPoint closedAt = b->frameGeometry().topLeft();
    QPointer<CAlertTriggeredDlg> watch = b;
    popups.ShowAlertPopup(second, &q2, nullptr);
    // The pop-up must be the same one with a second value added. Without that, the next step would
    // not show that "close at once" skips the stepping back.
    ASSERT_EQ(popups.FindPopup(second), b);
    ClickCheck(b, 1001);
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(b, 1), Qt::LeftButton);
    // The old pop-up must be gone before the next trigger. If it were still open, the trigger
    // would reuse it and the check of the place would pass without anything having been
    // remembered.
    ASSERT_TRUE(tvltest::PumpUntil([&] { return watch.isNull(); }, 2000));
    popups.ShowAlertPopup(second, &q2, nullptr);
    EXPECT_EQ(popups.FindPopup(second)->pos(), closedAt);

    // OK with "switch off" disarms the alert and tells the windows
    int told = 0;
    popups.SwitchedOffNotice = [&](CAlert&) { ++told; };
    CAlertTriggeredDlg* c = popups.FindPopup(second);
    ClickCheck(c, 1002);
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(c, 1), Qt::LeftButton);
    // The flag is cleared in the caller's own CAlert, not in a copy held by the pop-up, so the
    // owner of the alert sees it disarmed.
    EXPECT_FALSE(second.Active);
    EXPECT_EQ(told, 1);
    // the cache dropping an alert closes its pop-up
    popups.CloseAlertPopup(first);
    // No event loop runs in between: the pop-up must be out of the lookup as soon as
    // CloseAlertPopup returns, even if the window itself is deleted later.
    EXPECT_EQ(popups.FindPopup(first), nullptr);
}

// A scanner alert opens a new pop-up for every message, without taking the focus and apart from the
// price alerts' pop-ups; Esc, OK or the close box destroys it at once.
TEST(AlertPopupsTest, ScannerPopupsOpenOneEachAndCloseAtOnce) {
    CAlertPopups popups;
    CAlert alert = PopupAlert(3, "HIGHS");
    alert.ScannerAlert = true;
    CAlert2Msg msg;
    msg.Sym = "IBM";
    msg.Price10 = 10.5;
    msg.Price20 = -0.25;
    popups.ShowScannerPopup(alert, msg);
    // LastScannerPopup gives only the newest one, so the first must be picked up before the second
    // message arrives.
    QPointer<QWidget> first = popups.LastScannerPopup();
    // Only the second pop-up loses its description. The first keeps "IBM - breakout", since its
    // caption was set when it opened.
    alert.Message.clear();
    popups.ShowScannerPopup(alert, msg);
    QPointer<QWidget> second = popups.LastScannerPopup();
    QPointer<QWidget> third;
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_EQ(popups.OpenPopups(), 0) << "scanner pop-ups are not the price alerts' pop-ups";
    EXPECT_TRUE(first->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(first->property("ctrlId").toInt(), 222);
    EXPECT_EQ(first->windowTitle(), "IBM - breakout");
    EXPECT_EQ(second->windowTitle(), "IBM - ");
    EXPECT_EQ(Text(first, 1094), "Last");
    // Price10 of the message is the last price and Price20 the change; the negative -0.25 is shown
    // in brackets.
    EXPECT_EQ(Text(first, 1097), "10.50");
    EXPECT_EQ(Text(first, 1095), "Change");
    EXPECT_EQ(Text(first, 1098), "(0.25)");
    EXPECT_FALSE(FindCtrl(first, 1099)->isVisible());
    tvltest::SaveScreenshot(first, "scanner_popup");

    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_TRUE(tvltest::PumpUntil([&] { return first.isNull(); }, 2000));
    // Closing one scanner pop-up must leave the others open.
    ASSERT_TRUE(second);
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(second, 1), Qt::LeftButton);
    EXPECT_TRUE(tvltest::PumpUntil([&] { return second.isNull(); }, 2000));
    popups.ShowScannerPopup(alert, msg);
    third = popups.LastScannerPopup();
    ASSERT_TRUE(third);
    third->close();
    EXPECT_TRUE(tvltest::PumpUntil([&] { return third.isNull(); }, 2000));
    // With the last pop-up destroyed, the lookup must give null and not a pointer to the deleted
    // window.
    EXPECT_EQ(popups.LastScannerPopup(), nullptr);
}

TEST(AddEditAlertDlgTest, AddModeFilesEveryPassingOkAndStaysOpen) {
    // Answers the message boxes that the dialog raises. Without it, the refused OK below would
    // wait in a modal box and the test would hang.
    MessageBoxAnswerer answers{IDOK};
    std::vector<CAlert> filed;
    int next = 10;
    // The services stand in for the alerts window: passing alerts land in filed, and ids are
    // handed out from 10 upwards.
    CAddEditAlertDlg::Services s;
    s.IsSpread = [](const std::string& n) { return n == "SPR"; };
    s.AddAlert = [&](CAlert& a) { filed.push_back(a); };
    s.NextAlertId = [&] { return next++; };
    s.SymbolList = {"SPR"};
    CAddEditAlertDlg dlg(nullptr, true, s);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Add Alert");
    auto* symbol = FindCtrlAs<QComboBox>(&dlg, tvl::alerts::kCtlSymbol);
    auto* op = FindCtrlAs<QComboBox>(&dlg, tvl::alerts::kCtlOp1);
    auto* value = FindCtrlAs<QComboBox>(&dlg, tvl::alerts::kCtlValue1);
    auto* ok = FindCtrlAs<QAbstractButton>(&dlg, 1);
    ASSERT_TRUE(symbol && op && value && ok);

    // no operator: refused with 2668, focus on the operator box
    symbol->lineEdit()->setFocus();
    QTest::keyClicks(symbol->lineEdit(), "IBM");
    QTest::mouseClick(ok, Qt::LeftButton);
    // The box must have been raised exactly once before its text is read.
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), tvl::alerts::AlertText(2668));
    EXPECT_TRUE(filed.empty());

    for (const char* sym : {"IBM", "MSFT", "AAPL"}) {
        symbol->lineEdit()->clear();
        QTest::keyClicks(symbol->lineEdit(), sym);
        op->setCurrentIndex(0);
        value->lineEdit()->clear();
        QTest::keyClicks(value->lineEdit(), "12.5");
        // The click toggles the box, so this relies on the form being cleared after each OK. If
        // the tick stayed on, the second round would switch it off and MSFT would be filed without
        // its pop-up flag.
        ClickCheck(&dlg, tvl::alerts::kCtlPopup);
        if (std::string(sym) == "AAPL")
            tvltest::SaveScreenshot(&dlg, "add_alert_dialog");
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    ASSERT_EQ(filed.size(), 3u);
    // The first filed alert still gets 10, which shows that the refused OK used up no id.
    EXPECT_EQ(filed[0].AlertId, 10);
    EXPECT_EQ(filed[2].AlertId, 12);
    EXPECT_EQ(filed[1].Symbol, "MSFT");
    EXPECT_EQ(filed[1].Value1, 12.5);
    EXPECT_EQ(filed[1].NotifyFlags, CAlert::NotifyPopup);
    EXPECT_TRUE(filed[1].TriggerOnce);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(symbol->currentText().isEmpty());  // the form is cleared for the next alert

    // "~" typed into the message is dropped
    auto* message = FindCtrlAs<QLineEdit>(&dlg, tvl::alerts::kCtlMessage);
    QTest::keyClicks(message, "a~b");
    EXPECT_EQ(message->text(), "ab");
}

TEST(AddEditAlertDlgTest, EditModeShowsTheAlertAndPreviewsIt) {
    CAlert a = PopupAlert(4, "HIGHS");
    a.ScannerAlert = true;
    // An event picked from the list is stored as a negative value with operator 4: -2 is event 2,
    // which the form shows as "New 52 Week High".
    a.Operator1 = 4;
    a.Value1 = -2;
    // The services stay empty: in edit mode OK works without AddAlert or NextAlertId, and the
    // caller stores the result.
    CAddEditAlertDlg::Services s;
    CAddEditAlertDlg dlg(nullptr, false, s, tvl::alerts::FormFromAlert(a));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Edit Alert");
    EXPECT_EQ(FindCtrlAs<QComboBox>(&dlg, tvl::alerts::kCtlSymbol)->currentText(), "[HIGHS]");
    EXPECT_EQ(FindCtrlAs<QComboBox>(&dlg, tvl::alerts::kCtlValue1)->currentText(), "New 52 Week High");
    EXPECT_EQ(Text(&dlg, tvl::alerts::kCtlPreview),
              "[HIGHS]:  Alert me when Last Event New 52 Week High, by showing a popup.");
    QTest::mouseClick(FindCtrlAs<QAbstractButton>(&dlg, 1), Qt::LeftButton);
    // Unlike add mode, OK ends the dialog here. The outcome of the checks stays readable through
    // LastCheck() for the caller to build the changed alert from.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.LastCheck().Scanner);
    EXPECT_EQ(dlg.LastCheck().Value1, -2);
}

} // namespace

// ---- the alerts window over a cache with a scripted shell ----
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogRows.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogView.h"
#include "FrontEnd/Zari/alerts/ui/AlertsView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

#include <QTableWidget>
#include <QTimer>

namespace {

TEST(AlertsFrameTest, EditRefilesTheAlertUnderItsNewSymbolAndDeleteRemovesIt) {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    // Says yes to the question that delete all asks near the end of the test.
    MessageBoxAnswerer answers{IDYES};
    CBaseCache cache(host);
    // Neither ids nor symbols arrive in order. The list must sort to AAA, ABC, DEF, and the next
    // id must be the highest plus one, 9 + 1 = 10, not the last id or the count plus one.
    for (auto [id, sym] : {std::pair{3, "ABC"}, std::pair{9, "DEF"}, std::pair{4, "AAA"}}) {
        auto a = std::make_shared<CAlert>(PopupAlert(id, sym));
        a->Operator1 = 0;
        a->Value1 = 10;
        cache.AlertCommand('A', a, false);
    }
    auto* frame = new CAlertsFrame(cache);
    frame->show();
    frame->StartUp();
    QTableWidget* list = frame->List();
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->item(0, 1)->text(), "AAA");  // sorted by symbol
    EXPECT_EQ(frame->NextAlertId(), 10);

    // edit ABC to XYZ through the dialog
    list->selectRow(1);
    bool driven = false;
    // The Return key below opens a modal dialog and doesn't come back until it closes. The timer
    // is set first so that this code runs inside the dialog's own event loop and can close it; set
    // afterwards, it would never be reached.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CAddEditAlertDlg*>(QApplication::activeModalWidget());
        // This ASSERT leaves only the lambda. The driven flag, still false, then fails the test
        // itself.
        ASSERT_NE(dlg, nullptr);
        driven = true;
        auto* symbol = FindCtrlAs<QComboBox>(dlg, tvl::alerts::kCtlSymbol);
        // Typing would otherwise add to the present "ABC" instead of replacing it.
        symbol->lineEdit()->selectAll();
        QTest::keyClicks(symbol->lineEdit(), "XYZ");
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, 1), Qt::LeftButton);
    });
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(driven);
    // The map is keyed by symbol, so the edit has to move the alert: nothing may stay under ABC,
    // and the same id 3 must be found under XYZ.
    EXPECT_EQ(cache.m_mapPriceAlerts.Find("ABC"), nullptr);
    ASSERT_NE(cache.m_mapPriceAlerts.Find("XYZ"), nullptr);
    EXPECT_EQ(cache.m_mapPriceAlerts.Find("XYZ")->front()->AlertId, 3);
    // The list is sorted again after the edit: AAA, DEF, XYZ puts the edited alert in row 2.
    EXPECT_EQ(list->item(2, 1)->text(), "XYZ");

    // a click on the armed column toggles it without writing the file; Delete removes the row
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0, 0)).center());
    // Row 0 is AAA, the alert with id 4.
    EXPECT_FALSE(cache.FindAlertById(4)->Active);
    list->selectRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(cache.FindAlertById(4), nullptr);
    tvltest::SaveScreenshot(frame, "alerts_window");
    // delete all asks first
    frame->OnCommand(CAlertsFrame::ID_DELETE_ALL);
    // The two alerts left must go from the list and from the cache alike.
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_TRUE(cache.AllAlerts().empty());
    frame->close();
}

} // namespace
