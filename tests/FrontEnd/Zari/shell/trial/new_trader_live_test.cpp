// A new trader's first moves in the order desk, the advanced order entry, the options chain and
// the algo order window, from Zari's own start-up against the test server program on 127.0.0.1.
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/ui/AlgoQuoteBar.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"
#include "FrontEnd/Zari/aoe/ui/AoeOrderView.h"
#include "FrontEnd/Zari/aoe/ui/AoeStagedView.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"
#include "FrontEnd/Zari/optchain/ui/OcGrid.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainFrame.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainView.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct NewTraderLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs = {"/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4])};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    template <class Frame>
    Frame* Open(unsigned command)
    {
        if (!ClickMenuCommand(frame, command))
            return nullptr;
        Frame* w = nullptr;
        PumpLive([&] { return (w = OpenFrameOf<Frame>(global)) != nullptr; }, 5000);
        if (w) {
            w->resize(1000, 520);
            (void)QTest::qWaitForWindowExposed(w);
        }
        return w;
    }

    template <class Frame>
    void CloseAll()
    {
        while (auto* w = OpenFrameOf<Frame>(global)) {
            w->close();
            PumpLive([&] { return OpenFrameOf<Frame>(global) != w; }, 3000);
        }
    }
};

} // namespace

// The chain's headings read whole at the default widths: "Bid Size", "Position", "Unrealized" and
// the rest were cut to "3id Size", "ition" and "nrealized".
TEST_F(NewTraderLive, TheChainsHeadingsReadWhole)
{
    auto* oc = Open<tvl::optchain::COptionsChainFrame>(33167);
    ASSERT_NE(oc, nullptr) << "command 33167 opened no options chain";
    QLineEdit* edit = oc->View()->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "IBM");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return oc->Model().UnderlyingLoaded() && oc->Model().RowCount() > 1; }, 15000));
    tvltest::SaveScreenshot(oc, "chain_headings_whole");
    for (tvl::optchain::COcGrid* grid : {oc->View()->L1Grid(), oc->View()->ChainGrid()}) {
        const QFontMetrics metrics(grid->viewport()->font());
        ASSERT_FALSE(grid->Columns().empty());
        for (std::size_t c = 0; c < grid->Columns().size(); ++c) {
            const int width = grid->Columns()[c].Width;
            if (width > 0)
                EXPECT_GE(width - 6, metrics.horizontalAdvance(grid->Headings()[c])) << grid->Headings()[c].toStdString();
        }
    }
}

namespace {
QAction* ItemOf(QMenu* menu, unsigned id)
{
    for (QAction* a : menu->actions()) {
        if (a->data().toUInt() == id && !a->menu())
            return a;
        if (a->menu())
            if (QAction* inner = ItemOf(a->menu(), id))
                return inner;
    }
    return nullptr;
}
} // namespace

// The chain's "Menu Bar" entry is ticked while the bar shows, in the bar's own menu and in the
// heading's menu that brings a hidden bar back.
TEST_F(NewTraderLive, TheChainsMenuBarEntryIsTickedWhileTheBarShows)
{
    auto* oc = Open<tvl::optchain::COptionsChainFrame>(33167);
    ASSERT_NE(oc, nullptr) << "command 33167 opened no options chain";
    QMenuBar* bar = oc->menuBar();
    QAction* settings = bar->actions().front();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(settings).center());
    QMenu* menu = settings->menu();
    ASSERT_TRUE(PumpLive([&] { return menu->isVisible(); }, 3000));
    QAction* item = ItemOf(menu, 32804);
    ASSERT_NE(item, nullptr);
    tvltest::SaveScreenshot(menu, "chain_settings_menu");
    EXPECT_TRUE(item->isCheckable() && item->isChecked()) << "the shown bar's entry is not ticked";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    ASSERT_TRUE(PumpLive([&] { return bar->isHidden(); }, 3000)) << "the entry did not hide the bar";

    // A right click on a heading: its menu offers the bar again, unticked.
    tvl::optchain::COcGrid* grid = oc->View()->ChainGrid();
    const QPoint at = grid->CellRect(0, 1).center();
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, at);
    QMenu* heading = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (heading = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000))
        << "no heading menu";
    QAction* again = ItemOf(heading, 32804);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isCheckable() && !again->isChecked());
    again->trigger();
    heading->close();
    EXPECT_TRUE(PumpLive([&] { return !bar->isHidden(); }, 3000)) << "the heading's entry did not bring the bar back";
}

// A symbol typed in lower case into the chain's symbol entry comes in upper case, as in every
// symbol field: the chain, its tab and its caption read "IBM", not "ibm".
TEST_F(NewTraderLive, TheChainsSymbolEntryTypesInUpperCase)
{
    auto* oc = Open<tvl::optchain::COptionsChainFrame>(33167);
    ASSERT_NE(oc, nullptr) << "command 33167 opened no options chain";
    QLineEdit* edit = oc->View()->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "ibm");
    EXPECT_EQ(edit->text().toStdString(), "IBM");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return oc->Model().UnderlyingLoaded() && oc->Model().RowCount() > 1; }, 15000));
    tvltest::SaveScreenshot(oc, "chain_typed_lower_case");
    EXPECT_EQ(oc->Model().Underlying().Symbol, "IBM");
    QTabBar* tabs = oc->View()->Tabs();
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0).toStdString(), "IBM");
    EXPECT_NE(oc->windowTitle().toStdString().find("[IBM]"), std::string::npos) << oc->windowTitle().toStdString();
}

