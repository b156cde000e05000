// Printing of the grid: page layout (shrunk to the paper width, or WYSIWYG over several pages
// across), the header and footer, headings and fixed columns repeated on every page, and the cells.
#include <ctime>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "gui/grid/GridCtrl.h"
#include "platform/core/Format.h"

namespace {
// Finds the title used as the print job's name and as the centred page header: the nearest parent
// with a non-empty window title wins. The search starts at the parent, so the widget's own title
// is not looked at; a null widget, or parents without titles, give an empty string.
QString TitleOfAncestors(const QWidget* w)
{
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (!p->windowTitle().isEmpty())
            return p->windowTitle();
    return {};
}
} // namespace

// Prints on the caller's printer, or on one chosen in a dialog when printer is null.
// OnBeginPrinting computes the layout and the page count, OnPrint draws one page per call, and
// OnEndPrinting closes the run even when a new page could not be started.
void CGridCtrl::Print(QPrinter* printer)
{
    // Owns only the printer created here and keeps it alive until the function returns; a printer
    // passed in stays with the caller.
    std::unique_ptr<QPrinter> own;
    if (!printer) {
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dlg(own.get(), this);
        // The page loop takes its bounds from CPrintInfo and not from the dialog, so a range or a
        // selection picked there would have no effect.
        dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dlg.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dlg.exec() != QDialog::Accepted)
            return;
        printer = own.get();
    }
    QString docName = QApplication::applicationDisplayName();
    if (docName.isEmpty())
        docName = TitleOfAncestors(this);
    printer->setDocName(docName);
    QPainter painter;
    if (!painter.begin(printer))
        return;
    CPrintInfo info;
    // OnPrint replaces this rectangle, first with the header's and then with the footer's.
    info.m_rectDraw = QRect(QPoint(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    OnBeginPrinting(&painter, &info);
    bool ok = true;
    for (int page = info.GetMinPage(); page <= info.GetMaxPage() && ok; ++page) {
        // Beginning the painter already opens the first page, so a new one is requested only from
        // the second page on.
        if (page > info.GetMinPage())
            ok = printer->newPage();
        info.m_nCurPage = page;
        if (ok)
            OnPrint(&painter, &info);
    }
    OnEndPrinting(&painter, &info);
    if (!ok)
        printer->abort();
    painter.end();
}

// Computes the layout in logical units close to screen pixels; OnPrint later maps that logical
// page onto the paper. It must run before the first OnPrint, which reads the page sizes, the
// character size and the pages-across count set here.
void CGridCtrl::OnBeginPrinting(QPainter* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo || !pDC->device())
        return;
    QPaintDevice* dev = pDC->device();
    const int printerX = dev->logicalDpiX(), printerY = dev->logicalDpiY();
    const int screenX = viewport()->logicalDpiX(), screenY = viewport()->logicalDpiY();
    m_PrinterFont = QFont(QStringLiteral("Arial"));
    // A size in pixels keeps the font's logical height independent of the printer's resolution;
    // the window mapping in OnPrint does the scaling.
    m_PrinterFont.setPixelSize(10);
    const QFontMetrics fm(m_PrinterFont);
    const QString sample = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ").left(52);
    // Average character width and line height. The margins are multiples of the width; the header,
    // footer and gap heights are multiples of the height.
    m_CharSize = QSize(fm.horizontalAdvance(sample) / 52, fm.height());
    const int M = (m_nLeftMargin + m_nRightMargin) * m_CharSize.width();
    m_PaperSize = QSize(dev->width(), dev->height());
    if (m_bWysiwygPrinting) {
        // Converts device pixels to screen pixels and takes three quarters of that, in integer
        // steps from left to right. For example, 4800 pixels at 600 dpi with a 96 dpi screen give
        // 768, then 576.
        m_LogicalPageSize = QSize(m_PaperSize.width() * screenX / printerX * 3 / 4, m_PaperSize.height() * screenY / printerY * 3 / 4);
    } else {
        const int w = int(GetVirtualWidth()) + M;
        // The logical page is as wide as the whole grid plus margins, and its height follows the
        // paper's proportions: a width of 1000 on 4800 by 6600 paper gives 1375. The product is
        // taken in 64 bits so that it cannot overflow an int, and a paper width of zero does not
        // divide.
        m_LogicalPageSize = QSize(w, int((long long)w * m_PaperSize.height() / std::max(1, m_PaperSize.width())));
    }
    // Height left for scrolled rows. The fixed rows are subtracted because their headings are
    // repeated on each page.
    m_nPageHeight = m_LogicalPageSize.height() - (m_nHeaderHeight + m_nFooterHeight + 2 * m_nGap) * m_CharSize.height() - GetFixedRowHeight();
    m_nNumPages = 1;
    long long t = 0;
    for (int r = m_nFixedRows; r < m_nRows; ++r) {
        t += GetRowHeight(r);
        // A row that does not fit starts the next page and is counted there in full. With a height
        // of 100 and rows of 40, the sums run 40, 80, 120, so the third row opens page two with a
        // sum of 40. OnPrint repeats this walk, so both must change together.
        if (t > m_nPageHeight) {
            ++m_nNumPages;
            t = GetRowHeight(r);
        }
    }
    m_nPageWidth = m_LogicalPageSize.width() - GetFixedColumnWidth() - M;
    m_nPageMultiplier = 1;
    // Only this mode splits the columns over several pages; otherwise the page is wide enough for
    // all of them and the multiplier stays 1.
    if (m_bWysiwygPrinting) {
        long long w = 0;
        for (int c = m_nFixedCols; c < m_nCols; ++c) {
            w += GetColumnWidth(c);
            if (w > m_nPageWidth) {
                ++m_nPageMultiplier;
                w = GetColumnWidth(c);
            }
        }
        // Each band of rows needs one page for each group of columns, so 2 bands by 3 groups make
        // 6 pages.
        m_nNumPages *= m_nPageMultiplier;
    }
    pInfo->SetMaxPage(m_nNumPages);
    pInfo->m_nCurPage = 1;
}

