// The global settings sheet driven as a trader would: the tree with its pages and empty-node text,
// each page's enabling rules, Defaults and leave checks through its controls, the options choices
// dialog, OK saving through the shell's hooks and Cancel saving nothing; a screenshot of every page.
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/ui/GenOesPage.h"
#include "FrontEnd/Zari/oesettings/ui/GridPages.h"
#include "FrontEnd/Zari/oesettings/ui/SettingsPages.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/settings/sheet/EditSettings.h"
#include "FrontEnd/Zari/settings/sheet/GsGeneralPg.h"
#include "FrontEnd/Zari/settings/sheet/GsNotifPg.h"
#include "FrontEnd/Zari/settings/sheet/GsQuotesPg.h"
#include "FrontEnd/Zari/settings/sheet/OoeMiscDlg.h"
#include "FrontEnd/Zari/settings/sheet/PriceTypesPg.h"
#include "gui/controls/CheckListBox.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/settings/sheet/SheetFixture.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace tvl::sheet;

// Runs the settings sheet through EditSettings with its modal loop replaced: a test hands Run a
// function that works the controls, and the returned bool ends the sheet by OK or Cancel. Controls
// are examined inside that function, where the sheet is at hand; saved values, message boxes and
// broadcasts are mostly examined after Run. The settings, ctx and the recorded broadcasts last for
// the whole test, so a second Run starts from what the first one left.
class Sheet : public sheettest::SheetTest {
protected:
    using Drive = std::function<bool(COeSettingsSheet&)>; // true: OK, false: Cancel
    // Puts both hooks into ctx, lets EditSettings build the sheet and returns its result, which is
    // 0 after a Cancel.
    int Run(const Drive& drive)
    {
        ctx.broadcastSettingsChanged = [this](const std::string& t) { broadcasts.push_back(t); };
        // The hook refers to drive, which lives only as long as this call, yet it stays in ctx
        // afterwards. Each Run replaces it, so open the sheet again through Run and not by calling
        // EditSettings with the same ctx.
        ctx.doModalAll = [&](QDialog& d) {
            auto& sheet = static_cast<COeSettingsSheet&>(d);
            // The sheet is shown without a modal loop, so drive runs straight through as ordinary
            // code. Waiting for the window first matters because clicks, focus and screenshots
            // need it on the screen.
            sheet.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&sheet)) << "the settings sheet was not shown";
            // OK goes through OnOK, the path that saves, while reject closes the sheet without it.
            if (drive(sheet))
                sheet.OnOK();
            else
                sheet.reject();
            return sheet.result();
        };
        return EditSettings(nullptr, settings, ctx);
    }
    // Finds the first page of type P among the pages that the sheet lists. The result is null when
    // there is none, which the tests also use to prove that a page is left out.
    template <class P>
    P* Page(COeSettingsSheet& sheet)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* p = dynamic_cast<P*>(sheet.GetPage(i)))
                return p;
        return nullptr;
    }
    // Tells whether a message box with this resource text has been recorded, wherever it stands in
    // the list. Boxes of an earlier step count too unless the list was cleared in between.
    bool Box(int id) const
    {
        for (const auto& b : boxes.Boxes())
            if (b.text == LoadResString(static_cast<unsigned>(id)))
                return true;
        return false;
    }
    SettingsSheetContext ctx;
    // Never cleared between runs, so a count covers all the runs of a test so far.
    std::vector<std::string> broadcasts;
};

