// CStockWatchView: the painted list of the stock watch window: a header of the 62 columns by id, one
// row per list line composed off-screen, the selection, and the in-place symbol edit.
#pragma once
#include "FrontEnd/Zari/quotelists/SwList.h"
#include "FrontEnd/Zari/quotelists/SwSelection.h"
#include "gui/controls/HeaderCtrl.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPointer>
#include <functional>

class QHeaderView;
class QPagedPaintDevice;
class QPainter;

class QStandardItemModel;

namespace tvl::quotelists {

class CStockWatchView : public QAbstractScrollArea {
    Q_OBJECT
public:
    CStockWatchView(CSwList& list, CSwSettings& settings, QWidget* parent = nullptr);

    CTvlHeaderCtrl* Header() const { return m_pHeader; }
    // The heading's marks: the sort column with its direction, and its automatic re-sort mark.
    void SetSortMarks(int column, bool ascending, bool autoSort);
    // Titles by column id (resource texts); set before BuildColumns.
    void SetTitles(const std::vector<std::string>& titles) { m_Titles = titles; }
    // Columns from the settings' order and widths (0 hides; the filler last).
    void BuildColumns();
    // The settings' order and widths from the header as the trader left it.
    void ReadColumnLayout();
    void ApplyFont();
    void SetActive(bool active) { m_bActive = active; viewport()->update(); }
    void SetRowHilite(int mode) { m_nRowHilite = mode; }
    // A line drawn over the rows while the list has nothing to show yet (empty: none).
    void SetHint(const QString& hint) { m_strHint = hint; viewport()->update(); }
    const QString& Hint() const { return m_strHint; }

    int RowHeight() const { return m_nRowHeight; }
    // The one selected row (-1 when none or several), every selected row, and the selection itself.
    int Selected() const { return m_Sel.Single(); }
    std::vector<int> SelectedRows() const { return m_Sel.Rows(); }
    CSwSelection& Selection() { return m_Sel; }
    void Select(int row);
    void SelectAll();
    // [General] ClickDrag: 0 a plain drag takes the symbols out, 1 it draws a rubber band.
    void SetClickDrag(int mode) { m_nClickDrag = mode; }
    bool InRubberBand() const { return m_bBand; }
    // Row rectangles in viewport coordinates, and the row at a point (-1 none).
    QRect RowRect(int row) const;
    int RowAt(const QPoint& viewportPos) const;
    // The x of a column id's left edge in the viewport and its width (0 when hidden).
    int ColumnX(int id) const;

    // Repaints the rows whose ids are given (the frame's 250 ms tick).
    void RepaintRows(const std::set<int>& rows);
    void RowsChanged();
    // Opens the symbol edit on a row; the edit ends with Return or focus loss, Esc cancels.
    void EditRow(int row);
    bool IsEditing() const { return m_pEdit && m_pEdit->isVisible(); }
    QLineEdit* Editor() const { return m_pEdit; }
    void CancelEdit();
    // A row painted into an image (the paint buffer), for the screen and for tests.
    QImage PaintRow(int row) const;
    // A cell's text as painted, with the application's size and money formats.
    std::string CellText(int row, int column) const;
    // The header and every row onto pages of the device (a printer or a PDF); the page count.
    int PrintTo(QPagedPaintDevice& device) const;
    // The window's print commands: with the print dialog (57607), straight to the default printer
    // (57608), or in a preview (57609); the rows go onto the pages.
    void RunPrintCommand(unsigned id, QWidget* owner) const;
    // The same pages through a painter on a page rectangle; newPage starts the next one.
    int PrintPages(QPainter& p, const QRect& page, const std::function<void()>& newPage) const;

    // Calls the frame makes of the view's keys and clicks.
    std::function<void(int row, const std::string& text, bool cancelled)> OnEditEnded;
    std::function<void()> OnInsertKey, OnDeleteKey;
    std::function<void(int column)> OnHeaderClicked;
    std::function<void(int row, int column)> OnRowDoubleClicked;
    std::function<void(const QPoint& global)> OnContextMenu;
    std::function<void()> OnEnterKey;
    // Drops: whether one is taken now (never from the window itself), and the dropped text.
    std::function<bool()> AcceptDrop;
    std::function<bool(const std::string& text)> OnDropText;
    // The payload a drag of the selected row carries out (empty: no drag).
    std::function<std::string()> DragPayload;
    void ScrollToRow(int row);
    void ShowHeader(bool on);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UpdateScroll();
    void FitColumn(int logical);
    void EndEdit(bool cancelled);

    CSwList& m_List;
    CSwSettings& m_S;
    CTvlHeaderCtrl* m_pHeader = nullptr;
    QStandardItemModel* m_pHeaderModel = nullptr;
    QPointer<QLineEdit> m_pEdit;
    int m_nEditRow = -1;
    // A click on the row being entered keeps its edit: the focus the press took goes back to it.
    bool m_bKeepEdit = false;
    std::vector<std::string> m_Titles;
    int m_nRowHeight = 18;
    CSwSelection m_Sel;
    int m_nClickDrag = 0;
    bool m_bBand = false;
    int m_nBandStartY = 0; // in list coordinates, so scrolling keeps the band's start
    bool m_bActive = true;
    int m_nRowHilite = 0;
    bool m_bColumnsReady = false;
    QPoint m_PressPos;
    bool m_bPressed = false, m_bRowDrag = false;
    int m_nDropTarget = -1;
    QString m_strHint;
};

} // namespace tvl::quotelists
