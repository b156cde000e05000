// The monitor's sends through the running program's order gate: a send with error display shows
// the gate's refusal report over the window; the legs of a complex replace are refused without one.
#include "FrontEnd/Zari/shell/windowhosts/MonitorHost.h"

#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "platform/ui/CtrlId.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

TEST(MonitorHostSend, LegsGoWithoutErrorDisplayTheParentWithIt)
{
    tvltest::TempWorkDir dir;
    CGlobal global;
    global.CreateHostedParts();
    MessageBoxAnswerer boxes;
    // The refusal reports as the program shows them, closed and read as they come up.
    tvl::dialogs::CExeReportDlgFactory factory;
    tvl::frames::IExeReportDlgFactory* previous = tvl::frames::SetExeReportDlgFactory(&factory);
    std::vector<std::string> reports;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<tvl::dialogs::CExeReportDlg*>(QApplication::activeModalWidget())) {
            reports.push_back(FindCtrlAs<QLabel>(d, 1137)->text().toStdString());
            d->accept();
        }
    });
    closer.start();
    CBaseFrame frame;
    tvl::windowhosts::CShellMonitorShell shell(global);
    auto replace = [](COrderMsg& m) {
        m.AddReason(MsgReasons::Replace);
        m.Sym = "IBM";
        m.Acct = "ACC1";
        m.Side = 'B';
        m.Qty = 100;
        m.LvsQty = 100;
    };
    // Not logged in: the gate refuses both.
    COrderMsg leg;
    replace(leg);
    EXPECT_EQ(shell.SendOrder(frame.GetIdentity(), leg, false), "");
    EXPECT_EQ(boxes.Count(), 0u) << "a leg's refusal shows no box";
    EXPECT_TRUE(reports.empty()) << "a leg's refusal shows no report";
    COrderMsg parent;
    replace(parent);
    EXPECT_EQ(shell.SendOrder(frame.GetIdentity(), parent, true), "");
    ASSERT_EQ(reports.size(), 1u) << "the parent's refusal is shown";
    EXPECT_EQ(reports.back(), "Not logged in.");
    tvl::frames::SetExeReportDlgFactory(previous);
}
