// The look both order panes of the advanced order entry share: the dark grid with its edit
// triggers, and the buy and sell totals below it.
#pragma once
class QBoxLayout;
class QLabel;
class QTableWidget;
class QWidget;

void AoeStyleGrid(QTableWidget& grid);
// Adds the buy and sell total labels in a row of their own to layout.
void AoeAddTotals(QWidget& owner, QBoxLayout& layout, QLabel*& buy, QLabel*& sell);
