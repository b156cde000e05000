// Header drawing, filler column and the tracking and drop rules.
#include "gui/controls/HeaderCtrl.h"

#include "gui/controls/Notify.h"
#include "gui/skin/Skin.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

// Paints the column headings and keeps the last logical section as a filler over the width the
// others leave. User moves are judged after the fact: mouseReleaseEvent stores the release x, the
// base handler moves the section, and OnSectionMoved either moves it back or announces the new
// order. A width drag is noted while sections change size and reported once, on release. Both
// paths need the base handler to run between setting and clearing that state.
CTvlHeaderCtrl::CTvlHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsMovable(true);
    setSectionsClickable(true);
    setStretchLastSection(false);
    setHighlightSections(false);
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { ApplyTrackingRules(); });
    connect(this, &QHeaderView::sectionMoved, this, &CTvlHeaderCtrl::OnSectionMoved);
    // Code resizes sections too, so a change counts as a drag when the left button is down; the
    // release handler then reports it.
    connect(this, &QHeaderView::sectionResized, this, [this] {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            m_bResizing = true;
    });
    connect(this, &QHeaderView::sectionHandleDoubleClicked, this, [this] {
        if (parentWidget())
            parentWidget()->update();
        // Posted: the list fits the column to its contents after this signal, and the owner's
        // answer (refitting the filler) must see the fitted width.
        QMetaObject::invokeMethod(this, &CTvlHeaderCtrl::columnsResized, Qt::QueuedConnection);
    });
}

void CTvlHeaderCtrl::SetTree(bool v)
{
    m_bTree = v;
    ApplyTrackingRules();
}

void CTvlHeaderCtrl::ApplyTrackingRules()
{
    const int n = count();
    for (int i = 0; i < n; ++i) {
        // With five columns in a tree, 0 and 4 are fixed and 1 to 3 can be dragged. The modes are
        // set again whenever the section count changes, because the filler is then a different
        // index.
        const bool fixed = i == n - 1 || (m_bTree && i == 0);
        setSectionResizeMode(i, fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
    }
}

void CTvlHeaderCtrl::SetFiltered(int col, bool v)
{
    if (col >= 0 && col < 100)
        m_filtered[static_cast<size_t>(col)] = v;
    viewport()->update();
}
bool CTvlHeaderCtrl::GetFiltered(int col) const { return col >= 0 && col < 100 && m_filtered[static_cast<size_t>(col)]; }
void CTvlHeaderCtrl::SetAutoSort(int col, bool v)
{
    if (col >= 0 && col < 100)
        m_autoSort[static_cast<size_t>(col)] = v;
    viewport()->update();
}
bool CTvlHeaderCtrl::GetAutoSort(int col) const { return col >= 0 && col < 100 && m_autoSort[static_cast<size_t>(col)]; }
void CTvlHeaderCtrl::ClearFiltered() { m_filtered.fill(false); viewport()->update(); }
void CTvlHeaderCtrl::ClearAutoSorts() { m_autoSort.fill(false); viewport()->update(); }

QWidget* CTvlHeaderCtrl::GetMsgParent() const
{
    QWidget* p = parentWidget();
    return m_bIsListCtrl && p ? p->parentWidget() : p;
}

bool CTvlHeaderCtrl::ResizeLastColumn()
{
    const int n = count();
    if (n < 1)
        return false;
    int right = 0;
    if (n >= 2) {
        // Columns can be reordered, so the filler's left neighbour is looked up by visual
        // position. If it ends at 420 in a header 500 wide, the filler gets 80; if it ends beyond
        // 500, the filler gets 0. A lone column takes the full width.
        const int li = logicalIndex(n - 2);
        right = sectionViewportPosition(li) + sectionSize(li);
    }
    const int w = std::max(0, width() - right);
    resizeSection(n - 1, w);
    return w > 0;
}

int CTvlHeaderCtrl::GetItemFromPt(const QPoint& screenPt) const
{
    const QPoint p = mapFromGlobal(screenPt);
    if (p.y() < 0 || p.y() >= height())
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (isSectionHidden(i))
            continue;
        const int x = sectionViewportPosition(i);
        // The right edge is exclusive, so a point on the border of two columns belongs to the
        // right-hand one.
        if (p.x() >= x && p.x() < x + sectionSize(i))
            return i;
    }
    return -1;
}

int CTvlHeaderCtrl::GetItemFormat(int item) const
{
    if (!model())
        return 0;
    // A model without alignment data yields 0 here, which falls through to the left-aligned
    // result.
    const auto a = Qt::Alignment(model()->headerData(item, orientation(), Qt::TextAlignmentRole).toInt());
    if (a & Qt::AlignHCenter)
        return 1;
    if (a & Qt::AlignRight)
        return 2;
    return 0;
}

QString CTvlHeaderCtrl::GetItemText(int item) const
{
    return model() ? model()->headerData(item, orientation(), Qt::DisplayRole).toString().left(255) : QString();
}

void CTvlHeaderCtrl::SetItemText(int item, const QString& text)
{
    if (model())
        model()->setHeaderData(item, orientation(), text, Qt::DisplayRole);
}

