// A scripted shell for the settings store tests: resource texts "R<id>" unless a test sets one,
// recorded boxes, log lines and main-window calls, and the cache tables the side files fill.
#pragma once
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/settings/SettingsHost.h"
#include "tests/support/TempWorkDir.h"

namespace tvltest {

// Plays the program's shell for the settings code and keeps everything in public members. A test
// sets the inputs first (texts, display names, switches, the random number), runs the code, then
// reads the recorded boxes, lines, moves and counters. The list and table getters return
// references to the host's own members, so what the settings code fills in stays visible to the
// test as long as the host lives. SettingsDir supplies the folder such a test works in, and
// Utf16File the content of its side files.
class FakeSettingsHost : public tvl::settings::ISettingsHost {
public:
    std::map<int, std::string> texts;
    std::map<std::string, std::string> displayNames;
    struct Box {
        std::string text, caption;
        tvl::settings::BoxIcon icon;
    };
    std::vector<Box> boxes;
    std::vector<std::string> log, progress;
    int closes = 0;
    std::vector<std::vector<int>> moves;
    int mainFrameApplied = 0;
    int generalLoaded = 0;
    // Starting at -1 lets a test tell a call with 0 from no call at all.
    int hotKeyMode = -1, modifierType = -1;
    // One entry for each reset, holding its build argument, so the size also gives the number of
    // calls.
    std::vector<bool> accelerators;
    bool serverParams = false, kelvarn = false, labelProfile = false;
    std::string label;
    std::vector<std::string> directors;
    int random = 0;
    tvl::settings::IntRateTable rates{17};
    tvl::settings::ListExchTable listExch{17};
    tvl::settings::PropDestList propDests;

    std::string LoadResString(int id) const override
    {
        auto it = texts.find(id);
        return it != texts.end() ? it->second : "R" + std::to_string(id);
    }
    // A destination without an entry is its own display name. The character argument plays no part
    // in the answer.
    std::string DestDisplayName(const std::string& dest, char) const override
    {
        auto it = displayNames.find(dest);
        return it != displayNames.end() ? it->second : dest;
    }
    std::string InstrumentText(char c) const override
    {
        switch (c) {
        case 'E': return "Equity";
        case 'F': return "Future";
        case 'O': return "Option";
        case 'X': return "Forex";
        default: return std::string(1, c);
        }
    }
    void MessageBox(const std::string& text, const std::string& caption, tvl::settings::BoxIcon icon) override
    {
        boxes.push_back({text, caption, icon});
    }
    void WriteLog(const std::string& line) override { log.push_back(line); }
    void AddLoginProgress(const std::string& text) override { progress.push_back(text); }
    void CloseWithoutSaving() override { ++closes; }
    // Each move is kept as left, top, width, height, in that order.
    void MoveMainWindow(int l, int t, int w, int h) override { moves.push_back({l, t, w, h}); }
    void ApplyMainFrameSettings() override { ++mainFrameApplied; }
    void GeneralLoaded() override { ++generalLoaded; }
    // Fixed colors, so that results do not depend on the desktop the tests run on.
    std::uint32_t SystemCaptionColor(bool active) const override { return active ? 0x00D1B499u : 0x00DBCDBFu; }
    void SetHotKeyMode(int mode) override { hotKeyMode = mode; }
    void SetHotKeyModifierType(int type) override { modifierType = type; }
    void ResetHotKeyAccelerators(bool build) override { accelerators.push_back(build); }
    bool ServerParamsSwitch() const override { return serverParams; }
    bool KelvarnSwitch() const override { return kelvarn; }
    std::string LabelText() const override { return label; }
    bool LabelProfileFlag() const override { return labelProfile; }
    std::vector<std::string>& DirectorList() override { return directors; }
    // Not random at all: the test chooses the result. A random of 5 with n = 3 gives 2. n must not
    // be 0.
    int RandomBelow(int n) override { return random % n; }
    tvl::settings::IntRateTable& IntRates() override { return rates; }
    tvl::settings::ListExchTable& ListExchInfo() override { return listExch; }
    tvl::settings::PropDestList& PropDests() override { return propDests; }
};

// A temporary working folder that is also the user's configuration folder, so the secret key
// of a test never touches the real one.
class SettingsDir {
public:
    SettingsDir()
    {
        // Read before setenv below, which may invalidate the pointer; old_ keeps a copy. hadOld_
        // tells a variable that was unset from one that was empty, so that each is restored as it
        // was.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadOld_ = old != nullptr;
        if (hadOld_)
            old_ = old;
        // The variable belongs to the whole process, so objects of this class must be nested and
        // not overlap in another order. dir is a member and therefore already exists when this
        // body runs.
        setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
    }
    ~SettingsDir()
    {
        if (hadOld_)
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    TempWorkDir dir;

private:
    bool hadOld_ = false;
    std::string old_;
};

// UTF-16LE with a byte-order mark and CR LF line ends, as the side files are written.
std::string Utf16File(const std::vector<std::string>& asciiLines);

} // namespace tvltest
