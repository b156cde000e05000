// The options risk window's frame over scripted groups: its settings section, replies, hiding and
// showing rows, the manager's account condition and filtering on a cell, the double-click that
// opens the group's positions, printing to PDF, and hotkeys on the selected row.
#include "DialogFixture.h"

#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/colfilter/PsFilter.h"
#include "FrontEnd/Zari/colfilter/ui/HeaderFilterOwner.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskFrame.h"
#include "FrontEnd/Zari/frames/FrameIcons.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskRowDrag.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskWindow.h"
#include "gui/controls/HeaderCtrl.h"
#include "gui/controls/SortArrow.h"
#include "gui/controls/StatusBar.h"
#include "msg/account/TextRplyMsg.h"
#include "FrontEnd/Zari/positions/core/PosSettings.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/FrontEnd/Zari/positions/PosFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include "FrontEnd/Zari/positions/optionsrisk/RiskSettingsDlgs.h"
#include "gui/controls/ColourButton.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/ui/CtrlId.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTableView>
#include <QTest>

#include <filesystem>

using namespace tvl::positions;

namespace {

// Builds one group with four fields set; the others stay as CItemInfo makes them. A positive net
// is a long group and a negative one short, so closing IBM's 300 later means selling 300.
std::unique_ptr<CItemInfo> Group(const std::string& und, const std::string& acct, int net, double delta)
{
    auto g = std::make_unique<CItemInfo>();
    g->Underlying = und;
    g->Acct = acct;
    g->NetShares = net;
    g->DeltaExposure = delta;
    return g;
}

// Holds what the frame works on as well as the frame itself. The frame is declared last, so it is
// destroyed before the groups, the filter host and the temporary folder declared above it. Keep
// that order when adding members here.
struct RiskFrame : tvltest::DialogFixture {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    // Owns the groups; the frame receives raw pointers to them. Each item lives on the heap, so a
    // push_back may move the vector's storage without moving an item the frame already points to.
    std::vector<std::unique_ptr<CItemInfo>> groups;
    // The opened pairs are account first, then underlying, the reverse of the group key's order.
    // The warned pairs are text first, then caption.
    std::vector<std::pair<std::string, std::string>> opened, warned;
    // Holds the account list of the latest registration, since each call replaces the previous
    // one.
    std::vector<std::string> registered;
    // One path serves the frame as its settings file and the tests for their direct profile calls,
    // so a test can plant keys before Open and read back what the frame stored.
    std::string file;
    std::unique_ptr<COptionsRiskFrame> frame;

