// The order-entry settings pages driven with keys and clicks in the sheet the settings command runs: which pages the station
// gets, what OK writes (and what a page never shown writes back), the checks that keep a page, the
// tab order, routing and swipe list dialogs, and the two grids over the cache's tables.
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/GenOesPage.h"
#include "FrontEnd/Zari/oesettings/ui/GridPages.h"
#include "FrontEnd/Zari/oesettings/ui/ListDialogs.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/oesettings/ui/SettingsPages.h"
#include "gui/controls/ListControls.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/skin/Skin.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/oesettings/ui/UiFixture.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// In the Windows profile calls a bare file name means the Windows directory; the leading ".\" ties
// both files to the current directory instead.
constexpr const char* kLast = ".\\$TvlLast.ini";
constexpr const char* kGlobal = ".\\$TvlGlobal.ini";

// Runs the whole settings sheet without a user. A test fills the host's tables and the settings,
// hands pointers to them over in a context, and passes RunSettings a callback that works the sheet
// and returns its result. What OK stored is then checked in the profile files, the settings and
// the host's tables.
class OePagesTest : public hkui::UiTest {
protected:
    void SetUp() override
    {
        hkui::UiTest::SetUp();
        ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile, hkui::DefaultFileWithout({})));
        // The order matters, as the destination grid tests address rows by position: 0 "*", 1
        // ARCA, 2 BONDS (another instrument), 3 OFF (not in use), 4 NSDQ, 5 CBOE (options).
        for (auto [name, instrument, inUse] : {std::tuple{"*", 'E', true}, std::tuple{"ARCA", 'E', true},
                                               std::tuple{"BONDS", 'B', true}, std::tuple{"OFF", 'E', false},
                                               std::tuple{"NSDQ", 'E', true}, std::tuple{"CBOE", 'O', true}}) {
            auto d = std::make_unique<CPropDestItemEx>();
            d->Dest = name;
            d->Instrument = instrument;
            d->Switch4 = inUse;
            host.propDests.push_back(std::move(d));
        }
        host.listExch.clear(); // only the records below
        for (char c : {'E', 'F', 'O', 'S'}) {
            auto r = std::make_unique<CListExchInfo>();
            r->ListExch = "*";
            r->Instrument = c;
            // The key is read before the record is moved. Inside one call the order of argument
            // evaluation is not fixed, so r could already be empty when Key() runs.
            const std::string key = r->Key();
            host.listExch.Set(key, std::move(r));
        }
        // Known starting values, which several tests rely on: a saved value that differs must come
        // from the page, and one that is equal was written back unchanged.
        settings.L2RouteType = 0;
        settings.L2AfterAction = 3;
        settings.L1AfterAction = 1;
        settings.PosDeltaTol = 100;
        settings.SoftLmt = 10000;
        settings.MineCxl = true;
        settings.ButtonHilite = 3;
        settings.QtyInc = 100;
        settings.OptQtyInc = 1;
        settings.PriceInc = 0.01;
        settings.LoadLevelOneTabOrder();
        settings.LoadLevelTwoTabOrder();
    }
    // Builds a fresh context for a test to adjust before RunSettings. It points into the fixture's
    // own tables, so edits accepted in the sheet reach host directly.
    SettingsSheetContext Context()
    {
        SettingsSheetContext c;
        c.hotkeys = &table;
        c.appTitle = "Zari";
        c.pages.dests = &host.propDests;
        c.pages.listExch = &host.listExch;
        c.pages.accounts = {{"ACC1", 'E'}};
        return c;
    }
    // Finds a page by its class, since its position depends on which pages the station gets.
    // Returns null when the sheet has no such page.
    template <class P>
    P* Page(COeSettingsSheet& sheet)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* p = dynamic_cast<P*>(sheet.GetPage(i)))
                return p;
        return nullptr;
    }
    // Reports a missing control without stopping. The sheet callbacks return an int, so ASSERT
    // could not be used in them either.
    template <class W>
    W* Ctrl(QWidget* page, int id)
    {
        W* w = FindCtrlAs<W>(page, id);
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // Shows a page and lets its layout settle before it is clicked.
    static void Activate(COeSettingsSheet& sheet, CTreePropPage* page)
    {
        EXPECT_TRUE(sheet.SetActivePage(page));
        // Lets the posted layout requests run, then does one idle pass by hand, because the enable
        // states are refreshed in OnKickIdle and no event loop is running to call it.
        QApplication::processEvents();
        sheet.OnKickIdle();
    }
    // A click on a check box's own box (its click area is the box and its text, not the whole row).
    static void Tick(QCheckBox* box)
    {
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // The default "?" stands for a key that is not in the file, which keeps it apart from a stored
    // "0".
    std::string Last(const char* sec, const char* key) { return GetPrivateProfileString(sec, key, "?", kLast); }
    CHotKeyTable table;
};

TEST_F(OePagesTest, PagesFollowTheStationSwitches)
{
    // The two stations are opposites with all four switches changed together, so the test fixes
    // the resulting set of pages and not which switch adds or removes which page.
    struct Case {
        bool futures, options, manager, listOe;
        std::vector<const char*> extra, absent;
    } cases[] = {
        {false, false, false, false, {"Basket"}, {"Futures", "Options", "Quick Keys"}},
        {true, true, true, true, {"Futures", "Options", "Quick Keys"}, {"Basket"}},
    };
    for (const Case& c : cases) {
        SettingsSheetContext ctx = Context();
        ctx.flags.futures = c.futures;
        ctx.flags.options = c.options;
        ctx.pages.managerMode = c.manager;
        ctx.flags.listOe = c.listOe;
        QStringList captions, full;
        // Only collects captions. Returning Rejected makes RunSettings return 0, as for Cancel. A
        // full caption is a path joined by "::", and section("::", -1) keeps its last part.
        auto drive = [&](COeSettingsSheet& sheet) {
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                full << sheet.GetPage(i)->Caption();
                captions << full.back().section("::", -1);
            }
            return int(QDialog::Rejected);
        };
        EXPECT_EQ(RunSettings(ctx, drive), 0);
        for (const char* e : c.extra)
            EXPECT_TRUE(captions.contains(e)) << e;
        for (const char* a : c.absent)
            EXPECT_FALSE(captions.contains(a)) << a;
        // The sheet's order: listing exchanges, destinations, price types, Level 1 ... miscellaneous.
        QStringList inOrder;
        // Filters the complete caption list down to the pages shown. Equality with the sheet's own
        // sequence proves the order, and also that no page is doubled or has a caption outside
        // that list.
        for (const QString& caption : SettingsPageCaptions())
            if (full.contains(caption))
                inOrder << caption;
        EXPECT_EQ(full, inOrder);
        // The two pages must be neighbours. If both were missing the check would still fail, since
        // -1 + 1 is 0 and not -1.
        EXPECT_EQ(captions.indexOf("Listing Exchanges") + 1, captions.indexOf("Destinations"));
        EXPECT_EQ(captions.last(), "Miscellaneous");
    }
}

