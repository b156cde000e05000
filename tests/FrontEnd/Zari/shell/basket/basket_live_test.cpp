// The basket window as the program opens it against the test server program on 127.0.0.1: a file
// opened through the window's menu, a basket sent from the strip's values, and a long send
// cancelled midway; what the server holds and what the window shows.
#include "FrontEnd/Zari/basket/BasketFile.h"
#include "FrontEnd/Zari/basket/ui/BasketFrame.h"
#include "FrontEnd/Zari/basket/ui/BasketListDlg.h"
#include "FrontEnd/Zari/basket/ui/BasketPaneView.h"
#include "FrontEnd/Zari/basket/ui/BasketSettingsDlg.h"
#include "FrontEnd/Zari/basket/ui/BasketTemplatesDlg.h"
#include <QTableWidget>
#include "FrontEnd/Zari/basket/ui/BasketTopView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/basket/BasketMenu.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QContextMenuEvent>
#include <QPointer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QDropEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using tvl::basket::CBasketFrame;
using tvl::basket::CBasketTopView;
using tvltest::PumpLive;

struct BasketLive : tvltest::LiveZariTest {
    BasketLive()
    {
        needsCache = true;
        server.requestLog = (dir.path() / "requests.log").string();
    }

    std::filesystem::path WriteBasketFile(const std::string& name, const std::string& text, bool tagged)
    {
        std::filesystem::create_directories(dir.path() / "Baskets");
        const auto path = dir.path() / "Baskets" / name;
        std::ofstream out(path, std::ios::binary);
        out << (tagged ? tvl::basket::EncodeFileText(text) : text);
        return path;
    }

    CBasketFrame* OpenWindow()
    {
        EXPECT_TRUE(tvltest::ClickMenuCommand(frame, 33239));
        CBasketFrame* w = nullptr;
        PumpLive([&] { return (w = tvltest::OpenFrameOf<CBasketFrame>(global)) != nullptr; });
        if (w) {
            w->resize(1100, 520);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << "the basket window was not shown";
        }
        return w;
    }

    void SelectRow(CBasketTopView* top, int row)
    {
        QTableView* grid = top->Grid();
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    std::vector<const COrderUpdateItem*> BasketOrders(const std::string& sym)
    {
        std::vector<const COrderUpdateItem*> out;
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->BasketRecordId > 0 && (sym.empty() || o->Sym == sym))
                out.push_back(o.get());
        return out;
    }

    int BasketAnnouncements() const
    {
        std::ifstream in(server.requestLog);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.rfind("152 ", 0) == 0;
        return n;
    }

    // Whether the last basket announcement the server heard carries the field tag=value.
    bool AnnouncedField(int tag, const std::string& value) const
    {
        std::ifstream in(server.requestLog);
        std::string last;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("152 ", 0) == 0)
                last = line;
        const std::string field = std::to_string(tag) + "=" + value + "~";
        for (std::size_t at = last.find(field); at != std::string::npos; at = last.find(field, at + 1))
            if (at > 0 && (last[at - 1] == '~' || last[at - 1] == ' '))
                return true;
        return false;
    }
};

} // namespace

