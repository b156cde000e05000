// The common dialogs behind the window layer: a trading window's add-to-group command, the report
// popups that collect reports into one window, and a confirmation run with every window disabled.
#include "FrameFixture.h"

#include "FrontEnd/Zari/dialogs/DialogFactories.h"
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/dialogs/OrderConfirmDlg.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "FrontEnd/Zari/frames/ReportPopups.h"
#include "FrontEnd/Zari/frames/ReportRules.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/RejectWarning.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace tvltest;
using namespace tvl::dialogs;

namespace {
// Drives the common dialogs through the calls that open them and checks the effect on windows,
// popups and orders. Those calls block while their dialog is modal, so a test first queues an
// action with WhenModal and then makes the call; the queued timer fires inside the dialog's own
// event loop and closes it. The fixture installs the dialog factories before a test body runs and
// removes them afterwards, and its answerer records the message boxes. The popup tests need no
// modal loop and click straight on the window the popup object returns.
struct DialogsInFrames : FrameFixture {
    DialogsInFrames() { InstallDialogFactories([] { return std::string("4 2 4 "); }); }
    ~DialogsInFrames() override { RemoveDialogFactories(); }
    MessageBoxAnswerer answers{IDOK};

    // Acts on the modal dialog of type Dlg once it runs; gives up (failing) after a while.
    template <class Dlg>
    static void WhenModal(std::function<void(Dlg*)> act, int tries = 200)
    {
        // The first try runs as soon as an event loop turns, later ones 5 ms apart. From 200 down
        // to 0 that makes 200 retries, about one second before the test gives up.
        QTimer::singleShot(tries == 200 ? 0 : 5, [act, tries] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<Dlg*>(w); d && d->isVisible() && d->isModal())
                    return act(d);
            if (tries > 0)
                return WhenModal<Dlg>(act, tries - 1);
            ADD_FAILURE() << "the expected dialog did not come up";
            // The blocked call under test returns only when its dialog closes, so whatever dialog
            // did come up is rejected here; otherwise the failure would leave the test hanging.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                    d->reject();
        });
    }
};
} // namespace

TEST_F(DialogsInFrames, AddToGroupCommandJoinsTheTypedGroup)
{
    TestFrame& a = Open("a", 101);
    WhenModal<CAddToGroupDlg>([](CAddToGroupDlg* d) {
        auto* combo = qobject_cast<QComboBox*>(FindCtrl(d, 1089));
        // The factory's list "4 2 4 " holds three numbers but the combo offers two, because the
        // repeated 4 is shown once.
        EXPECT_EQ(combo->count(), 2);
        // 7 is not among the offered groups, so this shows that a typed number is accepted as well
        // as a chosen one.
        combo->setEditText("7");
        FindCtrlAs<QPushButton>(d, IDOK)->click();
    });
    EXPECT_TRUE(a.OnFrameCommand(CBaseFrame::ID_ADD_TO_GROUP));
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    EXPECT_EQ(a.GetLinkGroup(), 7);
    // Cancelling must leave the group alone, so the 7 from the first run has to survive the
    // second.
    WhenModal<CAddToGroupDlg>([](CAddToGroupDlg* d) { d->reject(); });
    a.OnFrameCommand(CBaseFrame::ID_ADD_TO_GROUP);
    EXPECT_EQ(a.GetLinkGroup(), 7);
}

// What the program hands the add-to-group dialog: the open windows' groups above 0, in window order.
TEST_F(DialogsInFrames, OfferedGroupsAreTheOpenWindowsGroups)
{
    EXPECT_EQ(OpenWindowLinkGroups(frames), "");
    Open("a", 101).SetLinkGroup(3);
    // This window gets no link group and so adds nothing to the list.
    Open("b", 102);
    Open("c", 101).SetLinkGroup(5);
    Open("d", 124).SetLinkGroup(3);
    // Repeats are kept at this stage and each number is followed by a space; dropping the second 3
    // is left to the dialog.
    EXPECT_EQ(OpenWindowLinkGroups(frames), "3 5 3 ");
}

