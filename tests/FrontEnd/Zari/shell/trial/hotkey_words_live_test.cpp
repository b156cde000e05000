// Hotkey rows made on an English station, pressed in Zari started in Portuguese or Chinese against
// the test server program on 127.0.0.1: the stock watch, Level 2 and the ladder price the rows'
// quote words from the quote; in English, Level 2 sends its own price list's MKT, a stock watch row
// with the default account sends for the station's account, and each window's hotkey orders take
// their default account in that window's order of sources.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/hotkeyorders/HotkeyOrderHost.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/positions/core/PosShell.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskFrame.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/quotelists/SwList.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchServices.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/ToolkitTexts.h"
#include "tests/FrontEnd/Zari/shell/live/FrameField.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StockWatchSteps.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// The station's order keys, each sent at once (route 1), as an English station saved them (the
// markers "Current" and "Default" in English):
// F9 buys 100 of the stock watch row at the ask plus 0.05; F8 buys 100 of it half a dollar under
// the bid for the default account; F7 is Level 2's sell stop five cents under the bid; F3 bids 2
// of the ladder's contract ten cents under the bid.
std::string StationKeys()
{
    auto row = [](unsigned command, int key, int action, int qty, const char* base, double offset, const char* dest,
                  const char* acct) {
        CHotKeyRow r;
        r.CommandId = static_cast<std::uint16_t>(command);
        r.VirtualKey = static_cast<std::uint16_t>(key);
        r.Kind = hk::kKindOrder;
        r.Route = 1;
        r.Action = action;
        r.Quantity = qty;
        r.Symbol = "Current";
        r.LimitBase = base;
        r.LimitOffset = offset;
        r.Destination = dest;
        r.Account = acct;
        r.Tif = "DAY";
        r.Currency = "Default";
        return r;
    };
    CHotKeyRow sellStop = row(11003, 0x76, 2, 100, "(Bid)", -0.05, "NYSE", "DEMO-MARGIN");
    sellStop.OrderType = 1; // STP
    CHotKeyRow ladder = row(11004, 0x72, 1, 2, "(Bid)", -0.10, "FJORD", "DEMO-FUT");
    ladder.Tif = "Default";
    std::string text = "* hotkeys saved on an English station\n";
    for (CHotKeyRow r : {row(11001, 0x78, 1, 100, "(Ask)", 0.05, "BLUE", "DEMO-MARGIN"),
                         row(11002, 0x77, 1, 100, "(Bid)", -0.50, "BLUE", "Default"), sellStop, ladder})
        text += r.Format() + "\n";
    return hk::EncodeHotKeyText(text);
}

// The value of a tag in an order frame as the server logged it; empty when absent.
std::string Field(const std::string& frame, int tag) { return tvltest::FrameField(frame, tag); }

double Number(const std::string& frame, int tag) { return std::atof(Field(frame, tag).c_str()); }

struct HotkeyWordsLive : tvltest::LiveZariTest {
    // [General] Language of the station: 0 English, 1 Portuguese, 2 Chinese.
    int language = 0;

    void SetUp() override
    {
        if (language != 0)
            ASSERT_TRUE(WritePrivateProfileString("General", "Language", std::to_string(language).c_str(),
                                                  ".\\$TvlGlobal.ini"));
        UseStationHotKeys(StationKeys());
        // A failed hotkey order is finished in a Level 1 window, as on the station that saw it.
        WritePrivateProfileString("OES-HotKeys", "LevelOne", "1", ".\\$TvlLast.ini");
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        tvltest::LiveZariTest::SetUp();
        // The gate's own questions (a price away from the market) are answered Yes.
        answers.SetDefault(IDYES);
    }
    void TearDown() override
    {
        // The typed stock watch list is not kept when the window closes.
        answers.SetDefault(IDNO);
        tvltest::LiveZariTest::TearDown();
        OpenResourceLibrary("ENG");
        UseToolkitTexts("ENG");
    }

