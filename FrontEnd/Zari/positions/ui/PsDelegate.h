// Paints a position cell: the skin's alternating backgrounds, the totals colour, the text colour
// of the column's sign rule, right-aligned numbers falling back to the left when too wide, grid
// lines, the bid-x-ask size cell, the spread expander and the drop mark.
#pragma once
#include <QStyledItemDelegate>

#include "FrontEnd/Zari/positions/core/PosListModel.h"

namespace tvl::positions {

class CPsDelegate : public QStyledItemDelegate {
public:
    CPsDelegate(CPosListModel& model, bool totals, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), model_(model), totals_(totals) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    static QColor ToColor(Colour c);
    // Whether the window is active (selected rows are highlighted only then).
    bool active = true;

private:
    CPosListModel& model_;
    bool totals_;
};

} // namespace tvl::positions
