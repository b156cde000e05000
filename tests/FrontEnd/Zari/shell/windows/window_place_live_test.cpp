// Windows opened from Zari's menus against the test server program on 127.0.0.1, each moved to a
// place of its own and then maximised or minimised: the place is written as the window leaves its
// normal state, so a layout saved while it is maximised keeps the moved place, not an older one
// (market windows, the basket, news and time and sales, trade summary and maintenance, prepared orders,
// the order windows, quote lists, the ladder, the options windows, the activity log and alerts).
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

constexpr unsigned kSaveLayoutCommand = 32827;

struct WindowPlaceLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        // The demo trader with the Brazilian region, whose book of brokers the menus offer.
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nRegionFlags=8\n").string()};
        // The prepared-order list is offered with its switch.
        extraArgs = {"/ListOE"};
        // A current layout, so the save command writes it without asking for a name.
        dir.write("Layouts/Start.lyt", "[Zari]\nOpenApps=\n");
        ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", ".\\Layouts\\Start.lyt", ".\\$TvlValues.ini"));
        LiveZariTest::SetUp();
    }
    // Every settings text under the test's folder, to find a written place whatever file holds it.
    std::string AllSettings() const
    {
        std::string all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
            if (e.is_regular_file() && (e.path().extension() == ".ini" || e.path().extension() == ".lyt")) {
                std::ifstream in(e.path());
                std::stringstream s;
                s << in.rdbuf();
                all += s.str();
            }
        return all;
    }
    CBaseFrame* OpenNew(unsigned command)
    {
        const std::set<CBaseFrame*> before(global.m_FrameList.begin(), global.m_FrameList.end());
        if (!ClickMenuCommand(frame, command))
            return nullptr;
        CBaseFrame* opened = nullptr;
        PumpLive([&] {
            for (CBaseFrame* f : global.m_FrameList)
                if (f && !before.count(f) && f->isVisible())
                    opened = f;
            return opened != nullptr;
        }, 5000);
        return opened;
    }
};

} // namespace

TEST_F(WindowPlaceLive, AMovedWindowKeepsItsNewPlaceWhenMaximisedOrMinimised)
{
    const struct {
        const char* name;
        unsigned command;
        bool minimise;
    } windows[] = {
        {"basket", 33239, false},       {"imbalance monitor", 33471, true}, {"scanner", 33475, false},
        {"locate", 33329, false},       {"book of brokers", 33359, true},   {"market status", 32839, false},
        {"time and sales", 32808, false}, {"news", 32836, true},            {"news service", 33395, false},
        {"trade summary", 32859, false}, {"trade maintenance", 33135, true}, {"prepared-order list", 33103, false},
        {"level 1", 32775, false},      {"level 2", 32797, true},            {"stock watch", 32781, false},
        {"price ladder", 32931, false}, {"options chain", 33167, true},      {"options order entry", 33169, false},
        {"fundamental data", 32844, false}, {"top ten", 32854, true},        {"activity log", 32786, false},
        {"advanced order entry", 63215, false}, {"alerts", 32842, true},
    };
    std::vector<std::pair<std::string, std::string>> expected;
    CBaseFrame* shown = nullptr;
    int i = 0;
    for (const auto& w : windows) {
        CBaseFrame* f = OpenNew(w.command);
        ASSERT_NE(f, nullptr) << "no " << w.name << " window from command " << w.command;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f)) << w.name;
        // Saved once at an older place, as a layout save leaves it.
        f->move(100, 100);
        PumpLive([] { return false; }, 50);
        ASSERT_TRUE(ClickMenuCommand(frame, kSaveLayoutCommand));
        const QPoint place(300 + 7 * i, 200 + 5 * i);
        ++i;
        f->move(place);
        ASSERT_TRUE(PumpLive([&] { return f->frameGeometry().topLeft() == place; }, 3000)) << w.name;
        if (w.minimise)
            f->showMinimized();
        else
            f->showMaximized();
        ASSERT_TRUE(PumpLive([&] { return w.minimise ? f->isMinimized() : f->isMaximized(); }, 3000)) << w.name;
        expected.emplace_back(w.name, "WindowPos=" + std::to_string(place.x()) + " " + std::to_string(place.y()) + " ");
        shown = f;
    }
    // Saved again while they are maximised or minimised: the moved places stand.
    ASSERT_TRUE(ClickMenuCommand(frame, kSaveLayoutCommand));
    const std::string all = AllSettings();
    for (const auto& [name, key] : expected)
        EXPECT_NE(all.find(key), std::string::npos) << "the " << name << " window lost its moved place (" << key << ")";
    shown->showNormal();
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(shown, "window_place_restored");
}