TEST_F(OePagesTest, FuturesPageInManagerModeAndNeverShownPages)
{
    // The map goes into the file first and is loaded from there, so the settings and the file
    // agree before a sheet opens.
    WritePrivateProfileString("OES-QuickOE", "DestMap", "A_ARCA,", kLast);
    settings.LoadQuickOeDestMap();
    settings.DisplayOrders = true;
    // The round without showing the page comes first, while MineCxl and DisplayOrders are still
    // true. The second round stores both as off, which would spoil the first check if the order
    // were turned round.
    for (bool show : {false, true}) {
        SettingsSheetContext ctx = Context();
        ctx.flags.futures = true;
        ctx.pages.managerMode = true;
        auto drive = [&](COeSettingsSheet& sheet) {
            sheet.show();
            if (show) {
                CFoePg* foe = Page<CFoePg>(sheet);
                Activate(sheet, foe);
                sheet.OnKickIdle();
                EXPECT_FALSE(Ctrl<QCheckBox>(foe, 1576)->isEnabled());
                QComboBox* qty = Ctrl<QComboBox>(foe, 2262);
                qty->lineEdit()->selectAll();
                // Typed with blanks on both sides; the saved quantity is "25", so the page trims
                // it.
                QTest::keyClicks(qty->lineEdit(), " 25 ");
                tvltest::SaveScreenshot(&sheet, "oe_pages_futures_manager");
            }
            sheet.OnOK();
            return sheet.result();
        };
        ASSERT_EQ(RunSettings(ctx, drive), 1);
        // A page that was never shown writes its settings back as they were ("1"). Once shown in
        // manager mode, it saves both switches as "0".
        EXPECT_EQ(Last("OES-Foe", "MineCxl"), show ? "0" : "1") << show;
        EXPECT_EQ(Last("OES-Foe", "DisplayOrders"), show ? "0" : "1") << show;
        EXPECT_EQ(Last("OES-QuickOE", "DestMap"), "A_ARCA,"); // never shown: the map stays
    }
    EXPECT_EQ(Last("OES-Foe", "DefQty"), "25");
}

TEST_F(OePagesTest, LevelOneLinkAndTabOrderDialog)
{
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        CLevelOnePg* l1 = Page<CLevelOnePg>(sheet);
        Activate(sheet, l1);
        EXPECT_FALSE(Ctrl<QCheckBox>(l1, 1464)->isEnabled());
        // Ticking 1463 has to check and enable 1464 as well. The idle pass after it is needed
        // before the new state can be read.
        Tick(Ctrl<QCheckBox>(l1, 1463));
        sheet.OnKickIdle();
        EXPECT_TRUE(Ctrl<QCheckBox>(l1, 1464)->isChecked()); // the link follows time and sales
        EXPECT_TRUE(Ctrl<QCheckBox>(l1, 1464)->isEnabled());
        // Takes the place of running the dialog modally: the page hands over its dialog, the
        // function works it and returns its result. The cast to a reference throws if another kind
        // of dialog arrives.
        l1->RunDialog = [&](QDialog& d) {
            auto& dlg = dynamic_cast<CTabOrderDlg&>(d);
            dlg.show();
            QListWidget* list = dlg.List();
            EXPECT_EQ(dlg.windowTitle(), QString::fromStdString(LoadResString(4633)));
            list->setCurrentRow(0);
            EXPECT_FALSE(FindCtrl(&dlg, 1191)->isEnabled());
            // Moves the first field down one place, and the selection goes with it. Row 1 is then
            // field 0, so unchecking it gives 1_1,0_0,2_1 as the saved start.
            QTest::mouseClick(Ctrl<QPushButton>(&dlg, 1192), Qt::LeftButton);
            EXPECT_EQ(list->currentRow(), 1);
            list->item(1)->setCheckState(Qt::Unchecked);
            tvltest::SaveScreenshot(&dlg, "oe_pages_tab_order");
            dlg.OnOK();
            return dlg.result();
        };
        QTest::mouseClick(Ctrl<QPushButton>(l1, 1569), Qt::LeftButton);
        sheet.OnOK();
        return sheet.result();
    };
    ASSERT_EQ(RunSettings(ctx, drive), 1);
    // rfind with position 0 can match only at the very start, so this is a prefix check; the
    // fields after the first three are left open.
    EXPECT_EQ(Last("OES-LevelOne", "TabOrder").rfind("1_1,0_0,2_1,", 0), 0u);
    EXPECT_EQ(Last("OES-LevelOne", "OpenTasChart"), "1");
    EXPECT_EQ(Last("OES-LevelOne", "AutoLink"), "1");
}

