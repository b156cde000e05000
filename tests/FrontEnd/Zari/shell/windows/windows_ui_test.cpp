// The opener over real test windows, the replay's progress window, the layouts bar with its popup
// and the order dialog, on the offscreen platform.
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/windows/LayoutOrderDlg.h"
#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

using namespace tvl::windows;

namespace {

// Runs the shell's window code with real Qt widgets and real settings files. TestWindow stands in
// for the product's windows: factories build it, the opener lists, shows and starts it, and a
// layout save hands it its number, all of which it records. Host supplies the frame lists that
// CFrameList works on, and CShellWindows ties opener, layouts and progress window together, with
// its hooks replaced by the tests. The Bar tests need none of this: they drive CLayoutsBar with
// mouse and keyboard and compare the buttons, the slots and the stored list.
class TestWindow : public CBaseFrame {
public:
    explicit TestWindow(const CWindowArgs& a) : Args(a)
    {
        // Kind 115, the market-watch variant, takes the type of a quote list, so it is counted and
        // announced as 104.
        SetWindowKind(a.Kind == 115 ? 104 : a.Kind);
        // The section shows which number the opener gave: the second 104 of a replay becomes
        // "Test-2".
        m_strSection = "Test-" + std::to_string(a.SectionNumber);
        resize(200, 100);
    }
    void StartUp() override { ++Starts; }
    void SaveSettings(int number) override { SavedAs = number; }
    CWindowArgs Args;
    int Starts = 0;
    // -1 means no save has reached the window, which no number from a save can be mistaken for.
    int SavedAs = -1;
};

// Keeps the lists as plain vectors the tests can read. There is no main frame, messages to a
// single client are written down as "code text", and those to all clients are dropped.
class Host : public tvl::frames::IFrameHost {
public:
    std::vector<CBaseFrame*>& OpenFrames() override { return Open; }
    std::vector<CBaseFrame*>& FastTickFrames() override { return Fast; }
    std::vector<CBaseFrame*>& SlowTickFrames() override { return Slow; }
    CBaseFrame* MainFrame() override { return nullptr; }
    std::vector<tvl::frames::SatelliteInfo> Satellites() override { return Sats; }
    void SendToClient(void* c, int code, const std::string& text) override
    {
        Sent.push_back(std::to_string(code) + " " + text);
    }
    void NotifyClients(int, const std::string&, void*) override {}
    std::vector<CBaseFrame*> Open, Fast, Slow;
    std::vector<tvl::frames::SatelliteInfo> Sats;
    std::vector<std::string> Sent;
};

// Builds the shell over Host for each test. The member order matters: frames refers to host and
// windows to frames, so they are created in that order and destroyed in reverse.
class WindowsUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window names and box texts compared below come from this library.
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        // Just these two kinds can be created; any other ends in the box for a failed window,
        // unless a test registers its own factory.
        for (int kind : {104, 105})
            RegisterWindowFactory(kind, [](const CWindowArgs& a) { return new TestWindow(a); });
        windows.Hooks.SendGeneralToServer = [this](int code, const std::string& text) {
            server.push_back(std::to_string(code) + " " + text);
            return true;
        };
    }
    void TearDown() override
    {
        // Goes over a copy, so a frame that takes itself off the host's list while it is deleted
        // does not upset the loop.
        for (CBaseFrame* f : std::vector<CBaseFrame*>(host.Open))
            delete f;
        // The factories are registered outside the fixture and would otherwise stay in force for
        // later tests.
        UnregisterWindowFactory(104);
        UnregisterWindowFactory(105);
    }
    // The cast holds because the factories in these tests build nothing but TestWindow; at()
    // throws if fewer windows are open than a test expects.
    TestWindow* At(size_t i) { return static_cast<TestWindow*>(host.Open.at(i)); }

    tvltest::TempWorkDir dir;
    Host host;
    tvl::frames::CFrameList frames{host};
    CShellWindows windows{frames, nullptr};
    MessageBoxAnswerer boxes;
    std::vector<std::string> server;
};

