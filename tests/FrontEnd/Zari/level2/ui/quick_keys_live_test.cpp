// Level 2's quick order-entry keys as a trader types them, in Zari's own session against the test
// server program on 127.0.0.1: quick order-entry mode switched on by its hotkey (side letters, a
// preset quantity, an arrow on the price, the keypad Enter), the keypad quantities and Enter of the
// quick-quantity keys, and a letter typed in the quantity that starts a new symbol; the order log
// and the window checked after the keys; a market price stepped by an arrow becomes the lit side's
// default price first.
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/oesettings/ui/SettingsPages.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/live/SheetPage.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using tvl::level2::CLevelTwoFrame;
using tvl::level2::L2Ctl;
using tvltest::PumpLive;

// F9 switches quick order-entry mode (key action 31).
constexpr const char* kHotKeys =
    "* level 2 quick keys\n"
    "24=1~25=0~1=11003~2=120~3=0~4=31~5=0~13=3~14=0~9=0~21=Quick Entry~\n";

struct LevelTwoQuickKeysLive : tvltest::LiveZariTest {
    bool quickQuantities = false;
    void SetUp() override
    {
        server.orderLog = (dir.path() / "orders.log").string();
        UseStationHotKeys(hk::EncodeHotKeyText(kHotKeys));
        if (quickQuantities) {
            // The keyboard page's quick-quantity keys with their presets and exact quantities.
            WritePrivateProfileString("OES-Misc", "NumPadQty", "1", ".\\$TvlLast.ini");
            WritePrivateProfileString("OES-Misc", "QuickOeQty", "1", ".\\$TvlLast.ini");
            WritePrivateProfileString("OES-QuickOE", "ExactQty", "1", ".\\$TvlLast.ini");
        }
        needsCache = true;
        LiveZariTest::SetUp();
        answers.SetDefault(IDYES);
    }
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }

    // A Level 2 from the menu on MSFT with its quote and book in.
    CLevelTwoFrame* OpenLevelTwo()
    {
        auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
        if (!l2)
            return nullptr;
        l2->resize(900, 600);
        l2->activateWindow();
        return l2;
    }
    bool AwaitSymbol(CLevelTwoFrame* l2, const std::string& symbol)
    {
        return PumpLive([&] {
            return l2->Symbol() == symbol && !l2->View()->Book().Rows(tvl::level2::Side::Bid).empty() &&
                   l2->QuoteFacts().bid > 1;
        });
    }
    std::vector<std::string> AwaitOrders(std::size_t before, std::size_t count = 1)
    {
        PumpLive([&] { return Wire().size() >= before + count; });
        const auto all = Wire();
        return {all.begin() + static_cast<long>(std::min(before, all.size())), all.end()};
    }
};

struct LevelTwoQuickQuantityLive : LevelTwoQuickKeysLive {
    LevelTwoQuickQuantityLive() { quickQuantities = true; }
};

// Alt with a digit sets the display quantity in quick mode.
struct LevelTwoAltDisplayLive : LevelTwoQuickKeysLive {
    void SetUp() override
    {
        WritePrivateProfileString("OES-QuickOE", "AltDisplayQty", "1", ".\\$TvlLast.ini");
        LevelTwoQuickKeysLive::SetUp();
    }
};

// The window's price defaults on: Buy takes the ask and five cents, the sell side the bid, as numbers.
struct LevelTwoPriceRuleLive : LevelTwoQuickKeysLive {
    void SetUp() override
    {
        WritePrivateProfileString("LevelTwo-0", "PriceDef", "1", tvl::level2::kDefaultsIni);
        WritePrivateProfileString("LevelTwo-0", "DefPrices", " Long, (Ask), (Bid),0.050000,0.000000,0,0,1",
                                  tvl::level2::kDefaultsIni);
        LevelTwoQuickKeysLive::SetUp();
    }
};

QWidget* Ctl(QWidget* w, L2Ctl id) { return FindCtrl(w, static_cast<int>(id)); }
std::string TextOf(QWidget* w, L2Ctl id)
{
    QWidget* c = Ctl(w, id);
    if (auto* combo = qobject_cast<QComboBox*>(c))
        return combo->currentText().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(c))
        return edit->text().toStdString();
    return {};
}
// The control id of the widget with the focus (a combo's edit counts as its combo).
int FocusId()
{
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (const int id = GetCtrlId(w); id != 0)
            return id;
    return 0;
}
// One key typed where the focus is, as the keyboard sends it.
void Type(int key, Qt::KeyboardModifiers mods = {}, const QString& text = {})
{
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "no control has the focus";
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}
bool Holds(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

} // namespace

