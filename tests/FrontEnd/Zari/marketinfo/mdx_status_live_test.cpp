// The market status window as a trader meets it: Zari's own start-up against the test server
// program on 127.0.0.1, the window opened from the Windows menu (32839), the pushed imbalances
// listed newest first, a market switched off in the filter bar, and a typed symbol narrowing the
// list to that symbol with the cache's records; then a drag of a line's symbol, the settings
// dialog's colours, font and Defaults, linking with its cursor, and Ctrl+Tab.
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/marketinfo/status/MdxFilterBar.h"
#include "FrontEnd/Zari/marketinfo/status/MdxFrame.h"
#include "FrontEnd/Zari/marketinfo/status/MdxSettingsDlg.h"
#include "gui/controls/ColourButton.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "gui/controls/EditCombos.h"
#include "gui/skin/Skin.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QLabel>
#include <QMenuBar>
#include <QHeaderView>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

#include <map>
#include <set>

namespace {

using tvl::marketinfo::CMdxFrame;
using tvltest::PumpLive;

struct MdxStatusLive : tvltest::LiveZariTest {
    MdxStatusLive() { needsCache = true; }
};

QAction* MdxAction(CMdxFrame* w, unsigned id)
{
    for (QAction* a : w->menuBar()->findChildren<QAction*>())
        if (a->property("cmdId").toUInt() == id)
            return a;
    return nullptr;
}

} // namespace