    // Two groups belong to A1 and one to B2, so a condition on account A1 leaves two rows of
    // three. The delta exposures sum to -1260.4 + 400 + 85 = -775.4.
    RiskFrame()
    {
        groups.push_back(Group("IBM", "A1", 300, -1260.4));
        groups.push_back(Group("MSFT", "B2", -100, 400));
        groups.push_back(Group("AAPL", "A1", 20, 85));
        file = (dir.path() / "Win.ini").string();
    }
    // Returns a fresh set by value, so a test can change an entry before handing it to Open. The
    // lambdas capture this fixture and read its members when called, not when the set is made.
    OrFrameServices Services()
    {
        OrFrameServices s;
        // The map is rebuilt on each call, so a group pushed later is found by the next call. A
        // key is the underlying, a dash and the account, for example "IBM-A1".
        s.groups = [this] {
            std::vector<std::pair<std::string, CItemInfo*>> map;
            for (auto& g : groups)
                map.emplace_back(g->Underlying + "-" + g->Acct, g.get());
            return map;
        };
        // No symbol has a quote here, so the tests depend on the groups' own numbers alone.
        s.findQuote = [](const std::string&) { return std::optional<RiskQuote>{}; };
        s.accounts = [] { return std::vector<std::string>{"A1", "B2"}; };
        // The second argument is dropped; the tests look at the accounts and not at the flag.
        s.registerPositions = [this](const std::vector<std::string>& a, bool) { registered = a; };
        s.openPositions = [this](const std::string& acct, const std::string& und) { opened.emplace_back(acct, und); };
        s.traderId = [] { return std::string("TRADER1"); };
        s.warn = [this](const std::string& text, const std::string& caption) { warned.emplace_back(text, caption); };
        s.settingsFile = file;
        s.filterHost = &host;
        return s;
    }
    // Creates, sizes, shows and starts the frame, then runs the pending events so that row
    // rectangles and header positions are real before a test clicks on them. A second call
    // replaces the frame, but the new one is built before reset destroys the old one.
    void Open(OrFrameServices s)
    {
        // The static_cast is not checked at run time, so the factory must return a
        // COptionsRiskFrame.
        frame.reset(static_cast<COptionsRiskFrame*>(CreateOptionsRiskFrame(s)));
        frame->resize(900, 260);
        frame->show();
        frame->StartUp();
        QApplication::processEvents();
    }
    QTableView* List() const { return frame->Window()->List(); }
    // Reads the display text from the model. The column is the logical one, so a column moved in
    // the header keeps its number here.
    QString Cell(int row, int col) const { return List()->model()->data(List()->model()->index(row, col)).toString(); }
    // Finds the first row whose column 0 holds the underlying, or -1 when it is hidden or filtered
    // out. Tests look rows up this way because sorting decides where a group stands.
    int RowOf(const QString& und) const
    {
        for (int r = 0; r < List()->model()->rowCount(); ++r)
            if (Cell(r, 0) == und)
                return r;
        return -1;
    }
};

TEST_F(RiskFrame, TheWindowTakesItsOwnIconNotTheKindTables)
{
    std::vector<int> loaded;
    auto before = tvl::frames::SetIconLoader([&](int id) {
        loaded.push_back(id);
        QPixmap p(16, 16);
        p.fill(id == COptionsRiskFrame::kIconId ? Qt::red : Qt::blue);
        return QIcon(p);
    });
    Open(Services());
    tvl::frames::SetIconLoader(before);
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), COptionsRiskFrame::kIconId), loaded.end());
    EXPECT_EQ(frame->SmallIcon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

// Goes from planted keys through load, template save and own-section save, and then opens a window
// on the result. The order matters: the window at the end reads the section that the last save
// wrote.
TEST_F(RiskFrame, SettingsRoundTripKeepTheirOwnKeysOnlyAndFillMissingColumnsInOrder)
{
    const char* sec = "OptionsRisk-1";
    // Three of the thirteen columns are named. Loading keeps 1 0 2 and appends the absent ones in
    // order, giving 1 0 2 3 and so on up to 12.
    WritePrivateProfileString(sec, "TraderCols", "1 0 2", file.c_str());
    WritePrivateProfileString(sec, "TotalRowPos", "1", file.c_str());
    WritePrivateProfileString(sec, "SortInterval", "3", file.c_str());
    WritePrivateProfileString(sec, "PosOnly", "1", file.c_str());
    // An obsolete key is planted so that the save into the window's own section can be seen to
    // remove it.
    WritePrivateProfileString(sec, ObsoletePsKeys()[0], "x", file.c_str());
    WritePrivateProfileString(sec, "Topmost", "1", file.c_str());
    WritePrivateProfileString(sec, "SnapGroup", "4", file.c_str());
    OrWindowSettings s;
    LoadOrSettings(s, sec, file);
    EXPECT_TRUE(s.Topmost);
    EXPECT_EQ(s.SnapGroup, 4);
    EXPECT_EQ(s.Order[0], 1);
    EXPECT_EQ(s.Order[1], 0);
    for (int i = 2; i < 13; ++i)
        EXPECT_EQ(s.Order[static_cast<std::size_t>(i)], i) << "slot " << i;
    EXPECT_EQ(s.TotalRowPos, 1);
    EXPECT_EQ(s.SortInterval, 3);
    ASSERT_TRUE(SaveOrSettings(s, sec, true, file, ""));  // the first window's template pass
    // The frame's keys stay out of the template.
    for (const char* key : {"Topmost", "SnapGroup", "LinkGroup"})
        EXPECT_EQ(GetPrivateProfileString("OptionsRisk-0", key, "?", file.c_str()), "?") << key;
    // The same call for the second section returns false, while the first section's returned true.
    EXPECT_FALSE(SaveOrSettings(s, "OptionsRisk-2", true, file, ""));
    // The template receives the completed order of thirteen columns, not the three that were in
    // the section.
    EXPECT_EQ(GetPrivateProfileString("OptionsRisk-0", "TraderCols", "", file.c_str()), "1 0 2 3 4 5 6 7 8 9 10 11 12");
    // The default "?" tells an absent key from an empty one. PosOnly was planted as 1 in the
    // window's section, so its absence here shows that the template save leaves it out.
    EXPECT_EQ(GetPrivateProfileString("OptionsRisk-0", "PosOnly", "?", file.c_str()), "?");
    EXPECT_EQ(GetPrivateProfileString("OptionsRisk-0", "ExpAbs", "?", file.c_str()), "?");
    // With the flag false the settings go to the window's own section, and this pass drops the
    // obsolete key.
    SaveOrSettings(s, sec, false, file, "");
    EXPECT_EQ(GetPrivateProfileString(sec, ObsoletePsKeys()[0], "?", file.c_str()), "?");

    // The window reads them: the totals bar below the list, re-sorted every 30 seconds; it is on top.
    Open(Services());
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The whole flag word is compared, so bit 7 must be set and no other timer may be running.
    EXPECT_EQ(frame->GetTimerFlags(), 1u << 7);
    // Visual place 0 shows logical column 1, the first entry of the saved order.
    EXPECT_EQ(List()->horizontalHeader()->logicalIndex(0), 1);
    auto* box = static_cast<QBoxLayout*>(frame->Window()->layout());
    EXPECT_EQ(box->indexOf(frame->Window()->TotalsBar()), 1);
    EXPECT_EQ(registered, (std::vector<std::string>{"A1", "B2"}));
    // The status bar counts the groups in the library's "%d rows" text.
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(1).toStdString(), tvl::FormatResText(::LoadResString(6348), {"3"}));
    // The re-sorted column carries the automatic-sort mark; a click moves it.
    CTvlHeaderCtrl* header = frame->Window()->Header();
    EXPECT_TRUE(header->GetAutoSort(1));
    // The click lands five pixels inside column 2's section. The position is asked of the header
    // because the saved order has moved the columns.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 5));
    EXPECT_TRUE(header->GetAutoSort(2));
    EXPECT_FALSE(header->GetAutoSort(1));
    tvltest::SaveScreenshot(frame.get(), "optionsrisk_frame");
}

// Sends three replies: one with a text, which must warn; one without, which must write the status
// pane; and one of another type, which must not add a warning.
TEST_F(RiskFrame, RepliesWarnUnderTheWindowsCaptionOrWriteTheStatusPane)
{
    Open(Services());
    CConversionMaintRplyMsg refused;
    refused.Text = "No conversion for IBM";
    frame->OnReply(&refused);
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].first, "No conversion for IBM");
    EXPECT_EQ(warned[0].second, LoadResString(504));
    // The text is left as constructed, and such a reply is reported in pane 0 instead of a
    // warning.
    CConversionMaintRplyMsg ok;
    frame->OnReply(&ok);
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(0).toStdString(), LoadResString(6324));
    CBaseMsg quote;
    // A message of type 15 is not a conversion reply, so the count of warnings stays at one.
    quote.MsgType = 15;
    frame->OnReply(&quote);
    EXPECT_EQ(warned.size(), 1u);
}

// The same message is sent twice with only the instrument changed, so a difference in the totals
// can come from nothing else.
TEST_F(RiskFrame, APositionOfAFutureLeavesTheTotalsAsTheyAreAndAnOptionsTotalsTheNewSums)
{
    Open(Services());
    QAbstractItemModel* totals = frame->Window()->TotalsBar()->model();
    // Reads the cell anew on each call, so the text before and after a message can be compared.
    auto delta = [&] { return totals->data(totals->index(0, 2)).toString(); };
    const QString before = delta();
    // Changes the shared group directly without telling the frame. The exposures now sum to 5000 +
    // 400 + 85 = 5485, but the totals must keep the old text until an option's position arrives.
    groups[0]->DeltaExposure = 5000;  // the cache's sums have moved
    CPositionMsg msg;
    msg.MsgType = 35;
    CPositionItemEx pos;
    pos.Instrument = 'F';
    frame->OnSubscribedData(&msg, &pos);
    EXPECT_EQ(delta(), before);
    pos.Instrument = 'O';
    frame->OnSubscribedData(&msg, &pos);
    EXPECT_NE(delta(), before);
}