TEST_F(Sheet, TreeShowsThePagesByTheirConditionsAndCancelSavesNothing)
{
    // A leftover temporary hot key file is laid down first, so the empty read after the Cancel
    // shows that its text is gone.
    ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyTmpFile, "left over\n"));
    int pagesShown = 0, hiddenShown = 0;
    EXPECT_EQ(Run([&](COeSettingsSheet& sheet) {
                  pagesShown = sheet.GetPageCount();
                  // Looks only at pages directly under the sheet; a page placed deeper in the
                  // window is not counted.
                  for (auto* p : sheet.findChildren<CTreePropPage*>(Qt::FindDirectChildrenOnly))
                      hiddenShown += p->isVisible() ? 1 : 0;
                  EXPECT_EQ(sheet.windowTitle().toStdString(), tvl::FormatResText(LoadResString(3427), {"Zari"}));
                  // This node only groups other pages, so selecting it leaves no active page and
                  // the hint text appears instead.
                  EXPECT_TRUE(sheet.SelectNode("Order Entry"));
                  EXPECT_EQ(sheet.GetActivePage(), nullptr);
                  EXPECT_EQ(sheet.EmptyPageText(), QStringLiteral("Please select a subcategory."));
                  tvltest::SaveScreenshot(&sheet, "settings_sheet_empty_node");
                  return false;
              }),
              0);
    EXPECT_EQ(pagesShown, 15); // without the ladder, options and desk quick-keys pages
    EXPECT_EQ(hiddenShown, 0); // those are built but never appear
    EXPECT_TRUE(broadcasts.empty());
    // The question mark is the reader's answer for a key that is not in the file, so nothing was
    // written.
    EXPECT_EQ(Last("OES-General", "QtyToOpen"), "?");
    EXPECT_EQ(home.dir.read("$TvlHotKey.tmp"), "");

    // Three more features bring in the three pages missing above: 15 + 3 = 18.
    ctx.flags.futures = ctx.flags.options = ctx.flags.listOe = true;
    Run([&](COeSettingsSheet& sheet) {
        pagesShown = sheet.GetPageCount();
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            CTreePropPage* p = sheet.GetPage(i);
            // With all 18 pages present the captions must match the table index by index; a page
            // added at another place breaks this.
            EXPECT_EQ(p->Caption(), SettingsPageCaptions()[static_cast<std::size_t>(i)]);
            // Changing the page also runs the leave check of the page before it, so the loaded
            // values have to pass on each page left.
            EXPECT_TRUE(sheet.SetActivePage(p)) << p->Caption().toStdString();
            QString name = p->Caption().toLower();
            // Makes a file name from the caption: "A::B C" is lowered first and then becomes
            // "a_b_c".
            name.replace(QStringLiteral("::"), QStringLiteral("_")).replace(QLatin1Char(' '), QLatin1Char('_'));
            tvltest::SaveScreenshot(&sheet, "settings_sheet_" + name.toStdString());
        }
        return false;
    });
    EXPECT_EQ(pagesShown, 18);
}

