// The RSS feed window as a trader meets it: Zari's own start-up against the test server program
// on 127.0.0.1 with its feed folder, the window from the main menu (33369), a feed added in the
// manage dialog while it keeps answering, its items listed, one read, and a refresh adding one; a
// channel too deep to read kept in the feed file the window saves.
#include "FrontEnd/Zari/news/common/ui/HeaderCaption.h"
#include "FrontEnd/Zari/frames/GlobalActions.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "FrontEnd/Zari/news/feeds/ui/FontChoice.h"
#include "FrontEnd/Zari/news/feeds/ui/RssDialogs.h"
#include "FrontEnd/Zari/news/feeds/ServiceDocument.h"
#include "FrontEnd/Zari/news/feeds/ui/RssFeedFrame.h"
#include "FrontEnd/Zari/news/feeds/ui/ServiceDialogs.h"
#include "FrontEnd/Zari/news/feeds/ui/ServiceFrame.h"
#include "gui/controls/EditCombos.h"
#include "platform/core/Profile.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "utility/enums/MsgTypes.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/CtrlId.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/TvlTreeView.h"
#include "gui/skin/Skin.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using tvl::feeds::CRssFeedFrame;
using tvltest::PumpLive;

std::string RssFeedText(int items)
{
    std::string xml = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Markets</title>"
                      "<link>http://127.0.0.1/</link><description>Market news</description>";
    for (int i = 1; i <= items; ++i)
        xml += "<item><title>Story " + std::to_string(i) + " &lt;b&gt;</title><link>http://127.0.0.1/s" +
               std::to_string(i) + "</link><description>Body of story " + std::to_string(i) +
               "</description><pubDate>Mon, 0" + std::to_string(i) + " Jan 2024 10:00:00 GMT</pubDate></item>";
    return xml + "</channel></rss>";
}

// A news-service feed: three articles whose symbols stand in the service's namespace.
std::string ServiceFeedText()
{
    std::string xml = std::string("<?xml version=\"1.0\"?><rss version=\"2.0\" xmlns:sa=\"") +
                      tvl::feeds::kServiceNamespace + "\"><channel><title>Service</title><link>http://127.0.0.1/</link>";
    const char* items[][3] = {{"Chips ahead", "IBM", "Tue, 02 Jan 2024 09:00:00 -0500"},
                              {"Cloud quarter", "MSFT", "Wed, 03 Jan 2024 14:30:00 +0530"},
                              {"Two giants", "IBM,GE", "Thu, 04 Jan 2024 10:00:00 GMT"}};
    for (const auto& item : items) {
        xml += std::string("<item><title>") + item[0] + "</title><link>http://127.0.0.1/a/" + item[1] +
               "</link><author>Desk</author><pubDate>" + item[2] + "</pubDate><sa:symbols>";
        std::string symbols = item[1];
        for (std::size_t at = 0; at != std::string::npos;) {
            const std::size_t comma = symbols.find(',', at);
            xml += "<sa:symbol>" + symbols.substr(at, comma == std::string::npos ? comma : comma - at) + "</sa:symbol>";
            at = comma == std::string::npos ? comma : comma + 1;
        }
        xml += "</sa:symbols></item>";
    }
    return xml + "</channel></rss>";
}

struct RssLive : tvltest::LiveZariTest {
    RssLive()
    {
        dir.write("feeds/markets.xml", RssFeedText(2));
        dir.write("feeds/service.xml", ServiceFeedText());
        server.extraArgs = {"--feeds", (dir.path() / "feeds").string()};
    }
    std::string FeedUrl() const { return "http://127.0.0.1:" + std::to_string(server.Feeds()) + "/markets.xml"; }

    // Clicks a command of the window's own menu bar as a trader would; false when it is not there.
    bool ClickRssCommand(CRssFeedFrame* rss, unsigned id)
    {
        QMenuBar* bar = rss->menuBar();
        for (QAction* top : bar->actions()) {
            QMenu* menu = top->menu();
            if (!menu)
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
            PumpLive([&] { return menu->isVisible(); }, 3000);
            for (QAction* a : menu->actions())
                if (a->data().toUInt() == id && a->isEnabled()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return true;
                }
            menu->close();
        }
        return false;
    }

    static bool ClickRssServiceCommand(QMainWindow* window, unsigned id)
    {
        QMenuBar* bar = window->menuBar();
        for (QAction* top : bar->actions()) {
            QMenu* menu = top->menu();
            if (!menu)
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
            PumpLive([&] { return menu->isVisible(); }, 3000);
            for (QAction* a : menu->actions())
                if (a->data().toUInt() == id && a->isEnabled()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    return true;
                }
            menu->close();
        }
        return false;
    }

    // Runs drive on the next modal dialog of the class once it is up.
    template <class Dialog>
    static void WhenModal(std::function<void(Dialog&)> drive)
    {
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [drive, weak = std::weak_ptr<std::function<void()>>(poll)] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (auto again = weak.lock())
                    QTimer::singleShot(20, [again] { (*again)(); });
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            drive(*dialog);
        };
        QTimer::singleShot(0, [poll] { (*poll)(); });
    }
};

} // namespace

// The feeds bundled with the test server, served as `./tvl run` serves them, with the channel files
// that the run writes beside Zari naming them.
struct BundledFeedsLive : RssLive {
    BundledFeedsLive() { server.extraArgs = {"--feeds", std::string(TVL_SOURCE_DIR) + "/testserver/feeds"}; }
    // The file a feed window reads at start, holding the one channel of the feed document.
    void WriteChannelFile(const char* file, const char* document, const char* rssAttributes)
    {
        const std::string address = "http://127.0.0.1:" + std::to_string(server.Feeds()) + "/" + document;
        dir.write(file, std::string("<?xml version=\"1.0\"?>\n<rss") + rssAttributes + ">\n<channel><title>Bundled</title><link>" +
                            address + "</link><description></description></channel>\n</rss>\n");
    }
};

