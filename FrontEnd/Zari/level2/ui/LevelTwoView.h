// CLevelTwoView: the Level 2 window's two book grids over the book model. It owns the settings and
// the sides, links 50 grid rows per grid to the lines on each fill and repaints; the cells draw.
#pragma once
#include <QFont>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "FrontEnd/Zari/level2/model/L2CellRules.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"

class CGridCtrl;
class CQuoteMsg;

namespace tvl::level2 {

class CLevelTwoView : public QWidget {
    Q_OBJECT
public:
    // Column kinds of the book grids.
    enum ColumnKind { kSpacer, kMaker, kImage, kPrice, kSize, kTime, kBrokerName, kKindCount };

    CLevelTwoView(IL2BookHost& host, QWidget* parent = nullptr);
    ~CLevelTwoView() override;

    CLevelTwoSettings& Settings() { return settings_; }
    CL2BookSides& Book() { return book_; }
    const L2CellContext& CellContext() const { return cells_; }
    L2CellContext& CellContext() { return cells_; }
    CGridCtrl* Grid(Side s) const { return s == Side::Bid ? bidGrid_ : askGrid_; }
    const std::vector<CL2Row>& Links(Side s) const { return s == Side::Bid ? bidLinks_ : askLinks_; }

    // The columns and 50 rows of both grids, with the cells linked (after the settings are loaded).
    // The width both grids need to show all their columns whole, with their scroll bars.
    int FittingWidth() const;
    void SetUpGrids();
    // The font of a stored description, its height at the screen's resolution.
    static QFont GridFontOf(const tvl::settings::LogFont& font, int logPixelsY);
    void RebuildGridRows();
    void ClearGridRowLinks();
    // Colours from the theme; both grids take the background, grid lines and their colour.
    void ApplyColors();
    // Duplicate rows, both fills and the repaint of both grids.
    void FullRedraw();
    // The same fills, repainting only the rows whose look changed since the grids were last filled
    // (every row when a grid's own look, its columns or font, changed).
    void RedrawChangedRows();
    // Sizes each shown column to the wider of its kind's sample text and the widest text its rows
    // show (maker, size, time and broker columns), the last column taking what is left of the
    // grid; only with AutosizeCols on unless forced (the book menu's command).
    void AutosizeColumns(bool forced);
    int AskColumnIndex(int kind) const { return ColumnIndex(askKinds_, kind); }
    int BidColumnIndex(int kind) const { return ColumnIndex(bidKinds_, kind); }
    int AskColumnKind(int col) const { return ColumnKindAt(askKinds_, col); }
    int BidColumnKind(int col) const { return ColumnKindAt(bidKinds_, col); }

    const std::string& Symbol() const { return book_.symbol.symbol; }
    void SetSymbol(const std::string& symbol) { book_.symbol.symbol = symbol; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    // A grid about to paint while lines went in, out or moved since its fill is filled first: its
    // rows would draw lines at their old places, or lines since reused for other prices, until the
    // next tick of the frame, and a row drawn so would keep those pixels while its look then
    // matched the last fill's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static int ColumnIndex(const std::vector<int>& kinds, int kind);
    static int ColumnKindAt(const std::vector<int>& kinds, int col);
    void SetUpGrid(CGridCtrl* grid, std::vector<int>& kinds, const std::array<CTvlColumn, 8>& cols);
    void AddGridRow(Side s);
    void RedrawRows(bool all);
    // A grid's own look: its font, each column's kind and width, and its row counts. Kept as values
    // (compared, not formatted) because every tick of every window takes it for both grids.
    struct GridShape {
        QFont font;
        std::vector<std::pair<int, int>> columns;
        int fixedRows = -1, rows = -1;
        bool operator==(const GridShape& o) const {
            return fixedRows == o.fixedRows && rows == o.rows && columns == o.columns && font == o.font;
        }
    };
    void GridLook(Side s, GridShape& out) const;

    // What each grid row showed at the last fill, and the grid's own look then.
    struct ShownLooks {
        GridShape grid;
        std::vector<std::string> rows;
    };

    IL2BookHost& host_;
    CLevelTwoSettings settings_;
    CL2BookSides book_;
    L2CellContext cells_;
    CGridCtrl* bidGrid_ = nullptr;
    CGridCtrl* askGrid_ = nullptr;
    std::vector<int> bidKinds_, askKinds_;
    std::vector<CL2Row> bidLinks_, askLinks_;
    ShownLooks bidShown_, askShown_;
    std::string scratch_;
    GridShape gridScratch_;
};

} // namespace tvl::level2