TEST_F(Sheet, WithoutTheShellsHookEveryOtherWindowIsDisabledWhileTheSheetRuns)
{
    // A top-level window of its own, outside the sheet, to observe from.
    QWidget other;
    other.show();
    bool disabledDuring = false;
    // EditSettings blocks here because ctx has no modal hook, so the check is queued beforehand
    // and runs inside the dialog's own event loop. The reject is what lets the call return.
    QTimer::singleShot(0, [&] {
        disabledDuring = !other.isEnabled();
        if (auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            sheet->reject();
    });
    EXPECT_EQ(EditSettings(nullptr, settings, ctx), 0);
    EXPECT_TRUE(disabledDuring);
    // The window must be usable again once the sheet has closed.
    EXPECT_TRUE(other.isEnabled());
}

TEST_F(Sheet, GeneralPageRulesChecksAndDefaults)
{
    // Switched on beforehand, so the 0 saved below can come only from the choices made on the
    // page.
    settings.UseClosePrice = true;
    Run([&](COeSettingsSheet& sheet) {
        auto* page = Page<CGsGeneralPg>(sheet);
        EXPECT_TRUE(sheet.SetActivePage(page));
        auto* unreal = FindCtrlAs<QComboBox>(page, 1060);
        // The first item closes the close price box 1136.
        unreal->setCurrentIndex(0);
        EXPECT_FALSE(FindCtrl(page, 1136)->isEnabled());
        EXPECT_FALSE(FindCtrl(page, 1071)->isEnabled());
        // Radio button 1074 asks for a starting layout, which opens the browse button 1071.
        QTest::mouseClick(FindCtrlAs<QRadioButton>(page, 1074), Qt::LeftButton);
        EXPECT_TRUE(FindCtrl(page, 1071)->isEnabled());
        // No layout has been picked yet, so the page refuses to be left, shows its message and
        // moves the focus to the browse button.
        EXPECT_FALSE(sheet.SetActivePage(sheet.GetPage(1)));
        EXPECT_TRUE(Box(3622));
        EXPECT_EQ(QApplication::focusWidget(), FindCtrl(page, 1071));
        // Replaces the file dialog, which would wait for a user. The label shows only the file
        // name, while the full path is what gets saved.
        page->BrowseLayout = [] { return std::string("/home/t/layouts/day.lay"); };
        QTest::mouseClick(FindCtrlAs<QPushButton>(page, 1071), Qt::LeftButton);
        EXPECT_EQ(FindCtrlAs<QLabel>(page, 1072)->text(), QStringLiteral("day.lay"));
        auto* delim = FindCtrlAs<QLineEdit>(page, 1339);
        delim->clear();
        QTest::keyClicks(delim, "~");
        boxes.Clear();
        EXPECT_FALSE(page->OnKillActive());
        EXPECT_EQ(boxes.LastText(), "Delimiter cannot be '~' or '='.");
        delim->clear();
        QTest::keyClicks(delim, ";");
        // Set in code because a click does not reach a disabled box. It is shown as checked, yet 0
        // is saved since the first price item rules it out.
        FindCtrlAs<QCheckBox>(page, 1136)->setChecked(true); // disabled, shown on
        tvltest::SaveScreenshot(&sheet, "settings_general_page");
        return true;
    });
    // The list counts from 0 and the file from 1, so index 0 is stored as 1.
    EXPECT_EQ(Last("General", "UnrealPrice"), "1");
    EXPECT_EQ(Last("General", "UseClosePrice"), "0");
    EXPECT_EQ(Global("General", "Delimiter"), ";");
    // The layout is kept in a third file, so it is read directly here.
    EXPECT_EQ(GetPrivateProfileString("General", "StartingLayout", "?", ".\\$TvlValues.ini"), "/home/t/layouts/day.lay");
    ASSERT_EQ(broadcasts.size(), 1u);

    settings.CountryCode = "US";
    Run([&](COeSettingsSheet& sheet) {
        auto* page = Page<CGsGeneralPg>(sheet);
        sheet.SetActivePage(page);
        // The language is changed before Defaults is pressed. The reset keeps the new choice, and
        // OK then has a changed language to give notice of.
        FindCtrlAs<QComboBox>(page, 2303)->setCurrentIndex(2);
        QTest::mouseClick(FindCtrlAs<QPushButton>(page, 1278), Qt::LeftButton);
        EXPECT_EQ(FindCtrlAs<QComboBox>(page, 1060)->currentIndex(), 1);
        EXPECT_EQ(FindCtrlAs<QComboBox>(page, 1265)->currentText(), QStringLiteral("4"));
        EXPECT_EQ(FindCtrlAs<QLineEdit>(page, 1339)->text(), QStringLiteral(","));
        EXPECT_EQ(FindCtrlAs<QComboBox>(page, 2303)->currentIndex(), 2); // kept
        EXPECT_EQ(FindCtrlAs<QLineEdit>(page, 2310)->text(), QStringLiteral("US"));
        EXPECT_TRUE(FindCtrlAs<QRadioButton>(page, 1073)->isChecked());
        EXPECT_TRUE(FindCtrlAs<QLabel>(page, 1072)->text().isEmpty());
        // The default values must themselves satisfy the leave check.
        EXPECT_TRUE(page->OnKillActive()) << boxes.LastText();
        return true;
    });
    EXPECT_TRUE(Box(6609)); // the language notice
    // The path from the first run has been overwritten by an empty text; a missing key would have
    // read as a question mark.
    EXPECT_EQ(GetPrivateProfileString("General", "StartingLayout", "?", ".\\$TvlValues.ini"), "");
}

TEST_F(Sheet, NotificationPageBrowseRuleAndChecks)
{
    Run([&](COeSettingsSheet& sheet) {
        auto* page = Page<CGsNotifPg>(sheet);
        EXPECT_TRUE(sheet.SetActivePage(page));
        EXPECT_FALSE(FindCtrl(page, 1077)->isVisible()); // no desk feature
        EXPECT_FALSE(FindCtrl(page, 1064)->isEnabled());
        // Switching the mail sound on opens its browse button, but a sound without a file keeps
        // the page from being left.
        QTest::mouseClick(FindCtrlAs<QCheckBox>(page, 1062), Qt::LeftButton);
        EXPECT_TRUE(FindCtrl(page, 1064)->isEnabled());
        EXPECT_FALSE(page->OnKillActive());
        EXPECT_TRUE(Box(3637));
        // The int argument is ignored, since just one browse button is pressed in this test.
        page->BrowseWave = [](int) { return std::string("/usr/share/sounds/mail.wav"); };
        QTest::mouseClick(FindCtrlAs<QPushButton>(page, 1064), Qt::LeftButton);
        EXPECT_EQ(FindCtrlAs<QLabel>(page, 1065)->text(), QStringLiteral("mail.wav"));
        tvltest::SaveScreenshot(&sheet, "settings_notifications_page");
        return true;
    });
    EXPECT_EQ(Last("General", "MailSound"), "1");
    EXPECT_EQ(Last("General", "MsgWavFile"), "/usr/share/sounds/mail.wav");
}

TEST_F(Sheet, QuotesPageVolatilityRulesAndDefaults)
{
    Run([&](COeSettingsSheet& sheet) {
        auto* page = Page<CGsQuotesPg>(sheet);
        EXPECT_TRUE(sheet.SetActivePage(page));
        EXPECT_FALSE(FindCtrl(page, 1268)->isEnabled()); // server rates on
        // Switching server rates off opens the button to the trader's own rates.
        QTest::mouseClick(FindCtrlAs<QCheckBox>(page, 1948), Qt::LeftButton);
        EXPECT_TRUE(FindCtrl(page, 1268)->isEnabled());
        EXPECT_FALSE(FindCtrl(page, 2109)->isEnabled()); // the Black-Scholes model
        auto* vol = FindCtrlAs<QComboBox>(page, 1030);
        // The text is typed into the combo box's edit field, so it matches no list item. It is
        // read as a percentage: "25" is saved as 0.25 with volatility type -1.
        vol->lineEdit()->clear();
        QTest::keyClicks(vol->lineEdit(), "25");
        auto* steps = FindCtrlAs<QLineEdit>(page, 2109);
        // The steps text is checked even though its field is disabled under this model, so "4x"
        // still blocks leaving.
        steps->setText(QStringLiteral("4x"));
        EXPECT_FALSE(page->OnKillActive());
        steps->setText(QStringLiteral("40"));
        if (QWidget* popup = QApplication::activePopupWidget()) // the typed text's completion list
            popup->close();
        tvltest::SaveScreenshot(&sheet, "settings_quotes_page");
        return true;
    });
    EXPECT_EQ(Last("General", "VolType"), "-1");
    EXPECT_EQ(Last("General", "Volatility"), "0.25");
    EXPECT_EQ(Last("General", "BinomSteps"), "40"); // written though disabled
    EXPECT_EQ(Last("General", "ServerIntRates"), "0");

    Run([&](COeSettingsSheet& sheet) {
        auto* page = Page<CGsQuotesPg>(sheet);
        sheet.SetActivePage(page);
        // The stored 0.25 must come back as the text the trader typed.
        EXPECT_EQ(FindCtrlAs<QComboBox>(page, 1030)->currentText(), QStringLiteral("25"));
        QTest::mouseClick(FindCtrlAs<QPushButton>(page, 1278), Qt::LeftButton);
        EXPECT_EQ(FindCtrlAs<QComboBox>(page, 1030)->currentText(), QStringLiteral("Implied Volatility"));
        EXPECT_EQ(FindCtrlAs<QComboBox>(page, 1059)->currentText(), QStringLiteral("2"));
        // Cancelled, so the defaults are tried on the page without being saved.
        return false;
    });
}

TEST_F(Sheet, PriceTypePageChecksExactTextsAndMayEndEmpty)
{
    settings.m_lstTifs = {"DAY", "ioc"};
    // This is the text of the first price item; unchecking index 0 below therefore leaves no price
    // at all.
    settings.m_lstPrices = {LoadResString(2702)};
    Run([&](COeSettingsSheet& sheet) {
        auto* page = Page<CPriceTypesPg>(sheet);
        EXPECT_TRUE(sheet.SetActivePage(page));
        CCheckListBox* tifs = page->List(CPriceTypesModel::kTifs);
        EXPECT_TRUE(tifs->GetCheck(0));
        EXPECT_FALSE(tifs->GetCheck(2)); // "IOC" is not "ioc"
        page->List(CPriceTypesModel::kPrices)->SetCheck(0, false);
        // Index 3 is "GTC", as the saved list shows.
        tifs->SetCheck(3, true);
        tvltest::SaveScreenshot(&sheet, "settings_price_types_page");
        // Leaving with no price checked is allowed and, as the box count confirms, raises no
        // message.
        EXPECT_TRUE(sheet.SetActivePage(sheet.GetPage(0)));
        return true;
    });
    EXPECT_TRUE(settings.m_lstPrices.empty());
    // The saved list is built from the checked items alone, so "ioc", which no item matches, is
    // dropped.
    EXPECT_EQ(settings.m_lstTifs, (std::vector<std::string>{"DAY", "GTC"}));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(Sheet, OkSavesTheOrderEntryPageAndPropagatesOnYes)
{
    // The answer is queued before the run because the question comes up during OnOK, when the test
    // can no longer step in.
    boxes.Queue(IDYES);
    Run([&](COeSettingsSheet& sheet) {
        auto* page = Page<CGenOesPage>(sheet);
        EXPECT_TRUE(sheet.SetActivePage(page));
        auto* open = FindCtrlAs<QLineEdit>(page, 1243);
        // Selecting the old text first makes the typed digits replace it instead of being added to
        // it.
        open->selectAll();
        QTest::keyClicks(open, "2500");
        return true;
    });
    EXPECT_EQ(Last("OES-General", "QtyToOpen"), "2500");
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0], "1");
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, LoadResString(3428));
}

