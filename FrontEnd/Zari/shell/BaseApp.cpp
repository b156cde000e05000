// Start-up in the system's order: crash reports first, then the language library (its failure ends
// the program before anything else starts), separators, title, command line, special values, the
// automation registration switches and the main window.
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/comms/ConnectionMessages.h"
#include "FrontEnd/Zari/frames/DialogInterfaces.h"

#include "FrontEnd/Zari/shell/DispatchHost.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/QuitWatch.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/shell/StartupSteps.h"
#include "FrontEnd/Zari/shell/windowhosts/LocateHost.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windowhosts/WindowHosts.h"
#include "FrontEnd/Zari/shell/windowhosts/TradingHosts.h"
#include "FrontEnd/Zari/shell/windowhosts/BasketHost.h"
#include "FrontEnd/Zari/shell/windowhosts/AlertsHost.h"
#include "gui/controls/KeyTables.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleSheet.h"
#include "platform/core/NamedMutex.h"
#include "platform/core/ProfileBatch.h"
#include "platform/core/QuitSignals.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoops.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/ToolkitTexts.h"
#include "platform/ui/WindowMessage.h"
#include "utility/crash/CrashDump.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include <cstdio>
#include <unistd.h>

namespace {
constexpr unsigned kIdsAppTitle = 3248;
// From the first signal to the end of the process, and what the main thread is given for its end
// before the watching thread ends the process itself.
constexpr int kQuitDeadlineMs = 5000;
constexpr int kQuitGraceMs = 2000;
} // namespace

CBaseApp::CBaseApp(CGlobal& global, bool skinned) : m_Global(global), m_bSkinned(skinned) {}

CBaseApp::~CBaseApp() = default;

int CBaseApp::DoMessageBox(const std::string& prompt, unsigned type)
{
    return XMessageBox(nullptr, prompt, LoadResString(kIdsAppTitle), type == 0 ? MB_ICONWARNING : type);
}

// The eSignal quote mode and the feed bridge's credentials, from the [General] settings the main
// window loaded; the mode holds for the whole run.
void CBaseApp::TakeESignalMode()
{
    if (const CGlobalSettings* settings = m_Global.GlobalSettings()) {
        m_pSession->m_bESignalMode = settings->ESignalQuotes;
        m_Global.m_Settings.ESignalQuotes = settings->ESignalQuotes;
        m_Global.Peers().m_strESignalUser = settings->ESignalUsername;
        m_Global.Peers().m_strESignalPassword = settings->ESignalPassword;
        // The SunGard bridge's account and server ([General] Sungard*); no address, no bridge.
        m_Global.Peers().m_strSungardUser = settings->SungardUsername;
        m_Global.Peers().m_strSungardPassword = settings->SungardPassword;
        m_Global.Peers().m_strSungardGroup = settings->SungardGroup;
        m_Global.Peers().m_strSungardIp = settings->SungardIP;
        m_Global.Peers().m_nSungardPort = settings->SungardPort;
    }
}