TEST_F(BundledFeedsLive, TheBundledFeedsFillTheRssAndNewsServiceWindows)
{
    ASSERT_GT(server.Feeds(), 0) << "the test server serves no feeds";
    WriteChannelFile("rss.xml", "markets.xml", "");
    WriteChannelFile("SeekingAlpha.xml", "service.xml",
                     (std::string(" xmlns:sa=\"") + tvl::feeds::kServiceNamespace + "\" version=\"2.0\"").c_str());
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33369)) << "no RSS Feed command in the menus";
    CRssFeedFrame* rss = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (rss = tvltest::OpenFrameOf<CRssFeedFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rss));
    rss->resize(760, 460);
    EXPECT_TRUE(PumpLive([&] { return rss->List()->model()->rowCount() == 4; }, 15000))
        << "the bundled market feed listed " << rss->List()->model()->rowCount() << " articles";
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(rss, "rss_live_bundled_feed");

    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33395)) << "no news-service command in the menus";
    tvl::feeds::CSeekingAlphaFrame* service = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (service = tvltest::OpenFrameOf<tvl::feeds::CSeekingAlphaFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(service));
    service->resize(700, 360);
    EXPECT_TRUE(PumpLive([&] { return service->List()->model()->rowCount() == 5; }, 15000))
        << "the bundled news-service feed listed " << service->List()->model()->rowCount() << " articles";
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(service, "service_live_bundled_feed");
}

TEST_F(RssLive, AFeedAddedJustBeforeCloseIsKeptOnceItArrives)
{
    ASSERT_GT(server.Feeds(), 0);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33369));
    CRssFeedFrame* rss = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (rss = tvltest::OpenFrameOf<CRssFeedFrame>(global)) != nullptr; }));
    // The slow path answers after three seconds: Close comes first, and waits for it.
    const std::string slow = "http://127.0.0.1:" + std::to_string(server.Feeds()) + "/slow/markets.xml";
    bool closed = false;
    WhenModal<tvl::feeds::CRssFeedManageDlg>([&](tvl::feeds::CRssFeedManageDlg& manage) {
        WhenModal<tvl::feeds::CRssFeedAddDlg>([&](tvl::feeds::CRssFeedAddDlg& add) {
            tvltest::TypeInto(add.AddressEdit(), slow.c_str());
            QTest::keyClick(add.AddressEdit(), Qt::Key_Return);
        });
        QPushButton* addButton = nullptr;
        QPushButton* closeButton = nullptr;
        for (QPushButton* b : manage.findChildren<QPushButton*>()) {
            if (b->text().startsWith("Add"))
                addButton = b;
            if (b->text().contains("Close") || b->text().contains("OK"))
                closeButton = b;
        }
        ASSERT_NE(addButton, nullptr);
        QTest::mouseClick(addButton, Qt::LeftButton);
        ASSERT_TRUE(PumpLive([&] { return manage.PendingDownloads() == 1; }, 3000));
        if (closeButton)
            QTest::mouseClick(closeButton, Qt::LeftButton);
        else
            manage.reject();
        closed = true;
    });
    ASSERT_TRUE(ClickRssCommand(rss, CRssFeedFrame::ID_MANAGE));
    ASSERT_TRUE(PumpLive([&] { return closed && !QApplication::activeModalWidget(); }, 20000));
    ASSERT_TRUE(PumpLive([&] { return rss->Tree()->model()->rowCount(rss->Tree()->model()->index(0, 0)) == 1; }, 5000))
        << "the feed added before Close was lost";
    tvltest::SaveScreenshot(rss, "rss_live_added_before_close");
}

