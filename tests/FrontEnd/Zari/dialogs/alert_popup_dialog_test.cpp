// Tests of the alert popups: three triggers of one alert, two Esc stepping back and a third
// closing; a second alert cascading; a reopened popup at its old place; OK switching the alert off.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/AlertPopups.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QLabel>
#include <QTest>

using namespace tvl::dialogs;

namespace {

using AlertPopupDialog = tvltest::DialogFixture;

// The rows passed to each trigger: the given price, a fixed change of "(0.10)" and an empty third
// row. With thirdRow false, control 1099 must stay hidden.
AlertTriggerValues Values(const std::string& last)
{
    AlertTriggerValues v;
    v.labelIds = {3585, 3586, 0};
    v.values = {last, "(0.10)", ""};
    v.thirdRow = false;
    return v;
}

// Control 1097 holds the first row's value, so its text tells which trigger of the history is on
// display.
std::string Shown(QWidget* d) { return FindCtrlAs<QLabel>(d, 1097)->text().toStdString(); }

TEST_F(AlertPopupDialog, TriggersAddUpAndEscStepsBack)
{
    CAlertPopupHost host;
    CAlertTriggeredDlg* dlg = host.Trigger("IBM>100", "IBM - breakout", Values("100.5"));
    EXPECT_EQ(host.Trigger("IBM>100", "", Values("101")), dlg);
    EXPECT_EQ(host.Trigger("IBM>100", "", Values("102")), dlg);
    EXPECT_EQ(Shown(dlg), "102");
    EXPECT_FALSE(FindCtrl(dlg, 1099)->isVisible());
    Shot(dlg, "alert_popup");
    // A QPointer turns null when its object is destroyed, so the later check never reads the
    // dangling dlg.
    QPointer<CAlertTriggeredDlg> watch = dlg;
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_EQ(Shown(dlg), "101");
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_EQ(Shown(dlg), "100.5");
    dlg->move(321, 234);
    // This must be read before the next Esc, which destroys the dialog. The frame's corner is used
    // because pos() of a window counts its frame too.
    const QPoint closedAt = dlg->frameGeometry().topLeft();
    QTest::keyClick(dlg, Qt::Key_Escape);
    // A deleteLater is carried out here, as the test returns to no event loop that would do it
    // before the null check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(host.OpenCount(), 0u);

    CAlertTriggeredDlg* again = host.Trigger("IBM>100", "", Values("103"));
    EXPECT_EQ(again->pos(), closedAt) << "reopens where it was closed";
}

TEST_F(AlertPopupDialog, SecondAlertCascadesAndOkSwitchesOff)
{
    CAlertPopupHost host;
    CAlertTriggeredDlg* first = host.Trigger("A", "A", Values("1"));
    first->move(100, 100);
    // Lets the move take effect before the frame is measured, because the second popup's place is
    // worked out from it.
    QCoreApplication::processEvents();
    const QRect g = first->frameGeometry();
    int switchedOff = 0;
    CAlertTriggeredDlg* second = host.Trigger("B", "B", Values("2"), [&] { ++switchedOff; });
    // The cascade starts from the first popup's frame: at (100, 100) the second would open at
    // (130, 130).
    EXPECT_EQ(second->pos(), QPoint(g.left() + 30, g.top() + 30));
    FindCtrlAs<QCheckBox>(second, 1002)->setChecked(true);
    FindCtrlAs<QCheckBox>(second, 1001)->setChecked(true);
    // This trigger brings no callback, yet accept() still runs the one given when "B" opened. It
    // also gives "B" a second history entry.
    host.Trigger("B", "", Values("3"));
    second->accept();
    EXPECT_EQ(switchedOff, 1);
    EXPECT_EQ(host.Open("B"), nullptr) << "close at once despite two triggers";
    // The popup still open is "A": closing "B" leaves other alerts alone.
    EXPECT_EQ(host.OpenCount(), 1u);
}

// A market alert opens a new popup for every trigger, without taking the focus; its labels follow
// the rows, the hidden third row stays hidden, and Esc or OK destroys it at once.
TEST_F(AlertPopupDialog, MarketAlertsOpenOnePopupEachAndCloseAtOnce)
{
    CAlertPopupHost host;
    // First field 0 with no second condition (-1) puts the price in row one, the change in row
    // two, and leaves row three unused.
    const MarketAlertRows rows = MarketAlertRowsFor(0, -1, "10.50", "(0.25)");
    QPointer<CScannerTriggeredDlg> first = host.MarketTrigger(MarketAlertCaption("IBM", "new high"), rows);
    QPointer<CScannerTriggeredDlg> second = host.MarketTrigger(MarketAlertCaption("IBM", ""), rows);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_EQ(host.LastMarketPopup(), second.data());
    EXPECT_EQ(host.OpenCount(), 0u) << "market popups are not the price alerts' popups";
    EXPECT_TRUE(first->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(first->windowTitle(), "IBM - new high");
    EXPECT_EQ(second->windowTitle(), "IBM - ");
    EXPECT_EQ(FindCtrlAs<QLabel>(first, 1094)->text().toStdString(), LoadResString(3585));
    EXPECT_EQ(FindCtrlAs<QLabel>(first, 1097)->text(), "10.50");
    EXPECT_EQ(FindCtrlAs<QLabel>(first, 1095)->text().toStdString(), LoadResString(3586));
    EXPECT_EQ(FindCtrlAs<QLabel>(first, 1098)->text(), "(0.25)");
    EXPECT_FALSE(FindCtrlAs<QLabel>(first, 1099)->isVisible());
    Shot(first, "market_alert_popup");

    QTest::keyClick(first, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // Closing the first popup must leave the second alive, and the click below needs a live
    // dialog.
    ASSERT_TRUE(second);
    QTest::mouseClick(FindCtrlAs<QPushButton>(second, IDOK), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    // The host must not keep a pointer to the destroyed popup.
    EXPECT_EQ(host.LastMarketPopup(), nullptr);
}

} // namespace