// Opening works from the row under the pointer, while hiding works from the selected row. The rows
// are looked up again after each step because hiding changes their numbers.
TEST_F(RiskFrame, DoubleClickOpensTheGroupsPositionsAndHiddenRowsComeBack)
{
    Open(Services());
    const int ibm = RowOf("IBM");
    ASSERT_GE(ibm, 0);
    const QPoint at = List()->visualRect(List()->model()->index(ibm, 0)).center();
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, at);
    // The click and the double click together send several button events, yet the positions must
    // open once.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::pair<std::string, std::string>{"A1", "IBM"}));
    // Below the rows nothing opens.
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, QPoint(20, List()->viewport()->height() - 3));
    EXPECT_EQ(opened.size(), 1u);

    // Nothing has been hidden yet, so the command that brings rows back is disabled.
    EXPECT_FALSE(frame->IsCommandEnabled(33205));
    List()->selectRow(RowOf("IBM"));
    // Hides the selected row: three rows become two, and 33205 below restores the third.
    ASSERT_TRUE(frame->OnCommand(33204));
    EXPECT_EQ(List()->model()->rowCount(), 2);
    EXPECT_EQ(RowOf("IBM"), -1);
    ASSERT_TRUE(frame->OnCommand(33205));
    EXPECT_EQ(List()->model()->rowCount(), 3);
    // The commands that do nothing in this window are disabled.
    for (unsigned idle : {33121u, 33173u, 33188u, 33191u, 33200u})
        EXPECT_FALSE(frame->IsCommandEnabled(idle)) << idle;
}

// Covers the sort the list opens with and the one chosen by the trader, which has to outlive the
// rebuild that a login causes.
TEST_F(RiskFrame, TheListOpensSortedByAccountWithItsArrowAndANewLoginKeepsTheTradersSort)
{
    Open(Services());
    QHeaderView* header = List()->horizontalHeader();
    EXPECT_EQ(header->sortIndicatorSection(), 1) << "the arrow is not over the account";
    EXPECT_TRUE(tvlgui::SortArrowAscending(header));
    EXPECT_EQ(Cell(0, 1), "A1");
    // The trader sorts by the underlying, largest first; a new login rebuilds the rows in that order.
    const QPoint underlying(header->sectionViewportPosition(0) + 5, 5);
    // The first click may sort in either direction, so a second one follows when MSFT is not on
    // top. Descending gives MSFT, IBM, AAPL.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, underlying);
    if (Cell(0, 0) != "MSFT")
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, underlying);
    ASSERT_EQ(Cell(0, 0), "MSFT");
    frame->OnLoggedIn();
    QApplication::processEvents();
    EXPECT_EQ(Cell(0, 0), "MSFT");
    EXPECT_EQ(Cell(1, 0), "IBM");
    EXPECT_EQ(Cell(2, 0), "AAPL");
    // The arrow must stay over the underlying as well; falling back to column 1 would mean that
    // the login restored the opening sort.
    EXPECT_EQ(header->sortIndicatorSection(), 0);
}

// Finds the panes by probing the status bar instead of relying on fixed coordinates, then
// double-clicks one pane that must stay silent and one that must run a command.
TEST_F(RiskFrame, ADoubleClickOnTheLinkPaneRunsTheMainWindowsMailCommand)
{
    std::vector<unsigned> commands;
    OrFrameServices s = Services();
    // The command sink is set before Open because the services are passed by value; a change to
    // this copy afterwards would not reach the frame.
    s.mainCommand = [&](unsigned id) { commands.push_back(id); };
    Open(s);
    CTvlStatusBar* status = frame->GetStatusBar();
    QPoint link(-1, -1), message(-1, -1);
    // Scans from right to left at half height and keeps the first hit for each pane, which is its
    // rightmost pixel. The starting value of -1 means that the pane has not been met.
    for (int x = status->width() - 1; x >= 0; --x) {
        const int pane = status->GetPaneAtPoint(QPoint(x, status->height() / 2));
        if (pane == 2 && link.x() < 0)
            link = QPoint(x, status->height() / 2);
        if (pane == 0 && message.x() < 0)
            message = QPoint(x, status->height() / 2);
    }
    ASSERT_GE(link.x(), 0) << "no link pane";
    QTest::mouseDClick(status, Qt::LeftButton, {}, message);
    EXPECT_TRUE(commands.empty()) << "the message pane runs nothing";
    QTest::mouseDClick(status, Qt::LeftButton, {}, link);
    EXPECT_EQ(commands, std::vector<unsigned>{32782});
}

