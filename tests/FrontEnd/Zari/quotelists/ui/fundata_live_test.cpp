// The fundamental data window as a trader meets it in Zari against the test server program on
// 127.0.0.1: opened from the menu, a symbol typed, the fundamentals and the live quote shown, the
// quote side following pushes, and the window following its link group.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quotelists/ui/FunDataFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tvl::quotelists::CFunDataFrame;

struct FunDataLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
};

} // namespace

TEST_F(FunDataLive, TypedSymbolShowsFundamentalsFollowsPushesAndItsLinkGroup)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32844)) << "no enabled fundamental data command in the menus";
    auto* fd = tvltest::OpenFrameOf<CFunDataFrame>(global);
    ASSERT_NE(fd, nullptr) << "the window did not open";
    fd->resize(520, 430);  // all eleven lines, the IPO date the last
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fd));
    QLineEdit* edit = fd->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "IBM");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(tvltest::PumpLive([&] { return fd->Quote() != nullptr && !fd->CellText(0, 2).empty(); }, 15000))
        << "no reply reached the window";
    EXPECT_EQ(fd->FullSymbol(), "IBM");
    EXPECT_EQ(fd->CellText(3, 2), "1.100") << "beta, three decimals";
    EXPECT_FALSE(fd->CellText(6, 2).empty()) << "a quarterly dividend names its frequency";
    EXPECT_FALSE(fd->CellText(4, 2).empty()) << "the ex-dividend date";
    const std::string ipo = fd->CellText(10, 2);
    EXPECT_TRUE(ipo.size() == 10 && ipo[2] == '/' && ipo[5] == '/') << "the IPO date as MM/DD/YYYY: " << ipo;
    EXPECT_FALSE(fd->CellText(0, 4).empty()) << "the last price";
    EXPECT_NE(fd->CellText(1, 4).find('%'), std::string::npos);
    // At their default widths the value columns show each value whole.
    const QFontMetrics metrics(fd->Table()->font());
    for (int c : {2, 4})
        for (int r = 0; r < fd->Table()->rowCount(); ++r)
            EXPECT_GE(fd->Table()->columnWidth(c), metrics.horizontalAdvance(QString::fromStdString(fd->CellText(r, c))))
                << "row " << r << " column " << c << " cuts '" << fd->CellText(r, c) << "'";

    // Pushed quotes rebuild the quote cells.
    const std::string volume = fd->CellText(9, 4);
    ASSERT_TRUE(tvltest::PumpLive([&] { return fd->CellText(9, 4) != volume; }, 20000)) << "no pushed quote arrived";
    tvltest::PumpLive([] { return false; }, 300);
    EXPECT_FALSE(tvltest::SaveScreenshot(fd, "fundata_live").empty());

    // A symbol broadcast to the window's link group becomes its symbol.
    fd->SetLinkGroup(1);
    global.Frames().BroadcastLinkedSymbol("KO", "", 1, nullptr, nullptr, 0, 0, 0);
    ASSERT_TRUE(tvltest::PumpLive([&] { return fd->Quote() != nullptr && fd->Quote()->Sym == "KO"; }, 15000))
        << "the linked symbol was not taken: " << fd->FullSymbol();
    EXPECT_EQ(fd->SymbolBox()->currentText().toStdString(), "KO");
    EXPECT_FALSE(fd->CellText(0, 2).empty()) << "a record made before this request still takes its 52-week range";
    EXPECT_EQ(fd->CellText(3, 2), "1.100");
    tvltest::PumpLive([] { return false; }, 300);
    EXPECT_FALSE(tvltest::SaveScreenshot(fd, "fundata_linked").empty());
}

// Opened at its default size, the window shows every column and all eleven lines without a scroll
// bar, and each text whole, the values that arrive with the reply too.
TEST_F(FunDataLive, AtItsDefaultSizeEveryColumnAndLineShowsWhole)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32844)) << "no enabled fundamental data command in the menus";
    auto* fd = tvltest::OpenFrameOf<CFunDataFrame>(global);
    ASSERT_NE(fd, nullptr) << "the window did not open";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fd));
    QLineEdit* edit = fd->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "IBM");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(tvltest::PumpLive([&] { return fd->Quote() != nullptr && !fd->CellText(10, 2).empty() && !fd->CellText(0, 4).empty(); }, 15000))
        << "no reply with the IPO date and the last price reached the window";
    tvltest::PumpLive([] { return false; }, 300);
    QTableWidget* table = fd->Table();
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible())
        << "the columns take " << table->horizontalHeader()->length() << " pixels of " << table->viewport()->width()
        << " at a window " << fd->width() << " wide";
    EXPECT_FALSE(table->verticalScrollBar()->isVisible())
        << "the lines take " << table->verticalHeader()->length() << " pixels of " << table->viewport()->height();
    const QFontMetrics metrics(table->font());
    for (int c = 1; c <= 4; ++c)
        for (int r = 0; r < table->rowCount(); ++r)
            EXPECT_GE(table->columnWidth(c), metrics.horizontalAdvance(QString::fromStdString(fd->CellText(r, c))))
                << "row " << r << " column " << c << " cuts '" << fd->CellText(r, c) << "'";
    EXPECT_FALSE(tvltest::SaveScreenshot(fd, "fundata_default_size").empty());
}