// The stop lists and the trailing-stop controls follow the login: the server-stop flag kept in the
// special values adds the server stop, the market code 76 drops the plain stop, and without the
// trailing-stop entitlement the automatic trailing stop cannot be chosen.
TEST_F(Sheet, OrderEntryStopsAndTrailingFollowTheLogin)
{
    // One login and the stops it should see; the empty first entry is the choice of no stop.
    struct Case {
        int marketCode;
        bool serverStopValue, trailing;
        std::vector<std::string> stops;
    };
    const std::vector<Case> cases = {
        {0, false, false, {"", LoadResString(2823)}},
        {0, true, true, {"", LoadResString(2823), LoadResString(2824)}},
        {76, true, false, {"", LoadResString(2824)}},
    };
    for (const Case& c : cases) {
        // The flag travels through the values file and not through ctx. With the Windows profile
        // call a null value deletes the key, so false is tried as a missing key and not as a
        // stored 0.
        WritePrivateProfileString("SpecialValues", "ServerStop", c.serverStopValue ? "1" : nullptr,
                                  tvl::settings::kValuesIni);
        ctx.marketCode = c.marketCode;
        ctx.trailingStop = c.trailing;
        std::vector<std::string> stops;
        // Starts as the opposite of the expected state, so the case also fails if the checkbox is
        // not found.
        bool trailEnabled = !c.trailing;
        Run([&](COeSettingsSheet& sheet) {
            auto* page = Page<CGenOesPage>(sheet);
            EXPECT_TRUE(sheet.SetActivePage(page));
            auto* buyStop = FindCtrlAs<QComboBox>(page, 1258);
            // Without the combo box the list stays empty and the comparison after the run reports
            // it.
            for (int i = 0; buyStop && i < buyStop->count(); ++i)
                stops.push_back(buyStop->itemText(i).toStdString());
            if (auto* trail = FindCtrlAs<QCheckBox>(page, 1842))
                trailEnabled = trail->isEnabled();
            if (c.serverStopValue && c.trailing)
                tvltest::SaveScreenshot(&sheet, "settings_sheet_server_stop");
            return false;
        });
        EXPECT_EQ(stops, c.stops) << "market code " << c.marketCode;
        EXPECT_EQ(trailEnabled, c.trailing) << "market code " << c.marketCode;
    }
}