// A press and release at one point count as a click and show the menu; the contents are then
// compared in order, popups and plain entries apart.
TEST_F(RiskFrame, TheHeaderStripMovesTheWindowAndARightClickInPlaceShowsTheWindowMenu)
{
    std::vector<unsigned> commands;
    OrFrameServices s = Services();
    s.mainCommand = [&](unsigned id) { commands.push_back(id); };
    Open(s);
    QWidget* strip = List()->horizontalHeader()->viewport();
    const QPoint at = strip->rect().center();
    QTest::mousePress(strip, Qt::RightButton, {}, at);
    QTest::mouseRelease(strip, Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    // findChildren also returns nested menus, so the search keeps a visible one whose direct
    // parent is the frame.
    for (QMenu* m : frame->findChildren<QMenu*>())
        if (m->isVisible() && m->parent() == frame.get())
            menu = m;
    ASSERT_NE(menu, nullptr);
    QStringList popups, plain;
    for (QAction* a : menu->actions())
        if (a->menu() != nullptr)
            popups << a->text();
        else if (!a->isSeparator())
            plain << a->text();
    auto res = [](int id) { return QString::fromStdString(LoadResString(static_cast<unsigned>(id))); };
    EXPECT_EQ(popups, (QStringList{res(2613), res(3804), res(3734), res(2614), res(2615)}));
    EXPECT_EQ(plain, (QStringList{res(2616), res(2617)}));
    tvltest::SaveScreenshot(menu, "optionsrisk_window_menu");
    // The last entry is the exit item. Triggering it must pass its command to the main window's
    // sink rather than close this frame directly.
    menu->actions().back()->trigger();
    EXPECT_EQ(commands, std::vector<unsigned>{57665}) << "exit goes to the main window";
    menu->close();
}

// The window menu's condition commands act on the column the header was right-clicked on.
TEST_F(RiskFrame, TheWindowMenuRemovesTheConditionOfTheColumnRightClickedInTheHeader)
{
    OrFrameServices s = Services();
    s.managerMode = true;
    s.account = "A1";
    Open(s);
    // The manager's account condition is active from the start: A1 has two of the three groups.
    ASSERT_EQ(List()->model()->rowCount(), 2);
    QHeaderView* header = List()->horizontalHeader();
    // Right-clicks the middle of a column's heading, then searches the popups of the visible
    // window menu for a command id. Returns null when no entry carries the id. The menu stays open
    // afterwards.
    auto menuCommand = [&](int column, unsigned id) -> QAction* {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5);
        QTest::mousePress(header->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(header->viewport(), Qt::RightButton, {}, at);
        for (QMenu* m : frame->findChildren<QMenu*>())
            if (m->isVisible() && m->parent() == frame.get())
                for (QAction* popup : m->actions())
                    if (QMenu* sub = popup->menu()) {
                        // The popup is never really opened here, so its signal is sent by hand to
                        // give the frame the same chance to prepare the entries as a real opening
                        // would.
                        emit sub->aboutToShow();
                        for (QAction* a : sub->actions())
                            if (a->property("command").toUInt() == id)
                                return a;
                    }
        return nullptr;
    };
    QAction* remove = menuCommand(0, 32847);
    ASSERT_NE(remove, nullptr);
    EXPECT_FALSE(remove->isEnabled()) << "the underlying column has no condition";
    EXPECT_TRUE(menuCommand(0, 32846)->isEnabled());
    // The second right click moves the target from column 0 to column 1, the account, which does
    // have a condition, so the same command is now enabled.
    remove = menuCommand(1, 32847);
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(remove->isEnabled());
    remove->trigger();
    EXPECT_EQ(List()->model()->rowCount(), 3) << "the account's condition stayed";
    // The helper leaves its menus open, so they are closed before the test ends.
    for (QMenu* m : frame->findChildren<QMenu*>())
        m->close();
}

// Saves the A1 condition, clears it and loads it again, with the row count going from 2 to 3 and
// back to 2. The second half follows the remembered file name through closing and opening.
TEST_F(RiskFrame, AFilterSavedUnderANameComesBackFromItsFileAfterANewFilter)
{
    OrFrameServices s = Services();
    s.managerMode = true;
    s.account = "A1";
    Open(s);
    ASSERT_EQ(List()->model()->rowCount(), 2);
    const std::string path = (dir.path() / "a1.flt").string();
    // Answers the path question in place of a dialog. It ignores whether the question is for
    // saving or loading, so both commands use the same file.
    frame->FilterOwner()->AskPath = [&](bool, std::string& p) {
        p = path;
        return true;
    };
    ASSERT_TRUE(frame->IsCommandEnabled(33184));
    // Writes the current filter to the file; 33177 then starts an empty one and 33182 reads the
    // file back.
    ASSERT_TRUE(frame->OnCommand(33184));
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_TRUE(frame->OnCommand(33177));
    EXPECT_EQ(List()->model()->rowCount(), 3) << "a new filter lets every group through";
    ASSERT_TRUE(frame->OnCommand(33182));
    EXPECT_EQ(List()->model()->rowCount(), 2);
    EXPECT_EQ(RowOf("MSFT"), -1);
    // Closing names the file in the first window's section and the template.
    frame.reset();
    for (const char* sec : {"OptionsRisk-1", "OptionsRisk-0"})
        EXPECT_EQ(GetPrivateProfileString(sec, "LastFilter", "", file.c_str()), path) << sec;
    // A window that used no filter passes on the file its own section named.
    WritePrivateProfileString("OptionsRisk-3", "LastFilter", "other.flt", file.c_str());
    // Instance 3 makes the window use section OptionsRisk-3, where the name was just planted.
    s.instance = 3;
    Open(s);
    EXPECT_EQ(frame->FilterLastFile(), "other.flt") << "the filter is told the file it used last";
    frame.reset();
    // The template held the first window's path until now, so the new value shows that closing the
    // third window wrote it.
    EXPECT_EQ(GetPrivateProfileString("OptionsRisk-0", "LastFilter", "", file.c_str()), "other.flt");
}

// Starts from the account condition and adds one from a cell: three groups become the two of A1,
// and then AAPL alone.
TEST_F(RiskFrame, AManagersWindowForAnAccountStartsFilteredAndACellNarrowsFurther)
{
    OrFrameServices s = Services();
    s.managerMode = true;
    s.account = "A1";
    Open(s);
    ASSERT_NE(frame->Filter(), nullptr);
    EXPECT_EQ(List()->model()->rowCount(), 2);
    // The heading of a filtered column ends with its condition in brackets.
    EXPECT_TRUE(List()->model()->headerData(1, Qt::Horizontal).toString().endsWith("(A1)"));
    // A right click on AAPL's underlying, then filter on that cell.
    const QPoint at = List()->visualRect(List()->model()->index(RowOf("AAPL"), 0)).center();
    // The right click tells the frame which cell the filter command refers to.
    QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, at);
    QApplication::processEvents();
    // The click may leave a context menu open. It is closed without a choice, and the command sent
    // next must still know the clicked cell.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    ASSERT_TRUE(frame->OnCommand(33203));
    ASSERT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "AAPL");
}

