// CAlertsFrame: the alerts window (kind 123, at most one). The upper pane lists every alert the
// cache holds (armed check, symbol, condition, notifications, message); the lower pane is the day's
// trigger log. Its commands add, edit, delete, arm and disarm alerts, import and export them.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include "FrontEnd/Zari/alerts/ui/AddEditAlertDlg.h"

#include <functional>
#include <memory>
#include <vector>

class CAlert;
class CBaseCache;
class CAddEditAlertDlg;
class QListWidget;
class QTableWidget;

class CAlertsFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 123;
    enum : unsigned {
        ID_ADD = 32791, ID_EDIT = 32792, ID_DELETE = 32793, ID_DELETE_ALL = 32794, ID_ACTIVATE_ALL = 32795,
        ID_DEACTIVATE_ALL = 32796, ID_IMPORT = 40407, ID_EXPORT = 40409, ID_CLEAR_LOG = 40401,
    };
    // The cache lives as long as the program; the window only shows its alerts and calls it.
    explicit CAlertsFrame(CBaseCache& cache);
    ~CAlertsFrame() override;

    void StartUp() override;
    void OnPriceAlert(void* alert) override;
    void OnScannerAlert(void* alert) override;
    // Closing from the program (its exit, a layout change): the window goes with the others.
    void CloseWindow() override;
    void SaveAndClose(int number) override;

    // Runs a window command; false for one it does not know or that is disabled.
    bool OnCommand(unsigned id);
    bool IsCommandEnabledHere(unsigned id) const;
    // The list's rows, rebuilt from the cache, sorted by symbol.
    void Populate();
    // Redraws the row of an alert (after a pop-up switched it off).
    void RefreshAlert(const CAlert& alert);
    int NextAlertId() const { return m_nNextAlertId; }
    QTableWidget* List() const { return m_pList; }
    QListWidget* Log() const { return m_pLog; }
    // The add/edit dialog while one runs (for the scanner list reply), else null.
    CAddEditAlertDlg* OpenDialog() const { return m_pDialog; }
    // The window settings file whose "Alerts-0" section holds the notification defaults (empty: none).
    std::string SettingsFile;
    // Import and export files come from file dialogs; tests set the path instead.
    std::function<std::string(bool save)> ChooseFile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillRow(int row, const std::shared_ptr<CAlert>& alert);
    void Sort();
    void AddLogRow(const std::string& line);
    std::shared_ptr<CAlert> Selected() const;
    void EditAlert(const std::shared_ptr<CAlert>& alert);
    void AddAlerts();
    void FillDefaults(CAddEditAlertDlg::Services& s) const;
    CBaseCache& m_Cache;
    QTableWidget* m_pList = nullptr;
    QListWidget* m_pLog = nullptr;
    std::vector<std::shared_ptr<CAlert>> m_Rows;
    int m_nNextAlertId = 1;
    bool m_bAscending = true;
    CAddEditAlertDlg* m_pDialog = nullptr;
};
