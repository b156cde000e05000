// The algo quote strip as a one-row table with a movable header; cells are recoloured by their
// ticks as the window's highlight settings ask.
#include "FrontEnd/Zari/algo/ui/AlgoQuoteBar.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "gui/format/ResText.h"
#include "platform/ui/CtrlId.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

using namespace tvl::algo;

CAlgoQuoteBar::CAlgoQuoteBar(QWidget* parent) : QWidget(parent)
{
    SetCtrlId(this, 501);
    m_pList = new QTableWidget(1, kQuoteColumns, this);
    SetCtrlId(m_pList, 1179);
    m_pList->verticalHeader()->hide();
    m_pList->horizontalHeader()->setSectionsMovable(true);
    m_pList->horizontalHeader()->setMinimumSectionSize(0);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setSelectionMode(QAbstractItemView::NoSelection);
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setStyleSheet("QTableWidget { background: rgb(24,24,24); color: rgb(230,230,230); gridline-color: rgb(45,45,45); }"
                           "QHeaderView::section { background: rgb(45,45,45); color: rgb(230,230,230); }");
    for (int c = 0; c < kQuoteColumns; ++c) {
        const QuoteColumn& col = QuoteColumnOf(c);
        const std::string header = col.TextId ? GuiResText(col.TextId, col.English) : col.English;
        m_pList->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromStdString(header)));
        auto* item = new QTableWidgetItem;
        item->setTextAlignment((col.Align == 1 ? Qt::AlignRight : col.Align == 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                               Qt::AlignVCenter);
        m_pList->setItem(0, c, item);
    }
    const int rowHeight = m_pList->verticalHeader()->defaultSectionSize();
    m_pList->setFixedHeight(m_pList->horizontalHeader()->sizeHint().height() + rowHeight + 2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pList);
    connect(m_pList, &QTableWidget::cellClicked, this, [this](int, int column) {
        if (Clicked)
            Clicked(column);
    });
}

void CAlgoQuoteBar::BuildColumns(bool useDefaults, bool widthsSaved, const std::array<int, kQuoteColumns>& order,
                                 const std::array<int, kQuoteColumns>& widths)
{
    const int client = width() > 100 ? width() : 480;
    const std::array<int, kQuoteColumns> w = !useDefaults && widthsSaved ? widths : DefaultQuoteWidths(client, 2);
    QHeaderView* header = m_pList->horizontalHeader();
    for (int c = 0; c < kQuoteColumns; ++c) {
        const int cw = c == kQuoteColumns - 1 && !widthsSaved ? 70 : w[static_cast<std::size_t>(c)];
        m_pList->setColumnHidden(c, cw <= 0);
        if (cw > 0)
            m_pList->setColumnWidth(c, cw);
    }
    // The stored order lists, for each display place, the column shown there.
    for (int place = 0; place < kQuoteColumns - 1; ++place) {
        const int column = useDefaults ? place : order[static_cast<std::size_t>(place)];
        if (column < 0 || column >= kQuoteColumns)
            continue;
        header->moveSection(header->visualIndex(column), place);
    }
}

void CAlgoQuoteBar::SaveColumnWidths(std::array<int, kQuoteColumns>& order, std::array<int, kQuoteColumns>& widths) const
{
    QHeaderView* header = m_pList->horizontalHeader();
    for (int place = 0; place < kQuoteColumns; ++place)
        order[static_cast<std::size_t>(place)] = header->logicalIndex(place);
    for (int c = 0; c < kQuoteColumns; ++c)
        widths[static_cast<std::size_t>(c)] = m_pList->isColumnHidden(c) ? 0 : m_pList->columnWidth(c);
}

namespace {
QColor TickColour(char tick)
{
    return tick == 'U' ? QColor(64, 255, 64) : tick == 'D' ? QColor(255, 72, 72) : QColor(230, 230, 230);
}
} // namespace

void CAlgoQuoteBar::ShowQuote(const CQuoteInfo* q, const QuoteCellFormat& f, const CAlgoHilite& h, int bidCount,
                              int askCount, int lastCount)
{
    for (int c = 0; c < kQuoteColumns; ++c) {
        QTableWidgetItem* item = m_pList->item(0, c);
        item->setText(q ? QString::fromStdString(QuoteCellText(*q, c, true, true, f)) : QString());
        QColor text(230, 230, 230);
        if (q && h.HiliteType == 3) {
            const bool finite = h.FiniteHilite != 0;
            if ((c == 3 || c == 4) && h.HiliteBidAsk && !(finite && (c == 3 ? bidCount : askCount) < 1))
                text = TickColour(c == 3 ? q->BidTick : q->AskTick);
            else if ((c == 1 || c == 17) && h.HiliteLast && !(finite && lastCount < 1))
                text = TickColour(q->LastTick);
        }
        item->setForeground(text);
    }
}

std::string CAlgoQuoteBar::CellText(int column) const
{
    const QTableWidgetItem* item = m_pList->item(0, column);
    return item ? item->text().toStdString() : std::string();
}
