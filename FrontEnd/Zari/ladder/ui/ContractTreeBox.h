// The ladder's contract picker: a drop-down box whose list is the contract tree (market, exchange,
// product, contract); a branch opens in place and only a contract item is picked.
#pragma once
#include <QComboBox>
#include <QString>

#include <functional>
#include <string>

class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace tvl::ladder {

class CContractTree;
struct ContractNode;

class CContractTreeBox : public QComboBox {
    Q_OBJECT
public:
    explicit CContractTreeBox(QWidget* parent = nullptr);

    // Deletes every item, then adds the tree's levels; contract items carry their symbol and path.
    void Fill(const CContractTree& tree);
    // Selects the item of a "|" path and shows the path with " - " between its levels; false (and
    // nothing shown) when the tree has no such item.
    bool SelectPath(const std::string& path);
    // The item of a path, or null.
    QStandardItem* ItemOfPath(const std::string& path) const;
    static std::string PathOf(const QStandardItem* item);
    std::string SelectedPath() const { return selectedPath_; }
    // The text the closed box shows.
    QString ShownText() const { return shown_; }
    QTreeView* Tree() const { return tree_; }
    QStandardItemModel* Model() const { return model_; }

    // Called before the list opens (a window opened before the futures lists came fills it then).
    std::function<void()> beforePopup;

    void showPopup() override;
    void hidePopup() override;

signals:
    // The trader picked a contract item.
    void contractPicked(const QString& symbol, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void AddChildren(QStandardItem* parent, const ContractNode& node);
    // A contract item is picked; a branch opens or closes and the list stays open.
    bool Activate(const QModelIndex& index);

    QStandardItemModel* model_ = nullptr;
    QTreeView* tree_ = nullptr;
    QString shown_;
    std::string selectedPath_;
    bool keepOpen_ = false;
};

} // namespace tvl::ladder
