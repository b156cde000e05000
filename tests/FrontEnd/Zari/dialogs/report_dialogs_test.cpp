// The execution report popup (history, colours, modal form), the progress box, the exit question
// and the add-to-group dialog.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "FrontEnd/Zari/frames/ReportRules.h"
#include "gui/controls/EditCombos.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace tvltest;
using namespace tvl::dialogs;
using tvl::frames::ExeReport;
using tvl::frames::Rgb;

namespace {
struct ReportDialogs : DialogFixture {
    CExeReportDlgFactory factory;
    // The popup destroys itself after its last report is dismissed, so callers keep the result in
    // a QPointer, which turns null at that moment.
    CExeReportDlg* Modeless(const ExeReport& r)
    {
        return static_cast<CExeReportDlg*>(factory.CreateModeless(nullptr, r));
    }
};
} // namespace

TEST_F(ReportDialogs, SinglePopupPopsNewestFirstUnderItsOwnTitle)
{
    QPointer<CExeReportDlg> dlg = Modeless({"Reject", "first", "Order rejected", 32515, 'B', Rgb(255, 255, 64)});
    dlg->show();
    // The clock moves by a second between reports so that each gets its own time in the title:
    // 10:00:00, 10:00:01 and 10:00:02.
    clock.Advance(std::chrono::seconds(1));
    dlg->AddReport("second");
    clock.Advance(std::chrono::seconds(1));
    dlg->AddReport("third");
    const QString third = dlg->windowTitle();
    EXPECT_TRUE(third.startsWith("Reject (")) << third.toStdString();
    EXPECT_TRUE(third.contains("10:00:02")) << third.toStdString();
    EXPECT_EQ(FindCtrlAs<QLabel>(dlg, 1076)->text(), "third");
    Shot(dlg, "exe_report");

    auto* ok = FindCtrlAs<QPushButton>(dlg, IDOK);
    // OK drops the newest report and shows the one before it, with the time it arrived and not the
    // present time.
    ok->click();
    EXPECT_EQ(FindCtrlAs<QLabel>(dlg, 1076)->text(), "second");
    EXPECT_TRUE(dlg->windowTitle().startsWith("Reject ("));
    EXPECT_TRUE(dlg->windowTitle().contains("10:00:01"));
    ok->click();
    EXPECT_EQ(FindCtrlAs<QLabel>(dlg, 1076)->text(), "first");
    EXPECT_TRUE(dlg->windowTitle().contains("10:00:00"));
    ok->click();
    // The popup is deleted through a deferred event. No event loop runs here, so the event has to
    // be delivered by hand before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
}

TEST_F(ReportDialogs, SideColoursAndBackgrounds)
{
    // Side 'B' gets its own text colour, while 'C' below keeps the palette's. Colour 0 means no
    // background is painted.
    QPointer<CExeReportDlg> buy = Modeless({"Fill", "Bought", "", 32516, 'B', 0});
    EXPECT_EQ(buy->TextColour(), QColor(88, 184, 254));
    EXPECT_FALSE(buy->autoFillBackground());
    QPointer<CExeReportDlg> cvr = Modeless({"Fill", "Covered", "", 32516, 'C', 0});
    EXPECT_EQ(cvr->TextColour(), cvr->palette().color(QPalette::WindowText));
    // A reject asked for in yellow is painted dark olive.
    ExeReport reject = ServerRejectReport("", "Price out of range");
    // An empty first argument is replaced by a stock text from the resources.
    EXPECT_EQ(reject.Detail, LoadResString(3372));
    EXPECT_EQ(reject.Report, "Price out of range");
    // Colour and icon are mapped before the popup is created, and the olive background expected
    // below depends on that step.
    reject.Colour = tvl::frames::MapReportColour(reject.Colour);
    reject.IconId = tvl::frames::MapReportIcon(reject.IconId);
    QPointer<CExeReportDlg> olive = Modeless(reject);
    EXPECT_EQ(olive->palette().color(QPalette::Window), QColor(96, 96, 0));
    Shot(olive, "exe_report_reject");
    // An empty message shows text 1 alone.
    QPointer<CExeReportDlg> only = Modeless({"Note", "", "Unable to enforce price tick.", 32515, 0, 0});
    only->show();
    EXPECT_FALSE(FindCtrl(only, 1076)->isVisible());
    EXPECT_TRUE(FindCtrl(only, 1137)->isVisible());
    // These popups were never dismissed with OK, so nothing else has destroyed them.
    for (auto* d : {buy.data(), cvr.data(), olive.data(), only.data()})
        delete d;
}

