// The position window steps of the live tests: its saved layout, its opening from the menu and its
// cells read by symbol.
#include "tests/FrontEnd/Zari/shell/live/PositionWindowSteps.h"

#include <QAbstractItemModel>
#include <QTableView>

#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

namespace tvltest {

void ShowPositionAverageBuyColumn()
{
    std::string widths;
    // Position in the string is the column id: ids 0 to 20 get -1 and the 90 appended after them
    // lands on id 21, which is list column 22 (kPositionAvgBuyCol).
    for (int id = 0; id < 21; ++id)
        widths += "-1 ";
    widths += "90";
    for (const char* section : {"PositionSummary-0", "PositionSummary-1"})
        WritePrivateProfileString(section, "TraderWidths", widths.c_str(), ".\\$TvlLast.ini");
}

tvl::positions::CPositionSummaryFrame* OpenPositionWindow(CMainFrame* frame, CGlobal& global)
{
    if (!ClickMenuCommand(frame, 32784))
        return nullptr;
    // Looked up once without waiting, unlike OpenFromMenu, so the window must already be in the
    // frame list when the click returns.
    auto* ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
    if (ps)
        ps->resize(1000, 300);
    return ps;
}

std::string PositionCell(const QTableView* view, const std::string& symbol, int col)
{
    const QAbstractItemModel* m = view->model();
    // The match is exact, case included, and the first row wins; a listed row whose cell is blank
    // gives the same empty string as a missing row.
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->data(m->index(r, kPositionSymbolCol)).toString().toStdString() == symbol)
            return m->data(m->index(r, col)).toString().toStdString();
    return std::string();
}

} // namespace tvltest
