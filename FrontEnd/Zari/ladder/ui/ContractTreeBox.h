// The ladder's contract picker: the tree combo box filled from the contract tree (market,
// exchange, product, contract); picking a contract item announces its symbol and path.
#pragma once
#include "gui/controls/ComboTree.h"

namespace tvl::ladder {

class CContractTree;
struct ContractNode;

class CContractTreeBox : public ComboTree {
    Q_OBJECT
public:
    explicit CContractTreeBox(QWidget* parent = nullptr);

    // Deletes every item, then adds the tree's items by their paths; contract items carry their symbol.
    void Fill(const CContractTree& tree);
    // The text the closed box paints: the picked path, shortened in its middle when the box is too
    // narrow for it, so the contract and its month at the end still read (the tooltip holds it whole).
    QString LabelText() const;

signals:
    // The trader picked a contract item.
    void contractPicked(const QString& symbol, const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AddChildren(const ContractNode& node);
};

} // namespace tvl::ladder