TEST_F(MdxStatusLive, PushedImbalancesListedFilteredByMarketAndSymbol)
{
    global.GlobalSettings()->SymAutoComplete = true;
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32839)) << "no market status command in the menus";
    CMdxFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CMdxFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The default widths leave every heading whole ("Category" was cut).
    QHeaderView* heads0 = w->List()->horizontalHeader();
    for (int c = 0; c < heads0->count(); ++c)
        if (!w->List()->isColumnHidden(c))
            EXPECT_GE(heads0->sectionSize(c), heads0->sectionSizeHint(c))
                << heads0->model()->headerData(c, Qt::Horizontal).toString().toStdString() << " is cut";
    // Opened from the menu, the window reads the defaults the last one closed left.
    EXPECT_EQ(w->Section(), "MdxStatus-0");
    EXPECT_TRUE(global.RegTable().CountWindows("-ALERT-", static_cast<MsgTypes>(90)) > 0) << "no alert registration";

    // The server pushes a buy imbalance every 2 s on five markets: NYSE's is shown; Nasdaq states
    // its own as a NOII line, which the Info box (off by default) shows.
    ASSERT_TRUE(PumpLive([&] { return w->List()->model()->rowCount() >= 4; }, 20000)) << "no alert listed";
    bool nyse = false;
    for (const auto* row : w->Lines().Shown()) {
        nyse |= row->MarketCode == "N";
        EXPECT_TRUE(row->MarketCode == "N" || row->MarketCode == "A") << row->MarketCode;
    }
    EXPECT_TRUE(nyse);
    QCheckBox* infoBox = w->FilterBar()->Box(2165);
    ASSERT_NE(infoBox, nullptr);
    QTest::mouseClick(infoBox, Qt::LeftButton, {}, QPoint(4, infoBox->height() / 2));
    ASSERT_TRUE(w->Lines().Filter.InfoImbalance);
    const auto nasdaqLine = [&] {
        for (const auto* row : w->Lines().Shown())
            if (row->MarketCode == "Q")
                return row;
        return static_cast<const tvl::marketinfo::CMdxRow*>(nullptr);
    };
    ASSERT_TRUE(PumpLive([&] { return nasdaqLine() != nullptr; }, 20000)) << "no Nasdaq imbalance listed";
    EXPECT_EQ(nasdaqLine()->CategoryCode, ::LoadResString(4795));
    // Every line says what it is: no symbol alone between the imbalance lines.
    for (const auto* row : w->Lines().Shown())
        EXPECT_FALSE(row->CategoryCode.empty() || row->Description.empty()) << row->MarketCode << " " << row->Item.Symbol;
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(w, "mdx_status_nasdaq_noii");
    QTest::mouseClick(infoBox, Qt::LeftButton, {}, QPoint(4, infoBox->height() / 2));
    const QAbstractItemModel* model = w->List()->model();
    // The filter's change rebuilds the list: wait for it to show lines again, Nasdaq's gone.
    ASSERT_TRUE(PumpLive([&] {
        if (model->rowCount() == 0)
            return false;
        for (const auto* row : w->Lines().Shown())
            if (row->MarketCode == "Q")
                return false;
        return true;
    }, 10000)) << "the list did not come back without Nasdaq's lines after the Info box was cleared";
    EXPECT_FALSE(model->index(0, 0).data().toString().isEmpty()) << "no time shown";
    // The server's NYSE lines also carry halts and indications: the regular imbalance line is checked.
    bool regular = false;
    for (int r = 0; r < model->rowCount() && !regular; ++r) {
        const auto* line = w->Lines().Shown()[static_cast<std::size_t>(r)];
        if (line->MarketCode == "N" && line->CategoryCode == "Reg") {
            regular = true;
            EXPECT_EQ(model->index(r, 1).data().toString(), "Reg");
            EXPECT_TRUE(model->index(r, 3).data().toString().startsWith("Buy imbalance")) << model->index(r, 3).data().toString().toStdString();
        }
    }
    EXPECT_TRUE(regular || !nyse) << "no regular NYSE imbalance line";
    EXPECT_GE(model->index(0, 0).data().toString(), model->index(model->rowCount() - 1, 0).data().toString());

    // Beside the imbalances the server cycles through AMEX sides and NYSE halts and indications.
    const auto listed = [&](const char* market, const char* category) {
        for (const auto* row : w->Lines().Shown())
            if (row->MarketCode == market && row->CategoryCode == category)
                return true;
        return false;
    };
    EXPECT_TRUE(PumpLive([&] { return listed("A", "Reg") && listed("N", "Hlt") && listed("N", "Ind"); }, 25000))
        << "no AMEX imbalance, halt or indication listed";

    // Nasdaq switched off: the list keeps NYSE alone, now and for the alerts that follow.
    QCheckBox* nasdaqBox = w->FilterBar()->Box(1962);
    ASSERT_NE(nasdaqBox, nullptr);
    QTest::mouseClick(nasdaqBox, Qt::LeftButton, {}, QPoint(4, nasdaqBox->height() / 2));
    EXPECT_FALSE(w->Lines().Filter.Nasdaq);
    const std::size_t before = w->Lines().LineCount();
    ASSERT_TRUE(PumpLive([&] { return w->Lines().LineCount() > before && w->List()->model()->rowCount() > 0; }, 20000));
    for (const auto* row : w->Lines().Shown())
        EXPECT_NE(row->MarketCode, "Q");

    // A typed symbol: its cached records and its alerts only, and the caption says so.
    std::string symbol;
    for (const auto* row : w->Lines().Shown())
        if (row->MarketCode == "N" && row->CategoryCode == "Reg")
            symbol = row->Item.Symbol;
    ASSERT_FALSE(symbol.empty());
    CSymbolCombo* box = w->FilterBar()->SymbolBox();
    EXPECT_TRUE(box->GetAutoComplete()) << "the symbol box ignores the auto-complete setting";
    EXPECT_EQ(w->FilterBar()->SymbolColour(), GetSkinColor(5));
    box->setFocus();
    QTest::keyClicks(box, symbol.c_str());
    EXPECT_EQ(w->FilterBar()->SymbolColour(), GetSkinColor(13)) << "a typed symbol not yet applied stands out";
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(w->FirstSymbol(), symbol);
    EXPECT_EQ(w->FilterBar()->SymbolColour(), GetSkinColor(5));
    // Backspace empties the whole box at once; Enter then shows it again.
    box->lineEdit()->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(box->currentText().isEmpty()) << "Backspace took one character";
    QTest::keyClicks(box, symbol.c_str());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(w->FirstSymbol(), symbol);
    ASSERT_GT(w->List()->model()->rowCount(), 0) << "the cache's record of " << symbol << " is not listed";
    for (const auto* row : w->Lines().Shown()) {
        EXPECT_EQ(row->Item.Symbol, symbol);
        EXPECT_NE(row->MarketCode, "Q");
    }
    // A right-button drag on the headings moves the window; a release where it was pressed opens
    // the window menu, which ends with close and exit.
    QWidget* heads = w->List()->horizontalHeader()->viewport();
    const QPoint at(40, heads->height() / 2);
    const QPoint placed = w->pos();
    QTest::mousePress(heads, Qt::RightButton, {}, at);
    QMouseEvent drag(QEvent::MouseMove, QPointF(at + QPoint(40, 30)), QPointF(heads->mapToGlobal(at + QPoint(40, 30))),
                     Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(heads, &drag);
    QTest::mouseRelease(heads, Qt::RightButton, {}, at + QPoint(40, 30));
    EXPECT_EQ(w->pos() - placed, QPoint(40, 30)) << "the window did not follow the right-button drag";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a drag opens no menu";
    QTest::mousePress(heads, Qt::RightButton, {}, at);
    QTest::mouseRelease(heads, Qt::RightButton, {}, at + QPoint(1, 1));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no window menu";
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().back()->property("cmdId").toUInt(), 57665u);
    menu->close();

    w->resize(760, 320);
    QTest::qWait(50);
    tvltest::SaveScreenshot(w, "mdx_status_live");

    // The menu bar hidden, Ctrl+C in the list still copies the selected line.
    w->menuBar()->hide();
    w->activateWindow();
    PumpLive([&] { return QApplication::activeWindow() == w; }, 2000);
    QTableView* lines = w->List();
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualRect(lines->model()->index(0, 0)).center());
    // The selected line stays selected when newer alerts push it down.
    const auto* picked = w->Lines().Shown().front();
    ASSERT_TRUE(PumpLive([&] { return w->Lines().Shown().front() != picked; }, 15000)) << "no newer line arrived";
    const QModelIndexList kept = lines->selectionModel()->selectedRows();
    ASSERT_EQ(kept.size(), 1) << "the selection was lost on the tick";
    EXPECT_EQ(w->Lines().Shown()[static_cast<std::size_t>(kept.front().row())], picked);
    QApplication::clipboard()->clear();
    QTest::keyClick(lines, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QString::fromStdString(symbol)))
        << "Ctrl+C did nothing with the menu bar hidden";

    // Closed with its close box, the window leaves its settings as the template in $TvlDef.ini.
    w->close();
    ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CMdxFrame>(global) == nullptr; }, 3000));
    EXPECT_FALSE(GetPrivateProfileString("MdxStatus-0", "ControlBars", "", ".\\$TvlDef.ini").empty());
    EXPECT_TRUE(GetPrivateProfileSection("MdxStatus-0", global.Windows().Layouts().m_strSettingsFile.c_str()).empty())
        << "the template went to the window settings file";
}