TEST_F(WindowsUi, OpensThroughTheFactoryListsShowsAndStarts)
{
    auto* w = static_cast<TestWindow*>(windows.Opener().OpenTas(false, "IBM"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(host.Open, std::vector<CBaseFrame*>{w});
    // This kind joins the fast tick list and not the slow one.
    EXPECT_EQ(host.Fast, std::vector<CBaseFrame*>{w});
    EXPECT_TRUE(host.Slow.empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Starts, 1);
    EXPECT_EQ(w->Args.Symbol, "IBM");
    EXPECT_FALSE(w->property("restoreFlag").toBool());
    EXPECT_EQ(server, std::vector<std::string>{"80 105"});

    // The market-watch variant is built by the quote list's factory.
    EXPECT_NE(windows.Opener().OpenStockWatch(true), nullptr);
    EXPECT_TRUE(At(1)->Args.MarketWatch);
    EXPECT_EQ(server.back(), "80 104"); // announced by the type its frame took

    EXPECT_EQ(windows.Opener().OpenNews("IBM"), nullptr);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.LastText(), "The window \"News\" could not be opened.") << "the box names the window";
    // The failed news window left no entry behind.
    EXPECT_EQ(host.Open.size(), 2u);
}

TEST_F(WindowsUi, ReplayShowsProgressAndWaitsForTheChartProgram)
{
    // Here the list is read from the settings file itself, unlike in the tests over the fake host.
    dir.write("$TvlLast.ini", "[Zari]\nOpenApps=104 118 105 104\n");
    windows.Hooks.StartProgram = [](int) { return true; };
    windows.Opener().RestoreOpenWindows();
    // The replay has opened the first 104 and now waits at 118.
    ASSERT_EQ(host.Open.size(), 1u);
    EXPECT_EQ(At(0)->m_strSection, "Test-1");
    ASSERT_NE(windows.Progress(), nullptr);
    EXPECT_EQ(windows.Progress()->labelText().toStdString(), LoadResString(6546));
    EXPECT_EQ(windows.Progress()->value(), 500); // two of four steps of 250
    tvltest::SaveScreenshot(windows.Progress(), "windows_replay_progress");

    windows.Opener().OnProgramConnected();
    ASSERT_EQ(host.Open.size(), 3u);
    EXPECT_EQ(At(2)->m_strSection, "Test-2");
    // The progress window goes away with the last entry, not at the pause.
    EXPECT_EQ(windows.Progress(), nullptr);
    EXPECT_TRUE(windows.Opener().m_bWindowsRestored);
}

TEST_F(WindowsUi, ReplayGoesOnOnceTheStartedProgramIdentifiesItself)
{
    dir.write("$TvlLast.ini", "[Zari]\nOpenApps=104 119 105\n");
    // Only the DDE program starts, so the replay stops at 119 with the 105 still to come.
    windows.Hooks.StartProgram = [](int type) { return type == 119; };
    windows.Opener().RestoreOpenWindows();
    ASSERT_EQ(host.Open.size(), 1u);
    ASSERT_TRUE(windows.Opener().IsWaitingForProgram());
    // Drops the announcement of the 104, so the comparison below starts from here.
    server.clear();
    windows.Opener().OnSatelliteIdentified(118); // another program: the replay keeps waiting
    EXPECT_EQ(host.Open.size(), 1u);
    windows.Opener().OnSatelliteIdentified(119);
    ASSERT_EQ(host.Open.size(), 2u) << "the replay did not go on when the program identified itself";
    EXPECT_FALSE(windows.Opener().IsWaitingForProgram());
    EXPECT_TRUE(windows.Opener().m_bWindowsRestored);
    // The program is reported before the replay goes on, so "80 119" comes ahead of the window's
    // "80 105".
    EXPECT_EQ(server, (std::vector<std::string>{"80 118", "80 119", "80 105"}));
    windows.Opener().OnSatelliteIdentified(119); // later ones are only reported
    EXPECT_EQ(host.Open.size(), 2u);
}

TEST_F(WindowsUi, ReplayDoesNotWaitForAProgramThatCannotStart)
{
    dir.write("$TvlLast.ini", "[Zari]\nOpenApps=104 118 105\n");
    windows.Hooks.StartProgram = [](int) { return false; };
    windows.Opener().RestoreOpenWindows();
    // Both windows open within the one call, the entry between them being passed over.
    EXPECT_EQ(host.Open.size(), 2u);
    EXPECT_FALSE(windows.Opener().IsWaitingForProgram());
}

TEST_F(WindowsUi, LayoutSaveNumbersRealWindowsAndWritesTheFile)
{
    dir.write("$TvlLast.ini", "[Zari]\n");
    windows.Opener().OpenStockWatch(false);
    windows.Opener().OpenStockWatch(false);
    windows.Opener().OpenTas(false, "");
    windows.Layouts().BeginLayoutChange((dir.path() / "a.lyt").string());
    EXPECT_EQ(At(0)->SavedAs, 1);
    EXPECT_EQ(At(1)->SavedAs, 2);
    EXPECT_EQ(At(2)->SavedAs, 1);
    // The list is in the copy, so OpenApps must be written to the settings file before that file
    // is copied.
    EXPECT_EQ(dir.read("a.lyt"), "[Zari]\nOpenApps=104 104 105\n");
}

TEST_F(WindowsUi, LevelOneCreationValuesLiveOnlyWhileTheWindowIsCreated)
{
    std::vector<int> seen;
    // The values are read inside the factory, the one moment at which they are set.
    RegisterWindowFactory(101, [&](const CWindowArgs& a) {
        const int* v = windows.Opener().LevelOneCreationValues();
        seen.assign(v, v + 4);
        return new TestWindow(a);
    });
    // The fourth, fifth, ninth and fifteenth arguments are the ones gathered: 1, 2, 3 and 4.
    windows.Opener().OpenLevelOne(false, "IBM", "", 1, 2, "", 0, 0, 3, 0, false, "", "", nullptr, 4, 0, "", false);
    // The factory refers to the local vector, so it must not outlive this test.
    UnregisterWindowFactory(101);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    const int* after = windows.Opener().LevelOneCreationValues();
    // They are back at zero, so a window created by another route does not inherit them.
    EXPECT_EQ(std::vector<int>(after, after + 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(WindowsUi, BackupAndConversionEndWithTheirBoxes)
{
    dir.write("work/$TvlGlobal.ini", "[General]\n");
    std::filesystem::create_directory(dir.path() / "out");
    // The target folder exists here; the second call names one that does not, and ends with a
    // different text.
    windows.BackupSettings((dir.path() / "out").string());
    EXPECT_EQ(boxes.LastText(), LoadResString(3185));
    windows.BackupSettings((dir.path() / "missing").string());
    EXPECT_EQ(boxes.LastText(), LoadResString(3184));
    const std::size_t before = boxes.Count();
    windows.ConvertEventLog((dir.path() / "none.txt").string());
    EXPECT_EQ(boxes.Count(), before); // nothing to open: no box
}

// A bar in a frame with room for twelve buttons, loaded from the stored list.
class Bar : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        // Buttons are 100 wide and stand 101 apart: twelve end at 1211, while a thirteenth would
        // end at 1312, past the edge.
        frame.resize(1300, 40);
        // The frame is the parent and deletes the bar, so the fixture does not.
        bar = new CLayoutsBar(&frame);
        bar->setGeometry(0, 0, 1300, 24);
        bar->AppTitle = [] { return std::string("Zari"); };
        frame.show();
    }
    void Load(const std::string& list)
    {
        dir.write("$TvlGlobal.ini", "[General]\nLanguage=0\n[]\nLayoutButtons=" + list + "\n");
        // Loading fills the slots of the model and building makes the buttons from them, so the
        // order cannot be turned round.
        bar->LoadButtons();
        bar->BuildButtons();
    }
    // HitTest takes screen coordinates, hence the mapping from the button's own.
    QPoint Centre(int slot) { return bar->Button(slot)->mapToGlobal(bar->Button(slot)->rect().center()); }

    tvltest::TempWorkDir dir;
    QWidget frame;
    CLayoutsBar* bar = nullptr;
    MessageBoxAnswerer boxes;
};

TEST_F(Bar, ButtonsFollowTheSlotsAndTheListIsSavedInTheEmptySection)
{
    // The empty entry is skipped on loading: Night, third in the text, lands in slot 1.
    Load("/l/Day.lyt,,/l/Night.lyt,/l/NoExt,");
    ASSERT_NE(bar->Button(0), nullptr);
    EXPECT_EQ(bar->Button(0)->text(), "Day");
    // The id is 1868 plus the slot, so it tells which layout was pressed.
    EXPECT_EQ(GetCtrlId(bar->Button(1)), 1869);
    EXPECT_EQ(bar->Button(1)->text(), "Night");
    // A path without an extension gives a button without a caption.
    EXPECT_EQ(bar->Button(2)->text(), "");
    EXPECT_EQ(bar->Button(2)->geometry(), QRect(202, 1, 100, 23));
    tvltest::SaveScreenshot(&frame, "layouts_bar");

    // The hit selects the button that the removal then acts on.
    bar->HitTest(Centre(1));
    bar->RemoveButton();
    EXPECT_EQ(bar->Button(1), nullptr);
    // The button moves left to close the gap on screen, yet it keeps slot 2 and with it the id
    // 1870.
    EXPECT_EQ(bar->Button(2)->x(), 101);
    EXPECT_EQ(GetCtrlId(bar->Button(2)), 1870);

    QString pressed;
    QObject::connect(bar, &CLayoutsBar::layoutCommand, [&](int command, const QString& path) {
        pressed = QString::number(command) + " " + path;
    });
    QTest::mouseClick(bar->Button(2), Qt::LeftButton);
    EXPECT_EQ(pressed.toStdString(), "1870 /l/NoExt");

    bar->SaveButtons();
    // Each of the twelve slots is written with a comma after it, the emptied slot 1 included,
    // which makes the ten commas at the end. The other lines of the file stay as they were.
    EXPECT_EQ(dir.read("$TvlGlobal.ini"),
              "[General]\nLanguage=0\n[]\nLayoutButtons=/l/Day.lyt,,/l/NoExt" + std::string(10, ',') + "\n");
}

TEST_F(Bar, AddRefusesCommasAndWarnsWhenFull)
{
    Load("");
    std::string chosen = "/l/a,b.lyt";
    // The lambda refers to the variable, so changing it sets what the next call chooses.
    bar->ChooseFile = [&](const std::string&) { return chosen; };
    bar->AddButton();
    // A comma separates the stored entries, so such a path would come back as two; the slot stays
    // empty and the box names the file.
    EXPECT_EQ(bar->FirstEmptySlot(), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.LastText().find("/l/a,b.lyt"), std::string::npos);

    for (int i = 0; i < 12; ++i) {
        chosen = "/l/" + std::to_string(i) + ".lyt";
        bar->AddButton();
    }
    // The result 12 is one past the last slot and means the bar is full.
    EXPECT_EQ(bar->FirstEmptySlot(), 12);
    chosen = "/l/more.lyt";
    bar->AddButton();
    EXPECT_EQ(boxes.LastText(), "Maximum number of layout buttons added.");
    // The thirteenth file has not pushed out the last one.
    EXPECT_EQ(bar->Model().Path(11), "/l/11.lyt");
}

TEST_F(Bar, PopupStatesFollowTheSelectionAndDriveTheCommands)
{
    Load(",/l/B.lyt,/l/C.lyt,");
    // A right click outside every button: change and remove are off; slot 0 holds B, so order is on.
    bar->HitTest(bar->mapToGlobal(QPoint(1000, 5)));
    // The menu is built but not shown, so its states can be read without a popup loop.
    std::unique_ptr<QMenu> menu(bar->BuildPopup(&frame));
    std::map<int, bool> enabled;
    for (QAction* a : menu->actions())
        enabled[a->data().toInt()] = a->isEnabled();
    EXPECT_TRUE(enabled[CLayoutsBar::ID_ADD]);
    EXPECT_FALSE(enabled[CLayoutsBar::ID_CHANGE]);
    EXPECT_FALSE(enabled[CLayoutsBar::ID_REMOVE]);
    EXPECT_TRUE(enabled[CLayoutsBar::ID_ORDER]);

    // A right click on the second button; the popup's remove entry is chosen with the keyboard.
    QTimer::singleShot(0, [] {
        // Runs inside the popup's own event loop: the click further down returns after the popup
        // has closed, so this has to be queued before it.
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        tvltest::SaveScreenshot(popup, "layouts_bar_popup");
        // The third press lands on the remove entry.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QTest::mouseClick(bar->Button(1), Qt::RightButton, {}, bar->Button(1)->rect().center());
    // C was in slot 1 and is gone, while B in slot 0 is untouched.
    EXPECT_EQ(bar->Button(1), nullptr);
    EXPECT_EQ(bar->Model().Path(0), "/l/B.lyt");
}

TEST_F(Bar, OrderDialogReordersAndClearsTheSlotsBehind)
{
    Load("/l/A.lyt,/l/B.lyt,/l/C.lyt,");
    // Leaves a gap in front: slot 0 is empty, B is in slot 1 and C in slot 2.
    bar->Model().Remove(0);
    bar->BuildButtons();
    // Queued first because OrderButtons does not return until the dialog is closed; the timer
    // fires in the dialog's loop.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CLayoutOrderDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        QListWidget* list = FindCtrlAs<QListWidget>(dlg, CLayoutOrderDlg::IDC_LIST);
        ASSERT_NE(list, nullptr);
        // The empty slot is not offered, so two entries show for three slots.
        ASSERT_EQ(list->count(), 2);
        list->insertItem(0, list->takeItem(1)); // C dragged above B
        tvltest::SaveScreenshot(dlg, "layout_order_dialog");
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
    });
    bar->OrderButtons();
    // The new order is written from slot 0 on, which closes the gap. Slot 2, where C used to be,
    // has to be cleared, or C would appear twice.
    EXPECT_EQ(bar->Model().Path(0), "/l/C.lyt");
    EXPECT_EQ(bar->Model().Path(1), "/l/B.lyt");
    EXPECT_EQ(bar->Model().Path(2), "");
    EXPECT_EQ(bar->Button(0)->text(), "C");
    EXPECT_EQ(bar->Button(2), nullptr);
}

} // namespace
