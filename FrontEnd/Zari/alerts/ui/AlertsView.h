// CAlertsView: the alerts window's upper pane, one row per alert the cache holds (armed box,
// symbol, condition, notifications, message), sorted by symbol, in the colours, grid and font of
// the window's settings. The rows are the cache's own alert objects.
#pragma once
#include <QTableWidget>

#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/alerts/model/AlertsLook.h"

class CAlert;

class CAlertsView : public QTableWidget {
    Q_OBJECT
public:
    using AlertPtr = std::shared_ptr<CAlert>;
    explicit CAlertsView(QWidget* parent);

    void AddRow(const AlertPtr& alert);
    // The rows rebuilt from the cache's alerts (each once); the next number follows the highest.
    void Populate(const std::vector<AlertPtr>& alerts);
    void RemoveRow(const AlertPtr& alert);
    void RemoveAll();
    void Sort();
    void ToggleSort();
    // Redraws the row of an alert (its state or texts changed).
    void RefreshAlert(const CAlert& alert);
    // A fired one-shot alert: shown off.
    void ShowDeactivated(CAlert& alert);
    AlertPtr FindAlertById(int id) const;
    int FindRowById(int id) const;
    AlertPtr Selected() const;
    const std::vector<AlertPtr>& Alerts() const { return m_Rows; }
    int NextAlertId() const { return m_nNextAlertId; }
    int TakeNextAlertId() { return m_nNextAlertId++; }

    void LoadSettings(const std::string& file);
    void SaveSettings(const std::string& file);
    void CreateColumns();
    void ApplyColours();
    void ApplyFont(const QFont& font);
    tvl::alerts::AlertListLook Look;

signals:
    // A click in the armed column switched an alert on or off (nothing is written).
    void activeToggled(CAlert* alert);
    void editRequested();
    void deleteRequested();
    void menuRequested(const QPoint& global);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FillRow(int row);
    std::vector<AlertPtr> m_Rows;
    int m_nNextAlertId = 1;
    bool m_bAscending = true;
};