// Button 2313 of the options page opens the sheet's choices dialog over the page's five after-order
// values; what the trader picks there is saved with the page on OK, a cancelled dialog changes nothing.
TEST_F(Sheet, OptionsPageChoicesButtonEditsTheAfterOrderValues)
{
    ctx.flags.options = true;
    // The cancelled round comes first: it leaves the stored action at 2, so the accepted round can
    // expect to be shown 2 as well. Swapped, the second round would start from 3.
    for (const bool accept : {false, true}) {
        // Stays at -1 if the button never opened the dialog.
        int shownAfterAction = -1;
        Run([&](COeSettingsSheet& sheet) {
            auto* page = Page<COptionsOePg>(sheet);
            EXPECT_TRUE(page && sheet.SetActivePage(page));
            if (!page)
                return false;
            // Takes the place of the dialog's modal loop; the returned result tells the page
            // whether to take the choices over.
            page->RunDialog = [&](QDialog& d) {
                d.show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
                auto* after = FindCtrlAs<QComboBox>(&d, 1451);
                EXPECT_NE(after, nullptr);
                if (!after)
                    return 0;
                shownAfterAction = after->currentIndex();
                // The choice is changed in both rounds, so only the button pressed decides what is
                // saved.
                after->setCurrentIndex(3);
                if (accept)
                    tvltest::SaveScreenshot(&d, "settings_sheet_options_choices");
                QTest::mouseClick(FindCtrlAs<QPushButton>(&d, accept ? IDOK : IDCANCEL), Qt::LeftButton);
                return d.result();
            };
            QTest::mouseClick(FindCtrlAs<QPushButton>(page, 2313), Qt::LeftButton);
            // The sheet ends with OK in both rounds, so the cancelled dialog alone has to keep the
            // old value.
            return true;
        });
        EXPECT_EQ(shownAfterAction, 2) << "the dialog shows the stored after-send action";
        EXPECT_EQ(Last("OES-Ooe", "AfterAction"), accept ? "3" : "2");
    }
}

