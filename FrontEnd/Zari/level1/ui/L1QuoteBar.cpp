// Columns, widths and order of the quote bar and its repaint from the quote row.
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quotelists/SwRow.h"
#include "gui/format/ResText.h"
#include "gui/payload/DragAndDropInfo.h"

namespace {
const int kHeaderIds[kL1QuoteColumns] = {2619, 2834, 2835, 7333, 7334, 2609, 2838, 2839, 2840, 2841, 2842, 2843, 2623,
                                         2741, 2844, 2845, 2612, 2846, 2847, 0,    2849, 2850, 2851, 2852, 2853, 2854};
const char* const kHeaderEnglish[kL1QuoteColumns] = {"Symbol", "Last", "Change", "Bid", "Ask", "Size", "High", "Low",
    "Volume", "%Chg", "Open", "LastSz", "Icons", "Time", "Ticks", "Ticks2", "Close", "Last Trade", "Prev Trade",
    "Spread", "ChgOpen", "%ChgOpen", "Price 1", "Price 2", "BidSz", "AskSz"};
} // namespace

CL1QuoteBar::CL1QuoteBar(QWidget* parent) : QTableWidget(1, kL1ListColumns, parent)
{
    setProperty("ctrlId", 1179);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionsMovable(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setStyleSheet("QTableWidget { background: rgb(24,24,24); color: rgb(230,230,230); gridline-color: rgb(45,45,45); }");
    QStringList titles;
    for (int c = 0; c < kL1QuoteColumns; ++c)
        titles << QString::fromStdString(kHeaderIds[c] ? GuiResText(kHeaderIds[c], kHeaderEnglish[c]) : "Spread");
    titles << QString();
    setHorizontalHeaderLabels(titles);
    for (int c = 0; c < kL1ListColumns; ++c) {
        auto* it = new QTableWidgetItem;
        it->setTextAlignment(c == 0 || c == 12 || c == 14 || c == 15 ? Qt::AlignLeft | Qt::AlignVCenter
                             : c == 5                                ? Qt::AlignCenter
                                                                     : Qt::AlignRight | Qt::AlignVCenter);
        setItem(0, c, it);
    }
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setFixedHeight(horizontalHeader()->sizeHint().height() + rowHeight(0) + 4);
    connect(this, &QTableWidget::cellClicked, this, [this](int, int c) { emit cellPicked(c); });
}

void CL1QuoteBar::SetupColumns(const CL1WindowSettings& s)
{
    for (int c = 0; c < kL1QuoteColumns; ++c) {
        setColumnHidden(c, s.ColWidths[c] == 0);
        if (s.ColWidths[c] > 0)
            setColumnWidth(c, s.ColWidths[c]);
    }
    QHeaderView* h = horizontalHeader();
    for (int visual = 0; visual < kL1QuoteColumns; ++visual) {
        const int logical = s.Columns[visual];
        if (logical >= 0 && logical < kL1QuoteColumns)
            h->moveSection(h->visualIndex(logical), visual);
    }
    setColumnWidth(kL1QuoteColumns, 70);
}

void CL1QuoteBar::SaveColumnState(CL1WindowSettings& s) const
{
    const QHeaderView* h = horizontalHeader();
    for (int visual = 0; visual < kL1ListColumns; ++visual)
        s.Columns[visual] = h->logicalIndex(visual);
    for (int c = 0; c < kL1QuoteColumns; ++c)
        s.ColWidths[c] = isColumnHidden(c) ? 0 : columnWidth(c);
}

void CL1QuoteBar::Repaint(const CSwRow& row, const CL1QuoteFormat& fmt)
{
    const CQuoteInfo* q = row.Quote;
    DragSymbol = row.Symbol;
    for (int c = 0; c < kL1QuoteColumns; ++c) {
        QTableWidgetItem* it = item(0, c);
        it->setText(QString::fromStdString(L1QuoteCellText(row, c, fmt)));
        QColor fg(230, 230, 230);
        if (q && (c == 2 || c == 9)) {
            if (row.NetChangeMark == 'U')
                fg = QColor(64, 255, 64);
            else if (row.NetChangeMark == 'D')
                fg = QColor(255, 72, 72);
        }
        if (q && (c == 3 || c == 4) && row.Hilite[c == 3 ? CSwRow::kBid : CSwRow::kAsk] > 0) {
            const char tick = c == 3 ? q->BidTick : q->AskTick;
            if (tick == 'U')
                fg = QColor(64, 255, 64);
            else if (tick == 'D')
                fg = QColor(255, 72, 72);
        }
        it->setForeground(fg);
    }
}

QString CL1QuoteBar::DragText(const std::string& symbol)
{
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(symbol);
    return QString::fromStdString(info.IncodeFixString());
}

void CL1QuoteBar::startDrag(Qt::DropActions)
{
    if (DragSymbol.empty())
        return;
    auto* mime = new QMimeData;
    mime->setText(DragText(DragSymbol));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}
