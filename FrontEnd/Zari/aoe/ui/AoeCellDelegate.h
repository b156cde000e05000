// CAoeCellDelegate: the in-place editors of both grids of the advanced order entry window: a drop
// list where the cell has choices (editable where the cell takes free text), a line edit elsewhere.
#pragma once
#include <QComboBox>
#include <QStyledItemDelegate>

#include <functional>
#include <string>
#include <vector>

#include "gui/skin/ComboPopups.h"

// In-place editors: a drop list where the cell has choices, a line edit elsewhere.
class CAoeCellDelegate : public QStyledItemDelegate {
public:
    using Choices = std::function<std::vector<std::string>(int row, int gridColumn, bool& free)>;
    CAoeCellDelegate(Choices choices, QObject* parent) : QStyledItemDelegate(parent), m_choices(std::move(choices)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        bool free = false;
        const std::vector<std::string> list = m_choices(index.row(), index.column(), free);
        if (list.empty() && !free)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        tvlgui::SetComboEditable(combo, free);
        for (const std::string& s : list)
            combo->addItem(QString::fromStdString(s));
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QString t = index.data().toString();
            const int at = combo->findText(t);
            if (at >= 0)
                combo->setCurrentIndex(at);
            else if (combo->isEditable())
                combo->setEditText(t);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, combo->currentText());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    Choices m_choices;
};
