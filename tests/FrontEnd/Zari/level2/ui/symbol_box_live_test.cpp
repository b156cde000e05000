// Level 2's symbol box left with a typed symbol, in Zari's own session against the test server
// program on 127.0.0.1: Tab away and a click on the quantity load the symbol as Enter would (the
// window's symbol, box, caption and book, and the server's log of quote requests checked).
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using tvl::level2::CLevelTwoFrame;
using tvl::level2::L2Ctl;
using tvltest::PumpLive;

struct LevelTwoSymbolBoxLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        server.requestLog = (dir.path() / "requests.log").string();
        needsCache = true;
        LiveZariTest::SetUp();
    }
    // The quote requests (message type 14) the server logged for a symbol.
    int QuoteRequests(const std::string& symbol) const
    {
        std::ifstream in(server.requestLog);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("14 ", 0) == 0 && (line.find("~29=" + symbol + "~") != std::string::npos ||
                                             line.find("~29=" + symbol + "@") != std::string::npos))
                ++n;
        return n;
    }
    bool AwaitSymbol(CLevelTwoFrame* l2, const std::string& symbol)
    {
        return PumpLive([&] {
            return l2->Symbol() == symbol && !l2->View()->Book().Rows(tvl::level2::Side::Bid).empty() &&
                   l2->QuoteFacts().bid > 1;
        });
    }
};

int FocusedCtrlId()
{
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (const int id = GetCtrlId(w); id != 0)
            return id;
    return 0;
}

} // namespace

// A symbol typed in the box and Tab pressed: the window is on it with its book, the server was
// asked for its quotes and the focus went on to the order bar. Typed in lower case and left by a
// click on the quantity, another symbol loads the same way, in capitals.
TEST_F(LevelTwoSymbolBoxLive, LeavingTheSymbolBoxLoadsTheTypedSymbol)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32797));
    auto* l2 = tvltest::OpenFrameOf<CLevelTwoFrame>(global);
    ASSERT_NE(l2, nullptr) << "the menu opened no Level 2";
    l2->resize(900, 600);
    l2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(l2));
    QComboBox* box = l2->LevelOneBar()->SymbolBox();
    tvltest::TypeInto(box, "MSFT");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(AwaitSymbol(l2, "MSFT")) << "Enter did not load MSFT";
    ASSERT_EQ(QuoteRequests("IBM"), 0) << "IBM was asked for before it was typed";

    tvltest::TypeInto(box, "IBM");
    EXPECT_EQ(l2->Symbol(), "MSFT") << "typing alone changed the window";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(FocusedCtrlId(), 1008) << "Tab left the focus in the symbol box";
    ASSERT_TRUE(AwaitSymbol(l2, "IBM")) << "Tab away did not load IBM; the window is on " << l2->Symbol();
    EXPECT_EQ(l2->LevelOneBar()->SymbolText(), "IBM");
    EXPECT_NE(l2->Caption().find("IBM"), std::string::npos) << l2->Caption();
    EXPECT_TRUE(PumpLive([&] { return QuoteRequests("IBM") > 0; })) << "the server's log has no quote request for IBM";
    EXPECT_TRUE(PumpLive([&] { return !l2->LevelOneBar()->Text(tvl::level2::CLevelOneDlgBar::kLast).isEmpty(); }))
        << "the Level 1 bar shows no last price for IBM";
    tvltest::SaveScreenshot(l2, "level2_symbol_box_tab_away");

    tvltest::TypeInto(box, "intc");
    QWidget* qty = FindCtrl(l2, static_cast<int>(L2Ctl::Qty));
    ASSERT_NE(qty, nullptr);
    QTest::mouseClick(qty, Qt::LeftButton, {}, QPoint(6, qty->height() / 2));
    EXPECT_EQ(FocusedCtrlId(), static_cast<int>(L2Ctl::Qty)) << "the click did not focus the quantity";
    ASSERT_TRUE(AwaitSymbol(l2, "INTC")) << "a click elsewhere did not load INTC; the window is on " << l2->Symbol();
    EXPECT_EQ(l2->LevelOneBar()->SymbolText(), "INTC");
    EXPECT_TRUE(PumpLive([&] { return QuoteRequests("INTC") > 0; })) << "no quote request for INTC";
    // Leaving the box again on the window's own symbol asks for nothing more.
    const int before = QuoteRequests("INTC");
    box->setFocus();
    qty->setFocus();
    PumpLive([] { return false; }, 500);
    EXPECT_EQ(QuoteRequests("INTC"), before) << "the same symbol was asked for again";
    tvltest::SaveScreenshot(l2, "level2_symbol_box_click_away");
}
