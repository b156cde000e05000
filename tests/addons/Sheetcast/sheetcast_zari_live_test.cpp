// The road a trader takes with /ExcelQS: Zari's own start-up against the test server starts the
// Sheetcast program beside it once, Sheetcast attaches to the headless Calc on the pipe its settings
// name, and a cell typed into the workbook shows in a Level 1 window of Zari; Programs' command
// leaves the running Sheetcast alone.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/addons/Sheetcast/HeadlessCalc.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct SheetcastFromZari : tvltest::LiveZariTest {
    std::unique_ptr<tvltest::HeadlessCalc> calc;

    void SetUp() override {
        if (!tvltest::HeadlessCalcInstalled())
            GTEST_SKIP() << "no headless Calc on this machine (libreoffice-calc-nogui)";
        // The locks of this test's programs in a folder of its own.
        const auto run = dir.path() / "run";
        std::filesystem::create_directories(run);
        ::chmod(run.c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(run.string()));
        const std::string pipe = "tvl-shc-zari-" + std::to_string(::getpid());
        dir.write("Sheetcast.ini", "[SHC]\nPipe=" + pipe + "\n");
        calc = std::make_unique<tvltest::HeadlessCalc>(dir.path() / "calc", pipe);
        std::string why;
        ASSERT_TRUE(calc->Start(&why)) << why;
        const auto book = dir.write("desk quotes.fods", tvltest::FlatWorkbook("Quotes", {{"Symbol"}, {"SHCZ", "10", "21.5", "21.6"}}));
        ASSERT_TRUE(calc->Open(book, &why)) << why;
        // A slow feed, so the pushed quote is what the Level 1 window shows in its picture.
        server.extraArgs = {"--tick-ms", "3000"};
        extraArgs = {"/ExcelQS"};
        LiveZariTest::SetUp();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            auto& peers = global.Peers();
            for (pid_t p : peers.RunningProcesses())
                ::kill(p, SIGTERM);
            PumpLive([&] {
                peers.ReapStarted();
                return peers.RunningProcesses().empty();
            }, 10000);
            LiveZariTest::TearDown();
        }
        calc.reset();
    }
};

} // namespace

TEST_F(SheetcastFromZari, StartsSheetcastOnceAndACellShowsInLevelOne) {
    auto& peers = global.Peers();
    ASSERT_TRUE(PumpLive([&] { return !peers.StartedProcesses().empty(); }, 10000)) << "Zari started no Sheetcast";
    // Sheetcast holds its lock once it runs; the Programs command then starts no second one. A
    // sanitized program starting beside a full test batch has been seen to take over 20 s.
    ASSERT_TRUE(PumpLive([&] { return peers.IsQuoteServerAppRunning(); }, 60000)) << "Sheetcast did not come up";
    ASSERT_TRUE(ClickMenuCommand(frame, 33140));
    QTest::qWait(1000);
    EXPECT_EQ(peers.StartedProcesses().size(), 1u);

    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    CLevelOneFrame* l1 = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (l1 = OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }, 5000));
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "SHCZ");
    // A bid typed into the workbook reaches the window's quote through Sheetcast and Zari's cache.
    ASSERT_TRUE(calc->SetNumber("Quotes", "C2", 22.25));
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->BidPrice == 22.25; }, 15000))
        << "the typed bid did not reach the Level 1 window";
    ASSERT_TRUE(calc->SetNumber("Quotes", "D2", 22.5));
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->AskPrice == 22.5; }, 15000));
    QTest::qWait(600); // the window repaints its quote on its own tick
    tvltest::SaveScreenshot(l1, "sheetcast_zari_level1");
    EXPECT_EQ(peers.StartedProcesses().size(), 1u);
    EXPECT_TRUE(dir.read("Sheetcast.ini").find("Pipe=") != std::string::npos);
}
