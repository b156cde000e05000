// CAlertsFrame: the alerts window (kind 123, at most one). The upper pane lists every alert the
// cache holds; the lower pane is the day's alert log. It keeps the open alert log dialogs, passes
// firings to them or to the pane, answers the scanner list for the add/edit dialog, and runs the
// window's commands, keys and settings.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include "FrontEnd/Zari/alerts/ui/AddEditAlertDlg.h"

#include <QFont>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class CAlert;
class CAlertLogDlg;
class CAlertLogView;
class CAlertsView;
class CBaseCache;
class CAddEditAlertDlg;
class QSplitter;

class CAlertsFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 123;
    enum : unsigned {
        ID_SETTINGS = 32790, ID_ADD = 32791, ID_EDIT = 32792, ID_DELETE = 32793, ID_DELETE_ALL = 32794,
        ID_ACTIVATE_ALL = 32795, ID_DEACTIVATE_ALL = 32796, ID_SHOW_MENU = 32804, ID_SEND_LINKED = 32853,
        ID_IMPORT = 40407, ID_EXPORT = 40409, ID_CLEAR_LOG = 40401, ID_EXIT = 57665,
    };
    // What the window asks of the program around it; a call left empty does nothing.
    struct Services {
        // The window settings file that holds "Alerts-0" and "AlertLog-%d" (empty: nothing kept).
        std::string SettingsFile;
        // A request to the quote servers with this window as the requester.
        std::function<void(CBaseMsg& msg)> SendToQuoteServer;
        std::function<void(const std::string& symbol)> NotifyLinkGroup;
        // A hotkey's global action (any but 30, which sends the linked symbol).
        std::function<void(int action)> GlobalAction;
        std::function<void(bool previous)> ActivateNextWindow;
        std::function<void(unsigned id)> MainCommand;
        // The trader's id, the window's caption (empty: the window's name).
        std::string TraderId;
    };

    explicit CAlertsFrame(CBaseCache& cache, Services services = {});
    ~CAlertsFrame() override;

    void StartUp() override;
    // The saved place and title bar, taken before the window is first shown: a window moved once
    // the window system has it up stands off its place by the decorations the system adds.
    void PlaceFromSettings();
    void OnReply(CBaseMsg* msg) override;
    void OnPriceAlert(void* alert) override;
    void OnScannerAlert(void* alert) override;
    void OnBlink() override;
    void CloseDialogs() override;
    // Closing from the program (its exit, a layout change): the window goes without saving.
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;

    // Runs a window command; false for one it does not know or that is disabled.
    bool OnCommand(unsigned id);
    bool IsCommandEnabledHere(unsigned id) const;
    // A hotkey row's global action: 30 sends the selected symbol to the link group.
    void OnHotkeyAction(int action);
    void Populate();
    void RefreshAlert(const CAlert& alert);
    int NextAlertId() const;
    CAlertsView* List() const { return m_pList; }
    CAlertLogView* Log() const { return m_pLog; }
    const QFont& ListFont() const { return m_Font; }
    // The add/edit dialog while one runs (for the scanner list reply), else null.
    CAddEditAlertDlg* OpenDialog() const { return m_pDialog; }

    // The log dialogs: opened for an alert (number 0 and new while the program runs), found by the
    // alert's number, saved numbered 1, 2, ... and restored at start-up.
    CAlertLogDlg* OpenLogDialog(CAlert* alert, int number, bool isNew);
    CAlertLogDlg* FindLogDialog(int alertId) const;
    std::vector<CAlertLogDlg*> LogDialogs() const;
    void CloseLogDialogs();
    void RefreshLogDialogs();
    void SaveLogDialogs();
    void RestoreLogDialogs();
    void AddLogRow(CAlert& alert);
    void SendLinkedSymbol();
    void SaveWindowSettings();

    Services Shell;
    // Import and export files come from file dialogs; tests set the path instead.
    std::function<std::string(bool save)> ChooseFile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildMenus();
    QMenu* CommandMenu(QWidget* parent, int group);
    void ShowListMenu(const QPoint& global);
    void ShowHeaderMenu(const QPoint& global);
    void LoadWindowSettings();
    void SaveWindowPos() override;
    void ApplyFont();
    void OnSettings();
    void EditAlert(const std::shared_ptr<CAlert>& alert);
    void AddAlerts();
    void FillDefaults(CAddEditAlertDlg::Services& s) const;
    void RequestScannerNames();
    CBaseCache& m_Cache;
    QSplitter* m_pSplit = nullptr;
    CAlertsView* m_pList = nullptr;
    CAlertLogView* m_pLog = nullptr;
    QFont m_Font;
    std::vector<QPointer<CAlertLogDlg>> m_LogDialogs;
    CAddEditAlertDlg* m_pDialog = nullptr;
    bool m_bSaving = false;
    bool m_bStarted = false;
    bool m_bPlaced = false;
};