// F9 puts the window in quick order-entry mode: S and B pick the side without typing anything, 3 is
// the preset 300, Up steps the price a cent and the keypad Enter sends the highlighted side.
TEST_F(LevelTwoQuickKeysLive, QuickOrderEntryModeTakesTheKeysAndSends)
{
    CLevelTwoFrame* l2 = OpenLevelTwo();
    ASSERT_NE(l2, nullptr) << "Level 2 did not open on MSFT with its book";
    tvl::level2::COrderEntryDlgBar* bar = l2->EntryBar();
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", l2->QuoteFacts().bid - 0.5);
    tvltest::TypeInto(Ctl(l2, L2Ctl::Price), price);
    Ctl(l2, L2Ctl::Qty)->setFocus();
    Type(Qt::Key_F9);
    ASSERT_TRUE(l2->View()->Settings().QuickOeMode) << "F9 did not switch quick order-entry mode on";
    EXPECT_EQ(FocusId(), static_cast<int>(L2Ctl::Price)) << "quick mode leaves the focus off the price";
    EXPECT_EQ(l2->LevelOneBar()->SymbolBox()->property("entry").toString(), "quick")
        << "the symbol box does not show quick mode";

    Type(Qt::Key_S, {}, "s");
    EXPECT_EQ(bar->Highlighted(), tvl::level2::kSellBtn) << "S did not highlight Sell";
    tvltest::SaveScreenshot(l2, "level2_quick_mode_sell");
    Type(Qt::Key_B, {}, "b");
    EXPECT_EQ(bar->Highlighted(), tvl::level2::kBuyBtn) << "B did not highlight Buy";
    Type(Qt::Key_3, {}, "3");
    EXPECT_EQ(TextOf(l2, L2Ctl::Qty), "300") << "3 is not the preset 300";
    Type(Qt::Key_Up);
    const std::string stepped = TextOf(l2, L2Ctl::Price);
    EXPECT_NEAR(std::atof(stepped.c_str()), std::atof(price) + 0.01, 1e-6) << "Up did not step the price: " << stepped;
    EXPECT_EQ(l2->LevelOneBar()->SymbolText(), "MSFT") << "the letters went into the symbol box";

    const std::size_t before = Wire().size();
    Type(Qt::Key_Enter, Qt::KeypadModifier);
    const auto sent = AwaitOrders(before);
    ASSERT_EQ(sent.size(), 1u) << "the keypad Enter sent nothing; last box: " << answers.LastText();
    EXPECT_TRUE(Holds(sent[0], "MSFT")) << sent[0];
    EXPECT_TRUE(Holds(sent[0], "~58=B~")) << sent[0];
    EXPECT_TRUE(Holds(sent[0], "~60=300~")) << sent[0];
    EXPECT_TRUE(Holds(sent[0], "=" + stepped + "~")) << "not at " << stepped << ": " << sent[0];
    std::printf("quick mode sent: %s\n", sent[0].c_str());

    // F9 again hands the keys back: the symbol box has them and types.
    Type(Qt::Key_F9);
    EXPECT_FALSE(l2->View()->Settings().QuickOeMode);
    EXPECT_EQ(l2->LevelOneBar()->SymbolBox()->property("entry").toString(), "shown");
    EXPECT_EQ(FocusId(), 1008);
    tvltest::SaveScreenshot(l2, "level2_quick_mode_sent");
}