// Draws one page: header, fixed columns, headings, cells, footer. The page's first row and column
// are worked out from m_nCurPage alone, so a page does not depend on the one drawn before it.
void CGridCtrl::OnPrint(QPainter* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo)
        return;
    pDC->save();
    pDC->setFont(m_PrinterFont);
    const int cw = m_CharSize.width(), ch = m_CharSize.height();
    const int M = (m_nLeftMargin + m_nRightMargin) * cw;
    // The window starts left of zero by the left margin, which puts logical x = 0 at the first
    // printed column; the viewport stretches the logical page over the paper.
    pDC->setWindow(-m_nLeftMargin * cw, 0, m_LogicalPageSize.width(), m_LogicalPageSize.height());
    pDC->setViewport(0, 0, m_PaperSize.width(), m_PaperSize.height());

    pInfo->m_rectDraw = QRect(QPoint(0, 0), QPoint(m_LogicalPageSize.width() - M, m_nHeaderHeight * ch));
    PrintHeader(pDC, pInfo);
    // Moves the origin to the first scrolled row, leaving room above it for the headings that are
    // drawn later.
    pDC->translate(0, (m_nHeaderHeight + m_nGap) * ch + GetFixedRowHeight());

    const int p = pInfo->m_nCurPage, m = std::max(1, m_nPageMultiplier);
    // Pages run across first and then down. With 3 pages across, page 4 gives band 2 and column
    // page 1, and page 6 gives band 2 and a remainder of 0, which stands for column page 3. The
    // column page is then made zero-based.
    const int band = (p + m - 1) / m;
    int colPage = p - (p / m) * m;
    if (colPage == 0)
        colPage = m;
    colPage -= 1;
    m_nCurrPrintRow = m_nFixedRows;
    if (band > 1) {
        // Walk the bands as the page count did; a band starts at the row that overflowed the last one.
        m_nCurrPrintRow = m_nRows;
        int bandNo = 1;
        long long t = 0;
        for (int r = m_nFixedRows; r < m_nRows; ++r) {
            t += GetRowHeight(r);
            if (t > m_nPageHeight) {
                t = GetRowHeight(r);
                if (++bandNo == band) {
                    m_nCurrPrintRow = r;
                    break;
                }
            }
        }
    }
    m_nPrintColumn = m_nFixedCols;
    // Skips one page width of columns for each column page to the left, breaking at the same
    // column as the count in OnBeginPrinting.
    for (int i = 0; i < colPage; ++i) {
        long long w = 0;
        int c = m_nPrintColumn;
        for (; c < m_nCols; ++c) {
            w += GetColumnWidth(c);
            if (w > m_nPageWidth)
                break;
        }
        m_nPrintColumn = c;
    }

    // Has to come before the cell loop, which advances m_nCurrPrintRow; the fixed columns must
    // start at the page's first row.
    PrintRowButtons(pDC, pInfo);
    const int W = GetFixedColumnWidth(), H = GetFixedRowHeight();
    pDC->translate(0, -H);
    const int savedWidth = m_nPageWidth, savedColumn = m_nPrintColumn;
    // m_nPageWidth leaves out the fixed columns, but the headings start at their left edge, so the
    // limit is widened for this call and put back afterwards.
    m_nPageWidth += W;
    // On the leftmost page the headings run in one pass from column 0; on the others
    // PrintColumnHeadings draws the fixed columns first and then goes on from m_nPrintColumn.
    if (colPage == 0)
        m_nPrintColumn = 0;
    PrintColumnHeadings(pDC, pInfo);
    m_nPageWidth = savedWidth;
    m_nPrintColumn = savedColumn;
    // Steps back down below the headings and right past the fixed columns, so the cells are placed
    // from (0, 0).
    pDC->translate(W, H);

    if (m_nCurrPrintRow < m_nRows) {
        QRect rect(0, 0, 0, 0);
        int bottom = -1;
        const QPen linePen(ToQColor(m_crGridLineColour), 0);
        for (int r = m_nCurrPrintRow; r < m_nRows; ++r) {
            const int top = bottom + 1;
            bottom = top + GetRowHeight(r) - 1;
            if (bottom > m_nPageHeight)
                break;
            int right = -1;
            for (int c = m_nPrintColumn; c < m_nCols; ++c) {
                const int left = right + 1;
                right = left + GetColumnWidth(c) - 1;
                if (right > m_nPageWidth)
                    break;
                rect = QRect(QPoint(left, top), QPoint(right, bottom));
                if (CGridCellBase* cell = GetCell(r, c))
                    cell->PrintCell(pDC, r, c, rect);
                pDC->setPen(linePen);
                if (m_nGridLines & GVL_HORZ) {
                    // The line starts one pixel early to join the neighbour's right edge; column 0
                    // has no neighbour.
                    pDC->drawLine(c == 0 ? left : left - 1, bottom, right, bottom);
                    if (r == 0)
                        pDC->drawLine(left, top, right, top);
                }
                if (m_nGridLines & GVL_VERT) {
                    pDC->drawLine(right, r == m_nCurrPrintRow ? top : top - 1, right, bottom);
                    if (c == 0)
                        pDC->drawLine(left, top, left, bottom);
                }
            }
            ++m_nCurrPrintRow;
        }
        // Resetting also drops the window and the viewport, so both are set again before moving to
        // the foot of the page.
        pDC->resetTransform();
        pDC->setWindow(-m_nLeftMargin * cw, 0, m_LogicalPageSize.width(), m_LogicalPageSize.height());
        pDC->setViewport(0, 0, m_PaperSize.width(), m_PaperSize.height());
        pDC->translate(0, m_LogicalPageSize.height() - m_nFooterHeight * ch);
        pInfo->m_rectDraw = QRect(QPoint(0, 0), QPoint(m_LogicalPageSize.width() - M, m_nFooterHeight * ch));
        PrintFooter(pDC, pInfo);
    }
    pDC->restore();
}

