// CClockFrame: the clock window, an analogue face or digital text in local or server time, over
// the shared clock controls; its settings live in "Clock-0".
#pragma once
#include "FrontEnd/Zari/maintenance/clock/ClockSettings.h"
#include "FrontEnd/Zari/maintenance/clock/ui/ClockShell.h"
#include "FrontEnd/Zari/utilityframe/ui/UtilityFrame.h"

#include <QFont>

class CClockCtrl;
class CTvlDigitalClock;

namespace tvl::clock {

class CClockSettings;

class CClockFrame : public tvl::maintenance::CUtilityFrame {
    Q_OBJECT
public:
    enum : unsigned { ID_SETTINGS = 32878, ID_CLEAR_LINK = 32853, ID_MENU_BAR = 32804, ID_MAIL = 32782 };

    explicit CClockFrame(IClockShell& shell);

    void StartUp() override;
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
    void resizeEvent(QResizeEvent* e) override;
    tvl::maintenance::FrameKeys& Keys() override { return m_Settings; }
    void FillMenus(QMenu* commands, QMenu* settings) override;
    void SaveFrameKeys() override { m_Settings.SaveFrame(m_Shell.SettingsFile()); }
    void SaveAllKeys() override { m_Settings.SaveAll(m_Shell.SettingsFile()); }
    void RunMainCommand(unsigned id) override { m_Shell.RunMainCommand(id); }
    // The base frame runs this as the window is maximised or minimised: the normal place is saved then.
    void SaveWindowPos() override;

private:
    void Apply();
    void TakeDialog(const CClockSettings& dialog);

    IClockShell& m_Shell;
    ClockSettings m_Settings;
    QFont m_Font;
    QWidget* m_pView = nullptr;
    CClockCtrl* m_pAnalogue = nullptr;
    CTvlDigitalClock* m_pDigital = nullptr;
    CClockSettings* m_pDialog = nullptr;
};

} // namespace tvl::clock