// The caption of an answered symbol puts the symbol first or last by the trader's symbol-first
// setting, read at start-up and again when the settings change.
namespace {
struct FunDataSymbolFirstLive : FunDataLive {
    void SetUp() override
    {
        for (const char* file : {".\\$TvlDef.ini", ".\\$TvlLast.ini"})
            WritePrivateProfileString("General", "SymOnLeft", "1", file);
        FunDataLive::SetUp();
    }
};
} // namespace

TEST_F(FunDataSymbolFirstLive, TheCaptionNamesTheSymbolFirstWhileTheSettingSaysSo)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32844)) << "no enabled fundamental data command in the menus";
    auto* fd = tvltest::OpenFrameOf<CFunDataFrame>(global);
    ASSERT_NE(fd, nullptr) << "the window did not open";
    QLineEdit* edit = fd->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "IBM");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(tvltest::PumpLive([&] { return fd->Quote() != nullptr && fd->windowTitle().contains("IBM"); }, 15000))
        << "no reply reached the window: " << fd->windowTitle().toStdString();
    EXPECT_TRUE(fd->windowTitle().startsWith("[IBM] ")) << fd->windowTitle().toStdString();
    EXPECT_FALSE(tvltest::SaveScreenshot(fd, "fundata_symbol_first").empty());

    ASSERT_NE(global.GlobalSettings(), nullptr);
    global.GlobalSettings()->SymOnLeft = false;
    global.Frames().BroadcastSettingsChanged(0, 0);
    EXPECT_TRUE(fd->windowTitle().contains(" [IBM]")) << fd->windowTitle().toStdString();
    EXPECT_FALSE(fd->windowTitle().startsWith("[IBM]")) << fd->windowTitle().toStdString();
}

// The symbol bar as in the other quote windows: a symbol typed and left (the trader clicks into the
// table) is taken without Enter, Backspace empties the box for the next symbol, and the bar stands
// out in blue while its text is not yet the window's symbol.
TEST_F(FunDataLive, ASymbolLeftWithoutEnterIsTakenAndBackspaceEmptiesTheBox)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32844));
    auto* fd = tvltest::OpenFrameOf<CFunDataFrame>(global);
    ASSERT_NE(fd, nullptr);
    fd->resize(520, 430);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fd));
    fd->activateWindow();
    QLineEdit* edit = fd->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "MSFT");
    EXPECT_EQ(fd->SymbolBar()->palette().color(QPalette::Window), QColor(0, 114, 198)) << "typed, not yet taken";
    QTest::mouseClick(fd->Table()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(tvltest::PumpLive([&] { return fd->Quote() != nullptr && fd->Quote()->Sym == "MSFT"; }, 15000))
        << "the symbol left in the box was not taken: '" << fd->FullSymbol() << "'";
    EXPECT_EQ(fd->SymbolBar()->palette().color(QPalette::Window), QColor(24, 24, 24)) << "the box shows the symbol";

    edit->setFocus();
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(edit->text().isEmpty()) << "Backspace left '" << edit->text().toStdString() << "'";
    EXPECT_EQ(fd->FullSymbol(), "MSFT") << "an emptied box changes no symbol";
    QTest::keyClicks(edit, "KO");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(tvltest::PumpLive([&] { return fd->Quote() != nullptr && fd->Quote()->Sym == "KO"; }, 15000));
    EXPECT_FALSE(tvltest::SaveScreenshot(fd, "fundata_symbol_bar").empty());
}

// Ctrl+Tab moves on to the next window from the table as from every other window.
TEST_F(FunDataLive, CtrlTabInTheTableBringsTheNextWindowForward)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32844));
    auto* fd = tvltest::OpenFrameOf<CFunDataFrame>(global);
    ASSERT_NE(fd, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fd));
    fd->activateWindow();
    ASSERT_TRUE(tvltest::PumpLive([&] { return QApplication::activeWindow() == fd; }, 3000));
    fd->Table()->setFocus();
    QTest::keyClick(fd->Table(), Qt::Key_Tab, Qt::ControlModifier);
    tvltest::PumpLive([&] { return QApplication::activeWindow() != fd; }, 3000);
    EXPECT_NE(QApplication::activeWindow(), fd) << "Ctrl+Tab left the fundamental data window in front";
}

// The settings dialog describes the list font in the language's own words: face and size, then
// bold and italic.
TEST_F(FunDataLive, TheSettingsDialogDescribesTheFontInTheLanguagesWords)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32844));
    auto* fd = tvltest::OpenFrameOf<CFunDataFrame>(global);
    ASSERT_NE(fd, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fd));
    fd->Look().Font = "Arial,11,1,1,0,0,0,0,0,1,3,2,1,34";
    std::string shown;
    bool seen = false;
    std::function<void()> read = [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* text = dlg ? FindCtrlAs<QLabel>(dlg, 1035) : nullptr;
        if (!text) {
            QTimer::singleShot(50, read);
            return;
        }
        shown = text->text().toStdString();
        seen = true;
        EXPECT_FALSE(tvltest::SaveScreenshot(dlg, "fundata_settings").empty());
        dlg->reject();
    };
    QTimer::singleShot(0, read);
    ASSERT_TRUE(fd->RunCommand(CFunDataFrame::ID_SETTINGS));
    ASSERT_TRUE(seen) << "no settings dialog";
    EXPECT_EQ(shown, Format(LoadResString(2603).c_str(), "Arial", 11) + LoadResString(2601) + LoadResString(2602));
    EXPECT_EQ(fd->Look().Font, "Arial,11,1,1,0,0,0,0,0,1,3,2,1,34") << "Cancel changes nothing";
}