// With the quick-quantity keys on: a letter in the quantity starts a symbol and Return brings the
// focus back; in the price the keypad 5 is the preset 500, Ctrl empties the quantity and Ctrl with
// the keypad's 2 and 5 makes it 25; Return sends the highlighted side.
TEST_F(LevelTwoQuickQuantityLive, KeypadQuantitiesAndReturnSendFromThePrice)
{
    CLevelTwoFrame* l2 = OpenLevelTwo();
    ASSERT_NE(l2, nullptr) << "Level 2 did not open on MSFT with its book";
    ASSERT_TRUE(global.GlobalSettings()->NumPadQty && global.GlobalSettings()->QuickOeQty);
    tvl::level2::COrderEntryDlgBar* bar = l2->EntryBar();

    Ctl(l2, L2Ctl::Qty)->setFocus();
    Type(Qt::Key_I, {}, "i");
    EXPECT_EQ(FocusId(), 1008) << "the letter left the focus in the quantity";
    EXPECT_EQ(l2->LevelOneBar()->SymbolText(), "i");
    EXPECT_EQ(TextOf(l2, L2Ctl::Qty).find('i'), std::string::npos) << "the letter was typed into the quantity";
    Type(Qt::Key_B, {}, "b");
    Type(Qt::Key_M, {}, "m");
    Type(Qt::Key_Return, {}, "\r");
    ASSERT_TRUE(AwaitSymbol(l2, "IBM")) << "the window is on " << l2->Symbol();
    EXPECT_EQ(FocusId(), static_cast<int>(L2Ctl::Qty)) << "Return in the symbol box did not go back to the quantity";

    char price[32];
    std::snprintf(price, sizeof price, "%.2f", l2->QuoteFacts().bid - 0.5);
    tvltest::TypeInto(Ctl(l2, L2Ctl::Price), price);
    Type(Qt::Key_5, Qt::KeypadModifier, "5");
    EXPECT_EQ(TextOf(l2, L2Ctl::Qty), "500") << "keypad 5 is not the preset 500";
    EXPECT_EQ(TextOf(l2, L2Ctl::Price), price) << "the keypad digit went into the price";
    EXPECT_EQ(FocusId(), static_cast<int>(L2Ctl::Price));
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control);
    EXPECT_EQ(TextOf(l2, L2Ctl::Qty), "") << "Ctrl did not empty the quantity";
    Type(Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier, "2");
    Type(Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, "5");
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(TextOf(l2, L2Ctl::Qty), "25") << "Ctrl with the keypad did not build 25";
    ASSERT_EQ(bar->Highlighted(), tvl::level2::kBuyBtn) << "flat, Buy is the side to send";
    tvltest::SaveScreenshot(l2, "level2_quick_quantity_25");

    const std::size_t before = Wire().size();
    Type(Qt::Key_Return, {}, "\r");
    const auto sent = AwaitOrders(before);
    ASSERT_EQ(sent.size(), 1u) << "Return in the price sent nothing; last box: " << answers.LastText();
    EXPECT_TRUE(Holds(sent[0], "IBM")) << sent[0];
    EXPECT_TRUE(Holds(sent[0], "~58=B~")) << sent[0];
    EXPECT_TRUE(Holds(sent[0], "~60=25~")) << sent[0];
    EXPECT_TRUE(Holds(sent[0], std::string("=") + price + "~")) << "not at " << price << ": " << sent[0];
    std::printf("quick quantity sent: %s\n", sent[0].c_str());
    tvltest::SaveScreenshot(l2, "level2_quick_quantity_sent");
}

// The quick-quantity keys ticked on the settings sheet's keyboard page reach a window open before:
// the keypad 5 typed in the price goes into the price while they are off, and is the preset 500
// once they are on.
TEST_F(LevelTwoQuickKeysLive, QuickQuantityKeysTickedInTheSheetReachAnOpenLevelTwo)
{
    CLevelTwoFrame* l2 = OpenLevelTwo();
    ASSERT_NE(l2, nullptr) << "Level 2 did not open on MSFT with its book";
    tvltest::TypeInto(Ctl(l2, L2Ctl::Price), "100");
    const std::string qtyBefore = TextOf(l2, L2Ctl::Qty);
    Type(Qt::Key_5, Qt::KeypadModifier, "5");
    EXPECT_EQ(TextOf(l2, L2Ctl::Price), "1005") << "with the keys off the keypad types into the price";
    EXPECT_EQ(TextOf(l2, L2Ctl::Qty), qtyBefore);

    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        COesKeyboardPg* page = tvltest::ShowSheetPage<COesKeyboardPg>(sheet, "Keyboard");
        ASSERT_NE(page, nullptr) << "no keyboard page in the sheet's tree";
        for (int id : {1285, 1295}) {
            auto* box = FindCtrlAs<QCheckBox>(page, id);
            ASSERT_NE(box, nullptr) << id;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            ASSERT_TRUE(box->isChecked()) << id;
        }
        tvltest::SaveScreenshot(&sheet, "level2_quick_quantity_keys_ticked");
        answers.SetDefault(IDNO);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });
    answers.SetDefault(IDYES);
    ASSERT_TRUE(global.GlobalSettings()->NumPadQty && global.GlobalSettings()->QuickOeQty);

    l2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(l2)) << "the Level 2 did not come back to the front";
    tvltest::TypeInto(Ctl(l2, L2Ctl::Price), "100");
    Type(Qt::Key_5, Qt::KeypadModifier, "5");
    EXPECT_EQ(TextOf(l2, L2Ctl::Qty), "500") << "the open window did not take the keys switched on";
    EXPECT_EQ(TextOf(l2, L2Ctl::Price), "100");
    tvltest::SaveScreenshot(l2, "level2_quick_quantity_keys_reached");
}

