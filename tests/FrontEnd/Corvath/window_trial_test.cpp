// The bridge's window as a trader sees it: the six lights once every connection is in, and with
// /Admin the log list of the start-up beside them, for a reviewer's eye.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include "FrontEnd/Corvath/MainFrame.h"
#include "FrontEnd/Corvath/ScriptedDataService.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/FakeZari.h"
#include "tests/support/Screenshot.h"

class CorvathWindow : public ::testing::TestWithParam<bool> {};

TEST_P(CorvathWindow, ShowsLightsAndWithAdminTheLog) {
    const bool admin = GetParam();
    tvl::test::FakeZari zari;
    CFeedGlobal g;
    g.m_CmdLine.m_strServerIP = "127.0.0.1";
    g.m_CmdLine.m_nServerPort = zari.port;
    g.m_CmdLine.Admin = admin;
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
    EXPECT_EQ(frame.LogList()->count() > 0, admin);
    // Without Admin the window ends where the list begins.
    EXPECT_EQ(frame.LogList()->isVisibleTo(&frame) && frame.LogList()->geometry().left() < frame.width(), admin);
    tvltest::SaveScreenshot(&frame, admin ? "corvath_admin_window" : "corvath_plain_window");
}

INSTANTIATE_TEST_SUITE_P(AdminOrNot, CorvathWindow, ::testing::Bool());