TEST_F(OePagesTest, LevelTwoRouteTypeCheckAndCustomRouting)
{
    // Route type -1 means no route type is used, so the check box must start off.
    settings.L2RouteType = -1;
    // Two opposite routes, so it is clear afterwards which of them the delete removed.
    settings.m_mapRoutes.Set("ARCA", "NSDQ");
    settings.m_mapRoutes.Set("NSDQ", "ARCA");
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        CLevelTwoPg* l2 = Page<CLevelTwoPg>(sheet);
        Activate(sheet, l2);
        EXPECT_FALSE(Ctrl<QCheckBox>(l2, 1481)->isChecked());
        Tick(Ctrl<QCheckBox>(l2, 1481));
        Ctrl<QComboBox>(l2, 1482)->setCurrentIndex(-1);
        // The page refuses to be left while the box is checked and no type is chosen, so the sheet
        // cannot switch to its first page.
        EXPECT_FALSE(sheet.SetActivePage(sheet.GetPage(0))); // checked without a type: 4574
        EXPECT_EQ(BoxesWith(4574), 1);
        Ctrl<QComboBox>(l2, 1482)->setCurrentIndex(1);
        sheet.OnKickIdle();
        EXPECT_TRUE(Ctrl<QPushButton>(l2, 1474)->isEnabled());
        // Serves both buttons clicked below: the miscellaneous dialog is told apart by the pointer
        // cast, and anything else must be the routing dialog.
        l2->RunDialog = [&](QDialog& d) {
            if (auto* misc = dynamic_cast<CLevelTwoMiscDlg*>(&d)) {
                misc->show();
                Ctrl<QComboBox>(misc, 1456)->setCurrentIndex(-1);
                misc->OnOK(); // no clear action: 4565 under 4573, the dialog stays
                EXPECT_EQ(BoxesWith(4565), 1);
                EXPECT_EQ(boxes.Boxes().back().caption, LoadResString(4573));
                // Result 0 together with the message shows that the refused OK has not ended the
                // dialog; the same object is then filled in and accepted.
                EXPECT_EQ(misc->result(), 0);
                Ctrl<QComboBox>(misc, 1456)->setCurrentIndex(1);
                // Entry 2 differs from the starting value 3 of L2AfterAction, so the saved "2" can
                // only come from this choice.
                Ctrl<QComboBox>(misc, 1451)->setCurrentIndex(2);
                misc->OnOK();
                return misc->result();
            }
            auto& dlg = dynamic_cast<CCustomRoutingDlg&>(d);
            dlg.show();
            EXPECT_EQ(dlg.List()->topLevelItemCount(), 2);
            // Row 0 is the ARCA route. Delete acts on the selected rows of the dialog's list, and
            // its OK passes the remaining routes on.
            dlg.List()->topLevelItem(0)->setSelected(true);
            QTest::keyClick(dlg.List(), Qt::Key_Delete);
            EXPECT_EQ(dlg.List()->topLevelItemCount(), 1);
            tvltest::SaveScreenshot(&dlg, "oe_pages_custom_routing");
            dlg.OnOK();
            return dlg.result();
        };
        QTest::mouseClick(Ctrl<QPushButton>(l2, 1474), Qt::LeftButton);
        QTest::mouseClick(Ctrl<QPushButton>(l2, 2313), Qt::LeftButton);
        sheet.OnOK();
        return sheet.result();
    };
    ASSERT_EQ(RunSettings(ctx, drive), 1);
    EXPECT_EQ(Last("OES-LevelTwo", "RouteType"), "1");
    EXPECT_EQ(Last("OES-LevelTwo", "ClearAction"), "1");
    EXPECT_EQ(Last("OES-LevelTwo", "AfterAction"), "2");
    // The deleted route has no key in the file, not even an empty one, and the settings map has
    // lost it too.
    EXPECT_EQ(Last("OES-Routes", "ARCA"), "?");
    EXPECT_EQ(Last("OES-Routes", "NSDQ"), "ARCA");
    EXPECT_EQ(settings.m_mapRoutes.Find("ARCA"), nullptr);
}

// A right click on the routing list offers Edit and Delete only while exactly one row is selected;
// Delete from the menu removes that row.
// Dragging a field above another (the drop moves the row) reorders the tab order that OK returns,
// with each row keeping its own tab stop.
TEST_F(OePagesTest, TabOrderRowDraggedAboveAnotherKeepsItsTabStop)
{
    // Each entry is a field number and its tab stop flag, so field 2 starts last and without a
    // stop.
    CTabOrderDlg dlg(taborder::kLevelTwo, taborder::Parse("0_1,1_1,2_0,", taborder::kLevelTwo));
    dlg.show();
    auto* list = dynamic_cast<CDragCheckListBox*>(dlg.List());
    ASSERT_NE(list, nullptr) << "the tab-order list is not a drag list";
    list->setCurrentRow(2);
    // Moves row 2 to the top, giving 2_0,0_1,1_1. Unchecking row 1 turns field 0 into 0_0, and the
    // button then lifts it above field 2, which leaves 0_0,2_0,1_1.
    ASSERT_TRUE(list->MoveItem(2, 0));
    list->item(1)->setCheckState(Qt::Unchecked); // field 0, now second
    list->setCurrentRow(1);
    QTest::mouseClick(Ctrl<QPushButton>(&dlg, 1191), Qt::LeftButton); // and field 0 back up
    EXPECT_EQ(list->currentRow(), 0);
    tvltest::SaveScreenshot(&dlg, "oe_pages_tab_order_dragged");
    dlg.OnOK();
    EXPECT_EQ(taborder::Format(dlg.Result()).substr(0, 12), "0_0,2_0,1_1,");
}

