// The quote bar drawn from its model until the trader first reaches it, then its table built over
// it with the model's cells and columns.
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <vector>

#include "FrontEnd/Zari/level1/ui/L1QuoteCellPaint.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteTable.h"

using namespace l1bar;

// A hidden table made as a bar's table would be (the same font and palette, under the same sheets),
// shared by the bars that look alike: it gives them its measures, draws their frame and header, and
// a cell whose text the style must draw.
struct CL1QuoteBar::Look {
    QFont font;
    QPalette palette;
    QString appSheet;
    const QStyle* style = nullptr;
    CL1QuoteBarModel blank;
    std::unique_ptr<QWidget> holder;  // the table's parent, never shown
    CL1QuoteTable* table = nullptr;
    int height = 0, defaultWidth = 100, minWidth = 0, rowHeight = 0, margin = 0;
    QMargins around;  // the viewport's place inside the table
    QRgb grid = 0;
    QSize hint, minimumHint;
    Qt::FocusPolicy focus = Qt::StrongFocus;
    std::uint64_t used = 0;
};

namespace {

using LookList = std::vector<std::unique_ptr<CL1QuoteBar::Look>>;
LookList* g_looks = nullptr;
std::uint64_t g_lookUse = 0;
constexpr std::size_t kMaxLooks = 6;

void DropLooks()
{
    delete g_looks;
    g_looks = nullptr;
}

} // namespace

CL1QuoteBar::Look& CL1QuoteBar::CurrentLook()
{
    if (m_pLook != nullptr)
        return *m_pLook;
    if (g_looks == nullptr) {
        g_looks = new LookList;
        qAddPostRoutine(DropLooks);  // the tables go before the application does
    }
    const QFont f = font();
    const QPalette pal = palette();
    const QString sheet = qApp->styleSheet();
    const QStyle* st = QApplication::style();
    for (const auto& l : *g_looks)
        if (l->style == st && l->font == f && l->palette == pal && l->appSheet == sheet) {
            m_pLook = l.get();
            m_pLook->used = ++g_lookUse;
            return *m_pLook;
        }
    if (g_looks->size() >= kMaxLooks) {  // the one used longest ago goes; its bars find theirs anew
        auto oldest = std::min_element(g_looks->begin(), g_looks->end(),
                                       [](const auto& a, const auto& b) { return a->used < b->used; });
        for (QWidget* w : QApplication::allWidgets())
            if (auto* bar = qobject_cast<CL1QuoteBar*>(w); bar != nullptr && bar->m_pLook == oldest->get())
                bar->m_pLook = nullptr;
        g_looks->erase(oldest);
    }
    auto look = std::make_unique<Look>();
    look->font = f;
    look->palette = pal;
    look->appSheet = sheet;
    look->style = st;
    look->holder = std::make_unique<QWidget>();
    look->holder->setFont(f);
    look->holder->setPalette(pal);
    look->table = new CL1QuoteTable(&look->blank, look->holder.get());
    CL1QuoteTable* t = look->table;
    look->height = t->BarHeight();
    look->focus = t->focusPolicy();
    look->hint = t->sizeHint();
    look->minimumHint = t->minimumSizeHint();
    t->ensurePolished();
    t->resize(400, look->height);
    {  // lays the hidden table out as a shown one is
        QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
        t->render(&one, QPoint(), QRegion(0, 0, 1, 1), QWidget::RenderFlags());
    }
    const QRect vp = t->viewport()->geometry();
    look->around = QMargins(vp.left(), vp.top(), t->width() - vp.right() - 1, t->height() - vp.bottom() - 1);
    look->defaultWidth = t->horizontalHeader()->defaultSectionSize();
    look->minWidth = t->horizontalHeader()->minimumSectionSize();
    look->rowHeight = t->rowHeight(0);
    look->margin = TextMargin(t);
    QStyleOptionViewItem option;
    t->CellOption(&option);
    look->grid = static_cast<QRgb>(t->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, t));
    look->used = ++g_lookUse;
    m_pLook = look.get();
    g_looks->push_back(std::move(look));
    return *m_pLook;
}