TEST_F(Sheet, OrderEntryPagesAreTheOrderEntrySheetsOwnAndWriteInTheirSteps)
{
    // The destinations are put into the host before the sheet is built, and the grid is expected
    // to show one row for each.
    for (const char* name : {"ARCA", "NSDQ"}) {
        auto d = std::make_unique<CPropDestItemEx>();
        d->Dest = name;
        d->Instrument = 'E';
        host.PropDests().push_back(std::move(d));
    }
    ctx.flags.futures = true;
    int destRows = -1;
    bool hiddenQuickKeys = false;
    Run([&](COeSettingsSheet& sheet) {
        auto* l1 = Page<CLevelOnePg>(sheet);
        EXPECT_NE(Page<CFoePg>(sheet), nullptr);
        EXPECT_EQ(Page<COptionsOePg>(sheet), nullptr); // no options permission
        EXPECT_EQ(Page<COesQuickKeysPg>(sheet), nullptr);
        // Page sees only listed pages, so the hidden one is looked up among all the sheet's
        // children. The flag starts as false and therefore also fails if the page was not built.
        for (auto* p : sheet.findChildren<COesQuickKeysPg*>())
            hiddenQuickKeys = !p->isVisible();
        // The ASSERT macros return without a value, which a function returning bool cannot do, so
        // the failure is added by hand and the sheet cancelled.
        if (!l1) {
            ADD_FAILURE() << "no Level 1 page";
            return false;
        }
        EXPECT_TRUE(sheet.SetActivePage(l1));
        FindCtrlAs<QComboBox>(l1, 1456)->setCurrentIndex(1);
        auto* dests = Page<COesDestPg>(sheet);
        EXPECT_TRUE(sheet.SetActivePage(dests));
        destRows = dests->Grid().RowCount();
        return true;
    });
    EXPECT_EQ(destRows, 2);
    EXPECT_TRUE(hiddenQuickKeys); // built and filled without the switch, but not shown
    EXPECT_EQ(Last("OES-LevelOne", "ClearAction"), "1");
    // This page was not activated, yet OK writes its values too.
    EXPECT_NE(Last("OES-Foe", "DefQty"), "?");
    EXPECT_NE(Global("OES-QuickKeys", "QtyIncs"), "?"); // the hidden page wrote back what it loaded
    ASSERT_EQ(host.PropDests().size(), 2u);
    // Saving has to keep both destinations, with the first still in first place.
    EXPECT_EQ(host.PropDests()[0]->Dest, "ARCA");
    EXPECT_NE(home.dir.read("$TvlDestInfo.dat"), "");
    EXPECT_EQ(broadcasts.size(), 1u);
}