    std::vector<std::string> Wire() const
    {
        return tvltest::LogLines(server.orderLog);
    }
    // The first order line after `before` lines, once it came; empty when none did.
    std::string AwaitOrder(std::size_t before)
    {
        PumpLive([&] { return Wire().size() > before; }, 8000);
        const auto all = Wire();
        return all.size() > before ? all[before] : std::string();
    }
    bool LevelOneOpened() { return OpenFrameOf<CLevelOneFrame>(global) != nullptr; }

    // A stock watch from the menu with IBM typed in, quoted and selected.
    tvl::quotelists::CStockWatchFrame* StockWatchOnIbm()
    {
        using tvl::quotelists::CStockWatchFrame;
        if (!ClickMenuCommand(frame, 32781))
            return nullptr;
        auto* sw = OpenFrameOf<CStockWatchFrame>(global);
        if (sw == nullptr)
            return nullptr;
        sw->resize(900, 300);
        (void)QTest::qWaitForWindowExposed(sw);
        auto* view = sw->View();
        if (!tvltest::TypeStockWatchSymbol(view, "IBM"))
            return nullptr;
        if (!PumpLive([&] {
                const auto* r = sw->List().Row(0);
                return r && r->Symbol == "IBM" && r->Quote && r->Quote->AskPrice > 0 && r->Quote->BidPrice > 0;
            }))
            return nullptr;
        if (view->IsEditing())
            QTest::keyClick(view->Editor(), Qt::Key_Escape);
        PumpLive([&] { return !view->IsEditing(); }, 3000);
        sw->raise();
        sw->activateWindow();
        view->setFocus();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->RowRect(0).center());
        QApplication::processEvents();
        return view->Selected() == 0 ? sw : nullptr;
    }

    // The F9 row in the stock watch: the ask plus the row's offset on the wire.
    void StockWatchPricesTheAsk()
    {
        auto* sw = StockWatchOnIbm();
        ASSERT_NE(sw, nullptr) << "no quoted IBM row selected in a stock watch";
        const double ask = sw->List().Row(0)->Quote->AskPrice;
        const std::size_t before = Wire().size();
        QTest::keyClick(sw->View()->viewport(), Qt::Key_F9);
        const std::string sent = AwaitOrder(before);
        ASSERT_FALSE(sent.empty()) << "F9 sent nothing; Level 1 opened: " << LevelOneOpened() << "; last box: "
                                   << answers.LastText();
        EXPECT_EQ(Field(sent, 58), "B") << sent;
        EXPECT_EQ(Field(sent, 54), "DEMO-MARGIN") << sent;
        EXPECT_NEAR(Number(sent, 62), ask + 0.05, 1e-6) << "priced from the ask: " << sent;
        EXPECT_FALSE(LevelOneOpened()) << "a Level 1 window opened for the order";
        tvltest::SaveScreenshot(sw, "hotkey_words_stock_watch_" + std::to_string(language));
    }
};

struct HotkeyWordsPortuguese : HotkeyWordsLive {
    HotkeyWordsPortuguese() { language = 1; }
};
struct HotkeyWordsChinese : HotkeyWordsLive {
    HotkeyWordsChinese() { language = 2; }
};

} // namespace

// "(Ask) + .05" of an English row, pressed in a Portuguese or Chinese stock watch, sends the ask
// plus five cents (it sent the offset alone, 0.05, which filled).
TEST_F(HotkeyWordsPortuguese, TheStockWatchPricesAnEnglishRowFromTheAsk)
{
    EXPECT_EQ(global.GetLanguageCode(), "POR");
    StockWatchPricesTheAsk();
}

TEST_F(HotkeyWordsChinese, TheStockWatchPricesAnEnglishRowFromTheAsk)
{
    EXPECT_EQ(global.GetLanguageCode(), "CHI");
    StockWatchPricesTheAsk();
}

