// The one-row quote bar of the Level 1 window: 26 quote columns and a filler, texts from the
// Qt-free column rules; a click on the last, bid or ask price hands it to the frame.
#pragma once
#include <QPointer>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "FrontEnd/Zari/quoterow/model/L1QuoteHilite.h"
#include "FrontEnd/Zari/level1/core/L1QuoteBarModel.h"
#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/level1/core/L1WindowSettings.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteTable.h"

class CSwRow;
class QPainter;

// Until the trader first reaches it (the mouse over it, a press, the wheel, the focus), the bar
// draws its frame, header and cells itself from its model, as its table would; then it builds the
// table over itself with what the model holds, and the table takes every event and paint from there.
class CL1QuoteBar : public QWidget {
    Q_OBJECT
public:
    explicit CL1QuoteBar(QWidget* parent = nullptr);
    ~CL1QuoteBar() override;
    // Order and widths from the settings; a window without saved widths shares the bar among
    // its first nine columns, again whenever the bar's width changes until the trader sizes one.
    void SetupColumns(const CL1WindowSettings& settings);
    // The shown columns back at their default widths, whatever was saved.
    void ResetColumnWidths();
    // Saved order and widths of the 26 quote columns into the settings.
    void SaveColumnState(CL1WindowSettings& settings) const;
    // Texts and colours of the row by the highlight settings; the icons, tick strips and frames
    // are drawn over the cells.
    void Repaint(const CSwRow& row, const CL1QuoteFormat& fmt);
    CL1HiliteSettings Hilite;
    // A column's title as the header shows it.
    static QString ColumnTitle(int column);

private:
    CL1QuoteBarModel m_Model;

public:
    // What the last repaint drew beyond text and colours, for the painter and for tests.
    const std::vector<L1Icon>& Icons = m_Model.Icons;
    const std::vector<CL1CellFrame>& Frames = m_Model.Frames;
    const std::array<unsigned, 10>& Ticks = m_Model.Ticks;
    const std::array<std::array<unsigned, 10>, 2>& TickRows = m_Model.TickRows;
    const bool& HasSymbol = m_Model.HasSymbol;
    const CL1QuoteBarModel& Model() const { return m_Model; }

    // The symbol a drag carries ("1=" symbol "~" in the drag-and-drop encoding).
    static QString DragText(const std::string& symbol);

    // The table, built as the trader's first reach builds it; null until then (TableIfBuilt).
    CL1QuoteTable* Table();
    CL1QuoteTable* TableIfBuilt() const { return m_pTable; }
    // A cell's place in the bar, where its table shows it (empty for a hidden column).
    QRect CellRect(int column);
    // Whether the bar's last paint of its cells was its own one-line drawing throughout (not a cell
    // through the style).
    bool LastPaintOwn = false;
    // The table's own, so the window lays the bar out as it laid out the table.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The shared hidden table the bar is drawn like (one for each font, palette and style).
    struct Look;

signals:
    void cellPicked(int column);
    // A press in column 12: the 14-pixel slot from its left edge (0 the first).
    void iconSlotPicked(int slot);
    // The table stands over the bar from now on (the window watches its parts as it watches the rest).
    void tableBuilt(QWidget* table);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Look& CurrentLook();
    QRect ViewportRect();
    int InnerWidth();
    void PaintCells(QPainter& p, const QRegion& region, Look& look);
    void Forward(QMouseEvent* event);
    CL1QuoteTable* m_pTable = nullptr;
    Look* m_pLook = nullptr;         // the shared template the bar looks like, found again at a font,
                                     // palette or style change
    QPointer<QWidget> m_pPressTarget; // the table's part a forwarded press went to
    bool m_bForwarding = false;      // a forwarded event is on its way through the table's parts
    bool m_bSharedWidths = false;    // the first nine columns follow the bar's width
    QSize m_Hint, m_MinimumHint;     // the table's, as it was made
    std::array<QString, kL1ListColumns> m_Shown{};  // each cell's text as drawn
};