TEST_F(OePagesTest, RoutingListContextMenuActsOnOneSelectedRow)
{
    CCustomRoutingDlg dlg({{"ARCA", "NSDQ"}, {"NSDQ", "ARCA"}}, 'E', nullptr);
    dlg.show();
    // The position of a row is read below, so the window must be shown and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    std::vector<std::pair<int, bool>> offered;
    // The command id to pick from the menu. No entry carries 0, so 0 acts like a menu closed
    // without a choice.
    int choose = 0;
    // Replaces the popup: it records the command id and enable state of each entry, then returns
    // the entry to run, or null for none.
    dlg.RunMenu = [&](QMenu& menu, const QPoint&) -> QAction* {
        offered.clear();
        QAction* pick = nullptr;
        for (QAction* a : menu.actions()) {
            offered.emplace_back(a->data().toInt(), a->isEnabled());
            if (a->data().toInt() == choose)
                pick = a;
        }
        return pick;
    };
    QTreeWidget* list = dlg.List();
    const QPoint row0 = list->visualItemRect(list->topLevelItem(0)).center();

    list->clearSelection();
    dlg.ShowContextMenu(row0);
    EXPECT_EQ(offered, (std::vector<std::pair<int, bool>>{{1091, false}, {1092, false}}));

    list->topLevelItem(1)->setSelected(true);
    choose = 1092;
    // The click lies on row 0 while row 1 is selected. ARCA remains afterwards, so the selection
    // decides which row goes and not the mouse position.
    dlg.ShowContextMenu(row0);
    EXPECT_EQ(offered, (std::vector<std::pair<int, bool>>{{1091, true}, {1092, true}}));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0).toStdString(), "ARCA");
}

// The swipe lists' context menu: the default of the selected row's own instrument only, every entry
// off without a selection but Delete All while rows remain; the multi-list menu has no defaults.
TEST_F(OePagesTest, SwipeListContextMenuFollowsTheSelectedRowsInstrument)
{
    // "OPT_^" is an option list, which the model knows as "OPT"; "FAST" belongs to the other
    // instrument. The separate multi list feeds the second dialog only.
    SwipeWorkingLists lists;
    lists.swipe = {{"FAST", {"ARCA", "NSDQ"}}, {"OPT_^", {"CBOE"}}};
    lists.multi = {{"[M1]", {"ARCA"}}};
    std::vector<std::pair<int, bool>> offered;
    int choose = 0;
    auto runMenu = [&](QMenu& menu, const QPoint&) -> QAction* {
        offered.clear();
        QAction* pick = nullptr;
        for (QAction* a : menu.actions())
            if (!a->isSeparator()) {
                // Separators are left out of the record. They carry no data, which reads as 0, so
                // with choose at 0 a separator would otherwise be picked.
                offered.emplace_back(a->data().toInt(), a->isEnabled());
                if (a->data().toInt() == choose)
                    pick = a;
            }
        return pick;
    };
    using Offer = std::vector<std::pair<int, bool>>;
    {
        CSwipeListDlg dlg(false, lists, nullptr);
        dlg.RunMenu = runMenu;
        dlg.show();
        QTreeWidget* list = dlg.List();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        dlg.ShowContextMenu({5, 5});
        EXPECT_EQ(offered, (Offer{{1091, false}, {1092, false}, {1093, true}, {33137, false}, {33216, false}}));
        // The option row ("OPT" sorts after "FAST"): only the option default, which marks it.
        list->topLevelItem(1)->setSelected(true);
        // Choosing the option default makes OPT the default and marks its row with "*" in column
        // 0. The other default entry, 33137, stays disabled for this row.
        choose = 33216;
        dlg.ShowContextMenu({5, 5});
        EXPECT_EQ(offered, (Offer{{1091, true}, {1092, true}, {1093, true}, {33137, false}, {33216, true}}));
        EXPECT_EQ(dlg.Model().DefaultName(true), "OPT");
        EXPECT_EQ(list->topLevelItem(1)->text(0).toStdString(), "*");
    }
    {
        // The first argument selects the multi lists. Their menu has the same first three entries
        // and ends there.
        CSwipeListDlg dlg(true, lists, nullptr);
        dlg.RunMenu = runMenu;
        dlg.show();
        choose = 0;
        dlg.ShowContextMenu({5, 5});
        EXPECT_EQ(offered, (Offer{{1091, false}, {1092, false}, {1093, true}}));
    }
}

TEST_F(OePagesTest, SwipeListAddedThroughBothDialogs)
{
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        CMiscOesPage* misc = Page<CMiscOesPage>(sheet);
        Activate(sheet, misc);
        // One function drives two nested dialogs: the page opens the list dialog, whose add button
        // opens the editor. Each call finds out by a cast which one it was given.
        misc->RunDialog = [&](QDialog& d) {
            if (auto* editor = dynamic_cast<CSwipeDestDlg*>(&d)) {
                editor->show();
                QStringList offered;
                for (int i = 0; i < editor->DestCombo()->count(); ++i)
                    offered << editor->DestCombo()->itemText(i);
                EXPECT_EQ(offered, (QStringList{"ARCA", "OFF", "NSDQ"})); // no "*" and no other instrument
                QTest::keyClicks(editor->Name(), "FAST");
                // NSDQ is added before ARCA although it stands later in the combo box. The saved
                // "NSDQ,ARCA" shows that the order of adding is kept.
                editor->DestCombo()->setCurrentIndex(2);
                QTest::mouseClick(Ctrl<QPushButton>(editor, 1090), Qt::LeftButton);
                editor->DestCombo()->setCurrentIndex(0);
                QTest::mouseClick(Ctrl<QPushButton>(editor, 1090), Qt::LeftButton);
                QTest::mouseClick(Ctrl<QPushButton>(editor, 1090), Qt::LeftButton); // ARCA again: 3571
                EXPECT_EQ(BoxesWith(3571), 1);
                EXPECT_EQ(editor->DestList()->count(), 2);
                tvltest::SaveScreenshot(editor, "oe_pages_swipe_editor");
                editor->OnOK();
                return editor->result();
            }
            auto& lists = dynamic_cast<CSwipeListDlg&>(d);
            // The list dialog opens the editor through its own hook, so the function is passed on;
            // otherwise the inner dialog would not be driven by this test.
            lists.RunDialog = misc->RunDialog;
            lists.show();
            QTest::mouseClick(Ctrl<QPushButton>(&lists, 1090), Qt::LeftButton);
            EXPECT_EQ(lists.List()->topLevelItemCount(), 1);
            tvltest::SaveScreenshot(&lists, "oe_pages_swipe_lists");
            // Queued ahead, because OK asks about the missing option default while it runs, and No
            // lets it finish.
            boxes.Queue(IDNO); // no option default: go on
            lists.OnOK();
            return lists.result();
        };
        QTest::mouseClick(Ctrl<QPushButton>(misc, 1168), Qt::LeftButton);
        sheet.OnOK();
        return sheet.result();
    };
    ASSERT_EQ(RunSettings(ctx, drive), 1);
    // Swipe lists and their default are stored in the global file, unlike most values checked
    // here.
    EXPECT_EQ(GetPrivateProfileString("OES-SwipeLists", "FAST", "?", kGlobal), "NSDQ,ARCA");
    EXPECT_EQ(GetPrivateProfileString("OES-Misc", "DefSwipe", "?", kGlobal), "FAST"); // the only list
    EXPECT_EQ(settings.DefSwipe, "FAST");
}