TEST_F(BasketLive, AFileOpenedFromTheMenuIsSentAsOneBasketAndAnOrderPerValidLine)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; }));
    const auto file = WriteBasketFile("Tech.txt",
                                      "12=1.00~13=100~\n"
                                      "1=MSFT~2=BUY~3=DEMO-CASH~4=BLUE~5=DAY~6=190~8=100~21=0~20=0~19=0~\n"
                                      "1=IBM~2=<Default>~3=<Default>~4=<Default>~5=<Default>~6=<Default>~8=200~21=0~20=0~19=0~\n"
                                      "1=NOSHARES~8=0~21=0~20=0~19=0~\n",
                                      true);
    CBasketFrame* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    tvltest::OpenBasketFile(w, file);
    CBasketTopView* top = w->TopView();
    ASSERT_TRUE(PumpLive([&] { return top->Grid()->model()->rowCount() == 1; })) << "the basket did not open";
    EXPECT_EQ(top->Grid()->model()->index(0, 0).data().toString(), "Tech");

    // The trader fills the strip for the lines that take the window's values, then sends.
    tvltest::TypeInto(FindCtrl(top, CBasketTopView::IDC_ACCT), "DEMO-CASH");
    tvltest::TypeInto(FindCtrl(top, CBasketTopView::IDC_DEST), "BLUE");
    tvltest::TypeInto(FindCtrl(top, CBasketTopView::IDC_PRICE), "185.5");
    auto* tif = FindCtrlAs<QComboBox>(top, CBasketTopView::IDC_TIF);
    ASSERT_GE(tif->findText("DAY"), 0);
    tif->setCurrentIndex(tif->findText("DAY"));
    SelectRow(top, 0);
    ASSERT_TRUE(top->SendButton()->isEnabled());
    EXPECT_EQ(top->Grid()->model()->index(0, 3).data().toString(), "300") << "shares of the two lines that have any";
    answers.Clear();
    answers.SetDefault(IDYES);  // the gate's price questions
    QTest::mouseClick(top->SendButton(), Qt::LeftButton);

    ASSERT_TRUE(PumpLive([&] { return BasketOrders("").size() == 2; })) << "the server holds no basket orders; boxes: " << [&] {
        std::string all;
        for (const auto& b : answers.Boxes())
            all += "[" + b.text + "] ";
        return all;
    }();
    const auto msft = BasketOrders("MSFT");
    const auto ibm = BasketOrders("IBM");
    ASSERT_EQ(msft.size(), 1u);
    ASSERT_EQ(ibm.size(), 1u);
    EXPECT_EQ(msft[0]->Qty, 100);
    EXPECT_DOUBLE_EQ(msft[0]->LmtPrice, 190);
    EXPECT_EQ(ibm[0]->Qty, 200);
    EXPECT_EQ(ibm[0]->Acct, "DEMO-CASH");
    EXPECT_EQ(ibm[0]->Dest, "BLUE");
    EXPECT_DOUBLE_EQ(ibm[0]->LmtPrice, 185.5);
    EXPECT_EQ(ibm[0]->Side, 'B');
    EXPECT_EQ(msft[0]->BasketRecordId, ibm[0]->BasketRecordId) << "one basket";
    EXPECT_EQ(BasketAnnouncements(), 1);
    // The announcement counts the basket's three lines and all their shares, the refused line too.
    EXPECT_TRUE(AnnouncedField(514, "3")) << "issues";
    EXPECT_TRUE(AnnouncedField(60, "300")) << "shares";
    // The line that could not go is named in the report.
    bool reported = false;
    for (const auto& box : answers.Boxes())
        reported = reported || box.text.find("NOSHARES\t0") != std::string::npos;
    EXPECT_TRUE(reported);
    // The values follow the quotes on the window's next pass.
    EXPECT_TRUE(PumpLive([&] { return top->Grid()->model()->index(0, 6).data().toString().toDouble() > 0; }))
        << "no value from the quotes";
    tvltest::SaveScreenshot(w, "basket_sent");
}

TEST_F(BasketLive, AnImportedListIsKeptAsABasketAndALongSendCanBeCancelled)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; }));
    std::string list;
    for (int i = 0; i < 500; ++i)
        list += "MSFT,1,BLUE,1.5\n";
    const auto file = WriteBasketFile("big.list.csv", list, false);
    CBasketFrame* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    tvltest::OpenBasketFile(w, file);
    CBasketTopView* top = w->TopView();
    ASSERT_TRUE(PumpLive([&] { return top->Grid()->model()->rowCount() == 1; }));
    EXPECT_EQ(top->Grid()->model()->index(0, 0).data().toString(), "big");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Baskets" / "big.txt")) << "kept in the basket form, under its name";
    EXPECT_EQ(top->Grid()->model()->index(0, 1).data().toString(), "500");

    tvltest::TypeInto(FindCtrl(top, CBasketTopView::IDC_ACCT), "DEMO-CASH");
    auto* tif = FindCtrlAs<QComboBox>(top, CBasketTopView::IDC_TIF);
    tif->setCurrentIndex(tif->findText("DAY"));
    SelectRow(top, 0);
    // Cancel at the second sight of the progress box: the window sends one order a turn of its event
    // loop and the poll fires at most once a turn, so at least one order went between the two sights.
    // The server's replies are not waited for: a slow server must not let the whole send go first.
    bool cancelled = false;
    int sights = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<tvl::dialogs::CCancelDialog*>(t); box && box->isVisible() && !cancelled) {
                if (++sights < 2)
                    return;
                tvltest::SaveScreenshot(w, "basket_sending");
                cancelled = true;
                QTest::keyClick(box, Qt::Key_Escape);
            }
    });
    poll.start();
    answers.SetDefault(IDYES);
    QTest::mouseClick(top->SendButton(), Qt::LeftButton);
    poll.stop();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(top->SendButton()->isEnabled()) << "the window is back for the next send";
    // The window says how many went; exactly those reach the server and come back, none after.
    const std::string said = answers.LastText();
    ASSERT_NE(said.find(" of 500 orders were sent"), std::string::npos) << said;
    const std::size_t went = std::stoul(said);
    EXPECT_GT(went, 0u);
    EXPECT_LT(went, 500u) << "the cancel stopped the orders not yet sent";
    EXPECT_TRUE(PumpLive([&] { return BasketOrders("MSFT").size() >= went; }, 30000))
        << BasketOrders("MSFT").size() << " of the " << went << " orders sent came back";
    QTest::qWait(1000);
    EXPECT_EQ(BasketOrders("MSFT").size(), went) << "orders went after the cancel";
    EXPECT_EQ(BasketAnnouncements(), 1);
}

