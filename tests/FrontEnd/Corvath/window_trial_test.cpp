// The bridge's window as a trader sees it with /Admin: the six lights once every connection is in
// and the log list of the start-up, for a reviewer's eye.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include "FrontEnd/Corvath/MainFrame.h"
#include "FrontEnd/Corvath/ScriptedDataService.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/FakeZari.h"
#include "tests/support/Screenshot.h"

TEST(CorvathWindow, AdminWindowShowsLightsAndLog) {
    tvl::test::FakeZari zari;
    CFeedGlobal g;
    g.m_CmdLine.m_strServerIP = "127.0.0.1";
    g.m_CmdLine.m_nServerPort = zari.port;
    g.m_CmdLine.Admin = true;
    corvath::CScriptedDataService api;
    MessageBoxAnswerer boxes;
    CMainFrame frame(g, api);
    g.m_LogPath = ::testing::TempDir() + "corvath_window.log";
    frame.Engine().InitialiseApi();
    frame.show();
    frame.Engine().OpenEsignalConnections();
    QElapsedTimer t;
    t.start();
    while (!frame.LinkSocket() && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_NE(frame.LinkSocket(), nullptr);
    zari.Accept();
    zari.NextFrame();
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(frame.LightOf(static_cast<corvath::Conn>(c)), corvath::Light::Green) << c;
    ASSERT_NE(frame.LogList(), nullptr);
    EXPECT_GT(frame.LogList()->count(), 0);
    tvltest::SaveScreenshot(&frame, "corvath_admin_window");
}