bool CBaseApp::InitInstance(const std::vector<std::string>& args)
{
    tvl::utility::InstallGenerateMiniDump();

    m_Global.m_nLanguage = ReadLanguageSetting();
    const std::string code = LanguageCodeFor(m_Global.m_nLanguage);
    // On failure the box "Resource DLL load failed ..." has been shown; the program ends with 0.
    if (!LoadLanguageResourcesFor(code)) {
        m_nExitCode = 0;
        return false;
    }
    m_Global.m_strLanguage = code;
    UseToolkitTexts(code);
    m_Global.BuildTextTranslations();
    InstallGuiResTextLoader();

    const tvl::shell::UserSeparators seps = tvl::shell::ReadUserSeparators();
    m_Global.m_strDecimalSep = seps.Decimal;
    m_Global.m_strThousandSep = seps.Thousands;
    m_Global.m_strNumericCharSet = tvl::shell::NumericCharSet(seps.Decimal);

    m_Global.m_strAppTitle = LoadResString(kIdsAppTitle);
    SetMessageBoxDefaultCaption(m_Global.m_strAppTitle);

    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    ParseCommandLine(m_Global.m_CmdInfo, static_cast<int>(argv.size()), argv.data());
    m_Global.m_strCommandLine = MaskedCommandLine(static_cast<int>(argv.size()), argv.data());

    tvl::shell::RewriteSpecialValues(m_Global.m_CmdInfo, m_Global.m_bEcho);

    if (!InitATL(argv)) {
        m_nExitCode = m_nRegistrationResult;
        return false;
    }

    tvl::shell::ApplyTlsSettings();

    if (m_bSkinned)
        ApplyTvlGraySkin();
    else
        SetSkinned(false);

    // The settings store, the client cache and the order gate, before anything reads them.
    m_Global.CreateHostedParts();
    m_pSession = std::make_unique<CSession>(m_Global);
    m_Global.m_pSession = m_pSession.get();
    m_pMainFrame = std::make_unique<CMainFrame>(m_Global);
    // The automation service once the main window exists: its five handlers, then its bus name.
    m_pAutomation = std::make_unique<CAutomationHost>(m_Global);
    m_Global.m_pAutomation = m_pAutomation.get();
    m_pMainFrame->SetAutomationRelay(m_pAutomation.get());
    m_pAutomation->Start();
    TakeESignalMode();
    m_pDispatchHost = std::make_unique<CDispatchHost>(m_Global, *m_pSession);
    m_pDispatch = std::make_unique<tvl::dispatch::CMsgHandler>(*m_pDispatchHost);
    m_pDispatchHost->SetHandler(m_pDispatch.get());
    m_Global.m_pDispatch = m_pDispatch.get();
    // The trading windows' factories, before anything can open or replay a window.
    tvl::windowhosts::RegisterWindowHosts();
    m_Global.Windows().Hooks.OpenLocateOffer = [this](const COrderUpdateMsg& u) { tvl::windowhosts::ShowLocateOffer(m_Global, u); };
    tvl::windowhosts::RegisterTradingHosts();
    tvl::windowhosts::RegisterBasketHost();
    tvl::alerts::RegisterAlertsHost();
    // A signal to end is the forced exit (no question, the exit work and the logout). Whatever loop
    // then runs (a login prompt, a box, a call waiting for its answer), the process ends by the
    // deadline, the logout sent first where logged in; a second signal ends it at once.
    if (const int quitFd = tvl::InstallQuitSignals(true); quitFd >= 0) {
        tvl::shell::CQuitWatch::Actions quit;
        quit.begin = [this](int signo) {
            m_Global.WriteLog("Signal " + std::to_string(signo) + ": forced exit");
            if (m_pMainFrame)
                m_pMainFrame->OnAppShutdown();
        };
        quit.endNow = [this](int signo, bool second) {
            m_Global.WriteLog("Signal " + std::to_string(signo) +
                              (second ? ": a second signal, ended at once" : ": the exit did not end in time, ended"));
            if (m_pMainFrame)
                m_pMainFrame->SendLogouts();
            ::_exit(128 + signo);
        };
        quit.hardEnd = [](int signo) { ::_exit(128 + signo); };
        m_pQuitWatch = std::make_unique<tvl::shell::CQuitWatch>(quitFd, kQuitDeadlineMs, kQuitGraceMs, std::move(quit));
    }
    m_pMainFrame->show();
    m_pMainFrame->repaint();
    m_pMainFrame->StartUp();
    // The dialogs start-up ran (the login prompt) have all returned here, before the main loop.
    tvl::ui::ForgetEndedLoops();
    return true;
}

bool CBaseApp::InitATL(const std::vector<const char*>& argv)
{
    // A registration run writes or removes the session bus's service file of this program and
    // ends without a window.
    const auto which = tvl::shell::ScanRegistrationSwitch(static_cast<int>(argv.size()), argv.data());
    if (which == tvl::shell::RegistrationSwitch::None)
        return true;
    std::string message;
    m_nRegistrationResult =
        CAutomationHost::RunRegistration(which == tvl::shell::RegistrationSwitch::RegServer, &message);
    m_Global.WriteLog(message);
    std::fprintf(m_nRegistrationResult == 0 ? stdout : stderr, "%s\n", message.c_str());
    return false;
}

int CBaseApp::ExitInstance(int loopResult)
{
    m_Global.m_pDispatch = nullptr;
    m_Global.CloseQuoteConnections(); // the quote workers post to the main window: join them first
    {
        tvl::ProfileBatch save; // the settings store's files, each written once
        m_Global.SaveHostedParts();
    }
    // The automation handlers stop (every events object told) and its objects end before the
    // main window logs out of the satellites and the server.
    if (m_pAutomation) {
        if (m_pMainFrame)
            m_pMainFrame->SetAutomationRelay(nullptr);
        m_pAutomation->Shutdown();
    }
    // Messages the order connection posted and the loop has not delivered yet each own their
    // message: delivered now, with no dispatcher left, they are only freed.
    if (m_pMainFrame)
        QCoreApplication::sendPostedEvents(m_pMainFrame.get(), WindowMessageEvent::TypeFor(tvl::comms::kMsgReceived));
    m_pMainFrame.reset();
    // Report popups have no parent (they outlive the window that reported): the program's end
    // takes those still open with it. Found first and held weakly, since deleting one may take
    // another window of the list with it.
    QList<QPointer<QWidget>> reports;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<tvl::frames::IExeReportDlg*>(w) != nullptr)
            reports.append(w);
    for (const QPointer<QWidget>& w : reports)
        delete w.data();
    m_Global.m_pAutomation = nullptr;
    m_pAutomation.reset();
    m_Global.ReleaseHostedParts();
    m_pDispatch.reset();
    m_pDispatchHost.reset();
    m_Global.m_pSession = nullptr;
    m_pSession.reset();
    FreeResourceLibrary();
    m_pInstanceMutex.reset();
    // Watched to the end: clean-up that hangs is ended by the deadline too.
    m_pQuitWatch.reset();
    return loopResult;
}
