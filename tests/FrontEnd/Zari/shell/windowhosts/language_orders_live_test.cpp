// A station set up in English and then started in Portuguese ([General] Language 1), from Zari's own
// start-up against the test server program on 127.0.0.1: the hotkey file and the order defaults keep
// their marker words in English, and the order windows read them as the Portuguese markers: a hotkey
// trades the window's symbol on a real account and destination, and a flat ticket is armed to buy.
#include "FrontEnd/Zari/level1/mini/ui/MiniOeFrame.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/ToolkitTexts.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// The hotkeys as the English station saved them: F3 buys 100 of the window's symbol a quarter under
// the bid on the default account and destination, sent at once (route 1); Shift+F5 loads a short
// sale of 1000 of the window's symbol at the bid into the ticket (route 0, mode 2).
constexpr const char* kEnglishHotKeys =
    "* saved in English\n"
    "24=1~25=0~1=11001~2=114~3=0~4=1~5=100~13=4~14=1~9=0~8=-0.2500~22=1~6=Current~7=(Bid)~11=Default~"
    "10=Default~12=Default~21=Buy under~\n"
    "24=1~25=0~1=11002~2=116~3=1~4=3~5=1000~13=4~14=0~9=0~8=0.0000~22=1~6=Current~7=(Bid)~11=Default~"
    "10=Default~12=Default~21=Short at bid~\n";

// The Send button of the form the window shows (the plain or the extended one).
QPushButton* SendButton(CLevelOneFrame* l1)
{
    QWidget* form = l1->ViewEx() && l1->ViewEx()->isVisible() ? static_cast<QWidget*>(l1->ViewEx())
                                                               : static_cast<QWidget*>(l1->View());
    return FindCtrlAs<QPushButton>(form, 1002);
}

std::string Shown(QWidget* w)
{
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->currentText().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text().toStdString();
    return {};
}

// Every account and destination a real one: neither the English nor the Portuguese marker word.
void ExpectRealRouting(const std::string& order)
{
    for (int tag : {54, 68}) {
        SCOPED_TRACE("tag " + std::to_string(tag));
        EXPECT_FALSE(tvltest::OrderTag(order, tag).empty()) << order;
        for (const char* marker : {"Default", "Padrão", "默认", "Current", "Atual", "当前"})
            EXPECT_NE(tvltest::OrderTag(order, tag), marker) << order;
    }
}

struct PortugueseStationLive : tvltest::LiveZariTest {
    // [General] Language of the start: 1 Portuguese, 2 Chinese.
    const char* language = "1";

    void SetUp() override
    {
        ASSERT_TRUE(WritePrivateProfileString("General", "Language", language, ".\\$TvlGlobal.ini"));
        // The order defaults as the English settings sheet wrote them: flat tickets buy.
        ASSERT_TRUE(WritePrivateProfileString("OES-General", "FlatPrice", "Long", ".\\$TvlLast.ini"));
        UseStationHotKeys(hk::EncodeHotKeyText(kEnglishHotKeys));
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        LiveZariTest::SetUp();
    }
    void TearDown() override
    {
        LiveZariTest::TearDown();
        OpenResourceLibrary("ENG");
        UseToolkitTexts("ENG");
    }
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }
    // Waits for one more order frame than `before` in the server's log; the newest, or empty.
    std::string NextOrder(std::size_t before)
    {
        PumpLive([&] { return Wire().size() > before; });
        const std::vector<std::string> w = Wire();
        return w.size() > before ? w.back() : std::string();
    }
    // F3 pressed in the field as the trader does: the buy of 100 MSFT it sent, on real routing.
    std::string BuyWithF3(QWidget* field)
    {
        answers.Clear();
        answers.SetDefault(IDYES);
        const std::size_t before = Wire().size();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F3);
        const std::string order = NextOrder(before);
        EXPECT_FALSE(order.empty()) << "F3 sent nothing; last box: " << answers.LastText();
        EXPECT_EQ(tvltest::OrderTag(order, 29), "MSFT") << order;
        EXPECT_EQ(tvltest::OrderTag(order, 58), "B") << order;
        EXPECT_EQ(tvltest::OrderTag(order, 60), "100") << order;
        ExpectRealRouting(order);
        return order;
    }
    // The mini order entry from the menu on the symbol, its quote shown.
    CMiniOeFrame* OpenMini(const char* symbol)
    {
        auto* mini = tvltest::OpenFromMenu<CMiniOeFrame>(frame, global, 32845);
        if (!mini)
            return nullptr;
        auto* box = FindCtrlAs<QLineEdit>(mini, 1308);
        box->setFocus();
        QTest::keyClicks(box, symbol);
        QTest::keyClick(box, Qt::Key_Return);
        QLabel* bid = mini->View()->QuoteLabel(1024);
        return PumpLive([&] { return bid->text().toDouble() > 0.25; }) ? mini : nullptr;
    }
};

} // namespace

