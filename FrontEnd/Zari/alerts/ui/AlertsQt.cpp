// Colours, fonts, column layouts and the header handle of the alert windows.
#include "FrontEnd/Zari/alerts/ui/AlertsQt.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include "FrontEnd/Zari/records/AlertTexts.h"

namespace tvl::alerts {

// Converts fonts between the settings form and Qt, and gives the alert tables a column scheme in
// which the last logical column is a filler taking the width the others leave. ApplyColumnLayout
// and ReadColumnLayout work on the same width and order arrays, one putting them on the header and
// the other reading them back. CHeaderHandle filters the header's mouse events so that a
// right-button drag moves a window and a release over the header opens a menu.
QFont ToQFont(const AlertFont& f) {
    QFont font(QString::fromStdString(f.Face));
    font.setPointSize(f.Points > 0 ? f.Points : 8);
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    return font;
}

// Qt reports a point size of -1 for a font set in pixels; such a font is stored as 8 points, the
// same fallback ToQFont uses.
AlertFont FromQFont(const QFont& f) {
    AlertFont a;
    a.Face = f.family().toStdString();
    a.Points = f.pointSize() > 0 ? f.pointSize() : 8;
    a.Bold = f.bold();
    a.Italic = f.italic();
    return a;
}

QString FontDescription(const QFont& f) {
    QString text = QString::fromStdString(AlertText(2603));
    text.replace("%s", f.family());
    text.replace("%d", QString::number(f.pointSize()));
    if (f.weight() >= QFont::Bold)
        text += QString::fromStdString(AlertText(2601));
    if (f.italic())
        text += QString::fromStdString(AlertText(2602));
    return text;
}

// Both arrays must hold count entries. The loop over widths stops before the filler. Positions are
// then settled from left to right: order {2, 0, 1} moves column 2 to the front, after which the
// other two already stand right. An entry out of range is skipped.
void ApplyColumnLayout(QTableView* list, const int* widths, const int* order, int count) {
    QHeaderView* h = list->horizontalHeader();
    for (int i = 0; i + 1 < count; ++i)
        list->setColumnWidth(i, widths[i]);
    for (int v = 0; v < count; ++v) {
        const int logical = order[v];
        if (logical >= 0 && logical < count && h->visualIndex(logical) != v)
            h->moveSection(h->visualIndex(logical), v);
    }
    ResizeLastColumn(list);
}

// The filler's width is not written, so its array entry keeps its old value; the order covers
// every column, filler included.
void ReadColumnLayout(const QTableView* list, int* widths, int* order, int count) {
    const QHeaderView* h = list->horizontalHeader();
    for (int i = 0; i + 1 < count; ++i)
        widths[i] = h->sectionSize(i);
    for (int v = 0; v < count; ++v)
        order[v] = h->logicalIndex(v);
}

void ResizeLastColumn(QTableView* list) {
    QHeaderView* h = list->horizontalHeader();
    const int last = h->count() - 1;
    if (last < 0)
        return;
    // the filler stays the last column
    if (h->visualIndex(last) != last)
        h->moveSection(h->visualIndex(last), last);
    int used = 0;
    for (int i = 0; i < last; ++i)
        used += h->isSectionHidden(i) ? 0 : h->sectionSize(i);
    // With a 600 pixel viewport and visible columns of 100, 80 and 200 the filler gets 220; when
    // the columns are wider than the viewport it gets 0.
    const int room = list->viewport()->width() - used;
    h->resizeSection(last, std::max(room, 0));
}

void SetUpLogList(QTableView* list) {
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->verticalHeader()->setMinimumSectionSize(1);
    list->horizontalHeader()->setSectionsMovable(true);
    list->horizontalHeader()->setHighlightSections(false);
    list->setShowGrid(false);
    list->setWordWrap(false);
    list->setCornerButtonEnabled(false);
}

// The header owns this object through the QObject parent. The filter sits on the viewport because
// that is where a scroll area's mouse events arrive.
CHeaderHandle::CHeaderHandle(QHeaderView* header, QWidget* window, std::function<void(const QPoint&)> openMenu)
    : QObject(header), m_pHeader(header), m_pWindow(window), m_OpenMenu(std::move(openMenu)) {
    header->viewport()->installEventFilter(this);
}

bool CHeaderHandle::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
        t != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    if (t == QEvent::ContextMenu)
        return true;  // the release opens the menu
    auto* e = static_cast<QMouseEvent*>(event);
    const QPoint global = e->globalPosition().toPoint();
    if (t == QEvent::MouseButtonPress && e->button() == Qt::RightButton && m_pWindow) {
        m_bDragging = true;
        m_Press = global;
        // The grip point inside the window frame: a press at (500, 300) on a frame at (400, 280)
        // gives (100, 20), so a move to (510, 300) puts the frame at (410, 280).
        m_Offset = global - m_pWindow->frameGeometry().topLeft();
        return true;
    }
    if (t == QEvent::MouseMove && m_bDragging) {
        // The release may have gone elsewhere; a move without the right button held ends the drag.
        if (!(e->buttons() & Qt::RightButton)) {
            m_bDragging = false;
            return false;
        }
        // Up to 2 pixels from the press point counts as a shaky click and leaves the window in
        // place.
        if ((global - m_Press).manhattanLength() > 2 && m_pWindow)
            m_pWindow->move(global - m_Offset);
        return true;
    }
    if (t == QEvent::MouseButtonRelease && m_bDragging && e->button() == Qt::RightButton) {
        m_bDragging = false;
        if (m_pHeader->rect().contains(m_pHeader->mapFromGlobal(global)) && m_OpenMenu)
            m_OpenMenu(global);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tvl::alerts