TEST_F(OePagesTest, DestinationGridHidesMovesAndSaves)
{
    settings.HideDests = true;
    SettingsSheetContext ctx = Context();
    // Cancel comes first, on the untouched table. The OK round reorders host.propDests, after
    // which the row numbers used here would no longer fit.
    for (bool ok : {false, true}) {
        auto drive = [&](COeSettingsSheet& sheet) {
            sheet.show();
            COesDestPg* page = Page<COesDestPg>(sheet);
            Activate(sheet, page);
            QTableWidget* t = page->Table();
            EXPECT_TRUE(t->isRowHidden(2)); // 'B'
            EXPECT_TRUE(t->isRowHidden(3)); // not in use while the hide box is on
            // Turning the hide box off brings back the unused row 3, but not row 2, which is
            // hidden because of its instrument.
            Tick(Ctrl<QCheckBox>(page, 1023));
            EXPECT_FALSE(t->isRowHidden(3));
            EXPECT_TRUE(t->isRowHidden(2));
            t->item(4, 0)->setCheckState(Qt::Unchecked); // NSDQ off
            QApplication::processEvents();
            t->setCurrentCell(1, 1);
            sheet.OnKickIdle();
            // ARCA in row 1 cannot move up, as the "*" row keeps the first place.
            EXPECT_FALSE(Ctrl<QPushButton>(page, 1191)->isEnabled());
            // The move skips the hidden BONDS row as well: ARCA goes from row 1 to row 3, and
            // BONDS and OFF each slide up by one.
            QTest::mouseClick(Ctrl<QPushButton>(page, 1192), Qt::LeftButton); // ARCA below OFF
            EXPECT_EQ(t->item(3, 1)->text(), "ARCA");
            // Fetched after the move, from the row where ARCA now stands.
            auto* minQty = dynamic_cast<QComboBox*>(t->cellWidget(3, 5));
            EXPECT_NE(minQty, nullptr);
            if (minQty)
                minQty->setEditText("250");
            QTest::keyClick(t, Qt::Key_Return); // taken by the grid, the sheet stays open
            EXPECT_TRUE(sheet.isVisible());
            tvltest::SaveScreenshot(&sheet, "oe_pages_destinations");
            if (!ok) {
                sheet.reject();
                return sheet.result();
            }
            sheet.OnOK();
            return sheet.result();
        };
        // The result is not checked here, since it differs between the Cancel and the OK round.
        RunSettings(ctx, drive);
        if (!ok) {
            EXPECT_EQ(host.propDests[1]->Dest, "ARCA"); // Cancel: the cache and the file are untouched
            EXPECT_TRUE(dir.read("$TvlDestInfo.dat").empty());
        }
    }
    // All six destinations remain, so hidden rows are saved along with the visible ones and none
    // is dropped.
    ASSERT_EQ(host.propDests.size(), 6u);
    EXPECT_EQ(host.propDests[1]->Dest, "BONDS"); // hidden, moved over and kept
    EXPECT_EQ(host.propDests[2]->Dest, "OFF");
    EXPECT_EQ(host.propDests[3]->Dest, "ARCA");
    EXPECT_EQ(host.propDests[3]->DefMinQty, 250);
    // NSDQ kept row 4, and unchecking its first cell cleared the in-use switch.
    EXPECT_FALSE(host.propDests[4]->Switch4);
    EXPECT_EQ(Last("OES-Dests", "HideDests"), "0");
    EXPECT_FALSE(dir.read("$TvlDestInfo.dat").empty());
}

