// CAlertLogView: the alerts window's lower pane, the day's firings of every alert (time, symbol,
// message, values). It loads the trigger log in timed batches and hands the rows of an alert with an
// open log dialog to that dialog; live firings go to the top, or to the bottom with NewAtBottom.
#pragma once
#include <QTableView>

#include <functional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/alerts/model/AlertLogFeed.h"
#include "FrontEnd/Zari/alerts/model/AlertsLook.h"

class CAlert;
class CAlertLogDlg;
class CAlertLogRows;

class CAlertLogView : public QTableView {
    Q_OBJECT
public:
    explicit CAlertLogView(QWidget* parent);

    // The open log dialog of an alert (the first in the frame's list), null when none; and every
    // open dialog, which follows the pane's order of new rows.
    std::function<CAlertLogDlg*(int alertId)> FindDialog;
    std::function<std::vector<CAlertLogDlg*>()> Dialogs;

    void LoadSettings(const std::string& file);
    void SaveSettings(const std::string& file);
    void BuildColumns();
    void ApplyColours();
    // Empties the pane and loads the whole trigger log (oldest line first).
    void LoadLog(const std::vector<std::string>& lines);
    // One tick of the load: the next batch is shown; the timer stops when nothing is pending.
    void FeedRows();
    // A live firing: shown at once at the top, or at the bottom with NewAtBottom.
    void AddAlertRow(const CAlert& alert);
    int AddRow(tvl::alerts::CAlertLogRow row, bool bulk);
    void Clear();
    bool Loading() const { return m_Feed.Loading(); }
    CAlertLogRows* Rows() const { return m_pRows; }

    tvl::alerts::AlertLogLook Look;

protected:
    void timerEvent(QTimerEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    CAlertLogRows* m_pRows;
    tvl::alerts::CAlertLogFeed m_Feed;
    int m_nTimer = 0;
};
