// How both lists of the advanced order entry show their rows: one cell per shown column, striped
// rows, a tick box in the selection column, and the colours and edit rights each pane decides.
#pragma once
#include <QColor>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QObject;
class QTableWidget;
class QTableWidgetItem;

// What one cell shows; the pane fills it from its row and column.
struct AoeCellLook {
    bool Tick = false;       // the selection column: a tick box instead of a text
    bool Tickable = false;   // the trader may change the tick
    bool Ticked = false;
    std::string Text;
    bool Editable = false;
    Qt::Alignment Align = Qt::AlignLeft;
    std::uint32_t Fore = 0;              // 0xRRGGBB
    std::optional<std::uint32_t> Back;   // none: the row's stripe
};

QColor AoeRgb(std::uint32_t rgb);

// Gives the grid count rows and shows each with showRow, filling set meanwhile so that the
// grid's change signals are not taken for the trader's edits.
void AoeShowRows(QTableWidget& grid, bool& filling, int count, const std::function<void(int)>& showRow);

// Puts row r's cells into the grid, the cell of grid column g from lookOf(g).
void AoeShowRow(QTableWidget& grid, bool& filling, int r, int columns,
                const std::function<AoeCellLook(int)>& lookOf);

// The data row of a cell the trader changed; -1 for the grid's own fills and cells below the rows.
int AoeEditedRow(const QTableWidgetItem* item, bool filling, int rows);
// Runs show once the running edit has ended, as the row rules may have changed other cells.
void AoeAfterEdit(QObject& pane, std::function<void()> show);