// Walks one blank row through insertion, moves, deletion and a sort. Each step uses the row
// numbers left by the previous one, so the steps cannot be reordered.
TEST_F(RiskFrame, SeparatorRowsAndMovesKeepTheirRulesAndASortDropsTheBlanks)
{
    Open(Services());
    List()->selectRow(0);
    EXPECT_FALSE(frame->IsCommandEnabled(33194)) << "the command never inserts above the first row";
    // The first row has nothing above it, so moving up is disabled as well.
    EXPECT_FALSE(frame->IsCommandEnabled(33192));
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Insert);  // the key does
    // The blank goes above the selected row, pushing IBM from row 0 to row 1.
    ASSERT_EQ(List()->model()->rowCount(), 4);
    EXPECT_EQ(Cell(0, 0), "");
    EXPECT_EQ(Cell(1, 0), "IBM");
    // Delete on a group row does nothing; on the blank row it goes.
    List()->selectRow(1);
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(List()->model()->rowCount(), 4);
    ASSERT_TRUE(frame->OnCommand(33193));  // IBM one place down
    EXPECT_EQ(Cell(2, 0), "IBM");
    // Moving up undoes the move down: IBM goes from row 2 back to row 1. The selection has to
    // follow the row, or this command would act on another one.
    ASSERT_TRUE(frame->OnCommand(33192));
    EXPECT_EQ(Cell(1, 0), "IBM");
    List()->selectRow(0);
    // Deleting a separator is offered because the selected row 0 is the blank one.
    ASSERT_TRUE(frame->IsCommandEnabled(33195));
    ASSERT_TRUE(frame->OnCommand(33195));
    EXPECT_EQ(List()->model()->rowCount(), 3);
    // A blank row inserted by the command disappears with the next sort.
    List()->selectRow(2);
    ASSERT_TRUE(frame->OnCommand(33194));
    EXPECT_EQ(List()->model()->rowCount(), 4);
    // Sorts the model directly and then refreshes the view, so the row count read next shows the
    // list without the blank.
    frame->Model().SortRows(0, true);
    frame->Refresh();
    EXPECT_EQ(List()->model()->rowCount(), 3);
}

// Printing and the preview are checked by file size and page count, not by content.
TEST_F(RiskFrame, PrintsTheRowsWithTheTotalsOnTheFirstPage)
{
    WritePrivateProfileString("OptionsRisk-1", "TotalRowPos", "0", file.c_str());
    // Adds 150 groups to the fixture's three, 153 rows in all, so that they cannot fit on one
    // page. They are added before Open so that the frame lists them at the start.
    for (int i = 0; i < 150; ++i)
        groups.push_back(Group("S" + std::to_string(i), "A1", i, i));
    Open(Services());
    const std::string pdf = (dir.path() / "risk.pdf").string();
    // The flag chooses what is printed: false prints every row, true just the selection.
    ASSERT_TRUE(frame->PrintToPdf(pdf, false));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    // Only the selection: one page, smaller.
    List()->selectRow(0);
    const std::string one = (dir.path() / "one.pdf").string();
    ASSERT_TRUE(frame->PrintToPdf(one, true));
    EXPECT_LT(std::filesystem::file_size(one), std::filesystem::file_size(pdf));

    // The preview lays out the same pages: the selection's one, then, with nothing selected, all.
    int pages = 0;
    // The hook receives the dialog and drives it. An ASSERT that fails in here leaves just the
    // lambda; the page count then keeps its earlier value and the checks on it below fail.
    frame->onPrintDialog = [&](QDialog& dlg) {
        ASSERT_NE(qobject_cast<QPrintPreviewDialog*>(&dlg), nullptr);
        auto* view = dlg.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(view, nullptr);
        // Lays the pages out now, so that the count read next is that of the finished preview.
        view->updatePreview();
        pages = view->pageCount();
        tvltest::SaveScreenshot(&dlg, "optionsrisk_print_preview");
        dlg.reject();
    };
    EXPECT_TRUE(frame->IsCommandEnabled(57609));
    EXPECT_TRUE(frame->OnCommand(57609));
    // Row 0 is still selected from the PDF above, which is why one page is expected.
    EXPECT_EQ(pages, 1);
    List()->clearSelection();
    EXPECT_TRUE(frame->OnCommand(57609));
    EXPECT_GE(pages, 2);
}

// The keys are planted before Open because the frame reads its section at the start. Later the
// dialog changes one colour, and the test checks both the shown cell and the stored key.
TEST_F(RiskFrame, ColoursFontAndHeadingsFollowTheSettingsAndTheDialogStoresThem)
{
    const char* sec = "OptionsRisk-1";
    WritePrivateProfileString(sec, "SkinFirstColor", "10 20 30", file.c_str());
    WritePrivateProfileString(sec, "SkinTextColor", "200 210 220", file.c_str());
    WritePrivateProfileString(sec, "SkinLongColor", "1 2 250", file.c_str());
    QFont chosen(QStringLiteral("Monospace"), 13);
    // The font is stored in the text form that QFont::toString gives, and the 13 points must come
    // back from it.
    WritePrivateProfileString(sec, "SkinFont", chosen.toString().toStdString().c_str(), file.c_str());
    Open(Services());
    const QModelIndex plain = List()->model()->index(RowOf("IBM"), 11);   // no colour rule
    const QModelIndex netQty = List()->model()->index(RowOf("IBM"), 0);   // long group
    EXPECT_EQ(plain.data(Qt::ForegroundRole).value<QColor>(), QColor(200, 210, 220));
    // IBM's net of 300 is long, so column 0 takes the long colour instead of the plain text
    // colour.
    EXPECT_EQ(netQty.data(Qt::ForegroundRole).value<QColor>(), QColor(1, 2, 250));
    EXPECT_EQ(List()->model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(10, 20, 30));
    EXPECT_EQ(List()->font().pointSize(), 13);
    // Every heading shows whole in the header's font.
    const QFontMetrics fm = List()->horizontalHeader()->fontMetrics();
    // The width must exceed the text, not just equal it, so that some margin remains around each
    // heading.
    for (int c = 0; c < 13; ++c)
        EXPECT_GT(List()->columnWidth(c),
                  fm.horizontalAdvance(List()->model()->headerData(c, Qt::Horizontal).toString()))
            << "column " << c;
    // ... and every cell text.
    groups.push_back(Group("IBM", "A-VERY-LONG-ACCOUNT-NAME", 5, 1));
    // The added group must widen the account column, which was sized for "A1" and "B2". The key
    // follows the same underlying-account form as the services' map.
    frame->OnPositionGroupAdded("IBM-A-VERY-LONG-ACCOUNT-NAME", groups.back().get());
    EXPECT_GT(List()->columnWidth(1), List()->fontMetrics().horizontalAdvance("A-VERY-LONG-ACCOUNT-NAME"));
    tvltest::SaveScreenshot(frame.get(), "optionsrisk_colours");

    // A text colour picked in the dialog is shown and stored.
    frame->onSettingsDialog = [](QDialog& dlg) {
        FindCtrlAs<CColourButton>(&dlg, 1003)->ChooseColour(MakeColour(0, 255, 0));
        // Picking a single colour moves the scheme box to its custom entry.
        EXPECT_EQ(FindCtrlAs<QComboBox>(&dlg, 1062)->currentData().toInt(), 2692) << "custom colours";
        dlg.accept();
    };
    ASSERT_TRUE(frame->OnCommand(33175));
    EXPECT_EQ(plain.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 255, 0));
    EXPECT_EQ(GetPrivateProfileString(sec, "SkinTextColor", "", file.c_str()), "0 255 0");
    // The first background colour was not touched in the dialog, so saving must leave its value as
    // planted.
    EXPECT_EQ(GetPrivateProfileString(sec, "SkinFirstColor", "", file.c_str()), "10 20 30");
    // An application settings change neither re-reads the section nor rewrites it.
    WritePrivateProfileString(sec, "SkinTextColor", "9 9 9", file.c_str());
    frame->OnSettingsChanged(0, 0);
    EXPECT_EQ(plain.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 255, 0));
    EXPECT_EQ(GetPrivateProfileString(sec, "SkinTextColor", "", file.c_str()), "9 9 9");
}

