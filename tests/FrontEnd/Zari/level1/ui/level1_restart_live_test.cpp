// Two Level 1 windows kept across restarts of Zari against the test server program on 127.0.0.1:
// each comes back at its own place with its own symbol and ticket, and a window the trader emptied
// comes back empty instead of on the symbol its section held before.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/ExitAnswerer.h"
#include "tests/FrontEnd/Zari/level1/ui/Level1LiveSteps.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

constexpr const char* kLayout = ".\\Layouts\\Day.lyt";
constexpr unsigned kExitCommand = 57665;
// Where the trader keeps the two windows: the left one and the right one.
constexpr int kLeftX = 40, kRightX = 560, kTop = 80;

struct ZariRun {
    CGlobal global;
    CBaseApp app{global, true};
    CMainFrame* frame = nullptr;
};

std::string Shown(QWidget* w)
{
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->currentText().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text().toStdString();
    return {};
}

// What a trader reads off one window: its symbol box, its side, quantity and price. A default
// price shown as a number is the market's of the moment: two such prices are alike.
struct Ticket {
    std::string symbol, side, qty, price;
    bool operator==(const Ticket& o) const
    {
        const auto number = [](const std::string& p) {
            char* end = nullptr;
            return !p.empty() && std::strtod(p.c_str(), &end) > 0 && *end == '\0';
        };
        return symbol == o.symbol && side == o.side && qty == o.qty &&
               (price == o.price || (number(price) && number(o.price)));
    }
};

Ticket TicketOf(CLevelOneFrame* w)
{
    return {Shown(w->FieldControl(L1Field::Symbol)), Shown(w->FieldControl(L1Field::Side)),
            Shown(w->FieldControl(L1Field::Qty)), Shown(w->FieldControl(L1Field::Price))};
}

std::ostream& operator<<(std::ostream& os, const Ticket& t)
{
    return os << "[" << t.symbol << " | " << t.side << " " << t.qty << " " << t.price << "]";
}

// The window nearer to x (the trader tells the two apart by where they stand).
CLevelOneFrame* At(CGlobal& global, int x)
{
    CLevelOneFrame* best = nullptr;
    for (CLevelOneFrame* w : tvltest::LevelOnes(global))
        if (!best || std::abs(w->frameGeometry().x() - x) < std::abs(best->frameGeometry().x() - x))
            best = w;
    return best;
}

struct LevelOneRestart : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDYES};
    // The quote requests the server received naming the symbol, in its log.
    int QuoteRequestsFor(const std::string& sym)
    {
        std::ifstream in(server.requestLog);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find(sym + "@") != std::string::npos;
        return n;
    }
    void Start(ZariRun& run) { tvltest::StartLoggedIn(run.app, run.global, server, "demo", true, run.frame); }
    void Exit(ZariRun& run)
    {
        tvltest::ExitAnswerer exits{IDYES};
        ASSERT_TRUE(ClickMenuCommand(run.frame, kExitCommand));
        ASSERT_TRUE(PumpLive([&] { return !run.frame->isVisible(); })) << "Zari did not close";
        run.app.ExitInstance(0);
    }
    void SetUp() override
    {
        // The layout is saved at every exit and loaded at every start.
        server.requestLog = dir.write("requests.log", "").string();
        dir.write("Layouts/Day.lyt", "[Zari]\nOpenApps=\n[General]\nSaveExitLayout=1\nExitConfirm=0\n");
        ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", kLayout, ".\\$TvlValues.ini"));
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    }
};

} // namespace

// Start 1 opens IBM on the left and MSFT on the right; start 2 finds both and the trader empties the
// left one; start 3 finds the left one empty and the right one on MSFT with the ticket it had.
TEST_F(LevelOneRestart, EachWindowComesBackWithItsOwnSymbolAndAnEmptiedOneStaysEmpty)
{
    Ticket right;
    int ibmAsked = 0;
    for (int start = 0; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        ibmAsked = QuoteRequestsFor("IBM");
        ZariRun run;
        Start(run);
        ASSERT_FALSE(HasFatalFailure());
        CGlobal& global = run.global;
        if (start == 0) {
            CLevelOneFrame* left = tvltest::OpenNewLevelOne(run.frame, global, "IBM");
            ASSERT_NE(left, nullptr);
            left->move(kLeftX, kTop);
            CLevelOneFrame* other = tvltest::OpenNewLevelOne(run.frame, global, "MSFT");
            ASSERT_NE(other, nullptr);
            other->move(kRightX, kTop);
            right = TicketOf(other);
        } else {
            ASSERT_TRUE(PumpLive([&] { return tvltest::LevelOnes(global).size() == 2; })) << "the layout did not bring both back";
            CLevelOneFrame* left = At(global, kLeftX);
            CLevelOneFrame* other = At(global, kRightX);
            ASSERT_NE(left, other);
            EXPECT_NEAR(other->frameGeometry().x(), kRightX, 40);
            EXPECT_TRUE(PumpLive([&] { return other->Row().Quote != nullptr && TicketOf(other) == right; }, 5000))
                << "the right window came back as " << TicketOf(other) << " where it left as " << right;
            if (start == 1) {
                EXPECT_TRUE(PumpLive([&] { return left->Row().Quote != nullptr; }, 5000));
                EXPECT_EQ(left->LinkSymbol(), "IBM");
                // The trader empties the left window's symbol box and presses Return.
                auto* box = qobject_cast<QComboBox*>(left->FieldControl(L1Field::Symbol));
                ASSERT_TRUE(box && box->lineEdit());
                box->lineEdit()->setFocus();
                box->lineEdit()->selectAll();
                QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
                QTest::keyClick(box->lineEdit(), Qt::Key_Return);
                ASSERT_TRUE(PumpLive([&] { return left->LinkSymbol().empty(); }, 3000))
                    << "the left window kept " << left->LinkSymbol();
            } else {
                QTest::qWait(1500); // a symbol it would load has had time to come
                EXPECT_EQ(left->LinkSymbol(), "") << "the emptied window came back on a symbol";
                EXPECT_EQ(TicketOf(left).symbol, "") << TicketOf(left);
                EXPECT_EQ(left->Row().Quote, nullptr);
                EXPECT_EQ(QuoteRequestsFor("IBM"), ibmAsked) << "this start asked for IBM's quotes";
                tvltest::SaveScreenshot(left, "level1_restart_emptied");
                tvltest::SaveScreenshot(other, "level1_restart_right");
            }
        }
        Exit(run);
        if (HasFailure())
            break;
    }
}
