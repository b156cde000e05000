// Every window button of the main toolbar clicked as a trader would, from Zari's own start-up against
// the test server program: a window the program cannot open yet says so by its name, and the README
// lists exactly the toolbar's windows that cannot open.
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using tvltest::PumpLive;

constexpr int kMainToolbarId = 0xE800;

// The names the README gives in quotes in its item of the toolbar's windows that are not there (an
// item goes on over the indented lines below its first).
std::set<std::string> ReadmeMissingWindows()
{
    const char* path = std::getenv("TVL_README");
    std::ifstream in(path ? path : "README.md");
    std::string item;
    bool inItem = false;
    for (std::string line; std::getline(in, line);) {
        const bool continues = line.rfind("  ", 0) == 0;
        if (inItem && !continues)
            break;
        if (inItem || (line.rfind("- ", 0) == 0 && line.find("`Zari` opens") != std::string::npos)) {
            inItem = true;
            item += " " + line.substr(line.find_first_not_of(' '));
        }
    }
    std::set<std::string> names;
    const std::size_t from = item.find("toolbar's");
    const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    for (auto m = quoted.globalMatch(QString::fromStdString(from == std::string::npos ? "" : item.substr(from)));
         m.hasNext();)
        names.insert(m.next().captured(1).toStdString());
    return names;
}

struct ToolbarLive : tvltest::LiveZariTest {};

} // namespace

TEST_F(ToolbarLive, EveryToolbarWindowOpensOrSaysByNameThatItCannotAndTheReadmeListsThoseThatCannot)
{
    QToolBar* bar = nullptr;
    for (QToolBar* b : frame->findChildren<QToolBar*>())
        if (b->property("ctrlId").toInt() == kMainToolbarId)
            bar = b;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    tvltest::SaveScreenshot(frame, "toolbar_main_window");
    const QRegularExpression cannot(QStringLiteral("^The window \"(.*)\" could not be opened\\.$"));
    std::set<std::string> refused;
    int clicked = 0;
    for (QAction* a : bar->actions()) {
        QWidget* button = bar->widgetForAction(a);
        if (a->isSeparator() || !a->isVisible() || !button || !a->isEnabled())
            continue;
        answers.Clear();
        QTest::mouseClick(button, Qt::LeftButton);
        ++clicked;
        QTest::qWait(300);
        for (const MessageBoxRequest& box : answers.Boxes()) {
            const auto m = cannot.match(QString::fromStdString(box.text));
            if (!m.hasMatch())
                continue;
            const std::string name = m.captured(1).toStdString();
            EXPECT_FALSE(name.empty()) << "the button \"" << a->text().toStdString() << "\""
                                       << " says a window could not be opened but not which";
            EXPECT_EQ(box.caption, global.m_strAppTitle);
            refused.insert(name);
        }
        // What opened is closed again before the next button.
        std::vector<QPointer<QWidget>> open;
        for (CBaseFrame* f : global.m_FrameList)
            open.emplace_back(f);
        for (const auto& w : open)
            if (w)
                w->close();
        PumpLive([&] { return std::all_of(open.begin(), open.end(), [](const auto& w) { return w.isNull(); }); }, 3000);
    }
    EXPECT_GT(clicked, 10);
    EXPECT_EQ(ReadmeMissingWindows(), refused) << "README.md's line of the toolbar's windows that are not there";
}
