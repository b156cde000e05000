// The Level 2 window's status bar as a trader meets it: Zari's own start-up against the test server
// program on 127.0.0.1, the window opened from the menu, the account's easy-to-borrow mark asked of
// the server, and a marketable buy typed into the entry bar and sent with its button, whose fill
// moves the position display and whose trade text becomes the status message.
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "gui/controls/FigureStrip.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using tvl::level2::CLevelTwoFrame;
using tvl::level2::L2Ctl;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct LevelTwoStatusLive : tvltest::LiveZariTest {
    LevelTwoStatusLive()
    {
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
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
    static std::string Label(const tvl::level2::CL2StatusDlgBar* bar, int id)
    {
        return bar->Text(id).toStdString();
    }
    // Types text into an entry-bar field as a trader would: select all, type.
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
};

} // namespace

TEST_F(LevelTwoStatusLive, AFilledBuyMovesThePositionAndItsTradeBecomesTheStatusMessage)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    ASSERT_TRUE(PumpLive([&] { return !l2->Account().empty() && l2->Account() != " "; }))
        << "the window took no account";
    EXPECT_TRUE(PumpLive([&] { return Label(l2->StatusBar(), 1004) == "ETB"; }, 5000))
        << "the server's easy-to-borrow answer did not mark the symbol";
    EXPECT_TRUE(PumpLive([&] { return Label(l2->StatusBar(), 1181) == LoadResString(2858); }, 3000))
        << "a new account shows flat: " << Label(l2->StatusBar(), 1181);

    // The best-bid-offer bar shows the feed's ask, and a click on it puts the ask in the ticket's
    // price (the feed moves: a click is judged only when no new ask came in between).
    tvl::level2::CBboDlgBar* bbo = l2->BboBar();
    ASSERT_FALSE(bbo->isHidden());
    auto shownAsk = [&] { return bbo->Text(tvl::level2::CBboDlgBar::kAskPrice).toStdString(); };
    EXPECT_TRUE(PumpLive([&] { return shownAsk() == tvl::DoubleToF(l2->QuoteFacts().ask, 2); }, 3000))
        << "the bar's ask " << shownAsk() << " against the feed's " << l2->QuoteFacts().ask;
    bool judged = false;
    for (int attempt = 0; attempt < 5 && !judged; ++attempt) {
        const double before = l2->QuoteFacts().ask;
        QTest::mouseClick(bbo->Figures(), Qt::LeftButton, {},
                          bbo->Figures()->CellRect(tvl::level2::CBboDlgBar::kAskPrice).center());
        if (l2->QuoteFacts().ask != before)
            continue;
        judged = true;
        EXPECT_DOUBLE_EQ(tvl::Atof(l2->EntryBar()->Text(L2Ctl::Price)), before);
    }
    EXPECT_TRUE(judged) << "a quote came under every click";

    // The first destination of the box, taken with the arrow keys, 100 at a price through the ask,
    // and the Buy button.
    auto* dest = qobject_cast<QComboBox*>(FindCtrl(l2->EntryBar(), 1162));
    ASSERT_NE(dest, nullptr);
    int wanted = -1;
    for (int i = 0; i < dest->count() && wanted < 0; ++i)
        if (!dest->itemText(i).trimmed().isEmpty())
            wanted = i;
    ASSERT_GE(wanted, 0) << "the window offers no destination";
    dest->setFocus();
    for (int i = 0; i < dest->count() + 1 && dest->currentIndex() != wanted; ++i)
        QTest::keyClick(dest, dest->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(dest->currentIndex(), wanted) << dest->currentText().toStdString();
    const double price = l2->QuoteFacts().ask + 0.50;
    Type(FindCtrl(l2->EntryBar(), 1307), "100");
    Type(FindCtrl(l2->EntryBar(), 1178), tvl::DoubleToF(price, 2));
    auto* buy = qobject_cast<QPushButton*>(FindCtrl(l2->EntryBar(), tvl::level2::kBuyBtn));
    ASSERT_NE(buy, nullptr);
    answers.Queue(IDYES);  // the trader confirms the price through the ask
    QTest::mouseClick(buy, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() == 1; }))
        << "the buy did not reach the server; the last box: " << answers.LastText();
    EXPECT_NE(ServerOrders().front().find("MSFT"), std::string::npos) << ServerOrders().front();

    std::string longText = LoadResString(2856);
    longText.replace(longText.find("%d"), 2, "100");
    EXPECT_TRUE(PumpLive([&] { return l2->Position() == 100; })) << "the fill did not reach the position";
    EXPECT_EQ(Label(l2->StatusBar(), 1181), longText);
    EXPECT_TRUE(PumpLive([&] { return l2->StatusText().rfind("Bought 100 MSFT", 0) == 0; }, 5000))
        << "the status message: " << l2->StatusText();
    EXPECT_EQ(Label(l2->StatusBar(), 1264), l2->StatusText());
    tvltest::SaveScreenshot(l2, "level2_status_live");

    // A click on the position display puts its size in the quantity field.
    Type(FindCtrl(l2->EntryBar(), 1307), "7");
    QTest::mouseClick(l2->StatusBar(), Qt::LeftButton, {}, l2->StatusBar()->FieldRect(1181).center());
    EXPECT_EQ(l2->EntryBar()->Text(L2Ctl::Qty), "100");

    QPointer<CLevelTwoFrame> guard(l2);
    l2->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
}

// In a window narrower than the status fields' least widths each field keeps its least width and
// the next one is drawn over its end: a press where the message is drawn over the position display
// is the message's, as it was when the fields were labels stacked in their order, and leaves the
// ticket's quantity alone; a press on the position display's own part still takes its size.
TEST_F(LevelTwoStatusLive, APressWhereTheMessageCoversThePositionInANarrowWindowIsTheMessages)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    tvl::level2::CL2StatusDlgBar* bar = l2->StatusBar();
    ASSERT_TRUE(PumpLive([&] { return Label(bar, 1181) == LoadResString(2858); }, 3000));
    l2->resize(150, l2->height());
    using Bar = tvl::level2::CL2StatusDlgBar;
    ASSERT_TRUE(PumpLive([&] { return bar->width() <= 200; }, 3000)) << "the window kept " << bar->width();
    const QRect position = bar->FieldRect(Bar::kPosition), message = bar->FieldRect(Bar::kMessage);
    const QRect covered = position.intersected(message);
    ASSERT_FALSE(covered.isEmpty()) << "the message does not cover the position at width " << bar->width();
    QApplication::processEvents();
    tvltest::SaveScreenshot(l2, "level2_status_narrow_live");

    Type(FindCtrl(l2->EntryBar(), 1307), "7");
    QTest::mouseClick(bar, Qt::LeftButton, {}, covered.center());
    EXPECT_EQ(l2->EntryBar()->Text(L2Ctl::Qty), "7") << "a press on the message took the position's size";
    EXPECT_EQ(bar->FieldAt(covered.center()), static_cast<int>(Bar::kMessage));
    const QPoint own(position.left() + 2, position.center().y());
    ASSERT_FALSE(message.contains(own));
    QTest::mouseClick(bar, Qt::LeftButton, {}, own);
    EXPECT_EQ(l2->EntryBar()->Text(L2Ctl::Qty), "0") << "a press on the position display took nothing";
}