CL1QuoteBar::CL1QuoteBar(QWidget* parent) : QWidget(parent)
{
    setProperty("ctrlId", 1179);
    Look& look = CurrentLook();
    m_Model = CL1QuoteBarModel(look.defaultWidth);
    m_Model.MinWidth = look.minWidth;
    setFocusPolicy(look.focus);
    setFixedHeight(look.height);
    m_Hint = look.hint;
    m_MinimumHint = look.minimumHint;
    // The bar draws all of itself (its frame and header as its table would, the cells from the
    // model), so a quote's cells are drawn without the window first drawing its ground under them.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CL1QuoteBar::~CL1QuoteBar() = default;

QSize CL1QuoteBar::sizeHint() const
{
    if (m_pTable != nullptr)
        return m_pTable->sizeHint();
    return m_Hint;
}

QSize CL1QuoteBar::minimumSizeHint() const
{
    if (m_pTable != nullptr)
        return m_pTable->minimumSizeHint();
    return m_MinimumHint;
}

QString CL1QuoteBar::ColumnTitle(int column) { return L1QuoteColumnTitle(column); }

QString CL1QuoteBar::DragText(const std::string& symbol) { return CL1QuoteTable::DragText(symbol); }

QRect CL1QuoteBar::ViewportRect() { return rect().marginsRemoved(CurrentLook().around); }

int CL1QuoteBar::InnerWidth() { return ViewportRect().width(); }

CL1QuoteTable* CL1QuoteBar::Table()
{
    if (m_pTable != nullptr)
        return m_pTable;
    auto* t = new CL1QuoteTable(&m_Model, this);
    t->setFixedHeight(height());
    t->TakeColumns(m_Model);
    t->TakeWidthRules(m_bSharedWidths, false);
    t->Show(CL1QuoteBarChanges{});  // a new table's items take every cell whole
    t->setGeometry(rect());
    connect(t, &CL1QuoteTable::cellPicked, this, &CL1QuoteBar::cellPicked);
    connect(t, &CL1QuoteTable::iconSlotPicked, this, &CL1QuoteBar::iconSlotPicked);
    // In the focus chain where the bar stands; the bar itself no longer takes the focus.
    QWidget::setTabOrder(this, t);
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(t);
    // What the table leaves undrawn shows the window's ground again, as it did under the table alone.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_pTable = t;
    m_Shown = {};
    if (isVisible())
        t->show();
    emit tableBuilt(t);
    return t;
}

QRect CL1QuoteBar::CellRect(int column)
{
    if (m_pTable != nullptr)
        return m_pTable->visualRect(m_pTable->model()->index(0, column)).translated(m_pTable->viewport()->pos());
    if (column < 0 || column >= kL1ListColumns || m_Model.Hidden[static_cast<std::size_t>(column)])
        return QRect();
    const QRect vp = ViewportRect();
    return QRect(vp.left() + m_Model.Position(column), vp.top(), m_Model.Width(column), CurrentLook().rowHeight);
}

void CL1QuoteBar::SetupColumns(const CL1WindowSettings& s)
{
    if (m_pTable != nullptr) {
        m_pTable->SetupColumns(s);
        m_pTable->horizontalHeader()->viewport()->update();
        return;
    }
    m_Model.SetupColumns(s);
    m_bSharedWidths = !s.WindowPosSaved;
    if (m_bSharedWidths)
        m_Model.ShareWidth(InnerWidth());
    update();
}

void CL1QuoteBar::ResetColumnWidths()
{
    if (m_pTable != nullptr) {
        m_pTable->ResetColumnWidths();
        return;
    }
    m_Model.ResetColumnWidths(InnerWidth());
    update();
}

void CL1QuoteBar::SaveColumnState(CL1WindowSettings& s) const
{
    if (m_pTable != nullptr)
        m_pTable->SaveColumnState(s);
    else
        m_Model.SaveColumnState(s);
}

void CL1QuoteBar::Repaint(const CSwRow& row, const CL1QuoteFormat& fmt)
{
    const CL1QuoteBarChanges changes = m_Model.Set(row, fmt, Hilite);
    if (m_pTable != nullptr) {
        m_pTable->Show(changes);
        return;
    }
    // The cells whose drawing changed, in the places the table would mark them.
    const QRect vp = ViewportRect();
    auto cell = [&](int c) { return CellRect(c) & vp; };
    for (int c = 0; c < kL1ListColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (changes.Texts[i])
            m_Shown[i] = QString::fromStdString(m_Model.Cells[i].Text);
        if (!changes.Frames && (changes.Texts[i] || changes.Colours[i]))
            update(cell(c));
    }
    if (changes.Frames) {
        update(vp);
        return;
    }
    if (changes.Icons)
        update(cell(12));
    if (changes.Ticks) {
        update(cell(14));
        update(cell(15));
    }
}

void CL1QuoteBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pTable != nullptr) {
        m_pTable->setGeometry(rect());
        return;
    }
    if (m_bSharedWidths)
        m_Model.ShareWidth(InnerWidth());
}

bool CL1QuoteBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::DragEnter:
    case QEvent::TabletPress:
    case QEvent::TouchBegin:
        if (m_pTable == nullptr)
            Table();
        break;
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        m_pLook = nullptr;
        break;
    default: break;
    }
    return QWidget::event(event);
}

