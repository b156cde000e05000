// The Level 2 window's shell actions: which call each action code makes, and the states in which
// the code does nothing at all.
#include "FrontEnd/Zari/level2/model/L2WindowActions.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tvl::level2::L2ActionContext;

// Each call as one line, so a case states the whole effect.
struct RecordingActions : tvl::level2::IL2WindowActions {
    std::vector<std::string> calls;
    // GlobalLinking() hands this back, and the loop sets it before each run. With it on, action 27
    // goes out even for link group 0, as "link MSFT 0"; with it off, group 0 makes no call.
    bool linking = false;
    void ConfirmAndCancel(const std::string& s) override { calls.push_back("cancel " + s); }
    void BroadcastLinkedSymbol(const std::string& s, int g) override
    {
        calls.push_back("link " + s + " " + std::to_string(g));
    }
    void ActivateReturnWindow() override { calls.push_back("return"); }
    void ActivateNextInLinkGroup(int g) override { calls.push_back("group " + std::to_string(g)); }
    void ActivateNextOfKind(int k) override { calls.push_back("next " + std::to_string(k)); }
    void DoGlobalAction(const CHotKeyRow& row) override { calls.push_back("global " + std::to_string(row.Action)); }
    bool GlobalLinking() const override { return linking; }
};

struct Case {
    int action;
    L2ActionContext ctx;
    bool globalLinking;
    const char* expected;  // empty: nothing happens
};

TEST(L2WindowActions, EachActionReachesItsShellCallOnlyInTheStateThatAllowsIt)
{
    // The rows mostly come in pairs, one state that lets the action through and one that stops it.
    // Action 9 needs a symbol, 33 a link group other than 0, and 30 the context's third value,
    // while 42 runs even without a symbol.
    const Case cases[] = {
        {9, {"MSFT", 0, false}, false, "cancel MSFT"},
        {9, {"", 0, false}, false, ""},
        {27, {"MSFT", 3, false}, false, "link MSFT 3"},
        {27, {"MSFT", 0, false}, false, ""},
        {27, {"MSFT", 0, false}, true, "link MSFT 0"},
        {27, {"", 3, false}, true, ""},
        {30, {"MSFT", 0, true}, false, "return"},
        {30, {"MSFT", 0, false}, false, ""},
        {33, {"MSFT", 2, false}, false, "group 2"},
        {33, {"MSFT", 0, false}, false, ""},
        {42, {"", 0, false}, false, "next 102"},
        {44, {"MSFT", 0, false}, false, "global 44"},
        {47, {"MSFT", 0, false}, false, "global 47"},
    };
    for (const Case& c : cases) {
        // A new recorder for each row keeps the calls of earlier actions out of the comparison.
        RecordingActions shell;
        shell.linking = c.globalLinking;
        CHotKeyRow row{};
        row.Action = c.action;
        tvl::level2::RunShellAction(row, c.ctx, shell);
        // An empty text becomes an empty list, not a list holding one empty text. Comparing whole
        // lists also fails a row whose action makes one call too many.
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(shell.calls, expected) << "action " << c.action << " symbol '" << c.ctx.symbol << "' group "
                                         << c.ctx.linkGroup;
    }
}

} // namespace
