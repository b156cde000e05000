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

signals:
    // The trader picked a contract item.
    void contractPicked(const QString& symbol, const QString& path);

private:
    void AddChildren(const ContractNode& node);
};

} // namespace tvl::ladder
