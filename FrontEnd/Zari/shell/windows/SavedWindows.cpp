// The replay of the saved-window list: one window after the other, with a pause while a started
// chart or DDE program connects back (at most kProgramWaitMs), and the counters that give each
// reopened window the number of its section.
#include "FrontEnd/Zari/shell/windows/WindowOpener.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tvl::windows {

namespace {
constexpr int kOpeningWindowsText = 6546;
} // namespace

void CWindowOpener::ResetWindowCounters()
{
    m_strPendingSection.clear();
    m_strSavedList.clear();
    m_Counters.clear();
}

void CWindowOpener::AddToOpenApps(int type)
{
    if (type <= 0 || type == 109 || type == kDdeProgram)
        return;
    m_strSavedList += std::to_string(type);
    m_strSavedList += ' ';
}

void CWindowOpener::RestoreOpenWindows()
{
    if (m_bWindowsRestored)
        return;
    ResetWindowCounters();
    // A new replay drops the wait of an old one (a layout loaded while a program was starting).
    if (m_nWaitingFor != 0) {
        m_Host.StopWaitTimer();
        m_nWaitingFor = 0;
    }
    // Read whole: a fixed buffer would drop the windows past its end.
    std::string text = m_Host.ReadSetting("Zari", "OpenApps");
    if (!text.empty()) {
        const int n = 1 + static_cast<int>(std::count(text.begin(), text.end(), ' '));
        m_Host.CreateProgress(kOpeningWindowsText, 1000 / std::min(n, 1000));
    }
    m_strSavedList = std::move(text);
    OpenNextSavedWindow();
}

void CWindowOpener::OpenNextSavedWindow()
{
    // A loop, not a chain of calls: a long list must not deepen the stack by one frame per window.
    static thread_local int depth = 0;
    if (depth > 0)
        return;
    ++depth;
    while (!m_strSavedList.empty() && m_nWaitingFor == 0) {
        std::string id;
        const auto blank = m_strSavedList.find(' ');
        if (blank != std::string::npos && blank != 0) {
            id = m_strSavedList.substr(0, blank);
            m_strSavedList.erase(0, blank + 1);
        } else {
            id = std::move(m_strSavedList);
            m_strSavedList.clear();
        }
        OpenWindowByType(std::atoi(id.c_str()));
        m_Host.StepProgress();
    }
    --depth;
    if (!m_strSavedList.empty() || m_nWaitingFor != 0 || m_bWindowsRestored)
        return;
    m_Host.DestroyProgress();
    ResetWindowCounters();
    m_bWindowsRestored = true;
    if (m_Host.ProfileTextsMissing())
        m_Host.PostMainCommand(kProfileCommand);
}

void CWindowOpener::PauseForProgram(int processType)
{
    if (!m_Host.StartProgram(processType))
        return; // the program cannot start: nothing will connect, the replay goes on
    m_nWaitingFor = processType;
    m_Host.StartWaitTimer(kProgramWaitMs);
}

void CWindowOpener::OnProgramConnected()
{
    if (m_nWaitingFor == 0)
        return;
    m_Host.StopWaitTimer();
    m_nWaitingFor = 0;
    OpenNextSavedWindow();
}

void CWindowOpener::OnSatelliteIdentified(int processType)
{
    ReportWindowOpened(processType);
    if (processType != 0 && processType == m_nWaitingFor)
        OnProgramConnected();
}

void CWindowOpener::OnProgramWaitOver()
{
    if (m_nWaitingFor == 0)
        return;
    m_nWaitingFor = 0;
    OpenNextSavedWindow();
}

void CWindowOpener::OpenWindowByType(int type)
{
    auto monitor = [this](int type, const char* format, int flag, char assetClass) {
        char name[64];
        std::snprintf(name, sizeof name, format, ++m_Counters[type]);
        m_strPendingSection = name;
        OpenSingleMonitor("", "", flag, assetClass);
        m_strPendingSection.clear();
    };
    switch (type) {
    case 101:
        ++m_Counters[101];
        OpenLevelOne(true, "", "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 1, "", false);
        break;
    case 102:
        ++m_Counters[102];
        OpenLevelTwo(true, "", "", nullptr, 0, "", "", "");
        break;
    case 103: monitor(103, "TradingMonitor-%d", 1, 'E'); break;
    case 128: monitor(128, "FuturesMonitor-%d", 0, 'F'); break;
    case 140: monitor(140, "OptionsMonitor-%d", 0, 'O'); break;
    case 144: monitor(144, "ForexMonitor-%d", 0, 'X'); break;
    case 156: monitor(156, "SingleMonitor-%d", 1, 0); break;
    case 104: ++m_Counters[104]; OpenStockWatch(false); break;
    case 115: OpenStockWatch(true); break;
    case 105: ++m_Counters[105]; OpenTas(false, ""); break;
    case 106: ++m_Counters[106]; OpenPositionSummary(nullptr, 0, nullptr); break;
    case 107: OpenActLog(true); break;
    case 108: OpenMail(true); break;
    case 116: OpenClock(true); break;
    case 123: OpenAlerts(true); break;
    case 143: OpenNotifLog(true); break;
    case kChartProgram: ++m_Counters[kChartProgram]; PauseForProgram(kChartProgram); break;
    case kDdeProgram: PauseForProgram(kDdeProgram); break;
    case 120: ++m_Counters[120]; OpenNews(""); break;
    case 122: ++m_Counters[122]; OpenMdx(""); break;
    case 139: ++m_Counters[139]; OpenOptionsChain(""); break;
    case 145: ++m_Counters[145]; OpenOptionsRisk(""); break;
    case 164: ++m_Counters[164]; OpenAcctValues(""); break;
    case 124: ++m_Counters[124]; OpenMiniOe("", ""); break;
    case 125: ++m_Counters[125]; OpenFunData(); break;
    case 126: ++m_Counters[126]; OpenTopTen(); break;
    case 129: ++m_Counters[129]; OpenTradeSum(); break;
    case 138: ++m_Counters[138]; OpenCardedTe(); break;
    case 152: ++m_Counters[152]; OpenRssFeed(); break;
    case 153: ++m_Counters[153]; OpenBOB(); break;
    case 158: ++m_Counters[158]; OpenImbMon(); break;
    case 159: ++m_Counters[159]; OpenSeekingAlpha(); break;
    case 132: ++m_Counters[132]; OpenBasket("", nullptr); break;
    case 134: ++m_Counters[134]; OpenDesk(true); break;
    case 135: ++m_Counters[135]; OpenDome("", "", "", 0); break;
    case 136: ++m_Counters[136]; OpenLoe("", 0, -1, -1); break;
    case 137: ++m_Counters[137]; break;
    case 141:
        ++m_Counters[141];
        OpenOptionsOe(true, "", "", 0, 0.0, 0, "", 0, nullptr, 0, "", "", "", "");
        break;
    case 150: ++m_Counters[150]; OpenLocate("", ""); break;
    case 161: ++m_Counters[161]; OpenScanner(false); break;
    case 162: ++m_Counters[162]; OpenStockChart(false, ""); break;
    case 163: ++m_Counters[163]; OpenAlgo(true, nullptr); break;
    default: break; // no kind of that id (the maintenance windows among them): skipped
    }
    OpenNextSavedWindow();
}

} // namespace tvl::windows
