// The price-alert popup and the bookkeeping of the open ones: one popup per alert that later
// triggers add values to, opened without taking the focus where the rules place it.
#pragma once
#include "FrontEnd/Zari/dialogs/AlertPopupRules.h"

#include <QDialog>
#include <QPointer>
#include <map>

class QCheckBox;
class QLabel;

namespace tvl::dialogs {

// What one trigger shows: per row the label's text id and the value (row absent: labelId 0).
struct AlertTriggerValues {
    std::array<int, 3> labelIds{};
    std::array<std::string, 3> values;
    bool thirdRow = true;
};

class CAlertTriggeredDlg : public QDialog {
    Q_OBJECT
public:
    CAlertTriggeredDlg(const std::string& caption);
    void ShowValues(const AlertTriggerValues& v);
    // Steps back to the previous trigger; false when none is left.
    bool PopValues();
    void accept() override;
    void reject() override;

signals:
    // OK with "switch the alert off" checked.
    void switchOffRequested();
    // The popup goes away (its place is remembered for its alert).
    void closing(const QRect& frame);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowCurrent();
    void Finish();

    CPopupHistories m_hist;
    std::array<QLabel*, 3> m_labels{};
    std::array<QLabel*, 3> m_values{};
    QCheckBox* m_closeNow;
    QCheckBox* m_switchOff;
    bool m_finished = false;
};

// The market-alert popup: one per trigger, without a history; any of its buttons or its close box
// destroys it.
class CScannerTriggeredDlg : public QDialog {
    Q_OBJECT
public:
    CScannerTriggeredDlg(const std::string& caption, const MarketAlertRows& rows);
};

// The alert engine's popups, by alert key: the open ones, where each was last closed, the last.
class CAlertPopupHost {
public:
    ~CAlertPopupHost();
    // A trigger: adds to the open popup of the alert or opens a new one; returns it.
    CAlertTriggeredDlg* Trigger(const std::string& alertKey, const std::string& caption, const AlertTriggerValues& v,
                                std::function<void()> onSwitchOff = {});
    CAlertTriggeredDlg* Open(const std::string& alertKey) const;
    // A market alert's trigger: always a new popup, shown without taking the focus; the newest is
    // remembered while it lives.
    CScannerTriggeredDlg* MarketTrigger(const std::string& caption, const MarketAlertRows& rows);
    CScannerTriggeredDlg* LastMarketPopup() const { return m_lastMarket; }
    std::size_t OpenCount() const;

private:
    std::map<std::string, QPointer<CAlertTriggeredDlg>> m_open;
    std::map<std::string, PopupRect> m_closedAt;
    QPointer<CAlertTriggeredDlg> m_last;
    QPointer<CScannerTriggeredDlg> m_lastMarket;
};

} // namespace tvl::dialogs