// The prefill prices Buy's rule with its offset: the ask and five cents. In quick mode M makes the
// price a market order; Up with Buy lit first takes Buy's default rule again, as a number, then
// steps it a cent: the keypad Enter sends a limit at that price, not a market order.
TEST_F(LevelTwoPriceRuleLive, AnArrowOnAMarketPriceTakesTheSidesDefaultPriceFirst)
{
    CLevelTwoFrame* l2 = OpenLevelTwo();
    ASSERT_NE(l2, nullptr) << "Level 2 did not open on MSFT with its book";
    ASSERT_TRUE(l2->View()->Settings().PriceDef && l2->View()->Settings().PriceAsNum);
    tvl::level2::COrderEntryDlgBar* bar = l2->EntryBar();
    const std::string prefilled = TextOf(l2, L2Ctl::Price);
    EXPECT_NEAR(std::atof(prefilled.c_str()) - l2->QuoteFacts().ask, 0.05, 0.025)
        << "the prefill is not the ask and five cents: " << prefilled << " (ask " << l2->QuoteFacts().ask << ")";
    Ctl(l2, L2Ctl::Qty)->setFocus();
    Type(Qt::Key_F9);
    ASSERT_TRUE(l2->View()->Settings().QuickOeMode) << "F9 did not switch quick order-entry mode on";
    Type(Qt::Key_B, {}, "b");
    ASSERT_EQ(bar->Highlighted(), tvl::level2::kBuyBtn);
    Type(Qt::Key_3, {}, "3");
    Type(Qt::Key_M, {}, "m");
    const std::string market = TextOf(l2, L2Ctl::Price);
    ASSERT_FALSE(market.empty());
    ASSERT_TRUE(std::isalpha(static_cast<unsigned char>(market[0]))) << "M did not make a market price: " << market;
    const double ask = l2->QuoteFacts().ask;
    Type(Qt::Key_Up);
    const std::string stepped = TextOf(l2, L2Ctl::Price);
    EXPECT_NEAR(std::atof(stepped.c_str()), ask + 0.06, 0.005) << "Up left the price at " << stepped << " (ask " << ask << ")";
    tvltest::SaveScreenshot(l2, "level2_price_rule_stepped");

    const std::size_t before = Wire().size();
    Type(Qt::Key_Enter, Qt::KeypadModifier);
    const auto sent = AwaitOrders(before);
    ASSERT_EQ(sent.size(), 1u) << "the keypad Enter sent nothing; last box: " << answers.LastText();
    EXPECT_TRUE(Holds(sent[0], "~58=B~")) << sent[0];
    EXPECT_TRUE(Holds(sent[0], "~60=300~")) << sent[0];
    EXPECT_TRUE(Holds(sent[0], "=" + stepped + "~")) << "not at " << stepped << ": " << sent[0];
    std::printf("price rule sent: %s\n", sent[0].c_str());
}

// With AltDisplayQty, Alt and a digit in quick mode set the display quantity, whether or not the
// order bar's second row, where it stands, was ever shown; the quantity keeps its own.
TEST_F(LevelTwoAltDisplayLive, AltAndADigitSetTheDisplayQuantityOfARowNeverShown)
{
    CLevelTwoFrame* l2 = OpenLevelTwo();
    ASSERT_NE(l2, nullptr) << "Level 2 did not open on MSFT with its book";
    tvl::level2::COrderEntryDlgBar* bar = l2->EntryBar();
    ASSERT_FALSE(bar->ExtendedRow());
    Ctl(l2, L2Ctl::Qty)->setFocus();
    Type(Qt::Key_F9);
    ASSERT_TRUE(l2->View()->Settings().QuickOeMode) << "F9 did not switch quick order-entry mode on";
    const std::string qty = TextOf(l2, L2Ctl::Qty);
    Type(Qt::Key_3, Qt::AltModifier, "3");
    EXPECT_EQ(bar->Text(L2Ctl::Display), "300") << "Alt+3 did not set the display quantity";
    EXPECT_EQ(TextOf(l2, L2Ctl::Qty), qty) << "Alt+3 went to the quantity";
    EXPECT_FALSE(bar->ExtendedRow()) << "the row came out";
    l2->OnCommand(33162);  // the row shown: it holds what the key set
    ASSERT_TRUE(bar->ExtendedRow());
    EXPECT_EQ(TextOf(l2, L2Ctl::Display), "300");
    tvltest::SaveScreenshot(l2, "level2_alt_display_live");
}
