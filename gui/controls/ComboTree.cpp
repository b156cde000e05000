// The tree combo box: items kept in a standard item model under their path levels, the popup a
// tree view (built at the list's first use) whose clicks and Enter keys the box handles itself.
#include "gui/controls/ComboTree.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {
constexpr int kDataRole = Qt::UserRole;
// A branch opened before the tree is built: the tree opens it when it is made.
constexpr int kOpenRole = Qt::UserRole + 1;
constexpr int kMinimumCharacters = 12;

// Opens the branches under item that were opened before the tree existed.
void OpenMarkedBranches(QTreeView* tree, QStandardItem* item)
{
    for (int r = 0; r < item->rowCount(); ++r) {
        QStandardItem* child = item->child(r);
        if (child->data(kOpenRole).isValid()) {
            tree->setExpanded(child->index(), child->data(kOpenRole).toBool());
            child->setData(QVariant(), kOpenRole);
        }
        OpenMarkedBranches(tree, child);
    }
}

std::string Shown(std::string path)
{
    for (std::size_t p = path.find('|'); p != std::string::npos; p = path.find('|', p + 3))
        path.replace(p, 1, " - ");
    return path;
}

// The levels of a path; empty when the path or one of its levels is empty.
std::vector<QString> Levels(const std::string& path)
{
    std::vector<QString> levels;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = path.find('|', from);
        const std::string level = path.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (level.empty())
            return {};
        levels.push_back(QString::fromStdString(level));
        if (bar == std::string::npos)
            return levels;
        from = bar + 1;
    }
}

QStandardItem* ChildOf(QStandardItem* at, const QString& text)
{
    for (int r = 0; r < at->rowCount(); ++r)
        if (at->child(r)->text() == text)
            return at->child(r);
    return nullptr;
}
} // namespace

ComboTree::ComboTree(QWidget* parent) : QComboBox(parent)
{
    model_ = new QStandardItemModel(this);
    setModel(model_);
    setMinimumContentsLength(kMinimumCharacters);
}

void ComboTree::BuildTree()
{
    if (tree_ != nullptr)
        return;
    tree_ = new QTreeView(this);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    tree_->setItemsExpandable(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    setView(tree_);
    // Installed after the box's own popup filters, so these see the clicks and keys first.
    tree_->viewport()->installEventFilter(this);
    tree_->installEventFilter(this);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    OpenMarkedBranches(tree_, model_->invisibleRootItem());
    if (QStandardItem* item = ItemOfPath(selectedPath_))
        SetCurrentItem(item->index());
}

QTreeView* ComboTree::Tree()
{
    BuildTree();
    return tree_;
}

QSize ComboTree::sizeHint() const
{
    if (tree_ != nullptr)
        return QComboBox::sizeHint();
    // Room for the minimum characters and an icon, at least a line of text or an icon high, with
    // the style's frame and arrow around it.
    const QFontMetrics fm = fontMetrics();
    const QSize icon = iconSize();
    QSize content(kMinimumCharacters * fm.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
                  std::max(qCeil(QFontMetricsF(font()).height()), 14) + 2);
    content.setHeight(std::max(content.height(), icon.height() + 2));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, content, this);
}

QSize ComboTree::minimumSizeHint() const
{
    return tree_ != nullptr ? QComboBox::minimumSizeHint() : sizeHint();
}

void ComboTree::SetCurrentItem(const QModelIndex& index)
{
    // The box's current item lives under the root it is given; the popup shows the whole tree.
    setRootModelIndex(index.parent());
    setCurrentIndex(index.row());
    setRootModelIndex(QModelIndex());
    tree_->setCurrentIndex(index);
}

void ComboTree::DeleteAllItems()
{
    model_->clear();
    if (tree_ != nullptr)
        setRootModelIndex(QModelIndex());
    setCurrentIndex(-1);
    shown_.clear();
    selectedPath_.clear();
    setToolTip(QString());
    update();
}

QStandardItem* ComboTree::AddItem(const std::string& path)
{
    const std::vector<QString> levels = Levels(path);
    if (levels.empty())
        return nullptr;
    QStandardItem* at = model_->invisibleRootItem();
    for (const QString& level : levels) {
        QStandardItem* next = ChildOf(at, level);
        if (next == nullptr) {
            next = new QStandardItem(level);
            next->setEditable(false);
            if (at != model_->invisibleRootItem())
                at->setSelectable(false);  // a branch only opens
            at->appendRow(next);
        }
        at = next;
    }
    return at;
}