// Level 2's sell stop of an English row in Portuguese: a stop five cents under the bid goes out
// (it opened an empty Level 1 window instead).
TEST_F(HotkeyWordsPortuguese, LevelTwoSendsAnEnglishSellStopUnderTheBid)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    l2->resize(900, 600);
    l2->activateWindow();
    QWidget* qty = FindCtrl(l2, static_cast<int>(tvl::level2::L2Ctl::Qty));
    ASSERT_NE(qty, nullptr);
    qty->setFocus();
    const double bid = l2->QuoteFacts().bid;
    const std::size_t before = Wire().size();
    QTest::keyClick(qty, Qt::Key_F7);
    const std::string sent = AwaitOrder(before);
    ASSERT_FALSE(sent.empty()) << "F7 sent nothing; Level 1 opened: " << LevelOneOpened() << "; last box: "
                               << answers.LastText();
    EXPECT_EQ(Field(sent, 58), "S") << sent;
    EXPECT_EQ(Field(sent, 64), "7") << "a stop: " << sent;
    EXPECT_NEAR(Number(sent, 63), bid - 0.05, 1e-6) << "stopped from the bid: " << sent;
    EXPECT_FALSE(LevelOneOpened()) << "a Level 1 window opened for the order";
    tvltest::SaveScreenshot(l2, "hotkey_words_level2_sell_stop");
}

// The ladder's bid of an English row in Portuguese: two contracts ten cents under the bid (the
// bid word was not read, and the order went without a price and was refused).
TEST_F(HotkeyWordsPortuguese, TheLadderPricesAnEnglishRowFromTheBid)
{
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty()) << "no E-mini contract listed";
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("FJORD", 'F') != nullptr; }));
    ASSERT_TRUE(ClickMenuCommand(frame, 32931));
    auto* dome = OpenFrameOf<tvl::ladder::CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    dome->resize(420, 900);
    QComboBox* box = dome->View()->SymbolBox();
    tvltest::TypeInto(box, contract.c_str());
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    auto& ladder = dome->View()->Ladder();
    ASSERT_TRUE(PumpLive([&] {
        return dome->Symbol() == contract && ladder.Quote() != nullptr && ladder.Quote()->bid > 1 &&
               ladder.BestRow(true) > 0;
    })) << "the ladder shows no quoted " << contract;
    QWidget* qty = dome->View()->QuantityEdit();
    qty->setFocus();
    const double bid = ladder.Quote()->bid;
    const std::size_t before = Wire().size();
    QTest::keyClick(qty, Qt::Key_F3);
    const std::string sent = AwaitOrder(before);
    ASSERT_FALSE(sent.empty()) << "F3 sent nothing; last box: " << answers.LastText();
    EXPECT_EQ(Field(sent, 58), "B") << sent;
    EXPECT_EQ(Field(sent, 68), "FJORD") << sent;
    EXPECT_NEAR(Number(sent, 62), bid - 0.10, 1e-6) << "priced from the bid: " << sent;
    tvltest::SaveScreenshot(dome, "hotkey_words_ladder_bid");
}