void CL1QuoteBar::focusInEvent(QFocusEvent* event)
{
    Table()->setFocus(event->reason());
}

// A press reached the bar before its table stood over it: the press, and the moves and release
// that follow it, go on to the table's part under it. What that part leaves unaccepted comes up
// to the bar again on its way to the window: it goes on, never down again (where the part would
// leave it to come up once more, until the stack ran out).
void CL1QuoteBar::Forward(QMouseEvent* event)
{
    if (m_bForwarding) {
        event->ignore();
        return;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick || m_pPressTarget == nullptr) {
        Table();
        QWidget* at = childAt(event->position().toPoint());
        m_pPressTarget = at != nullptr ? at : m_pTable;
    }
    QWidget* to = m_pPressTarget;
    if (to == nullptr)
        return;
    const QPointF local = to->mapFrom(this, event->position());
    QMouseEvent forwarded(event->type(), local, event->scenePosition(), event->globalPosition(), event->button(),
                          event->buttons(), event->modifiers(), event->pointingDevice());
    m_bForwarding = true;
    const QPointer<CL1QuoteBar> alive(this); // a click may close the window
    QCoreApplication::sendEvent(to, &forwarded);
    if (alive.isNull())
        return;
    m_bForwarding = false;
    // Left unaccepted, the forwarded event has gone on up to the window already.
    event->accept();
    if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
        m_pPressTarget = nullptr;
}

void CL1QuoteBar::mousePressEvent(QMouseEvent* event) { Forward(event); }

void CL1QuoteBar::mouseDoubleClickEvent(QMouseEvent* event) { Forward(event); }

void CL1QuoteBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pPressTarget != nullptr)
        Forward(event);
}

void CL1QuoteBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pPressTarget != nullptr)
        Forward(event);
}

void CL1QuoteBar::wheelEvent(QWheelEvent* event)
{
    if (m_bForwarding) {
        event->ignore();
        return;
    }
    Table();
    QWidget* to = childAt(event->position().toPoint());
    if (to == nullptr)
        to = m_pTable;
    QWheelEvent forwarded(to->mapFrom(this, event->position()), event->globalPosition(), event->pixelDelta(),
                          event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                          event->source(), event->pointingDevice());
    m_bForwarding = true;
    QCoreApplication::sendEvent(to, &forwarded);
    m_bForwarding = false;
    event->accept();
}

