// What the opener, the replay and the layouts need of the application around them: the open
// windows, the permission tests, creating and showing a window, the satellites, the progress
// window and the settings file. The global object implements it over Qt; tests use a double.
#pragma once
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"
#include "FrontEnd/Zari/shell/windows/WindowKinds.h"

#include <string>
#include <vector>

namespace tvl::windows {

struct OpenWindowRef {
    void* Window = nullptr;
    int Kind = 0;
};

struct SatelliteRef {
    void* Connection = nullptr;
    int ProcessType = 0; // 118 chart program, 119 DDE program ...
};

enum class BoxIcon { Information, Warning };

class IWindowHost {
public:
    virtual ~IWindowHost() = default;

    // --- windows ---------------------------------------------------------------------------
    virtual std::vector<OpenWindowRef> OpenWindows() = 0; // head to tail, the main window left out
    virtual std::vector<SatelliteRef> Satellites() = 0;
    virtual bool Permitted(Permission test, const CWindowArgs& args) = 0;
    virtual int MaxWindows() = 0;                        // 0 or less: no limit
    virtual void BringToFront(void* window) = 0;
    // Creates the window of the kind with its values; null when the kind cannot create (no factory,
    // or the window failed), after whatever was made is gone.
    virtual void* CreateWindow(const CWindowArgs& args) = 0;
    virtual void DestroyWindow(void* window) = 0;
    virtual std::string SectionOf(void* window) = 0;     // the section name the window took
    virtual int KindOf(void* window) = 0;                 // the window-type id its frame set
    virtual void AddToLists(void* window, unsigned tickLists) = 0;
    // Shows the window (its first update) and starts it.
    virtual void ShowAndStart(void* window, const CWindowArgs& args) = 0;
    virtual void ReloadBasket(void* window, const CWindowArgs& args) = 0;
    // The general message code 80 with the kind to the order server; false without that connection.
    virtual bool SendGeneralToServer(int code, const std::string& text) = 0;
    virtual void SendGeneralToSatellite(void* connection, int code, const std::string& text) = 0;
    virtual void ShowBox(const std::string& text, const std::string& caption, BoxIcon icon) = 0;
    virtual std::string ResString(int id) = 0;
    virtual std::string AppTitle() = 0;

    // --- link groups (companion windows) ----------------------------------------------------------
    virtual bool LinkingMode() = 0;
    // Gives the window a fresh link group, which becomes the main window's current one.
    virtual void AssignFreeLinkGroup(void* window) = 0;
    virtual void JoinCurrentLinkGroup(void* window) = 0;

    // --- settings ------------------------------------------------------------------------------
    virtual bool OesFlag(const std::string& section, const std::string& key) = 0;
    // Reads and writes the current settings file.
    virtual std::string ReadSetting(const std::string& section, const std::string& key) = 0;
    virtual void WriteSetting(const std::string& section, const std::string& key, const std::string& value) = 0;

    // --- the replay ----------------------------------------------------------------------------
    virtual void CreateProgress(int textId, int step) = 0; // replaces an old one
    virtual void StepProgress() = 0;
    virtual void DestroyProgress() = 0;
    // Starts the chart or DDE program; false when it cannot be started.
    virtual bool StartProgram(int processType) = 0;
    // A single wait the replay arms while a started program connects; OnProgramWaitOver ends it.
    virtual void StartWaitTimer(int ms) = 0;
    virtual void StopWaitTimer() = 0;
    virtual bool ProfileTextsMissing() = 0; // any of the user-profile texts of the login is empty
    virtual void PostMainCommand(int command) = 0;
};

} // namespace tvl::windows
