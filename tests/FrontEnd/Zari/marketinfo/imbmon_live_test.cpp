// The imbalance monitor as a trader meets it: Zari's own start-up against the test server program
// on 127.0.0.1, the window opened from the Windows menu (33471) and brought forward when asked
// again, the cache's imbalances listed with the largest first and their buy colours, the symbol bar
// shown from its menu and a typed symbol narrowing the grid, and a double-click opening Level 1;
// then copy, drag out and drop in, printing, the settings dialog's colours and font, linking with
// its cursor, and Ctrl+Tab; then the menus: Time and Sales for the clicked row, the heading's
// column-condition dialog, Ctrl+C without the menu bar, and the template left in $TvlDef.ini.
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/marketinfo/common/MarketKeys.h"
#include "FrontEnd/Zari/marketinfo/common/SymbolListDlg.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonFrame.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonSettingsDlg.h"
#include "FrontEnd/Zari/marketinfo/common/FilterMarkHeader.h"
#include "FrontEnd/Zari/colfilter/ui/FilterColumnDlg.h"
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"
#include "gui/controls/EditCombos.h"
#include "gui/skin/Skin.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <QHeaderView>
#include <QTimer>

#include <set>

namespace {

using tvl::marketinfo::CImbMonFrame;
using tvltest::PumpLive;

struct ImbMonLive : tvltest::LiveZariTest {
    ImbMonLive() { needsCache = true; }
};

int CountImbMon(CGlobal& global)
{
    int n = 0;
    for (CBaseFrame* f : global.m_FrameList)
        n += dynamic_cast<CImbMonFrame*>(f) != nullptr;
    return n;
}

QAction* ImbMonAction(CImbMonFrame* w, unsigned id)
{
    for (QAction* a : w->menuBar()->findChildren<QAction*>())
        if (a->property("cmdId").toUInt() == id)
            return a;
    return nullptr;
}

} // namespace

TEST_F(ImbMonLive, ImbalancesListedNarrowedBySymbolAndDoubleClickOpensLevelOne)
{
    // Level 1 on a double-click, as a trader sets it in the template before opening the window.
    WritePrivateProfileString("ImbalanceMonitor-0", "DoubleClkAct", "3", ".\\$TvlDef.ini");
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33471)) << "no imbalance monitor command in the menus";
    CImbMonFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CImbMonFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->DoubleClickAction(), 3);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33471));
    QTest::qWait(100);
    EXPECT_EQ(CountImbMon(global), 1) << "a second monitor opened instead of the first coming forward";

    // The server's buy imbalances arrive every 2 s on the markets the station registered for.
    QTableView* grid = w->Grid();
    ASSERT_TRUE(PumpLive([&] { return grid->model()->rowCount() >= 2; }, 20000)) << "no imbalance listed";
    // A price the market gave shows; one it did not is empty, never "0.00" (AMEX's rows included).
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        for (int type : {5, 6})
            EXPECT_NE(grid->model()->index(r, type).data().toString(), "0.00")
                << grid->model()->index(r, 1).data().toString().toStdString() << " " << grid->model()->index(r, 2).data().toString().toStdString();
    // Largest imbalance first. An update changes its record at once but the window sorts on its
    // 2-second call, so the order holds once that call has run after the latest update.
    auto byImbalance = [&] {
        const auto& rows = w->Rows().Visible();
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (std::abs(rows[i - 1]->Imbalance()) < std::abs(rows[i]->Imbalance()))
                return false;
        return true;
    };
    EXPECT_TRUE(PumpLive(byImbalance, 5000)) << "the rows are not sorted by imbalance, largest first";
    EXPECT_EQ(grid->model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 128)) << "buy colour";
    EXPECT_FALSE(grid->model()->index(0, 1).data().toString().isEmpty());

    // The symbol bar from its menu; a typed symbol keeps that symbol's rows alone.
    EXPECT_FALSE(w->SymbolBox()->isVisible()) << "the symbol bar starts hidden";
    QAction* bar = nullptr;
    for (QAction* a : w->menuBar()->findChildren<QAction*>())
        if (a->property("cmdId").toUInt() == CImbMonFrame::ID_SYMBOL_BAR)
            bar = a;
    ASSERT_NE(bar, nullptr);
    bar->trigger();
    ASSERT_TRUE(w->SymbolBox()->isVisible());
    const std::string symbol = w->Rows().Visible().front()->Symbol;
    tvltest::TypeSymbol(w->SymbolBox(), symbol.c_str());
    ASSERT_GT(grid->model()->rowCount(), 0);
    for (const CMdxInfo* r : w->Rows().Visible())
        EXPECT_EQ(r->Symbol, symbol);
    EXPECT_EQ(w->GetTitle(), symbol);
    w->resize(600, 300);
    QTest::qWait(50);
    tvltest::SaveScreenshot(w, "imbmon_live");

    // The symbol cleared, a right-click on a market cell filters by that market.
    w->SymbolBox()->setFocus();
    w->SymbolBox()->lineEdit()->selectAll();
    QTest::keyClick(w->SymbolBox(), Qt::Key_Backspace);
    QTest::keyClick(w->SymbolBox(), Qt::Key_Return);
    ASSERT_GT(grid->model()->rowCount(), 1);
    const QString market = grid->model()->index(0, 2).data().toString();
    QTimer::singleShot(300, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    const QPoint marketCell = grid->visualRect(grid->model()->index(0, 2)).center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, marketCell, grid->viewport()->mapToGlobal(marketCell));
    QApplication::sendEvent(grid->viewport(), &rightClick);
    ASSERT_TRUE(PumpLive([&] { return w->Filter().Has(2); }, 3000)) << "no filter by the clicked cell";
    ASSERT_GT(grid->model()->rowCount(), 0);
    for (const CMdxInfo* r : w->Rows().Visible())
        EXPECT_EQ(QString::fromStdString(r->Exchange()), market);
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Market (" + market + ")")
        << "the heading shows the condition";
    tvltest::SaveScreenshot(w, "imbmon_live_filtered");

    // A double-click on the row opens Level 1 for its symbol.
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    CLevelOneFrame* l1 = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }))
        << "no Level 1 window";
}

