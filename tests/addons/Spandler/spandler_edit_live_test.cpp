// A trader changes the quantity of an ASAP slice that waits behind a resting one, from Spandler's own
// start-up against Zari and TvlTestServer started as programs: the slice stays ASAP and waits its
// turn, neither sent at once beside the resting slice nor expired unsent once its editor's time passed.
#include "addons/Spandler/ui/SpandlerStart.h"

#include "addons/Spandler/core/SliceBook.h"
#include "addons/Spandler/ui/frmEditSlice.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Spandler/support/SpandlerLiveOrders.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tvl::spandler;
using tvltest::PumpUntil;

namespace {

int NewOrdersOnTheWire(const std::vector<std::string>& frames) {
    int n = 0;
    for (const auto& f : frames)
        n += f.find("~27=3~") != std::string::npos;
    return n;
}

} // namespace

TEST_F(SpandlerLiveOrders, AnEditedAsapSliceKeepsItsTurn) {
    // Three ASAP slices of a limit buy far below the market: the first rests, the others wait.
    TypeXyzBuy("100", "1.01");
    TypeAsapSlices("3");
    w->cboExpAct->lineEdit()->selectAll();
    QTest::keyClick(w->cboExpAct->lineEdit(), Qt::Key_N);
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    ASSERT_EQ(w->lvPending->topLevelItemCount(), 3) << answers.LastText();
    QTreeWidgetItem* first = w->lvPending->topLevelItem(0);
    QTreeWidgetItem* second = w->lvPending->topLevelItem(1);
    ASSERT_TRUE(PumpUntil([&] { return first->text(kStatus) == "New" && first->text(kRecId) != "0"; }, 15000))
        << first->text(kStatus).toStdString() << " " << answers.LastText();

    // A double click on the waiting second slice; its quantity changed and saved.
    const QPoint at(20, w->lvPending->visualItemRect(second).center().y());
    QTest::mouseClick(w->lvPending->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->lvPending->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(PumpUntil([&] { return w->editSlice && w->editSlice->isVisible(); }));
    frmEditSlice& ed = *w->editSlice;
    EXPECT_EQ(ed.txtQty->text(), "100");
    EXPECT_EQ(ed.txtExpTime->text(), "N/A");
    tvltest::SaveScreenshot(&ed, "spandler_edit_asap_slice");
    ed.txtQty->selectAll();
    QTest::keyClicks(ed.txtQty, "50");
    QTest::mouseClick(ed.cmdSave, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !w->editSlice; }));
    EXPECT_EQ(second->text(kSliceQty), "50");
    EXPECT_EQ(second->text(kLvsQty), "100") << "the leaves stay as they were";

    // Past the engine's five seconds of grace: still waiting behind the resting slice.
    QTest::qWait(7000);
    EXPECT_EQ(second->text(kSendTime).toStdString(), "ASAP");
    EXPECT_EQ(second->text(kStatus).toStdString(), "Pending");
    EXPECT_EQ(second->text(kLvsQty).toStdString(), "100");
    EXPECT_EQ(NewOrdersOnTheWire(live.ServerOrders()), 1) << "the edited slice went beside the resting one";
    tvltest::SaveScreenshot(w.get(), "spandler_edited_asap_waits");

    // The resting slice cancelled: the edited one goes next, for its new quantity.
    const int before = NewOrdersOnTheWire(live.ServerOrders());
    w->lvPending->setCurrentItem(first);
    w->mnuCxlSelOpenOrder->trigger();
    ASSERT_TRUE(PumpUntil([&] { return NewOrdersOnTheWire(live.ServerOrders()) > before; }, 15000))
        << second->text(kStatus).toStdString();
    const std::string last = live.ServerOrders().back();
    EXPECT_NE(last.find("~60=50~"), std::string::npos) << last;
    w->close();
}
