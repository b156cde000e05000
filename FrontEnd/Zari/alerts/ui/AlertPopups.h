// The alert engine's side in the windows: one pop-up per alert (reused when it fires again), the
// place each alert's pop-up was last closed, the cascade of new pop-ups, beeps and sounds, and the
// notice to the windows.
#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <map>

#include "FrontEnd/Zari/records/AlertNotifier.h"

class CAlertTriggeredDlg;

namespace tvl::alerts {

class CAlertPopups final : public QObject, public IAlertNotifier {
    Q_OBJECT
public:
    // The windows' notices: a price alert or a scanner alert fired, an alert was switched off.
    std::function<void(CAlert&, const std::string&)> PriceAlertNotice;
    std::function<void(CAlert&, const std::string&)> ScannerAlertNotice;
    std::function<void(CAlert&)> SwitchedOffNotice;
    // The program's one sound player; without it the keeper plays the file itself.
    std::function<void(const std::string&)> SoundPlayer;

    CAlertPopups() = default;
    ~CAlertPopups() override;

    void OnPriceAlert(CAlert& alert, const std::string& line) override;
    void OnScannerAlert(CAlert& alert, const std::string& line) override;
    void Beep() override;
    void PlaySound(const std::string& file) override;
    void ShowAlertPopup(CAlert& alert, CQuoteInfo* quote, CSpreadInfo* spread) override;
    void ShowScannerPopup(CAlert& alert, const CAlert2Msg& msg) override;
    void CloseAlertPopup(const CAlert& alert) override;

    CAlertTriggeredDlg* FindPopup(const CAlert& alert) const;
    int OpenPopups() const;
    CAlertTriggeredDlg* LastPopup() const;
    QWidget* LastScannerPopup() const { return m_LastScannerPopup; }

private:
    void Place(CAlertTriggeredDlg* dlg, const CAlert& alert);
    std::map<const CAlert*, QPointer<CAlertTriggeredDlg>> m_Popups;
    std::map<int, QRect> m_Rects;  // by alert id
    QPointer<CAlertTriggeredDlg> m_LastPopup;
    QPointer<QWidget> m_LastScannerPopup;
};

} // namespace tvl::alerts
