// The Level 2 window's settings and hotkeys as a trader meets them: Zari's own start-up against the
// test server program on 127.0.0.1, the window opened from the menu, a changed bar kept through
// save-as-default and through a saved and reloaded layout, and hotkeys whose orders and cancels
// reach the server's order log.
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2ButtonFit.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/station/StationConfigMsg.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "gui/controls/ComboFit.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/support/Screenshot.h"
#include "utility/enums/MsgTags.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QElapsedTimer>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <cctype>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using tvl::level2::CLevelTwoFrame;
using tvl::level2::L2Ctl;
using tvl::level2::Side;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// F3 buys 100 at the bid less 0.25 at once (route 1); F9 is the cancel action (9), which takes one
// open order of the window's symbol after the cache's question (none asked: CxlConfirm is off);
// F4 opens the reserve-order ticket (18).
constexpr const char* kHotKeys =
    "* test hotkeys\n"
    "24=1~25=0~1=11001~2=114~3=0~4=1~5=100~13=4~14=1~9=0~8=-0.2500~22=1~6=Current~7=(Bid)~11=NYSE~12=Default~10=DEMO-MARGIN~"
    "21=Buy 100 under~\n"
    "24=1~25=0~1=11002~2=120~3=0~4=9~5=0~13=3~14=0~9=0~21=Cancel one~\n"
    "24=1~25=0~1=11003~2=115~3=0~4=18~5=0~13=3~14=0~9=0~21=Reserve order~\n";

struct LevelTwoWindowLive : tvltest::LiveZariTest {
    LevelTwoWindowLive()
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
    }
    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kHotKeys));
        tvltest::LiveZariTest::SetUp();
    }

    // Level 2 from the menu with the symbol's book filled.
    CLevelTwoFrame* OpenLevelTwo(const char* symbol) { return tvltest::OpenLevelTwoQuoting(frame, global, symbol); }

    bool CloseAndWait(CLevelTwoFrame* l2)
    {
        QPointer<CLevelTwoFrame> guard(l2);
        l2->close();
        return PumpLive([&] { return guard.isNull(); }, 3000);
    }

    // Right-clicks the book and clicks the context menu's command.
    bool ClickContextCommand(CLevelTwoFrame* l2, int command)
    {
        QWidget* port = l2->View();
        const QPoint at(port->width() / 2, port->height() - 4);
        QTest::mousePress(port, Qt::RightButton, {}, at);
        QTest::mouseRelease(port, Qt::RightButton, {}, at);
        QMenu* menu = nullptr;
        PumpLive([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "L2ContextMenu" && w->isVisible())
                    menu = qobject_cast<QMenu*>(w);
            return menu != nullptr;
        }, 3000);
        if (menu == nullptr)
            return false;
        for (QAction* a : menu->actions()) {
            if (a->menu() == nullptr && a->data().toInt() == command && a->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return true;
            }
            // A command of a pop-up: the pop-up opens from its item, then the command is clicked.
            if (QMenu* sub = a->menu())
                for (QAction* b : sub->actions())
                    if (b->data().toInt() == command && b->isEnabled()) {
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                        if (!PumpLive([&] { return sub->isVisible(); }, 3000))
                            break;
                        QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(b).center());
                        return true;
                    }
        }
        menu->close();
        return false;
    }

    std::vector<std::string> ServerOrders() const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir.path() / "orders.log");
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }

    // Types text into an entry-bar field as a trader does: select all, erase, type.
    static void Type(QWidget* field, const std::string& text)
    {
        QWidget* edit = field;
        if (auto* box = qobject_cast<QComboBox*>(field); box != nullptr && box->lineEdit() != nullptr)
            edit = box->lineEdit();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromStdString(text));
    }

    // The viewport of a book grid (1688 bids, 1689 asks).
    static QWidget* GridPort(CLevelTwoFrame* l2, Side s)
    {
        auto* grid = qobject_cast<QAbstractScrollArea*>(FindCtrl(l2->View(), s == Side::Bid ? 1688 : 1689));
        return grid != nullptr ? grid->viewport() : nullptr;
    }

    // A point of a book line's cell of a column kind in its grid's viewport, found as the window
    // finds the line under the mouse.
    static QPoint LinePoint(CLevelTwoFrame* l2, Side s, const CBidAskRow* line, int kind)
    {
        const bool bid = s == Side::Bid;
        const int wanted = bid ? l2->View()->BidColumnIndex(kind) : l2->View()->AskColumnIndex(kind);
        QWidget* port = GridPort(l2, s);
        for (int y = 1; y < port->height(); y += 2)
            for (int x = 1; x < port->width(); x += 4) {
                int column = -1;
                if (l2->RowAtPoint(bid, QPoint(x, y), &column) == line && column == wanted)
                    return QPoint(x, y);
            }
        return QPoint(-1, -1);
    }

    // The first non-empty destination of the entry bar, taken with the arrow keys.
    static bool PickFirstDestination(CLevelTwoFrame* l2)
    {
        auto* dest = qobject_cast<QComboBox*>(FindCtrl(l2->EntryBar(), 1162));
        if (dest == nullptr)
            return false;
        int wanted = -1;
        for (int i = 0; i < dest->count() && wanted < 0; ++i)
            if (!dest->itemText(i).trimmed().isEmpty())
                wanted = i;
        dest->setFocus();
        for (int i = 0; i < dest->count() + 1 && dest->currentIndex() != wanted; ++i)
            QTest::keyClick(dest, dest->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        return wanted >= 0 && dest->currentIndex() == wanted;
    }

    // The open-orders bar's change command on its shown order, the dialog answered with a
    // quantity and a price.
    static void ChangeShownOrder(CLevelTwoFrame* l2, int qty, const std::string& price)
    {
        QTableWidget* list = l2->OpenOrders()->List();
        const QPoint at = list->visualItemRect(list->item(0, 2)).center();
        QContextMenuEvent right(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &right);
        QMenu* menu = l2->OpenOrders()->findChild<QMenu*>("OpenOrdersMenu");
        ASSERT_NE(menu, nullptr) << "the open-orders bar has no menu";
        QTimer::singleShot(0, [qty, price] {
            QWidget* dlg = QApplication::activeModalWidget();
            ASSERT_NE(dlg, nullptr) << "no change dialog";
            qobject_cast<QLineEdit*>(FindCtrl(dlg, 1307))->setText(QString::number(qty));
            qobject_cast<QLineEdit*>(FindCtrl(dlg, 1178))->setText(QString::fromStdString(price));
            QTest::mouseClick(qobject_cast<QPushButton*>(FindCtrl(dlg, 1)), Qt::LeftButton);
        });
        QAction* change = nullptr;
        for (QAction* a : menu->actions())
            if (a->data().toInt() == tvl::level2::COpenOrdersBar::kChangeCommand)
                change = a;
        ASSERT_TRUE(change != nullptr && change->isEnabled()) << "the change command is not offered";
        change->trigger();
        menu->close();
    }

    const COrderUpdateItem* CachedOrder(int recordId)
    {
        for (const COrderUpdateItem* o : OpenBuys("MSFT"))
            if (o->RecordId == recordId)
                return o;
        return nullptr;
    }

    std::vector<const COrderUpdateItem*> OpenBuys(const std::string& sym)
    {
        std::vector<const COrderUpdateItem*> out;
        if (CBaseCache* cache = global.ClientCache())
            if (auto* open = cache->GetOpenOrderMap('E'))
                for (const auto& [key, item] : *open)
                    if (item && item->Sym == sym && item->Side == 'B' && item->RecordId > 0)
                        out.push_back(item);
        return out;
    }
};

} // namespace