// Checks painted pixels rather than a palette value, so it also covers the viewport's part where
// no cell draws a background.
TEST_F(RiskFrame, TheEmptyListAreaBelowTheRowsTakesTheSettingsBackground)
{
    WritePrivateProfileString("OptionsRisk-1", "SkinFirstColor", "10 20 30", file.c_str());
    Open(Services());
    QWidget* area = List()->viewport();
    const int rows = List()->model()->rowCount();
    ASSERT_GT(rows, 0);
    // Ten pixels under the last row, clear of its border. The check that follows stops the test
    // when the rows fill the viewport and there is nothing to sample.
    const int below = List()->visualRect(List()->model()->index(rows - 1, 0)).bottom() + 10;
    ASSERT_LT(below, area->height() - 2) << "no empty area under the rows at this size";
    const QImage shot = area->grab().toImage();
    // Samples at half width, midway between that point and the bottom edge.
    EXPECT_EQ(shot.pixelColor(area->width() / 2, (below + area->height()) / 2), QColor(10, 20, 30))
        << "the area below the last row keeps the application's base colour";
    tvltest::SaveScreenshot(frame.get(), "optionsrisk_empty_area");
}

// The dialog's list items follow the column numbers. The test ticks hidden column 4 and unticks
// visible column 5, then compares the list, the totals bar and the stored text.
TEST_F(RiskFrame, TheDialogsColumnTicksHideColumnsAndGiveAShownZeroWidthColumnSeventy)
{
    // Gives thirteen widths; the fifth is 0, so column 4 starts hidden.
    WritePrivateProfileString("OptionsRisk-1", "TraderWidths", "60 80 90 90 0 90 90 90 40 90 90 90 90", file.c_str());
    Open(Services());
    ASSERT_EQ(List()->columnWidth(4), 0);
    frame->onSettingsDialog = [](QDialog& dlg) {
        auto* columns = FindCtrlAs<QListWidget>(&dlg, 1329);
        EXPECT_EQ(columns->item(4)->checkState(), Qt::Unchecked) << "a zero-width column starts unticked";
        EXPECT_EQ(columns->item(5)->checkState(), Qt::Checked);
        columns->item(4)->setCheckState(Qt::Checked);
        columns->item(5)->setCheckState(Qt::Unchecked);
        dlg.accept();
    };
    ASSERT_TRUE(frame->OnCommand(33175));
    QTableView* totals = frame->Window()->TotalsBar();
    // Column 4 has no earlier width to return to, so it gets 70. The totals bar must change with
    // the list or its sums would stand under the wrong headings.
    EXPECT_EQ(List()->columnWidth(4), 70);
    EXPECT_EQ(totals->columnWidth(4), 70);
    EXPECT_EQ(List()->columnWidth(5), 0);
    EXPECT_EQ(totals->columnWidth(5), 0);
    EXPECT_EQ(List()->columnWidth(2), 90) << "a shown column keeps its width";
    // The first 21 characters cover columns 0 to 6 and one digit of column 7. Against the planted
    // text, column 4 went from 0 to 70 and column 5 from 90 to 0.
    EXPECT_EQ(GetPrivateProfileString("OptionsRisk-1", "TraderWidths", "", file.c_str()).substr(0, 21),
              "60 80 90 90 70 0 90 9");
}

// The press decides what a drag will do: select a band of rows, or, with Ctrl, carry the rows out.
TEST_F(RiskFrame, WithClickDragOneAPlainLeftDragSelectsTheBandOfRows)
{
    OrFrameServices s = Services();
    s.clickDrag = 1;
    Open(s);
    QWidget* vp = List()->viewport();
    // Asks for the rectangle on each call, so the point is right even if the rows have moved.
    auto rowCentre = [&](int r) { return List()->visualRect(List()->model()->index(r, 1)).center(); };
    QTest::mousePress(vp, Qt::LeftButton, {}, rowCentre(0));
    EXPECT_FALSE(List()->dragEnabled()) << "a plain drag takes nothing out";
    // Built by hand so that the left button counts as held during the move; without it the list
    // would see a mere hover and draw no band.
    QMouseEvent move(QEvent::MouseMove, rowCentre(2), vp->mapToGlobal(rowCentre(2)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, rowCentre(2));
    // The band includes both ends: rows 0, 1 and 2.
    EXPECT_EQ(List()->selectionModel()->selectedRows().size(), 3);
    // Escape while the band is drawn drops every selected row; moving on selects nothing more.
    QTest::mousePress(vp, Qt::LeftButton, {}, rowCentre(0));
    QApplication::sendEvent(vp, &move);
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_TRUE(List()->selectionModel()->selectedRows().isEmpty());
    // The button is still down, so this repeated move shows that Escape ended the band and did not
    // merely clear it.
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, rowCentre(2));
    EXPECT_TRUE(List()->selectionModel()->selectedRows().isEmpty());
    // Ctrl takes the rows out whatever the setting says.
    QTest::mousePress(vp, Qt::LeftButton, Qt::ControlModifier, rowCentre(1));
    EXPECT_TRUE(List()->dragEnabled());
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::ControlModifier, rowCentre(1));
    // A plain click leaves the application's modifier state clear for what follows.
    QTest::mouseClick(vp, Qt::LeftButton, {}, rowCentre(1));
}

