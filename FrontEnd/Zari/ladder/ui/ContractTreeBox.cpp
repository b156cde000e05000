// The contract picker's tree drop-down: the contract tree as a model, a branch that opens in
// place on a click or Enter, a contract that is picked and shown by its path.
#include "FrontEnd/Zari/ladder/ui/ContractTreeBox.h"

#include "FrontEnd/Zari/ladder/model/DomeContracts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>

#include <algorithm>

namespace tvl::ladder {

namespace {
constexpr int kSymbolRole = Qt::UserRole;
constexpr int kPathRole = Qt::UserRole + 1;

std::string Shown(std::string path)
{
    for (std::size_t p = path.find('|'); p != std::string::npos; p = path.find('|', p + 3))
        path.replace(p, 1, " - ");
    return path;
}
} // namespace

CContractTreeBox::CContractTreeBox(QWidget* parent) : QComboBox(parent)
{
    model_ = new QStandardItemModel(this);
    tree_ = new QTreeView(this);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    tree_->setItemsExpandable(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    setModel(model_);
    setView(tree_);
    tree_->viewport()->installEventFilter(this);
    tree_->installEventFilter(this);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
}

void CContractTreeBox::AddChildren(QStandardItem* parent, const ContractNode& node)
{
    for (const auto& c : node.children) {
        auto* item = new QStandardItem(QString::fromStdString(c->text));
        if (!c->data.empty()) {
            item->setData(QString::fromStdString(c->data), kSymbolRole);
            item->setData(QString::fromStdString(CContractTree::PathOf(c.get())), kPathRole);
        } else {
            item->setSelectable(false);  // a branch only opens
        }
        parent->appendRow(item);
        AddChildren(item, *c);
        if (c->expanded)
            tree_->expand(item->index());
    }
}

void CContractTreeBox::Fill(const CContractTree& tree)
{
    model_->clear();
    AddChildren(model_->invisibleRootItem(), tree.Root());
    setRootModelIndex(QModelIndex());
    setCurrentIndex(-1);
    shown_.clear();
    selectedPath_.clear();
    update();
}

std::string CContractTreeBox::PathOf(const QStandardItem* item)
{
    std::string path;
    for (const QStandardItem* i = item; i != nullptr; i = i->parent())
        path = path.empty() ? i->text().toStdString() : i->text().toStdString() + "|" + path;
    return path;
}

QStandardItem* CContractTreeBox::ItemOfPath(const std::string& path) const
{
    QStandardItem* at = model_->invisibleRootItem();
    std::size_t from = 0;
    while (at != nullptr && from <= path.size()) {
        const std::size_t bar = path.find('|', from);
        const QString level = QString::fromStdString(path.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        QStandardItem* next = nullptr;
        for (int r = 0; r < at->rowCount() && next == nullptr; ++r)
            if (at->child(r)->text() == level)
                next = at->child(r);
        at = next;
        if (bar == std::string::npos)
            return at;
        from = bar + 1;
    }
    return nullptr;
}

bool CContractTreeBox::SelectPath(const std::string& path)
{
    QStandardItem* item = path.empty() ? nullptr : ItemOfPath(path);
    if (item == nullptr)
        return false;
    const QModelIndex index = item->index();
    // The box's current item lives under the root it is given; the popup shows the whole tree.
    setRootModelIndex(index.parent());
    setCurrentIndex(index.row());
    setRootModelIndex(QModelIndex());
    tree_->setCurrentIndex(index);
    selectedPath_ = path;
    shown_ = QString::fromStdString(Shown(path));
    setToolTip(shown_);
    update();
    return true;
}

void CContractTreeBox::showPopup()
{
    if (beforePopup)
        beforePopup();
    // The list opens on the picked contract with its branches open.
    if (QStandardItem* item = ItemOfPath(selectedPath_)) {
        for (QStandardItem* p = item->parent(); p != nullptr; p = p->parent())
            tree_->expand(p->index());
        tree_->setCurrentIndex(item->index());
    }
    QComboBox::showPopup();
    // The box sizes its list by the top level alone; the tree opens further inside it.
    if (QWidget* popup = tree_->parentWidget()) {
        const int row = std::max(tree_->sizeHintForRow(0), fontMetrics().height() + 4);
        popup->resize(std::max(popup->width(), 340), row * 16 + 8);
    }
}

void CContractTreeBox::hidePopup()
{
    if (keepOpen_) {
        keepOpen_ = false;
        return;
    }
    QComboBox::hidePopup();
}

bool CContractTreeBox::Activate(const QModelIndex& index)
{
    if (!index.isValid())
        return false;
    if (model_->hasChildren(index)) {
        tree_->setExpanded(index, !tree_->isExpanded(index));
        return true;  // the list stays open
    }
    const QString symbol = index.data(kSymbolRole).toString();
    const QString path = index.data(kPathRole).toString();
    if (symbol.isEmpty())
        return true;
    QComboBox::hidePopup();
    SelectPath(path.toStdString());
    emit contractPicked(symbol, path);
    return true;
}

bool CContractTreeBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        const QModelIndex index = tree_->indexAt(m->position().toPoint());
        // A click on a branch's arrow is the tree's own; elsewhere on a row the box decides.
        if (!index.isValid())
            return false;
        if (m->position().x() < tree_->visualRect(index).x())
            return true;  // the branch arrow: the tree opened or closed it on the press
        return Activate(index);
    }
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return Activate(tree_->currentIndex());
    }
    return QComboBox::eventFilter(watched, event);
}

void CContractTreeBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText = shown_;
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

} // namespace tvl::ladder