// A new window opens from "LevelTwo-0" of ".\$TvlDef.ini": the bars a trader hid and showed, saved
// as default from the book's menu, come back in the next window from the menu.
TEST_F(LevelTwoWindowLive, BarsSavedAsDefaultComeBackInTheNextWindow)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    EXPECT_EQ(l2->m_strSection, "LevelTwo-0");
    EXPECT_TRUE(PumpLive([&] { return l2->windowTitle().contains("[MSFT]"); }, 3000))
        << "the caption: " << l2->windowTitle().toStdString();
    ASSERT_FALSE(l2->BboBar()->isHidden());
    ASSERT_TRUE(l2->OpenOrders()->isHidden());
    l2->OnCommand(33148);  // the best-bid-offer bar off
    l2->OnCommand(33161);  // the open-orders bar on
    l2->OnCommand(33162);  // the entry bar's third row on
    ASSERT_TRUE(l2->BboBar()->isHidden());
    ASSERT_TRUE(ClickContextCommand(l2, 32862)) << "no save-as-default command in the book's menu";
    ASSERT_TRUE(PumpLive([&] { return answers.LastText() == LoadResString(2678); }, 3000))
        << "no saved-as-default message; the last box: " << answers.LastText();
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-0", "DialogBars", "", ".\\$TvlDef.ini"), "1,1,0,1,0,0,0,0,0");
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-0", "ThirdRow", "", ".\\$TvlDef.ini"), "1");
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-0", "DialogBars", "", ".\\$TvlLast.ini"), "")
        << "the defaults live in their own file only";
    ASSERT_TRUE(CloseAndWait(l2)) << "the closed window was not deleted";

    l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open again";
    EXPECT_TRUE(l2->BboBar()->isHidden());
    EXPECT_FALSE(l2->OpenOrders()->isHidden());
    EXPECT_TRUE(l2->EntryBar()->ExtendedRow());
    EXPECT_FALSE(l2->LevelOneBar()->isHidden());
    tvltest::SaveScreenshot(l2, "level2_default_reopened_live");
}

// A bar the window has never shown is not built: the extra quote bar's labels and the open orders'
// list come with the bar's first show from the book's menu, the labels showing the figures the
// window kept meanwhile (the quote's opening price), and a bar saved as shown comes back built.
TEST_F(LevelTwoWindowLive, ABarFirstShownFromTheMenuShowsWhatTheWindowKeptAndComesBackSaved)
{
    using tvl::level2::CL2ExQuoteBar;
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    CL2ExQuoteBar* bar = l2->ExQuoteBar();
    ASSERT_TRUE(bar->isHidden());
    EXPECT_FALSE(bar->LabelsBuilt());
    EXPECT_EQ(FindCtrl(l2, CL2ExQuoteBar::kOpen), nullptr) << "a label of a bar never shown";
    EXPECT_FALSE(l2->OpenOrders()->ListBuilt());
    ASSERT_TRUE(PumpLive([&] { return !bar->Figures().Figure(CL2ExQuoteBar::kOpen).text.empty(); }))
        << "the quote's opening price was not kept";
    const std::string open = bar->Figures().Figure(CL2ExQuoteBar::kOpen).text;

    ASSERT_TRUE(ClickContextCommand(l2, 40202)) << "no extra quote bar command in the book's menu";
    ASSERT_TRUE(PumpLive([&] { return bar->isVisible(); }, 3000)) << "the extra quote bar did not show";
    auto* label = FindCtrlAs<QLabel>(l2, CL2ExQuoteBar::kOpen);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text().toStdString(), open);
    EXPECT_EQ(FindCtrlAs<QLabel>(l2, CL2ExQuoteBar::kCurrent)->toolTip(), "Current Imbalance");
    EXPECT_GT(label->width(), 20);
    ASSERT_TRUE(ClickContextCommand(l2, 33161)) << "no open-orders bar command in the book's menu";
    ASSERT_TRUE(PumpLive([&] { return l2->OpenOrders()->isVisible(); }, 3000));
    EXPECT_TRUE(l2->OpenOrders()->ListBuilt());
    EXPECT_NE(FindCtrl(l2, tvl::level2::COpenOrdersBar::kList), nullptr);
    tvltest::SaveScreenshot(l2, "level2_bars_first_shown_live");

    ASSERT_TRUE(ClickContextCommand(l2, 32862)) << "no save-as-default command in the book's menu";
    ASSERT_TRUE(PumpLive([&] { return answers.LastText() == LoadResString(2678); }, 3000))
        << "no saved-as-default message; the last box: " << answers.LastText();
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-0", "DialogBars", "", ".\\$TvlDef.ini"), "1,1,1,1,0,1,0,0,0");
    ASSERT_TRUE(CloseAndWait(l2)) << "the closed window was not deleted";
    l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open again";
    EXPECT_FALSE(l2->ExQuoteBar()->isHidden());
    EXPECT_TRUE(l2->ExQuoteBar()->LabelsBuilt());
    ASSERT_TRUE(PumpLive([&] {
        auto* reopened = FindCtrlAs<QLabel>(l2, CL2ExQuoteBar::kOpen);
        return reopened != nullptr && reopened->isVisible() && !reopened->text().isEmpty();
    })) << "the reopened window's extra quote bar shows no opening price";
    EXPECT_TRUE(l2->OpenOrders()->ListBuilt());
    tvltest::SaveScreenshot(l2, "level2_bars_saved_reopened_live");
}

