// The quote strip at the top of the algo order window: one line of the window's quote in up to
// 27 columns that the trader can reorder and size; a click on bid, ask or last prices the order.
#pragma once
#include "FrontEnd/Zari/algo/window/AlgoQuoteCells.h"
#include "FrontEnd/Zari/algo/window/AlgoQuoteRow.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QTableWidget;
class CQuoteInfo;
class CSwRow;

class CAlgoQuoteBar : public QWidget {
    Q_OBJECT
public:
    explicit CAlgoQuoteBar(QWidget* parent = nullptr);
    // Rebuilds the columns: the stored widths once the window's place was saved, else the defaults.
    void BuildColumns(bool useDefaults, bool widthsSaved, const std::array<int, tvl::algo::kQuoteColumns>& order,
                      const std::array<int, tvl::algo::kQuoteColumns>& widths);
    // The current display order and widths, as they are saved.
    void SaveColumnWidths(std::array<int, tvl::algo::kQuoteColumns>& order,
                          std::array<int, tvl::algo::kQuoteColumns>& widths) const;
    // Paints the line from the row's quote (none: empty) in the colours and frames the highlight
    // settings give for the row's ticks, marks and the counts it still holds.
    void ShowQuote(const CSwRow& row, const tvl::algo::QuoteCellFormat& f, const CL1HiliteSettings& h,
                   const tvl::algo::QuoteRowValues& values = {});
    // The row's state icons (column 12) and tick-colour histories (columns 14 and 15).
    void ShowRow(const CSwRow& row);
    const std::vector<AlgoIcon>& Icons() const { return m_Icons; }
    // The colour of box i (0 newest) of a history band: column 14 band 0 the last trades, column 15
    // band 0 the bids and band 1 the asks; 0 an empty box (not painted).
    std::uint32_t BoxColour(int column, int band, int i) const;
    // The colour the line's text shows in a column (for the tests and the screen alike).
    QColor CellColour(int column) const;
    QColor CellBackground(int column) const;
    // The frames of the last paint (Hilite 1): around a cell, or column -1 around the whole line.
    const std::vector<CL1CellFrame>& Frames() const { return m_Frames; }
    std::string CellText(int column) const;
    // What a drag of the line carries: the symbol and its name, in the drag payload's coded form.
    std::string DragText() const;
    QTableWidget* List() const { return m_pList; }

    // A click on a column, x pixels from the cell's left edge.
    std::function<void(int column, int x)> Clicked;

private:
    QTableWidget* m_pList;
    std::string m_strSymbol, m_strName;
    std::vector<AlgoIcon> m_Icons;
    std::vector<CL1CellFrame> m_Frames;
    std::array<std::uint32_t, 10> m_Last{}, m_Bid{}, m_Ask{};
    bool m_bRowSymbol = false;
    int m_nPressX = -1;
    friend class CAlgoQuoteDelegate;
};
