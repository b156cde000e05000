// A window host without windows: it records what the opener and the layouts ask of it, holds
// "windows" as plain records, and lets a test set permissions, limits, satellites and settings.
#pragma once
#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"
#include "FrontEnd/Zari/shell/windows/WindowHost.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tvltest {

// Stands in for the window and layout hosts so that opener and layout code can run with no real
// windows. A test sets permissions, limits, settings and satellites first, runs the code, then
// reads back the log, the boxes and the window records. CreateWindow puts a record in Store and
// hands out its address as the opaque window pointer; AddToLists then puts that same pointer in
// Open, which is what OpenWindows and CountOpen walk. A window that was created but not added to
// the lists is therefore not counted as open.
struct FakeWindow {
    tvl::windows::CWindowArgs Args;
    int LinkGroup = 0;
    int Reloads = 0;
    int SavedAs = -1;
    bool Shown = false;
};

class FakeWindowHost : public tvl::windows::IWindowHost, public tvl::windows::ILayoutHost {
public:
    // --- what a test sets ---
    std::set<int> Creatable{101, 102, 104, 105, 106, 107, 109, 111, 112, 115, 132, 136, 141, 143, 150, 156, 162};
    // Empty by default, so everything is permitted until a test names a refusal.
    std::set<tvl::windows::Permission> Refused;
    int Max = 0;
    std::vector<tvl::windows::SatelliteRef> Sats;
    std::map<std::string, std::string> Settings; // "section/key" -> value
    std::set<std::string> OesOn;                 // "section/key"
    bool Linking = false;
    bool ProgramsStart = true;
    bool ProfileMissing = false;
    int SatellitesTold = 0;
    std::string StartLayout;

    // --- what it records ---
    std::deque<FakeWindow> Store;
    // Points into Store and owns nothing. Store is a deque because push_back there leaves the
    // addresses of earlier elements valid; a vector could move them and leave these pointers
    // dangling.
    std::vector<FakeWindow*> Open;
    std::vector<std::string> Log; // "front <kind>", "box <text>", "server 80 <text>", ...
    std::vector<std::string> Boxes;
    int ProgressSteps = 0, ProgressStep = 0, ProgressText = 0;
    bool ProgressShown = false;
    int WaitTimerMs = 0;
    std::vector<int> Waits;
    std::vector<int> Commands;
    std::string Caption;
    int Conversions = 0, GeneralLoads = 0;
    // The first free group handed out is 7, the next 8; a window that joins takes
    // CurrentLinkGroup, which is 0 until a group has been assigned.
    int NextLinkGroup = 7, CurrentLinkGroup = 0;

    // The cast is unchecked: p must be a pointer that CreateWindow returned.
    static FakeWindow* W(void* p) { return static_cast<FakeWindow*>(p); }
    int CountOpen(int kind) const
    {
        int n = 0;
        // Compares the kind the window was created with, so a window of kind 115 counts under 115
        // here although OpenWindows and KindOf report it as 104.
        for (auto* w : Open)
            n += w->Args.Kind == kind;
        return n;
    }