TEST_F(RssLive, AFeedAddedInTheManageDialogListsItsItemsAndARefreshAddsOne)
{
    ASSERT_GT(server.Feeds(), 0) << "the test server serves no feeds";
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33369)) << "no RSS Feed command in the menus";
    CRssFeedFrame* rss = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (rss = tvltest::OpenFrameOf<CRssFeedFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rss));
    rss->resize(760, 460);
    EXPECT_EQ(rss->Tree()->model()->rowCount(), 1) << "only the pseudo-channel before a feed is added";

    // Manage Feeds, Add, the address typed: the dialog answers while the feed downloads.
    bool managed = false;
    WhenModal<tvl::feeds::CRssFeedManageDlg>([&](tvl::feeds::CRssFeedManageDlg& manage) {
        WhenModal<tvl::feeds::CRssFeedAddDlg>([&](tvl::feeds::CRssFeedAddDlg& add) {
            tvltest::TypeInto(add.AddressEdit(), FeedUrl().c_str());
            tvltest::SaveScreenshot(&add, "rss_live_add");
            QTest::keyClick(add.AddressEdit(), Qt::Key_Return);
        });
        QPushButton* addButton = nullptr;
        for (QPushButton* b : manage.findChildren<QPushButton*>())
            if (b->text().startsWith("Add"))
                addButton = b;
        ASSERT_NE(addButton, nullptr);
        QTest::mouseClick(addButton, Qt::LeftButton);
        EXPECT_TRUE(PumpLive([&] { return manage.Feeds()->rowCount() == 1; }, 15000)) << "the feed did not arrive";
        if (manage.Feeds()->rowCount() == 1) {
            EXPECT_EQ(manage.Feeds()->item(0, 0)->text(), "Markets");
            EXPECT_EQ(manage.Feeds()->item(0, 1)->text().toStdString(), FeedUrl());
        }
        tvltest::SaveScreenshot(&manage, "rss_live_manage");
        managed = true;
        manage.accept();
    });
    ASSERT_TRUE(ClickRssCommand(rss, CRssFeedFrame::ID_MANAGE));
    ASSERT_TRUE(PumpLive([&] { return managed && !QApplication::activeModalWidget(); }, 20000));

    // The tree holds the channel with its unread count; "All Channels" lists its two items.
    QAbstractItemModel* tree = rss->Tree()->model();
    const QModelIndex all = tree->index(0, 0);
    ASSERT_EQ(tree->rowCount(all), 1);
    EXPECT_EQ(tree->index(0, 0, all).data().toString(), "Markets (2)");
    EXPECT_TRUE(all.data().toString().endsWith("(2)")) << all.data().toString().toStdString();
    {
        // The selected channel is painted in the look's selection colours, also while another
        // window is in front.
        frame->activateWindow();
        PumpLive([&] { return QApplication::activeWindow() == frame; }, 2000);
        QTreeView* channels = rss->Tree();
        const QModelIndex selected = channels->currentIndex();
        ASSERT_TRUE(selected.isValid()) << "no channel selected";
        const QRect r = channels->visualRect(selected);
        const QImage shot = channels->viewport()->grab().toImage();
        const QColor painted = shot.pixelColor(r.right() - 2, r.center().y());
        EXPECT_EQ(painted, ColorRefToQColor(GetSkinColor(kColorHighlight))) << painted.name().toStdString();
        rss->activateWindow();
        PumpLive([&] { return QApplication::activeWindow() == rss; }, 2000);
    }
    QTableView* list = rss->List();
    ASSERT_TRUE(PumpLive([&] { return list->model()->rowCount() == 2; }, 5000));
    EXPECT_EQ(list->model()->index(0, 2).data().toString(), "Story 2 <b>") << "newest first";

    // A click on the first item previews it; moving on to the second marks the first read.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 2)).center());
    ASSERT_TRUE(PumpLive([&] { return rss->Preview()->toPlainText().contains("Story 2 <b>"); }, 3000))
        << rss->Preview()->toPlainText().toStdString();
    EXPECT_TRUE(rss->Preview()->toPlainText().contains("Body of story 2"));
    // The link under the story reads the preview's own link text.
    const std::string linkText = LoadResString(6676);
    ASSERT_FALSE(linkText.empty());
    EXPECT_TRUE(rss->Preview()->toPlainText().contains(QString::fromStdString(linkText)));
    QTextCursor title(rss->Preview()->document());
    title.setPosition(2);
    EXPECT_EQ(title.charFormat().foreground().color(), QColor(230, 230, 230)) << "the preview's light text";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 2)).center());
    EXPECT_TRUE(rss->ItemAt(0)->Read);
    EXPECT_FALSE(rss->ItemAt(1)->Read) << "the focused item stays unread until the focus leaves it";
    EXPECT_EQ(tree->index(0, 0, all).data().toString(), "Markets (1)");
    EXPECT_FALSE(list->model()->index(0, 2).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(list->model()->index(1, 2).data(Qt::FontRole).value<QFont>().bold());
    // The focused item marked read and then unread stays unread when the focus moves on.
    ASSERT_TRUE(rss->RunCommand(CRssFeedFrame::ID_MARK_READ));
    EXPECT_TRUE(rss->ItemAt(1)->Read);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 2)).center());
    ASSERT_TRUE(rss->RunCommand(CRssFeedFrame::ID_MARK_UNREAD));
    EXPECT_FALSE(rss->ItemAt(1)->Read);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 2)).center());
    EXPECT_FALSE(rss->ItemAt(1)->Read) << "the mark was undone when the focus left the row";
    EXPECT_EQ(tree->index(0, 0, all).data().toString(), "Markets (1)");

    // The feed gains an item; Refresh lists it, unread, without bringing back any other.
    dir.write("feeds/markets.xml", RssFeedText(3));
    ASSERT_TRUE(ClickRssCommand(rss, CRssFeedFrame::ID_REFRESH));
    ASSERT_TRUE(PumpLive([&] { return list->model()->rowCount() == 3; }, 15000)) << "the refresh added nothing";
    EXPECT_EQ(list->model()->index(0, 2).data().toString(), "Story 3 <b>");
    EXPECT_EQ(tree->index(0, 0, all).data().toString(), "Markets (2)");
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(rss, "rss_live_window");

    // Ctrl+Tab in the list brings the next window forward.
    rss->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == rss; }, 2000));
    QTest::keyClick(list, Qt::Key_Tab, Qt::ControlModifier);
    PumpLive([&] { return QApplication::activeWindow() != rss; }, 2000);
    EXPECT_NE(QApplication::activeWindow(), rss) << "Ctrl+Tab left the RSS window in front";

    // The newest item deleted with the Delete key stays away on the next refresh: its stub keeps the link.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 2)).center());
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->model()->index(0, 2).data().toString(), "Story 2 <b>");
    ASSERT_TRUE(ClickRssCommand(rss, CRssFeedFrame::ID_REFRESH));
    PumpLive([] { return false; }, 1000);
    EXPECT_EQ(list->model()->rowCount(), 2) << "a deleted item came back";
    EXPECT_EQ(rss->RefreshPeriod(), 600000);

    // Settings: a cache limit of 15 is refused and the dialog stays; 3 days, half-hourly refreshes
    // and no description column are taken.
    bool set = false;
    WhenModal<tvl::feeds::CRssSettingsDlg>([&](tvl::feeds::CRssSettingsDlg& dlg) {
        tvltest::TypeInto(dlg.CacheLimitBox(), "15");
        QTest::keyClick(dlg.CacheLimitBox(), Qt::Key_Return);
        EXPECT_TRUE(dlg.isVisible()) << "a cache limit of 15 was taken";
        tvltest::TypeInto(dlg.CacheLimitBox(), "3");
        dlg.RefreshBox()->setCurrentIndex(3);
        dlg.ColumnList()->SetCheck(3, false);
        dlg.ColumnList()->SetCheck(2, false);
        // The item font's button: the pick (13 pt italics) is described beside it.
        dlg.ItemFont()->Choose = [](QFont& f) {
            f = QFont(f.family(), 13);
            f.setItalic(true);
            return true;
        };
        QTest::mouseClick(dlg.ItemFont()->Button(), Qt::LeftButton);
        EXPECT_TRUE(dlg.ItemFont()->Text()->text().contains("13 pt Italic")) << dlg.ItemFont()->Text()->text().toStdString();
        tvltest::SaveScreenshot(&dlg, "rss_live_settings");
        set = true;
        QTest::keyClick(dlg.CacheLimitBox(), Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
    });
    ASSERT_TRUE(ClickRssCommand(rss, CRssFeedFrame::ID_SETTINGS));
    ASSERT_TRUE(PumpLive([&] { return set && !QApplication::activeModalWidget(); }, 20000));
    EXPECT_EQ(rss->RefreshPeriod(), 1800000);
    EXPECT_TRUE(list->isColumnHidden(3));
    EXPECT_FALSE(list->isColumnHidden(2)) << "the title column stays";
    EXPECT_EQ(list->font().pointSize(), 13);
    EXPECT_EQ(list->model()->index(0, 2).data(Qt::FontRole).value<QFont>().pointSize(), 13) << "the rows kept the old font";

    // Without its menu bar the window's menu comes from a right click on the list's headings.
    ASSERT_TRUE(ClickRssCommand(rss, CRssFeedFrame::ID_MENU_BAR));
    ASSERT_TRUE(PumpLive([&] { return !rss->menuBar()->isVisible(); }, 3000));
    QWidget* heads = list->horizontalHeader()->viewport();
    const QPoint at(40, heads->height() / 2);
    QTest::mousePress(heads, Qt::RightButton, {}, at);
    QTest::mouseRelease(heads, Qt::RightButton, {}, at);
    QMenu* windowMenu = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (windowMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000))
        << "no window menu on the headings";
    EXPECT_EQ(windowMenu->actions().back()->property("cmdId").toUInt(), tvl::news::CHeaderCaption::kAppExit);
    windowMenu->close();

    // The title heading dragged to the front is kept in the window's settings.
    QHeaderView* header = list->horizontalHeader();
    header->moveSection(header->visualIndex(2), 0);
    const std::string settingsFile = global.Windows().Layouts().m_strSettingsFile;

    // Closing saves the channels to the working folder's rss.xml with their read marks.
    rss->close();
    ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CRssFeedFrame>(global) == nullptr; }, 3000));
    const std::string saved = dir.read("rss.xml");
    EXPECT_NE(saved.find("Markets"), std::string::npos) << saved;
    EXPECT_NE(saved.find("read=\"true\""), std::string::npos) << saved;
    EXPECT_EQ(GetPrivateProfileString("RSS-0", "RssColumns", "", settingsFile.c_str()), "2 0 1 3");
    const std::string itemFont = GetPrivateProfileString("RSS-0", "ItemsSkinFont", "", settingsFile.c_str());
    EXPECT_NE(itemFont.find(",13,0,1,"), std::string::npos) << itemFont;
}

