// The monitor's trade sound as a trader hears it: Zari's own start-up against the test server
// program on 127.0.0.1, the trade sound switched on with a sound file, a buy that trades at once;
// the program's sound player gets the file.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSoundEffect>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// A tenth of a second of silence as 8 kHz 16-bit mono PCM.
void WriteWav(const std::string& path)
{
    // Two bytes a sample make 1600 bytes of data.
    const std::uint32_t samples = 800, data = samples * 2;
    std::ofstream f(path, std::ios::binary);
    // Both helpers write the number as it lies in memory, which gives the little-endian order WAV
    // needs only on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's head make 36, plus the 1600.
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    // The format chunk has 16 bytes: PCM, one channel, 8000 samples a second, 16000 bytes a
    // second, 2 bytes a sample frame and 16 bits a sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(data);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(0);
}

struct TradeSoundLive : tvltest::LiveZariTest {};

} // namespace

TEST_F(TradeSoundLive, AnExecutionPlaysTheChosenTradeSound)
{
    const std::string wav = (dir.path() / "fill.wav").string();
    WriteWav(wav);
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    // The settings are written before the monitor window is opened below. Full and partial trades
    // get the same file, so the last check holds whichever way the order fills.
    WritePrivateProfileString("SingleMonitor-0", "TradeSound", "1", file.c_str());
    WritePrivateProfileString("SingleMonitor-0", "TradeWav", wav.c_str(), file.c_str());
    WritePrivateProfileString("SingleMonitor-0", "PartialTradeWav", wav.c_str(), file.c_str());

    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    ASSERT_NE(OpenFrameOf<tvl::monitor::CSingleMonitorFrame>(global), nullptr);
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    // The quote pointer is null until data arrives, and the order price is worked out from its
    // ask, so the test has to wait for both.
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
    tvltest::FillLevelOneTicket(l1);
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", l1->Row().Quote->AskPrice + 0.05); // trades against the ask
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), "100");
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), price);
    // Both Yes answers must be queued before the click that sends the order, so that they are
    // ready when its boxes ask.
    answers.Queue(IDYES);
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);

    QSoundEffect* player = nullptr;
    // The player is looked up by object name on every round, since it may not exist until the
    // execution has come back.
    ASSERT_TRUE(PumpLive([&] { return (player = qApp->findChild<QSoundEffect*>("tradeSound")) != nullptr; }))
        << "no trade sound was played; last box: " << answers.LastText();
    // This checks which file the player was given, not that any sound came out.
    EXPECT_EQ(player->source(), QUrl::fromLocalFile(QString::fromStdString(wav)));
}
