// The position window steps the live tests share: the trader's saved layout that shows the average
// buy column, the window opened from the main menu, and a symbol's row read by column.
#pragma once
#include <string>

class CGlobal;
class CMainFrame;
class QTableView;

namespace tvl::positions {
class CPositionSummaryFrame;
}

namespace tvltest {

// List columns of the position window (data column id n is list column n + 1).
constexpr int kPositionSymbolCol = 1;
constexpr int kPositionAvgBuyCol = 22;

// Saves the trader's column layout of both position windows with the average buy column (id 21)
// shown beside the default ones; call before Zari starts.
void ShowPositionAverageBuyColumn();

// Opens the position window from the main menu, sized to show its columns; null when it did not open.
tvl::positions::CPositionSummaryFrame* OpenPositionWindow(CMainFrame* frame, CGlobal& global);

// The text of the column in the row of the symbol; empty while no row of it is listed.
std::string PositionCell(const QTableView* view, const std::string& symbol, int col);

} // namespace tvltest
