// The order confirmation and the order attributes dialog on the offscreen platform.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/OrderAttribDlg.h"
#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/dialogs/OrderConfirmDlg.h"
#include "FrontEnd/Zari/dialogs/ServerClock.h"
#include "gui/controls/DoubleEdit.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/QtyEdit.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace tvltest;
using namespace tvl::dialogs;

namespace {
// Covers the two order windows: the confirmation with its order and value lines, and the
// attributes dialog with its enabling rules, spins, checks and remembered position. LimitBuy
// prepares the order for the confirmation tests. AttribDlg's Make fills a dialog's fields, starts
// it and passes pointers to the fixture's x and y, through which one dialog leaves its position
// for the next. Controls are reached by id, and after an accepted OK the results are read from the
// dialog's fields.
void LimitBuy(COrderMsg& o)
{
    o.Side = 'B';
    o.Qty = 100;
    o.Sym = "IBM";
    o.PriceType = 5;
    o.LmtPrice = 25.5;
    o.Acct = "ACC1";
    o.Dest = "NSDQ";
    o.AddReason(MsgReasons::Create);
}

struct OrderDialogs : DialogFixture {};
} // namespace

TEST_F(OrderDialogs, ConfirmationShowsBothLinesAndWritesTheValueWhateverTheAnswer)
{
    COrderMsg order;
    LimitBuy(order);
    {
        // This dialog lives in its own block so that it is gone before the runs below, which pick
        // confirmation dialogs out of all top-level widgets.
        COrderConfirmDlg dlg(&order, nullptr, "");
        EXPECT_EQ(dlg.OrderLineText().toStdString(), ConfirmOrderLine(&order, ""));
        // The value is quantity times limit price: 100 * 25.5 = 2550.
        EXPECT_EQ(dlg.ValueLineText().toStdString(), OrderValueLine(2550, LoadResString(3685)));
        EXPECT_TRUE(FindCtrlAs<QLabel>(&dlg, 1051)->font().bold());
        EXPECT_FALSE(FindCtrlAs<QLabel>(&dlg, 1088)->pixmap().isNull());
        Shot(&dlg, "order_confirm");
    }
    // Cancel: nothing to send, but the value is on the order.
    order.ApproxPrice = 0;
    // Queued before ConfirmOrder because that call blocks; the timer fires inside the dialog's
    // event loop.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<COrderConfirmDlg*>(w))
                d->reject();
    });
    EXPECT_FALSE(ConfirmOrder(nullptr, order, nullptr));
    // The price was reset to 0 above, so the 2550 must come from the cancelled run itself.
    EXPECT_DOUBLE_EQ(order.ApproxPrice, 2550);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<COrderConfirmDlg*>(w))
                d->accept();
    });
    EXPECT_TRUE(ConfirmOrder(nullptr, order, nullptr, "spread"));
}

namespace {
struct AttribDlg : DialogFixture {
    // Shared by the dialogs of one test and owned by the fixture, so they outlive the dialogs that
    // write through the pointers. They start at -1, before a position has been stored.
    int x = -1, y = -1;
    // The 100 is the step of the display quantity and 0.01 the step of prices. The function turns
    // a destination code into its real name and returns unknown codes unchanged.
    OrderAttribEnv env{100, 0.01, "GSCO", false, [](const std::string& d) { return d == "NSDQ" ? "NASDAQ" : d; }};

    std::unique_ptr<COrderAttribDlg> Make(bool pegged, bool market)
    {
        auto dlg = std::make_unique<COrderAttribDlg>(nullptr, &x, &y, env);
        dlg->m_Fields.Destination = "NSDQ";
        dlg->m_Fields.DisplayQty = 200;
        dlg->m_Fields.Pegged = pegged;
        dlg->m_Fields.MarketPrice = market;
        dlg->m_Fields.TrailingAllowed = true;
        dlg->m_Fields.AutoTrailingStop = true;
        dlg->m_Fields.TrailAmt = 0.05;
        // The fields must be set before Start, which carries them into the controls and replaces
        // the destination with its real name.
        dlg->Start();
        return dlg;
    }
};
} // namespace

TEST_F(AttribDlg, StartsWithRealDestinationEnablingAndServerTimes)
{
    auto dlg = Make(true, true);
    EXPECT_EQ(dlg->m_Fields.Destination, "NASDAQ");
    EXPECT_FALSE(FindCtrl(dlg.get(), 1355)->isEnabled());
    EXPECT_FALSE(FindCtrl(dlg.get(), 1362)->isEnabled());
    EXPECT_TRUE(FindCtrl(dlg.get(), 1457)->isEnabled());
    // The peg types are listed only for a pegged order; the unpegged dialog at the end of the test
    // has an empty, disabled box.
    EXPECT_EQ(FindCtrlAs<CTvlCombo>(dlg.get(), 1457)->count(), 4);
    EXPECT_FALSE(FindCtrl(dlg.get(), 1458)->isEnabled());
    EXPECT_TRUE(FindCtrl(dlg.get(), 1256)->isEnabled());
    EXPECT_EQ(FindCtrlAs<QDateTimeEdit>(dlg.get(), 2094)->dateTime().toSecsSinceEpoch(), ServerNow());
    EXPECT_EQ(FindCtrlAs<QDateTimeEdit>(dlg.get(), 2093)->dateTime().toSecsSinceEpoch(), ServerNow());
    // Switches change the enabling at once.
    EXPECT_TRUE(FindCtrl(dlg.get(), 1359)->isEnabled());
    FindCtrlAs<QCheckBox>(dlg.get(), 1842)->setChecked(false);
    EXPECT_FALSE(FindCtrl(dlg.get(), 1359)->isEnabled());
    EXPECT_FALSE(FindCtrl(dlg.get(), 2093)->isEnabled());
    // Control 2093 follows this switch by itself: it comes on although 1842 is still off.
    FindCtrlAs<QCheckBox>(dlg.get(), 1752)->setChecked(true);
    EXPECT_TRUE(FindCtrl(dlg.get(), 2093)->isEnabled());
    Shot(dlg.get(), "order_attrib");

    auto plain = Make(false, false);
    EXPECT_FALSE(FindCtrl(plain.get(), 1457)->isEnabled());
    EXPECT_EQ(FindCtrlAs<CTvlCombo>(plain.get(), 1457)->count(), 0);
}

