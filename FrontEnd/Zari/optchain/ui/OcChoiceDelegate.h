// COcChoiceDelegate: the spread pane's cell editor: a drop-down of the cell's choices (typed text
// too where the cell takes it), whose chosen text id travels with the text in the item's user role.
#pragma once
#include "FrontEnd/Zari/optchain/spreads/OcSpreadChoices.h"

#include <QStyledItemDelegate>
#include <functional>
#include <vector>

namespace tvl::optchain {

class COcChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The cell's choices (none: a plain text editor) and whether other text may be typed.
    using ChoicesFn = std::function<std::vector<spreads::Choice>(const QModelIndex&, bool& typed)>;
    COcChoiceDelegate(ChoicesFn choices, QObject* parent) : QStyledItemDelegate(parent), m_Choices(std::move(choices)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // True while one of its editors is open.
    bool Open() const { return m_nOpen > 0; }

private:
    ChoicesFn m_Choices;
    mutable int m_nOpen = 0;
};

} // namespace tvl::optchain
