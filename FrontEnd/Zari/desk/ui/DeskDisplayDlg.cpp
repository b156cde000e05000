// The desk display dialog: its lists from the panes' headings, its combos, and the layouts on OK.
#include "FrontEnd/Zari/desk/ui/DeskDisplayDlg.h"

#include "FrontEnd/Zari/desk/model/DeskWindowRules.h"

#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"
#include "gui/skin/ComboPopups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

// A list entry per grid column, left to right, ticked when the column shows.
void FillColumnList(QListWidget& list, const tvl::desk::DeskLayout& layout, const QTableWidget& grid, int skipId)
{
    list.clear();
    for (const tvl::desk::DeskColumn& c : layout) {
        // The skipped column gets no entry, so list rows and grid columns need not share an index;
        // the id stored with each entry is what links them.
        if (c.Id == skipId)
            continue;
        // Header items are looked up by logical index, which equals the column id here even after
        // the trader has moved columns. A column without a header item is listed under its id.
        const QTableWidgetItem* h = grid.horizontalHeaderItem(c.Id);
        QString heading = h ? h->text() : QString::number(c.Id);
        // A heading may carry a part in parentheses, which is cut off: "Qty (12)" is listed as
        // "Qty".
        if (const int at = heading.indexOf('('); at >= 0)
            heading = heading.left(at).trimmed();
        // Passing the list as parent adds the entry to it and makes the list its owner.
        auto* it = new QListWidgetItem(heading, &list);
        it->setData(Qt::UserRole, c.Id);
        it->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // A width of 0 is how a layout marks a hidden column.
        it->setCheckState(c.Width > 0 ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<tvl::desk::DisplayEntry> EntriesOf(const QListWidget& list)
{
    // Entries are taken in the order of the list, top to bottom, which becomes the column order of
    // the new layout.
    std::vector<tvl::desk::DisplayEntry> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back({list.item(i)->data(Qt::UserRole).toInt(), list.item(i)->checkState() == Qt::Checked});
    return out;
}

} // namespace

// The dialog keeps a reference to the frame and reads its views again in ShowValues and accept, so
// the frame must outlive it. The constructor only builds the controls and their choices;
// ShowValues then puts the current values into them.
CDeskDisplayDlg::CDeskDisplayDlg(CDeskFrame& frame, QWidget* parent) : QDialog(parent ? parent : &frame), m_frame(frame)
{
    CDeskServices& s = frame.Services();
    // Without a text source the labels are empty. The lambda refers to the frame's services and is
    // used only while the constructor runs.
    auto text = [&s](unsigned id) { return QString::fromStdString(s.Text ? s.Text(id) : std::string()); };
    setWindowTitle(text(63828));
    auto* grid = new QGridLayout(this);
    m_pOrderCols = new QListWidget(this);
    m_pOrderCols->setProperty("ctrlId", 1033);
    m_pStageCols = new QListWidget(this);
    m_pStageCols->setProperty("ctrlId", 1034);
    grid->addWidget(new QLabel(text(63813), this), 0, 0, 1, 2);
    grid->addWidget(new QLabel(text(63814), this), 0, 2, 1, 2);
    grid->addWidget(m_pOrderCols, 1, 0, 1, 2);
    grid->addWidget(m_pStageCols, 1, 2, 1, 2);
    // Pairs of control id and label id. The first two buttons stand under the order list and the
    // last two under the stage list, and RunListButton tells them apart by control id alone.
    const std::pair<unsigned, unsigned> buttons[] = {{1120, 63826}, {1119, 63827}, {1121, 63826}, {1122, 63827}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(text(buttons[i].second), this);
        b->setProperty("ctrlId", buttons[i].first);
        // The id is copied into the handler, because the loop variable is gone by the time a
        // button is clicked.
        connect(b, &QPushButton::clicked, this, [this, id = buttons[i].first] { RunListButton(id); });
        grid->addWidget(b, 2, i);
    }
    auto* form = new QFormLayout;
    // Editable combos accept values missing from their list, such as an account that is not in the
    // cache; the time in force can only be picked.
    auto combo = [this](unsigned ctrl, bool editable) {
        auto* c = new QComboBox(this);
        c->setProperty("ctrlId", ctrl);
        tvlgui::SetComboEditable(c, editable);
        return c;
    };
    m_pAcct = combo(1160, true);
    m_pDest = combo(1162, true);
    m_pTif = combo(1217, false);
    m_pPrice = combo(1384, true);
    form->addRow(text(63815), m_pAcct);
    form->addRow(text(63816), m_pDest);
    form->addRow(text(63817), m_pTif);
    form->addRow(text(63818), m_pPrice);
    auto check = [this](unsigned ctrl, const QString& label) {
        auto* c = new QCheckBox(label, this);
        c->setProperty("ctrlId", ctrl);
        return c;
    };
    m_pNoForward = check(1609, text(63819));
    m_pEnforceQty = check(2165, text(63820));
    m_pEnforcePrice = check(1002, text(63821));
    m_pShowOrders = check(1752, text(63822));
    m_pL2ShowOrders = check(1753, text(63823));
    for (QCheckBox* c : {m_pNoForward, m_pEnforceQty, m_pEnforcePrice, m_pShowOrders, m_pL2ShowOrders})
        form->addRow(c);
    m_pDragQty = combo(1001, false);
    // The position in this list is the value stored in Checks.DragQty, so the entries must keep
    // their order.
    m_pDragQty->addItems({"Default", "Lvs Qty", "Unrouted Qty"});
    form->addRow(text(63824), m_pDragQty);
    m_pDoubleClick = combo(1130, false);
    // Nine entries whose positions 0 to 8 are the stored DoubleClkAct values. A new entry belongs
    // at the end, and the range test in ShowValues has to grow with it.
    m_pDoubleClick->addItems({text(2681), "Route/Split", "Quick Fill", text(6253), text(6254), text(6490), text(6491),
                              text(6493), text(7388)});
    form->addRow(text(63825), m_pDoubleClick);
    grid->addLayout(form, 3, 0, 1, 4);

    // The lists' entries: accounts and destinations of the cache, the times in force and prices.
    if (s.Accounts)
        for (const std::string& a : s.Accounts())
            m_pAcct->addItem(QString::fromStdString(a));
    // The fixed choice follows the cached accounts, so it is offered even when there are none.
    m_pAcct->addItem(text(4964));
    if (s.Destinations)
        for (const std::string& d : s.Destinations())
            m_pDest->addItem(QString::fromStdString(d));
    m_pDest->addItem("<Use Global Default>");
    // Without a market mode source the mode is 0, which gives the full list of times in force.
    for (const std::string& t : tvl::desk::DeskTifChoices(s.MarketMode ? s.MarketMode() : 0, s.Text ? s.Text(4965) : std::string()))
        m_pTif->addItem(QString::fromStdString(t));
    for (const std::string& t : tvl::desk::DeskPriceChoices(s.Text, s.ExtraPriceTypes))
        m_pPrice->addItem(QString::fromStdString(t));

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // QDialog::accept is virtual, so OK reaches this class's own accept, which stores the choices.
    // Cancel leaves the dialog's values untouched.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(box, 4, 0, 1, 4);
}

void CDeskDisplayDlg::ShowValues()
{
    // The members holding the layouts and settings must be set before this call, as everything
    // shown is taken from them. The order list skips no column, while the stage list leaves out
    // column 0.
    FillColumnList(*m_pOrderCols, OrderCols, *m_frame.OrderView()->Grid(), -1);
    FillColumnList(*m_pStageCols, StageCols, *m_frame.StageView()->Grid(), 0);
    // The side column always shows: its entry cannot be unticked.
    const std::string side = m_frame.Services().Text ? m_frame.Services().Text(2723) : std::string();
    // The entry is found by its heading text, which FillColumnList has already cut at a
    // parenthesis. Without the enabled flag the trader cannot click its tick box, but code can
    // still change its state.
    for (int i = 0; i < m_pOrderCols->count(); ++i)
        if (m_pOrderCols->item(i)->text().toStdString() == side)
            m_pOrderCols->item(i)->setFlags(m_pOrderCols->item(i)->flags() & ~Qt::ItemIsEnabled);
    auto pick = [](QComboBox* c, const std::string& v) {
        // A stored value missing from the list is put in as free text where the combo allows it;
        // in a pick-only combo the current selection stays.
        const int at = c->findText(QString::fromStdString(v));
        if (at >= 0)
            c->setCurrentIndex(at);
        else if (c->isEditable())
            c->setCurrentText(QString::fromStdString(v));
    };
    pick(m_pAcct, Acct);
    pick(m_pDest, Dest);
    pick(m_pTif, Tif);
    pick(m_pPrice, Price);
    m_pNoForward->setChecked(NoForward);
    m_pEnforceQty->setChecked(Checks.EnforceQty);
    m_pEnforcePrice->setChecked(Checks.EnforcePrice);
    m_pShowOrders->setChecked(Checks.ShowOrders);
    m_pL2ShowOrders->setChecked(Checks.L2ShowOrders);
    // A stored value outside the list moves to the nearest end: 5 selects entry 2 and -1 selects
    // entry 0.
    m_pDragQty->setCurrentIndex(std::clamp(Checks.DragQty, 0, 2));
    // Index -1 selects nothing, so an unknown action shows as a blank choice and is not replaced
    // by another one.
    m_pDoubleClick->setCurrentIndex(DoubleClkAct >= 0 && DoubleClkAct <= 8 ? DoubleClkAct : -1);
}

void CDeskDisplayDlg::RunListButton(unsigned id)
{
    QListWidget* list = id == 1119 || id == 1120 ? m_pOrderCols : m_pStageCols;
    const bool tick = id == 1120 || id == 1121;
    // Unticking passes over the first row of the order list and the first two of the stage list,
    // so their ticks stay as they are. These are rows of the list, not column ids. Ticking starts
    // at row 0.
    const int keep = id == 1119 ? 1 : id == 1122 ? 2 : 0;
    for (int i = keep; i < list->count(); ++i)
        list->item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
}

void CDeskDisplayDlg::accept()
{
    const QTableWidget* orders = m_frame.OrderView()->Grid();
    const QTableWidget* stage = m_frame.StageView()->Grid();
    auto widthIn = [](const QTableWidget* g) {
        // A hidden column reports width 0, so that it is told apart from one that shows with a
        // width of its own.
        return [g](int id) { return g->isColumnHidden(id) ? 0 : g->columnWidth(id); };
    };
    OrderCols = tvl::desk::LayoutFromEntries(EntriesOf(*m_pOrderCols), widthIn(orders));
    StageCols = tvl::desk::LayoutFromEntries(EntriesOf(*m_pStageCols), widthIn(stage), {0});
    Acct = m_pAcct->currentText().trimmed().toStdString();
    Dest = m_pDest->currentText().trimmed().toStdString();
    // The time in force is not trimmed, since it can only be one of the listed texts.
    Tif = m_pTif->currentText().toStdString();
    Price = m_pPrice->currentText().trimmed().toStdString();
    NoForward = m_pNoForward->isChecked();
    Checks.EnforceQty = m_pEnforceQty->isChecked();
    Checks.EnforcePrice = m_pEnforcePrice->isChecked();
    Checks.ShowOrders = m_pShowOrders->isChecked();
    Checks.L2ShowOrders = m_pL2ShowOrders->isChecked();
    // With nothing selected the index is -1, and that is stored as it is here and for the
    // double-click action.
    Checks.DragQty = m_pDragQty->currentIndex();
    DoubleClkAct = m_pDoubleClick->currentIndex();
    // Comes last, because it closes the dialog with the accepted result and the caller may then
    // read the stored members.
    QDialog::accept();
}
