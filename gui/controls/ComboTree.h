// A combo box whose drop-down is a tree: items are added by "|"-separated paths, a branch opens in
// place and keeps the list open, only a leaf is picked, and the closed box shows the picked path.
// The tree and the pop-up around it are built when the list is first wanted.
#pragma once
#include <QComboBox>
#include <QString>

#include <functional>
#include <string>

class QStandardItem;
class QStandardItemModel;
class QTreeView;

class ComboTree : public QComboBox {
    Q_OBJECT
public:
    explicit ComboTree(QWidget* parent = nullptr);

    // Removes every item and the selection.
    void DeleteAllItems();
    // The item of a "|" path, its missing levels created; null for an empty path or an empty level.
    QStandardItem* AddItem(const std::string& path);
    // The item of a path, or null when a level is missing.
    QStandardItem* ItemOfPath(const std::string& path) const;

    // The item's own text (one level of its path) and the caller's data text.
    static void SetItemText(QStandardItem* item, const std::string& text);
    static std::string GetItemText(const QStandardItem* item);
    static void SetItemDataText(QStandardItem* item, const std::string& data);
    static std::string GetItemDataText(const QStandardItem* item);
    // The levels from the top down to the item, "|" between them.
    static std::string PathOf(const QStandardItem* item);
    static bool ItemHasChildren(const QStandardItem* item);

    // Orders an item's children by text, byte by byte, equal texts keeping their order; null sorts
    // the top level.
    void SortChildren(QStandardItem* item);
    // Opens or closes an item's branch in the list.
    void Expand(QStandardItem* item, bool expand = true);

    // Selects the item of a path and shows the path with " - " between its levels; false (the
    // selection kept) when no item has that path.
    bool SelectPath(const std::string& path);
    std::string SelectedPath() const { return selectedPath_; }
    // The text the closed box shows.
    QString ShownText() const { return shown_; }
    // The drop-down's tree, built by this call if the list has not been wanted yet.
    QTreeView* Tree();
    QStandardItemModel* Model() const { return model_; }

    // Called before the list opens, so an owner can fill the tree late.
    std::function<void()> beforePopup;

    void showPopup() override;
    // Until the tree is built the box keeps Qt's default size policy, whose change would build the
    // pop-up; its sizes are then those the policy the tree brings gives (twelve characters and an icon).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user picked a leaf: its data text and its path.
    void itemPicked(const QString& data, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Keys and the wheel move the box's current item among the list's: the tree is built first, so
    // that they start from the picked item as they always did.
    void keyPressEvent(QKeyEvent* event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override;
#endif

private:
    void BuildTree();
    // The box's own current item (what the list opens on): the item of the picked path.
    void SetCurrentItem(const QModelIndex& index);
    // A leaf is picked; a branch opens or closes and the list stays open.
    bool Activate(const QModelIndex& index);

    QStandardItemModel* model_ = nullptr;
    QTreeView* tree_ = nullptr;
    QString shown_;
    std::string selectedPath_;
};