// The book modes from the settings pop-up: the older modes are shown checked but cannot be chosen,
// a mode set by command drops and asks the book again and shows its name in the caption, and the
// current mode comes back from the menu. The Exempt buttons on: all five side texts fit.
TEST_F(LevelTwoWindowLive, BookModesResubscribeAndNameTheCaptionWithTheExemptButtonsShown)
{
    global.GlobalSettings()->ExemptBtn = true;
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    EXPECT_EQ(l2->BookMode(), 5);

    // The mode items of the settings pop-up of the book's context menu, by command.
    auto modeItems = [&] {
        std::vector<std::pair<bool, bool>> items;  // (enabled, checked) of 33155-33158
        QWidget* port = l2->View();
        const QPoint at(port->width() / 2, port->height() - 4);
        QTest::mousePress(port, Qt::RightButton, {}, at);
        QTest::mouseRelease(port, Qt::RightButton, {}, at);
        QMenu* menu = nullptr;
        PumpLive([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "L2ContextMenu" && w->isVisible())
                    menu = qobject_cast<QMenu*>(w);
            return menu != nullptr;
        }, 3000);
        if (menu == nullptr)
            return items;
        for (int command = 33155; command <= 33158; ++command)
            for (QAction* a : menu->actions())
                if (QMenu* sub = a->menu())
                    for (QAction* b : sub->actions())
                        if (b->data().toInt() == command) {
                            items.emplace_back(b->isEnabled(), b->isChecked());
                            EXPECT_EQ(b->text().toStdString(), LoadResString(static_cast<unsigned>(command)));
                        }
        // The closed menu goes away before the next one is looked for.
        QPointer<QMenu> guard(menu);
        menu->close();
        PumpLive([&] { return guard.isNull(); }, 3000);
        return items;
    };
    using Items = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(modeItems(), (Items{{false, false}, {false, false}, {false, false}, {true, true}}));

    // An older mode by command (its item is disabled): the book is dropped and asked again.
    auto& book = l2->View()->Book();
    l2->OnCommand(33155);
    EXPECT_EQ(l2->BookMode(), 2);
    EXPECT_TRUE(PumpLive([&] { return !book.Rows(Side::Bid).empty() && !book.Rows(Side::Ask).empty(); }))
        << "the book did not fill again";
    const std::string modeName = LoadResString(3531);
    ASSERT_FALSE(modeName.empty());
    EXPECT_TRUE(PumpLive([&] {
        return l2->windowTitle().toStdString().find("[MSFT] - " + modeName) != std::string::npos;
    }, 3000)) << "the caption: " << l2->windowTitle().toStdString();
    EXPECT_EQ(modeItems(), (Items{{false, true}, {false, false}, {false, false}, {true, false}}));

    // Every side button shows its whole text inside it, the two narrow ones on two lines.
    for (int id : {1219, 1220, 1331, 1550, 1551}) {
        QPushButton* b = l2->EntryBar()->SideButtonWidget(id);
        ASSERT_TRUE(b->isVisible()) << id;
        EXPECT_TRUE(tvl::level2::ButtonTextFits(b->text(), b->font(), b->size()))
            << id << " \"" << b->text().toStdString() << "\" in " << b->width() << "x" << b->height();
    }
    // Nothing of the row lies over them: the quantity field starts after their anchor.
    const QWidget* anchor = l2->EntryBar()->SideButtonWidget(1550)->parentWidget();
    EXPECT_GE(FindCtrl(l2->EntryBar(), 1307)->x(), anchor->x() + anchor->width())
        << "the quantity field covers the right-hand side button";
    EXPECT_EQ(l2->EntryBar()->SideButtonWidget(1551)->text().toStdString(), "SSHRT\nEX");
    EXPECT_EQ(l2->EntryBar()->SideButtonWidget(1550)->text().toStdString(), "BUY\nCVR");
    tvltest::SaveScreenshot(l2, "level2_book_mode_exempt_live");

    // The current mode back from the menu: the caption loses the mode's name; it is saved.
    ASSERT_TRUE(ClickContextCommand(l2, 33158)) << "no enabled 33158 in the book's menu";
    EXPECT_TRUE(PumpLive([&] { return l2->BookMode() == 5; }, 3000));
    EXPECT_TRUE(PumpLive([&] { return !book.Rows(Side::Bid).empty() && !book.Rows(Side::Ask).empty(); }));
    EXPECT_TRUE(PumpLive([&] { return l2->windowTitle().toStdString().find(modeName) == std::string::npos; }, 3000))
        << "the caption: " << l2->windowTitle().toStdString();
    EXPECT_TRUE(l2->windowTitle().contains("[MSFT]"));
    EXPECT_EQ(modeItems(), (Items{{false, false}, {false, false}, {false, false}, {true, true}}));
}

