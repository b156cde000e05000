// The Level 2 window from the keyboard, in Zari's own session against the test server program on
// 127.0.0.1: hotkeys switched on in the settings sheet reach a window opened before, F3 sends from
// the order bar; Tab walks the bar in the stored tab order through the side buttons; Return,
// Ctrl+Return and the keypad Enter send; Alt+Q types nothing into the symbol box; the order log and
// the window checked after each key.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/model/L2Settings.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/live/SheetPage.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tvl::level2::CLevelTwoFrame;
using tvl::level2::L2Ctl;
using tvltest::PumpLive;

// F3 sends a buy of 300 of the window's symbol at the bid less 0.40 to NYSE for the margin account
// (route 1: the key itself sends); Alt+Q is the station's change-order action.
constexpr const char* kHotKeys =
    "* level 2 keys\n"
    "24=1~25=0~1=11001~2=114~3=0~4=1~5=300~13=4~14=1~9=0~8=-0.4000~22=1~6=Current~7=(Bid)~11=NYSE~12=DAY~"
    "10=DEMO-MARGIN~21=Buy 300 under~\n"
    "24=1~25=0~1=11002~2=81~3=4~4=11~5=0~13=3~14=0~9=0~21=Change Order~\n";

struct LevelTwoKeysLive : tvltest::LiveZariTest {
    bool hotkeysOn = true;
    void SetUp() override
    {
        server.orderLog = (dir.path() / "orders.log").string();
        // The open-orders bar shown, so the window lists what its keys sent, and the hotkey buttons
        // with F3's row on the first.
        WritePrivateProfileString("LevelTwo-0", "DialogBars", "1,1,1,1,1,0,0,0", tvl::level2::kDefaultsIni);
        WritePrivateProfileString("LevelTwo-0", "HkButtons", "~11001,16711680,16777215,", tvl::level2::kDefaultsIni);
        UseStationHotKeys(hk::EncodeHotKeyText(kHotKeys));
        if (!hotkeysOn)
            WritePrivateProfileString("OES-HotKeys", "Enable", "0", ".\\$TvlLast.ini");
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
    // Waits for one more order line in the server's log than `before`; the new lines.
    std::vector<std::string> AwaitOrders(std::size_t before, std::size_t count = 1)
    {
        PumpLive([&] { return Wire().size() >= before + count; });
        const auto all = Wire();
        return {all.begin() + static_cast<long>(std::min(before, all.size())), all.end()};
    }
};

struct LevelTwoKeysOffAtStart : LevelTwoKeysLive {
    LevelTwoKeysOffAtStart() { hotkeysOn = false; }
};

QWidget* Ctl(QWidget* w, L2Ctl id) { return FindCtrl(w, static_cast<int>(id)); }

// The control id of the widget with the focus (a combo's edit counts as its combo).
int FocusId()
{
    QWidget* w = QApplication::focusWidget();
    for (; w != nullptr; w = w->parentWidget())
        if (const int id = GetCtrlId(w); id != 0)
            return id;
    return 0;
}

bool Holds(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

} // namespace

// A window opened while hotkeys are off takes them once they are switched on in the sheet, F3 in
// its quantity field sends the row's order at once.
TEST_F(LevelTwoKeysOffAtStart, HotkeysSwitchedOnReachAnOpenLevelTwo)
{
    CLevelTwoFrame* l2 = OpenLevelTwo();
    ASSERT_NE(l2, nullptr) << "Level 2 did not open on MSFT with its book";
    const std::size_t start = Wire().size();
    QWidget* qty = Ctl(l2, L2Ctl::Qty);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F3);
    QTest::qWait(500);
    ASSERT_EQ(Wire().size(), start) << "F3 sent with hotkeys off";
    QPushButton* button = l2->HkButtonBar()->Button(0);
    ASSERT_NE(button, nullptr) << "no hotkey button in the bar";
    EXPECT_EQ(button->text(), "") << "the button names a hotkey while hotkeys are off";

    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        CHotkeysPage* page = tvltest::ShowSheetPage<CHotkeysPage>(sheet, "Hotkey");
        ASSERT_NE(page, nullptr) << "no hotkeys page in the sheet's tree";
        auto* enable = FindCtrlAs<QCheckBox>(page, 1303);
        ASSERT_NE(enable, nullptr);
        QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(6, enable->height() / 2));
        ASSERT_TRUE(enable->isChecked());
        tvltest::SaveScreenshot(&sheet, "level2_keys_hotkeys_switched_on");
        answers.SetDefault(IDNO);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });
    ASSERT_TRUE(global.GlobalSettings()->HotKeysEnable);
    answers.SetDefault(IDYES);

    l2->activateWindow();
    qty->setFocus();
    const double bid = l2->QuoteFacts().bid;
    QTest::keyClick(qty, Qt::Key_F3);
    const auto sent = AwaitOrders(start);
    ASSERT_EQ(sent.size(), 1u) << "F3 sent nothing in the Level 2 opened before; last box: " << answers.LastText();
    EXPECT_TRUE(Holds(sent[0], "MSFT")) << sent[0];
    EXPECT_TRUE(Holds(sent[0], "DEMO-MARGIN")) << sent[0];
    EXPECT_TRUE(Holds(sent[0], "300")) << sent[0];
    std::printf("F3 at bid %.2f: %s\n", bid, sent[0].c_str());

    // The hotkey button names its hotkey now, and a click sends the same order.
    button = l2->HkButtonBar()->Button(0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Buy 300 under");
    const std::size_t afterKey = Wire().size();
    QTest::mouseClick(button, Qt::LeftButton);
    const auto clicked = AwaitOrders(afterKey);
    ASSERT_EQ(clicked.size(), 1u) << "the hotkey button sent nothing";
    EXPECT_TRUE(Holds(clicked[0], "~60=300~")) << clicked[0];
    // Each order once, under the server's record id.
    QTest::qWait(500);
    EXPECT_TRUE(PumpLive([&] { return l2->OpenOrders()->Model().Rows().size() == 2; }))
        << "the open-orders bar lists " << l2->OpenOrders()->Model().Rows().size() << " orders";
    // The cache too holds each open order once, under its record id: nothing stays unnumbered.
    auto unnumbered = [&] {
        std::string keys;
        if (auto* open = global.ClientCache()->GetOpenOrderMap('E'))
            for (const auto& [key, item] : *open)
                if (item && item->RecordId <= 0)
                    keys += " " + key;
        return keys;
    };
    EXPECT_TRUE(PumpLive([&] { return unnumbered().empty(); }, 3000)) << "open orders without a number:" << unnumbered();
    tvltest::SaveScreenshot(l2, "level2_keys_f3_sent");
}