TEST_F(RssLive, TheNewsServiceWindowListsTheSymbolsArticlesFromItsCacheFilesFeed)
{
    ASSERT_GT(server.Feeds(), 0);
    // The cache file deployed beside the program names the feed address.
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Feeds()) + "/service.xml";
    dir.write("SeekingAlpha.xml", std::string("<?xml version=\"1.0\"?><rss xmlns:sa=\"") + tvl::feeds::kServiceNamespace +
                                      "\" version=\"2.0\"><channel><title>Service</title><link>" + address +
                                      "</link><description/></channel></rss>");
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33395)) << "no news-service command in the menus";
    tvl::feeds::CSeekingAlphaFrame* service = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (service = tvltest::OpenFrameOf<tvl::feeds::CSeekingAlphaFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(service));
    service->resize(700, 360);
    QTableView* list = service->List();
    ASSERT_TRUE(PumpLive([&] { return list->model()->rowCount() == 3; }, 15000)) << "the feed's articles did not arrive";
    EXPECT_EQ(list->model()->index(0, 3).data().toString(), "Two giants") << "newest first";
    EXPECT_EQ(list->model()->index(0, 2).data().toString(), "IBM, GE");
    // A click on a heading turns the direction over, also when it moves the order to another column.
    const auto titles = [&] {
        std::vector<std::string> out;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            out.push_back(list->model()->index(row, 3).data().toString().toStdString());
        return out;
    };
    QHeaderView* heads = list->horizontalHeader();
    QTest::mouseClick(heads->viewport(), Qt::LeftButton, {}, QPoint(heads->sectionViewportPosition(3) + 8, heads->height() / 2));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Chips ahead", "Cloud quarter", "Two giants"}));
    QTest::mouseClick(heads->viewport(), Qt::LeftButton, {}, QPoint(heads->sectionViewportPosition(0) + 8, heads->height() / 2));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Two giants", "Cloud quarter", "Chips ahead"})) << "newest first again";
    // 14:30 at +0530 is 09:00 UTC, after the 09:00 -0500 (14:00 UTC) of the day before.
    EXPECT_EQ(service->ItemAt(1)->PubTime, 1704272400);

    // A symbol typed in lower case lists its two articles.
    CSymbolCombo* bar = service->SymbolBox();
    const std::uint32_t skin = GetSkinColor(5);
    EXPECT_EQ(service->SymbolColour(), skin);
    bar->setFocus();
    QTest::keyClicks(bar, "ibm");
    EXPECT_EQ(service->SymbolColour(), 0xFFFF00u) << "a typed symbol waiting to be taken is shown in cyan";
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_EQ(service->SymbolColour(), skin);
    ASSERT_TRUE(PumpLive([&] { return list->model()->rowCount() == 2; }, 3000));
    // Tab takes a typed symbol as Enter does, into the drop-down's history; an entry chosen from
    // the drop-down is taken at once.
    for (const char* typed : {"GE", "MSFT"}) {
        bar->lineEdit()->selectAll();
        QTest::keyClicks(bar->lineEdit(), typed);
        QTest::keyClick(bar->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(service->Filter().Symbol, typed) << "Tab did not take the symbol";
        EXPECT_GE(bar->findText(typed), 0) << typed << " is not in the drop-down's history";
    }
    EXPECT_EQ(list->model()->rowCount(), 1);
    emit bar->activated(bar->findText("GE"));
    EXPECT_EQ(service->Filter().Symbol, "GE") << "the chosen entry was not taken";
    EXPECT_EQ(list->model()->index(0, 3).data().toString(), "Two giants");
    bar->lineEdit()->clear();
    tvltest::TypeSymbol(bar, "ibm");
    ASSERT_TRUE(PumpLive([&] { return list->model()->rowCount() == 2; }, 3000));
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(list->model()->index(row, 2).data().toString().contains("IBM"));
    // The symbol's quote reply names the company in the caption.
    ASSERT_TRUE(PumpLive([&] { return service->CompanyName() == "IBM Synthetic Corp"; }, 10000))
        << "no quote reply named the company: '" << service->CompanyName() << "'";
    EXPECT_TRUE(service->windowTitle().contains("IBM Synthetic Corp [IBM]")) << service->windowTitle().toStdString();
    // The request wanted the company name only: once its reply is in, the window watches no quote.
    const auto watchedQuotes = [&] {
        std::vector<std::string> keys;
        global.RegTable().ForEachEntry([&](const CRegEntry& e) {
            if (e.m_nMsgType != MsgTypes::QuoteMsg)
                return;
            for (const CRegDest* d = e.m_pFirstDest; d; d = d->m_pNext)
                if (d->m_pWindow == service)
                    keys.push_back(e.m_strKey);
        });
        return keys;
    };
    EXPECT_TRUE(PumpLive([&] { return watchedQuotes().empty(); }, 3000))
        << "the window still watches " << (watchedQuotes().empty() ? std::string() : watchedQuotes().front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 3)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 3)).center());
    EXPECT_TRUE(service->ItemAt(0)->Read);
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(service, "service_live_window");

    // Ctrl+Right in the list brings the next window forward.
    service->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == service; }, 2000));
    QTest::keyClick(list, Qt::Key_Right, Qt::ControlModifier);
    PumpLive([&] { return QApplication::activeWindow() != service; }, 2000);
    EXPECT_NE(QApplication::activeWindow(), service) << "Ctrl+Right left the news-service window in front";

    // A refresh asks again under a new address and adds nothing new.
    ASSERT_TRUE(ClickRssServiceCommand(service, tvl::feeds::CSeekingAlphaFrame::ID_REFRESH));
    PumpLive([] { return false; }, 1000);
    EXPECT_EQ(list->model()->rowCount(), 2);

    // Settings: several symbols; a cache limit of 15 is refused, 4 is taken. IBM becomes the set.
    bool set = false;
    WhenModal<tvl::feeds::CSeekingAlphaSettingsDlg>([&](tvl::feeds::CSeekingAlphaSettingsDlg& dlg) {
        // On the box itself: the wider dialog leaves the row's middle beyond the check box's text.
        QTest::mouseClick(dlg.MultiBox(), Qt::LeftButton, {}, QPoint(8, dlg.MultiBox()->height() / 2));
        EXPECT_TRUE(dlg.MultiBox()->isChecked());
        tvltest::TypeInto(dlg.CacheLimitBox(), "15");
        QTest::keyClick(dlg.CacheLimitBox(), Qt::Key_Return);
        EXPECT_TRUE(dlg.isVisible()) << "a cache limit of 15 was taken";
        tvltest::TypeInto(dlg.CacheLimitBox(), "4");
        dlg.ItemFont()->Choose = [](QFont& f) {
            f = QFont(f.family(), 12, QFont::Bold);
            return true;
        };
        QTest::mouseClick(dlg.ItemFont()->Button(), Qt::LeftButton);
        EXPECT_TRUE(dlg.ItemFont()->Text()->text().contains("12 pt Bold")) << dlg.ItemFont()->Text()->text().toStdString();
        tvltest::SaveScreenshot(&dlg, "service_live_settings");
        set = true;
        QTest::keyClick(dlg.CacheLimitBox(), Qt::Key_Return);
    });
    ASSERT_TRUE(ClickRssServiceCommand(service, tvl::feeds::CSeekingAlphaFrame::ID_SETTINGS));
    ASSERT_TRUE(PumpLive([&] { return set && !QApplication::activeModalWidget(); }, 20000));
    EXPECT_TRUE(service->Filter().MultiSym);
    EXPECT_EQ(list->font().pointSize(), 12);
    EXPECT_TRUE(list->font().bold());
    EXPECT_EQ(service->Filter().Set, (std::set<std::string>{"IBM"}));
    EXPECT_EQ(list->model()->rowCount(), 2);

    // The symbol list adds MSFT: its article joins IBM's.
    bool listed = false;
    WhenModal<tvl::feeds::CSymbolListDlg>([&](tvl::feeds::CSymbolListDlg& dlg) {
        tvltest::TypeInto(dlg.Entry(), "msft");
        QTest::keyClick(dlg.Entry(), Qt::Key_Return);
        PumpLive([] { return false; }, 200);
        tvltest::SaveScreenshot(&dlg, "service_live_symbol_list");
        listed = true;
        dlg.accept();
    });
    const int comboEntries = service->SymbolBox()->count();
    ASSERT_TRUE(ClickRssServiceCommand(service, tvl::feeds::CSeekingAlphaFrame::ID_SYMBOL_LIST));
    ASSERT_TRUE(PumpLive([&] { return listed && !QApplication::activeModalWidget(); }, 20000));
    EXPECT_EQ(service->Filter().Set, (std::set<std::string>{"IBM", "MSFT"}));
    EXPECT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(service->SymbolBox()->count(), comboEntries) << "the symbol list changed the bar's drop-down";

    // Cancel leaves the set as it was, whatever was added and removed in the dialog.
    bool cancelled = false;
    WhenModal<tvl::feeds::CSymbolListDlg>([&](tvl::feeds::CSymbolListDlg& dlg) {
        tvltest::TypeInto(dlg.Entry(), "GE");
        QTest::keyClick(dlg.Entry(), Qt::Key_Return);
        dlg.List()->setCurrentRow(0);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&dlg, 1651), Qt::LeftButton);
        cancelled = true;
        dlg.reject();
    });
    ASSERT_TRUE(ClickRssServiceCommand(service, tvl::feeds::CSeekingAlphaFrame::ID_SYMBOL_LIST));
    ASSERT_TRUE(PumpLive([&] { return cancelled && !QApplication::activeModalWidget(); }, 20000));
    EXPECT_EQ(service->Filter().Set, (std::set<std::string>{"IBM", "MSFT"})) << "Cancel kept the dialog's changes";
    EXPECT_EQ(list->model()->rowCount(), 3);

    // Link Windows (32886) starts linking from the window; Escape in the symbol bar ends it.
    ASSERT_TRUE(ClickRssServiceCommand(service, tvl::feeds::CSeekingAlphaFrame::ID_LINK)) << "no Link Windows command";
    EXPECT_TRUE(global.Frames().m_bLinkingMode);
    const int group = service->GetLinkGroup();
    EXPECT_GT(group, 0) << "the window did not join the group it started";
    EXPECT_EQ(service->cursor().shape(), Qt::BitmapCursor) << "no linking pointer while linking";
    QTest::keyClick(service->SymbolBox()->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(global.Frames().m_bLinkingMode) << "Escape left linking on";
    EXPECT_EQ(service->cursor().shape(), Qt::ArrowCursor) << "the linking pointer stayed";
    // A symbol of its own group joins the set (an option gives its underlying); another group's does not.
    service->SetLinkedSymbol("XOM", "", group + 1, 0, 0, 0);
    EXPECT_EQ(service->Filter().Set.count("XOM"), 0u);
    service->SetLinkedSymbol("GE.O1", "GE", group, 0, 0, 0);
    EXPECT_EQ(service->Filter().Set.count("GE"), 1u);
    EXPECT_TRUE(ClickRssServiceCommand(service, tvl::feeds::CSeekingAlphaFrame::ID_PUBLISH)) << "no send command";

    // A right click on the list's headings opens the window menu, ending with the program's exit.
    {
        QWidget* heads = list->horizontalHeader()->viewport();
        const QPoint at(40, heads->height() / 2);
        QTest::mousePress(heads, Qt::RightButton, {}, at);
        QTest::mouseRelease(heads, Qt::RightButton, {}, at);
        QMenu* windowMenu = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (windowMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000))
            << "no window menu on the news-service headings";
        EXPECT_EQ(windowMenu->actions().back()->property("cmdId").toUInt(), tvl::news::CHeaderCaption::kAppExit);
        windowMenu->close();
    }

    // Deleting the focused article selects the one that took its place.
    ASSERT_EQ(list->model()->rowCount(), 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 3)).center());
    const QString next = list->model()->index(2, 3).data().toString();
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_TRUE(list->selectionModel()->isRowSelected(1, QModelIndex())) << "no row selected after the delete";
    EXPECT_EQ(list->model()->index(1, 3).data().toString(), next);

    // Closing writes the cache file back with the feed address, the symbols and the read mark.
    service->close();
    ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<tvl::feeds::CSeekingAlphaFrame>(global) == nullptr; }, 3000));
    const std::string saved = dir.read("SeekingAlpha.xml");
    EXPECT_NE(saved.find(address), std::string::npos) << saved;
    EXPECT_NE(saved.find("<sa:symbol>GE</sa:symbol>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("read=\"true\""), std::string::npos) << saved;
}

