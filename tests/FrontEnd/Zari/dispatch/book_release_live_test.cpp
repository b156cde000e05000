// A closed Level 2 window gives its books back: Zari's own start-up against the test server program,
// the window opened from the menu on a symbol and closed, and every book it subscribed to released on
// the quote server under the same routing object it was asked for with.
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

struct BookReleaseLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        server.requestLog = (dir.path() / "requests.log").string();
        LiveZariTest::SetUp();
    }

    // The routing objects of the symbol's book requests that reached the server, subscribing
    // (tag 19 = 1) or releasing (tag 19 = 0).
    std::set<std::string> BookObjects(const std::string& symbol, bool subscribing) const
    {
        std::set<std::string> out;
        std::ifstream in(server.requestLog);
        const std::string reg = subscribing ? "~19=1~" : "~19=0~";
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("46 ", 0) != 0 || line.find("~29=" + symbol + "~") == std::string::npos ||
                line.find(reg) == std::string::npos)
                continue;
            const auto at = line.find("~3=");
            if (at != std::string::npos)
                out.insert(line.substr(at + 3, line.find('~', at + 3) - at - 3));
        }
        return out;
    }
};

} // namespace

TEST_F(BookReleaseLive, ClosingTheWindowReleasesEveryBookUnderItsOwnObject)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    const std::set<std::string> asked = BookObjects("MSFT", true);
    ASSERT_TRUE(asked.count("-BOOKNYSE-")) << "the window asked for no NYSE book";

    QPointer<tvl::level2::CLevelTwoFrame> guard(l2);
    l2->close();
    ASSERT_TRUE(tvltest::PumpLive([&] { return guard.isNull(); }, 3000));
    // Nobody else watches the symbol's books: each goes back to the server that serves it.
    EXPECT_TRUE(tvltest::PumpLive([&] { return BookObjects("MSFT", false) == asked; }, 5000));
    const std::set<std::string> released = BookObjects("MSFT", false);
    for (const std::string& object : asked)
        EXPECT_TRUE(released.count(object)) << object << " was not released";
}
