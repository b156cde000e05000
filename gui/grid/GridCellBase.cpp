// Drawing, printing, measuring and copying of the abstract grid cell, shared by every cell type.
#include "gui/grid/GridCellBase.h"

#include <optional>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/GridTextCache.h"

int GridFormatToQt(unsigned f)
{
    int q = 0;
    q |= (f & DT_CENTER) ? Qt::AlignHCenter : (f & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    q |= (f & DT_VCENTER) ? Qt::AlignVCenter : (f & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if ((f & DT_WORDBREAK) && !(f & DT_SINGLELINE))
        q |= Qt::TextWordWrap;
    else
        q |= Qt::TextSingleLine;
    return q;
}

namespace {
constexpr COLORREF kSelBack = RGB(0, 114, 198);
constexpr COLORREF kWhite = RGB(255, 255, 255);

void FillRect(QPainter* p, const QRect& r, COLORREF c)
{
    if (r.width() > 0 && r.height() > 0)
        p->fillRect(r, ToQColor(c));
}
// The text pen of a colour: one kept pen per thread, made again only for another colour, since a pen
// made from a colour allocates and every cell of every paint sets one (an equal pen costs the
// painter a comparison alone).
void SetTextPen(QPainter* p, COLORREF c)
{
    thread_local QPen pen;
    const QColor colour = ToQColor(c);
    if (pen.color() != colour)
        pen = QPen(colour);
    p->setPen(pen);
}
// One-pixel frame around an inclusive rectangle.
void FrameRect(QPainter* p, const QRect& r, COLORREF c)
{
    p->setPen(QPen(ToQColor(c), 0));
    p->setBrush(Qt::NoBrush);
    p->drawRect(r.adjusted(0, 0, -1, -1));
}
} // namespace

CGridDefaultCell* CGridCellBase::GetDefaultCell() const
{
    CGridCtrl* grid = GetGrid();
    if (!grid)
        return nullptr;
    return grid->GetDefaultCell(IsFixedRow(), IsFixedCol());
}

CGridCellBase& CGridCellBase::operator=(const CGridCellBase& other)
{
    if (this == &other)
        return *this;
    SetGrid(other.GetGrid());
    SetText(other.GetText());
    SetImage(other.GetImage());
    SetData(other.GetData());
    SetState(other.GetState());
    SetFormat(other.GetFormat());
    SetTextClr(other.GetTextClr());
    SetBackClr(other.GetBackClr());
    SetFont(other.IsDefaultFont() ? nullptr : other.GetFont());
    SetMargin(other.GetMargin());
    return *this;
}

void CGridCellBase::Reset()
{
    m_nPostDraw = 0;
    m_nState = 0;
    m_bCanBeEnabled = true;
}

bool CGridCellBase::OnSetCursor(QWidget* w)
{
    if (w)
        w->setCursor(Qt::ArrowCursor);
    return true;
}

int CGridCellBase::GetTextWidth(const QFont& font) const { return QFontMetrics(font).horizontalAdvance(GetQText()); }

bool CGridCellBase::GetTextRect(QRect& rect)
{
    CGridCtrl* grid = GetGrid();
    const auto* images = grid ? grid->GetImageList() : nullptr;
    if (GetImage() >= 0 && images && GetImage() < int(images->size()))
        rect.setLeft(rect.left() + (*images)[GetImage()].width() + int(GetMargin()) + 1);
    return true;
}

bool CGridCellBase::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont)
{
    CGridCtrl* grid = GetGrid();
    if (!grid || !pDC || rect.width() <= 0 || rect.height() <= 0)
        return false;
    CGridDefaultCell* def = GetDefaultCell();
    if (!def)
        return false;
    const QRect cellRect = rect;
    // The one colour that lies beneath the text area before the text is drawn, when it is known.
    std::optional<COLORREF> under;

    COLORREF textClr = GetTextClr() == CLR_DEFAULT ? def->GetTextClr() : GetTextClr();
    COLORREF backClr;
    if (GetBackClr() == CLR_DEFAULT) {
        backClr = def->GetBackClr();
    } else {
        backClr = GetBackClr();
        bEraseBkgnd = true;
    }
    const bool lines = grid->GetGridLines() != GVL_NONE;
    if (IsFocused() || IsDropHighlighted()) {
        if (IsSelected()) {
            backClr = kSelBack;
            textClr = kWhite;
            bEraseBkgnd = true;
        }
        rect.adjust(0, 0, 1, 1);
        if (bEraseBkgnd)
            FillRect(pDC, rect, backClr);
        if (lines)
            rect.adjust(0, 0, -1, -1);
        if (grid->GetFrameFocusCell())
            FrameRect(pDC, rect, textClr);
        if (!lines)
            rect.adjust(0, 0, -1, -1);
    } else if (IsSelected()) {
        FillRect(pDC, rect.adjusted(0, 0, 1, 1), kSelBack);
        textClr = kWhite;
        under = kSelBack;
    } else if (bEraseBkgnd) {
        FillRect(pDC, rect.adjusted(0, 0, 1, 1), backClr);
        under = backClr;
    } else if (grid->IsPaintingCells() && !IsFixed() && nRow >= grid->GetFixedRowCount() && nCol >= grid->GetFixedColumnCount()
               && grid->GetDefaultCell(false, false)->GetBackClr() == backClr) {
        under = backClr; // the grid has just filled its cell area with the default cell's colour
    }
    SetTextPen(pDC, textClr);

    if (IsFixed()) {
        if (IsFixedRow()) {
            under = grid->GetFiltered(nCol) ? kSelBack : RGB(52, 52, 52);
            FillRect(pDC, rect, *under);
            FrameRect(pDC, QRect(QPoint(rect.left() - 1, rect.top()), rect.bottomRight()), RGB(30, 30, 30));
        } else {
            under = RGB(240, 240, 240);
            FillRect(pDC, rect, *under);
            QRect fr(QPoint(rect.left() - 1, nRow == 1 ? rect.top() : rect.top() - 1), rect.bottomRight());
            FrameRect(pDC, fr, grid->GetGridLineColor());
        }
        rect.adjust(1, 1, -1, -1);
        SetTextPen(pDC, textClr);
    }
    if (bSelectFont)
        pDC->setFont(GetFontObject());
    const int margin = int(GetMargin());
    rect.adjust(margin, 0, -margin, 0);

    const auto* images = grid->GetImageList();
    if (images && GetImage() >= 0 && GetImage() < int(images->size())) {
        const QPixmap& pm = (*images)[GetImage()];
        if (rect.left() + pm.width() <= rect.right() && rect.top() + pm.height() <= rect.bottom()) {
            pDC->drawPixmap(rect.topLeft(), pm);
            under.reset();
        }
    }

    if (nRow == 0 && nCol == grid->GetSortColumn()) {
        under.reset();
        const QFontMetrics fm(pDC->font());
        const int h = fm.height();
        int s = h - 6;
        if (s >= rect.height())
            s = rect.height() - 6;
        const bool vertical = false; // grid fonts are never rotated
        if (rect.left() + 9 < rect.right()) {
            const int y = rect.bottom() - s;
            const int x0 = vertical ? (rect.left() + rect.right() - 9) / 2 : rect.right() - 9;
            pDC->save();
            pDC->setPen(QPen(pDC->pen().color(), 0));
            const bool up = grid->GetSortAscending();
            for (int i = 0; i < 5; ++i) {
                const int yy = up ? y + 2 - i : y - 2 + i;
                pDC->drawLine(x0 + i, yy, x0 + 9 - i - 1, yy);
            }
            pDC->restore();
            if (!vertical)
                rect.setRight(rect.right() - 13);
        }
    }

    if (nRow == 0 && grid->GetColumnDrag() && grid->GetDragTargetColumn() == nCol) {
        under.reset();
        QRect cr;
        if (grid->GetCellRect(nRow, nCol, &cr)) {
            pDC->save();
            QColor c = pDC->pen().color();
            c.setBlue(255 - c.blue());
            pDC->setPen(QPen(c, 1));
            int x = grid->GetDropAfter() ? cr.right() - 1 : cr.left() - 1;
            if (!grid->GetDropAfter() && nCol == grid->GetNextVisibleCol(-1))
                x = cr.left();
            pDC->drawLine(x, cr.top() - 1, x, cr.bottom() + 1);
            pDC->restore();
        }
    }

    unsigned fmt = GetFormat();
    const QString* shown = &GetQText();
    if (!shown->isEmpty()) {
        // While the grid paints into a raster image, the text cache gives the text's width and, for
        // one line that fits, its pixels (see below); elsewhere the text is measured and drawn.
        CGridTextCache& cache = CGridTextCache::Instance();
        CGridTextCache::Target target;
        const bool cached = grid->IsPaintingCells() && CGridTextCache::TargetOf(pDC, &target, grid->PaintDpi());
        const int fontId = cached ? cache.FontId(pDC->font(), target) : -1;
        const QRgb penRgb = pDC->pen().color().rgb(), backRgb = ToQColor(under.value_or(backClr)).rgb();
        const CGridTextCache::Entry* e = cached ? &cache.Get(fontId, *shown, penRgb, backRgb, target) : nullptr;
        int width = e ? e->advance : GetTextWidth(pDC->font());
        if ((fmt & DT_RIGHT) && rect.left() + width > rect.right())
            fmt &= ~unsigned(DT_RIGHT);
        const bool oneLine = (fmt & DT_SINGLELINE) || !(fmt & DT_WORDBREAK);
        QString cut;
        if ((fmt & DT_END_ELLIPSIS) && width > rect.width() && oneLine) {
            // One line too wide: the cut text, which fits, stands in for it, kept with its pixels
            // in the cache, so an unchanged cell neither cuts nor draws it again.
            if (cached) {
                shown = &cache.Elided(fontId, *shown, rect.width());
                e = &cache.Get(fontId, *shown, penRgb, backRgb, target);
                width = e->advance;
            } else {
                const QFontMetrics m(pDC->font());
                cut = m.elidedText(*shown, Qt::ElideRight, rect.width());
                shown = &cut;
                width = m.horizontalAdvance(cut);
            }
        }
        const QString& text = *shown;
        if (text.isEmpty()) {
            // nothing of the text fits, not even its ellipsis
        } else if ((fmt & DT_END_ELLIPSIS) && width > rect.width()) {
            pDC->drawText(rect, GridFormatToQt(fmt), QFontMetrics(pDC->font()).elidedText(text, Qt::ElideRight, rect.width()));
        } else if (oneLine) {
            // One line: place the baseline ourselves, which spares the painter its layout pass.
            CGridTextCache::Metrics fm;
            if (cached) {
                fm = cache.MetricsOf(fontId);
            } else {
                const QFontMetrics m(pDC->font());
                fm = {m.ascent(), m.descent(), m.height()};
            }
            const int x = (fmt & DT_CENTER) ? rect.left() + (rect.width() - width) / 2
                          : (fmt & DT_RIGHT) ? rect.right() + 1 - width : rect.left();
            const int y = (fmt & DT_VCENTER) ? rect.top() + (rect.height() - fm.height) / 2 + fm.ascent
                          : (fmt & DT_BOTTOM) ? rect.bottom() + 1 - fm.descent : rect.top() + fm.ascent;
            if (width <= rect.width() && fm.height <= rect.height()) {
                // A copy of the text's pixels is exact only where nothing but the background lies
                // beneath: inside this cell (off its grid-line edges) and clear of other texts' overhang.
                const QRect bound = rect.intersected(cellRect.adjusted(1, 1, -1, -1));
                // A text that changes no pixel (blanks) has an empty box, which lies inside anything.
                const QRect box = e ? e->box.translated(x, y) : QRect();
                const bool inside = e && (box.isEmpty() || bound.contains(box));
                if (inside && under && !grid->TextOverhangs()) {
                    if (!e->pixels.isNull())
                        pDC->drawImage(box.topLeft(), e->pixels);
                } else {
                    pDC->drawText(QPoint(x, y), text);
                    if (!e || !(box.isEmpty() || cellRect.adjusted(1, 1, -1, -1).contains(box)))
                        grid->SetTextOverhangs();
                }
            } else {
                pDC->save();
                pDC->setClipRect(rect, Qt::IntersectClip);
                pDC->drawText(QPoint(x, y), text);
                pDC->restore();
            }
        } else {
            pDC->drawText(rect, GridFormatToQt(fmt), text);
        }
    }
    return true;
}

bool CGridCellBase::PrintCell(QPainter* pDC, int nRow, int nCol, QRect rect)
{
    (void)nRow;
    (void)nCol;
    CGridCtrl* grid = GetGrid();
    if (!grid || !pDC || rect.width() < 1 || rect.height() < 1)
        return false;
    pDC->save();
    COLORREF textClr = RGB(0, 0, 0);
    COLORREF back = CLR_DEFAULT;
    if (grid->GetShadedPrintOut()) {
        CGridDefaultCell* def = GetDefaultCell();
        if (!def) {
            pDC->restore();
            return false;
        }
        if (IsFixed())
            back = GetBackClr() == CLR_DEFAULT ? def->GetBackClr() : GetBackClr();
        else if (GetBackClr() != CLR_DEFAULT && GetBackClr() != def->GetBackClr())
            back = GetBackClr();
        textClr = GetBackClr() != CLR_DEFAULT && GetTextClr() != CLR_DEFAULT ? GetTextClr() : def->GetTextClr();
        if (back != CLR_DEFAULT)
            FillRect(pDC, rect.adjusted(0, 0, 1, 1), back);
        else
            textClr = RGB(0, 0, 0); // on bare paper the screen's light text colour would not show

    }
    pDC->setPen(ToQColor(textClr));
    pDC->setFont(GetFontObject());
    if (grid->GetGridLines() != GVL_NONE && IsFixed()) {
        pDC->setPen(QPen(QColor(60, 60, 60), 0));
        pDC->drawLine(rect.right(), rect.top(), rect.left(), rect.top());
        pDC->drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
        pDC->setPen(QPen(QColor(30, 30, 30), 0));
        pDC->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        pDC->drawLine(rect.right(), rect.bottom(), rect.left(), rect.bottom());
        rect.adjust(1, 1, -1, -1);
        pDC->setPen(ToQColor(textClr));
    }
    const int margin = int(GetMargin());
    rect.adjust(margin, 0, -margin, 0);
    const auto* images = grid->GetImageList();
    if (images && GetImage() >= 0 && GetImage() < int(images->size())) {
        const QPixmap& pm = (*images)[GetImage()];
        if (rect.left() + pm.width() <= rect.right() && rect.top() + pm.height() <= rect.bottom())
            pDC->drawPixmap(rect.topLeft(), pm);
        rect.setLeft(rect.left() + pm.width() + margin);
    }
    pDC->drawText(rect, GridFormatToQt(GetFormat()), GetQText());
    pDC->restore();
    return true;
}

QSize CGridCellBase::GetTextExtent(const std::string& text, QPainter* pDC)
{
    CGridDefaultCell* def = GetDefaultCell();
    if (text.empty()) {
        if (!def)
            return {0, 0};
        return {def->GetWidth(), def->GetHeight()};
    }
    const QFont font = pDC ? pDC->font() : GetFontObject();
    const QFontMetrics fm(IsDefaultFont() && !pDC ? GetFontObject() : font);
    const QString qs = QString::fromUtf8(text.data(), int(text.size()));
    QSize size;
    const unsigned fmt = GetFormat();
    if ((fmt & DT_WORDBREAK) && !(fmt & DT_SINGLELINE)) {
        int w = 0;
        for (const QString& line : qs.split(QLatin1Char('\n')))
            w = std::max(w, fm.horizontalAdvance(line));
        size = fm.boundingRect(QRect(0, 0, w + 1, 100000), GridFormatToQt(fmt), qs).size();
    } else {
        size = QSize(fm.horizontalAdvance(qs), fm.height());
    }
    const int m = int(GetMargin());
    return {size.width() + 2 * m, size.height() + 2 * m};
}

QSize CGridCellBase::GetCellExtent(QPainter* pDC)
{
    const QSize text = GetTextExtent(GetText(), pDC);
    QSize image(0, 0);
    CGridCtrl* grid = GetGrid();
    const auto* images = grid ? grid->GetImageList() : nullptr;
    const int m = int(GetMargin());
    if (images && GetImage() >= 0 && GetImage() < int(images->size())) {
        const QPixmap& pm = (*images)[GetImage()];
        image = QSize(pm.width() + (text.width() > 2 * m ? m : 0), pm.height() + 2 * m);
    }
    QSize size(text.width() + image.width() + 1, std::max(text.height(), image.height()) + 1);
    if (IsFixed())
        size += QSize(1, 1);
    return size;
}