TEST_F(RssLive, ACacheFileThatCannotBeReadIsReportedAndLeftAsItWas)
{
    const std::string bad = std::string("<rss xmlns:sa=\"") + tvl::feeds::kServiceNamespace +
                            "\" version=\"2.0\"><channel><title>S</title><link>http://127.0.0.1:1/s.xml</link>"
                            "<item timeAdded=\"13/01/2024\"><title>x</title><link>x</link></item></channel></rss>";
    dir.write("SeekingAlpha.xml", bad);
    answers.Clear();
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33395));
    tvl::feeds::CSeekingAlphaFrame* service = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (service = tvltest::OpenFrameOf<tvl::feeds::CSeekingAlphaFrame>(global)) != nullptr; }));
    ASSERT_TRUE(PumpLive([&] { return !answers.Boxes().empty(); }, 3000)) << "the failed load was not reported";
    EXPECT_EQ(answers.Boxes().front().text, "A feed could not be read.");
    EXPECT_EQ(service->List()->model()->rowCount(), 0);
    service->close();
    ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<tvl::feeds::CSeekingAlphaFrame>(global) == nullptr; }, 3000));
    EXPECT_EQ(dir.read("SeekingAlpha.xml"), bad) << "the file that failed to load was overwritten";
}

namespace {

// The station's hotkeys: F8 minimizes every window, F9 (action 30) sends the window's symbol.
struct ServiceHotkeyLive : RssLive {
    void SetUp() override
    {
        UseStationHotKeys(tvltest::ActionHotKeysText({{0x77, tvl::frames::ActMinimizeAll}, {0x78, 30}}));
        RssLive::SetUp();
    }
};

} // namespace