// The advanced order entry's two lists show every heading whole at their default widths: the
// child orders' "Max Pct Vol" read ": Pct Vol", and "Quantity", "Display" and "Executed" lost letters.
TEST_F(NewTraderLive, TheAdvancedOrderEntrysHeadingsReadWhole)
{
    auto* aoe = Open<CAoeFrame>(63215);
    ASSERT_NE(aoe, nullptr) << "command 63215 opened no advanced order entry window";
    tvltest::SaveScreenshot(aoe, "aoe_headings_whole");
    for (QTableWidget* grid : {aoe->StagedView()->Grid(), aoe->OrderView()->Grid()}) {
        QHeaderView* h = grid->horizontalHeader();
        int shown = 0;
        for (int g = 0; g < grid->columnCount(); ++g) {
            if (grid->isColumnHidden(g))
                continue;
            ++shown;
            EXPECT_GE(h->sectionSize(g), h->sectionSizeHint(g)) << grid->horizontalHeaderItem(g)->text().toStdString();
        }
        EXPECT_GT(shown, 5);
    }
}

// The chain's symbol entry takes a symbol the trader types and leaves with Tab, as Enter does, and
// Backspace empties the whole entry for the next symbol.
TEST_F(NewTraderLive, TheChainsSymbolEntryLoadsOnTabAndBackspaceEmptiesIt)
{
    auto* oc = Open<tvl::optchain::COptionsChainFrame>(33167);
    ASSERT_NE(oc, nullptr) << "command 33167 opened no options chain";
    QLineEdit* edit = oc->View()->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "MSFT");
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(PumpLive([&] { return oc->Model().UnderlyingLoaded() && oc->Model().RowCount() > 1; }, 15000))
        << "Tab out of the entry loaded no chain";
    EXPECT_EQ(oc->Model().Underlying().Symbol, "MSFT");
    tvltest::SaveScreenshot(oc, "chain_loaded_on_tab");

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text().toStdString(), "");
    QTest::keyClicks(edit, "IBM");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(PumpLive([&] { return oc->Model().Underlying().Symbol == "IBM" && oc->Model().UnderlyingLoaded(); }, 15000))
        << "the entry read '" << edit->text().toStdString() << "'";
}

// Control+Right pressed while the chain's symbol entry has the focus moves on to the next window,
// as it does from the chain's grids: the key reaches the entry's combo, not its edit.
TEST_F(NewTraderLive, ControlRightInTheChainsSymbolEntryMovesToTheNextWindow)
{
    auto* algo = Open<CAlgoFrame>(33109);
    ASSERT_NE(algo, nullptr) << "command 33109 opened no algo window";
    auto* oc = Open<tvl::optchain::COptionsChainFrame>(33167);
    ASSERT_NE(oc, nullptr) << "command 33167 opened no options chain";
    oc->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == oc; }, 3000));
    oc->View()->SymbolBox()->setFocus();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused && oc->isAncestorOf(focused));
    QTest::keyClick(focused, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() != oc; }, 3000))
        << "Control+Right stayed in the chain (focus on " << focused->metaObject()->className() << ")";
}

namespace {
// The text of the form label beside the control of ctrlId id in the dialog (empty when none).
std::string LabelBeside(QWidget* dialog, int id)
{
    for (QFormLayout* form : dialog->findChildren<QFormLayout*>())
        for (int r = 0; r < form->rowCount(); ++r)
            if (QLayoutItem* field = form->itemAt(r, QFormLayout::FieldRole); field && field->widget() &&
                field->widget()->property("ctrlId").toInt() == id)
                if (QLayoutItem* label = form->itemAt(r, QFormLayout::LabelRole); label && label->widget())
                    if (auto* l = qobject_cast<QLabel*>(label->widget()))
                        return l->text().toStdString();
    return {};
}
} // namespace

// The advanced order entry's settings sheet and import dialog label their locate-broker list
// "Locate Broker": it read "Destination", beside a "Locate Broker" heading over nothing.
TEST_F(NewTraderLive, TheAdvancedOrderEntrysLocateBrokerListIsLabelledSo)
{
    auto* aoe = Open<CAoeFrame>(63215);
    ASSERT_NE(aoe, nullptr) << "command 63215 opened no advanced order entry window";
    QMenuBar* bar = aoe->menuBar();
    for (const char* command : {"Settings...", "Import Orders..."}) {
        QAction* item = nullptr;
        for (QAction* top : bar->actions())
            if (top->menu()) {
                emit top->menu()->aboutToShow();
                for (QAction* a : top->menu()->actions())
                    if (a->text() == command)
                        item = a;
            }
        ASSERT_TRUE(item && item->isEnabled()) << command;
        bool seen = false;
        std::function<void()> poll = [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d) {
                QTimer::singleShot(20, poll);
                return;
            }
            seen = true;
            tvltest::SaveScreenshot(d, std::string("aoe_locate_broker_") + (command[0] == 'S' ? "settings" : "import"));
            EXPECT_EQ(LabelBeside(d, 1458), "Locate Broker") << command;
            int named = 0;
            for (QLabel* l : d->findChildren<QLabel*>())
                named += l->text() == "Locate Broker";
            EXPECT_EQ(named, 1) << command << ": a heading over nothing";
            d->close();
        };
        QTimer::singleShot(0, poll);
        item->trigger();
        ASSERT_TRUE(PumpLive([&] { return seen && !QApplication::activeModalWidget(); }, 5000)) << command;
    }
}