void CGridCtrl::OnEndPrinting(QPainter*, CPrintInfo*) { m_PrinterFont = QFont(); }

// Draws the fixed rows at the current origin, limited by m_nPageWidth, which OnPrint widens for
// this call.
void CGridCtrl::PrintColumnHeadings(QPainter* pDC, CPrintInfo*)
{
    pDC->setFont(m_PrinterFont);
    QRect rect(0, 0, 0, 0);
    int bottom = -1;
    for (int row = 0; row < m_nFixedRows; ++row) {
        rect.setTop(bottom + 1);
        bottom = rect.top() + GetRowHeight(row) - 1;
        rect.setBottom(bottom);
        bool first = true;
        // With the right edge at -1, the first cell's left edge comes out at 0.
        rect.setRight(-1);
        if (m_nPrintColumn >= m_nFixedCols) {
            PrintFixedRowCells(0, m_nFixedCols, row, rect, pDC, first);
            first = true;
        }
        // Continues from the right edge that the fixed columns left in rect: if they end at 49,
        // this part starts at 50.
        PrintFixedRowCells(m_nPrintColumn, m_nCols, row, rect, pDC, first);
    }
}

// Draws one heading row's cells from nStartColumn up to, but not including, nStopColumn. The
// caller's rect carries the position in and out, and bFirst, set by the caller, makes the first
// cell draw its left edge too and is then cleared.
void CGridCtrl::PrintFixedRowCells(int nStartColumn, int nStopColumn, int& row, QRect& rect, QPainter* pDC, bool& bFirst)
{
    const QPen linePen(ToQColor(m_crGridLineColour), 0);
    for (int col = nStartColumn; col < nStopColumn; ++col) {
        rect.setLeft(rect.right() + 1);
        rect.setRight(rect.left() + GetColumnWidth(col) - 1);
        if (rect.right() > m_nPageWidth)
            break;
        if (CGridCellBase* cell = GetCell(row, col))
            cell->PrintCell(pDC, row, col, rect);
        pDC->setPen(linePen);
        if (m_nGridLines & GVL_HORZ) {
            pDC->drawLine(col == 0 ? rect.left() : rect.left() - 1, rect.bottom(), rect.right(), rect.bottom());
            if (row == 0)
                pDC->drawLine(rect.left(), rect.top(), rect.right(), rect.top());
        }
        if (m_nGridLines & GVL_VERT) {
            pDC->drawLine(rect.right(), row == 0 ? rect.top() : rect.top() - 1, rect.right(), rect.bottom());
            if (bFirst) {
                pDC->drawLine(rect.left() - 1, row == 0 ? rect.top() : rect.top() - 1, rect.left() - 1, rect.bottom());
                bFirst = false;
            }
        }
    }
}