// In the news-service window's symbol bar F9 sends the bar's symbol to the other windows (the Level 1
// focus window takes it) and F8, an application-wide action, minimizes the windows.
TEST_F(ServiceHotkeyLive, TheSymbolBarsHotkeysSendItsSymbolAndRunApplicationActions)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775)) << "no Level 1 command in the menus";
    CLevelOneFrame* l1 = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(l1));
    ASSERT_TRUE(l1->OnFrameCommand(CBaseFrame::ID_FOCUS_WINDOW));
    ASSERT_TRUE(l1->m_bFocusWnd);

    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33395));
    tvl::feeds::CSeekingAlphaFrame* service = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (service = tvltest::OpenFrameOf<tvl::feeds::CSeekingAlphaFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(service));
    service->activateWindow();
    ASSERT_TRUE(PumpLive([&] { return QApplication::activeWindow() == service; }, 3000));
    tvltest::TypeSymbol(service->SymbolBox(), "IBM");
    QLineEdit* bar = service->SymbolBox()->lineEdit();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_F9);
    EXPECT_TRUE(PumpLive([&] { return l1->LinkSymbol() == "IBM"; }, 5000))
        << "the focus window shows '" << l1->LinkSymbol() << "'";

    service->activateWindow();
    PumpLive([&] { return QApplication::activeWindow() == service; }, 3000);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_F8);
    EXPECT_TRUE(PumpLive([&] { return service->isMinimized(); }, 3000)) << "F8 did not minimize the windows";
}