// F3 in Level 1 buys the window's MSFT on the default account and destination (the symbol "Current"
// went out and filled); Shift+F5 loads its short sale of 1000 MSFT into the ticket, which sends MSFT.
TEST_F(PortugueseStationLive, EnglishHotkeysTradeTheLevelOneWindowsSymbolOnRealRouting)
{
    ASSERT_EQ(global.GetLanguageCode(), "POR");
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    QWidget* qty = l1->FieldControl(L1Field::Qty);
    BuyWithF3(qty);
    EXPECT_EQ(Shown(l1->FieldControl(L1Field::Symbol)), "MSFT") << "the hotkey changed the window's symbol";

    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F5, Qt::ShiftModifier);
    QTest::qWait(300);
    EXPECT_EQ(Shown(l1->FieldControl(L1Field::Symbol)), "MSFT") << "the loaded hotkey changed the window's symbol";
    EXPECT_EQ(Shown(l1->FieldControl(L1Field::Qty)), "1000");
    EXPECT_EQ(Shown(l1->FieldControl(L1Field::Side)), "SSHRT");
    const std::string acct = Shown(l1->FieldControl(L1Field::Acct));
    EXPECT_TRUE(acct.rfind("DEMO-", 0) == 0) << "the ticket's account is '" << acct << "'";
    tvltest::SaveScreenshot(l1, "language_orders_level1_hotkey_loaded");
    const std::size_t before = Wire().size();
    QTest::mouseClick(SendButton(l1), Qt::LeftButton);
    const std::string order = NextOrder(before);
    ASSERT_FALSE(order.empty()) << "the loaded ticket sent nothing; last box: " << answers.LastText();
    EXPECT_EQ(tvltest::OrderTag(order, 29), "MSFT") << order;
    EXPECT_EQ(tvltest::OrderTag(order, 58), "T") << order;
    EXPECT_EQ(tvltest::OrderTag(order, 60), "1000") << order;
    ExpectRealRouting(order);
}

// The same station started in Chinese: F3 buys the window's MSFT on the default account and
// destination (it took "Default" as a literal account and destination).
struct ChineseStationLive : PortugueseStationLive {
    ChineseStationLive() { language = "2"; }
};

TEST_F(ChineseStationLive, EnglishHotkeyTradesOnRealRouting)
{
    ASSERT_EQ(global.GetLanguageCode(), "CHI");
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    BuyWithF3(l1->FieldControl(L1Field::Qty));
    tvltest::SaveScreenshot(l1, "language_orders_level1_chinese_sent");
}

// The mini order entry reads the same rows: F3 buys its MSFT on the default account and destination.
TEST_F(PortugueseStationLive, EnglishHotkeyTradesTheMiniOrderEntrysSymbol)
{
    CMiniOeFrame* mini = OpenMini("MSFT");
    ASSERT_NE(mini, nullptr) << "the mini order entry did not open quoting MSFT";
    BuyWithF3(FindCtrl(mini, 1154));
    EXPECT_EQ(Shown(FindCtrl(mini, 1308)), "MSFT");
    tvltest::SaveScreenshot(mini, "language_orders_minioe_hotkey_sent");
}

// Level 2 reads the same rows: Shift+F5 loads the short sale of 1000 into the entry bar on the
// window's own symbol and a real account, and F3 buys the window's symbol on real routing.
TEST_F(PortugueseStationLive, EnglishHotkeysWorkOnTheLevelTwoWindowsSymbol)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    QTest::qWait(300);
    auto* bar = l2->EntryBar();
    QWidget* qty = FindCtrl(bar, static_cast<int>(tvl::level2::L2Ctl::Qty));
    ASSERT_NE(qty, nullptr);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F5, Qt::ShiftModifier);
    QTest::qWait(300);
    EXPECT_EQ(l2->Symbol(), "MSFT") << "the loaded hotkey changed the window's symbol";
    EXPECT_EQ(bar->Text(tvl::level2::L2Ctl::Qty), "1000");
    EXPECT_EQ(bar->Highlighted(), tvl::level2::kShortBtn);
    const std::string acct = bar->Text(tvl::level2::L2Ctl::Acct);
    EXPECT_TRUE(acct.rfind("DEMO-", 0) == 0) << "the entry bar's account is '" << acct << "'";
    tvltest::SaveScreenshot(l2, "language_orders_level2_hotkey_loaded");

    BuyWithF3(qty);
}

