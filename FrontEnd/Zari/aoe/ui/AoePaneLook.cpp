// The shared look of the order panes: the grid's colours and edit triggers, and the totals row
// with buy in blue and sell in red.
#include "FrontEnd/Zari/aoe/ui/AoePaneLook.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

void AoeStyleGrid(QTableWidget& grid)
{
    grid.verticalHeader()->hide();
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::SelectedClicked);
    grid.setStyleSheet("QTableWidget { background: rgb(24,24,24); color: rgb(230,230,230); "
                       "gridline-color: rgb(45,45,45); }");
}

void AoeAddTotals(QWidget& owner, QBoxLayout& layout, QLabel*& buy, QLabel*& sell)
{
    auto* totals = new QHBoxLayout;
    buy = new QLabel(&owner);
    buy->setStyleSheet("QLabel { color: rgb(88,184,254); border: 1px inset gray; padding: 1px 4px; }");
    sell = new QLabel(&owner);
    sell->setStyleSheet("QLabel { color: rgb(255,72,72); border: 1px inset gray; padding: 1px 4px; }");
    buy->setMinimumWidth(80);
    sell->setMinimumWidth(80);
    totals->addWidget(buy);
    totals->addWidget(sell);
    totals->addStretch(1);
    layout.addLayout(totals);
}