// The order entry's global options changed in the settings reach a window already open: the
// Cover and Exempt buttons come with the exempt option and the buy side moves to the left.
TEST_F(LevelTwoWindowLive, ChangedOrderEntryOptionsReachAnOpenWindow)
{
    global.GlobalSettings()->ExemptBtn = false;
    global.GlobalSettings()->BuyOnLeft = false;
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    auto button = [&](int id) { return l2->EntryBar()->SideButtonWidget(id); };
    EXPECT_FALSE(button(1550) != nullptr && button(1550)->isVisible());
    EXPECT_GT(button(tvl::level2::kBuyBtn)->x(), button(tvl::level2::kSellBtn)->x());

    global.GlobalSettings()->ExemptBtn = true;
    global.GlobalSettings()->BuyOnLeft = true;
    global.Frames().BroadcastSettingsChanged(0, 0);
    PumpLive([] { return false; }, 200);
    for (int id : {1219, 1220, 1331, 1550, 1551})
        EXPECT_TRUE(button(id) != nullptr && button(id)->isVisible()) << id;
    // Cover, Buy, Sell, Short, Exempt from the left.
    EXPECT_LT(button(1550)->x(), button(tvl::level2::kBuyBtn)->x());
    EXPECT_LT(button(tvl::level2::kBuyBtn)->x(), button(tvl::level2::kSellBtn)->x());
    EXPECT_LT(button(tvl::level2::kShortBtn)->x(), button(1551)->x());
}

// The station's fourth flag word reaches the book's rules (duplicate exchange rows, the books that
// uncross) of a window opened from the menu, and a new station configuration brings it again.
TEST_F(LevelTwoWindowLive, TheStationsFourthFlagWordReachesTheBook)
{
    const std::uint32_t kept = global.m_StationCfg.Features[3];
    global.m_StationCfg.Features[3] = kept | 0x40000u;
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    EXPECT_NE(l2->View()->Book().options.stationFlags4 & 0x40000u, 0u);
    global.m_StationCfg.Features[3] = kept & ~0x40000u;
    CStationConfigMsg config;
    l2->OnSubscribedData(&config, nullptr);
    EXPECT_EQ(l2->View()->Book().options.stationFlags4 & 0x40000u, 0u);
    global.m_StationCfg.Features[3] = kept;
}

// The currency box of the entry bar's second row follows the station's currency permission when a
// new station configuration takes it away: disabled, with no currency chosen.
TEST_F(LevelTwoWindowLive, ANewStationConfigurationTakesTheCurrencyBoxAway)
{
    const std::uint32_t kept = global.m_StationCfg.Features[1];
    global.m_StationCfg.Features[1] = kept | 0x8000u;
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    l2->EntryBar()->SetExtendedRow(true);
    auto* currency = qobject_cast<QComboBox*>(FindCtrl(l2->EntryBar(), static_cast<int>(tvl::level2::L2Ctl::Currency)));
    ASSERT_NE(currency, nullptr);
    EXPECT_TRUE(currency->isEnabled());
    if (currency->count() == 0)
        currency->addItem(QStringLiteral("USD"));
    currency->setCurrentIndex(0);
    global.m_StationCfg.Features[1] = kept & ~0x8000u;
    CStationConfigMsg config;
    l2->OnSubscribedData(&config, nullptr);
    EXPECT_FALSE(currency->isEnabled());
    EXPECT_EQ(currency->currentIndex(), -1);
    global.m_StationCfg.Features[1] = kept;
}

// A participant quote that names its exchange only by letter files under the exchange's name.
TEST_F(LevelTwoWindowLive, AParticipantQuoteByExchangeLetterShowsTheExchangesName)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    CQuoteMsg q;
    q.Sym = "MSFT";
    q.QuoteType = '2';
    q.Market = 'X';
    q.BidPrice = 1.00;
    q.BidSize = 100;
    q.AskPrice = 500.00;
    q.AskSize = 100;
    q.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
    q.UpdateTime = "093001";
    q.SetSourceNo(127);
    l2->OnSubscribedData(&q, nullptr);
    EXPECT_NE(l2->View()->Book().FindKey(Side::Bid, "NQPX"), nullptr);
    EXPECT_EQ(l2->View()->Book().FindKey(Side::Bid, "X"), nullptr);
}

// A saved layout writes the window's own numbered section; loading it closes the window and opens
// it again from that section with the symbol and the bars it had.
TEST_F(LevelTwoWindowLive, SavedLayoutReopensTheWindowWithItsSettings)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    l2->OnCommand(33104);  // the status bar off
    l2->OnCommand(33161);  // the open-orders bar on
    l2->OnFrameCommand(CBaseFrame::ID_TOPMOST);
    l2->OnFrameCommand(CBaseFrame::ID_FOLLOW_ALL);  // the link target
    std::filesystem::create_directories(dir.path() / "Layouts");
    const std::string layout = ".\\Layouts\\depth.lyt";
    auto& layouts = global.Windows().Layouts();
    layouts.BeginLayoutChange(layout);
    ASSERT_TRUE(PumpLive([&] { return !layouts.IsChanging(); }, 5000)) << "the layout was not saved";
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-1", "Symbol", "", ".\\$TvlLast.ini"), "MSFT");
    EXPECT_EQ(GetPrivateProfileString("LevelTwo-1", "DialogBars", "", ".\\$TvlLast.ini"), "1,1,1,1,0,0,0,0,0");

    QPointer<CLevelTwoFrame> old(l2);
    layouts.LoadLayout(layout);
    ASSERT_TRUE(PumpLive([&] { return old.isNull(); }, 5000)) << "loading the layout left the old window";
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CLevelTwoFrame>(global) != nullptr; }, 5000))
        << "the layout did not reopen the Level 2 window";
    l2 = OpenFrameOf<CLevelTwoFrame>(global);
    EXPECT_EQ(l2->m_strSection, "LevelTwo-1");
    EXPECT_TRUE(l2->StatusBar()->isHidden());
    EXPECT_FALSE(l2->OpenOrders()->isHidden());
    EXPECT_EQ(l2->View()->Symbol(), "MSFT");
    EXPECT_TRUE(l2->m_bTopmost && l2->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "it lost its place on top";
    EXPECT_EQ(tvl::frames::GetFrameList()->m_pFollowAllWnd, l2) << "it is no longer the link target";
    auto& book = l2->View()->Book();
    EXPECT_TRUE(PumpLive([&] { return !book.Rows(Side::Bid).empty(); })) << "the reopened window has no book";
    tvltest::SaveScreenshot(l2, "level2_layout_reopened_live");
}