void CL1QuoteBar::paintEvent(QPaintEvent* event)
{
    if (m_pTable != nullptr)
        return;
    Look& look = CurrentLook();
    const QRect vp = ViewportRect();
    QPainter p(this);
    // The frame and the header, as the table draws them: the shared table laid out as this bar.
    const QRegion chrome = event->region() - vp;
    if (!chrome.isEmpty()) {
        CL1QuoteTable* t = look.table;
        if (t->size() != size())
            t->resize(size());
        t->TakeColumns(m_Model);
        // Drawn into an image first: a widget's render into a painter on another widget in its
        // paint would go to that widget's own device, not where this paint is redirected.
        const QRect box = chrome.boundingRect();
        const qreal ratio = devicePixelRatioF();
        QImage image((QSizeF(box.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        t->render(&image, QPoint(), chrome, QWidget::DrawChildren);
        p.setClipRegion(chrome);
        p.drawImage(box.topLeft(), image);
        p.setClipping(false);
    }
    const QRegion inner = event->region() & vp;
    if (inner.isEmpty())
        return;
    // A cell past the viewport's edge is cut there, as the table's viewport cuts it; a quote's
    // paint lies inside the viewport already, and needs no clip of its own.
    if (!chrome.isEmpty())
        p.setClipRect(vp);
    p.translate(vp.topLeft());
    PaintCells(p, inner.translated(-vp.topLeft()), look);
}

// The viewport's cells of the dirty region in the order and places the table view draws them (each
// cell once, then each dirty rectangle's grid lines), the rest in the list's ground; a text the
// style must draw (one the view wraps or cuts) goes through the shared table's own cell drawing.
void CL1QuoteBar::PaintCells(QPainter& p, const QRegion& region, Look& look)
{
    const int rowH = look.rowHeight - 1;  // the grid's line below the row
    const int length = m_Model.Length();
    const int right = length - 1;
    const int bottom = look.rowHeight - 1;
    const int viewWidth = ViewportRect().width();
    for (const QRect& r : region - QRect(0, 0, length, look.rowHeight))
        p.fillRect(r, kBarGround);

    int firstColumn = m_Model.VisualIndexAt(0), lastColumn = m_Model.VisualIndexAt(viewWidth);
    if (firstColumn == -1)
        firstColumn = 0;
    if (lastColumn == -1)
        lastColumn = kL1ListColumns - 1;
    struct Dirty {
        QRect area;
        int left, right;
    };
    std::array<Dirty, 16> areas{};
    std::size_t nAreas = 0;
    std::array<int, kL1ListColumns> order{};
    int nOrder = 0;
    std::array<bool, kL1ListColumns> taken{};
    for (QRect area : region) {
        area.setBottom(std::min(area.bottom(), bottom));
        area.setRight(std::min(area.right(), right));
        if (!area.isValid() || area.top() > bottom || area.top() < 0)
            continue;
        int l = m_Model.VisualIndexAt(area.left()), r = m_Model.VisualIndexAt(area.right());
        if (l == -1)
            l = 0;
        if (r == -1)
            r = kL1ListColumns - 1;
        if (nAreas == areas.size()) {  // a region of many pieces: drawn as its bounding rectangle
            PaintCells(p, QRegion(region.boundingRect()), look);
            return;
        }
        areas[nAreas++] = {area, l, r};
        for (int v = l; v <= r; ++v) {
            if (v < firstColumn || v > lastColumn || taken[static_cast<std::size_t>(v)])
                continue;
            taken[static_cast<std::size_t>(v)] = true;
            const int c = m_Model.Order[static_cast<std::size_t>(v)];
            if (!m_Model.Hidden[static_cast<std::size_t>(c)])
                order[static_cast<std::size_t>(nOrder++)] = c;
        }
    }

    const QFont textFont = font();
    const QFontMetricsF fm(textFont);
    const int margin = look.margin;
    const int dpi = p.device()->logicalDpiY();
    bool own = true;
    for (int i = 0; i < nOrder; ++i) {
        const int column = order[static_cast<std::size_t>(i)];
        const auto c = static_cast<std::size_t>(column);
        const QRect r(m_Model.Position(column), 0, m_Model.Width(column) - 1, rowH);
        const QColor back = Q(m_Model.Cells[c].Colours.Back);
        if (KindOf(m_Model, column) != CellKind::Text) {
            DrawOwnCell(p, m_Model, column, r, back);
        } else {
            const COneLine measured = MeasureOneLine(p, m_Shown[c], textFont, fm, r.width() - 2 * margin, false, dpi);
            if (measured.drawn) {
                DrawOneLine(p, r, r.adjusted(margin, 0, -margin, 0), Qt::LeftToRight, CellAlignment(column), m_Shown[c],
                            textFont, fm, Q(m_Model.Cells[c].Colours.Text), back, measured);
            } else {
                // Drawn as the table draws it: its item holds this cell's text and colours meanwhile.
                own = false;
                CL1QuoteTable* t = look.table;
                t->SetModel(&m_Model);
                QTableWidgetItem* it = t->item(0, column);
                it->setText(m_Shown[c]);
                it->setForeground(Q(m_Model.Cells[c].Colours.Text));
                it->setBackground(back);
                QStyleOptionViewItem option;
                t->CellOption(&option);
                option.rect = r;
                if (window()->isActiveWindow())
                    option.state |= QStyle::State_Active;
                else
                    option.state &= ~QStyle::State_Active;
                if (option.state & QStyle::State_Enabled)
                    option.palette.setCurrentColorGroup(QPalette::Normal);
                const QModelIndex index = t->model()->index(0, column);
                t->style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &p, t);
                t->itemDelegate()->paint(&p, option, index);
                t->SetModel(&look.blank);
                continue;  // the table's cell drawing drew the frames too
            }
        }
        DrawFrames(p, m_Model, column, r);
    }
    LastPaintOwn = own;

    if (nAreas > 0) {
        const QPen old = p.pen();
        p.setPen(QPen(QColor::fromRgba(look.grid), 1, Qt::SolidLine));
        for (std::size_t i = 0; i < nAreas; ++i) {
            const Dirty& a = areas[i];
            const int lineY = rowH;
            p.drawLine(QLineF(a.area.left(), lineY, a.area.right(), lineY).translated(0.5, 0.5));
            for (int v = a.left; v <= a.right; ++v) {
                const int c = m_Model.Order[static_cast<std::size_t>(v)];
                if (m_Model.Hidden[static_cast<std::size_t>(c)])
                    continue;
                const int x = m_Model.Position(c) + m_Model.Width(c) - 1;
                p.drawLine(QLineF(x, a.area.top(), x, a.area.bottom()).translated(0.5, 0.5));
            }
        }
        p.setPen(old);
    }
}
