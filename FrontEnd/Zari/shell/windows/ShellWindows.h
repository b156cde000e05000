// CShellWindows: the opener, the replay and the layouts over the real windows — factories create
// the frames, the frame list's host holds them, a progress window shows the replay, a timer bounds
// the wait for a started program. The global object owns one and fills the hooks it alone serves.
#pragma once
#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"
#include "FrontEnd/Zari/shell/windows/WindowOpener.h"

#include <QPointer>
#include <QProgressDialog>

#include <functional>
#include <memory>
#include <string>

class CGlobalCore;
class QTimer;
class QWidget;

namespace tvl::frames {
class CFrameList;
}

class COrderUpdateMsg;

namespace tvl::windows {

// What only the application knows; a hook left empty does nothing (or answers no).
struct ShellWindowHooks {
    std::function<bool(int code, const std::string& text)> SendGeneralToServer;
    std::function<bool(int processType)> StartProgram;
    std::function<void()> SaveMainWindowSettings;
    // Left empty, the settings conversion runs over the core's settings store.
    std::function<void()> RunConversion;
    std::function<void()> LoadGeneral;
    std::function<bool()> ProfileTextsMissing;
    std::function<void(int command)> PostMainCommand;
    std::function<std::string()> TraderId;
    std::function<std::string()> AppTitle;
    std::function<bool()> PreparedOrdersSwitch; // the "ListOE" start switch
    std::function<void(bool)> SetLayoutChangeFlag;
    // A locate notice of this station (offer, reject, pending): its dialog.
    std::function<void(const COrderUpdateMsg&)> OpenLocateOffer;
};

class CShellWindows final : public IWindowHost, public ILayoutHost {
public:
    // `core` answers the permission tests, the window limit and the order-entry settings (may be null).
    CShellWindows(tvl::frames::CFrameList& frames, CGlobalCore* core);
    ~CShellWindows() override;

    CWindowOpener& Opener() { return m_Opener; }
    CLayoutFiles& Layouts() { return m_Layouts; }
    ShellWindowHooks Hooks;
    QProgressDialog* Progress() const { return m_pProgress; }

    // The main window's commands on files: copy the settings to a folder and back (a result box
    // either way), and turn a coded event log into a readable one beside it.
    void BackupSettings(const std::string& destination);
    void RestoreSettings(const std::string& source);
    void ConvertEventLog(const std::string& path);

    // ---- IWindowHost ----
    std::vector<OpenWindowRef> OpenWindows() override;
    std::vector<SatelliteRef> Satellites() override;
    bool Permitted(Permission test, const CWindowArgs& args) override;
    int MaxWindows() override;
    void BringToFront(void* window) override;
    void* CreateWindow(const CWindowArgs& args) override;
    void DestroyWindow(void* window) override;
    std::string SectionOf(void* window) override;
    int KindOf(void* window) override;
    void AddToLists(void* window, unsigned tickLists) override;
    void ShowAndStart(void* window, const CWindowArgs& args) override;
    void ReloadBasket(void* window, const CWindowArgs& args) override;
    bool SendGeneralToServer(int code, const std::string& text) override;
    void SendGeneralToSatellite(void* connection, int code, const std::string& text) override;
    void ShowBox(const std::string& text, const std::string& caption, BoxIcon icon) override;
    std::string ResString(int id) override;
    std::string AppTitle() override;
    bool LinkingMode() override;
    void AssignFreeLinkGroup(void* window) override;
    void JoinCurrentLinkGroup(void* window) override;
    bool OesFlag(const std::string& section, const std::string& key) override;
    std::string ReadSetting(const std::string& section, const std::string& key) override;
    void WriteSetting(const std::string& section, const std::string& key, const std::string& value) override;
    void CreateProgress(int textId, int step) override;
    void StepProgress() override;
    void DestroyProgress() override;
    bool StartProgram(int processType) override;
    void StartWaitTimer(int ms) override;
    void StopWaitTimer() override;
    bool ProfileTextsMissing() override;
    void PostMainCommand(int command) override;

    // ---- ILayoutHost ----
    void SetLayoutChangeFlag(bool on) override;
    void SaveMainWindowSettings() override;
    void SaveWindowSettings(void* window, int number) override;
    void SetMainCaption(const std::string& text) override;
    int CloseAllWithoutSaving() override;
    void Wait(int ms) override;
    void RunConversion() override;
    void LoadGeneral() override;
    std::string TraderId() override;
    std::string StartingLayout() override;
    void SetWaitCursor(bool on) override;

private:
    tvl::frames::CFrameList& m_Frames;
    CGlobalCore* m_pCore;
    CWindowOpener m_Opener{*this};
    CLayoutFiles m_Layouts{m_Opener, *this};
    QPointer<QProgressDialog> m_pProgress;
    std::unique_ptr<QTimer> m_pWaitTimer;
    int m_nProgressStep = 0;
    int m_nCurrentLinkGroup = 0;
    int m_nWaitCursors = 0;
};

} // namespace tvl::windows
