// What the cache's alert engine asks of the windows when an alert fires: the pop-ups, the beep and
// the sound, and the notice to every window. The program installs one; without it firing is silent.
#pragma once
#include <string>

class CAlert;
class CAlert2Msg;
class CQuoteInfo;
class CSpreadInfo;

namespace tvl::alerts {

class IAlertNotifier {
public:
    virtual ~IAlertNotifier() = default;
    // A price or spread alert fired; its trigger line is in the log already.
    virtual void OnPriceAlert(CAlert& alert, const std::string& line) = 0;
    virtual void OnScannerAlert(CAlert& alert, const std::string& line) = 0;
    virtual void Beep() = 0;
    virtual void PlaySound(const std::string& file) = 0;
    // Shows the alert's pop-up (a new one, or the open one brought up with the new values).
    virtual void ShowAlertPopup(CAlert& alert, CQuoteInfo* quote, CSpreadInfo* spread) = 0;
    virtual void ShowScannerPopup(CAlert& alert, const CAlert2Msg& msg) = 0;
    // The alert is going away or being removed: its pop-up closes.
    virtual void CloseAlertPopup(const CAlert& alert) = 0;
};

// The notifier of the running program (null in tests that install none).
void SetAlertNotifier(IAlertNotifier* notifier);
IAlertNotifier* GetAlertNotifier();

} // namespace tvl::alerts
