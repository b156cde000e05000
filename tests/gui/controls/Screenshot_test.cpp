// A dialog holding every shared control in the skinned look, saved as a picture for review.
#include "gui/controls/ClockCtrl.h"
#include "gui/controls/DigitalClock.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/FixedCombos.h"
#include "gui/controls/HeaderCtrl.h"
#include "gui/controls/ListControls.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/controls/StatusBar.h"
#include "gui/controls/TabCtrl.h"
#include "gui/controls/TvlButton.h"
#include "gui/controls/TvlStatic.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleSheet.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// One dialog is filled with the shared controls and sample values, then saved as a picture to be
// judged by eye; the test itself checks only that the window was exposed and a path came back. A
// ticket form fills the left side, clocks, buttons and lists the right, and a status bar runs
// below both. The skin goes on before the first control is made and comes off at the end, since it
// applies to the whole process. DemoTabs makes index 2, the "Off" tab, unselectable.
class DemoTabs : public CTvlTabCtrl {
public:
    bool IsTabSelectable(int tab) const override { return tab != 2; }
    bool CanLeaveTab(int) const override { return true; }
};

// Returns the field with its own type, so a caller can set its value in the same statement or keep
// the pointer for calls special to that control.
template <class W>
W* Add(QFormLayout* f, const char* label, W* w)
{
    f->addRow(new CTvlStatic(QString::fromLatin1(label)), w);
    return w;
}
} // namespace

