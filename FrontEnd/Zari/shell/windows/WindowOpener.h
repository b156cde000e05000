// CWindowOpener: every window of the workstation opens here, one operation per kind, applying the
// kind's permission, rule (single, limit, chart limit, pass on, always new) and hand-over; and the
// saved-window list ("OpenApps") is replayed here, one window after the other (free of Qt).
#pragma once
#include "FrontEnd/Zari/shell/windows/WindowHost.h"

#include <map>
#include <vector>
#include <string>

namespace tvl::windows {

class CWindowOpener {
public:
    explicit CWindowOpener(IWindowHost& host) : m_Host(host) {}
    IWindowHost& Host() { return m_Host; }

    // ---- opening, argument order as the callers pass it; each returns the new window or null ----
    void* OpenLevelOne(bool restore, std::string symbol, std::string text1, int create1, int create2,
                       std::string text2, int number1, int number2, int create3, int number3, bool flag1,
                       std::string text3, std::string text4, const void* order, int create4, int number4,
                       std::string text5, bool movePointer);
    void* OpenLevelTwo(bool restore, std::string symbol, std::string text2, const void* record, char code,
                       std::string text3, std::string text4, std::string text5);
    void* OpenOptionsOe(bool restore, std::string symbol, std::string text2, char c, double value, int shortValue,
                        std::string text3, int number, const void* record, char code, std::string text4,
                        std::string text5, std::string text6, std::string text7);
    void* OpenStockWatch(bool marketWatch);
    void* OpenTas(bool joinLinkGroup, std::string symbol);
    void* OpenStockChart(bool joinLinkGroup, std::string symbol);
    void* OpenScanner(bool joinLinkGroup);
    void* OpenPositionSummary(const void* reference1, int number, const void* reference2);
    void* OpenOrderHistory(int value1, int value2, int value3);
    void* OpenTradeMaint(int number, std::string symbol, int code);
    void* OpenOrderMaint(int number, std::string symbol, int code);
    void* OpenActLog(bool restore);
    void* OpenNotifLog(bool restore);
    void* OpenMail(bool restore);
    void* OpenClock(bool restore);
    void* OpenAlerts(bool restore);
    void* OpenDesk(bool restore);
    // The advanced order entry window: one window, brought forward when it is open already; it
    // reads its window keys (tab stop, topmost, snapping).
    void* OpenAoe();
    void* OpenAlgo(bool restore, const void* orderReference);
    void* OpenNews(std::string symbol);
    void* OpenMdx(std::string symbol);
    void* OpenOptionsRisk(std::string symbol);
    void* OpenOptionsChain(std::string symbol);
    void* OpenAcctValues(std::string text);
    void* OpenMiniOe(std::string text1, std::string text2);
    void* OpenLocate(std::string text, std::string symbol);
    void* OpenDome(std::string symbol, std::string text2, std::string text3, int number);
    void* OpenBasket(std::string name, const void* basket);
    void* OpenLoe(std::string name, int number, int x, int y, std::vector<std::string> symbols = {});
    // account: the start account whose orders and trades alone the monitor shows (empty: all).
    void* OpenSingleMonitor(std::string section, std::string symbol, int ignored, char assetClass,
                            std::string account = {});
    void* OpenFunData() { return Plain(125); }
    void* OpenTopTen() { return Plain(126); }
    void* OpenTradeSum() { return Plain(129); }
    void* OpenCardedTe() { return Plain(138); }
    void* OpenRssFeed() { return Plain(152); }
    void* OpenBOB() { return Plain(153); }
    void* OpenImbMon() { return Plain(158); }
    void* OpenSeekingAlpha() { return Plain(159); }

    // The general message code 80 with the kind, on the order-server connection.
    void ReportWindowOpened(int kind);

    // ---- creation values the Level 1 and prepared-order windows read while they are created ----
    const int* LevelOneCreationValues() const { return m_CreationValues; }
    int LoeX() const { return m_nLoeX; }
    int LoeY() const { return m_nLoeY; }

    // ---- the saved-window list ----
    void RestoreOpenWindows();
    void OpenWindowByType(int type);
    void OpenNextSavedWindow();
    void AddToOpenApps(int type);
    void ResetWindowCounters();
    // A started satellite program connected back (resumes a paused replay).
    void OnProgramConnected();
    // A satellite identified itself with its process type: the server is told the kind is open, and
    // a replay waiting for a program of that kind goes on.
    void OnSatelliteIdentified(int processType);
    // The wait for a started program ran out: the replay goes on without it.
    void OnProgramWaitOver();
    bool IsWaitingForProgram() const { return m_nWaitingFor != 0; }
    // The process type the paused replay waits for (0: none).
    int WaitingForProgram() const { return m_nWaitingFor; }
    // The counter of a kind (monitors of the saved list have their own, by their saved id).
    int& Counter(int kind) { return m_Counters[kind]; }
    const std::string& SavedList() const { return m_strSavedList; }
    void SetSavedList(std::string list) { m_strSavedList = std::move(list); }
    bool m_bWindowsRestored = false;
    std::string m_strPendingSection;

    static constexpr int kProgramWaitMs = 15000;
    static constexpr int kProfileCommand = 33442;

private:
    void* Open(CWindowArgs args);
    bool ApplyRule(const WindowKind& kind, const CWindowArgs& args);
    int Count(int kind);
    void* FirstOfKind(int kind);
    void OpenCompanions(void* window, const std::string& section, const std::string& chartKey, bool chart,
                        const std::string& symbol);
    void* Plain(int kind);
    void PauseForProgram(int processType);

    IWindowHost& m_Host;
    std::map<int, int> m_Counters;
    std::string m_strSavedList;
    int m_CreationValues[4] = {};
    int m_nLoeX = -1, m_nLoeY = -1;
    int m_nWaitingFor = 0;
};

// A symbol as the chart, locate and single-monitor windows take it: every blank becomes '-'.
std::string DashBlanks(std::string symbol);

} // namespace tvl::windows