// The basket list sorts by a heading clicked twice one way and then the other, under an arrow that
// points up over the smallest first and down over the largest first; it pointed the other way.
TEST_F(BasketLive, TheBasketListSortsByAHeadingBothWaysUnderAnArrowThatPointsItsWay)
{
    ASSERT_TRUE(PumpLive([&] { return global.FindDestination("BLUE", 'E') != nullptr; }));
    CBasketFrame* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    tvltest::OpenBasketFile(w, WriteBasketFile("five.list.csv",
                                               "MSFT,1,BLUE,1.5\nIBM,1,BLUE,1.5\nAAPL,1,BLUE,1.5\n"
                                               "CSCO,1,BLUE,1.5\nORCL,1,BLUE,1.5\n",
                                               false));
    tvltest::OpenBasketFile(w, WriteBasketFile("two.list.csv", "MSFT,1,BLUE,1.5\nIBM,1,BLUE,1.5\n", false));
    QTableView* grid = w->TopView()->Grid();
    ASSERT_TRUE(PumpLive([&] { return grid->model()->rowCount() == 2; })) << grid->model()->rowCount();
    QHeaderView* header = grid->horizontalHeader();
    const QPoint lines(header->sectionViewportPosition(1) + 10, header->height() / 2);
    for (const bool ascending : {true, false}) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, lines);
        QApplication::processEvents();
        tvltest::SaveScreenshot(w, ascending ? "basket_list_sorted_up" : "basket_list_sorted_down");
        EXPECT_EQ(grid->model()->index(0, 1).data().toString(), ascending ? "2" : "5");
        EXPECT_EQ(tvltest::DrawnSortArrow(header, 1), ascending ? 1 : -1) << "ascending " << ascending;
    }
}

TEST_F(BasketLive, TheGridsTakeTheFontOfTheWindowsSettings)
{
    {
        std::ofstream ini(dir.path() / "$TvlDef.ini", std::ios::app);
        ini << "\n[Basket-0]\nFontSkinFont=DejaVu Sans,11,1,0,0,0,0,0,0,0,0,0,0,0\n";
    }
    CBasketFrame* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    QTableView* grid = w->TopView()->Grid();
    EXPECT_EQ(grid->font().pointSize(), 11);
    EXPECT_TRUE(grid->font().bold());
    const int row = grid->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(grid->horizontalHeader()->height(), static_cast<int>(row * 1.44)) << "the header is 1.44 rows high";
    // Saved back with the window's settings.
    w->SaveSettings(1);
    std::ifstream in(dir.path() / "$TvlLast.ini");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("FontSkinFont=DejaVu Sans,11,1"), std::string::npos);
}