// F3 in the quantity field sends the hotkey's buy; F9, the cancel action, cancels it: both reach the
// server, and the order shows in the open-orders bar until it is cancelled.
TEST_F(LevelTwoWindowLive, SendHotkeyBuysAndTheCancelActionCancelsOnTheWire)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    l2->OnCommand(33161);
    QWidget* qty = FindCtrl(l2->EntryBar(), 1307);
    ASSERT_NE(qty, nullptr);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F3);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; }))
        << "the hotkey's order did not reach the server; the last box: " << answers.LastText();
    const std::string sent = ServerOrders().front();
    EXPECT_NE(sent.find("MSFT"), std::string::npos) << sent;
    ASSERT_TRUE(PumpLive([&] { return OpenBuys("MSFT").size() == 1; })) << "no acknowledged buy in the cache";
    const int id = OpenBuys("MSFT").front()->RecordId;
    EXPECT_TRUE(PumpLive([&] { return l2->OpenOrders()->Model().Find(id) != nullptr; }))
        << "the open-orders bar does not show the order";
    tvltest::SaveScreenshot(l2, "level2_hotkey_sent_live");

    // Away to another symbol and back (Backspace empties the box first): the window reads the open
    // order back from the cache into its open-orders bar.
    QComboBox* box = l2->LevelOneBar()->SymbolBox();
    auto retype = [&](const char* symbol) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Backspace);
        ASSERT_TRUE(box->currentText().isEmpty()) << "Backspace left " << box->currentText().toStdString();
        tvltest::TypeSymbol(box, symbol);
    };
    retype("IBM");
    ASSERT_TRUE(PumpLive([&] { return l2->View()->Symbol() == "IBM"; }, 3000));
    EXPECT_EQ(l2->OpenOrders()->Model().Find(id), nullptr);
    retype("MSFT");
    EXPECT_TRUE(PumpLive([&] { return l2->OpenOrders()->Model().Find(id) != nullptr; }, 3000))
        << "the open order did not come back with the symbol";

    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 2; }))
        << "the cancel action sent nothing; the last box: " << answers.LastText();
    EXPECT_NE(ServerOrders().back().find(std::to_string(id)), std::string::npos)
        << "the cancel names another order: " << ServerOrders().back();
    EXPECT_TRUE(PumpLive([&] { return OpenBuys("MSFT").empty(); })) << "the cancelled order stayed open";
}