TEST_F(MdxStatusLive, DragSettingsLinkingAndWindowKeys)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32839));
    CMdxFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CMdxFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTableView* list = w->List();
    ASSERT_TRUE(PumpLive([&] { return list->model()->rowCount() >= 2; }, 20000)) << "no alert listed";

    // Two lines selected: a drag carries their symbols, in list order, in the first list.
    list->selectRow(0);
    list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const std::string first = w->Lines().Shown()[0]->Item.Symbol, second = w->Lines().Shown()[1]->Item.Symbol;
    EXPECT_EQ(w->DragText(), "1=" + first + "~1=" + second + "~");

    // Settings: a text colour and a font, then Defaults puts the colours, LiveSort, the font and
    // every column back; after OK a column that was hidden shows at 70.
    ASSERT_TRUE(list->isColumnHidden(4)) << "the side column starts hidden";
    bool driven = false;
    std::function<void()> poll = [&] {
        auto* dialog = qobject_cast<tvl::marketinfo::CMdxSettingsDlg*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(20, poll);
            return;
        }
        driven = true;
        const auto buttons = dialog->findChildren<CColourButton*>();
        ASSERT_EQ(buttons.size(), 4);
        buttons[1]->ChooseColour(0x00FFFF);
        QFont big("DejaVu Sans", 14);
        dialog->TakeFont(big);
        dialog->OnDefaults();
        EXPECT_EQ(buttons[1]->GetColour(), 0xE6E6E6u) << "Defaults left the text colour";
        tvltest::SaveScreenshot(dialog, "mdx_settings");
        buttons[2]->ChooseColour(0x00FF00);
        dialog->accept();
    };
    QTimer::singleShot(0, poll);
    ASSERT_NE(MdxAction(w, CMdxFrame::ID_SETTINGS), nullptr);
    MdxAction(w, CMdxFrame::ID_SETTINGS)->trigger();
    ASSERT_TRUE(driven) << "no settings dialog";
    EXPECT_FALSE(list->isColumnHidden(4));
    EXPECT_EQ(list->columnWidth(4), 70);
    EXPECT_NE(w->ListFont().pointSize(), 14) << "Defaults did not put the default font back";
    w->SaveSettings(1);
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    EXPECT_EQ(GetPrivateProfileString("MdxStatus-1", "SkinMdxStatusBuy", "", file.c_str()), "0 255 0");

    // Linking shows the link cursor; Esc ends it.
    tvl::frames::CFrameList* frames = tvl::frames::GetFrameList();
    ASSERT_NE(frames, nullptr);
    ASSERT_NE(MdxAction(w, CMdxFrame::ID_LINK_WINDOW), nullptr);
    MdxAction(w, CMdxFrame::ID_LINK_WINDOW)->trigger();
    EXPECT_TRUE(frames->m_bLinkingMode);
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor) << "no link cursor";
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(frames->m_bLinkingMode);

    // Ctrl+Left in the list brings another window forward.
    w->activateWindow();
    PumpLive([&] { return QApplication::activeWindow() == w; }, 2000);
    QTest::keyClick(list, Qt::Key_Left, Qt::ControlModifier);
    PumpLive([&] { return QApplication::activeWindow() != w; }, 3000);
    EXPECT_NE(QApplication::activeWindow(), w) << "Ctrl+Left left the market status window in front";
    w->raise();
    w->resize(760, 320);
    QTest::qWait(50);
    tvltest::SaveScreenshot(w, "mdx_status_live_columns");
}

