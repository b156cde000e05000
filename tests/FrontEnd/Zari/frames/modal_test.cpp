// Modal runs with every window disabled, report popups, the profile and account state requests,
// and the hotkey actions that ask first.
#include "msg/account/AcctMaintMsgs.h"
#include "msg/station/StationMaintMsgs.h"

#include "FrameFixture.h"

#include "FrontEnd/Zari/frames/GlobalActions.h"
#include "FrontEnd/Zari/frames/ReportPopups.h"
#include "FrontEnd/Zari/frames/ReportRules.h"
#include "FrontEnd/Zari/frames/StationRequests.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

using namespace tvltest;
using namespace tvl::frames;

namespace {
// Message boxes are answered with No unless a test queues another answer.
struct ModalTest : FrameFixture {
    MessageBoxAnswerer answers{IDNO};
};
} // namespace

TEST_F(ModalTest, ADisabledRunKeepsOtherWindowsFromInputAndADisconnectCancelsIt)
{
    TestFrame& a = Open("a", 101);
    TestFrame& b = Open("b", 102);
    main->show();
    a.show();
    b.show();
    // The dialog has no owner, so it is not disabled along with any of the windows.
    QDialog confirm;
    bool disabledDuring = false;
    bool boxUsable = false;
    // DoModal returns only when the dialog ends, so the checks are queued beforehand and run
    // inside its event loop. The flags start as false, so the test also fails if this never runs.
    QTimer::singleShot(0, [&] {
        disabledDuring = !a.isEnabled() && !b.isEnabled() && !main->isEnabled() && confirm.isEnabled();
        // A message box owned by a disabled window still takes input.
        QMessageBox box(&a);
        boxUsable = box.isEnabled();
        frames.CloseAllDialogs(); // what a disconnect does
    });
    // CloseAllDialogs ends the run, and the caller sees the same result as for a cancelled dialog.
    EXPECT_EQ(frames.DoModal(&confirm, 0, true), IDCANCEL);
    EXPECT_TRUE(disabledDuring);
    EXPECT_TRUE(boxUsable);
    EXPECT_TRUE(a.isEnabled() && b.isEnabled() && main->isEnabled());
    EXPECT_EQ(frames.m_pModalDialog, nullptr);
    // The windows are still told to close their own dialogs; ending the modal run does not replace
    // that broadcast.
    EXPECT_EQ(Take(), (Log{"a:CloseDialogs", "b:CloseDialogs", "main:CloseDialogs"}));
}

// A dialog the main window owns, made before the run, is disabled with its owner unless the run
// enables it again: the trader could not answer it and every window stayed disabled.
TEST_F(ModalTest, ADialogOwnedByTheMainWindowStaysUsableInBothRuns)
{
    main->show();
    // Both ways of running a dialog must enable the owned one again, so the same checks go through
    // DoModal and DoModalAll.
    for (bool sheetRun : {false, true}) {
        SCOPED_TRACE(sheetRun ? "DoModalAll" : "DoModal");
        QDialog owned(main);
        bool usable = false;
        QTimer::singleShot(0, [&] {
            // Both halves matter: the dialog takes input while its owner does not.
            usable = owned.isEnabled() && !main->isEnabled();
            owned.reject();
        });
        const int result = sheetRun ? frames.DoModalAll(&owned) : frames.DoModal(&owned, 0, true);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(usable);
        EXPECT_TRUE(main->isEnabled());
    }
}

TEST_F(ModalTest, RunsWithoutDisablingAndPropertySheetsGiveTheirResults)
{
    TestFrame& a = Open("a", 101);
    QDialog plain, sheet;
    bool enabledDuring = false;
    QTimer::singleShot(0, [&] {
        // Without disabling, the run is not recorded in m_pModalDialog either.
        enabledDuring = a.isEnabled() && frames.m_pModalDialog == nullptr;
        plain.accept();
    });
    EXPECT_EQ(frames.DoModal(&plain, 0, false), IDOK);
    EXPECT_TRUE(enabledDuring);
    // DoModalAll has no switch for disabling: it always disables the windows, and CloseAllDialogs
    // can cancel it too.
    QTimer::singleShot(0, [&] {
        enabledDuring = a.isEnabled();
        frames.CloseAllDialogs();
    });
    EXPECT_EQ(frames.DoModalAll(&sheet), IDCANCEL);
    // The flag was still true from the first run, so false here proves that the second check ran
    // and found the window disabled.
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(a.isEnabled());
}