TEST_F(BasketLive, DeskOrdersDroppedOnTheGridBecomeABasketTiedToTheirRecords)
{
    CBasketFrame* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    CBasketTopView* top = w->TopView();
    QWidget* viewport = top->Grid()->viewport();
    QMimeData data;
    data.setText("_TVL~BUY~IBM~185~300~DEMO-CASH~41~1~DAY~BLUE~|_TVL~SELL~MSFT~190~100~DEMO-CASH~42~0~DAY~<Use Global Default>~");
    const QPoint at = viewport->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    ASSERT_TRUE(enter.isAccepted());
    // The dropped orders are confirmed in the basket dialog before they become a basket.
    bool confirmed = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<tvl::basket::CBasketTemplatesDlg*>(t); d && d->isVisible() && !confirmed) {
                confirmed = true;
                EXPECT_EQ(d->List()->rowCount(), 2);
                // The price type and display columns are headed by their own words.
                EXPECT_EQ(d->List()->horizontalHeaderItem(6)->text().toStdString(), LoadResString(4542));
                EXPECT_EQ(d->List()->horizontalHeaderItem(11)->text().toStdString(), LoadResString(2743));
                tvltest::SaveScreenshot(d, "basket_dialog_headings");
                d->accept();
            }
    });
    poll.start();
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(confirmed) << "no basket dialog for the dropped orders";
    ASSERT_TRUE(PumpLive([&] { return top->Grid()->model()->rowCount() == 1; }));
    const CTemplate& b = *w->Book().Baskets().front();
    EXPECT_EQ(b.Name, "Basket1");
    ASSERT_EQ(b.Lines.size(), 2u);
    EXPECT_TRUE(b.Lines[0]->FromDesk);
    EXPECT_EQ(b.Lines[0]->DeskRecordId, 41);
    EXPECT_EQ(b.Lines[1]->Destination, LoadResString(2694));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Baskets" / "Basket1.txt")) << "kept in its file";
    // The orders pane heads the locate broker by its name, not by a side.
    QStringList heads;
    for (int c = 0; c < w->BotView()->Grid()->columnCount(); ++c)
        if (const QTableWidgetItem* h = w->BotView()->Grid()->horizontalHeaderItem(c))
            heads << h->text();
    EXPECT_TRUE(heads.contains("Locate Broker")) << heads.join("|").toStdString();
    tvltest::SaveScreenshot(w, "basket_desk_drop");
}

namespace {

// A trader whose order settings step quantities by 250 and prices by 0.05.
struct BasketStepsLive : BasketLive {
    void SetUp() override
    {
        for (auto [key, value] : {std::pair{"PriceInc", "0.05"}, std::pair{"QtyInc", "250"}})
            ASSERT_TRUE(WritePrivateProfileString("OES-General", key, value, ".\\$TvlLast.ini"));
        BasketLive::SetUp();
    }
};

// Every entry of a menu and its submenus as "text" lines, submenus indented; a blank text shows.
void MenuLines(QMenu* menu, const std::string& indent, std::vector<std::string>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        out.push_back(indent + a->text().toStdString());
        if (a->menu())
            MenuLines(a->menu(), indent + "  ", out);
    }
}

} // namespace

// The strip's quantity and price fields step by the settings' increments; the headings' menu holds
// the window's two lists, its window commands by state, close and exit; the row menu starts with
// "New Basket".
TEST_F(BasketStepsLive, TheStripStepsByTheSettingsAndTheHeadingsOpenTheWindowMenu)
{
    CBasketFrame* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    CBasketTopView* top = w->TopView();
    auto* qty = FindCtrlAs<QLineEdit>(top, CBasketTopView::IDC_QTY);
    ASSERT_NE(qty, nullptr);
    qty->setFocus();
    qty->selectAll();
    QTest::keyClicks(qty, "1000");
    QTest::keyClick(qty, Qt::Key_Up);
    EXPECT_EQ(qty->text(), "1250") << "the quantity steps by QtyInc";
    auto* price = FindCtrlAs<QComboBox>(top, CBasketTopView::IDC_PRICE);
    ASSERT_TRUE(price && price->lineEdit());
    tvltest::TypeInto(price, "10.00");
    QTest::keyClick(price->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(price->currentText().toDouble(), 10.05) << price->currentText().toStdString();
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(w, "basket_strip_steps");

    QHeaderView* header = top->Grid()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QApplication::sendEvent(header->viewport(), &e);
    QMenu* menu = w->ShownMenu();
    ASSERT_TRUE(menu && PumpLive([&] { return menu->isVisible(); }, 3000)) << "no headings menu";
    std::vector<std::string> lines;
    MenuLines(menu, "", lines);
    auto t = [](unsigned id) { return ::LoadResString(id); };
    const std::vector<std::string> expected{t(2613),        "  " + t(2803), "  " + t(2804), "  " + t(2805),
                                            "  " + t(2806), "  " + t(1647), t(2614),        "  " + t(32860),
                                            "  " + t(2614), t(2615),        "  " + t(2607), "  " + t(2608),
                                            "  " + t(2609), "  " + t(2610), "  " + t(2611), "  " + t(2612),
                                            t(2616),        t(2617)};
    EXPECT_EQ(lines, expected);
    for (const std::string& l : lines)
        EXPECT_NE(l.find_first_not_of(' '), std::string::npos) << "a blank entry";
    for (QAction* a : menu->actions())
        if (a->menu() && a->text().toStdString() == t(2615))
            for (QAction* c : a->menu()->actions())
                if (!c->isSeparator())
                    EXPECT_EQ(c->isEnabled(), c->data().toUInt() != CBaseFrame::SC_RESTORE) << c->text().toStdString();
    tvltest::SaveScreenshot(menu, "basket_headings_menu");
    menu->close();
}

// A layout switch that closes the basket window while its settings dialog is open: the dialog goes
// with the window once, and nothing of the window is touched after.
TEST_F(BasketLive, AWindowClosedUnderItsSettingsDialogGoesOnce)
{
    CBasketFrame* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    const QPointer<CBasketFrame> alive(w);
    bool deleted = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!deleted && alive && QApplication::activeModalWidget() &&
            QApplication::activeModalWidget()->parentWidget() == alive.data()) {
            deleted = true;
            delete alive.data();
        }
    });
    poll.start();
    EXPECT_EQ(tvltest::TriggerBasketCommand(w, CBasketFrame::ID_SETTINGS), 1);
    ASSERT_TRUE(PumpLive([&] { return deleted && !alive && !QApplication::activeModalWidget(); }, 5000));
    poll.stop();
}

