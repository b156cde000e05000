// Bundlex as the trader starts it: from Zari's Programs menu, Zari's own start-up against the test
// server on 127.0.0.1 on a private session bus; Bundlex makes its objects in Zari, keeps its files
// in Zari's folder, and ends when Zari exits.
#include "FrontEnd/Zari/automation/dbus/AutomationService.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

struct BundlexFromZari : tvltest::LiveZariTest {
    size_t EventsObjects() {
        return global.m_pAutomation ? global.m_pAutomation->Service().Objects().Objects("TVLEvents").size() : 0;
    }
};

bool Alive(pid_t pid) { return ::kill(pid, 0) == 0; }

} // namespace

TEST_F(BundlexFromZari, ProgramsMenuStartsBundlexWhichEndsWithZari) {
    ASSERT_NE(global.m_pAutomation, nullptr) << "Zari serves no automation";
    const size_t before = EventsObjects();
    ASSERT_TRUE(ClickMenuCommand(frame, 32876)) << "the Programs menu offers no enabled basket add-on";
    ASSERT_EQ(global.Peers().StartedProcesses().size(), 1u) << "Zari started no program";
    const pid_t pid = global.Peers().StartedProcesses().front();
    // Bundlex's objects appear in Zari and its database in Zari's folder.
    EXPECT_TRUE(PumpLive([&] { return EventsObjects() > before; }, 15000)) << "Bundlex made no events object";
    EXPECT_TRUE(PumpLive([&] { return QFile::exists("baskets.db"); }, 15000));
    EXPECT_TRUE(Alive(pid));

    // Zari's exit ends it (a start that still shows its first-run boxes included).
    TearDown();
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        int status = 0;
        ended = ::waitpid(pid, &status, WNOHANG) == pid || !Alive(pid);
        if (!ended)
            QTest::qWait(100);
    }
    EXPECT_TRUE(ended) << "Bundlex outlived Zari";
    if (!ended)
        ::kill(pid, SIGKILL);
}
