// Painting a book grid: each shown column sized to its sample text and its rows' texts, rows as
// high as the font needs, colours by the row's special, own and level colours.
#include "FrontEnd/Zari/optoe/ui/OptionsOeBookGrid.h"

#include "platform/ui/ResourceText.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace tvl::optoe {

namespace {
// Colours are packed with red in the low byte, then green, then blue: 0x00FFFF becomes red 255,
// green 255, blue 0, which is yellow.
QColor FromRef(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// A 14-character text loses its first eight characters, and six digits then get colons: 093015
// becomes 09:30:15, or 09:30 without seconds. Any other text gets no colons, but the cut to five
// characters applies to it too.
std::string TimeText(const std::string& t, bool seconds)
{
    std::string s = t;
    if (s.size() == 14)
        s = s.substr(8);
    if (s.size() == 6 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        s = s.substr(0, 2) + ":" + s.substr(2, 2) + ":" + s.substr(4, 2);
    if (!seconds && s.size() > 5)
        s = s.substr(0, 5);
    return s;
}
} // namespace

// The book and the look are kept as references, so both must outlive the grid, and a changed look
// shows at the next paint without being handed over. m_pScroll stays null until SetScrollBarShown
// first asks for the bar.
COptionsOeBookGrid::COptionsOeBookGrid(GridKind kind, const COptionsOeBook& book, const GridLook& look, QWidget* parent)
    : QWidget(parent), m_Kind(kind), m_Book(book), m_Look(look)
{
    setProperty("ctrlId", kind == GridKind::Bid ? 1724 : kind == GridKind::Ask ? 1725 : 2191);
    setAutoFillBackground(false);
    setMinimumHeight(40);
}

void COptionsOeBookGrid::SetColumns(const std::vector<ColumnEntry>& set)
{
    m_Columns = set;
    update();
}

void COptionsOeBookGrid::SetDisplayRows(std::vector<std::uint32_t> ids)
{
    m_Ids = std::move(ids);
    UpdateScrollBar();
    update();
}

void COptionsOeBookGrid::SetScrollBarShown(bool shown)
{
    m_bScrollShown = shown;
    if (shown && m_pScroll == nullptr) {
        m_pScroll = new QScrollBar(Qt::Vertical, this);
        connect(m_pScroll, &QScrollBar::valueChanged, this, [this](int v) { SetTopRow(v); });
    }
    // Without the bar the wheel is ignored here, so the trader could not bring back rows scrolled
    // off the top: the grid returns to row 0.
    if (!shown)
        SetTopRow(0);
    UpdateScrollBar();
    update();
}

void COptionsOeBookGrid::SetTopRow(int row)
{
    // The row is held between 0 and the last index: with five rows 9 becomes 4, and an empty list
    // gives 0.
    row = std::max(0, std::min(row, std::max(0, static_cast<int>(m_Ids.size()) - 1)));
    if (row == m_nTop)
        return;
    m_nTop = row;
    if (m_pScroll != nullptr && m_pScroll->value() != row) {
        // The bar's signal is blocked so that it does not call SetTopRow again. Its maximum is
        // raised before the value because setValue clamps: a bar ending at 3 would stay at 3 when
        // row 6 is asked for.
        const QSignalBlocker quiet(m_pScroll);
        m_pScroll->setMaximum(std::max(m_pScroll->maximum(), row));
        m_pScroll->setValue(row);
    }
    update();
    emit topRowChanged(row);
}

// The bar lies over the grid's right edge, so the columns may use only what is left of it.
int COptionsOeBookGrid::DataWidth() const
{
    return m_pScroll != nullptr && m_pScroll->isVisible() ? width() - m_pScroll->width() : width();
}

// The bar's range is the number of rows that do not fit. With a font 15 high a row is 18 and the
// heading 25, so a grid 120 high has room for (120 - 25) / 18 = 5 rows, and 12 rows give a range
// of 0 to 7.
void COptionsOeBookGrid::UpdateScrollBar()
{
    if (m_pScroll == nullptr)
        return;
    const int h = RowHeight();
    const int visible = h > 0 ? std::max(1, (height() - HeaderHeight()) / h) : 1;
    const int hidden = std::max(0, static_cast<int>(m_Ids.size()) - visible);
    const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_pScroll->setGeometry(width() - w, 0, w, height());
    m_pScroll->setRange(0, hidden);
    m_pScroll->setPageStep(visible);
    m_pScroll->setVisible(m_bScrollShown && hidden > 0);
    if (m_nTop > hidden)
        SetTopRow(hidden);
}

void COptionsOeBookGrid::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    UpdateScrollBar();
}

void COptionsOeBookGrid::wheelEvent(QWheelEvent* e)
{
    if (m_pScroll == nullptr || !m_pScroll->isVisible()) {
        e->ignore();
        return;
    }
    // One wheel notch is 120 units and moves three rows; setValue keeps the result in range and
    // reaches SetTopRow through valueChanged.
    const int steps = e->angleDelta().y() / 120;
    m_pScroll->setValue(m_pScroll->value() - 3 * steps);
}

void COptionsOeBookGrid::DetachDisplayRows()
{
    std::fill(m_Ids.begin(), m_Ids.end(), 0u);
    update();
}

std::string COptionsOeBookGrid::Header(int id) const
{
    static constexpr int kSide[] = {3505, 2781, 2609, 2679, 0, 2840, 5721};
    static constexpr int kExch[] = {6204, 7333, 7334, 2853, 2854, 5721};
    const int res = m_Kind == GridKind::Exchange ? (id >= 0 && id < 6 ? kExch[id] : 0) : (id >= 0 && id < 7 ? kSide[id] : 0);
    return res ? LoadResString(static_cast<unsigned>(res)) : std::string();
}

bool COptionsOeBookGrid::RightAligned(int id) const
{
    return m_Kind == GridKind::Exchange ? (id >= 1 && id <= 4) : (id == 1 || id == 2 || id == 3 || id == 5);
}

// Widths measures and paintEvent draws the text made here, so a column is sized for what it shows.
// The row is looked up by id on each call; an index out of range or an id that the book does not
// find gives an empty text.
std::string COptionsOeBookGrid::CellText(int row, int id) const
{
    if (row < 0 || row >= static_cast<int>(m_Ids.size()))
        return {};
    const Row* r = m_Book.Find(m_Ids[static_cast<std::size_t>(row)]);
    if (r == nullptr)
        return {};
    auto price = [&](PriceKey k) { return r->Market ? m_Look.MarketText : m_Look.FormatPrice(KeyToPrice(k)); };
    // A row without a code (a broker's entry) keeps its name.
    const std::string maker = m_Look.ExchCode && r->ExchCode != 0 ? std::string(1, r->ExchCode) : r->Maker;
    if (m_Kind == GridKind::Exchange) {
        switch (id) {
        case 0: return maker;
        case 1: return price(r->Price);
        case 2: return price(r->AskPrice);
        case 3: return std::to_string(r->Size);
        case 4: return std::to_string(r->AskSize);
        case 5: return r->BrokerName;
        default: return {};
        }
    }
    switch (id) {
    case 0: return r->Keyed ? std::string() : maker;
    case 1: return price(r->Price);
    case 2: return std::to_string(r->Size);
    case 3: return TimeText(r->Time, m_Look.ShowSeconds);
    case 5: return m_Look.FormatVolume(r->Volume);
    case 6: return r->BrokerName;
    default: return {};
    }
}

int COptionsOeBookGrid::RowHeight() const { return int(QFontMetrics(font()).height() * 1.1) + 2; }

// The heading row stands out: it is 1.44 times as high as a row of the book.
int COptionsOeBookGrid::HeaderHeight() const { return m_Look.ShowHeader ? RowHeight() * 144 / 100 : 0; }

// Three rules give the widths: the stored ones when autosizing is off and not forced, equal shares
// in the exchange grid, and measured texts in the bid and ask grids. Painting and mouse handling
// both use the result, so they agree on where a column lies.
std::vector<int> COptionsOeBookGrid::Widths(bool force) const
{
    const QFontMetrics fm(font());
    const int pad = 2 * fm.horizontalAdvance("  ");
    std::vector<int> w(m_Columns.size(), 0);
    // Without autosizing the columns keep the widths they were given until the trader sizes them.
    if (!m_Look.AutosizeCols && !force) {
        for (std::size_t i = 0; i < m_Columns.size(); ++i)
            if (m_Columns[i].Width > 0 && (m_Kind == GridKind::Exchange || m_Columns[i].Id != 4))
                w[i] = m_Columns[i].Width;
        return w;
    }
    if (m_Kind == GridKind::Exchange) {
        // The exchange grid shares its width among its shown columns; the exchange column takes
        // what the division leaves over.
        int shown = 0;
        for (const auto& c : m_Columns)
            shown += c.Width > 0 ? 1 : 0;
        if (shown == 0)
            return w;
        // 200 pixels over three shown columns give 66 each with 2 left over, so the exchange
        // column gets 68.
        const int each = DataWidth() / shown, rest = DataWidth() % shown;
        for (std::size_t i = 0; i < m_Columns.size(); ++i)
            if (m_Columns[i].Width > 0)
                w[i] = each + (m_Columns[i].Id == 0 ? rest : 0);
        return w;
    }
    int sum = 0, last = -1;
    for (std::size_t i = 0; i < m_Columns.size(); ++i) {
        const ColumnEntry& c = m_Columns[i];
        if (c.Width <= 0 || (m_Kind != GridKind::Exchange && c.Id == 4))
            continue;
        int width = c.Width;
        if (m_Look.AutosizeCols || force) {
            static constexpr const char* kSamples[] = {"ABCD", "23.45", "1000", "12:34", "", "10000", "ABCD"};
            const char* sample = m_Kind == GridKind::Exchange ? (c.Id == 0 || c.Id == 5 ? "ABCD" : c.Id <= 2 ? "23.45" : "1000")
                                                              : (c.Id == 3 && m_Look.ShowSeconds ? "12:34:56" : kSamples[c.Id]);
            // The sample is the least a column gets. Rows scrolled out of view are measured too,
            // so the widths do not change while the trader scrolls.
            width = fm.horizontalAdvance(sample);
            for (int r = 0; r < static_cast<int>(m_Ids.size()); ++r)
                width = std::max(width, fm.horizontalAdvance(QString::fromStdString(CellText(r, c.Id))));
            width += pad;
        }
        if (sum > DataWidth())
            width = 0;
        w[i] = width;
        sum += width;
        if (width > 0)
            last = static_cast<int>(i);
    }
    // The last shown column makes up the difference to the grid's width: measured widths of 60, 50
    // and 120 in a grid of 200 cut it to 90, and spare room widens it.
    if (last >= 0)
        w[static_cast<std::size_t>(last)] = std::max(0, w[static_cast<std::size_t>(last)] + DataWidth() - sum);
    return w;
}

std::uint32_t COptionsOeBookGrid::RowIdAt(const QPoint& at) const
{
    const int h = RowHeight();
    const int y = at.y() - HeaderHeight();
    if (h <= 0 || y < 0 || !rect().contains(at))
        return 0;
    const std::size_t row = static_cast<std::size_t>(y / h + m_nTop);
    return row < m_Ids.size() ? m_Ids[row] : 0;
}

void COptionsOeBookGrid::SizeColumnsToContents()
{
    const auto widths = Widths(true);
    // The widths are stored, so they also hold with autosizing off. A column squeezed to 0 keeps
    // its old width, because a stored 0 means hidden.
    for (std::size_t i = 0; i < m_Columns.size() && i < widths.size(); ++i)
        if (m_Columns[i].Width > 0 && widths[i] > 0)
            m_Columns[i].Width = widths[i];
    update();
}

void COptionsOeBookGrid::mousePressEvent(QMouseEvent* e)
{
    // The right button moves the window or opens its menu: the view handles it.
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int h = RowHeight();
    const int y = e->position().toPoint().y() - HeaderHeight();
    const auto widths = Widths();
    m_nHeaderPress = -1;
    if (y < 0 && h > 0) {
        // A press in the header row may start moving its column.
        int left = 0;
        for (std::size_t i = 0; i < m_Columns.size(); ++i) {
            if (widths[i] > 0 && e->position().x() >= left && e->position().x() < left + widths[i])
                m_nHeaderPress = static_cast<int>(i);
            left += std::max(0, widths[i]);
        }
        return;
    }
    if (y < 0 || h <= 0)
        return;
    int x = 0, column = -1;
    for (std::size_t i = 0; i < m_Columns.size(); ++i) {
        if (widths[i] > 0 && e->position().x() >= x && e->position().x() < x + widths[i])
            column = m_Columns[i].Id;
        x += std::max(0, widths[i]);
    }
    // The row is not checked against the list: a click below the last row sends a number past its
    // end, and the receiver must allow for that. The column goes out as its id, whereas a press in
    // the heading keeps a position.
    emit rowClicked(y / h + m_nTop, column);
}

void COptionsOeBookGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const int from = m_nHeaderPress;
    m_nHeaderPress = -1;
    // The right button's release opens the view's menu: it goes on to the view.
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    if (from < 0)
        return;
    // The drop position: the number of columns whose middle lies left of the release point.
    const auto widths = Widths();
    int left = 0, to = 0;
    for (std::size_t i = 0; i < m_Columns.size(); ++i) {
        const int w = std::max(0, widths[i]);
        // With widths 60, 50 and 90 the middles lie at 30, 85 and 155; a release at 100 has passed
        // two of them, so the drop position is 2.
        if (w > 0 && left + w / 2 < e->position().x())
            to = static_cast<int>(i) + 1;
        left += w;
    }
    // The gaps on either side of the dragged column are from and from + 1, and a drop there
    // changes nothing. The grid does not reorder its columns; that is left to the receiver of
    // columnMoved.
    if (to != from && to != from + 1)
        emit columnMoved(from, to);
}

void COptionsOeBookGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), FromRef(m_Look.Background));
    const auto widths = Widths();
    int y = 0;
    // Draws one line at y and moves y down by its height, so the calls must run from the top. A
    // display row without a book row keeps the background colour but still takes its height, which
    // holds the rows below in place.
    auto drawRow = [&](int row, bool header) {
        const int h = header ? HeaderHeight() : RowHeight();
        const Row* r = header ? nullptr : (row < static_cast<int>(m_Ids.size()) ? m_Book.Find(m_Ids[static_cast<std::size_t>(row)]) : nullptr);
        QColor back = FromRef(m_Look.Background), text = FromRef(0xE6E6E6);
        if (header) {
            back = palette().button().color();
            text = palette().buttonText().color();
        } else if (r != nullptr) {
            if (m_Look.HiliteSpecEcn && r->Special) {
                back = FromRef(m_Look.SpecBack);
                text = FromRef(m_Look.SpecText);
            } else if (r->Own || r->Keyed) {
                back = FromRef(m_Look.OwnBack);
                text = FromRef(m_Look.OwnText);
            } else {
                back = FromRef(r->Back);
                text = FromRef(r->Text);
            }
        }
        int x = 0;
        if (r != nullptr || header)
            p.fillRect(QRect(0, y, DataWidth(), h), back);
        for (std::size_t i = 0; i < m_Columns.size(); ++i) {
            const int w = widths[i];
            if (w <= 0)
                continue;
            if (r != nullptr || header) {
                const int id = m_Columns[i].Id;
                const QString t = QString::fromStdString(header ? Header(id) : CellText(row, id));
                p.setPen(text);
                p.drawText(QRect(x + 3, y, w - 6, h), Qt::AlignVCenter | (RightAligned(id) ? Qt::AlignRight : Qt::AlignLeft),
                           p.fontMetrics().elidedText(t, Qt::ElideRight, std::max(0, w - 6)));
            }
            x += w;
        }
        // The frame is drawn after the texts so that they do not cover it. It is one pixel smaller
        // each way because drawRect's outline reaches one pixel past its rectangle.
        if (r != nullptr && r->Framed) {
            p.setPen(QColor(255, 255, 255));
            p.drawRect(QRect(0, y, DataWidth() - 1, h - 1));
        }
        y += h;
    };
    if (m_Look.ShowHeader)
        drawRow(-1, true);
    for (int row = m_nTop; y < height() && row < static_cast<int>(m_Ids.size()); ++row)
        drawRow(row, false);
}

} // namespace tvl::optoe
