// The news window as a trader meets it: Zari's own start-up against the test server program on
// 127.0.0.1, the window opened from the main menu (32836), a symbol typed, the day's headlines and
// the pushed ones listed, and a chosen headline's story shown with its bold headline.
#include "FrontEnd/Zari/news/headlines/ui/NewsFrame.h"
#include "gui/controls/EditCombos.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

namespace {

using tvl::news::CNewsFrame;
using tvltest::PumpLive;

struct NewsLive : tvltest::LiveZariTest {};

} // namespace

TEST_F(NewsLive, HeadlinesOfATypedSymbolArriveAndAChosenStoryShows)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32836)) << "no news command in the menus";
    CNewsFrame* news = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (news = tvltest::OpenFrameOf<CNewsFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(news));
    // All news first: the server pushes a headline a second for the symbols of its feed.
    ASSERT_TRUE(PumpLive([&] { return !news->List().Rows().empty(); }, 15000)) << "no headline arrived";
    const std::string symbol = news->List().Rows().front().Symbols.front();
    tvltest::TypeSymbol(news->SymbolBox(), symbol.c_str());
    EXPECT_EQ(news->List().CurrentSymbol, symbol);
    ASSERT_TRUE(PumpLive([&] { return !news->List().Rows().empty(); }, 15000));
    for (const auto& row : news->List().Rows())
        EXPECT_NE(std::find(row.Symbols.begin(), row.Symbols.end(), symbol), row.Symbols.end()) << row.Headline;
    ASSERT_TRUE(PumpLive([&] { return !news->Description().empty(); })) << "no company name";
    EXPECT_NE(news->windowTitle().toStdString().find(symbol), std::string::npos);

    // A click on the first row asks for its story; the headline stands in bold above "---".
    QTableView* list = news->Headlines();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 1)).center());
    ASSERT_TRUE(PumpLive([&] { return news->Story()->toPlainText().contains("---"); })) << "no story shown";
    const QString story = news->Story()->toPlainText();
    EXPECT_TRUE(story.contains(QString::fromStdString(news->List().Rows().front().Headline))) << story.toStdString();
    EXPECT_TRUE(story.contains("synthetic session")) << story.toStdString();
    QTextCursor c(news->Story()->document());
    c.setPosition(story.indexOf("---") - 3);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    c.setPosition(story.size() - 2);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
    news->resize(650, 420);
    tvltest::SaveScreenshot(news, "news_live_story");
}
