// Every window the Windows menu opens, from Zari's own start-up against the test server program:
// its title bar names the window's kind, so windows with the same document title (the trader id,
// "All Symbols") are told apart on a task bar.
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using tvltest::PumpLive;

struct CaptionsLive : tvltest::LiveZariTest {
    CaptionsLive() { needsCache = true; }

    // The commands of the Windows menu and its submenus, in menu order. The Programs entries start
    // programs of their own (the chart program, the add-ons, the spreadsheet link), not windows: a
    // program left running past the test would hold its output open.
    std::vector<unsigned> WindowsCommands()
    {
        static const std::set<unsigned> kPrograms = {32817, 32829, 32876, 33140};
        std::vector<unsigned> out;
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                const unsigned id = a->property("ctrlId").toUInt();
                if (a->menu())
                    walk(a->menu());
                else if (!a->isSeparator() && a->isVisible() && a->isEnabled() && id != 0 && !kPrograms.count(id))
                    out.push_back(id);
            }
        };
        for (QAction* a : frame->menuBar()->actions())
            if (a->menu() && a->menu()->property("menuPosition").toInt() == 2)
                walk(a->menu());
        return out;
    }
};

} // namespace

TEST_F(CaptionsLive, EveryWindowOfTheWindowsMenuNamesItsKindInItsTitleBar)
{
    const std::vector<unsigned> commands = WindowsCommands();
    ASSERT_GT(commands.size(), 20u) << "the Windows menu was not found";
    // A dialog a command asks first (a symbol, a file) is closed, so the next command runs.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    closer.start(200);
    std::map<std::string, int> kindOfCaption;
    std::set<int> kindsSeen;
    for (unsigned command : commands) {
        std::set<CBaseFrame*> before(global.m_FrameList.begin(), global.m_FrameList.end());
        answers.Clear();
        if (!tvltest::ClickMenuCommand(frame, command))
            continue;
        CBaseFrame* opened = nullptr;
        PumpLive([&] {
            for (CBaseFrame* f : global.m_FrameList)
                if (!before.count(f) && f->isVisible())
                    opened = f;
            return opened != nullptr;
        }, 3000);
        if (!opened)
            continue; // a command that opens no window (a dialog, a setting)
        const int kind = opened->GetWindowKind();
        const std::string name = global.WindowTypeName(kind);
        const bool named = name != global.WindowTypeName(0);
        // The caption follows the window's start-up (its first replies, say).
        std::string caption;
        const bool says = PumpLive([&] {
            caption = opened->windowTitle().toStdString();
            return named ? caption.find(name) != std::string::npos : !caption.empty();
        }, 3000);
        EXPECT_TRUE(says) << "command " << command << " (kind " << kind << "): \"" << caption
                          << "\" does not say it is a " << (named ? name : "window");
        // Windows that open with no symbol show their kind alone: no program name, no empty "[]".
        static const std::set<int> kBareBeforeASymbol = {125};
        if (kBareBeforeASymbol.count(kind))
            EXPECT_EQ(caption, name) << "command " << command << " (kind " << kind << ")";
        // The captions as a task bar lists them, in the test's output.
        std::printf("kind %d: %s\n", kind, caption.c_str());
        if (kindsSeen.insert(kind).second) {
            const auto [at, fresh] = kindOfCaption.emplace(caption, kind);
            EXPECT_TRUE(fresh || at->second == kind)
                << "\"" << caption << "\" is the caption of kinds " << at->second << " and " << kind;
        }
        if (command == 33471)
            tvltest::SaveScreenshot(opened, "caption_imbalance_monitor");
        std::vector<QPointer<QWidget>> open;
        for (CBaseFrame* f : global.m_FrameList)
            if (!before.count(f))
                open.emplace_back(f);
        for (const auto& w : open)
            if (w)
                w->close();
        PumpLive([&] { return std::all_of(open.begin(), open.end(), [](const auto& w) { return w.isNull(); }); }, 3000);
    }
    EXPECT_GT(kindsSeen.size(), 15u);
}


namespace {
struct LabelledCaptionsLive : tvltest::LiveZariTest {
    LabelledCaptionsLive()
    {
        needsCache = true;
        extraArgs = {"/Label:DESK7"};
    }
};
} // namespace

// Started with a title label, every window's caption begins with it, once, the main window's too.
TEST_F(LabelledCaptionsLive, TheTitleLabelHeadsEveryWindowsCaption)
{
    EXPECT_EQ(frame->windowTitle().toStdString().rfind("DESK7 - ", 0), 0u) << frame->windowTitle().toStdString();
    for (unsigned command : {32784u, 32779u}) {
        std::set<CBaseFrame*> before(global.m_FrameList.begin(), global.m_FrameList.end());
        ASSERT_TRUE(tvltest::ClickMenuCommand(frame, command)) << command;
        CBaseFrame* opened = nullptr;
        ASSERT_TRUE(PumpLive([&] {
            for (CBaseFrame* f : global.m_FrameList)
                if (!before.count(f) && f->isVisible())
                    opened = f;
            return opened != nullptr;
        }, 3000)) << "command " << command << " opened no window";
        std::string caption;
        EXPECT_TRUE(PumpLive([&] {
            caption = opened->windowTitle().toStdString();
            return caption.rfind("DESK7 - ", 0) == 0;
        }, 3000)) << "command " << command << ": \"" << caption << "\"";
        EXPECT_EQ(caption.find("DESK7 - ", 1), std::string::npos) << "the label twice in \"" << caption << "\"";
        tvltest::SaveScreenshot(opened, "caption_labelled_" + std::to_string(command));
    }
}
