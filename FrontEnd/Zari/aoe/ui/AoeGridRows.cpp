// The rows of the advanced order entry's grids, shared by the staged and the child order pane.
#include "FrontEnd/Zari/aoe/ui/AoeGridRows.h"

#include <QMetaObject>
#include <QTableWidget>

// Fills the grids from callbacks and tells those fills from the trader's edits by the caller's
// filling flag: the fill functions raise it, and AoeEditedRow answers -1 while it is up.
// AoeAfterEdit postpones the redraw that an edit calls for. AoeRgb splits a packed colour, so
// 0x1880FF gives 24, 128, 255.
QColor AoeRgb(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void AoeShowRows(QTableWidget& grid, bool& filling, int count, const std::function<void(int)>& showRow)
{
    filling = true;
    grid.setRowCount(count);
    for (int r = 0; r < count; ++r)
        showRow(r);
    filling = false;
}

void AoeShowRow(QTableWidget& grid, bool& filling, int r, int columns,
                const std::function<AoeCellLook(int)>& lookOf)
{
    // Restored at the end and not simply cleared, since this may run within AoeShowRows, which
    // needs the flag up until its last row.
    const bool was = filling;
    filling = true;
    const QColor stripe = (r + 1) % 2 ? QColor(24, 24, 24) : QColor(12, 12, 12);
    for (int g = 0; g < columns; ++g) {
        const AoeCellLook look = lookOf(g);
        auto* it = new QTableWidgetItem;
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (look.Tick) {
            if (look.Tickable)
                f |= Qt::ItemIsUserCheckable;
            it->setCheckState(look.Ticked ? Qt::Checked : Qt::Unchecked);
        } else {
            it->setText(QString::fromStdString(look.Text));
            if (look.Editable)
                f |= Qt::ItemIsEditable;
        }
        it->setFlags(f);
        it->setTextAlignment(look.Align | Qt::AlignVCenter);
        it->setBackground(look.Back ? AoeRgb(*look.Back) : stripe);
        it->setForeground(AoeRgb(look.Fore));
        grid.setItem(r, g, it);
    }
    filling = was;
}

int AoeEditedRow(const QTableWidgetItem* item, bool filling, int rows)
{
    if (filling || !item)
        return -1;
    const int r = item->row();
    return r >= 0 && r < rows ? r : -1;
}

void AoeAfterEdit(QObject& pane, std::function<void()> show)
{
    // Queued, so show runs from the event loop after the change handler has returned; Qt drops the
    // call if pane is destroyed first.
    QMetaObject::invokeMethod(&pane, std::move(show), Qt::QueuedConnection);
}
