// The contract picker over the tree combo box: the contract tree copied in by paths, and a picked
// leaf passed on only when it is a contract (a product without contracts picks nothing).
#include "FrontEnd/Zari/ladder/ui/ContractTreeBox.h"

#include "FrontEnd/Zari/ladder/model/DomeContracts.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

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

QString CContractTreeBox::LabelText() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The label is drawn a little inside the edit field.
    constexpr int kLabelMargins = 6;
    const int room = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width();
    return QFontMetrics(font()).elidedText(ShownText(), Qt::ElideMiddle, room - kLabelMargins);
}

void CContractTreeBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText = LabelText();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

} // namespace tvl::ladder