TEST_F(Sheet, OptionsChoicesDialogNamesTheFirstMissingList)
{
    COoeMiscDlg dlg;
    const int values[5] = {-1, 0, 1, 0, -1}; // first and fifth without a choice
    // The choices are handed to the model before OnInitDialog, so they are in place when the
    // dialog is set up.
    dlg.model.SetCallerValues(values);
    dlg.OnInitDialog();
    dlg.show();
    // Qt reports a focus widget only for an active window, so the focus check below depends on
    // this.
    dlg.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
    tvltest::SaveScreenshot(&dlg, "settings_ooe_misc_dialog");
    // Control 1 is the OK button. Two lists are without a choice, but only one message may appear
    // and the dialog stays open.
    QTest::mouseClick(static_cast<QPushButton*>(FindCtrl(&dlg, 1)), Qt::LeftButton);
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_TRUE(Box(4567)); // list 1451 (the first value) comes before 1454 (the fifth)
    EXPECT_EQ(QApplication::focusWidget(), FindCtrl(&dlg, 1451));
    // Both missing choices are made before the second OK, since one alone would be refused for the
    // other.
    FindCtrlAs<QComboBox>(&dlg, 1451)->setCurrentIndex(2);
    FindCtrlAs<QComboBox>(&dlg, 1454)->setCurrentIndex(1);
    QTest::mouseClick(static_cast<QPushButton*>(FindCtrl(&dlg, 1)), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    int out[5] = {};
    // The model is read after closing: the picks must return to the first and fifth places of the
    // caller's order.
    dlg.model.GetCallerValues(out);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[4], 1);
}

} // namespace