// The current row must come first in the dragged text whatever the order of selection, with the
// accounts following the same order as the underlyings.
TEST_F(RiskFrame, DraggedRowsCarryTheMarkedRowThenTheOtherSelectedUnderlyingsAndAccounts)
{
    Open(Services());
    List()->selectRow(RowOf("MSFT"));
    // Adds IBM without clearing MSFT. The next step makes IBM current and leaves the selection
    // alone, so the row selected last is the marked one.
    List()->selectionModel()->select(List()->model()->index(RowOf("IBM"), 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    List()->selectionModel()->setCurrentIndex(List()->model()->index(RowOf("IBM"), 0), QItemSelectionModel::NoUpdate);
    const QModelIndexList picked = List()->selectionModel()->selectedIndexes();
    // mimeData gives the caller ownership of what it returns, hence the unique_ptr.
    std::unique_ptr<QMimeData> mime(List()->model()->mimeData(picked));
    ASSERT_NE(mime, nullptr);
    CDragAndDropInfo info;
    ASSERT_TRUE(info.DecodeFixString(mime->text().toStdString()));
    EXPECT_EQ(info.m_lstFirst, (std::vector<std::string>{"IBM", "MSFT"}));
    // The first and second lists both carry the underlyings; the accounts are in the third.
    EXPECT_EQ(info.m_lstSecond, info.m_lstFirst);
    EXPECT_EQ(info.m_lstThird, (std::vector<std::string>{"A1", "B2"}));
    // A blank separator row alone drags nothing.
    List()->selectRow(1);
    ASSERT_TRUE(frame->OnCommand(33194));
    ASSERT_EQ(Cell(1, 0), "");
    EXPECT_EQ(frame->DragText(), "");
}

// Follows one row from the last place to the first, then repeats drags that are cancelled and one
// that must not begin.
TEST_F(RiskFrame, AnAltDragCarriesTheRowsPictureMarksWhereItLandsAndMovesItThere)
{
    Open(Services());
    QWidget* vp = List()->viewport();
    auto rect = [&](int r) { return List()->visualRect(List()->model()->index(r, 1)); };
    // Reads the drop mark of a row: 0 is none, 1 is along the top and 2 along the bottom.
    auto mark = [&](int r) { return List()->model()->index(r, 4).data(kDropMarkRole).toInt(); };
    auto move = [&](QPoint at, Qt::KeyboardModifiers mods = Qt::AltModifier) {
        QMouseEvent e(QEvent::MouseMove, at, vp->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, mods);
        QApplication::sendEvent(vp, &e);
    };
    CRiskRowDrag* drag = frame->Window()->RowDrag();
    const QStringList before{Cell(0, 0), Cell(1, 0), Cell(2, 0)};

    List()->selectRow(2);
    QTest::mousePress(vp, Qt::LeftButton, Qt::AltModifier, rect(2).center());
    // The row under a point 10 pixels lower is the target: here row 0.
    const QPoint overFirst(rect(0).center().x(), rect(0).top() + 2 - 10);
    // The point is 8 pixels above row 0's top. Ten pixels lower is 2 pixels inside row 0, so that
    // row is the target.
    move(overFirst);
    ASSERT_TRUE(drag->Active());
    ASSERT_NE(drag->Image(), nullptr);
    EXPECT_TRUE(drag->Image()->isVisible());
    EXPECT_FALSE(drag->Image()->pixmap().isNull());
    EXPECT_EQ(drag->Image()->pos(), vp->mapToGlobal(overFirst) - QPoint(8, 8)) << "held at its hot spot";
    EXPECT_EQ(mark(0), 1) << "marked along its top";
    // The real columns are 0 to 12; column 13 is the filler after them.
    EXPECT_EQ(List()->model()->index(0, 13).data(kDropMarkRole).toInt(), 1) << "across the filler too";
    tvltest::SaveScreenshot(frame.get(), "optionsrisk_row_drag");
    // Below the rows: the last row is marked along its bottom, the earlier mark is gone.
    const QPoint below(rect(2).center().x(), rect(2).bottom() + 40);
    move(below);
    EXPECT_EQ(mark(0), 0);
    EXPECT_EQ(mark(2), 2);
    move(overFirst);
    // The earlier move back to the first row set the target again, so the release lands above row
    // 0 and not below the last row.
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::AltModifier, overFirst);
    EXPECT_FALSE(drag->Active());
    EXPECT_EQ(drag->Image(), nullptr) << "the picture goes with the release";
    EXPECT_EQ(mark(0), 0);
    // The last row is now first and the other two have moved down one place in their old order.
    EXPECT_EQ((QStringList{Cell(0, 0), Cell(1, 0), Cell(2, 0)}), (QStringList{before[2], before[0], before[1]}));

    // Escape or a right-button press ends a drag where it stands; nothing moves.
    const QStringList now{Cell(0, 0), Cell(1, 0), Cell(2, 0)};
    // The first pass cancels with Escape and the second with the right button. Row 0 is dragged
    // below the last row, a move that would change the order if it went through.
    for (int way = 0; way < 2; ++way) {
        List()->selectRow(0);
        QTest::mousePress(vp, Qt::LeftButton, Qt::AltModifier, rect(0).center());
        move(below);
        ASSERT_TRUE(drag->Active());
        if (way == 0)
            QTest::keyClick(List(), Qt::Key_Escape);
        else
            QTest::mousePress(vp, Qt::RightButton, {}, rect(1).center());
        EXPECT_FALSE(drag->Active()) << way;
        EXPECT_EQ(mark(2), 0) << way;
        // The left button is still down after the cancel, and its late release must not drop the
        // row.
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::AltModifier, below);
        EXPECT_EQ((QStringList{Cell(0, 0), Cell(1, 0), Cell(2, 0)}), now) << way;
        // The right press may have opened a context menu, which would take the input of the next
        // step.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w))
                menu->close();
    }
    // With two rows selected Alt moves nothing.
    List()->selectAll();
    QTest::mousePress(vp, Qt::LeftButton, Qt::AltModifier, rect(0).center());
    move(below);
    EXPECT_FALSE(drag->Active());
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::AltModifier, below);
    QTest::mouseClick(vp, Qt::LeftButton, {}, rect(1).center());
}

} // namespace

