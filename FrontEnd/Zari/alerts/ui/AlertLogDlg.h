// CAlertLogDlg: a small modeless window that follows one alert's firings (time, symbol, values; the
// message is its caption). While it is open the alert's new firings go to it, not to the pane. Its
// rows are drawn grey while the alert is off. Enter and Esc leave it open; the close box closes it.
#pragma once
#include <QDialog>
#include <QFont>

#include <functional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/alerts/model/AlertLogFeed.h"
#include "FrontEnd/Zari/alerts/model/AlertsLook.h"

class CAlert;
class CAlertLogRows;
class QTableView;

class CAlertLogDlg : public QDialog {
    Q_OBJECT
public:
    enum : unsigned { ID_BACK_COLOUR = 32805, ID_TEXT_COLOUR = 32806, ID_FONT = 32818, ID_SAVE_DEFAULT = 32819,
                      ID_EDIT_ALERT = 32820 };
    struct Services {
        std::string SettingsFile;
        QFont ListFont;                        // the alert list's font, when the section has none
        std::function<bool()> NewAtBottom;     // the pane's order of new rows
        std::function<const std::vector<std::string>&()> Triggers;  // the cache's trigger log
        std::function<void(int alertId)> EditAlert;
    };

    // number 0: a dialog opened while the program runs, its keys from "AlertLog-0"; n: one
    // restored at start-up from "AlertLog-n".
    CAlertLogDlg(CAlert* alert, int number, bool isNew, QWidget* frame, Services services);
    ~CAlertLogDlg() override;

    CAlert* Alert() const { return m_pAlert; }
    int AlertId() const { return m_nAlertId; }
    const std::string& Section() const { return m_strSection; }
    void SetSection(const std::string& section) { m_strSection = section; }
    bool IsNew() const { return m_bIsNew; }
    // Closed by the trader or the window: no longer one of the window's dialogs.
    bool Closed() const { return m_bClosed; }

    int AddRow(tvl::alerts::CAlertLogRow row, bool bulk);
    // The list's colours by the alert's state: its own while on, grey while off.
    void ShowAlertState();
    void UpdateCaption();
    void SaveSettings();
    // Empties the list and loads the alert's lines of the trigger log.
    void LoadLog();
    void FeedRows();
    bool Loading() const { return m_Feed.Loading(); }
    // Empties the list for a load of the pane, which then hands it its rows.
    void ClearRows();
    void ScrollToEnd();
    bool OnCommand(unsigned id);
    CAlertLogRows* Rows() const { return m_pRows; }
    QTableView* List() const { return m_pList; }
    tvl::alerts::AlertLogDlgLook Look;

public slots:
    void accept() override {}
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ApplyFont();
    bool NewAtBottom() const { return m_S.NewAtBottom && m_S.NewAtBottom(); }
    CAlert* m_pAlert;
    int m_nAlertId;
    std::string m_strSection;
    bool m_bIsNew;
    Services m_S;
    QFont m_Font;
    QTableView* m_pList;
    CAlertLogRows* m_pRows;
    tvl::alerts::CAlertLogFeed m_Feed;
    int m_nTimer = 0;
    bool m_bClosed = false;
};