TEST_F(OePagesTest, ListingExchangeDuplicatesAndFixedRows)
{
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        COesListingExchPg* page = Page<COesListingExchPg>(sheet);
        Activate(sheet, page);
        QTableWidget* t = page->Table();
        EXPECT_EQ(t->rowCount(), 4);
        // Cells in the colour scheme's window and window-text colours.
        EXPECT_EQ(t->item(0, 0)->background().color(), SkinQColor(5));
        EXPECT_EQ(t->item(0, 2)->foreground().color(), SkinQColor(8));
        // Row 2 is one of the four "*" records. These cannot be removed, so the delete button is
        // off after the idle pass.
        t->setCurrentCell(2, 0);
        sheet.OnKickIdle();
        EXPECT_FALSE(Ctrl<QPushButton>(page, 1092)->isEnabled());
        // Both texts come down to the same name: "n" is turned into "N", and " n" is then reported
        // once as a duplicate (4598).
        for (const char* name : {"n", " n"}) {
            QTest::mouseClick(Ctrl<QPushButton>(page, 1090), Qt::LeftButton);
            t->item(t->rowCount() - 1, 0)->setText(name);
        }
        EXPECT_EQ(t->item(4, 0)->text(), "N");
        EXPECT_EQ(BoxesWith(4598), 1);
        // A heading click sorts the rows by that column, ordinal ("*" and " N" before "N").
        auto rows = [t] {
            // Gives each row as "instrument|name", so the checks below can cut out the part they
            // need at the '|'.
            std::vector<std::string> out;
            for (int r = 0; r < t->rowCount(); ++r)
                out.push_back((t->item(r, 1)->text() + "|" + t->item(r, 0)->text()).toStdString());
            return out;
        };
        QHeaderView* header = t->horizontalHeader();
        auto clickHeading = [header](int column) {
            // Clicks four pixels inside the left edge of the section, in the viewport's
            // coordinates, which is where the header takes its mouse events.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
        };
        const std::vector<std::string> opening = rows();
        clickHeading(1);
        std::vector<std::string> byInstrument = rows();
        // Compares only the part before '|', so rows of the same instrument may stand in any
        // order.
        EXPECT_TRUE(std::is_sorted(byInstrument.begin(), byInstrument.end(), [](const std::string& a, const std::string& b) {
            return a.substr(0, a.find('|')) < b.substr(0, b.find('|'));
        })) << ::testing::PrintToString(byInstrument);
        // The two added rows began at the end. A sort that did nothing would leave the list equal
        // to its opening state.
        EXPECT_NE(byInstrument, opening) << "the added rows stay last when sorted by instrument";
        clickHeading(0);
        const std::vector<std::string> byName = rows();
        EXPECT_TRUE(std::is_sorted(byName.begin(), byName.end(), [](const std::string& a, const std::string& b) {
            return a.substr(a.find('|') + 1) < b.substr(b.find('|') + 1);
        })) << ::testing::PrintToString(byName);
        EXPECT_EQ(tvltest::DrawnSortArrow(header, 0), 1) << "ascending, the arrow points up";
        // By character code a blank comes before '*' and '*' before 'N', so the six rows are " N",
        // four times "*", then "N". Row 5 is the added exchange, which may be deleted.
        t->setCurrentCell(5, 0);
        sheet.OnKickIdle();
        EXPECT_TRUE(Ctrl<QPushButton>(page, 1092)->isEnabled());
        tvltest::SaveScreenshot(&sheet, "oe_pages_listing_exchanges");
        sheet.OnOK();
        return sheet.result();
    };
    ASSERT_EQ(RunSettings(ctx, drive), 1);
    // Four fixed records plus one "N": the duplicate row is not stored.
    EXPECT_EQ(host.listExch.size(), 5u);
    EXPECT_NE(host.listExch.Find("N_E"), nullptr);
    // Emptying the table first makes sure that the records found next were read from the file and
    // are not left over from the sheet.
    host.listExch.clear();
    settings.LoadListExchInfo(); // what the file now holds
    EXPECT_NE(host.listExch.Find("N_E"), nullptr);
    EXPECT_EQ(host.listExch.size(), 6u); // with the 'X' default the loader adds
}

TEST_F(OePagesTest, KeyboardQuantityIncrementChecks)
{
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        COesKeyboardPg* page = Page<COesKeyboardPg>(sheet);
        Activate(sheet, page);
        QComboBox* qty = Ctrl<QComboBox>(page, 1356);
        EXPECT_EQ(qty->currentText(), "100");
        // The old quantity is selected so that typing replaces it. "-5" is then refused with text
        // 4594 and the page stays active.
        qty->lineEdit()->selectAll();
        QTest::keyClicks(qty->lineEdit(), "-5");
        EXPECT_FALSE(sheet.SetActivePage(sheet.GetPage(0)));
        EXPECT_EQ(BoxesWith(4594), 1);
        // The first entry is words and not a number; it is saved as QtyInc -1, a code that the
        // user could not type.
        qty->setCurrentIndex(0); // the entry of text 3576
        QComboBox* inc = Ctrl<QComboBox>(page, 1348);
        inc->setCurrentIndex(6); // the 1/8 entry
        tvltest::SaveScreenshot(&sheet, "oe_pages_keyboard");
        sheet.OnOK();
        return sheet.result();
    };
    ASSERT_EQ(RunSettings(ctx, drive), 1);
    EXPECT_EQ(Last("OES-General", "QtyInc"), "-1");
    // 1/8 has an exact binary value, so the plain comparison holds here.
    EXPECT_EQ(settings.PriceInc, 0.125);
}

// A quick-keys quantity that is not a number keeps the page, refused in the display language's words.
TEST_F(OePagesTest, QuickKeysQuantityThatIsNotANumberIsRefusedInPortuguese)
{
    ASSERT_TRUE(OpenResourceLibrary("POR"));
    SettingsSheetContext ctx = Context();
    // This switch is what puts the quick keys page in the sheet.
    ctx.flags.listOe = true;
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        auto* page = Page<COesQuickKeysPg>(sheet);
        EXPECT_NE(page, nullptr);
        // Checked by hand, since ASSERT cannot leave a function that returns a value.
        if (page == nullptr)
            return int(QDialog::Rejected);
        Activate(sheet, page);
        QLineEdit* qty = Ctrl<QLineEdit>(page, COesQuickKeysModel::kQtyCtrls[0]);
        qty->selectAll();
        QTest::keyClicks(qty, "abc");
        EXPECT_FALSE(sheet.SetActivePage(sheet.GetPage(0)));
        EXPECT_EQ(BoxesWith(65009), 1);
        EXPECT_EQ(boxes.LastText(), "Digite um número inteiro.");
        return int(QDialog::Rejected);
    };
    EXPECT_EQ(RunSettings(ctx, drive), 0);
}

