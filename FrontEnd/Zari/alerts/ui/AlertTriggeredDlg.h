// CAlertTriggeredDlg: the pop-up of a price or spread alert that fired, one per alert. A new
// trigger adds its values; Esc steps back one trigger and closes after the oldest.
// CScannerTriggeredDlg: the pop-up of a scanner alert, a new one for every trigger.
#pragma once
#include <QDialog>

#include "FrontEnd/Zari/alerts/model/PopupRows.h"

class CAlert;
class CAlert2Msg;
class QCheckBox;
class QLabel;

class CAlertTriggeredDlg : public QDialog {
    Q_OBJECT
public:
    // The alert outlives the dialog (the popups close when an alert goes); quote and spread are the
    // cache's records, read only while showing values.
    CAlertTriggeredDlg(CAlert& alert, const CQuoteInfo* quote, const CSpreadInfo* spread);
    CAlert& Alert() const { return m_Alert; }
    // The values of the latest trigger, added to each row's history.
    void ShowValues(const CQuoteInfo* quote, const CSpreadInfo* spread);
    bool PopValues();
    const tvl::alerts::CPopupRows& Rows() const { return m_Rows; }

signals:
    // The trader switched the alert off from the pop-up.
    void alertSwitchedOff(CAlert* alert);
    // The pop-up is going: its screen rectangle, so the next one of the alert opens there.
    void closing(CAlertTriggeredDlg* dialog, QRect frame);

protected:
    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Refresh();
    void Finish();
    CAlert& m_Alert;
    tvl::alerts::CPopupRows m_Rows;
    QLabel* m_Labels[3] = {};
    QLabel* m_Values[3] = {};
    QCheckBox* m_CloseNow = nullptr;
    QCheckBox* m_SwitchOff = nullptr;
    bool m_bFinished = false;
};

class CScannerTriggeredDlg : public QDialog {
    Q_OBJECT
public:
    CScannerTriggeredDlg(const CAlert& alert, const CAlert2Msg& msg);
};
