// Modal editors open window-modal over the manager and report back through it when they close, so
// no nested event loop holds the manager's state.
#include "addons/Bundlex/dialogs/frmEditors.h"

#include "addons/Bundlex/dialogs/DialogSupport.h"
#include "addons/Bundlex/dialogs/frmBaskets.h"
#include "addons/shared/VbText.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvl::bundlex {

namespace {

QPushButton* Button(const char* text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
QLineEdit* Box(const char* name, QWidget* parent, const char* text = "") {
    auto* e = new QLineEdit(QString::fromUtf8(text), parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}
QComboBox* IndexList(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QStringLiteral("cbIndex"));
    for (const char* t : kIndexTypes)
        c->addItem(QString::fromLatin1(t));
    return c;
}
void Focus(QLineEdit* e) {
    e->setFocus();
    e->selectAll();
}

} // namespace

frmAddBasket::frmAddBasket(BundlexHost& host, frmBaskets* manager) : QDialog(manager), host_(host), manager_(manager) {
    setObjectName(QStringLiteral("frmAddBasket"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Add New Basket"));
    txtBasketName = Box("txtBasketName", this);
    txtButtonName = Box("txtButtonName", this);
    txtDivisor = Box("txtDivisor", this, "1");
    cbIndex = IndexList(this);
    txtSymbol = Box("txtSymbol", this);
    MakeSymbolBox(txtSymbol);
    txtQty = Box("txtQty", this);
    txtDest = new QComboBox(this);
    txtDest->setObjectName(QStringLiteral("txtDest"));
    txtDest->setEditable(true);
    txtDest->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& d : EnabledDests(host_.Core().m_DB, true))
        txtDest->addItem(Q(d));
    txtDest->setEditText(QString());
    cmdAdd = Button("&Add", "cmdAdd", this);
    cmdAdd->setDefault(true);
    lvStocks = new QTreeWidget(this);
    lvStocks->setObjectName(QStringLiteral("lvStocks"));
    lvStocks->setRootIsDecorated(false);
    lvStocks->setHeaderLabels({"Symbol", "Quantity", "Destination"});
    cmdRemove = Button("&Remove Selected", "cmdRemove", this);
    cmdSave = Button("&Save", "cmdSave", this);
    cmdCancel = Button("&Cancel", "cmdCancel", this);
    for (QPushButton* b : {cmdRemove, cmdSave, cmdCancel})
        b->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Basket Name:"), txtBasketName);
    form->addRow(QStringLiteral("Button Name:"), txtButtonName);
    form->addRow(QStringLiteral("Divisor:"), txtDivisor);
    form->addRow(QStringLiteral("Index:"), cbIndex);
    auto* entry = new QGridLayout;
    entry->addWidget(new QLabel(QStringLiteral("Symbol"), this), 0, 0);
    entry->addWidget(new QLabel(QStringLiteral("Quantity"), this), 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("Destination"), this), 0, 2);
    entry->addWidget(txtSymbol, 1, 0);
    entry->addWidget(txtQty, 1, 1);
    entry->addWidget(txtDest, 1, 2);
    entry->addWidget(cmdAdd, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdRemove);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(entry);
    all->addWidget(lvStocks);
    all->addLayout(buttons);
    resize(460, 420);
    setFixedSize(size());
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    connect(cmdAdd, &QPushButton::clicked, this, &frmAddBasket::OnAdd);
    connect(cmdRemove, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* it = lvStocks->currentItem();
        if (!it || !it->isSelected())
            return;
        model.RemoveAt(lvStocks->indexOfTopLevelItem(it));
        delete it;
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmAddBasket::OnSave);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAddBasket::OnAdd() {
    const EditorStop stop = model.AddLine(S(txtSymbol->text()), S(txtQty->text()), S(txtDest->currentText()));
    if (stop.refused()) {
        Tell(this, stop);
        if (model.focus == 3)
            Focus(txtQty);
        else
            txtDest->setFocus();
        return;
    }
    const NewBasketLine& l = model.lines.back();
    new QTreeWidgetItem(lvStocks, QStringList{Q(l.sym), Q(l.qty), Q(l.dest)});
    txtSymbol->clear();
    txtQty->clear();
    txtDest->setEditText(QString());
    txtSymbol->setFocus();
}

void frmAddBasket::OnSave() {
    const EditorStop stop = model.Save(host_.Core(), S(txtBasketName->text()), S(txtButtonName->text()),
                                       S(txtDivisor->text()), S(cbIndex->currentText()));
    if (stop.refused()) {
        Tell(this, stop);
        if (model.focus == 1)
            Focus(txtBasketName);
        else if (model.focus == 2)
            Focus(txtButtonName);
        else if (model.focus == 5)
            Focus(txtDivisor);
        return;
    }
    if (manager_)
        manager_->LoadBasketList();
    accept();
}

frmStockDialog::frmStockDialog(BundlexHost& host, frmBaskets* manager, std::int32_t basketNum, bool edit)
    : QDialog(manager), host_(host), manager_(manager), basketNum_(basketNum) {
    setObjectName(QString::fromLatin1(edit ? "frmEditStock" : "frmAddStock"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(edit ? "Edit Stock" : "Add Stock"));
    txtSymbol = Box("txtSymbol", this);
    MakeSymbolBox(txtSymbol);
    txtQty = Box("txtQty", this, "0");
    txtQty->setAlignment(Qt::AlignRight);
    cboDest = new QComboBox(this);
    cboDest->setObjectName(QString::fromLatin1(edit ? "txtDest" : "cboDest"));
    for (const auto& d : EnabledDests(host_.Core().m_DB, false))
        cboDest->addItem(Q(d));
    cboDest->setCurrentIndex(-1);
    txtIndexShares = Box("txtIndexShares", this, "0");
    txtIndexShares->setAlignment(Qt::AlignRight);
    cmdMain = Button(edit ? "Save" : "Add", edit ? "cmdSave" : "cmdAdd", this);
    cmdMain->setDefault(true);
    cmdCancel = Button("Cancel", "cmdCancel", this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Symbol:"), txtSymbol);
    form->addRow(QStringLiteral("Quantity:"), txtQty);
    form->addRow(QStringLiteral("Destination:"), cboDest);
    form->addRow(QStringLiteral("Index Shares:"), txtIndexShares);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdMain);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(buttons);
    MakeToolWindow(this);
    connect(cmdMain, &QPushButton::clicked, this, edit ? &frmStockDialog::OnSave : &frmStockDialog::OnAdd);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmStockDialog::OnAdd() {
    ManagerStock shown;
    const EditorStop stop = AddStockRow(host_.Core().m_DB, basketNum_, S(txtSymbol->text()), S(txtQty->text()),
                                        S(cboDest->currentText()), S(txtIndexShares->text()), &shown);
    if (stop.refused()) {
        Tell(this, stop);
        return;
    }
    if (manager_)
        manager_->AppendStockLine(shown);
    txtSymbol->clear();
    txtQty->setText(QStringLiteral("0"));
    txtIndexShares->setText(QStringLiteral("0"));
    txtSymbol->setFocus();
}

void frmStockDialog::OnSave() {
    ManagerStock shown;
    const EditorStop stop = EditStockRow(host_.Core().m_DB, basketNum_, record, S(txtSymbol->text()),
                                         S(txtQty->text()), S(cboDest->currentText()), S(txtIndexShares->text()), &shown);
    if (stop.refused()) {
        Tell(this, stop);
        if (stop.title == "Symbol")
            return;
        reject();
        return;
    }
    if (manager_)
        manager_->ShowStockLine(line, shown);
    accept();
}

frmEditDivisor::frmEditDivisor(BundlexHost& host, frmBaskets* manager, const ManagerBasket& b)
    : QDialog(manager), host_(host), manager_(manager), name_(b.name) {
    setObjectName(QStringLiteral("frmEditDivisor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Edit Basket"));
    txtBasketName = Box("txtBasketName", this);
    txtBasketName->setText(Q(b.name));
    txtBasketName->setEnabled(false);
    txtButtonName = Box("txtButtonName", this);
    txtButtonName->setText(Q(b.button));
    txtButtonName->setEnabled(false);
    txtDivisor = Box("txtDivisor", this);
    txtDivisor->setText(Q(addons::ShortestDecimal(addons::Val(b.divisor))));
    cbIndex = IndexList(this);
    cbIndex->setCurrentIndex(cbIndex->findText(Q(b.index)));
    butOK = Button("Save", "butOK", this);
    butOK->setDefault(true);
    butCancel = Button("Cancel", "butCancel", this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Basket Name:"), txtBasketName);
    form->addRow(QStringLiteral("Button Name:"), txtButtonName);
    form->addRow(QStringLiteral("Divisor:"), txtDivisor);
    form->addRow(QStringLiteral("Index:"), cbIndex);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butOK);
    buttons->addWidget(butCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(buttons);
    MakeToolWindow(this);
    txtDivisor->selectAll();
    txtDivisor->setFocus();
    connect(butOK, &QPushButton::clicked, this, &frmEditDivisor::OnSave);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmEditDivisor::OnSave() {
    std::string shown;
    const EditorStop stop =
        SaveDivisor(host_.Core().Maps, name_, S(txtDivisor->text()), S(cbIndex->currentText()), &shown);
    if (stop.refused()) {
        Tell(this, stop);
        Focus(txtDivisor);
        return;
    }
    if (manager_)
        manager_->ShowDivisor(shown, S(cbIndex->currentText()));
    accept();
}

namespace {
template <class D>
D* ShowModal(D* d, QWidget* opener) {
    PlaceBesideOpener(d, opener);
    d->setWindowModality(Qt::WindowModal);
    d->show();
    d->activateWindow();
    return d;
}
} // namespace

frmAddBasket* OpenAddBasket(frmBaskets* manager, BundlexHost& host) {
    auto* d = static_cast<frmAddBasket*>(OpenDialogOf(manager, "frmAddBasket"));
    if (!d)
        d = new frmAddBasket(host, manager);
    PlaceBesideOpener(d, manager);
    d->show();
    d->raise();
    d->activateWindow();
    d->txtBasketName->setFocus();
    return d;
}

frmStockDialog* OpenAddStock(frmBaskets* manager, BundlexHost& host, std::int32_t basketNum) {
    auto* d = new frmStockDialog(host, manager, basketNum, false);
    QObject::connect(d, &QDialog::finished, manager, [manager] { manager->LoadBasketStocks(); });
    ShowModal(d, manager);
    d->txtSymbol->setFocus();
    return d;
}

frmStockDialog* OpenEditStock(frmBaskets* manager, BundlexHost& host, std::int32_t basketNum, int line,
                              const ManagerStock& s) {
    auto* d = new frmStockDialog(host, manager, basketNum, true);
    d->line = line;
    d->record = s.record;
    d->txtSymbol->setText(Q(s.sym));
    d->txtQty->setText(Q(std::to_string(addons::ToLong(addons::Val(s.qty)).value_or(0))));
    d->txtIndexShares->setText(Q(std::to_string(addons::ToLong(addons::Val(s.shares)).value_or(0))));
    d->cboDest->setCurrentIndex(d->cboDest->findText(Q(s.dest)));
    ShowModal(d, manager);
    d->txtSymbol->setFocus();
    return d;
}

frmEditDivisor* OpenEditDivisor(frmBaskets* manager, BundlexHost& host, const ManagerBasket& basket) {
    auto* d = new frmEditDivisor(host, manager, basket);
    ShowModal(d, manager);
    d->txtDivisor->setFocus();
    d->txtDivisor->selectAll();
    return d;
}

} // namespace tvl::bundlex
