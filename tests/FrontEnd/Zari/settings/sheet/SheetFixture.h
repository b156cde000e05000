// Shared set-up of the settings sheet tests: the English language library, a temporary working
// folder, a store over a scripted shell, an answerer in place of message boxes, and a recording
// fake of what the OK path asks of the shell.
#pragma once
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/sheet/SettingsCommit.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sheettest {

struct RecordingEffects : tvl::sheet::ISheetEffects {
    std::vector<std::string> calls, steps;
    int answer = 6; // Yes
    bool hotkeyCopyOk = true;
    int AskPropagation(const std::string& summary) override { calls.push_back("ask:" + summary); return answer; }
    void Notice(int id, bool) override { calls.push_back("notice:" + std::to_string(id)); }
    bool CommitHotkeyFile() override { calls.push_back("hotkeyfile"); return hotkeyCopyOk; }
    void ApplyHotkeys(int mode, int mod, bool on) override
    {
        calls.push_back("hotkeys:" + std::to_string(mode) + "," + std::to_string(mod) + "," + (on ? "1" : "0"));
    }
    void RefreshTick(bool changed) override { calls.push_back(changed ? "refresh:1" : "refresh:0"); }
    void RecalcOptions() override { calls.push_back("recalc"); }
    void CopyInterestRates() override { calls.push_back("rates"); }
    void RearmAutoExit() override { calls.push_back("rearm"); }
    void ClearAutomationQuotes() override { calls.push_back("axclear"); }
    void BroadcastSettingsChanged(const std::string& t) override { calls.push_back("broadcast:" + t); }
    void ReportFailures(const std::string& t) override { calls.push_back("failed:" + t); }
    void Step(const char* name) override { steps.emplace_back(name); }
    bool Called(const std::string& c) const;
};

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string Last(const char* sec, const char* key) const;
    std::string Global(const char* sec, const char* key) const;

    tvltest::SettingsDir home;
    tvltest::FakeSettingsHost host;
    CGlobalSettings settings{host};
    MessageBoxAnswerer boxes;
};

} // namespace sheettest
