// Drop-down editors for the spread pane's cells: the id of the chosen entry is stored before its
// text, so the text's change signal finds the id already there.
#include "FrontEnd/Zari/optchain/ui/OcChoiceDelegate.h"
#include "gui/skin/ComboPopups.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tvl::optchain {

// Lets a cell be edited through a list of choices, or through Qt's plain editor when the callback
// is unset or gives no choices. The editor is filled by setEditorData and written back by
// setModelData; both recognise the plain one by the failed cast to QComboBox and leave it to the
// base class. Each editor made here raises m_nOpen and destroyEditor lowers it, which is what Open
// reports.
QWidget* COcChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    bool typed = false;
    const std::vector<spreads::Choice> choices = m_Choices ? m_Choices(index, typed) : std::vector<spreads::Choice>{};
    ++m_nOpen;
    if (choices.empty())
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->setObjectName("OcCellChoices");
    tvlgui::SetComboEditable(box, typed);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const spreads::Choice& c : choices)
        box->addItem(QString::fromStdString(c.Text), c.Id);
    return box;
}

void COcChoiceDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (m_nOpen > 0)
        --m_nOpen;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void COcChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const int at = box->findText(text);
    // A text outside the list can be shown only by an editable box; a list-only box stays on its
    // first entry.
    if (at >= 0)
        box->setCurrentIndex(at);
    else if (box->isEditable())
        box->setEditText(text);
}

void COcChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString text = box->currentText();
    // Searched by text because typed text need not agree with the box's current index. Text that
    // isn't in the list is stored with id 0.
    const int at = box->findText(text);
    {
        // Silences the model for the id alone. The block ends before the text is written, so
        // listeners get one change signal per edit.
        const QSignalBlocker quiet(model);
        model->setData(index, at >= 0 ? box->itemData(at).toInt() : 0, Qt::UserRole);
    }
    model->setData(index, text, Qt::EditRole);
}

} // namespace tvl::optchain