    // --- IWindowHost ---
    std::vector<tvl::windows::OpenWindowRef> OpenWindows() override
    {
        std::vector<tvl::windows::OpenWindowRef> out;
        for (auto* w : Open)
            out.push_back({w, w->Args.Kind == 115 ? 104 : w->Args.Kind});
        return out;
    }
    std::vector<tvl::windows::SatelliteRef> Satellites() override { return Sats; }
    bool Permitted(tvl::windows::Permission p, const tvl::windows::CWindowArgs&) override { return !Refused.count(p); }
    int MaxWindows() override { return Max; }
    void BringToFront(void* w) override { Log.push_back("front " + std::to_string(W(w)->Args.Kind)); }
    void* CreateWindow(const tvl::windows::CWindowArgs& a) override
    {
        // A kind outside Creatable yields null and leaves no record, which lets a test play a
        // window that fails to open.
        if (!Creatable.count(a.Kind))
            return nullptr;
        // Copies the arguments, so a test can inspect them after the caller's own are gone; the
        // other fields keep their defaults, such as SavedAs at -1 for not yet saved.
        Store.push_back(FakeWindow{a});
        return &Store.back();
    }
    // Leaves the record in Store, and in Open if it was added, so the pointer can still be read
    // afterwards.
    void DestroyWindow(void* w) override { Log.push_back("destroy " + std::to_string(W(w)->Args.Kind)); }
    std::string SectionOf(void* w) override
    {
        // The prefix is the same for every kind: section number 3 gives "Loe-3" whatever window it
        // is.
        return "Loe-" + std::to_string(W(w)->Args.SectionNumber);
    }
    int KindOf(void* w) override { return W(w)->Args.Kind == 115 ? 104 : W(w)->Args.Kind; }
    void AddToLists(void* w, unsigned) override { Open.push_back(W(w)); }
    void ShowAndStart(void* w, const tvl::windows::CWindowArgs&) override { W(w)->Shown = true; }
    void ReloadBasket(void* w, const tvl::windows::CWindowArgs&) override { ++W(w)->Reloads; }
    bool SendGeneralToServer(int code, const std::string& text) override
    {
        Log.push_back("server " + std::to_string(code) + " " + text);
        return true;
    }
    void SendGeneralToSatellite(void* c, int code, const std::string& text) override
    {
        // Matches by connection pointer; a connection that is not in Sats leaves no line in the
        // log.
        for (auto& s : Sats)
            if (s.Connection == c)
                Log.push_back("sat " + std::to_string(s.ProcessType) + " " + std::to_string(code) + " " + text);
    }
    void ShowBox(const std::string& text, const std::string&, tvl::windows::BoxIcon) override { Boxes.push_back(text); }
    // Text 6596 carries a %s so that a test can see the name filled in; any other id gives a text
    // that shows the id, such as "text12" for 12.
    std::string ResString(int id) override { return id == 6596 ? "saved %s" : "text" + std::to_string(id); }
    std::string AppTitle() override { return "Zari"; }
    bool LinkingMode() override { return Linking; }
    // Also makes the new group the current one, so a later JoinCurrentLinkGroup puts its window
    // beside this one.
    void AssignFreeLinkGroup(void* w) override { W(w)->LinkGroup = CurrentLinkGroup = NextLinkGroup++; }
    void JoinCurrentLinkGroup(void* w) override { W(w)->LinkGroup = CurrentLinkGroup; }
    bool OesFlag(const std::string& s, const std::string& k) override { return OesOn.count(s + "/" + k) != 0; }
    // operator[] adds an empty entry for a key not yet set, so after a read the key is present in
    // Settings; a test should compare values rather than look for the key.
    std::string ReadSetting(const std::string& s, const std::string& k) override { return Settings[s + "/" + k]; }
    void WriteSetting(const std::string& s, const std::string& k, const std::string& v) override
    {
        Settings[s + "/" + k] = v;
    }
    void CreateProgress(int textId, int step) override
    {
        ProgressShown = true;
        ProgressText = textId;
        ProgressStep = step;
        // The count restarts here and is left alone by DestroyProgress, so it can still be checked
        // once the progress window is gone.
        ProgressSteps = 0;
    }
    void StepProgress() override { ++ProgressSteps; }
    void DestroyProgress() override { ProgressShown = false; }
    bool StartProgram(int type) override
    {
        // Logged before the result is returned, so a failed start (ProgramsStart false) shows in
        // the log too.
        Log.push_back("start " + std::to_string(type));
        return ProgramsStart;
    }
    void StartWaitTimer(int ms) override { WaitTimerMs = ms; }
    // Zero stands for no timer running.
    void StopWaitTimer() override { WaitTimerMs = 0; }
    bool ProfileTextsMissing() override { return ProfileMissing; }
    void PostMainCommand(int c) override { Commands.push_back(c); }

    // --- ILayoutHost ---
    bool LayoutFlag = false;
    void SetLayoutChangeFlag(bool on) override { LayoutFlag = on; }
    void SaveMainWindowSettings() override { Log.push_back("main saved"); }
    void SaveWindowSettings(void* w, int number) override { W(w)->SavedAs = number; }
    void SetMainCaption(const std::string& text) override { Caption = text; }
    int CloseAllWithoutSaving() override
    {
        // Empties the open list but not Store, so pointers a test kept to the closed windows stay
        // valid.
        Open.clear();
        return SatellitesTold;
    }
    // Notes the time and returns at once, so tests do not really wait.
    void Wait(int ms) override { Waits.push_back(ms); }
    void RunConversion() override { ++Conversions; }
    void LoadGeneral() override { ++GeneralLoads; }
    std::string TraderId() override { return "T1"; }
    std::string StartingLayout() override { return StartLayout; }
    void SetWaitCursor(bool) override {}
};

} // namespace tvltest