// Every event the servers push is one line: over a stretch of pushes no two lines are the same event
// (symbol, time, market, category, description and prices), and each indication stands once.
TEST_F(MdxStatusLive, TheMultiSymbolSwitchKeepsTheBoxSymbolAndTheStoredSet)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32839));
    CMdxFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CMdxFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    CSymbolCombo* box = w->FilterBar()->SymbolBox();
    QCheckBox* multi = w->FilterBar()->Box(tvl::marketinfo::CMdxFilterBar::kMultiSym);
    ASSERT_NE(multi, nullptr);
    box->setCurrentText(QString());
    tvltest::TypeSymbol(box, "IBM");
    ASSERT_EQ(w->FirstSymbol(), "IBM");
    using Set = std::set<std::string>;

    // On: the box's symbol joins the (empty) stored set; another typed symbol joins it too.
    QTest::mouseClick(multi, Qt::LeftButton);
    ASSERT_TRUE(w->FilterBar()->MultiSym());
    EXPECT_EQ(w->Lines().Filter.Symbols, Set{"IBM"}) << "the box's symbol was dropped";
    box->setCurrentText(QString());
    tvltest::TypeSymbol(box, "MSFT");
    EXPECT_EQ(w->Lines().Filter.Symbols, (Set{"IBM", "MSFT"}));

    // Off: the set is kept as SymbolList and the box's symbol alone is shown.
    QTest::mouseClick(multi, Qt::LeftButton);
    ASSERT_FALSE(w->FilterBar()->MultiSym());
    EXPECT_EQ(w->Lines().Filter.Symbols, Set{"MSFT"});
    EXPECT_EQ(box->currentText(), "MSFT");

    // On again: the saved set comes back.
    QTest::mouseClick(multi, Qt::LeftButton);
    EXPECT_EQ(w->Lines().Filter.Symbols, (Set{"IBM", "MSFT"})) << "the stored set did not come back";
    EXPECT_EQ(box->count(), 2);
}