bool CTvlHeaderCtrl::AcceptsDropAt(int logicalDragged, int x) const
{
    const int n = count();
    if (n < 1 || logicalDragged == n - 1 || (m_bTree && logicalDragged == 0))
        return false;
    const int last = n - 1;
    // A filler at 400 that is 100 wide has its middle at 450: a drop at 450 is accepted, one at
    // 451 would land behind the filler and is refused.
    const int lastMid = sectionViewportPosition(last) + sectionSize(last) / 2;
    if (x > lastMid)
        return false;
    if (m_bTree) {
        // The tree column must stay first: if it spans 0 to 80, a drop at 40 is refused and one at
        // 41 accepted.
        const int firstMid = sectionViewportPosition(0) + sectionSize(0) / 2;
        if (x <= firstMid)
            return false;
    }
    return true;
}

void CTvlHeaderCtrl::OnSectionMoved(int logical, int oldVisual, int newVisual)
{
    // Moving a section back emits sectionMoved again, and m_bReverting stops that nested call from
    // being judged as another drop.
    if (m_bReverting || m_nReleaseX < 0)
        return; // moves made by code are not drops
    if (!AcceptsDropAt(logical, m_nReleaseX)) {
        m_bReverting = true;
        moveSection(newVisual, oldVisual);
        m_bReverting = false;
        return;
    }
    if (parentWidget())
        parentWidget()->update();
    emit columnOrderChanged();
}

QSize CTvlHeaderCtrl::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    if (m_bAdjustHeight) {
        const QFontMetrics fm(font());
        s.setHeight(fm.height() + fm.leading() + 2 * 1 + 2);
    }
    return s;
}

void CTvlHeaderCtrl::paintSection(QPainter* p, const QRect& rect, int logical) const
{
    if (rect.width() <= 0)
        return;
    p->save();
    const QColor text = ColorRefToQColor(SkinPalette::Text);
    // The whole cell gets the separator colour first; the face, inset by one pixel at the left and
    // bottom, leaves it showing as grid lines.
    p->fillRect(rect, ColorRefToQColor(SkinPalette::Separator));
    QRect r = rect.adjusted(1, 0, 0, -1);
    QColor face(52, 52, 52);
    // An auto-sort mark hides a filter mark when a column has both.
    if (GetAutoSort(logical))
        face = QColor(0, 128, 64);
    else if (GetFiltered(logical))
        face = QColor(0, 114, 198);
    p->fillRect(r, face);
    p->setPen(text);
    if (!m_bNoSort && logical == m_nSortCol && r.width() > 9) {
        // Five rows shrink by a pixel at each end: with R at 100 they run from 87-96 down to
        // 91-92. Sorting up draws the widest row lowest, so the tip points up.
        const int R = r.right() + 1, M = (r.top() + r.bottom() + 1) / 2;
        for (int i = 0; i < 5; ++i) {
            const int y = m_bSortUp ? M + 3 - i : M - 1 + i;
            p->drawLine(R - 13 + i, y, R - 4 - i, y);
        }
        // Keeps the heading text clear of the arrow.
        r.adjust(0, 0, -11, 0);
    }
    r.adjust(6, 0, -6, 0);
    int fmt = GetItemFormat(logical);
    const QString t = GetItemText(logical);
    // Right-aligned text that does not fit would lose its beginning, so it is drawn from the left
    // instead.
    if (fmt == 2 && p->fontMetrics().horizontalAdvance(t) > r.width())
        fmt = 0;
    const Qt::Alignment h = fmt == 1 ? Qt::AlignHCenter : fmt == 2 ? Qt::AlignRight : Qt::AlignLeft;
    p->drawText(r, h | Qt::AlignVCenter | Qt::TextSingleLine, t);
    p->restore();
}

void CTvlHeaderCtrl::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        emit command(GetCtrlId(this), TvlNotify::HdrRButtonDown, e->position().toPoint());
    QHeaderView::mousePressEvent(e);
}

void CTvlHeaderCtrl::mouseMoveEvent(QMouseEvent* e)
{
    emit command(GetCtrlId(this), TvlNotify::HdrMouseMove, e->position().toPoint());
    QHeaderView::mouseMoveEvent(e);
}

void CTvlHeaderCtrl::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        emit command(GetCtrlId(this), TvlNotify::HdrRButtonUp, e->position().toPoint());
    // Must be set before the base handler, which performs the move and so triggers OnSectionMoved;
    // resetting it to -1 afterwards makes later moves count as made by code.
    m_nReleaseX = e->position().toPoint().x();
    QHeaderView::mouseReleaseEvent(e);
    m_nReleaseX = -1;
    if (m_bResizing && e->button() == Qt::LeftButton) {
        m_bResizing = false;
        if (parentWidget())
            parentWidget()->update();
        emit columnsResized();
    }
}

void CTvlHeaderCtrl::resizeEvent(QResizeEvent* e)
{
    QHeaderView::resizeEvent(e);
    // The filler's width depends on the header's, so it is refitted on each resize.
    ResizeLastColumn();
}