namespace {
// Keeps each text it is given, starting with the one it was created with, so lines shows how many
// reports one popup collected.
struct FakeReport : IExeReportDlg {
    explicit FakeReport(const ExeReport& r) : report(r) { lines.push_back(r.Report); }
    QDialog* Dialog() override { return &dialog; }
    void AddReport(const std::string& text) override { lines.push_back(text); }
    ExeReport report;
    std::vector<std::string> lines;
    QDialog dialog;
};

// Modeless popups stay owned by made, and the caller gets a plain pointer. The pointers survive
// growth of the vector because only the unique_ptr objects move.
struct FakeReports : IExeReportDlgFactory {
    std::vector<std::unique_ptr<FakeReport>> made;
    IExeReportDlg* CreateModeless(QWidget*, const ExeReport& r) override
    {
        made.push_back(std::make_unique<FakeReport>(r));
        return made.back().get();
    }
    std::unique_ptr<IExeReportDlg> CreateModal(QWidget*, const ExeReport& r) override
    {
        auto p = std::make_unique<FakeReport>(r);
        // Accepts the dialog as soon as its event loop runs, so the modal call returns. With the
        // dialog as context, the timer does nothing once the dialog is destroyed.
        QTimer::singleShot(0, &p->dialog, [d = &p->dialog] { d->accept(); });
        // The caller owns the modal dialog and the test never gets hold of it, so the values to
        // check are copied into the factory.
        modalIcon = r.IconId;
        modalColour = r.Colour;
        return p;
    }
    int modalIcon = 0;
    std::uint32_t modalColour = 0;
};
} // namespace

TEST_F(ModalTest, ReportsReuseOnePopupWhenAskedAndMapIconsAndColours)
{
    FakeReports factory;
    // The factory is a global setting. The previous one is kept and put back at the end, since
    // this one is a local object.
    IExeReportDlgFactory* before = SetExeReportDlgFactory(&factory);
    CReportPopups popups(frames, {});
    TestFrame& owner = Open("owner", 101);
    ExeReport r{"Reject", "first", "", 160, 0, Rgb(255, 255, 64)};
    IExeReportDlg* one = popups.ShowExeReport(&owner, r, true);
    r.Report = "second";
    r.Caption = "Trade";
    // With true, a second report is added to the popup already open, even though its caption
    // differs.
    EXPECT_EQ(popups.ShowExeReport(&owner, r, true), one);
    ASSERT_EQ(factory.made.size(), 1u);
    EXPECT_EQ(factory.made[0]->lines, (std::vector<std::string>{"first", "second"}));
    // The popup receives mapped values: icon 160 became 32515, and the light yellow became a dark
    // one.
    EXPECT_EQ(factory.made[0]->report.IconId, 32515);
    EXPECT_EQ(factory.made[0]->report.Colour, Rgb(96, 96, 0));
    // A popup must not take the keyboard focus from the window the trader is working in.
    EXPECT_TRUE(factory.made[0]->dialog.testAttribute(Qt::WA_ShowWithoutActivating));
    // With false every report gets its own popup: one collecting popup plus these two makes three.
    popups.ShowExeReport(&owner, r, false);
    popups.ShowExeReport(&owner, r, false);
    EXPECT_EQ(factory.made.size(), 3u);
    // A closed collecting popup is not reused.
    factory.made[0].reset();
    EXPECT_EQ(popups.Current(), nullptr);
    EXPECT_NE(popups.ShowExeReport(&owner, r, true), nullptr);
    EXPECT_EQ(factory.made.size(), 4u);
    // An order whose satellite has no top window shows nothing.
    int info = 0;
    // The address of a local variable stands for an order that leads to no satellite window.
    EXPECT_EQ(popups.ShowExeReportForOrder(&info, &owner, r), nullptr);
    popups.ShowReportModal(&owner, ExeReport{"c", "t", "", 170, 0, Rgb(255, 255, 64)});
    // The modal form still maps the icon, here 170 to 32516.
    EXPECT_EQ(factory.modalIcon, 32516);
    EXPECT_EQ(factory.modalColour, Rgb(255, 255, 64)); // the modal form keeps its colour
    SetExeReportDlgFactory(before);
}

