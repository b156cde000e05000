// CLogListFrame: the window every server-log list is built on (order history, activity log,
// notification log): the list over CLogLines with its theme, sort, copy, menus, bars, keys, print.
#pragma once
#include "FrontEnd/Zari/orderhistory/HistorySettings.h"
#include "FrontEnd/Zari/orderhistory/LogLines.h"
#include "FrontEnd/Zari/orderhistory/ui/OrderHistoryShell.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <QPointer>

class QMenu;
class QPrinter;
class QTableView;

namespace tvl::orderhistory {

class CLogLinesModel;

// What one kind of log window looks like.
struct LogListLook {
    int kind = 109;
    LogSection section;
    unsigned timeTitle = 6227;            // the time column's heading
    bool showDate = true;                 // the date before the time
    unsigned printAll = 6354, printSelected = 6353; // the third line of the printed page header
    unsigned warnCaption = 245;
};

class CLogListFrame : public CBaseFrame {
    Q_OBJECT
public:
    enum : unsigned {
        ID_COPY = 57634, ID_SELECT_ALL = 57642, ID_DARK = 32884, ID_LIGHT = 32885, ID_ORIGIN = 32800,
        ID_CLEAR_LINK = 32853, ID_MENU_BAR = 32804, ID_PRINT = 57607, ID_PRINT_DIRECT = 57608,
        ID_PRINT_PREVIEW = 57609, ID_FONT = 32883, ID_MAIL = 32782, ID_EXIT = 57665, ID_OPEN_HISTORY = 32882,
    };

    CLogListFrame(IOrderHistoryShell& shell, LogListLook look);
    ~CLogListFrame() override;

    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int arg) override;

    void OnBlink() override;

    virtual bool RunCommand(unsigned id);
    bool IsCommandOn(unsigned id) const;
    // Whether a command of the menus can run now (the window commands by the frame's state).
    virtual bool IsCommandAllowed(unsigned id) const;
    // A command of the station's hotkey table: application-wide actions run for this window.
    void RunHotkeyCommand(unsigned id);
    // The header menu at a screen point, without blocking; null until shown.
    void ShowHeaderMenu(const QPoint& global);
    QMenu* ShownHeaderMenu() const { return m_pHeaderMenu; }
    bool MenuBarShown() const { return m_bMenuBar; }
    // Writes key WindowPos of the frame's screen rectangle.
    void SaveWindowPos() override;

    const CLogLines& Lines() const { return m_Lines; }
    QTableView* View() const { return m_pView; }
    const HistorySettings& Settings() const { return m_Settings; }
    std::string SelectionText() const;
    // Prints all lines or the selected ones; the number of pages printed (0 when nothing was).
    int PrintTo(QPrinter& printer, bool selectionOnly);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // Subscribes the window to its pushed messages, or unsubscribes it.
    virtual void Register(bool registering) = 0;
    // A double click or Enter on a line; true when the kind acted on it.
    virtual bool OnLineActivated() { return false; }
    // Commands a kind adds to the list's right-click menu.
    virtual void AddListCommands(QMenu& menu) { (void)menu; }
    // A pushed line: at the top (newest first) or the end; the list follows a new last line only
    // while its last line was in view, and never for appended ones.
    void AddLine(CLogItem item, bool append);
    void ReplaceLines(const std::vector<const CLogItem*>& items);
    void ClearLines();
    // Sorts by the time column again in the current direction.
    void ResortLines();
    std::vector<std::size_t> SelectedRows() const;

    IOrderHistoryShell& m_Shell;
    LogListLook m_Look;
    HistorySettings m_Settings;
    CLogLines m_Lines;
    bool m_bOriginAllowed = false;

private:
    void ApplyTheme();
    // The list font of the settings ("face,points,bold,italic"), the default font when it has none.
    void ApplyFont();
    void BuildColumns();
    void ShowMenu(const QPoint& global);
    // The three submenus of the frame menu (commands, view, settings), their states kept current.
    void AddFrameSubmenus(QMenu* commands, QMenu* view, QMenu* settings);
    void SetMenuBar(bool shown);
    // Ctrl+Tab, Ctrl+Right: the next window; Ctrl+Shift+Tab, Ctrl+Left: the previous one.
    bool SwitchWindowKey(const QKeyEvent* e);
    bool HeaderMouse(QEvent* e);
    void StoreWidths();

    CLogLinesModel* m_pModel = nullptr;
    QTableView* m_pView = nullptr;
    bool m_bSaveOnClose = true;
    bool m_bCloseUnderWay = false;
    bool m_bMenuBar = false;
    // A right-button press on the header: dragging moves the frame, a release near it opens the menu.
    bool m_bHeaderDrag = false;
    QPoint m_DragPress, m_DragOffset;
    QPointer<QMenu> m_pHeaderMenu;
};

} // namespace tvl::orderhistory
