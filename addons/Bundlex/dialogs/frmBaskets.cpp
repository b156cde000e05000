// The lists show the model's lines; ticks live in the list until the manager closes, and then the
// main window reloads its buttons, basket list and current lines.
#include "addons/Bundlex/dialogs/frmBaskets.h"

#include "addons/Bundlex/dialogs/DialogSupport.h"
#include "addons/Bundlex/dialogs/frmBasketFiles.h"
#include "addons/Bundlex/dialogs/frmEditors.h"
#include "platform/ui/MessageBox.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvl::bundlex {

namespace {

QTreeWidget* List(const QStringList& heads, const char* name, QWidget* parent) {
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(heads);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->header()->setStretchLastSection(false);
    return l;
}

QPushButton* Button(const char* text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmBaskets::frmBaskets(BundlexHost& host, QWidget* parent)
    : QDialog(parent), model(host.Core(), messages_), host_(host), messages_(this) {
    setObjectName(QStringLiteral("frmBaskets"));
    setWindowTitle(QStringLiteral("Basket Setup"));
    auto* bar = new QMenuBar(this);
    mnuSetupFile = bar->addMenu(QStringLiteral("&File"));
    mnuImport = mnuSetupFile->addAction(QStringLiteral("&Import Basket..."));
    mnuExport = mnuSetupFile->addAction(QStringLiteral("&Export Basket..."));
    lvBaskets = List({"Basket", "Button", "Type", "Divisor", "Index"}, "lvBaskets", this);
    lvBasketStocks = List({"Symbol", "Qty", "Destination", "Index Shares"}, "lvBasketStocks", this);
    lblBasket = new QLabel(this);
    lblBasket->setObjectName(QStringLiteral("lblBasket"));
    QFont bold = lblBasket->font();
    bold.setBold(true);
    lblBasket->setFont(bold);
    cmdNewBasket = Button("Add Basket", "cmdNewBasket", this);
    cmdDeleteBasket = Button("Delete Basket", "cmdDeleteBasket", this);
    cmdAddStock = Button("Add Stock", "cmdAddStock", this);
    cmdDeleteStock = Button("Delete Stock", "cmdDeleteStock", this);
    cmdCancel = Button("Close", "cmdCancel", this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Available Baskets:"), this), 0, 0);
    grid->addWidget(lblBasket, 0, 1);
    grid->addWidget(lvBaskets, 1, 0);
    grid->addWidget(lvBasketStocks, 1, 1);
    auto* left = new QHBoxLayout;
    left->addWidget(cmdNewBasket);
    left->addWidget(cmdDeleteBasket);
    left->addStretch();
    auto* right = new QHBoxLayout;
    right->addWidget(cmdAddStock);
    right->addWidget(cmdDeleteStock);
    right->addStretch();
    right->addWidget(cmdCancel);
    grid->addLayout(left, 2, 0);
    grid->addLayout(right, 2, 1);
    auto* all = new QVBoxLayout(this);
    all->setMenuBar(bar);
    all->addLayout(grid);
    setFixedSize(900, 420);
    const int basketWidths[5] = {140, 70, 45, 65, 115};
    for (int c = 0; c < 5; ++c)
        lvBaskets->setColumnWidth(c, basketWidths[c]);
    for (int c = 0; c < 4; ++c)
        lvBasketStocks->setColumnWidth(c, 95);

    connect(lvBaskets, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        SyncTicks();
        model.SelectBasket(lvBaskets->indexOfTopLevelItem(item));
        lblBasket->setText(Q(model.heading));
        ShowStocks();
    });
    connect(lvBaskets, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int) {
        if (!filling_)
            SyncTicks();
    });
    connect(lvBaskets, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        const int line = lvBaskets->indexOfTopLevelItem(item);
        if (line < 0)
            return;
        SyncTicks();
        model.SelectBasket(line);
        lblBasket->setText(Q(model.heading));
        ShowStocks();
        OpenEditDivisor(this, host_, model.baskets[line]);
    });
    connect(lvBasketStocks, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { model.stockLine = lvBasketStocks->indexOfTopLevelItem(item); });
    connect(lvBasketStocks, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        const int line = lvBasketStocks->indexOfTopLevelItem(item);
        if (line < 0 || model.selectedBasketNum == 0)
            return;
        model.stockLine = line;
        OpenEditStock(this, host_, model.selectedBasketNum, line, model.stocks[line]);
    });
    connect(cmdNewBasket, &QPushButton::clicked, this, [this] { OpenAddBasket(this, host_); });
    connect(cmdDeleteBasket, &QPushButton::clicked, this, [this] {
        SyncTicks();
        model.DeleteBasket();
        ShowBaskets();
    });
    connect(cmdAddStock, &QPushButton::clicked, this, [this] {
        if (model.selectedBasketNum == 0) {
            XMessageBox(this, "Please select a basket first.", "", MB_OK);
            return;
        }
        OpenAddStock(this, host_, model.selectedBasketNum);
    });
    connect(cmdDeleteStock, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* it = lvBasketStocks->currentItem(); it && it->isSelected())
            model.stockLine = lvBasketStocks->indexOfTopLevelItem(it);
        else
            model.stockLine = -1;
        model.DeleteStock();
        ShowStocks();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(mnuSetupFile, &QMenu::aboutToShow, this, [this] { mnuExport->setEnabled(model.basketLine >= 0); });
    connect(mnuImport, &QAction::triggered, this, [this] { OpenImportBasket(this, host_); });
    connect(mnuExport, &QAction::triggered, this, [this] {
        if (model.basketLine >= 0)
            OpenExportBasket(this, model.ExportFileName(), model.stocks);
    });

    LoadBasketList();
}

