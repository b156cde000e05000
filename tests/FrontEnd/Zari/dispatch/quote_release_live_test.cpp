// A symbol two windows show stays streamed while either is open: Zari's own start-up against the
// test server program, two windows opened from the menu on one symbol, the first closed.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include "platform/ui/CtrlId.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned kLevelOne = 32775;

struct QuoteReleaseLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        server.requestLog = (dir.path() / "requests.log").string();
        needsCache = true;
        LiveZariTest::SetUp();
    }

    // The quote requests (type 14) that release one of the symbol's keys (no tag 19 = 1): its level 1
    // stream (@*) or its depth (@2, @r).
    int Releases(const std::string& symbol, const char* sources = "*") const
    {
        std::ifstream in(server.requestLog);
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("14 ", 0) != 0 || line.find("~19=1~") != std::string::npos)
                continue;
            for (const char* s = sources; *s; ++s)
                if (line.find("~29=" + symbol + "@" + *s + "~") != std::string::npos) {
                    ++n;
                    break;
                }
        }
        return n;
    }

    std::string Lines(const std::string& symbol) const
    {
        std::ifstream in(server.requestLog);
        std::string out;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("14 ", 0) == 0 && line.find(symbol) != std::string::npos)
                out += line + "\n";
        return out;
    }

    QWidget* OpenLevelOne(const char* symbol)
    {
        const std::vector<CBaseFrame*> before(global.m_FrameList.begin(), global.m_FrameList.end());
        if (!tvltest::ClickMenuCommand(frame, kLevelOne))
            return nullptr;
        CLevelOneFrame* l1 = nullptr;
        tvltest::PumpLive([&] {
            for (CBaseFrame* f : global.m_FrameList)
                if (auto* w = dynamic_cast<CLevelOneFrame*>(f); w && std::find(before.begin(), before.end(), f) == before.end())
                    l1 = w;
            return l1 != nullptr;
        }, 5000);
        if (!l1)
            return nullptr;
        tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), symbol);
        if (!tvltest::PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->BidPrice > 0; }))
            return nullptr;
        return l1;
    }

    QWidget* Open(int kind, const char* symbol)
    {
        return kind == 1 ? static_cast<QWidget*>(tvltest::OpenLevelTwoQuoting(frame, global, symbol)) : OpenLevelOne(symbol);
    }

    static bool CloseAndWait(QWidget* w)
    {
        QPointer<QWidget> guard(w);
        w->close();
        return tvltest::PumpLive([&] { return guard.isNull() || !guard->isVisible(); }, 3000);
    }
};

} // namespace

// Each pair: the kind of the window opened first (0 Level 1, 1 Level 2) and of the one opened second.
TEST_F(QuoteReleaseLive, ClosingTheFirstOfTwoWindowsOnASymbolKeepsItsQuotesForTheOther)
{
    const struct {
        int first, second;
        const char* symbol;
    } cases[] = {{0, 0, "IBM"}, {1, 0, "MSFT"}, {0, 1, "ORCL"}, {1, 1, "CSCO"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        QWidget* first = Open(c.first, c.symbol);
        ASSERT_NE(first, nullptr);
        QWidget* second = Open(c.second, c.symbol);
        ASSERT_NE(second, nullptr);
        ASSERT_TRUE(CloseAndWait(first));
        QTest::qWait(500);
        EXPECT_EQ(Releases(c.symbol), 0) << "the symbol was released while a window still shows it:\n" << Lines(c.symbol);
        if (c.first == 1 && c.second == 1)
            EXPECT_EQ(Releases(c.symbol, "2r"), 0) << "the book was released while a window still shows it:\n"
                                                    << Lines(c.symbol);
        ASSERT_TRUE(CloseAndWait(second));
        EXPECT_TRUE(tvltest::PumpLive([&] { return Releases(c.symbol) > 0; }, 5000))
            << "the symbol was not released once no window shows it";
    }
}

// Windows that change their symbol, as a trader types over one: the symbol they leave is released only
// when no other window shows it.
TEST_F(QuoteReleaseLive, AWindowTypedOverKeepsTheSymbolItLeftForTheWindowsStillShowingIt)
{
    QWidget* a = Open(0, "IBM");
    ASSERT_NE(a, nullptr);
    QWidget* b = Open(1, "IBM");
    ASSERT_NE(b, nullptr);
    QWidget* c = Open(0, "MSFT");
    ASSERT_NE(c, nullptr);
    QWidget* d = Open(1, "ORCL");
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(CloseAndWait(a));
    QWidget* e = Open(0, "KO");
    ASSERT_NE(e, nullptr);
    QTest::qWait(500);
    EXPECT_EQ(Releases("IBM"), 0) << Lines("IBM");
    EXPECT_EQ(Releases("MSFT"), 0) << Lines("MSFT");
}

// A window opened after one of its kind closed starts on the symbol that window left, then takes the
// one typed: the symbol it leaves stays with the windows still showing it, and the typed one stays its own.
TEST_F(QuoteReleaseLive, ANewWindowOnTheSymbolItsKindLeftThenTypedOverKeepsBothStreams)
{
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        const char* held = kind == 0 ? "IBM" : "CSCO";
        const char* typed = kind == 0 ? "KO" : "DIS";
        QWidget* a = Open(kind, held);
        ASSERT_NE(a, nullptr);
        QWidget* b = Open(kind, held);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(CloseAndWait(a));
        QWidget* c = Open(kind, typed);
        ASSERT_NE(c, nullptr);
        QTest::qWait(1000);
        EXPECT_EQ(Releases(held), 0) << Lines(held);
        EXPECT_EQ(Releases(typed), 0) << Lines(typed);
    }
}

// The symbol a window shows typed again keeps its stream.
TEST_F(QuoteReleaseLive, TheSameSymbolTypedAgainKeepsItsStream)
{
    QWidget* a = Open(0, "GE");
    ASSERT_NE(a, nullptr);
    auto* box = FindCtrlAs<QComboBox>(a, 1008);
    box->lineEdit()->selectAll();
    tvltest::TypeSymbol(box, "GE");
    QTest::qWait(500);
    EXPECT_EQ(Releases("GE"), 0) << Lines("GE");
    QWidget* b = Open(1, "INTC");
    ASSERT_NE(b, nullptr);
    static_cast<tvl::level2::CLevelTwoFrame*>(b)->LevelOneBar()->SymbolBox()->lineEdit()->selectAll();
    tvltest::TypeInto(static_cast<tvl::level2::CLevelTwoFrame*>(b)->LevelOneBar()->SymbolBox(), "INTC");
    QTest::keyClick(static_cast<tvl::level2::CLevelTwoFrame*>(b)->LevelOneBar()->SymbolBox(), Qt::Key_Return);
    QTest::qWait(500);
    EXPECT_EQ(Releases("INTC", "*2r"), 0) << Lines("INTC");
}