namespace {

// A feed file whose second channel nests deeper than the reader goes, beside one it reads.
struct RssDeepChannelLive : tvltest::LiveZariTest {
    std::string deepChannel;
    RssDeepChannelLive()
    {
        std::string nested;
        for (int i = 0; i < 2000; ++i)
            nested += "<d>";
        for (int i = 0; i < 2000; ++i)
            nested += "</d>";
        deepChannel = "<channel><title>Deep</title><link>http://127.0.0.1/deep.xml</link>" + nested + "</channel>";
        dir.write("rss.xml", "<?xml version=\"1.0\"?>\n<rss>\n\t<channel><title>Markets</title><link>"
                             "http://127.0.0.1/markets.xml</link><description>Market news</description></channel>" +
                                 deepChannel + "\n</rss>\n");
    }
};

} // namespace

TEST_F(RssDeepChannelLive, AChannelTooDeepToReadIsWrittenBackWhenTheWindowSaves)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33369)) << "no RSS Feed command in the menus";
    CRssFeedFrame* rss = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (rss = tvltest::OpenFrameOf<CRssFeedFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rss));
    // The readable channel is listed under the pseudo-channel; the deep one is not shown.
    ASSERT_TRUE(PumpLive([&] { return rss->Tree()->model()->rowCount(rss->Tree()->model()->index(0, 0)) == 1; }, 5000));
    tvltest::SaveScreenshot(rss, "rss_live_deep_channel_kept");
    rss->close();
    ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CRssFeedFrame>(global) == nullptr; }, 3000));
    const std::string saved = dir.read("rss.xml");
    // Written by the window's save (its declaration names the encoding), not left as it was.
    ASSERT_NE(saved.find("encoding=\"UTF-8\""), std::string::npos) << saved.substr(0, 400);
    EXPECT_NE(saved.find("Markets"), std::string::npos) << saved.substr(0, 400);
    EXPECT_NE(saved.find(deepChannel), std::string::npos) << "the channel too deep to read was dropped:\n"
                                                          << saved.substr(0, 400);
}

TEST_F(RssLive, AFeedRemovedInTheManageDialogLeavesTheWindowsTreeAndListAtOnce)
{
    // A cached channel with two items; its address answers nothing, so no refresh changes it.
    dir.write("rss.xml", "<?xml version=\"1.0\"?>\n<rss>\n\t<channel><title>Markets</title><link>"
                         "http://127.0.0.1:1/markets.xml</link><description>Market news</description>"
                         "<item><title>Story 1</title><link>http://127.0.0.1:1/s1</link></item>"
                         "<item><title>Story 2</title><link>http://127.0.0.1:1/s2</link></item></channel>\n</rss>\n");
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33369)) << "no RSS Feed command in the menus";
    CRssFeedFrame* rss = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (rss = tvltest::OpenFrameOf<CRssFeedFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rss));
    QAbstractItemModel* tree = rss->Tree()->model();
    QTableView* list = rss->List();
    ASSERT_TRUE(PumpLive([&] { return tree->rowCount(tree->index(0, 0)) == 1 && list->model()->rowCount() == 2; }, 5000));

    // Remove, answered Yes: behind the dialog, still open, the window lists what stays.
    answers.Queue(IDYES);
    bool removed = false;
    WhenModal<tvl::feeds::CRssFeedManageDlg>([&](tvl::feeds::CRssFeedManageDlg& manage) {
        ASSERT_EQ(manage.Feeds()->rowCount(), 1);
        manage.Feeds()->selectRow(0);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&manage, 1092), Qt::LeftButton);
        EXPECT_EQ(manage.Feeds()->rowCount(), 0);
        EXPECT_EQ(tree->rowCount(tree->index(0, 0)), 0) << "the removed channel stays in the window's tree";
        EXPECT_EQ(list->model()->rowCount(), 0) << "the removed channel's items stay in the window's list";
        removed = true;
        manage.accept();
    });
    ASSERT_TRUE(ClickRssCommand(rss, CRssFeedFrame::ID_MANAGE));
    ASSERT_TRUE(PumpLive([&] { return removed && !QApplication::activeModalWidget(); }, 20000));
    EXPECT_EQ(list->model()->rowCount(), 0);
}

namespace {

// The bytes the feed server's endless bodies have handed to the network so far, asked on a socket
// of the test's own, so that it answers while Zari's UI thread is held; -1 when it did not answer.
long long EndlessBytesSent(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    const std::string ask = "GET /sent HTTP/1.0\r\n\r\n";
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
        ::send(fd, ask.data(), ask.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ask.size())) {
        char buf[512];
        for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
            answer.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    const std::size_t body = answer.find("\r\n\r\n");
    return body == std::string::npos ? -1 : std::atoll(answer.c_str() + body + 4);
}

// What Zari logged as warnings while a test ran.
std::vector<std::string> g_Warnings;
void NoteWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_Warnings.push_back(text.toStdString());
}