// A click on the best bid line fills the ticket with its price. A buy under the market sent with
// the Buy button is acknowledged and shows as an own line of the bid side and in the open-orders
// bar; the bar's change dialog raises its quantity and its red "x" cancels it, both acknowledged,
// and the own line leaves. A second buy changed to a price through the ask is filled and leaves.
TEST_F(LevelTwoWindowLive, BookClickTicketAndOpenOrdersBarChangeCancelAndFillOnTheWire)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    l2->View()->Settings().IncludeOrders = true;  // the book page's "include own orders"
    l2->OnCommand(33161);                        // the open-orders bar on
    ASSERT_FALSE(l2->OpenOrders()->isHidden());
    ASSERT_TRUE(PumpLive([&] { return !l2->Account().empty() && l2->Account() != " "; }))
        << "the window took no account";
    auto& book = l2->View()->Book();
    l2->OnFastTick();

    // The BATS book's lines come with 2 decimals and stand level with the 4-decimal books' lines.
    ASSERT_TRUE(PumpLive([&] {
        for (const CBidAskRow* r : book.Rows(Side::Bid))
            if (r->m_strMaker == "BAB")
                return true;
        return false;
    })) << "no BATS book line";
    for (const CBidAskRow* r : book.Rows(Side::Bid)) {
        if (r->m_strMaker != "BAB")
            continue;
        EXPECT_EQ(r->m_nDecimals, 2);
        const bool level = std::any_of(book.Rows(Side::Bid).begin(), book.Rows(Side::Bid).end(), [&](const CBidAskRow* o) {
            return o->m_strMaker == "ARB" && o->m_nDecimals == 4 && std::abs(o->PriceValue() - r->PriceValue()) < 1e-9;
        });
        EXPECT_TRUE(level) << "the BATS line at " << r->PriceValue() << " has no ARCA line beside it";
        break;
    }

    // The ticket from the book's best bid line on the grid (the station's flags hide an exchange's
    // book lines where its own quote line stands).
    const CBidAskRow* best = nullptr;
    for (const CL2Row& link : l2->View()->Links(Side::Bid))
        if (link.m_pRow != nullptr) {
            best = link.m_pRow;
            break;
        }
    ASSERT_NE(best, nullptr) << "the bid grid shows no line";
    const double bestBid = best->PriceValue();
    const QPoint at = LinePoint(l2, Side::Bid, best, tvl::level2::CLevelTwoView::kPrice);
    ASSERT_GE(at.x(), 0) << "the best bid line is not on the grid";
    QTest::mouseClick(GridPort(l2, Side::Bid), Qt::LeftButton, {}, at);
    EXPECT_NEAR(::StringToDouble(l2->EntryBar()->Text(L2Ctl::Price)), bestBid, 1e-9)
        << l2->EntryBar()->Text(L2Ctl::Price);

    // A resting buy under the market.
    ASSERT_TRUE(PickFirstDestination(l2)) << "the window offers no destination";
    Type(FindCtrl(l2->EntryBar(), 1307), "100");
    Type(FindCtrl(l2->EntryBar(), 1178), tvl::DoubleToF(bestBid - 0.50, 2));
    QTest::mouseClick(l2->EntryBar()->SideButtonWidget(tvl::level2::kBuyBtn), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; }))
        << "the buy did not reach the server; the last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return OpenBuys("MSFT").size() == 1; })) << "no acknowledged buy in the cache";
    const int id = OpenBuys("MSFT").front()->RecordId;
    const std::string key = "TVL_" + std::to_string(id);
    EXPECT_TRUE(PumpLive([&] { return book.FindKey(Side::Bid, key) != nullptr; })) << "no own line in the book";
    ASSERT_TRUE(PumpLive([&] { return l2->OpenOrders()->Model().Find(id) != nullptr; }))
        << "the open-orders bar does not show the order";
    l2->OnFastTick();
    tvltest::SaveScreenshot(l2, "level2_own_order_live");

    // 100 to 300 from the bar's change dialog.
    ChangeShownOrder(l2, 300, tvl::DoubleToF(bestBid - 0.50, 2));
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 2; }))
        << "the change did not reach the server; the last box: " << answers.LastText();
    EXPECT_TRUE(PumpLive([&] { return CachedOrder(id) != nullptr && CachedOrder(id)->Qty == 300; }))
        << "the server did not acknowledge the change";
    EXPECT_TRUE(PumpLive([&] {
        const CBidAskRow* own = book.FindKey(Side::Bid, key);
        return own != nullptr && own->m_nSize == 300;
    })) << "the own line did not take the new quantity";

    // The red "x" cancels it, in a later second than the change (the sender refuses a second
    // request on one order within the same second, as the trader would see).
    const std::time_t changed = std::time(nullptr);
    ASSERT_TRUE(PumpLive([&] { return std::time(nullptr) != changed; }, 3000));
    QTableWidget* list = l2->OpenOrders()->List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0, 0)).center());
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 3; }))
        << "the cancel did not reach the server; the last box: " << answers.LastText();
    EXPECT_TRUE(PumpLive([&] { return OpenBuys("MSFT").empty(); })) << "the cancelled order stayed open";
    EXPECT_TRUE(PumpLive([&] { return book.FindKey(Side::Bid, key) == nullptr; })) << "the own line stayed";

    // A second resting buy, changed through the ask: filled, it leaves the book and the bar.
    ASSERT_TRUE(PickFirstDestination(l2));
    Type(FindCtrl(l2->EntryBar(), 1307), "100");
    Type(FindCtrl(l2->EntryBar(), 1178), tvl::DoubleToF(bestBid - 0.50, 2));
    QTest::mouseClick(l2->EntryBar()->SideButtonWidget(tvl::level2::kBuyBtn), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return OpenBuys("MSFT").size() == 1; }))
        << "the second buy was not acknowledged; orders on the wire: " << ServerOrders().size()
        << "; the last box: " << answers.LastText();
    const int second = OpenBuys("MSFT").front()->RecordId;
    const std::string secondKey = "TVL_" + std::to_string(second);
    ASSERT_TRUE(PumpLive([&] { return book.FindKey(Side::Bid, secondKey) != nullptr; }));
    ASSERT_TRUE(PumpLive([&] { return l2->OpenOrders()->Model().Find(second) != nullptr; }));
    answers.Queue(IDYES);  // a price through the market may be questioned
    ChangeShownOrder(l2, 100, tvl::DoubleToF(l2->QuoteFacts().ask + 0.50, 2));
    EXPECT_TRUE(PumpLive([&] { return OpenBuys("MSFT").empty(); }, 5000)) << "the marketable change was not filled";
    EXPECT_TRUE(PumpLive([&] { return book.FindKey(Side::Bid, secondKey) == nullptr; })) << "the filled line stayed";
    EXPECT_TRUE(PumpLive([&] { return l2->Position() == 100; }, 5000)) << "the fill did not reach the position";
    l2->OnFastTick();
    tvltest::SaveScreenshot(l2, "level2_filled_live");
    EXPECT_TRUE(CloseAndWait(l2));
}

// The hotkey-button editor (33218) puts the station's "Buy 100 under" hotkey on the bar; a click on
// its button sends the hotkey's buy at once (its route), which the server acknowledges and the
// open-orders bar shows.
TEST_F(LevelTwoWindowLive, HotkeyButtonFromTheEditorSendsItsOrder)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    l2->OnCommand(33161);  // the open-orders bar on
    bool onBar = false;
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr) << "no hotkey-button editor";
        auto* offered = qobject_cast<QListWidget*>(FindCtrl(dlg, 2095));
        ASSERT_NE(offered, nullptr);
        for (int i = 0; i < offered->count(); ++i)
            if (offered->item(i)->text().contains("Buy 100 under"))
                offered->setCurrentRow(i);
        QTest::mouseClick(qobject_cast<QPushButton*>(FindCtrl(dlg, 1090)), Qt::LeftButton);
        onBar = qobject_cast<QTreeWidget*>(FindCtrl(dlg, 2098))->topLevelItemCount() == 1;
        QTest::mouseClick(qobject_cast<QPushButton*>(FindCtrl(dlg, IDOK)), Qt::LeftButton);
        if (dlg->isVisible())
            qobject_cast<QDialog*>(dlg)->reject();
    });
    l2->OnCommand(33218);
    ASSERT_TRUE(onBar) << "the editor did not offer the station's hotkey";
    ASSERT_FALSE(l2->HkButtonBar()->isHidden()) << "the bar did not show after OK";
    auto* button = qobject_cast<QPushButton*>(FindCtrl(l2->HkButtonBar(), 1868));
    ASSERT_NE(button, nullptr) << "no button in the first slot";
    EXPECT_EQ(button->text().toStdString(), "Buy 100 under");
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; }))
        << "the button's order did not reach the server; the last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return OpenBuys("MSFT").size() == 1; })) << "no acknowledged buy in the cache";
    const int id = OpenBuys("MSFT").front()->RecordId;
    EXPECT_TRUE(PumpLive([&] { return l2->OpenOrders()->Model().Find(id) != nullptr; }))
        << "the open-orders bar does not show the order";
    l2->OnFastTick();
    tvltest::SaveScreenshot(l2, "level2_hotkey_button_live");
    EXPECT_TRUE(CloseAndWait(l2));
}

