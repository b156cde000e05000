// The quote strip at the top of the algo order window: one line of the window's quote in up to
// 27 columns that the trader can reorder and size; a click on bid, ask or last prices the order.
#pragma once
#include "FrontEnd/Zari/algo/window/AlgoQuoteCells.h"

#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QTableWidget;
class CQuoteInfo;

struct CAlgoHilite {
    int HiliteType = 3, Hilite = 3, FiniteHilite = 0, HiliteBidAsk = 1, HiliteLast = 0, HiliteDuration = 3;
    int HiliteHiLow = 0, HiliteAlerts = 0;
};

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
    // The row's highlight seconds still to run.
    struct Counts {
        int Last = 0, Bid = 0, Ask = 0, High = 0, Low = 0, Alert = 0;
    };
    // Paints the line from the quote (none: empty) with the highlights the counts still hold.
    void ShowQuote(const CQuoteInfo* quote, const tvl::algo::QuoteCellFormat& f, const CAlgoHilite& h, const Counts& n);
    // The colour the line's text shows in a column (for the tests and the screen alike).
    QColor CellColour(int column) const;
    QColor CellBackground(int column) const;
    std::string CellText(int column) const;
    // What a drag of the line carries: the symbol and its name, in the drag payload's coded form.
    std::string DragText() const;
    QTableWidget* List() const { return m_pList; }

    std::function<void(int column)> Clicked;

private:
    QTableWidget* m_pList;
    std::string m_strSymbol, m_strName;
};