// A feed file whose one channel is a body without end on the test server's feed port.
struct RssEndlessLive : tvltest::LiveZariTest {
    RssEndlessLive()
    {
        dir.write("feeds/markets.xml", RssFeedText(1));
        server.extraArgs = {"--feeds", (dir.path() / "feeds").string()};
    }
};

} // namespace

TEST_F(RssEndlessLive, AnEndlessFeedWhileTheWindowIsBusyIsReadNoFasterThanTakenAndEndsWithItsMessage)
{
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Feeds()) + "/endless";
    dir.write("rss.xml", "<?xml version=\"1.0\"?>\n<rss>\n\t<channel><title>Endless</title><link>" + url +
                             "</link><description>Without end</description></channel>\n</rss>\n");
    g_Warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(NoteWarning);
    struct Restore {
        QtMessageHandler h;
        ~Restore() { qInstallMessageHandler(h); }
    } restore{previous};

    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33369)) << "no RSS Feed command in the menus";
    CRssFeedFrame* rss = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (rss = tvltest::OpenFrameOf<CRssFeedFrame>(global)) != nullptr; }));
    ASSERT_TRUE(PumpLive([&] { return EndlessBytesSent(server.Feeds()) > 0; })) << "the window asked for no feed";
    // The UI thread is busy elsewhere for a second while the body keeps coming.
    const long long before = EndlessBytesSent(server.Feeds());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long long held = EndlessBytesSent(server.Feeds()) - before;
    EXPECT_LT(held, 16LL * 1024 * 1024) << "the network layer took " << held << " bytes for a window that read none";
    // Read at the window's pace, the body reaches the cap and the download ends with its message.
    const std::string said = "feed " + url + " not read: the feed is larger than 16 MiB";
    ASSERT_TRUE(PumpLive([&] { return std::find(g_Warnings.begin(), g_Warnings.end(), said) != g_Warnings.end(); },
                         30000))
        << "no message that the download ended";
    // The window answers and keeps its channel.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rss));
    EXPECT_EQ(rss->Tree()->model()->rowCount(rss->Tree()->model()->index(0, 0)), 1);
    tvltest::SaveScreenshot(rss, "rss_live_endless_feed_ended");
}

namespace {

// Two feeds too costly to read, beside the channels the window already shows for them: one
// element with a hundred thousand attributes, and elements nested two hundred thousand deep.
struct RssCostlyLive : tvltest::LiveZariTest {
    RssCostlyLive()
    {
        const std::string head = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Costly</title>"
                                 "<link>http://127.0.0.1/</link><item><title>Story</title><link>http://127.0.0.1/s</link>";
        std::string wide = head + "<category";
        for (int i = 0; i < 100000; ++i)
            wide += " a" + std::to_string(i) + "=\"\"";
        dir.write("feeds/wide.xml", wide + "/></item></channel></rss>");
        std::string deep = head;
        for (int i = 0; i < 200000; ++i)
            deep += "<d>";
        for (int i = 0; i < 200000; ++i)
            deep += "</d>";
        dir.write("feeds/deep.xml", deep + "</item></channel></rss>");
        server.extraArgs = {"--feeds", (dir.path() / "feeds").string()};
    }
};

} // namespace

TEST_F(RssCostlyLive, FeedsTooCostlyToReadAreRefusedAndTheWindowKeepsItsChannels)
{
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Feeds());
    dir.write("rss.xml", "<?xml version=\"1.0\"?>\n<rss>\n\t<channel><title>Wide</title><link>" + base +
                             "/wide.xml</link><description>Wide</description></channel>\n\t<channel><title>Deep"
                             "</title><link>" + base + "/deep.xml</link><description>Deep</description></channel>\n</rss>\n");
    g_Warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(NoteWarning);
    struct Restore {
        QtMessageHandler h;
        ~Restore() { qInstallMessageHandler(h); }
    } restore{previous};

    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33369)) << "no RSS Feed command in the menus";
    CRssFeedFrame* rss = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (rss = tvltest::OpenFrameOf<CRssFeedFrame>(global)) != nullptr; }));
    const auto said = [&](const std::string& what) {
        return std::find(g_Warnings.begin(), g_Warnings.end(), "XML document not read: " + what) != g_Warnings.end();
    };
    EXPECT_TRUE(PumpLive([&] { return said("an element has more than 1000 attributes"); }, 30000));
    EXPECT_TRUE(PumpLive([&] { return said("elements nest deeper than 100000 levels"); }, 30000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rss));
    EXPECT_EQ(rss->Tree()->model()->rowCount(rss->Tree()->model()->index(0, 0)), 2);
    tvltest::SaveScreenshot(rss, "rss_live_costly_feeds_refused");
}

// A feed window kept on top opens on top again from its section, here the defaults the menu opens.
TEST_F(RssLive, FeedWindowsSavedOnTopOpenOnTopAgain)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    WritePrivateProfileString("RSS-0", "Topmost", "1", file.c_str());
    WritePrivateProfileString("SeekingAlpha-0", "Topmost", "1", file.c_str());
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33369));
    CRssFeedFrame* rss = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (rss = tvltest::OpenFrameOf<CRssFeedFrame>(global)) != nullptr; }));
    EXPECT_TRUE(rss->windowFlags() & Qt::WindowStaysOnTopHint) << "the RSS window";
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33395));
    tvl::feeds::CSeekingAlphaFrame* service = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (service = tvltest::OpenFrameOf<tvl::feeds::CSeekingAlphaFrame>(global)) != nullptr; }));
    EXPECT_TRUE(service->windowFlags() & Qt::WindowStaysOnTopHint) << "the news-service window";
}