void frmBaskets::LoadBasketList() {
    model.LoadBasketList();
    ShowBaskets();
}

void frmBaskets::LoadBasketStocks() {
    model.LoadBasketStocks(model.selectedBasketNum);
    ShowStocks();
}

void frmBaskets::ShowBaskets() {
    filling_ = true;
    lvBaskets->clear();
    for (const ManagerBasket& b : model.baskets) {
        auto* item = new QTreeWidgetItem(lvBaskets, QStringList{Q(b.name), Q(b.button), Q(b.type), Q(b.divisor), Q(b.index)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, b.ticked ? Qt::Checked : Qt::Unchecked);
    }
    if (model.basketLine >= 0)
        lvBaskets->setCurrentItem(lvBaskets->topLevelItem(model.basketLine));
    filling_ = false;
    lblBasket->setText(Q(model.heading));
    ShowStocks();
}

void frmBaskets::ShowStocks() {
    lvBasketStocks->clear();
    for (const ManagerStock& s : model.stocks)
        new QTreeWidgetItem(lvBasketStocks, QStringList{Q(s.sym), Q(s.qty), Q(s.dest), Q(s.shares)});
    if (model.stockLine >= 0)
        lvBasketStocks->setCurrentItem(lvBasketStocks->topLevelItem(model.stockLine));
}

void frmBaskets::ShowStockLine(int line, const ManagerStock& s) {
    if (line < 0 || line >= static_cast<int>(model.stocks.size()))
        return;
    model.stocks[line] = s;
    ShowStocks();
}

void frmBaskets::AppendStockLine(const ManagerStock& s) {
    model.stocks.push_back(s);
    new QTreeWidgetItem(lvBasketStocks, QStringList{Q(s.sym), Q(s.qty), Q(s.dest), Q(s.shares)});
}

void frmBaskets::ShowDivisor(const std::string& divisor, const std::string& index) {
    if (model.basketLine < 0)
        return;
    model.baskets[model.basketLine].divisor = divisor;
    model.baskets[model.basketLine].index = index;
    if (QTreeWidgetItem* it = lvBaskets->topLevelItem(model.basketLine)) {
        it->setText(3, Q(divisor));
        it->setText(4, Q(index));
    }
}

void frmBaskets::SyncTicks() {
    for (int i = 0; i < lvBaskets->topLevelItemCount() && i < static_cast<int>(model.baskets.size()); ++i)
        model.baskets[i].ticked = lvBaskets->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void frmBaskets::Closing() {
    if (closed_)
        return;
    closed_ = true;
    SyncTicks();
    model.WriteTicks();
    host_.LoadButtonValues();
    host_.LoadBasketList();
    host_.RefreshStockList();
}

void frmBaskets::closeEvent(QCloseEvent* e) {
    Closing();
    QDialog::closeEvent(e);
}

void frmBaskets::done(int r) {
    Closing();
    QDialog::done(r);
}

} // namespace tvl::bundlex