TEST_F(ImbMonLive, TheSymbolBarAppliesOnLeavingSwitchesModesWithItsTextAndShowsAnUnappliedSymbol)
{
    global.GlobalSettings()->SymAutoComplete = true;
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33471));
    CImbMonFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CImbMonFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTableView* grid = w->Grid();
    ASSERT_TRUE(PumpLive([&] {
        std::set<std::string> symbols;
        for (const CMdxInfo* r : w->Rows().Visible())
            symbols.insert(r->Symbol);
        return symbols.size() >= 2;
    }, 20000)) << "fewer than two symbols listed";
    EXPECT_TRUE(w->SymbolBox()->GetAutoComplete()) << "the symbol box ignores the auto-complete setting";
    ASSERT_TRUE(ImbMonAction(w, CImbMonFrame::ID_SYMBOL_BAR));
    ImbMonAction(w, CImbMonFrame::ID_SYMBOL_BAR)->trigger();
    ASSERT_TRUE(w->SymbolBox()->isVisible());
    const std::string first = w->Rows().Visible().front()->Symbol;
    std::string second;
    for (const CMdxInfo* r : w->Rows().Visible())
        if (r->Symbol != first)
            second = r->Symbol;
    auto onlySymbol = [&](const std::string& symbol) {
        if (grid->model()->rowCount() == 0)
            return false;
        for (const CMdxInfo* r : w->Rows().Visible())
            if (r->Symbol != symbol)
                return false;
        return true;
    };

    // A typed symbol stands out until it is applied; leaving the field applies it.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->SymbolBox()->setFocus();
    QTest::keyClicks(w->SymbolBox(), first.c_str());
    EXPECT_EQ(w->SymbolColour(), GetSkinColor(13)) << "a typed symbol not yet applied";
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w->Rows().Applied, first) << "leaving the field applies its symbol";
    EXPECT_TRUE(onlySymbol(first));
    EXPECT_EQ(w->SymbolColour(), GetSkinColor(5));

    // Backspace empties the whole field at once.
    w->SymbolBox()->setFocus();
    w->SymbolBox()->lineEdit()->setCursorPosition(static_cast<int>(first.size()));
    QTest::keyClick(w->SymbolBox(), Qt::Key_Backspace);
    EXPECT_TRUE(w->SymbolBox()->currentText().isEmpty());
    EXPECT_EQ(w->SymbolColour(), GetSkinColor(13));
    QTest::keyClicks(w->SymbolBox(), first.c_str());

    // Ticking the multi-symbol box drops the applied symbol and puts the box's text in the set.
    QTest::mouseClick(w->MultiBox(), Qt::LeftButton);
    ASSERT_TRUE(w->Rows().MultiSym);
    EXPECT_TRUE(w->Rows().Applied.empty());
    EXPECT_EQ(w->Rows().Symbols, std::set<std::string>{first});
    EXPECT_TRUE(onlySymbol(first));
    EXPECT_EQ(w->SymbolColour(), GetSkinColor(5)) << "the set's field has the normal colour";
    // In this mode leaving the field or choosing a listed entry adds nothing.
    w->SymbolBox()->setFocus();
    w->SymbolBox()->lineEdit()->clear();
    QTest::keyClicks(w->SymbolBox(), second.c_str());
    grid->setFocus();
    emit w->SymbolBox()->activated(0);
    QApplication::processEvents();
    EXPECT_EQ(w->Rows().Symbols, std::set<std::string>{first});

    // Unticking applies the box's text as the single symbol.
    w->SymbolBox()->setCurrentText(QString::fromStdString(second));
    QTest::mouseClick(w->MultiBox(), Qt::LeftButton);
    ASSERT_FALSE(w->Rows().MultiSym);
    EXPECT_EQ(w->Rows().Applied, second);
    EXPECT_TRUE(onlySymbol(second));
    EXPECT_EQ(w->GetTitle(), second);
}