namespace {

// A basket file in a folder whose name holds a comma ("Q1,Q2"), and one of the same name outside it.
struct CommaPathLive : BasketLive {
    std::filesystem::path comma, plain;
    void SetUp() override
    {
        BasketLive::SetUp();
        const std::string text = "12=1.00~13=100~\n1=MSFT~2=BUY~3=DEMO-CASH~4=BLUE~5=DAY~6=190~8=100~21=0~20=0~19=0~\n";
        plain = WriteBasketFile("Tech.txt", text, true);
        std::filesystem::create_directories(dir.path() / "Baskets" / "Q1,Q2");
        comma = dir.path() / "Baskets" / "Q1,Q2" / "Tech.txt";
        std::ofstream(comma, std::ios::binary) << tvl::basket::EncodeFileText(text);
    }
    std::string Refusal(const std::filesystem::path& p) const
    {
        return tvl::FormatResText(LoadResString(61906), {p.string()});
    }
};

} // namespace

// The window keeps its open and start-up baskets as comma-separated lists of paths, which would
// split this path and not reopen it at the next start: Open refuses it with a message naming the
// file, and the file outside the folder opens as before.
TEST_F(CommaPathLive, OpenRefusesABasketFileWhosePathHoldsAComma)
{
    CBasketFrame* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    CBasketTopView* top = w->TopView();
    answers.Clear();
    tvltest::OpenBasketFile(w, comma);
    ASSERT_TRUE(PumpLive([&] { return answers.Count() > 0; }, 5000)) << "no message";
    EXPECT_EQ(answers.LastText(), Refusal(comma));
    QTest::qWait(200);
    EXPECT_EQ(top->Grid()->model()->rowCount(), 0) << "the basket opened";

    tvltest::OpenBasketFile(w, plain);
    ASSERT_TRUE(PumpLive([&] { return top->Grid()->model()->rowCount() == 1; })) << "the plain file did not open";
    EXPECT_EQ(top->Grid()->model()->index(0, 0).data().toString(), "Tech");
    tvltest::SaveScreenshot(w, "basket_comma_path_refused");
}