TEST_F(OePagesTest, OptionsPageRouteTypeAndQuantityEntry)
{
    // Starts with clicks filling the destination by route type 1 and a default quantity of 7, so
    // the values that are switched off can be followed into the file.
    settings.OoeRouteType = 1;
    settings.ClickUseDest = true;
    settings.OoeDefQty = 7;
    SettingsSheetContext ctx = Context();
    ctx.flags.options = true;
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        COptionsOePg* page = Page<COptionsOePg>(sheet);
        Activate(sheet, page);
        Tick(Ctrl<QCheckBox>(page, 1845)); // clicks no longer fill the destination
        sheet.OnKickIdle();
        EXPECT_FALSE(Ctrl<QComboBox>(page, 1482)->isEnabled());
        Ctrl<QComboBox>(page, 2262)->setCurrentIndex(0); // "use the position"
        tvltest::SaveScreenshot(&sheet, "oe_pages_options");
        sheet.OnOK();
        return sheet.result();
    };
    ASSERT_EQ(RunSettings(ctx, drive), 1);
    // With the box off the file gets -1 for no route type, while the settings object keeps 1 in
    // memory.
    EXPECT_EQ(Last("OES-Ooe", "RouteType"), "-1");
    EXPECT_EQ(settings.OoeRouteType, 1);
    EXPECT_EQ(Last("OES-Ooe", "UsePosAsDefQty"), "1");
    // Using the position is a switch of its own, so the last typed quantity stays stored beside
    // it.
    EXPECT_EQ(Last("OES-Ooe", "DefQty"), "7");
}

TEST_F(OePagesTest, PriceDefaultsSpinByTheStoresPriceIncrement)
{
    settings.PriceInc = 0.05;
    SettingsSheetContext ctx = Context();
    ctx.flags.options = true;
    // Puts the same base price into a field and spins it up one step, so each field is tested from
    // the same start. Taking the common page type lets both pages share it.
    auto spun = [this](CTreePropPage* page, int id) {
        CPriceSpinCombo* spin = Ctrl<CPriceSpinCombo>(page, id);
        spin->GetCombo()->setEditText(QStringLiteral("(Bid)"));
        spin->OnSpinDelta(1);
        return spin->GetCombo()->currentText().toStdString();
    };
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        CTreePropPage* general = Page<CGenOesPage>(sheet);
        Activate(sheet, general);
        // Each price field must take its step from the settings, here .05, and not from a fixed
        // amount.
        for (int id : {501, 502, 503, 504})
            EXPECT_EQ(spun(general, id), "(Bid) + .05") << id;
        COptionsOePg* options = Page<COptionsOePg>(sheet);
        Activate(sheet, options);
        for (int id : {501, 502})
            EXPECT_EQ(spun(options, id), "(Bid) + .05") << id;
        return static_cast<int>(QDialog::Rejected);
    };
    EXPECT_EQ(RunSettings(ctx, drive), 0);
}

TEST_F(OePagesTest, QuickOrderEntryKeysThroughTheKeyEditor)
{
    WritePrivateProfileString("OES-QuickOE", "DestMap", "A_ARCA,", kLast);
    settings.LoadQuickOeDestMap();
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        CQuickOePage* page = Page<CQuickOePage>(sheet);
        Activate(sheet, page);
        EXPECT_EQ(page->List()->topLevelItemCount(), 1);
        page->RunDialog = [&](QDialog& d) {
            auto& dlg = dynamic_cast<CAddEditDestKeyDlg&>(d);
            dlg.show();
            EXPECT_EQ(dlg.Key()->count(), 19);
            // A key that is taken is refused with text 4642, and "NX" is refused because a key is
            // one letter. The result stays 0 through both, so the dialog is still open for "N".
            dlg.Key()->setEditText("A"); // already used
            dlg.Dest()->setEditText("NSDQ");
            dlg.OnOK();
            EXPECT_EQ(BoxesWith(4642), 1);
            dlg.Key()->setEditText("NX"); // two letters
            dlg.OnOK();
            EXPECT_EQ(dlg.result(), 0);
            dlg.Key()->setEditText("N");
            tvltest::SaveScreenshot(&dlg, "oe_pages_dest_key");
            dlg.OnOK();
            return dlg.result();
        };
        QTest::mouseClick(Ctrl<QPushButton>(page, 1090), Qt::LeftButton);
        EXPECT_EQ(page->List()->topLevelItemCount(), 2);
        page->List()->topLevelItem(1)->setSelected(true);
        // The move button is enabled in the idle pass once a row is selected; a click on a
        // disabled button would do nothing.
        sheet.OnKickIdle();
        QTest::mouseClick(Ctrl<QPushButton>(page, 1191), Qt::LeftButton);
        Ctrl<QComboBox>(page, 1296)->setCurrentIndex(1);
        sheet.OnKickIdle();
        EXPECT_EQ(Ctrl<QLabel>(page, 1567)->text(), QString::fromStdString(LoadResString(4617)));
        sheet.OnOK();
        return sheet.result();
    };
    ASSERT_EQ(RunSettings(ctx, drive), 1);
    // The new key was added last and moved up, so it comes first in the saved map and in the
    // destination list.
    EXPECT_EQ(Last("OES-QuickOE", "DestMap"), "N_NSDQ,A_ARCA,");
    EXPECT_EQ(Last("OES-QuickOE", "QtyUnits"), "1");
    EXPECT_EQ(settings.m_lstQuickOeDests.front(), "NSDQ");
}

// The basket's price field spins by the store's equity price increment, and the stepped price is saved.
TEST_F(OePagesTest, BasketPriceFieldStepsByTheEquityPriceIncrement)
{
    settings.PriceInc = 0.05;
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        CBasketPg* page = Page<CBasketPg>(sheet);
        Activate(sheet, page);
        auto* price = Ctrl<CPriceSpinCombo>(page, 1178);
        EXPECT_NE(Ctrl<CPriceSpinCombo>(page, 1027), nullptr);
        price->GetCombo()->setEditText("10.00");
        QToolButton* up = nullptr;
        // The spin buttons are told apart by their arrow, as the child search returns both in one
        // list.
        for (QToolButton* b : price->findChildren<QToolButton*>())
            if (b->arrowType() == Qt::UpArrow)
                up = b;
        EXPECT_NE(up, nullptr);
        if (up)
            QTest::mouseClick(up, Qt::LeftButton);
        // One step from 10.00 with an increment of 0.05. The same text must also reach the file.
        EXPECT_EQ(price->GetCombo()->currentText().toStdString(), "10.05");
        sheet.OnOK();
        return sheet.result();
    };
    ASSERT_EQ(RunSettings(ctx, drive), 1);
    EXPECT_EQ(Last("OES-Basket", "Price"), "10.05");
}