// Level 2's price list offers MKT; typed into the price field, Buy sends a market order (it said
// "The price is not valid.").
TEST_F(HotkeyWordsLive, LevelTwoSendsItsOwnPriceListsMarketWord)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    l2->resize(900, 600);
    l2->activateWindow();
    auto* price = qobject_cast<QComboBox*>(FindCtrl(l2, static_cast<int>(tvl::level2::L2Ctl::Price)));
    ASSERT_NE(price, nullptr);
    EXPECT_GE(price->findText("MKT"), 0) << "the price list offers no MKT";
    QWidget* qty = FindCtrl(l2, static_cast<int>(tvl::level2::L2Ctl::Qty));
    tvltest::TypeInto(qty, "100");
    // The market word picked from the price field's list with the mouse.
    price->showPopup();
    QAbstractItemView* list = price->view();
    ASSERT_TRUE(PumpLive([&] { return list->isVisible(); }, 3000)) << "the price list did not drop down";
    const QModelIndex mkt = price->model()->index(price->findText("MKT"), 0);
    list->scrollTo(mkt);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(mkt).center());
    ASSERT_TRUE(PumpLive([&] { return price->currentText() == "MKT"; }, 3000))
        << "the price field shows '" << price->currentText().toStdString() << "'";
    tvltest::SaveScreenshot(l2, "hotkey_words_level2_mkt_chosen");
    const std::size_t before = Wire().size();
    QPushButton* buy = l2->EntryBar()->SideButtonWidget(tvl::level2::kBuyBtn);
    ASSERT_NE(buy, nullptr);
    QTest::mouseClick(buy, Qt::LeftButton);
    const std::string sent = AwaitOrder(before);
    ASSERT_FALSE(sent.empty()) << "Buy sent nothing; last box: " << answers.LastText();
    EXPECT_EQ(Field(sent, 58), "B") << sent;
    EXPECT_EQ(Field(sent, 64), "1") << "a market order: " << sent;
    tvltest::SaveScreenshot(l2, "hotkey_words_level2_mkt_sent");
}

// F8's row keeps the default account: the stock watch sends for the station's account (it opened a
// Level 1 window without one).
TEST_F(HotkeyWordsLive, AStockWatchRowWithTheDefaultAccountSendsForTheStationsAccount)
{
    auto* sw = StockWatchOnIbm();
    ASSERT_NE(sw, nullptr) << "no quoted IBM row selected in a stock watch";
    const std::size_t before = Wire().size();
    QTest::keyClick(sw->View()->viewport(), Qt::Key_F8);
    const std::string sent = AwaitOrder(before);
    ASSERT_FALSE(sent.empty()) << "F8 sent nothing; Level 1 opened: " << LevelOneOpened() << "; last box: "
                               << answers.LastText();
    const std::string acct = Field(sent, 54);
    EXPECT_FALSE(acct.empty()) << sent;
    EXPECT_TRUE(sw->Services().HotkeyOrderHost()->IsKnownAccount(acct)) << acct;
    EXPECT_FALSE(LevelOneOpened()) << "a Level 1 window opened for the order";
}

// Each window's hotkey orders look for a default account in that window's order: the position
// windows the symbol's own account first, the stock watch the destination's.
TEST_F(HotkeyWordsLive, EachWindowsHotkeyOrdersTakeTheirOwnOrderOfAccountSources)
{
    using tvl::hotkeyorders::AccountOrder;
    struct Case {
        const char* window;
        unsigned command;
        std::function<const tvl::hotkeyorders::IHotkeyOrderHost*()> host;
        AccountOrder order;
    };
    const Case cases[] = {
        {"position summary", 32784,
         [&]() -> const tvl::hotkeyorders::IHotkeyOrderHost* {
             auto* w = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
             return w ? w->Shell() : nullptr;
         },
         AccountOrder::SymbolFirst},
        {"options risk", 33259,
         [&]() -> const tvl::hotkeyorders::IHotkeyOrderHost* {
             auto* w = OpenFrameOf<tvl::positions::COptionsRiskFrame>(global);
             return w ? w->Shell() : nullptr;
         },
         AccountOrder::SymbolFirst},
        {"stock watch", 32781,
         [&]() -> const tvl::hotkeyorders::IHotkeyOrderHost* {
             auto* w = OpenFrameOf<tvl::quotelists::CStockWatchFrame>(global);
             return w ? w->Services().HotkeyOrderHost() : nullptr;
         },
         AccountOrder::DestinationFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(ClickMenuCommand(frame, c.command));
        const tvl::hotkeyorders::IHotkeyOrderHost* host = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (host = c.host()) != nullptr; }, 5000)) << "no window, or no hotkey orders";
        EXPECT_EQ(host->DefaultAccountOrder(), c.order);
    }
}
