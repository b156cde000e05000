// The tick-size view's widgets: three columns (market centred, numbers right-aligned), the dark
// rows of one market, and OK or Cancel to close.
#include "FrontEnd/Zari/dialogs/TickSizeDlg.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvl::dialogs {

CTickSizeDlg::CTickSizeDlg(QWidget* parent, std::string decimalSep, std::string thousandSep)
    : QDialog(parent), m_dec(std::move(decimalSep)), m_thou(std::move(thousandSep))
{
    SetCtrlId(this, 697);
    setWindowTitle(MenuEntryTitle(33473));
    m_list = new QTreeWidget(this);
    SetCtrlId(m_list, 2305);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({ResText(6204), ResText(7473), ResText(7469)});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setSectionsMovable(true);
    m_list->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    m_list->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_list->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_list);
    v->addWidget(box);
    resize(360, 300);
    ShareColumns();
}

// Sixths of the list's inner width less a vertical scroll bar: the market one and the remainder,
// the up-to price three, the tick size two, so no column runs under the scroll bar.
void CTickSizeDlg::ShareColumns()
{
    const int inner = m_list->width() - 2 * m_list->frameWidth() -
                      m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const int s = inner > 60 ? inner / 6 : 10, r = inner > 60 ? inner % 6 : 0;
    m_list->setColumnWidth(0, s + r);
    m_list->setColumnWidth(1, 3 * s);
    m_list->setColumnWidth(2, 2 * s);
}

void CTickSizeDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShareColumns();
}

void CTickSizeDlg::FillTickList(const tvl::cache::OrderedMap<std::string, std::vector<CTickSizeRow>>& table)
{
    m_list->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<CTickSizeRow> rows = TickRowsInOrder(table);
    QApplication::restoreOverrideCursor();
    for (const CTickSizeRow& row : rows) {
        auto* item = new QTreeWidgetItem(m_list);
        for (int c = 0; c < 3; ++c)
            item->setText(c, Q(TickCellText(row, c, m_dec, m_thou)));
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (IsDarkTickRow(row))
            for (int c = 0; c < 3; ++c) {
                item->setBackground(c, QColor(12, 12, 12));
                item->setForeground(c, QColor(230, 230, 230)); // readable on the dark band
            }
    }
}

int RunTickSizeDlg(tvl::frames::CFrameList* frames, QWidget* owner, const CBaseCache& cache,
                   const std::string& decimalSep, const std::string& thousandSep)
{
    CTickSizeDlg dlg(owner, decimalSep, thousandSep);
    dlg.FillTickList(cache.m_mapTickSizes);
    return RunModal(frames, &dlg);
}

} // namespace tvl::dialogs