// The windows the English session left open, restored at the Portuguese start with their own
// sections: each keeps its order defaults as the English session wrote them (" Long, (Ask), (Bid)").
struct PortugueseRestoredWindowsLive : PortugueseStationLive {
    void SetUp() override
    {
        const char* ini = ".\\$TvlLast.ini";
        ASSERT_TRUE(WritePrivateProfileString("Zari", "OpenApps", "101 124 102 101", ini));
        ASSERT_TRUE(WritePrivateProfileString("OrderEntry-2", "Symbol", "MSFT", ini));
        for (const char* section : {"OrderEntry-1", "MiniOe-1", "LevelTwo-1"}) {
            const bool mini = std::string(section) == "MiniOe-1";
            ASSERT_TRUE(WritePrivateProfileString(section, "Symbol", "IBM", ini));
            ASSERT_TRUE(WritePrivateProfileString(section, "DefQuantities", "1000,100,100,0", ini));
            ASSERT_TRUE(WritePrivateProfileString(section, "PriceDef", "1", ini));
            ASSERT_TRUE(WritePrivateProfileString(section, "DefPrices",
                                                  mini ? " Long, (Ask), (Bid),0.000000,0.000000"
                                                       : " Long, (Ask), (Bid),0.000000,0.000000,0,0,0",
                                                  ini));
        }
        PortugueseStationLive::SetUp();
    }
    template <class Frame>
    Frame* Restored()
    {
        Frame* w = nullptr;
        PumpLive([&] { return (w = OpenFrameOf<Frame>(global)) != nullptr; });
        return w;
    }
};

// Flat on IBM, every restored window is armed to buy 1000 as the English defaults say (they came
// back armed to sell 1000 short at the bid); Level 1's armed ticket goes out as a buy.
TEST_F(PortugueseRestoredWindowsLive, RestoredTicketsAreArmedAsTheEnglishDefaultsSay)
{
    auto* l1 = Restored<CLevelOneFrame>();
    ASSERT_NE(l1, nullptr) << "the Level 1 window was not restored";
    // Each Level 1 window comes back on its own section's symbol, the first on IBM, the second on MSFT.
    std::vector<CLevelOneFrame*> ones;
    PumpLive([&] {
        ones.clear();
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* w = dynamic_cast<CLevelOneFrame*>(f))
                ones.push_back(w);
        return ones.size() == 2 && ones[0]->Row().Quote && ones[1]->Row().Quote;
    });
    ASSERT_EQ(ones.size(), 2u) << "the second Level 1 window was not restored";
    EXPECT_EQ(ones[0]->LinkSymbol(), "IBM");
    EXPECT_EQ(ones[1]->LinkSymbol(), "MSFT");
    EXPECT_EQ(Shown(ones[1]->FieldControl(L1Field::Symbol)), "MSFT");
    EXPECT_TRUE(PumpLive([&] {
        return Shown(l1->FieldControl(L1Field::Side)) == "BUY" && Shown(l1->FieldControl(L1Field::Qty)) == "1000";
    }, 5000)) << "Level 1 armed " << Shown(l1->FieldControl(L1Field::Side)) << " "
              << Shown(l1->FieldControl(L1Field::Qty)) << " " << Shown(l1->FieldControl(L1Field::Price));
    tvltest::SaveScreenshot(l1, "language_orders_level1_restored");

    auto* mini = Restored<CMiniOeFrame>();
    ASSERT_NE(mini, nullptr) << "the mini order entry was not restored";
    EXPECT_TRUE(PumpLive([&] { return Shown(FindCtrl(mini, 1679)) == "B"; }, 5000))
        << "the mini order entry armed " << Shown(FindCtrl(mini, 1679)) << " " << Shown(FindCtrl(mini, 1154));
    tvltest::SaveScreenshot(mini, "language_orders_minioe_restored");

    auto* l2 = Restored<tvl::level2::CLevelTwoFrame>();
    ASSERT_NE(l2, nullptr) << "the Level 2 window was not restored";
    EXPECT_TRUE(PumpLive([&] { return l2->EntryBar()->Highlighted() == tvl::level2::kBuyBtn; }, 5000))
        << "Level 2 armed button " << l2->EntryBar()->Highlighted();
    tvltest::SaveScreenshot(l2, "language_orders_level2_restored");

    // Level 1's ticket as armed, on the cash account, sent with its own button.
    answers.Clear();
    answers.SetDefault(IDYES);
    tvltest::TypeInto(l1->FieldControl(L1Field::Acct), "DEMO-CASH");
    const std::size_t before = Wire().size();
    QTest::mouseClick(SendButton(l1), Qt::LeftButton);
    const std::string order = NextOrder(before);
    ASSERT_FALSE(order.empty()) << "the armed ticket sent nothing; last box: " << answers.LastText();
    EXPECT_EQ(tvltest::OrderTag(order, 29), "IBM") << order;
    EXPECT_EQ(tvltest::OrderTag(order, 58), "B") << order;
    EXPECT_EQ(tvltest::OrderTag(order, 60), "1000") << order;
}
