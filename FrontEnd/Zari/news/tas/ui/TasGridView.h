// CTasGridView: the body of the time and sales window, a grid control that shows the print model's
// rows and colours; it turns the grid's clicks, drags, drops and keys into calls on the model and
// the window, and runs the view's commands (settings, copy, print, link, symbol list).
#pragma once
#include "FrontEnd/Zari/news/tas/TasPrintModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

class CGridCtrl;
class QMenu;
class QPrinter;

namespace tvl::tas {

class CTasFrame;
class ITasShell;

class CTasGridView : public QWidget {
    Q_OBJECT
public:
    enum : unsigned {
        ID_SETTINGS = 32787, ID_SAVE_DEFAULT = 32862, ID_COPY = 33316, ID_LINK_ROW = 32904, ID_SEND_LINK = 32853,
        ID_SYMBOL_LIST = 33132, ID_PRINT = 57607, ID_PRINT_DIRECT = 57608, ID_PRINT_PREVIEW = 57609,
    };
    static constexpr int kGridId = 2251;

    CTasGridView(CTasFrame& frame, ITasShell& shell, QWidget* parent = nullptr);
    ~CTasGridView() override;

    CTasPrintModel& Model() { return m_Model; }
    const CTasPrintModel& Model() const { return m_Model; }
    CGridCtrl* Grid() const { return m_pGrid; }

    // Reads the section (LoadSettings), builds the columns and the 150 rows.
    void InitialUpdate(const std::string& section, const std::string& file);
    void SaveSettings(const std::string& section, const std::string& file, const std::string& controlBars,
                      const std::string& symbol);
    // The model's rows onto the grid in one repaint.
    void ShowRows();
    void FlushRows();
    void BuildColumns();
    void ApplyColors();
    void ApplyHeaderHeight();
    void ApplyFont();
    // The application's default font as the settings' font text (what the sheet's defaults restore).
    static std::string DefaultFontText();
    // The grid's current layout (type and width of each grid column).
    std::vector<TasColumn> GetColumns() const;
    int TypeOfColumn(int column) const;
    int ColumnOfType(int type) const;
    // Body rows that fit below the heading: a history page.
    int VisibleRowCount() const;
    void ScrollNewestIntoView();
    void CopyToClipboard();
    // Prints the rows shown; the number of pages.
    int PrintTo(QPrinter& printer);

    bool RunCommand(unsigned id);
    bool IsCommandEnabled(unsigned id) const;
    // The drop of a drag payload's text (tag-3 list first, else tag-2); true once text was found.
    bool DropText(const std::string& payload);
    const std::string& RowSymbol() const { return m_strRowSymbol; }

    // The window drag and window menu that the grid and the symbol bar start with the right button.
    void BeginWindowDrag(const QPoint& global, bool onBar);
    void DragMove(const QPoint& global);
    void EndWindowDrag(const QPoint& global);
    QMenu* ShownMenu() const { return m_pMenu; }
    // The settings sheet (modal); applies what it returned on OK.
    void RunSettingsSheet();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowContextMenu(const QPoint& global, bool onBodyRow);
    void OnColumnMoved(int from, int to);
    void ApplyRowFormats();

    CTasFrame& m_Frame;
    ITasShell& m_Shell;
    CTasPrintModel m_Model;
    CGridCtrl* m_pGrid = nullptr;
    std::string m_strRowSymbol;
    bool m_bWindowDrag = false;
    bool m_bPressOnBody = false;
    QRect m_PressRect;
    QPoint m_GrabOffset;
    QPointer<QMenu> m_pMenu;
    int m_nShownRows = -1;
};

} // namespace tvl::tas