TEST_F(OePagesTest, BasketPriceChoicesKeepThePriceFieldsOwnList)
{
    SettingsSheetContext ctx = Context();
    ctx.pages.priceFlag08 = true;
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        CBasketPg* page = Page<CBasketPg>(sheet);
        Activate(sheet, page);
        QComboBox* price = Ctrl<CPriceSpinCombo>(page, 1178)->GetCombo();
        std::vector<std::string> shown;
        for (int i = 0; i < price->count(); ++i)
            shown.push_back(price->itemText(i).toStdString());
        std::vector<std::string> expected;
        // The ids give the expected order of the entries. Whole lists are compared, so an extra,
        // missing or moved entry fails as well.
        for (int id : {2695, 2702, 2703, 2704, 2879, 3063, 2880, 2705, 2706, 2697, 2707, 2698, 2699, 2700, 3065, 3064})
            expected.push_back(LoadResString(static_cast<unsigned>(id)));
        EXPECT_EQ(shown, expected);
        return static_cast<int>(QDialog::Rejected);
    };
    EXPECT_EQ(RunSettings(ctx, drive), 0);
}

TEST_F(OePagesTest, BasketSwipeAndEmptyValues)
{
    settings.BasketMult = "2.50";
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        CBasketPg* page = Page<CBasketPg>(sheet);
        Activate(sheet, page);
        QComboBox* dest = Ctrl<QComboBox>(page, 1162);
        dest->setEditText("SWIPE");
        Ctrl<CPriceSpinCombo>(page, 1178)->GetCombo()->setEditText("10.25");
        // The idle pass applies the SWIPE rule: order type and stop price are disabled, as in the
        // hotkey dialog.
        sheet.OnKickIdle();
        EXPECT_FALSE(Ctrl<QComboBox>(page, 1139)->isEnabled());
        EXPECT_FALSE(Ctrl<CPriceSpinCombo>(page, 1027)->isEnabled());
        QLineEdit* mult = Ctrl<QLineEdit>(page, 2125);
        EXPECT_EQ(mult->text(), "2.50");
        mult->clear();
        tvltest::SaveScreenshot(&sheet, "oe_pages_basket");
        sheet.OnOK();
        return sheet.result();
    };
    ASSERT_EQ(RunSettings(ctx, drive), 1);
    EXPECT_EQ(Last("OES-Basket", "Dest"), "SWIPE");
    // An emptied multiplier is saved as "1.00" and not as the old "2.50". The stop price and
    // quantity, which were not filled in, are saved as "0" and "1".
    EXPECT_EQ(Last("OES-Basket", "Mult"), "1.00");
    EXPECT_EQ(Last("OES-Basket", "StopPrice"), "0");
    EXPECT_EQ(Last("OES-Basket", "Qty"), "1");
}

TEST_F(OePagesTest, ConfirmationsEnablingAndMiscChecks)
{
    settings.PriceWarnConfirm = true;
    settings.SoftLmt = 10000;
    SettingsSheetContext ctx = Context();
    auto drive = [&](COeSettingsSheet& sheet) {
        sheet.show();
        CMessagesPage* msgs = Page<CMessagesPage>(sheet);
        Activate(sheet, msgs);
        EXPECT_TRUE(Ctrl<QLineEdit>(msgs, 1423)->isEnabled());
        // The thresholds take a decimal number of at most six decimals, nothing else.
        QLineEdit* below = Ctrl<QLineEdit>(msgs, 1423);
        below->setFocus();
        below->selectAll();
        // The field drops the seventh decimal and the letter while typing, which leaves
        // "0.123456".
        QTest::keyClicks(below, "0.1234567x");
        EXPECT_EQ(below->text(), "0.123456");
        // Switching off the price warning disables the threshold and its unit, but the number
        // typed is still saved.
        Tick(Ctrl<QCheckBox>(msgs, 1306));
        EXPECT_FALSE(Ctrl<QLineEdit>(msgs, 1423)->isEnabled());
        EXPECT_FALSE(Ctrl<QComboBox>(msgs, 1262)->isEnabled());
        Ctrl<QComboBox>(msgs, 1263)->setCurrentIndex(1);
        CMiscOesPage* misc = Page<CMiscOesPage>(sheet);
        Activate(sheet, misc);
        QLineEdit* soft = Ctrl<QLineEdit>(misc, 1337);
        soft->clear();
        QTest::keyClicks(soft, "0");
        // A soft limit of 0 is refused, and the whole sheet stays open. With 500 the same sheet
        // can be accepted.
        sheet.OnOK(); // the active page refuses: 4581
        EXPECT_EQ(BoxesWith(4581), 1);
        EXPECT_TRUE(sheet.isVisible());
        soft->clear();
        QTest::keyClicks(soft, "500");
        sheet.OnOK();
        return sheet.result();
    };
    ASSERT_EQ(RunSettings(ctx, drive), 1);
    EXPECT_EQ(Last("OES-Misc", "PriceWarnConfirm"), "0");
    EXPECT_DOUBLE_EQ(settings.BelowBid, 0.123456); // kept while its check is off
    EXPECT_EQ(Last("OES-Misc", "AskUnit"), "1");
    EXPECT_EQ(Last("OES-General", "SoftLmt"), "500");
}

} // namespace