TEST_F(DialogsInFrames, ReusedPopupCollectsReportsAndDismissesNewestFirst)
{
    tvl::frames::CReportPopups popups(frames, {});
    QWidget owner;
    tvl::frames::ExeReport r{"Reject", "first", "", 160, 0, tvl::frames::Rgb(255, 255, 64)};
    auto* one = popups.ShowExeReport(&owner, r, true);
    ASSERT_NE(one, nullptr);
    r.Report = "second";
    EXPECT_EQ(popups.ShowExeReport(&owner, r, true), one);
    r.Report = "third";
    r.Caption = "Trade";
    popups.ShowExeReport(&owner, r, true);
    // QPointer becomes null when the dialog is deleted, which is how the end of the test can tell
    // deletion from mere hiding.
    QPointer<QDialog> dlg = one->Dialog();
    // The report asks for (255, 255, 64), yet the window is expected to carry the dark olive (96,
    // 96, 0).
    EXPECT_EQ(dlg->palette().color(QPalette::Window), QColor(96, 96, 0));
    auto text = [&] { return FindCtrlAs<QLabel>(dlg, 1076)->text().toStdString(); };
    EXPECT_EQ(text(), "third");
    // A reused popup keeps its own title: the later report's other arguments are not used.
    EXPECT_TRUE(dlg->windowTitle().startsWith("Reject (")) << dlg->windowTitle().toStdString();
    // Reports behave as a stack: each OK drops the one on show and uncovers the one before it,
    // third, second, first. The OK on the last one closes the popup.
    FindCtrlAs<QPushButton>(dlg, IDOK)->click();
    EXPECT_EQ(text(), "second");
    EXPECT_TRUE(dlg->windowTitle().startsWith("Reject (")) << dlg->windowTitle().toStdString();
    FindCtrlAs<QPushButton>(dlg, IDOK)->click();
    EXPECT_EQ(text(), "first");
    FindCtrlAs<QPushButton>(dlg, IDOK)->click();
    // A deferred delete is not carried out by the click itself, and no event loop runs here, so
    // the pending deletion is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
    EXPECT_EQ(popups.Current(), nullptr);
}

TEST_F(DialogsInFrames, PlainServerRejectWarnsAndShowsTheOlivePopupOnlyWithRejectBox)
{
    tvl::frames::CReportPopups popups(frames, {});
    std::vector<RejectWarningCue> cues;
    // The hook captures the local cues by reference, so the earlier hook must be put back before
    // this test returns.
    RejectWarningHook before = SetRejectWarningHook([&](const RejectWarningCue& c) { cues.push_back(c); });
    QWidget owner;
    // With the box flag false there is no popup to return, but the warning cue is still raised
    // once.
    EXPECT_EQ(AnnounceServerReject(popups, &owner, {true, false, ""}, false, "", "No shares"), nullptr);
    EXPECT_EQ(cues.size(), 1u);
    QPointer<QDialog> shown = AnnounceServerReject(popups, &owner, {}, true, "Halted", "No shares")->Dialog();
    // When both texts are given, the popup shows "Halted" and not "No shares".
    EXPECT_EQ(FindCtrlAs<QLabel>(shown, 1076)->text(), "Halted");
    EXPECT_EQ(shown->palette().color(QPalette::Window), QColor(96, 96, 0));
    EXPECT_EQ(popups.Current(), nullptr); // never the collecting popup
    // The popup object does not hold this window as its current one, so the test deletes it
    // itself.
    delete shown.data();
    SetRejectWarningHook(before);
}

TEST_F(DialogsInFrames, ConfirmationRunsWithEveryWindowDisabled)
{
    TestFrame& a = Open("a", 101);
    a.show();
    COrderMsg order;
    order.Side = 'B';
    order.Qty = 100;
    order.Sym = "IBM";
    order.PriceType = 5;
    order.LmtPrice = 10;
    bool disabled = false;
    WhenModal<COrderConfirmDlg>([&](COrderConfirmDlg* d) {
        // The state has to be read while the dialog is up, because the window is enabled again by
        // the time ConfirmOrder returns.
        disabled = !a.isEnabled();
        d->accept();
    });
    EXPECT_TRUE(ConfirmOrder(&frames, order, &a));
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(a.isEnabled());
}