// The start-up list's Add refuses the same path with the same message and leaves it out; the plain
// file is then added as before.
TEST_F(CommaPathLive, TheStartupListRefusesABasketFileWhosePathHoldsAComma)
{
    CBasketFrame* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    using tvl::basket::CBasketListDlg;
    using tvl::basket::CBasketSettingsDlg;
    auto modal = [] { return QApplication::activeModalWidget(); };
    auto fileDialog = []() -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible() && d->isActiveWindow())
                return d;
        return nullptr;
    };
    std::vector<std::string> messages;
    std::vector<std::string> afterComma, afterPlain;
    bool done = false;
    auto lines = [](CBasketListDlg* dlg) {
        std::vector<std::string> out;
        for (int i = 0; i < dlg->List()->count(); ++i)
            out.push_back(dlg->List()->item(i)->text().toStdString());
        return out;
    };
    answers.Clear();
    tvltest::WhenUp(modal, [&](QWidget* settings) {
        auto* use = FindCtrlAs<QCheckBox>(settings, CBasketSettingsDlg::IDC_USE_STARTUP);
        ASSERT_NE(use, nullptr);
        if (!use->isChecked())
            use->click();
        tvltest::WhenUp([&]() -> QWidget* { return qobject_cast<CBasketListDlg*>(modal()); }, [&](QWidget* list) {
            auto* dlg = static_cast<CBasketListDlg*>(list);
            auto add = [&](const std::filesystem::path& p) {
                tvltest::WhenUp(fileDialog, [p](QWidget* d) { tvltest::ChooseFile(*static_cast<QFileDialog*>(d), p.string()); });
                QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, CBasketListDlg::IDC_ADD), Qt::LeftButton);
            };
            add(comma);
            afterComma = lines(dlg);
            for (const auto& b : answers.Boxes())
                messages.push_back(b.text);
            add(plain);
            afterPlain = lines(dlg);
            tvltest::SaveScreenshot(dlg, "basket_startup_list_comma_refused");
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
        });
        QTest::mouseClick(FindCtrlAs<QPushButton>(settings, CBasketSettingsDlg::IDC_EDIT_STARTUP), Qt::LeftButton);
        QTest::mouseClick(FindCtrlAs<QPushButton>(settings, IDOK), Qt::LeftButton);
        done = true;
    });
    EXPECT_EQ(tvltest::TriggerBasketCommand(w, CBasketFrame::ID_SETTINGS), 1);
    ASSERT_TRUE(PumpLive([&] { return done && !modal(); }, 20000)) << "the dialogs did not run";
    ASSERT_EQ(messages.size(), 1u) << "boxes: " << ::testing::PrintToString(messages);
    EXPECT_EQ(messages[0], Refusal(comma));
    EXPECT_TRUE(afterComma.empty()) << ::testing::PrintToString(afterComma);
    EXPECT_EQ(afterPlain, std::vector<std::string>{plain.string()});
}

namespace {

// The start-up list's Add opens its file dialog in the basket folder, where the window keeps its
// baskets; it opened in the working folder, one level above them.
TEST_F(BasketLive, TheStartupListsAddOpensInTheBasketFolder)
{
    CBasketFrame* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    using tvl::basket::CBasketListDlg;
    using tvl::basket::CBasketSettingsDlg;
    auto modal = [] { return QApplication::activeModalWidget(); };
    auto fileDialog = []() -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible())
                return d;
        return nullptr;
    };
    std::string shown;
    bool done = false;
    tvltest::WhenUp(modal, [&](QWidget* settings) {
        auto* use = FindCtrlAs<QCheckBox>(settings, CBasketSettingsDlg::IDC_USE_STARTUP);
        ASSERT_NE(use, nullptr);
        if (!use->isChecked())
            use->click();
        tvltest::WhenUp([&]() -> QWidget* { return qobject_cast<CBasketListDlg*>(modal()); }, [&](QWidget* list) {
            tvltest::WhenUp(fileDialog, [&](QWidget* d) {
                auto* files = static_cast<QFileDialog*>(d);
                shown = files->directory().absolutePath().toStdString();
                tvltest::SaveScreenshot(files, "basket_startup_add_folder");
                files->reject();
            });
            QTest::mouseClick(FindCtrlAs<QPushButton>(list, CBasketListDlg::IDC_ADD), Qt::LeftButton);
            QTest::mouseClick(FindCtrlAs<QPushButton>(list, IDCANCEL), Qt::LeftButton);
        });
        QTest::mouseClick(FindCtrlAs<QPushButton>(settings, CBasketSettingsDlg::IDC_EDIT_STARTUP), Qt::LeftButton);
        QTest::mouseClick(FindCtrlAs<QPushButton>(settings, IDCANCEL), Qt::LeftButton);
        done = true;
    });
    EXPECT_EQ(tvltest::TriggerBasketCommand(w, CBasketFrame::ID_SETTINGS), 1);
    ASSERT_TRUE(PumpLive([&] { return done && !modal(); }, 20000)) << "the dialogs did not run";
    EXPECT_EQ(std::filesystem::weakly_canonical(shown), std::filesystem::weakly_canonical(dir.path() / "Baskets"));
}

} // namespace