namespace {
// Records each message instead of sending it. SendToServer does not look at connected, so with no
// connection the refusal has to come from the code under test.
struct FakeConnection : IOrderConnection {
    bool connected = true;
    // What was sent, copied field by field (the messages do not copy).
    struct Sent {
        char Action = 0;
        int MsgVersion = 0, UpdateFields = 0, SourceThreadId = 0, AcctStatus = 0, Flags3 = 0;
        char Instrument = 0;
        std::string Station, Name, City, OriginPid, OriginHostName, OriginIp, Text;
    };
    std::vector<Sent> sent;
    bool HasOrderConnection() override { return connected; }
    // These fixed values let a test see whether a request went through here: thread 99 or host
    // "desk7" in a sent message can have no other source.
    void SetSourceInfo(CBaseMsg& m) override
    {
        m.SourceHostName = "desk7";
        m.SourceIp = "10.1.2.3";
        m.SourceThreadId = 99;
    }
    bool SendToServer(CBaseMsg& m) override
    {
        Sent out;
        out.MsgVersion = m.MsgVersion;
        out.SourceThreadId = m.SourceThreadId;
        // The message type decides which fields are copied. Fields the type does not have keep
        // their 0 or empty defaults.
        if (auto* s = dynamic_cast<CStationMaintRqstMsg*>(&m)) {
            out.Action = s->Action;
            out.UpdateFields = s->UpdateFields;
            out.Station = s->Station;
            out.Name = s->Name;
            out.City = s->City;
            out.OriginPid = s->OriginPid;
            out.OriginHostName = s->OriginHostName;
            out.OriginIp = s->OriginIp;
        } else if (auto* a = dynamic_cast<CAcctMaintRqstMsg*>(&m)) {
            out.Action = a->Action;
            out.UpdateFields = a->UpdateFields;
            out.Instrument = a->Instrument;
            out.AcctStatus = a->AcctStatus;
            out.Flags3 = a->Flags3;
            out.Text = a->Text;
            out.OriginPid = a->OriginPid;
        }
        sent.push_back(out);
        return true;
    }
};

struct FakeProfile : IProfileDlg {
    QDialog dialog;
    ProfileTexts texts;
    QDialog* Dialog() override { return &dialog; }
    ProfileTexts Texts() const override { return texts; }
};

// Plays the user: the city is changed to "Lisbon" as if typed in, then ok decides whether the
// dialog is accepted or rejected.
struct FakeProfiles : IProfileDlgFactory {
    bool ok = false;
    bool missing = false;
    std::unique_ptr<IProfileDlg> Create(bool m, const ProfileTexts& t) override
    {
        missing = m;
        auto d = std::make_unique<FakeProfile>();
        d->texts = t;
        d->texts.City = "Lisbon";
        QTimer::singleShot(0, &d->dialog, [dlg = &d->dialog, this] { ok ? dlg->accept() : dlg->reject(); });
        return d;
    }
};
} // namespace

TEST_F(ModalTest, ProfileIsSentOnlyAfterOk)
{
    FakeProfiles factory;
    IProfileDlgFactory* before = SetProfileDlgFactory(&factory);
    FakeConnection connection;
    const ProfileTexts current{"Jo", "jo@x", "Porto", "", "PT"};
    const StationIds ids{"TR1", "TR0"};
    // The dialog is rejected here, so the edited city must be dropped and nothing sent.
    EXPECT_FALSE(EditUserProfile(true, current, ids, frames, connection));
    EXPECT_TRUE(factory.missing);
    EXPECT_TRUE(connection.sent.empty());
    factory.ok = true;
    EXPECT_TRUE(EditUserProfile(false, current, ids, frames, connection));
    ASSERT_EQ(connection.sent.size(), 1u);
    const auto& m = connection.sent[0];
    EXPECT_EQ(m.Action, 'C');
    EXPECT_EQ(m.MsgVersion, 556);
    EXPECT_EQ(m.Station, "TR1");
    // The name was not edited and is sent all the same, next to the changed city.
    EXPECT_EQ(m.Name, "Jo");
    EXPECT_EQ(m.City, "Lisbon");
    EXPECT_EQ(m.UpdateFields & 1, 1);
    // The profile request carries the second station id as its origin; the account request further
    // down carries the first.
    EXPECT_EQ(m.OriginPid, "TR0");
    EXPECT_EQ(m.OriginHostName, "desk7");
    EXPECT_EQ(m.OriginIp, "10.1.2.3");
    SetProfileDlgFactory(before);
}

