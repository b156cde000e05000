// A new trader's first moves with layouts, the hotkey editor, the subscription windows and the
// log-in and password dialogs, from Zari's own start-up against the test server program on 127.0.0.1.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct ShellTrialLive : tvltest::LiveZariTest {
    ShellTrialLive() { needsCache = true; }

    template <class Frame>
    Frame* OpenFromMenu(unsigned command)
    {
        if (!ClickMenuCommand(frame, command))
            return nullptr;
        Frame* w = nullptr;
        PumpLive([&] { return (w = OpenFrameOf<Frame>(global)) != nullptr; }, 5000);
        if (w)
            (void)QTest::qWaitForWindowExposed(w);
        return w;
    }

    // Types the name into the next file dialog that comes up as a trader does, ending with
    // Return, after a picture of it; `seen` is set once it came.
    void AnswerNextFileDialog(const std::string& name, const std::string& shot, bool& seen)
    {
        filePoll = [this, name, shot, &seen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(20, filePoll);
                return;
            }
            seen = true;
            (void)QTest::qWaitForWindowExposed(dialog);
            tvltest::SaveScreenshot(dialog, shot);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (!edit) {
                ADD_FAILURE() << "the file dialog has no name box";
                dialog->reject();
                return;
            }
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromStdString(name));
            QTest::keyClick(edit, Qt::Key_Return);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the file dialog did not take \"" << name << "\"";
                tvltest::SaveScreenshot(dialog, shot + "_still_open");
                dialog->reject();
            }
        };
        QTimer::singleShot(0, filePoll);
    }
    std::function<void()> filePoll;

    // Clicks the menu command that runs a file dialog and answers it with the name.
    bool AnswerFileDialog(unsigned command, const std::string& name, const std::string& shot)
    {
        bool seen = false;
        AnswerNextFileDialog(name, shot, seen);
        if (!ClickMenuCommand(frame, command))
            return false;
        PumpLive([&] { return seen && !QApplication::activeModalWidget(); }, 10000);
        return seen;
    }

    int OpenWindows() const
    {
        int n = 0;
        for (CBaseFrame* f : global.m_FrameList)
            n += f != frame && f->isVisible();
        return n;
    }
};

} // namespace

// A layout saved with two windows open, the windows closed and the layout opened again brings
// each window back at its place and size, on its symbol, once. Close All left the Level 1 window
// open (and a layout opened over it added a second one); the save went to a bare "Morning" in the
// working folder, where the layouts bar's dialog (the Layouts folder, *.lyt) never found it, and
// the next plain save asked for a name again.
TEST_F(ShellTrialLive, ALayoutSavedAndOpenedAgainBringsItsWindowsBack)
{
    auto* l1 = OpenFromMenu<CLevelOneFrame>(32775);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 0; }));
    l1->move(40, 60);
    l1->resize(620, 330);
    auto* l2 = OpenFromMenu<tvl::level2::CLevelTwoFrame>(32797);
    ASSERT_NE(l2, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l2, 1008), "IBM");
    PumpLive([&] { return l2->Symbol() == "IBM"; }, 5000);
    l2->move(700, 80);
    l2->resize(480, 520);
    PumpLive([] { return false; }, 300);
    const QRect l1Place = l1->geometry(), l2Place = l2->geometry();

    ASSERT_TRUE(AnswerFileDialog(32828, "Morning", "trial_layout_save_as"));
    const std::string saved = QDir::current().absoluteFilePath("Layouts/Morning.lyt").toStdString();
    ASSERT_TRUE(PumpLive([&] { return std::filesystem::exists(saved); }, 5000)) << "no " << saved;
    EXPECT_EQ(global.m_Settings.CurrentLayoutFile, saved);
    EXPECT_EQ(frame->windowTitle().toStdString().rfind("DEMO - [Morning.lyt]", 0), 0u)
        << frame->windowTitle().toStdString();

    ASSERT_TRUE(ClickMenuCommand(frame, 32830));
    EXPECT_TRUE(PumpLive([&] { return OpenWindows() == 0; }, 5000)) << OpenWindows() << " windows left by Close All";

    ASSERT_TRUE(AnswerFileDialog(32826, "Morning", "trial_layout_open"));
    ASSERT_TRUE(PumpLive([&] {
        return OpenFrameOf<CLevelOneFrame>(global) && OpenFrameOf<tvl::level2::CLevelTwoFrame>(global);
    }, 10000));
    PumpLive([] { return false; }, 500);
    EXPECT_EQ(OpenWindows(), 2);
    l1 = OpenFrameOf<CLevelOneFrame>(global);
    l2 = OpenFrameOf<tvl::level2::CLevelTwoFrame>(global);
    tvltest::SaveScreenshot(l1, "trial_layout_l1_back");
    tvltest::SaveScreenshot(l2, "trial_layout_l2_back");
    EXPECT_EQ(l1->geometry(), l1Place);
    EXPECT_EQ(l2->geometry(), l2Place);
    EXPECT_EQ(l1->LinkSymbol(), "MSFT");
    EXPECT_EQ(l2->Symbol(), "IBM");

    // The layouts bar's add finds the layout in its own folder, and its button is named after it.
    auto* bar = frame->LayoutsBar();
    ASSERT_NE(bar, nullptr);
    if (!bar->isVisible())
        ASSERT_TRUE(ClickMenuCommand(frame, 33444));
    ASSERT_TRUE(PumpLive([&] { return bar->isVisible(); }, 3000));
    bool seen = false;
    AnswerNextFileDialog("Morning", "trial_layout_bar_add", seen);
    tvltest::WhenUp([] { return QApplication::activePopupWidget(); }, [](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        for (QAction* a : menu->actions())
            if (a->data().toInt() == 44002)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    });
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
    ASSERT_TRUE(PumpLive([&] { return seen && !QApplication::activeModalWidget() && bar->Button(0); }, 10000));
    tvltest::SaveScreenshot(frame, "trial_layout_bar_button");
    EXPECT_EQ(bar->Button(0)->text().toStdString(), "Morning");
    EXPECT_EQ(bar->Model().Path(0), saved);
}