// The station's destination defaults give BLUE, the window's first destination, a minimum of 100.
struct LevelTwoReserveLive : LevelTwoWindowLive {
    void SetUp() override
    {
        dir.write("$TvlDestInfo.dat", "1=*~2=E~\n1=BLUE~2=E~5=100~\n");
        LevelTwoWindowLive::SetUp();
    }
};

// F4 opens the reserve ticket over the entry bar's order; its minimum quantity (over the
// destination's), the locate and the received time the trader types go out on the buy its Buy
// button sends, the times as "HHMMSS".
TEST_F(LevelTwoReserveLive, ReserveTicketFromItsHotkeySendsItsMinimumAndLocateOnTheWire)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    ASSERT_TRUE(PumpLive([&] { return !l2->Account().empty() && l2->Account() != " "; }))
        << "the window took no account";
    ASSERT_TRUE(PickFirstDestination(l2));
    Type(FindCtrl(l2->EntryBar(), 1178), "1.00");
    QWidget* qty = FindCtrl(l2->EntryBar(), 1307);
    Type(qty, "300");
    bool drove = false;
    std::string label;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(PumpLive([] { return QApplication::activeModalWidget() != nullptr; }, 3000));
        QWidget* dlg = QApplication::activeModalWidget();
        label = qobject_cast<QLabel*>(FindCtrl(dlg, 1687))->text().toStdString();
        Type(FindCtrl(dlg, 1387), "200");
        Type(FindCtrl(dlg, 1458), "LOCB");
        Type(FindCtrl(dlg, 1608), "300");
        const QDate today = QDate::currentDate();
        qobject_cast<QDateTimeEdit*>(FindCtrl(dlg, 2094))->setDateTime(QDateTime(today, QTime(9, 31, 15)));
        auto* rcvd = qobject_cast<QCheckBox*>(FindCtrl(dlg, 1752));
        rcvd->setFocus();
        QTest::keyClick(rcvd, Qt::Key_Space);
        EXPECT_TRUE(rcvd->isChecked());
        qobject_cast<QDateTimeEdit*>(FindCtrl(dlg, 2093))->setDateTime(QDateTime(today, QTime(9, 30, 5)));
        tvltest::SaveScreenshot(dlg, "level2_reserve_ticket_live");
        drove = true;
        QTest::mouseClick(qobject_cast<QPushButton*>(FindCtrl(dlg, 1441)), Qt::LeftButton);
        if (dlg->isVisible())
            static_cast<QDialog*>(dlg)->reject();
    });
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F4);
    ASSERT_TRUE(drove) << "F4 opened no ticket";
    EXPECT_EQ(label, LoadResString(6100));
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; }))
        << "the ticket sent nothing; the last box: " << answers.LastText();
    const std::string sent = ServerOrders().front();
    const auto field = [&](MsgTags tag) {
        const std::string key = "~" + std::to_string(static_cast<int>(tag)) + "=";
        const auto at = sent.find(key);
        return at == std::string::npos ? std::string()
                                       : sent.substr(at + key.size(), sent.find('~', at + key.size()) - at - key.size());
    };
    EXPECT_EQ(field(MsgTags::Side), "B") << sent;
    EXPECT_EQ(field(MsgTags::Qty), "300") << sent;
    EXPECT_EQ(field(MsgTags::MinQty), "200") << sent;
    EXPECT_EQ(field(MsgTags::LocateBroker), "LOCB") << sent;
    EXPECT_EQ(field(MsgTags::LocateQty), "300") << sent;
    EXPECT_EQ(field(MsgTags::LocateTime), "093115") << sent;
    EXPECT_EQ(field(MsgTags::OrderRcvdTime), "093005") << sent;
    EXPECT_EQ(field(MsgTags::Dest), "BLUE") << sent;
    EXPECT_TRUE(PumpLive([&] { return OpenBuys("MSFT").size() == 1; })) << "the reserve buy was not acknowledged";
}


// The book fed by the server's walk for a while: every line moves with the market, so the best bid
// of the book stays under its best ask the whole time, and no line keeps the time of its first
// update once the feed has moved on. A step of the walk reaches the window in two parts, the makers'
// quotes and then the books' lines, and the queue's drain may take the first part while the second
// still gathers: between them one side's new line can stand against the other side's old one. The
// window draws at its tick, after taking what gathers, so a cross counts once it outlasts that.
TEST_F(LevelTwoWindowLive, AFedBookIsNeverCrossedAndEveryLineKeepsItsLastTime)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "Level 2 did not open with a book";
    auto& book = l2->View()->Book();
    auto digits = [](const std::string& t) {
        std::string d;
        for (char ch : t)
            if (ch >= '0' && ch <= '9')
                d += ch;
        return d;
    };
    // Lines of the books come with 2 and 4 decimals: compared as prices.
    auto best = [&](Side s) {
        double p = s == Side::Bid ? 0.0 : 1e18;
        for (const CBidAskRow* r : book.Rows(s))
            if (r && r->m_nPrice != tvl::level2::kNoPrice && r->m_nPrice > 0 && !r->m_bOwnOrder)
                p = s == Side::Bid ? std::max(p, r->PriceValue()) : std::min(p, r->PriceValue());
        return p;
    };
    // The times the lines showed first; a line that still shows one at the end never moved on.
    std::set<std::string> firstTimes;
    for (Side s : {Side::Bid, Side::Ask})
        for (const CBidAskRow* r : book.Rows(s))
            if (r)
                firstTimes.insert(digits(r->m_strTime));
    QElapsedTimer soak;
    soak.start();
    int samples = 0;
    while (soak.elapsed() < 20000) {
        PumpLive([] { return false; }, 250);
        const auto crossed = [&] {
            const auto b = best(Side::Bid), a = best(Side::Ask);
            return b > 0 && a < 1e18 && b >= a;
        };
        ++samples;
        if (crossed())
            PumpLive([] { return false; }, 150);
        const auto bid = best(Side::Bid), ask = best(Side::Ask);
        if (crossed()) {
            std::string lines;
            for (Side s : {Side::Bid, Side::Ask})
                for (const CBidAskRow* r : book.Rows(s))
                    if (r && r->m_nPrice != tvl::level2::kNoPrice && (s == Side::Bid ? r->PriceValue() >= ask : r->PriceValue() <= bid))
                        lines += " " + r->m_strMaker + "@" + std::to_string(r->PriceValue()) + "/" + r->m_strTime;
            FAIL() << "the book is crossed after " << soak.elapsed() << " ms: " << bid << " over " << ask << ";" << lines;
        }
    }
    EXPECT_GT(samples, 40);
    int stale = 0, lines = 0;
    for (Side s : {Side::Bid, Side::Ask})
        for (const CBidAskRow* r : book.Rows(s))
            if (r && r->m_nPrice != tvl::level2::kNoPrice && !r->m_bOwnOrder && !r->m_strTime.empty()) {
                ++lines;
                stale += firstTimes.count(digits(r->m_strTime)) != 0;
            }
    EXPECT_GT(lines, 4);
    EXPECT_EQ(stale, 0) << stale << " of " << lines << " lines still show their first time";
    tvltest::SaveScreenshot(l2, "level2_live_fed_book");
}