QStandardItem* ComboTree::ItemOfPath(const std::string& path) const
{
    const std::vector<QString> levels = Levels(path);
    if (levels.empty())
        return nullptr;
    QStandardItem* at = model_->invisibleRootItem();
    for (const QString& level : levels)
        if ((at = ChildOf(at, level)) == nullptr)
            return nullptr;
    return at;
}

void ComboTree::SetItemText(QStandardItem* item, const std::string& text)
{
    if (item != nullptr)
        item->setText(QString::fromStdString(text));
}

std::string ComboTree::GetItemText(const QStandardItem* item)
{
    return item == nullptr ? std::string() : item->text().toStdString();
}

void ComboTree::SetItemDataText(QStandardItem* item, const std::string& data)
{
    if (item != nullptr)
        item->setData(QString::fromStdString(data), kDataRole);
}

std::string ComboTree::GetItemDataText(const QStandardItem* item)
{
    return item == nullptr ? std::string() : item->data(kDataRole).toString().toStdString();
}

std::string ComboTree::PathOf(const QStandardItem* item)
{
    std::string path;
    for (const QStandardItem* i = item; i != nullptr; i = i->parent())
        path = path.empty() ? i->text().toStdString() : i->text().toStdString() + "|" + path;
    return path;
}

bool ComboTree::ItemHasChildren(const QStandardItem* item) { return item != nullptr && item->hasChildren(); }

void ComboTree::SortChildren(QStandardItem* item)
{
    QStandardItem* parent = item == nullptr ? model_->invisibleRootItem() : item;
    std::vector<QList<QStandardItem*>> rows;
    while (parent->rowCount() > 0)
        rows.push_back(parent->takeRow(0));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.front()->text().toStdString() < b.front()->text().toStdString();
    });
    for (auto& row : rows)
        parent->appendRow(row);
}

void ComboTree::Expand(QStandardItem* item, bool expand)
{
    if (item == nullptr)
        return;
    if (tree_ != nullptr)
        tree_->setExpanded(item->index(), expand);
    else
        item->setData(expand, kOpenRole);
}

bool ComboTree::SelectPath(const std::string& path)
{
    QStandardItem* item = ItemOfPath(path);
    if (item == nullptr)
        return false;
    // Without the tree the box's current item waits for it: the tree is built with it.
    if (tree_ != nullptr)
        SetCurrentItem(item->index());
    selectedPath_ = path;
    shown_ = QString::fromStdString(Shown(path));
    setToolTip(shown_);
    update();
    return true;
}

void ComboTree::showPopup()
{
    BuildTree();
    if (beforePopup)
        beforePopup();
    // The list opens on the picked item with its branches open.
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

bool ComboTree::Activate(const QModelIndex& index)
{
    if (!index.isValid())
        return false;
    if (model_->hasChildren(index)) {
        tree_->setExpanded(index, !tree_->isExpanded(index));
        return true;  // the list stays open
    }
    const QString path = QString::fromStdString(PathOf(model_->itemFromIndex(index)));
    const QString data = index.data(kDataRole).toString();
    QComboBox::hidePopup();
    SelectPath(path.toStdString());
    emit itemPicked(data, path);
    return true;
}

void ComboTree::keyPressEvent(QKeyEvent* event)
{
    BuildTree();
    QComboBox::keyPressEvent(event);
}

#if QT_CONFIG(wheelevent)
void ComboTree::wheelEvent(QWheelEvent* event)
{
    BuildTree();
    QComboBox::wheelEvent(event);
}
#endif

bool ComboTree::eventFilter(QObject* watched, QEvent* event)
{
    if (tree_ == nullptr)
        return QComboBox::eventFilter(watched, event);
    if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        const QModelIndex index = tree_->indexAt(m->position().toPoint());
        if (!index.isValid())
            return false;
        if (m->position().x() < tree_->visualRect(index).x())
            return true;  // the branch arrow: the tree opened or closed it on the press
        return Activate(index);
    }
    if (watched == tree_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return QComboBox::eventFilter(watched, event);
        // The box's popup closes on Enter while the key is still a shortcut candidate; claiming
        // the key here lets a branch open with the list kept open.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        return Activate(tree_->currentIndex());
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboTree::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText = shown_;
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