TEST_F(ImbMonLive, CopyDragDropPrintSettingsLinkingAndWindowKeys)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33471));
    CImbMonFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CImbMonFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTableView* grid = w->Grid();
    ASSERT_TRUE(PumpLive([&] { return grid->model()->rowCount() >= 2; }, 20000)) << "no imbalance listed";

    // The first row selected: Copy puts its shown cells on the clipboard, a drag carries its symbol.
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    const std::string symbol = w->Rows().Visible().front()->Symbol;
    QApplication::clipboard()->clear();
    ASSERT_NE(ImbMonAction(w, CImbMonFrame::ID_COPY), nullptr);
    ImbMonAction(w, CImbMonFrame::ID_COPY)->trigger();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied.split('\t').size(), 8) << copied.toStdString();
    EXPECT_EQ(copied.split('\t').value(1).toStdString(), symbol);
    EXPECT_EQ(w->DragText(), "1=" + symbol + "~2=" + symbol + "~");

    // A symbol dropped from another window narrows the grid to it.
    auto* mime = new QMimeData;
    mime->setText("1=NOSUCH~2=ZZTOP~");
    QDropEvent drop(QPointF(cell.center()), Qt::CopyAction, mime, Qt::LeftButton, {});
    QDragEnterEvent enter(cell.center(), Qt::CopyAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(grid->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the grid refuses a dropped symbol";
    QApplication::sendEvent(grid->viewport(), &drop);
    EXPECT_EQ(w->Rows().Applied, "ZZTOP");
    EXPECT_EQ(w->SymbolBox()->currentText(), "ZZTOP");
    delete mime;
    w->SymbolBox()->setCurrentText("");
    w->ApplySymbol(false);
    ASSERT_GT(grid->model()->rowCount(), 1);

    // Printing: the visible rows as a table on as many pages as they take; the menu offers it.
    EXPECT_NE(ImbMonAction(w, CImbMonFrame::ID_PRINT), nullptr);
    EXPECT_NE(ImbMonAction(w, CImbMonFrame::ID_PRINT_PREVIEW), nullptr);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("imbalances.pdf"));
    EXPECT_GE(w->PrintTo(printer), 1);
    EXPECT_GT(QFileInfo(dir.filePath("imbalances.pdf")).size(), 1000);

    // The settings dialog: a sell colour and a bold italic font, described as the dialog shows it.
    bool driven = false;
    std::function<void()> poll = [&] {
        auto* dialog = qobject_cast<tvl::marketinfo::CImbMonSettingsDlg*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(20, poll);
            return;
        }
        driven = true;
        const auto buttons = dialog->findChildren<CColourButton*>();
        ASSERT_EQ(buttons.size(), 8);
        EXPECT_EQ(buttons[5]->GetDefaultColour(), 0x000080u) << "the sell background's default";
        buttons[5]->ChooseColour(0x00C000);
        QFont font("DejaVu Sans", 11);
        font.setWeight(QFont::Bold);
        font.setItalic(true);
        dialog->TakeFont(font);
        QLabel* text = nullptr;
        for (QLabel* l : dialog->findChildren<QLabel*>())
            if (l->text().contains(" pt"))
                text = l;
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().endsWith("11 pt Bold Italic")) << text->text().toStdString();
        tvltest::SaveScreenshot(dialog, "imbmon_settings");
        dialog->accept();
    };
    QTimer::singleShot(0, poll);
    ImbMonAction(w, CImbMonFrame::ID_SETTINGS)->trigger();
    ASSERT_TRUE(driven) << "no settings dialog";
    EXPECT_EQ(w->Colours()[5], 0x00C000u);
    ASSERT_TRUE(w->CellFont().has_value());
    EXPECT_TRUE(w->CellFont()->bold() && w->CellFont()->italic());
    EXPECT_TRUE(grid->font().italic()) << "the grid does not show the chosen font";
    w->SaveSettings(1);
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    EXPECT_EQ(GetPrivateProfileString("ImbalanceMonitor-1", "SkinSellBack1", "", file.c_str()), "0 192 0");
    EXPECT_EQ(GetPrivateProfileString("ImbalanceMonitor-1", "SkinFont", "", file.c_str()).substr(0, 18), "DejaVu Sans,11,1,1")
        << "the font is not kept as the settings keep fonts";

    // Multi-symbol mode: the symbol bar's list button edits the set, and the grid shows its rows.
    ImbMonAction(w, CImbMonFrame::ID_SYMBOL_BAR)->trigger();
    w->MultiBox()->setChecked(true);
    QPushButton* listButton = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text().startsWith("List"))
            listButton = b;
    ASSERT_NE(listButton, nullptr);
    ASSERT_TRUE(listButton->isEnabled());
    bool listed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<tvl::marketinfo::CSymbolListDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no symbol-list dialog";
        listed = true;
        dialog->Edit()->setText(QString::fromStdString(symbol));
        dialog->OnAdd();
        tvltest::SaveScreenshot(dialog, "imbmon_symbol_list");
        dialog->accept();
    });
    QTest::mouseClick(listButton, Qt::LeftButton);
    ASSERT_TRUE(listed);
    ASSERT_GT(grid->model()->rowCount(), 0);
    for (const CMdxInfo* r : w->Rows().Visible())
        EXPECT_EQ(r->Symbol, symbol);
    w->MultiBox()->setChecked(false);

    // Linking from the window's menu shows the link cursor over it; Esc ends linking.
    tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
    ASSERT_NE(list, nullptr);
    ImbMonAction(w, CImbMonFrame::ID_LINK_WINDOW)->trigger();
    EXPECT_TRUE(list->m_bLinkingMode);
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor) << "no link cursor";
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(list->m_bLinkingMode) << "Esc did not end linking";
    EXPECT_NE(w->cursor().shape(), Qt::BitmapCursor);

    // Ctrl+Tab in the grid brings the next window forward.
    w->activateWindow();
    PumpLive([&] { return QApplication::activeWindow() == w; }, 2000);
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
    PumpLive([&] { return QApplication::activeWindow() != w; }, 3000);
    EXPECT_NE(QApplication::activeWindow(), w) << "Ctrl+Tab left the imbalance monitor in front";
}