// A price that is not a number is refused with the price message under the window's own caption
// before any confirmation, and nothing reaches the server.
TEST_F(LevelTwoWindowLive, APriceThatIsNoNumberIsRefusedBeforeTheConfirmation)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr) << "the Level 2 window did not open with a book";
    ASSERT_TRUE(PumpLive([&] { return !l2->Account().empty() && l2->Account() != " "; })) << "the window took no account";
    ASSERT_TRUE(PickFirstDestination(l2)) << "the window offers no destination";
    for (const char* bad : {"1a2.5x", "182.5x"}) {
        Type(FindCtrl(l2->EntryBar(), 1307), "100");
        Type(FindCtrl(l2->EntryBar(), 1178), bad);
        const std::string typed = l2->EntryBar()->Text(tvl::level2::L2Ctl::Price);
        if (typed != bad) {
            // The price spin combo refuses the other characters as they are typed: it holds a number.
            EXPECT_TRUE(!typed.empty() && std::all_of(typed.begin(), typed.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
            })) << bad << " became " << typed;
            continue;
        }
        answers.Clear();
        answers.Queue(IDYES);
        const std::size_t before = ServerOrders().size();
        QTest::mouseClick(l2->EntryBar()->SideButtonWidget(tvl::level2::kBuyBtn), Qt::LeftButton);
        PumpLive([] { return false; }, 500);
        const auto boxes = answers.Boxes();
        ASSERT_EQ(boxes.size(), 1u) << bad << ": " << answers.LastText();
        EXPECT_EQ(boxes.front().text, "The price is not valid.") << bad;
        EXPECT_EQ(boxes.front().caption, "Order Entry");
        EXPECT_EQ(ServerOrders().size(), before) << bad << " reached the server";
    }
}

// A Level 2 window narrower than its order row shows its account whole ("DEMO-CASH" had read
// "DEMO-C"): the row keeps each box at the width its text needs and the window cuts the row's end,
// so the account box stands inside the window, apart from its neighbours, its field holding the
// account's text in its font (the line edit's cursor runs over the account's whole width, as it does
// only for an unscrolled text).
TEST_F(LevelTwoWindowLive, ASmallWindowShowsItsAccountWhole)
{
    CLevelTwoFrame* l2 = OpenLevelTwo("MSFT");
    ASSERT_NE(l2, nullptr);
    auto* acct = FindCtrlAs<QComboBox>(l2, 1160);
    ASSERT_TRUE(acct && acct->lineEdit());
    ASSERT_TRUE(PumpLive([&] { return !acct->currentText().isEmpty(); })) << "no account in the box";
    // Narrower than the whole row: the window ends just past the account box as it stands at the
    // window's opening width, so the destination and time-in-force boxes after it lack room.
    PumpLive([] { return false; }, 200);
    const int accountEnd = acct->mapTo(l2, QPoint(acct->width(), 0)).x();
    l2->resize(accountEnd + 12, 260);
    PumpLive([] { return false; }, 300);
    ASSERT_LT(l2->width(), l2->EntryBar()->minimumSizeHint().width()) << "the window holds the whole row";
    QLineEdit* edit = acct->lineEdit();
    const QString name = acct->currentText();
    edit->home(false);
    const int first = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->end(false);
    const int last = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    EXPECT_EQ(last - first, edit->fontMetrics().horizontalAdvance(name)) << name.toStdString() << " is scrolled";
    // The field the box leaves for its text, at the width the row gave it.
    EXPECT_GE(tvlgui::ComboTextRoom(acct), acct->fontMetrics().horizontalAdvance(name) + 2)
        << name.toStdString() << " is cut: the box is " << acct->width() << " wide, at least " << acct->minimumWidth()
        << ", with " << acct->count() << " entries";
    const QRect inWindow(acct->mapTo(l2, QPoint(0, 0)), acct->size());
    EXPECT_LE(inWindow.right(), l2->width()) << "the account box runs off the window (" << l2->width() << " wide)";
    // The boxes beside it on the row stand apart from it: the price before, the destination after.
    for (int id : {1178, 1162}) {
        auto* next = FindCtrlAs<QComboBox>(l2, id);
        ASSERT_NE(next, nullptr) << id;
        const QRect r(next->mapTo(l2, QPoint(0, 0)), next->size());
        EXPECT_FALSE(r.intersects(inWindow)) << "box " << id << " lies over the account box";
    }
    tvltest::SaveScreenshot(l2, "level2_small_account_whole");
}