TEST_F(ModalTest, AccountStateClearsOrSetsBitThreeAndNeedsAConnection)
{
    FakeConnection connection;
    const StationIds ids{"TR1", "TR0"};
    // Bit three is 0x08. False clears it, 0x0C to 0x04; true sets it, 0x04 to 0x0C. The other bit,
    // 0x04, must survive both.
    EXPECT_TRUE(RequestAccountState({"ACC1", 'O', 0x0C}, 2, false, "MaxLoss", ids, connection));
    EXPECT_TRUE(RequestAccountState({"ACC1", 'E', 0x04}, 2, true, "MaxLoss", ids, connection));
    ASSERT_EQ(connection.sent.size(), 2u);
    const auto& m = connection.sent[0];
    EXPECT_EQ(m.Flags3, 0x04);
    EXPECT_EQ(m.Instrument, 'O');
    EXPECT_EQ(m.AcctStatus, 2);
    EXPECT_EQ(m.Text, "MaxLoss");
    // Both bits, 0x2 and 0x8, have to be set; other bits are not checked.
    EXPECT_EQ(m.UpdateFields & 0xA, 0xA);
    EXPECT_EQ(m.MsgVersion, 502);
    // SetSourceInfo would have left 99 here, so this request goes out without the thread id.
    EXPECT_EQ(m.SourceThreadId, 0);
    EXPECT_EQ(m.OriginPid, "TR1");
    EXPECT_EQ(connection.sent[1].Flags3, 0x0C);
    // Without an order connection the request reports failure to its caller.
    connection.connected = false;
    EXPECT_FALSE(RequestAccountState({"ACC1", 'E', 0}, 2, true, "", ids, connection));
}

namespace {
// Writes down each action that reaches the host, including whether the cleanup was told to ask
// first.
struct FakeActions : IGlobalActionHost {
    std::vector<std::string> calls;
    void CancelAllOpenOrders() override { calls.push_back("cancel all"); }
    void DisconnectCleanup(CBaseFrame*, bool ask) override { calls.push_back(ask ? "cleanup ask" : "cleanup"); }
    void OpenLocate() override { calls.push_back("locate"); }
    void ShowSecondToolbar() override { calls.push_back("toolbar"); }
    void ShowWindowsMenu() override { calls.push_back("menu"); }
};
} // namespace

TEST_F(ModalTest, GlobalActionsAskBeforeCancellingAndReachTheHost)
{
    FakeActions actions;
    TestFrame& tns = Open("tns", 105);
    TestFrame& l1 = Open("l1", 101);
    // The box gets the default answer No, so the question is asked once and nothing is cancelled.
    DoGlobalAction(ActCancelAll, &l1, frames, actions);
    EXPECT_TRUE(actions.calls.empty());
    ASSERT_EQ(answers.Count(), 1u);
    // The second button is the default one, so pressing Enter by reflex does not confirm.
    EXPECT_EQ(answers.Boxes()[0].style & MB_DEFMASK, MB_DEFBUTTON2);
    // Holds for the next box only, which the following call opens.
    answers.Queue(IDYES);
    DoGlobalAction(ActCancelAll, &l1, frames, actions);
    // 31 is no known action and must leave no entry in the list.
    for (int code : {int(ActCleanup), int(ActOpenLocate), int(ActSecondToolbar), int(ActWindowsMenu), 31})
        DoGlobalAction(code, &l1, frames, actions);
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"cancel all", "cleanup ask", "locate", "toolbar", "menu"}));
    tns.show();
    l1.show();
    // Closing acts only on an order-entry window: the one of kind 105 stays open, the one of kind
    // 101 goes.
    DoGlobalAction(ActCloseOrderEntry, &tns, frames, actions);
    DoGlobalAction(ActCloseOrderEntry, &l1, frames, actions);
    // Lets pending events run, so that a close that was only posted has taken effect before the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tns.isVisible());
    EXPECT_FALSE(l1.isVisible());
    Take();
    // l1 is hidden by now but still in the host's list of open windows, so it is the one that
    // follows tns.
    DoGlobalAction(ActNextWindow, &tns, frames, actions);
    EXPECT_EQ(Take(), Log{"activate l1"});
}