// The bar from the keyboard: Tab walks the stored tab order (symbol, account, clear, price,
// quantity, destination, time in force, the two buttons, the side buttons) and comes back to the
// symbol box; Return on a side button sends its side; Ctrl+Return on it and the keypad Enter or
// Ctrl+Return in a field send as well; Alt+Q leaves the symbol box as it was.
TEST_F(LevelTwoKeysLive, TheBarsKeysWalkItsTabOrderAndSend)
{
    CLevelTwoFrame* l2 = OpenLevelTwo();
    ASSERT_NE(l2, nullptr) << "Level 2 did not open on MSFT with its book";
    tvl::level2::COrderEntryDlgBar* bar = l2->EntryBar();
    QComboBox* symbol = l2->LevelOneBar()->SymbolBox();
    symbol->setFocus();
    ASSERT_TRUE(PumpLive([] { return FocusId() == 1008; }, 2000)) << "the symbol box took no focus";

    std::vector<int> walked;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(FocusId());
    }
    const std::vector<int> order{1160, 1127, 1178, 1307, 1162, 1217, 1170, 1004, 1331, 1220, 1219, 1008};
    EXPECT_EQ(walked, order);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusId(), tvl::level2::kBuyBtn) << "Shift+Tab from the symbol box is not on Buy";
    tvltest::SaveScreenshot(l2, "level2_keys_tab_on_buy");

    // A resting buy: 100 half a dollar under the bid, typed into the bar.
    auto fill = [&] {
        tvltest::TypeInto(Ctl(l2, L2Ctl::Qty), "100");
        char price[32];
        std::snprintf(price, sizeof price, "%.2f", l2->QuoteFacts().bid - 0.5);
        tvltest::TypeInto(Ctl(l2, L2Ctl::Price), price);
    };
    auto buys = [&](const std::vector<std::string>& lines) {
        return lines.size() == 1 && Holds(lines[0], "MSFT") && Holds(lines[0], "~58=B~") && Holds(lines[0], "~60=100~");
    };
    QWidget* buy = bar->SideButtonWidget(tvl::level2::kBuyBtn);

    fill();
    std::size_t before = Wire().size();
    buy->setFocus();
    QTest::keyClick(buy, Qt::Key_Return);
    auto sent = AwaitOrders(before);
    EXPECT_TRUE(buys(sent)) << "Return on Buy: " << (sent.empty() ? "nothing" : sent[0]) << "; " << answers.LastText();

    fill();
    before = Wire().size();
    buy->setFocus();
    QTest::keyClick(buy, Qt::Key_Return, Qt::ControlModifier);
    sent = AwaitOrders(before);
    EXPECT_TRUE(buys(sent)) << "Ctrl+Return on Buy: " << (sent.empty() ? "nothing" : sent[0]);

    // In a field the transmit keys send the highlighted side (Buy, flat).
    fill();
    ASSERT_EQ(bar->Highlighted(), tvl::level2::kBuyBtn);
    before = Wire().size();
    QWidget* priceEdit = static_cast<QComboBox*>(Ctl(l2, L2Ctl::Price))->lineEdit();
    priceEdit->setFocus();
    QTest::keyClick(priceEdit, Qt::Key_Enter, Qt::KeypadModifier);
    sent = AwaitOrders(before);
    EXPECT_TRUE(buys(sent)) << "keypad Enter in the price: " << (sent.empty() ? "nothing" : sent[0]);

    fill();
    before = Wire().size();
    QWidget* qty = Ctl(l2, L2Ctl::Qty);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_Return, Qt::ControlModifier);
    sent = AwaitOrders(before);
    EXPECT_TRUE(buys(sent)) << "Ctrl+Return in the quantity: " << (sent.empty() ? "nothing" : sent[0]);
    EXPECT_TRUE(PumpLive([&] { return l2->OpenOrders()->Model().Rows().size() == 4; }))
        << "the open-orders bar lists " << l2->OpenOrders()->Model().Rows().size() << " orders";
    tvltest::SaveScreenshot(l2, "level2_keys_sent");

    // Alt+Q, the station's change-order key, and Alt+P, no key of the station, type nothing into
    // the symbol box.
    before = Wire().size();
    symbol->setFocus();
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(symbol->lineEdit(), Qt::Key_P, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(symbol->currentText().toStdString(), "MSFT");
    EXPECT_EQ(Wire().size(), before);
    tvltest::SaveScreenshot(l2, "level2_keys_alt_q");
}
