// The monitor's sends through the running program's order gate: a send with error display shows
// the gate's refusal over the window; the legs of a complex replace are refused without a box.
#include "FrontEnd/Zari/shell/windowhosts/MonitorHost.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

TEST(MonitorHostSend, LegsGoWithoutErrorDisplayTheParentWithIt)
{
    tvltest::TempWorkDir dir;
    CGlobal global;
    global.CreateHostedParts();
    MessageBoxAnswerer boxes;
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
    COrderMsg parent;
    replace(parent);
    EXPECT_EQ(shell.SendOrder(frame.GetIdentity(), parent, true), "");
    ASSERT_EQ(boxes.Count(), 1u) << "the parent's refusal is shown";
    EXPECT_NE(boxes.LastText().find("Not logged in."), std::string::npos);
}
