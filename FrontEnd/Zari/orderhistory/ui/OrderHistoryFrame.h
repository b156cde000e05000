// COrderHistoryFrame: the window of one order's or basket's server log, the day's lines loaded
// once at start-up and the pushed ones added as they come; a thin list over CLogLines.
#pragma once
#include "FrontEnd/Zari/orderhistory/HistoryMessages.h"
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

class COrderHistoryFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 109;
    enum : unsigned {
        ID_COPY = 57634, ID_SELECT_ALL = 57642, ID_DARK = 32884, ID_LIGHT = 32885, ID_ORIGIN = 32800,
        ID_CLEAR_LINK = 32853, ID_MENU_BAR = 32804, ID_PRINT = 57607, ID_PRINT_DIRECT = 57608,
        ID_PRINT_PREVIEW = 57609, ID_FONT = 32883, ID_MAIL = 32782, ID_EXIT = 57665,
    };
    // The frame's menu resource: its submenus are the menu bar's and the header menu's.
    static constexpr unsigned kFrameMenu = 245;

    COrderHistoryFrame(IOrderHistoryShell& shell, HistoryTarget target);
    ~COrderHistoryFrame() override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int arg) override;

    void OnBlink() override;

    bool RunCommand(unsigned id);
    bool IsCommandOn(unsigned id) const;
    // Whether a command of the menus can run now (the window commands by the frame's state).
    bool IsCommandAllowed(unsigned id) const;
    // A command of the station's hotkey table: application-wide actions run for this window.
    void RunHotkeyCommand(unsigned id);
    // The header menu at a screen point, without blocking; null until shown.
    void ShowHeaderMenu(const QPoint& global);
    QMenu* ShownHeaderMenu() const { return m_pHeaderMenu; }
    bool MenuBarShown() const { return m_bMenuBar; }
    // Writes key WindowPos of the frame's screen rectangle.
    void SaveWindowPos();

    const CLogLines& Lines() const { return m_Lines; }
    QTableView* View() const { return m_pView; }
    const HistoryTarget& Target() const { return m_Target; }
    const HistorySettings& Settings() const { return m_Settings; }
    std::string SelectionText() const;
    // Prints all lines or the selected ones; the number of pages printed (0 when nothing was).
    int PrintTo(QPrinter& printer, bool selectionOnly);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Register(bool registering);
    void RequestLog();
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
    std::vector<std::size_t> SelectedRows() const;

    IOrderHistoryShell& m_Shell;
    HistoryTarget m_Target;
    HistorySettings m_Settings;
    CLogLines m_Lines;
    CLogLinesModel* m_pModel = nullptr;
    QTableView* m_pView = nullptr;
    bool m_bOriginAllowed = false;
    bool m_bSaveOnClose = true;
    bool m_bCloseUnderWay = false;
    bool m_bMenuBar = false;
    // A right-button press on the header: dragging moves the frame, a release near it opens the menu.
    bool m_bHeaderDrag = false;
    QPoint m_DragPress, m_DragOffset;
    QPointer<QMenu> m_pHeaderMenu;
};

} // namespace tvl::orderhistory
