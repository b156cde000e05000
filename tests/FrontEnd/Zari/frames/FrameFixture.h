// Test windows and a recording application host for the window-layer tests: every slot a window
// is called in and every general code a satellite is sent lands in one log, in call order.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "msg/base/BaseMsg.h"
#include "platform/ui/MessageBoxAnswerer.h"

#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace tvltest {

using Log = std::vector<std::string>;

// Replaces the real windows and application with recorders, so that a test can compare what
// happened, and in what order, with a list of strings. TestFrame writes a line when one of its
// overridden slots is called, and FakeHost writes one for messages to satellites and for several
// of its requests; both append to the fixture's single log, which keeps calls from different
// objects in sequence. Answers that the frame list asks the host for come from public fields that
// a test sets beforehand. FrameFixture ties these together and owns the windows.
class TestFrame : public CBaseFrame {
public:
    TestFrame(Log& log, std::string name, int kind) : m_Log(log), m_Name(std::move(name)) { SetWindowKind(kind); }
    std::string Name() const { return m_Name; }
    // Entries have the form name:what, so a window "w" that blinks logs "w:Blink".
    void Note(const std::string& what) { m_Log.push_back(m_Name + ":" + what); }

    void OnBlink() override { Note("Blink"); }
    void OnCacheRebuilt() override { Note("CacheRebuilt"); }
    void OnLoggedIn() override { Note("LoggedIn"); }
    void CloseDialogs() override { Note("CloseDialogs"); }
    void CloseWindow() override { Note("CloseWindow"); }
    void OnSettingsChanged(int a, int b) override { Note("Settings"); }
    void OnGeneralCode90016() override { Note("90016"); }
    void OnGeneralCode90000() override { Note("90000"); }
    void Resubscribe() override { Note("Resubscribe"); }
    void ResetAfterReconnect() override { Note("Reset"); }
    void OnChartDataChanged(void*) override { Note("Chart"); }
    void OnOrderListReply(void*) override { Note("OrderList"); }
    void OnTradeListReply(void* cls) override
    {
        // A non-null argument is read as a pointer to a single character, which is appended: 'A'
        // gives "TradeList A". Null gives the bare word.
        Note(cls ? std::string("TradeList ") + *static_cast<char*>(cls) : std::string("TradeList"));
    }
    void OnPriceAlert(void*) override { Note("PriceAlert"); }
    void OnQuoteDescription(void*) override { Note("QuoteDescription"); }
    void OnOptionsRiskViewChanged() override { Note("RiskView"); }
    // The return value comes from m_nMdx, so a test can choose what the caller sees.
    int OnMdxUpdate(void*) override { Note("Mdx"); return m_nMdx; }
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int) override
    {
        // For window "w", symbol IBM and group 3 the entry is "w:Linked IBM 3"; the other
        // arguments are not recorded.
        Note("Linked " + symbol + " " + std::to_string(group));
    }
    void OnLinkedSymbol(void*, CBaseFrame*, const std::string& symbol) override { Note("Announced " + symbol); }
    void CheckHotkey() override { Note("Transmit"); }
    bool OrderEntryCheck() override { return m_bOrderEntry; }

    int m_nMdx = 0;
    bool m_bOrderEntry = false;

private:
    Log& m_Log;
    std::string m_Name;
};

class FakeHost : public tvl::frames::IFrameHost {
public:
    explicit FakeHost(Log& log) : m_Log(log) {}