// Draws the fixed columns beside this page's rows, one column at a time from top to bottom. Each
// column starts again at m_nCurrPrintRow, which is read and not moved, and stops at the same
// height limit as the cells.
void CGridCtrl::PrintRowButtons(QPainter* pDC, CPrintInfo*)
{
    pDC->setFont(m_PrinterFont);
    const QPen linePen(ToQColor(m_crGridLineColour), 0);
    int right = -1;
    for (int col = 0; col < m_nFixedCols; ++col) {
        const int left = right + 1;
        right = left + GetColumnWidth(col) - 1;
        int bottom = -1;
        bool topLine = true;
        for (int row = m_nCurrPrintRow; row < m_nRows; ++row) {
            const int top = bottom + 1;
            bottom = top + GetRowHeight(row) - 1;
            if (bottom > m_nPageHeight)
                break;
            const QRect rect(QPoint(left, top), QPoint(right, bottom));
            if (CGridCellBase* cell = GetCell(row, col))
                cell->PrintCell(pDC, row, col, rect);
            pDC->setPen(linePen);
            if (m_nGridLines & GVL_HORZ) {
                pDC->drawLine(col == 0 ? left : left - 1, bottom, right, bottom);
                if (topLine) {
                    pDC->drawLine(left, top, right, top);
                    topLine = false;
                }
            }
            if (m_nGridLines & GVL_VERT) {
                pDC->drawLine(right, row == 0 ? top : top - 1, right, bottom);
                if (col == 0)
                    pDC->drawLine(left, top, left, bottom);
            }
        }
    }
}

// Centres the ancestor's title and puts the application name on the right, over a rule along the
// bottom of m_rectDraw. The saved painter state keeps the bold font and the pen from reaching the
// grid.
void CGridCtrl::PrintHeader(QPainter* pDC, CPrintInfo* pInfo)
{
    const QRect& r = pInfo->m_rectDraw;
    QFont bold = m_PrinterFont;
    bold.setWeight(QFont::Bold);
    pDC->save();
    pDC->setFont(bold);
    pDC->setPen(Qt::black);
    pDC->drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, TitleOfAncestors(this));
    pDC->drawText(r, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, QApplication::applicationDisplayName());
    pDC->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    pDC->restore();
}

// Writes the page number on the left and the local time on the right under a rule. The total
// counts pages across as well as down, so the numbers run straight through all column pages.
void CGridCtrl::PrintFooter(QPainter* pDC, CPrintInfo* pInfo)
{
    const QRect& r = pInfo->m_rectDraw;
    const std::string left = Format("Page %d of %d", pInfo->m_nCurPage, pInfo->GetMaxPage());
    char when[128] = {};
    const std::time_t now = std::time(nullptr);
    std::tm tmNow{};
    localtime_r(&now, &tmNow);
    std::strftime(when, sizeof when, "%c", &tmNow);
    pDC->save();
    pDC->setPen(Qt::black);
    pDC->drawLine(r.left(), r.top(), r.right(), r.top());
    QFont bold = m_PrinterFont;
    bold.setWeight(QFont::Bold);
    pDC->setFont(bold);
    pDC->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(left));
    // strftime writes in the locale's encoding, hence the local 8-bit conversion.
    pDC->drawText(r, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromLocal8Bit(when));
    pDC->restore();
}
