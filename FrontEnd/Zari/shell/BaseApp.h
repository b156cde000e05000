// CBaseApp: the workstation's process frame: start-up (crash reports, language library, number
// separators, command line, main window) and the clean-up after the message loop has ended.
#pragma once
#include <memory>
#include <string>
#include <vector>

class CGlobal;
class CMainFrame;
class CSession;
class CDispatchHost;
class CAutomationHost;
namespace tvl::dispatch {
class CMsgHandler;
}
namespace tvl {
class NamedMutex;
}
namespace tvl::shell {
class CQuitWatch;
}

class CBaseApp {
public:
    // skinned: the Zari look (style sheet); ClassicBase runs without it.
    CBaseApp(CGlobal& global, bool skinned);
    ~CBaseApp();

    // Runs the start-up steps; false ends the process without a message loop (ExitCode() then says
    // with which code).
    bool InitInstance(const std::vector<std::string>& args);
    // Destroys the main window (its logout and shutdown work) and frees the language library.
    int ExitInstance(int loopResult);
    int ExitCode() const { return m_nExitCode; }

    // Every message box of the program: the application title as caption, the warning icon when
    // no style is given.
    static int DoMessageBox(const std::string& prompt, unsigned type);

    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    // The single-instance lock, held once the login found no other instance.
    std::unique_ptr<tvl::NamedMutex> m_pInstanceMutex;

private:
    bool InitATL(const std::vector<const char*>& argv);
    void TakeESignalMode();

    CGlobal& m_Global;
    bool m_bSkinned;
    int m_nExitCode = 0;
    int m_nRegistrationResult = 0;
    std::unique_ptr<CSession> m_pSession;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    // The automation service: made after the main window, shut down before it goes.
    std::unique_ptr<CAutomationHost> m_pAutomation;
    // The dispatcher of received messages and its view of the program.
    std::unique_ptr<CDispatchHost> m_pDispatchHost;
    std::unique_ptr<tvl::dispatch::CMsgHandler> m_pDispatch;
    // SIGTERM, SIGINT and SIGHUP, read from the signal pipe: the forced exit of the main window,
    // then the end of the process by a deadline or a second signal.
    std::unique_ptr<tvl::shell::CQuitWatch> m_pQuitWatch;
};
