// The monitor's sends through the running program's order gate (a send with error display shows the
// gate's refusal report; the legs of a complex replace go without one) and the settings it reads.
#include "FrontEnd/Zari/shell/windowhosts/MonitorHost.h"

#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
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

// The monitor's dialogs step and key by the order-entry settings the trader keeps in the current
// settings file: a key of the settings store is the store's value (or its default), whatever the
// monitor passes as its own default; only other keys come from the shared file.
TEST(MonitorHostSettings, StoreKeysAreTheStoresValues)
{
    tvltest::TempWorkDir dir;
    dir.write("$TvlLast.ini", "[OES-General]\nQtyInc=500\nPriceInc=0.05\n[OES-Misc]\nCxlConfirm=1\n");
    // A stale copy in the shared file must not win over the current settings.
    dir.write("$TvlGlobal.ini", "[OES-General]\nQtyInc=7\n[OES-Misc]\nSomeShared=4\n");
    CGlobal global;
    global.CreateHostedParts();
    global.GlobalSettings()->LoadGeneral(false);
    tvl::windowhosts::CShellMonitorShell shell(global);
    const struct {
        const char *section, *key, *callerDefault, *expected;
    } cases[] = {
        {"OES-General", "QtyInc", "100", "500"},
        {"OES-General", "PriceInc", "0.01", "0.05"},
        {"OES-General", "QtyToOpen", "0", "1000"},   // the store's default, not the caller's
        {"OES-General", "OptPriceInc", "0.01", "0.05"},
        {"OES-Misc", "NumPadQty", "1", "0"},
        {"OES-Misc", "CxlConfirm", "0", "1"},
        {"OES-Misc", "MultiCxlConfirm", "0", "1"},
        {"OES-QuickOE", "QtyUnits", "5", "0"},
        {"OES-Misc", "SomeShared", "0", "4"},        // not the store's: the shared file
        {"OES-Misc", "Unknown", "9", "9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell.GlobalSetting(c.section, c.key, c.callerDefault), c.expected) << c.section << " " << c.key;
}