TEST_F(ReportDialogs, ModalFormEndsOnOk)
{
    auto dlg = factory.CreateModal(nullptr, {"Invalid Order Price", "BUY 100 IBM", "Price is 0.", 32515, 'B', 0});
    // The click is arranged beforehand because exec blocks until the dialog ends.
    WhenShown<CExeReportDlg>([](CExeReportDlg* d) { FindCtrlAs<QPushButton>(d, IDOK)->click(); });
    EXPECT_EQ(dlg->Dialog()->exec(), IDOK);
}

TEST_F(ReportDialogs, CancelStopsABasketBetweenOrders)
{
    int sent = 0;
    const int ran = RunCancellableSteps(nullptr, 2814, 2815, 10, [&](int i) {
        ++sent;
        if (i == 2) {
            // The click is queued and not made directly, so it arrives when the runner handles
            // events after step 2. Steps 0, 1 and 2 have then run, which gives 3 of the 10.
            QTimer::singleShot(0, [] {
                // The runner creates its box itself and does not hand it out, so the test looks
                // for it among the visible top-level windows.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<CCancelDialog*>(w); box && box->isVisible())
                        FindCtrlAs<QPushButton>(box, IDCANCEL)->click();
            });
        }
    });
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(sent, 3);
    CCancelDialog box(nullptr);
    box.Create(5064, 5065);
    box.reject();
    EXPECT_TRUE(box.m_bCancelled);
    EXPECT_TRUE(box.isVisible()); // Cancel never closes the box itself
    // Resetting clears the flag on a box that is still open, so the same box can serve another
    // run.
    box.ResetCancel();
    EXPECT_FALSE(box.m_bCancelled);
    Shot(&box, "cancel_box");
}

TEST_F(ReportDialogs, ExitQuestionShowsCountsAndOnlyYesGoesOn)
{
    std::string orders, positions;
    // It starts as true so that the false expected below can come only from the handler having
    // run.
    bool positionsShown = true;
    WhenShown<CExitConfirmDlg>([&](CExitConfirmDlg* d) {
        // The text is copied while the dialog is open, since the click that follows ends it.
        orders = FindCtrlAs<QLabel>(d, 1137)->text().toStdString();
        positionsShown = FindCtrl(d, 1139)->isVisible();
        Shot(d, "exit_confirm");
        FindCtrlAs<QPushButton>(d, IDNO)->click();
    });
    EXPECT_EQ(AskExitConfirm(nullptr, nullptr, "Zari", 4, 0), IDNO);
    EXPECT_NE(orders.find('4'), std::string::npos);
    EXPECT_FALSE(positionsShown);
    WhenShown<CExitConfirmDlg>([&](CExitConfirmDlg* d) {
        positions = FindCtrlAs<QLabel>(d, 1139)->text().toStdString();
        FindCtrlAs<QPushButton>(d, IDYES)->click();
    });
    EXPECT_EQ(AskExitConfirm(nullptr, nullptr, "Zari", 0, 2), IDYES);
    EXPECT_NE(positions.find('2'), std::string::npos);
    // Dismissing the question without a button counts as No, so only an explicit Yes lets the exit
    // go on.
    WhenShown<CExitConfirmDlg>([](CExitConfirmDlg* d) { d->reject(); });
    EXPECT_EQ(AskExitConfirm(nullptr, nullptr, "Zari", 0, 0), IDNO);
}

TEST_F(ReportDialogs, AddToGroupListsGroupsOnceAndRefusesAnEmptyText)
{
    // The list is separated by blanks, with a repeat and a trailing blank. It gives two entries, 2
    // and 5, with the first selected.
    CAddToGroupDlgFactory groups([] { return std::string("2 5 2 "); });
    auto dlg = groups.Create(nullptr);
    auto* combo = FindCtrlAs<CTvlCombo>(dlg->Dialog(), 1089);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "2");
    Shot(dlg->Dialog(), "add_to_group");
    combo->setEditText("");
    // An empty text is refused with a message, while 9 below is accepted although it is not in the
    // list, so a new group can be typed.
    EXPECT_FALSE(static_cast<CAddToGroupDlg*>(dlg.get())->TryAccept());
    EXPECT_EQ(answers.LastText(), LoadResString(3583));
    combo->setEditText("9");
    EXPECT_TRUE(static_cast<CAddToGroupDlg*>(dlg.get())->TryAccept());
    EXPECT_EQ(dlg->GroupText(), "9");

    // Without any groups the list holds a single entry from the resources and is not left empty.
    CAddToGroupDlg none(nullptr, "");
    auto* only = FindCtrlAs<CTvlCombo>(&none, 1089);
    ASSERT_EQ(only->count(), 1);
    EXPECT_EQ(only->currentText().toStdString(), LoadResString(3582));
}