TEST(ControlsScreenshot, EveryControlInTheSkinnedLook)
{
    ApplyTvlGraySkin();
    QDialog dlg;
    dlg.setWindowTitle("Shared controls");
    auto* grid = new QGridLayout(&dlg);

    auto* ticket = new QFormLayout;
    auto* side = Add(ticket, "Side", new CBuySellCombo);
    // Lists are filled before an index is chosen, as an empty list has no row 0 to select.
    side->Fill(true);
    side->setCurrentIndex(0);
    Add(ticket, "Symbol", new CSymbolCombo)->setEditText("IBM");
    Add(ticket, "Qty", new CQtyCombo)->setEditText("1,000");
    auto* price = Add(ticket, "Price", new CPriceSpinCombo);
    // The spin control wraps a combo, so the price names and the text are set on the inner one.
    price->GetCombo()->Fill(false, true);
    price->GetCombo()->setEditText("(Bid) + .05");
    auto* type = Add(ticket, "Stop", new CTypeCombo);
    type->Fill(true, false, true, false);
    type->setCurrentIndex(0);
    auto* tif = Add(ticket, "TIF", new CTifCombo);
    tif->Fill();
    tif->setCurrentIndex(0);
    auto* acct = Add(ticket, "Account", new CAcctCombo);
    acct->Fill({"ABC1", "ABD2"});
    acct->setCurrentIndex(0);
    auto* dest = Add(ticket, "Dest", new CDestCombo);
    dest->Fill({"ARCA", "NSDQ"}, {}, true);
    dest->setCurrentIndex(0);
    auto* bs = Add(ticket, "Exec side", new CBotSoldCombo);
    bs->Fill(false);
    bs->setCurrentIndex(1);
    auto* cur = Add(ticket, "Currency", new CCurrencyCombo);
    cur->Fill();
    cur->setCurrentIndex(1);
    Add(ticket, "Trader", new CTraderCombo)->setEditText("TRADER1");
    Add(ticket, "Filter", new CFilterEdit)->setText("AB*");
    Add(ticket, "Amount", new CDoubleCombo)->setEditText("12.50");
    Add(ticket, "Upper", new CUpperCombo)->setEditText("NOTE");
    Add(ticket, "Date", new CTvlDateTimeCtrl);
    // The form has no parent widget until it joins the dialog's grid; that step makes its labels
    // and fields children of dlg, which then deletes them. The clock and list columns work the
    // same way.
    grid->addLayout(ticket, 0, 0, 2, 1);

    auto* clocks = new QVBoxLayout;
    auto* clock = new CClockCtrl;
    // With real time off the face is set to 10:10:30, so the hands in the picture do not depend on
    // when the test runs.
    clock->SetRealTime(false);
    clock->setFixedSize(140, 140);
    clock->SetTime(10, 10, 30);
    clocks->addWidget(clock);
    auto* digital = new CTvlDigitalClock;
    digital->Start();
    digital->setMinimumSize(140, 30);
    clocks->addWidget(digital);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new CTvlButton("Send"));
    auto* cancel = new CTvlButton("Cancel");
    // Only this button gets a face colour of its own, so the picture shows it beside a button with
    // the default face.
    cancel->m_clrFace = QColor(120, 20, 20);
    buttons->addWidget(cancel);
    clocks->addLayout(buttons);
    grid->addLayout(clocks, 0, 1);

    auto* lists = new QVBoxLayout;
    auto* tabs = new DemoTabs;
    for (const char* t : {"Orders", "Trades", "Off", "Positions"})
        tabs->addTab(t);
    lists->addWidget(tabs);
    auto* table = new QTableView;
    auto* header = new CTvlHeaderCtrl(table);
    auto* model = new QStandardItemModel(3, 4, table);
    // The empty fourth label is for the filler column, which gets its width after the dialog is
    // shown.
    model->setHorizontalHeaderLabels({"Symbol", "Qty", "Price", ""});
    model->setHeaderData(1, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    // The header is installed before setModel, so the view passes the model on to it.
    table->setHorizontalHeader(header);
    table->setModel(model);
    // The sort, filter and auto-sort states sit on three different columns so that each can be
    // seen by itself.
    header->SetSortCol(0);
    header->SetSortUp(true);
    header->SetFiltered(1, true);
    header->SetAutoSort(2, true);
    table->setMinimumHeight(110);
    lists->addWidget(table);
    auto* checks = new CDragCheckListBox;
    for (const char* t : {"Bid", "Ask", "Last"}) {
        auto* it = new QListWidgetItem(t, checks);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // A list item shows a check box only once it has a check state, so the flag alone would
        // not be enough.
        it->setCheckState(Qt::Checked);
    }
    checks->setMaximumHeight(70);
    lists->addWidget(checks);
    auto* fixed = new CFixedListCtrl;
    fixed->setHeaderLabels({"Account", "Value"});
    // An item built with its tree as parent adds itself and is owned by the tree, so the pointer
    // need not be kept.
    new QTreeWidgetItem(fixed, QStringList{"ABC1", "12,500.00"});
    fixed->setMaximumHeight(70);
    lists->addWidget(fixed);
    auto* tree = new CTvlTreeCtrl;
    auto* root = new QTreeWidgetItem(tree, QStringList{"Desk"});
    new QTreeWidgetItem(root, QStringList{"Staged"});
    // Expanding comes after the child is added, or "Staged" would stay hidden under "Desk".
    tree->expandAll();
    tree->setHeaderHidden(true);
    tree->setMaximumHeight(60);
    lists->addWidget(tree);
    grid->addLayout(lists, 1, 1);

    auto* bar = new CTvlStatusBar;
    bar->SetPanes({-1, 120, 90});
    bar->SetPaneText(0, "Logged in to DBS");
    bar->SetPaneText(1, "Buying power");
    bar->SetHistogram(1, true, true, Rgb(0, 114, 198), Rgb(0, 200, 120));
    bar->SetHistogramValues(1, 60, 100);
    bar->SetPaneText(2, "QCS 4/5");
    bar->SetBold(2, true);
    bar->SetTextFormat(2, 2);
    grid->addWidget(bar, 2, 0, 1, 2);

    dlg.resize(620, 560);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // The filler's width depends on the header's final width, so it is worked out only now that
    // the dialog is laid out; the events processed next repaint it before the picture is taken.
    header->ResizeLastColumn();
    QApplication::processEvents();
    const auto path = tvltest::SaveScreenshot(&dlg, "gui_controls");
    EXPECT_FALSE(path.empty());
    // The style sheet and the skin flag outlive the dialog, so both are reset for tests that run
    // later in the same process.
    qApp->setStyleSheet(QString());
    SetSkinned(false);
}