TEST_F(MdxStatusLive, EachPushedEventIsListedOnce)
{
    // Other windows that hear the alerts are open beside it, as on a trader's screen.
    for (unsigned other : {32797u, 32781u, 32854u, 33471u, 32775u})
        ASSERT_TRUE(tvltest::ClickMenuCommand(frame, other)) << "no command " << other << " in the menus";
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32839)) << "no market status command in the menus";
    CMdxFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CMdxFrame>(global)) != nullptr; }));
    w->resize(900, 500);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(PumpLive([&] { return w->Lines().Shown().size() >= 30; }, 60000)) << "too few alerts listed";
    std::map<std::string, int> seen;
    std::string twice;
    for (const auto* row : w->Lines().Shown()) {
        char prices[96];
        std::snprintf(prices, sizeof prices, "%.4f %.4f %.4f %.4f", row->Item.IndicationHigh, row->Item.IndicationLow,
                      row->Item.ClearingPrice, row->Item.ReferencePrice);
        const std::string key = row->Item.Time + " " + row->Item.Symbol + " " + row->MarketCode + " " + row->CategoryCode +
                                " " + row->Description + " " + prices;
        if (++seen[key] == 2)
            twice += "\n" + key;
    }
    EXPECT_TRUE(twice.empty()) << "listed more than once:" << twice;
    // A symbol's indication stands for a while: the server sends it again as the market reaches it,
    // not on every step of the quotes (it came 2 to 5 times a second).
    const auto seconds = [](const std::string& t) {
        int h = 0, m = 0, sec = 0;
        return std::sscanf(t.c_str(), "%d:%d:%d", &h, &m, &sec) == 3 ? h * 3600 + m * 60 + sec : -1;
    };
    std::map<std::string, std::pair<int, std::pair<int, int>>> indications;  // count, first and last second
    for (const auto* row : w->Lines().Shown()) {
        const int at = seconds(row->Item.Time);
        if (row->CategoryCode != "Ind" || at < 0)
            continue;
        auto [it, fresh] = indications.try_emplace(row->Item.Symbol, 0, std::make_pair(at, at));
        ++it->second.first;
        it->second.second.first = std::min(it->second.second.first, at);
        it->second.second.second = std::max(it->second.second.second, at);
    }
    const int span = std::max(1, seconds(w->Lines().Shown().front()->Item.Time) - seconds(w->Lines().Shown().back()->Item.Time));
    for (const auto& [sym, seen] : indications)
        EXPECT_LE(seen.first, span / 4 + 2) << sym << ": " << seen.first << " indications in " << span << " s";
    tvltest::SaveScreenshot(w, "mdx_status_each_event_once");
}

// An option's symbol on a line of the market status window reads whole ("IBM 270115C00185000" had
// read "IBM …" in the symbol column's default width): a Level 1 window on the option puts it in the
// server's feed, and its pushed lines come with the symbol column as wide as their texts need.
TEST_F(MdxStatusLive, AnOptionsSymbolReadsWholeInItsColumn)
{
    const char* option = "IBM 270115C00185000";
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775)) << "no Level 1 command in the menus";
    QComboBox* symbolBox = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* box = FindCtrlAs<QComboBox>(f, 1008))
                symbolBox = box;
        return symbolBox != nullptr;
    }));
    tvltest::TypeSymbol(symbolBox, option);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32839)) << "no market status command in the menus";
    CMdxFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CMdxFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTableView* list = w->List();
    const auto optionRow = [&] {
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (list->model()->index(r, 2).data().toString().contains(' '))
                return r;
        return -1;
    };
    ASSERT_TRUE(PumpLive([&] { return optionRow() >= 0; }, 30000)) << "no line of the option came";
    PumpLive([] { return false; }, 300);
    const QModelIndex cell = list->model()->index(optionRow(), 2);
    const QString shown = cell.data().toString();
    // The width the list's own delegate gives the cell's text in its font, with its margins.
    QStyleOptionViewItem opt;
    opt.initFrom(list->viewport());
    opt.widget = list;
    const int need = list->itemDelegate()->sizeHint(opt, cell).width();
    EXPECT_GE(need, list->fontMetrics().horizontalAdvance(shown));
    EXPECT_GE(list->columnWidth(2), need) << shown.toStdString() << " is cut in a column " << list->columnWidth(2)
                                          << " wide, " << need << " needed";
    list->scrollTo(list->model()->index(optionRow(), 2));
    tvltest::SaveScreenshot(w, "mdx_status_option_symbol");
}
