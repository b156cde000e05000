// The imbalance monitor as a trader meets it: Zari's own start-up against the test server program
// on 127.0.0.1, the window opened from the Windows menu (33471) and brought forward when asked
// again, the cache's imbalances listed with the largest first and their buy colours, the symbol bar
// shown from its menu and a typed symbol narrowing the grid, and a double-click opening Level 1;
// then copy, drag out and drop in, printing, the settings dialog's colours and font, linking with
// its cursor, and Ctrl+Tab.
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/marketinfo/common/MarketKeys.h"
#include "FrontEnd/Zari/marketinfo/common/SymbolListDlg.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonFrame.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonSettingsDlg.h"
#include "gui/controls/ColourButton.h"
#include "gui/controls/EditCombos.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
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
    const auto& rows = w->Rows().Visible();
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(std::abs(rows[i - 1]->Imbalance()), std::abs(rows[i]->Imbalance()));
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
    const std::string symbol = rows.front()->Symbol;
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
