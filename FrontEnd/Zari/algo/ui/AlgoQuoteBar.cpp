// The algo quote strip as a one-row table with a movable header; cells are recoloured by their
// ticks as the window's highlight settings ask.
#include "FrontEnd/Zari/algo/ui/AlgoQuoteBar.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "gui/format/ResText.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/ui/CtrlId.h"

#include <QDrag>
#include <QHBoxLayout>
#include <QMimeData>
#include <QHeaderView>
#include <QTableWidget>

using namespace tvl::algo;

namespace {
// The one-line list, whose line drags the window's symbol to other windows.
class CAlgoQuoteList final : public QTableWidget {
public:
    CAlgoQuoteList(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}
    std::function<QString()> DragText;

protected:
    void startDrag(Qt::DropActions) override
    {
        const QString text = DragText ? DragText() : QString();
        if (text.isEmpty())
            return;
        auto* mime = new QMimeData;
        mime->setText(text);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }
};
} // namespace

CAlgoQuoteBar::CAlgoQuoteBar(QWidget* parent) : QWidget(parent)
{
    SetCtrlId(this, 501);
    auto* list = new CAlgoQuoteList(1, kQuoteColumns, this);
    list->DragText = [this] { return QString::fromStdString(DragText()); };
    m_pList = list;
    SetCtrlId(m_pList, 1179);
    m_pList->verticalHeader()->hide();
    m_pList->horizontalHeader()->setSectionsMovable(true);
    m_pList->horizontalHeader()->setHighlightSections(false);
    m_pList->horizontalHeader()->setMinimumSectionSize(0);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A pressed cell must be selected for the list to start a drag; the selection is not drawn.
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setDragEnabled(true);
    m_pList->setDragDropMode(QAbstractItemView::DragOnly);
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setStyleSheet("QTableWidget { background: rgb(24,24,24); color: rgb(230,230,230); gridline-color: rgb(45,45,45); }"
                           "QTableWidget::item:selected { background: transparent; }"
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
        m_pList->clearSelection();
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

void CAlgoQuoteBar::ShowQuote(const CQuoteInfo* q, const QuoteCellFormat& f, const CAlgoHilite& h, const Counts& n)
{
    m_strSymbol = q ? q->Sym : std::string();
    m_strName = q ? q->Description : std::string();
    // An alerted line shows white on the alert colour while its count runs.
    const bool alert = q && h.HiliteAlerts && n.Alert > 0;
    for (int c = 0; c < kQuoteColumns; ++c) {
        QTableWidgetItem* item = m_pList->item(0, c);
        item->setText(q ? QString::fromStdString(QuoteCellText(*q, c, true, true, f)) : QString());
        QColor text(230, 230, 230), back(24, 24, 24);
        if (alert) {
            text = QColor(255, 255, 255);
            back = QColor(255, 104, 32);
        } else if (q && h.HiliteType == 3) {
            const bool finite = h.FiniteHilite != 0;
            if ((c == 3 || c == 4) && h.HiliteBidAsk && !(finite && (c == 3 ? n.Bid : n.Ask) < 1))
                text = TickColour(c == 3 ? q->BidTick : q->AskTick);
            else if ((c == 1 || c == 17) && h.HiliteLast && !(finite && n.Last < 1))
                text = TickColour(q->LastTick);
            else if (c == 6 && h.HiliteHiLow && n.High >= 1)
                text = QColor(64, 255, 64);
            else if (c == 7 && h.HiliteHiLow && n.Low >= 1)
                text = QColor(255, 72, 72);
        }
        item->setForeground(text);
        item->setBackground(back);
    }
}

QColor CAlgoQuoteBar::CellColour(int column) const { return m_pList->item(0, column)->foreground().color(); }
QColor CAlgoQuoteBar::CellBackground(int column) const { return m_pList->item(0, column)->background().color(); }

std::string CAlgoQuoteBar::DragText() const
{
    if (m_strSymbol.empty())
        return {};
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(m_strSymbol);
    info.m_lstSecond.push_back(m_strName.empty() ? m_strSymbol : m_strName);
    return info.IncodeFixString();
}

std::string CAlgoQuoteBar::CellText(int column) const
{
    const QTableWidgetItem* item = m_pList->item(0, column);
    return item ? item->text().toStdString() : std::string();
}
