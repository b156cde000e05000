// Heading texts and tints of a desk pane's grid for its column filter.
#include "FrontEnd/Zari/desk/ui/DeskFilterOwner.h"

#include <QTableWidget>

namespace {
// The grid's filter tint on a filtered heading.
const QColor kFilterTint(0x30, 0x48, 0x70);
} // namespace

CDeskFilterOwner::CDeskFilterOwner(QTableWidget& grid, const tvl::cache::ICacheHost& host)
    : CHeaderFilterOwner(&grid, nullptr, host), m_grid(grid)
{
}

int CDeskFilterOwner::HeadingCount() const { return m_grid.columnCount(); }

std::string CDeskFilterOwner::HeadingText(int item) const
{
    // Qt returns null for a column that was never given a header item, so such a column reads as
    // an empty text.
    const QTableWidgetItem* h = m_grid.horizontalHeaderItem(item);
    return h ? h->text().toStdString() : std::string();
}

void CDeskFilterOwner::SetHeadingText(int item, const std::string& text)
{
    if (QTableWidgetItem* h = m_grid.horizontalHeaderItem(item))
        h->setText(QString::fromStdString(text));
}

void CDeskFilterOwner::SetHeadingFiltered(int item, bool filtered)
{
    if (QTableWidgetItem* h = m_grid.horizontalHeaderItem(item)) {
        // The flag in UserRole is the state that IsFiltered reads back, while the background is
        // only its display. An empty brush brings back the plain heading.
        h->setData(Qt::UserRole, filtered);
        h->setBackground(filtered ? QBrush(kFilterTint) : QBrush());
    }
}

bool CDeskFilterOwner::IsFiltered(int item) const
{
    const QTableWidgetItem* h = m_grid.horizontalHeaderItem(item);
    // A heading that was never marked holds an invalid QVariant, which toBool turns into false.
    return h && h->data(Qt::UserRole).toBool();
}
