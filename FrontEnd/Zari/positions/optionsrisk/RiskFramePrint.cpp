// The options risk window's printing: the print dialog, the default printer, the preview and PDF,
// the list's 13 columns on pages with the totals row on the first.
#include "FrontEnd/Zari/positions/optionsrisk/RiskColumns.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskCommands.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskFrame.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskWindow.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace tvl::positions {

// Returns false when PrintTo cannot start or finish painting, for example when the path cannot be
// opened for writing.
bool COptionsRiskFrame::PrintToPdf(const std::string& path, bool selectionOnly)
{
    QPdfWriter pdf(QString::fromStdString(path));
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setResolution(300);
    return PrintTo(pdf, selectionOnly);
}

// False means that painting failed. A cancelled print dialog and a closed preview both return
// true, so the caller cannot tell a cancel from a finished print.
bool COptionsRiskFrame::RunPrint(unsigned id)
{
    QPrinter printer(QPrinter::HighResolution);
    // Without the dialog the selection, when there is one, is what prints (and what the preview shows).
    const bool selection = !SelectedRows().empty();
    if (id == kOrPrintDirect)
        return PrintTo(printer, selection);
    if (id == kOrPreview) {
        QPrintPreviewDialog preview(&printer, this);
        // The preview may ask for the pages more than once, and each request runs PrintTo again on
        // the printer it passes in. Whether the selection prints was settled before the dialog
        // opened.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this, selection](QPrinter* p) { PrintTo(*p, selection); });
        if (onPrintDialog)
            QTimer::singleShot(0, &preview, [this, &preview] { onPrintDialog(preview); });
        preview.exec();
        return true;
    }
    QPrintDialog dialog(&printer, this);
    // The selection is offered (and chosen) only while rows are selected.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
    if (selection)
        printer.setPrintRange(QPrinter::Selection);
    if (onPrintDialog)
        QTimer::singleShot(0, &dialog, [this, &dialog] { onPrintDialog(dialog); });
    // The range is read after the dialog closes because the user may have changed the one set
    // above.
    if (dialog.exec() == QDialog::Accepted)
        return PrintTo(printer, printer.printRange() == QPrinter::Selection);
    return true;
}

// An empty list still prints one page with the heading and the column titles. The vector holds
// pointers to the model's rows, not copies, so the model must not change while painting runs.
bool COptionsRiskFrame::PrintTo(QPagedPaintDevice& pdf, bool selectionOnly)
{
    std::vector<RiskRow*> rows = selectionOnly ? SelectedRows() : std::vector<RiskRow*>(model_.List());
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    QFont font(QStringLiteral("Sans Serif"));
    // This is 8 points in device pixels: at 300 dpi, 8 * 300 / 72 gives 33. Line height and
    // margins follow from the font, so the layout scales with the resolution.
    font.setPixelSize(8 * pdf.logicalDpiY() / 72);
    p.setFont(font);
    const QFontMetrics fm(font, &pdf);
    const int h = std::max(1, fm.height() * 5 / 4);
    const int x0 = 3 * h;
    // Six line heights are kept free: four above the rows (top margin, heading, gap, column
    // titles) and two below. A page 60 lines high holds 54 rows. The floor of 1 keeps the page
    // count below from dividing by zero.
    const int perPage = std::max(1, pdf.height() / h - 6);
    const bool totalsLine = settings_.TotalRowPos == 0 || settings_.TotalRowPos == 1;
    // The screen's column widths scaled to the page; hidden columns are left out.
    QTableView* list = wnd_->List();
    QHeaderView* header = list->horizontalHeader();
    int screenWidth = 0;
    for (int c = 0; c < kRiskColumns; ++c)
        screenWidth += list->columnWidth(c);
    // With 900 pixels of columns on screen and 1800 units between the margins the scale is 2, so a
    // 75-pixel column gets 150. Widths are cut to whole units, so a line does not run past the
    // right margin.
    const double scale = screenWidth > 0 ? double(pdf.width() - 2 * x0) / screenWidth : 1.0;
    auto line = [&](int y, auto&& cell) {
        int x = x0;
        for (int v = 0; v < header->count(); ++v) {
            // Walking visual positions prints the columns in the order the user dragged them into.
            const int c = header->logicalIndex(v);
            const int w = static_cast<int>(list->columnWidth(c) * scale);
            if (w <= 0 || c >= kRiskColumns)
                continue;
            const bool left = kRiskColumnTable[static_cast<std::size_t>(c)].leftAligned;
            p.drawText(QRect(x + h / 4, y, std::max(1, w - h / 2), h),
                       (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, QString::fromStdString(cell(c)));
            x += w;
        }
    };
    // The totals line takes one row's place on page one. With 54 rows a page, page one holds 53,
    // so 100 rows need 1 + (47 + 53) / 54 = 2 pages and 108 rows need 1 + (55 + 53) / 54 = 3.
    const int first = totalsLine ? perPage - 1 : perPage;
    const int total = static_cast<int>(rows.size());
    const int pages = total <= first ? 1 : 1 + (total - first + perPage - 1) / perPage;
    int next = 0;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            pdf.newPage();
        int y = h;
        p.drawText(QRect(x0, y, pdf.width() - 2 * x0, h), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(Res(selectionOnly ? 6345 : 6346)));
        p.drawText(QRect(x0, y, pdf.width() - 2 * x0, h), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(page) + " / " + QString::number(pages));
        y += 2 * h;
        // Save and restore limit the bold font to the titles; without them the rows below would
        // print bold too.
        p.save();
        QFont bold = font;
        bold.setBold(true);
        p.setFont(bold);
        line(y, [&](int c) { return Res(kRiskColumnTable[static_cast<std::size_t>(c)].titleId); });
        p.restore();
        y += h;
        p.drawLine(x0, y, pdf.width() - x0, y);
        if (page == 1 && totalsLine) {
            line(y, [&](int c) { return model_.GetTotalText(c); });
            y += h;
        }
        // next runs on across pages, so each page starts at the row after the last one printed.
        const int end = std::min(total, next + (page == 1 ? first : perPage));
        for (; next < end; ++next, y += h)
            line(y, [&](int c) { return model_.GetColumnText(*rows[static_cast<std::size_t>(next)], c); });
    }
    return p.end();
}

} // namespace tvl::positions