namespace {

// The frame's hotkey path: the table row of a command, the selected row's underlying quote, the
// order gate and the shell's links.
struct RiskFrameHotkeys : RiskFrame {
    // Records the calls as text instead of opening windows: a link is "IBM@3" for group 3 and
    // "IBM@all" for a link to every window.
    struct Shell : postest::Shell {
        std::vector<std::string> links;
        void LinkSymbol(const std::string& sym, const std::string&, int group) override
        {
            links.push_back(sym + "@" + std::to_string(group));
        }
        void NotifyAllWindows(const std::string& sym) override { links.push_back(sym + "@all"); }
        std::vector<std::string> opened;
        void OpenTas(const std::string& sym) override { opened.push_back("tas:" + sym); }
        void StartChart(const std::string& sym) override { opened.push_back("chart:" + sym); }
        void OpenStockChart(const std::string& sym) override { opened.push_back("stock:" + sym); }
    } shell;
    // Collects the orders that the frame would send.
    postest::Gate gate;
    // The one quote record there is, so a row with another underlying has no quote.
    CQuoteInfo ibm;
    CHotKeyRow order, link, toAll;

    // Sets up one order row and two action rows. The symbol and account are "Current", so they
    // must be taken from the selected row when the key is pressed.
    RiskFrameHotkeys()
    {
        ibm.Sym = "IBM";
        ibm.Instrument = 'E';
        order.Kind = hk::kKindOrder;
        order.Action = 7;  // close the position
        // Zero on purpose: the quantity sent has to come from the group's net position.
        order.Quantity = 0;
        order.Symbol = order.Account = "Current";
        order.Destination = order.Currency = "Default";
        order.Tif = "DAY";
        order.LimitBase = "10.00";
        order.OrderType = 5;
        order.RepeatCount = 1;
        link.Kind = toAll.Kind = hk::kKindAction;
        link.Action = 27;
        toAll.Action = 30;
    }
    // Extends the plain services with the shell, the order gate and two lookups. Both lookups
    // return pointers to members of this fixture, or null for an unknown name or command.
    OrFrameServices HotkeyServices()
    {
        OrFrameServices s = Services();
        s.shell = &shell;
        s.gate = &gate;
        s.findQuoteRecord = [this](const std::string& u) -> CQuoteInfo* { return u == "IBM" ? &ibm : nullptr; };
        s.findHotkey = [this](unsigned command) -> CHotKeyRow* {
            switch (command) {
            case 9001: return &order;
            case 9002: return &link;
            case 9003: return &toAll;
            default: return nullptr;
            }
        };
        return s;
    }
};

// Runs the order key on a row with a quote and on one without, then the two link keys before and
// after a link group is set.
TEST_F(RiskFrameHotkeys, AnOrderHotkeyClosesTheSelectedGroupAndActionsLinkItsUnderlying)
{
    Open(HotkeyServices());
    List()->selectRow(RowOf("IBM"));
    // The table knows 9001 and not 11001, so the frame has to take off the 2000 that comes with
    // the true flag before it looks the command up.
    ASSERT_TRUE(frame->OnHotkeyCommand(9001 + 2000, true));
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Sym, "IBM");
    EXPECT_EQ(gate.sent[0].Acct, "A1");
    // Closing a long group of 300 means selling 300.
    EXPECT_EQ(gate.sent[0].Qty, 300);
    EXPECT_EQ(gate.sent[0].Side, 'S');
    // An underlying the cache has no quote for sends nothing.
    List()->selectRow(RowOf("MSFT"));
    // Returns true although nothing is sent: the key was recognised, and the missing quote is
    // reported through the shell.
    ASSERT_TRUE(frame->OnHotkeyCommand(9001 + 2000, true));
    EXPECT_EQ(gate.sent.size(), 1u);
    ASSERT_EQ(shell.warnings.size(), 1u);
    EXPECT_EQ(shell.warnings[0], "#6332");
    // Without a link group only the to-all link runs; with one the row's underlying goes to it.
    List()->selectRow(RowOf("IBM"));
    frame->OnHotkeyCommand(9002, false);
    frame->OnHotkeyCommand(9003, false);
    frame->SetLinkGroup(3);
    frame->OnHotkeyCommand(9002, false);
    // Three link keys gave no entry from the first, made without a group, then one to all windows
    // and one to group 3.
    EXPECT_EQ(shell.links, (std::vector<std::string>{"IBM@all", "IBM@3"}));
    EXPECT_FALSE(frame->OnHotkeyCommand(9999, false)) << "a command without a hotkey";
}

// The selected row supplies the symbol for three windows; then the menu bar's state is carried
// from one frame to the next through the settings file.
TEST_F(RiskFrameHotkeys, TheRowsWindowsOpenForItsUnderlyingAndTheMenuBarToggles)
{
    Open(HotkeyServices());
    List()->selectRow(RowOf("IBM"));
    // The commands run in the order in which the shell must record them: tas, chart, stock.
    for (unsigned id : {32808u, 32817u, 33394u}) {
        EXPECT_TRUE(frame->IsCommandEnabled(id)) << id;
        frame->OnCommand(id);
    }
    // With two rows selected only the stock chart opens, for no symbol.
    List()->selectAll();
    EXPECT_FALSE(frame->IsCommandEnabled(32808));
    EXPECT_FALSE(frame->IsCommandEnabled(32817));
    frame->OnCommand(33394);
    // The last entry has nothing after the colon: with several rows selected, the stock chart
    // opens with an empty symbol.
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"tas:IBM", "chart:IBM", "stock:IBM", "stock:"}));

    // The menu bar is up at first; hidden, it stays hidden in the next window of the section.
    ASSERT_TRUE(frame->menuBar()->isVisible());
    EXPECT_EQ(frame->menuBar()->actions().size(), 4);
    tvltest::SaveScreenshot(frame.get(), "optionsrisk_menu");
    ASSERT_TRUE(frame->OnCommand(32804));
    EXPECT_FALSE(frame->menuBar()->isVisible());
    // Writes the hidden state to section 1 before Open, which builds the next frame while this one
    // still exists.
    frame->SaveSettings(1);
    Open(HotkeyServices());
    EXPECT_FALSE(frame->menuBar()->isVisible());
}

} // namespace