    // The three lists are returned by reference, so code that removes a window changes the host's
    // own vectors and a test can inspect them afterwards.
    std::vector<CBaseFrame*>& OpenFrames() override { return m_Open; }
    std::vector<CBaseFrame*>& FastTickFrames() override { return m_Fast; }
    std::vector<CBaseFrame*>& SlowTickFrames() override { return m_Slow; }
    CBaseFrame* MainFrame() override { return m_pMain; }
    std::vector<tvl::frames::SatelliteInfo> Satellites() override { return m_Sats; }
    void SendToClient(void* connection, int code, const std::string& text) override
    {
        // The connection is looked up among the satellites, and an unknown one logs nothing. Code
        // 46 to a satellite of kind 118 gives "s118:46"; any text follows after a space.
        for (const auto& s : m_Sats)
            if (s.Connection == connection)
                m_Log.push_back(SatName(s) + ":" + std::to_string(code) + (text.empty() ? "" : " " + text));
    }
    void NotifyClients(int code, const std::string& text, void* except) override
    {
        // Passing null as except reaches every satellite made by the fixture, because their
        // connections are never null.
        for (const auto& s : m_Sats)
            if (s.Connection != except)
                SendToClient(s.Connection, code, text);
    }
    std::string TraderName() override { return m_strTrader; }
    bool TestCaptionMode() override { return m_bTest; }
    bool DemoCaptionMode() override { return m_bDemo; }
    bool DisableSimLinking() override { return m_bDisableSim; }
    bool BringToFront() override { return m_bBringToFront; }
    QWidget* StartupWindow() override { return m_pStartup; }
    int GetFreeLinkGroup() override { return m_nFreeGroup; }
    void ActivateFrame(CBaseFrame* f) override
    {
        // A null frame, or one that is not a TestFrame, fails the cast and is logged as "?".
        auto* t = dynamic_cast<TestFrame*>(f);
        m_Log.push_back("activate " + (t ? t->Name() : std::string("?")));
    }
    void RemoveWindowSubscriptions(CBaseFrame*) override { m_Log.push_back("unsubscribe"); }
    void RegisterMainWindowQuotes(const std::string& key) override { m_Log.push_back("register " + key); }
    void PostLinkGroupEvent(int group, const std::string& symbol, const std::string&) override
    {
        m_Log.push_back("event " + std::to_string(group) + " " + symbol);
    }
    // Time stands still: the current time is 1000 and any time of day converts to 1060, so the
    // difference is 60 on every run.
    std::int64_t Now() override { return 1000; }
    std::int64_t TimeOfDayToTime(const std::string&) override { return 1060; }
    void SetServerClockOffset(std::int64_t seconds) override { m_nServerClockOffset = seconds; }
    void SetTimeConversionHours(const std::string& hoursText) override { m_strConversionHours = hoursText; }
    std::int64_t m_nServerClockOffset = 0;
    std::string m_strConversionHours;
    // The string acts as a set of class letters: with "AB", classes A and B are complete and C is
    // not. Empty means none is.
    bool TradeListComplete(char cls) override { return m_CompleteTradeLists.find(cls) != std::string::npos; }
    bool SendToOrderServer(CBaseMsg& msg) override
    {
        m_Log.push_back("to order server " + std::to_string(msg.SourceThreadId));
        return true;
    }
    std::string m_CompleteTradeLists;

    // Satellites are named s<kind>.
    static std::string SatName(const tvl::frames::SatelliteInfo& s) { return "s" + std::to_string(s.Kind); }

    // These pointers do not own their windows.
    std::vector<CBaseFrame*> m_Open, m_Fast, m_Slow;
    CBaseFrame* m_pMain = nullptr;
    std::vector<tvl::frames::SatelliteInfo> m_Sats;
    std::string m_strTrader;
    bool m_bTest = false, m_bDemo = false, m_bDisableSim = false, m_bBringToFront = false;
    QWidget* m_pStartup = nullptr;
    int m_nFreeGroup = 3;

private:
    Log& m_Log;
};

// A frame list over the recording host, a main window "main" (kind 130) and helpers to open test
// windows and connect satellites.
struct FrameFixture : ::testing::Test {
    // The order of these members matters. The host keeps a reference to the log and the frame list
    // is built on the host, so each must be constructed before its user; destruction runs in
    // reverse, and the windows in owned go before the frame list, host and log.
    Log log;
    FakeHost host{log};
    tvl::frames::CFrameList frames{host};
    std::list<std::unique_ptr<TestFrame>> owned;
    TestFrame* main = nullptr;
    int satelliteTokens[8]{};

    FrameFixture();
    ~FrameFixture() override;
    TestFrame& Open(const std::string& name, int kind);
    void* Satellite(int kind, int group = 0, bool tabStop = false, std::uint32_t identity = 0);
    Log Take();
};

} // namespace tvltest