namespace {

// The action of a command in a menu or its submenus.
QAction* ImbLiveMenuAction(QMenu* menu, unsigned id)
{
    for (QAction* a : menu->actions()) {
        if (a->property("cmdId").toUInt() == id)
            return a;
        if (a->menu() != nullptr)
            if (QAction* inner = ImbLiveMenuAction(a->menu(), id))
                return inner;
    }
    return nullptr;
}

// Opens the submenu holding the command by a click, then clicks the command.
bool ImbLiveClick(QMenu* menu, unsigned id)
{
    for (QAction* a : menu->actions()) {
        if (a->property("cmdId").toUInt() == id) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return true;
        }
        if (a->menu() != nullptr && ImbLiveMenuAction(a->menu(), id) != nullptr) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            if (!PumpLive([&] { return a->menu()->isVisible(); }, 3000))
                return false;
            return ImbLiveClick(a->menu(), id);
        }
    }
    return false;
}

} // namespace

TEST_F(ImbMonLive, MenusOpenWindowsForTheRowFilterAColumnCopyWithoutMenuBarAndLeaveTheTemplate)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33471));
    CImbMonFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CImbMonFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->resize(640, 320);
    QTableView* grid = w->Grid();
    ASSERT_TRUE(PumpLive([&] { return grid->model()->rowCount() >= 2; }, 20000)) << "no imbalance listed";

    // Commands > Time and Sales opens the window for the row the trader clicked.
    const QRect first = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
    const std::string rowSymbol = grid->model()->index(0, 1).data().toString().toStdString();
    QMenu* commands = nullptr;
    for (QAction* top : w->menuBar()->actions())
        if (top->menu() != nullptr && ImbLiveMenuAction(top->menu(), tvl::marketinfo::kImbTimeSales) != nullptr) {
            QTest::mouseClick(w->menuBar(), Qt::LeftButton, {}, w->menuBar()->actionGeometry(top).center());
            commands = top->menu();
        }
    ASSERT_NE(commands, nullptr) << "no Time and Sales in the menu bar";
    ASSERT_TRUE(PumpLive([&] { return commands->isVisible(); }, 3000));
    QAction* tas = ImbLiveMenuAction(commands, tvl::marketinfo::kImbTimeSales);
    ASSERT_TRUE(tas->isEnabled());
    QTest::mouseClick(commands, Qt::LeftButton, {}, commands->actionGeometry(tas).center());
    tvl::tas::CTasFrame* tasFrame = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (tasFrame = tvltest::OpenFrameOf<tvl::tas::CTasFrame>(global)) != nullptr; }))
        << "no time and sales window";
    EXPECT_EQ(tasFrame->LinkSymbol(), rowSymbol);
    w->activateWindow();
    w->raise();

    // The market heading's menu edits its condition: only NYSE rows stay, and the heading shows it.
    QHeaderView* header = grid->horizontalHeader();
    QWidget* heads = header->viewport();
    const QPoint market(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, heads->height() / 2);
    bool driven = false;
    QTimer::singleShot(300, [&] {
        auto* dialog = qobject_cast<tvl::monitor::CFilterColumnDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no column-condition dialog";
        auto* values = dialog->findChild<CCheckListBox*>();
        ASSERT_NE(values, nullptr);
        const QRect n = values->visualItemRect(values->item(values->FindStringExact(-1, "N")));
        QTest::mouseClick(values->viewport(), Qt::LeftButton, {}, QPoint(n.left() + 8, n.center().y()));
        if (!values->item(values->FindStringExact(-1, "N"))->checkState())
            values->SetCheck(values->FindStringExact(-1, "N"), true);
        tvltest::SaveScreenshot(dialog, "imbmon_column_condition");
        driven = true;
        dialog->accept();
    });
    QTest::mousePress(heads, Qt::RightButton, {}, market);
    QTest::mouseRelease(heads, Qt::RightButton, {}, market);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no heading menu";
    ASSERT_TRUE(ImbLiveClick(menu, tvl::marketinfo::kImbEditColumn)) << "no column filter command";
    ASSERT_TRUE(PumpLive([&] { return driven; }, 5000));
    ASSERT_TRUE(PumpLive([&] { return w->Filter().Has(2); }, 3000));
    ASSERT_GT(grid->model()->rowCount(), 0);
    for (const CMdxInfo* r : w->Rows().Visible())
        EXPECT_EQ(r->Exchange(), "N");
    EXPECT_TRUE(grid->model()->headerData(2, Qt::Horizontal).toString().contains("N"));
    auto* marks = dynamic_cast<tvl::marketinfo::CFilterMarkHeader*>(header);
    ASSERT_NE(marks, nullptr);
    EXPECT_GE(header->sectionSize(2), marks->HeadingWidth(2)) << "the filtered heading is cut";
    QTest::qWait(50);
    tvltest::SaveScreenshot(w, "imbmon_live_column_filter");

    // The menu bar hidden from the heading menu, Ctrl+C still copies the selected row.
    QTest::mousePress(heads, Qt::RightButton, {}, market);
    QTest::mouseRelease(heads, Qt::RightButton, {}, market);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    tvltest::SaveScreenshot(menu, "imbmon_heading_menu");
    ASSERT_TRUE(ImbLiveClick(menu, tvl::marketinfo::kImbMenuBar));
    ASSERT_TRUE(PumpLive([&] { return w->menuBar()->isHidden(); }, 3000));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    const std::string copiedSymbol = w->Rows().Visible().front()->Symbol;
    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QString::fromStdString(copiedSymbol)))
        << "Ctrl+C did nothing with the menu bar hidden";

    // Closed with its close box, the window leaves its settings as the template in $TvlDef.ini.
    w->close();
    ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CImbMonFrame>(global) == nullptr; }, 3000));
    EXPECT_EQ(GetPrivateProfileString("ImbalanceMonitor-0", "ControlBars", "", ".\\$TvlDef.ini"), "1,0,0,1,1");
    EXPECT_TRUE(GetPrivateProfileSection("ImbalanceMonitor-0", global.Windows().Layouts().m_strSettingsFile.c_str()).empty())
        << "the template went to the window settings file";
}
