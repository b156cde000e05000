// CClockFrame: the clock window, an analogue face or digital text in local or server time, over
// the shared clock controls; its settings live in "Clock-0".
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/maintenance/clock/ClockSettings.h"
#include "FrontEnd/Zari/maintenance/clock/ui/ClockShell.h"

#include <QFont>

class CClockCtrl;
class CTvlDigitalClock;

namespace tvl::clock {

class CClockSettings;

class CClockFrame : public CBaseFrame {
    Q_OBJECT
public:
    enum : unsigned { ID_SETTINGS = 32878, ID_CLEAR_LINK = 32853, ID_MENU_BAR = 32804, ID_MAIL = 32782 };

    explicit CClockFrame(IClockShell& shell);

    void StartUp() override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int arg) override;
    void OnBlink() override;
    void OnGeneralCode90000() override;
    void OnGeneralCode90016() override;

    bool RunCommand(unsigned id);
    // The settings dialog, shown without blocking; OK applies and saves.
    CClockSettings* OpenSettings();
    CClockSettings* ShownSettings() const { return m_pDialog; }

    const ClockSettings& Settings() const { return m_Settings; }
    CClockCtrl* Analogue() const { return m_pAnalogue; }
    CTvlDigitalClock* Digital() const { return m_pDigital; }
    const QFont& ClockFont() const { return m_Font; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void Apply();
    void SetMenuBar(bool shown);
    void StoreFrame();
    void TakeDialog(const CClockSettings& dialog);

    IClockShell& m_Shell;
    ClockSettings m_Settings;
    QFont m_Font;
    QWidget* m_pView = nullptr;
    CClockCtrl* m_pAnalogue = nullptr;
    CTvlDigitalClock* m_pDigital = nullptr;
    CClockSettings* m_pDialog = nullptr;
    bool m_bSaveOnClose = true;
    bool m_bClosing = false;
};

} // namespace tvl::clock
