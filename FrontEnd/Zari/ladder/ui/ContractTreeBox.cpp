// The contract picker over the tree combo box: the contract tree copied in by paths, and a picked
// leaf passed on only when it is a contract (a product without contracts picks nothing).
#include "FrontEnd/Zari/ladder/ui/ContractTreeBox.h"

#include "FrontEnd/Zari/ladder/model/DomeContracts.h"

namespace tvl::ladder {

CContractTreeBox::CContractTreeBox(QWidget* parent) : ComboTree(parent)
{
    connect(this, &ComboTree::itemPicked, this, [this](const QString& symbol, const QString& path) {
        if (!symbol.isEmpty())
            emit contractPicked(symbol, path);
    });
}

void CContractTreeBox::AddChildren(const ContractNode& node)
{
    for (const auto& c : node.children) {
        QStandardItem* item = AddItem(CContractTree::PathOf(c.get()));
        if (!c->data.empty())
            SetItemDataText(item, c->data);
        AddChildren(*c);
        if (c->expanded)
            Expand(item);
    }
}

void CContractTreeBox::Fill(const CContractTree& tree)
{
    DeleteAllItems();
    AddChildren(tree.Root());
}

} // namespace tvl::ladder
