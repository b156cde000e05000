// CLayoutFiles: saving the current arrangement as a layout (every window writes its section, the
// satellites answer code 28 first) and loading one (everything closes, the layout becomes the
// current settings file and its windows reopen); the starting layout (free of Qt).
#pragma once
#include "FrontEnd/Zari/shell/windows/WindowOpener.h"

#include <string>

namespace tvl::windows {

class ILayoutHost {
public:
    virtual ~ILayoutHost() = default;
    virtual void SetLayoutChangeFlag(bool on) = 0;
    // The main window saves its own settings (and its placement when neither minimised nor maximised).
    virtual void SaveMainWindowSettings() = 0;
    virtual void SaveWindowSettings(void* window, int number) = 0;
    virtual void SetMainCaption(const std::string& text) = 0;
    // Closes every window without saving and tells every satellite but the DDE program to do the
    // same; the number of satellites told.
    virtual int CloseAllWithoutSaving() = 0;
    // Waits while the windows go on being served (never a frozen user interface).
    virtual void Wait(int ms) = 0;
    virtual void RunConversion() = 0;
    virtual void LoadGeneral() = 0;
    virtual std::string TraderId() = 0;
    virtual std::string StartingLayout() = 0;
    virtual void SetWaitCursor(bool on) = 0;
};

// The layout a starting-layout setting names, when it is one: a plain file (never a symbolic link)
// directly inside the layouts folder, named by itself ("Morning.lyt") or by its path there; empty
// for any other value, so nothing outside that folder is read or written back at start.
std::string StartingLayoutFile(const std::string& value);

class CLayoutFiles {
public:
    CLayoutFiles(CWindowOpener& opener, ILayoutHost& host) : m_Opener(opener), m_Host(host) {}

    void BeginLayoutChange(const std::string& layout);
    // A satellite answered the layout change (general code 28); the last answer completes it.
    void OnSatelliteLayoutAnswer();
    // A satellite went away during the change: it will never answer, so it counts as answered.
    void OnSatelliteGone() { OnSatelliteLayoutAnswer(); }
    void ContinueLayoutChange();
    void LoadLayout(const std::string& layout);
    void LoadStartingLayout();

    bool IsChanging() const { return m_bChanging; }
    int Answers() const { return m_nAnswers; }
    const std::string& CurrentLayout() const { return m_strCurrentLayout; }
    // The current settings file (".\$TvlLast.ini" unless told otherwise).
    std::string m_strSettingsFile = ".\\$TvlLast.ini";

    static constexpr int kCloseWaitMs = 500;

private:
    void SetCaption(const std::string& layout);

    CWindowOpener& m_Opener;
    ILayoutHost& m_Host;
    std::string m_strCurrentLayout;
    std::string m_strChangeTarget;
    bool m_bChanging = false;
    int m_nAnswers = 0;
    int m_nExpected = 0;
};

// Copies a file over another at once: the target holds the whole old or the whole new content.
// Names in the system's form (".\Layouts\a.lyt") are mapped below the working folder.
bool CopyFileAtomically(const std::string& from, const std::string& to, std::string* error = nullptr);
// Whether a window kind keeps an open counter for its section numbers.
bool HasWindowCounter(int kind);
// The part of a path after its last folder separator.
std::string FileNameOf(const std::string& path);

} // namespace tvl::windows