// Every spin starts in the middle of 0 to 32767, so it steps its field either way; a spin at an end
// of its range no longer steps.
TEST_F(AttribDlg, SpinsStartMidRangeAndStepTheirFieldsByTheIncrements)
{
    auto dlg = Make(false, false);
    for (int id : {1155, 1256, 1362, 1363, 1364, 1365, 1367}) {
        auto* spin = FindCtrlAs<CSpinButtons>(dlg.get(), id);
        ASSERT_NE(spin, nullptr) << id;
        EXPECT_EQ(spin->Low(), 0) << id;
        EXPECT_EQ(spin->High(), 32767) << id;
        // 16383 is 32767 / 2 rounded down.
        EXPECT_EQ(spin->Pos(), 16383) << id;
    }
    auto* display = FindCtrlAs<CSpinButtons>(dlg.get(), 1155);
    // Each press adds the quantity step of 100 to the field: 200 becomes 300, then 400.
    display->Press(1);
    display->Press(1);
    EXPECT_EQ(FindCtrlAs<QLineEdit>(dlg.get(), 1307)->text(), "400");
    display->Press(-1);
    EXPECT_EQ(FindCtrlAs<QLineEdit>(dlg.get(), 1307)->text(), "300");
    // Moving the spin to its end does not change the field, and a further press up is ignored, so
    // the text stays at 300.
    display->SetPos(32767);
    display->Press(1);
    EXPECT_EQ(FindCtrlAs<QLineEdit>(dlg.get(), 1307)->text(), "300");
    EXPECT_EQ(display->Pos(), 32767);
}

TEST_F(AttribDlg, OkWarnsAndFocusesTheFieldThenAccepts)
{
    auto dlg = Make(true, false);
    FindCtrlAs<CQtyEdit>(dlg.get(), 1307)->setText("150");
    // A failed check shows one message box and returns false with the dialog still usable, so the
    // test can correct one field after another on the same dialog.
    EXPECT_FALSE(dlg->TryAccept());
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, LoadResString(3512));
    EXPECT_EQ(answers.Boxes()[0].caption, LoadResString(3513));
    FindCtrlAs<CQtyEdit>(dlg.get(), 1307)->setText("300");
    EXPECT_FALSE(dlg->TryAccept()); // no peg type yet
    EXPECT_EQ(answers.LastText(), LoadResString(3684));
    auto* peg = FindCtrlAs<CTvlCombo>(dlg.get(), 1457);
    peg->setCurrentIndex(1);
    // Setting the index from code does not emit activated, so the signal is sent by hand to run
    // the dialog's handler. Entry 1 presets control 1366 to the price step 0.01, entry 2 to 0.
    emit peg->activated(1);
    EXPECT_EQ(FindCtrl(dlg.get(), 1366)->property("text").toString(), "0.01");
    peg->setCurrentIndex(2);
    emit peg->activated(2);
    EXPECT_EQ(FindCtrl(dlg.get(), 1366)->property("text").toString(), "0");
    // Text that is not a number is refused even with the quantity and peg type in order.
    FindCtrlAs<CPriceEdit>(dlg.get(), 1357)->setText("abc");
    EXPECT_FALSE(dlg->TryAccept());
    FindCtrlAs<CPriceEdit>(dlg.get(), 1357)->setText("12.5");
    // The first entry of this box is stored as a minimum quantity of -1.
    FindCtrlAs<CQtyCombo>(dlg.get(), 1387)->setCurrentIndex(0);
    EXPECT_TRUE(dlg->TryAccept());
    EXPECT_EQ(dlg->m_Fields.DisplayQty, 300);
    EXPECT_EQ(dlg->m_Fields.MinQty, -1);
    EXPECT_DOUBLE_EQ(dlg->m_Fields.PegPrice, 12.5);
}

TEST_F(AttribDlg, ReopensWhereItWasLeft)
{
    auto first = Make(false, false);
    first->move(40, 60);
    // Closing stores the position, on Cancel as well. The frame's corner is what is kept, not that
    // of the area inside it.
    first->reject();
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(first->frameGeometry().left(), first->frameGeometry().top()));
    const QPoint left = first->frameGeometry().topLeft();
    // Built with the same x and y, the second dialog opens where the first one was closed.
    auto second = Make(false, false);
    EXPECT_EQ(second->pos(), left);
}
