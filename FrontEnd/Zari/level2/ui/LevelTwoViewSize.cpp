// The book grids' column widths: fitted to the texts they show when the window is laid out, and
// on the trader's command from the book's menu.
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"

#include "gui/grid/GridCtrl.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

namespace tvl::level2 {

void CLevelTwoView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    AutosizeColumns(false);
}

void CLevelTwoView::AutosizeColumns(bool forced) {
    if (!settings_.AutosizeCols && !forced)
        return;
    for (auto [grid, kinds] : {std::pair{bidGrid_, &bidKinds_}, std::pair{askGrid_, &askKinds_}}) {
        if (grid == nullptr || grid->GetColumnCount() == 0)
            continue;
        const QFontMetrics fm(grid->GetGridFont());
        const int margins = 2 * grid->GetDefCellMargin() + 2;
        int total = 0;
        for (int c = 0; c < grid->GetColumnCount(); ++c) {
            const int kind = ColumnKindAt(*kinds, c);
            const char* sample = kind == kPrice ? "123.45"
                                 : kind == kSize ? "1000"
                                 : kind == kTime ? (settings_.ShowSeconds ? "12:34:56" : "12:34")
                                 : kind == kMaker ? "ABCD"
                                                  : nullptr;
            if (sample == nullptr && kind != kBrokerName) {
                total += grid->GetColumnWidth(c);  // the spacer and the image keep their widths
                continue;
            }
            int widest = sample != nullptr ? fm.horizontalAdvance(QString::fromLatin1(sample)) : 0;
            if (kind == kMaker || kind == kSize || kind == kTime || kind == kBrokerName)
                for (int r = grid->GetFixedRowCount(); r < grid->GetRowCount(); ++r)
                    widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(grid->GetItemText(r, c))));
            const int width = widest + margins;
            grid->SetColumnWidth(c, width);
            total += width;
        }
        // A grid not on screen yet has no width of its own to fill.
        const int room = grid->isVisible() ? grid->GetClientRect().width() : 0;
        const int last = grid->GetColumnCount() - 1;
        if (room > 0 && total != room)
            grid->SetColumnWidth(last, std::max(0, grid->GetColumnWidth(last) + room - total));
        grid->update();
    }
}

} // namespace tvl::level2
