// Zari started in Portuguese ([General] Language 1) or Chinese (2) against the test server program
// on 127.0.0.1: the position window's headings, the login dialog and the exit question's buttons in
// the display language, and Chinese texts drawn in a font that has their characters.
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeFrame.h"
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainFrame.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/news/tas/ui/TasGridView.h"
#include "FrontEnd/Zari/news/tas/ui/TasSettingsSheet.h"
#include "FrontEnd/Zari/news/tas/ui/TasSymbolBar.h"
#include "FrontEnd/Zari/login/LoginRejectDlg.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "platform/ui/ToolkitTexts.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "gui/skin/StyleSheet.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QDialog>
#include <QRegularExpression>
#include <QSet>
#include <QTreeWidget>
#include <functional>
#include <QApplication>
#include <QTabWidget>
#include <QGroupBox>
#include <QMenuBar>
#include <QMenu>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// Runs every test of this fixture in Portuguese. The setting is written before the base SetUp,
// which brings up the Zari the tests use; written later, the main window would already have been
// built in the default language.
struct PortugueseLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        // The ASSERT leaves only SetUp, but googletest then skips the test body, so no test goes
        // on to read English windows by mistake. TearDown still runs.
        ASSERT_TRUE(WritePrivateProfileString("General", "Language", "1", ".\\$TvlGlobal.ini"));
        LiveZariTest::SetUp();
    }
    // The loaded resource table and the toolkit's texts belong to the process, not to the fixture,
    // so they are put back to English for whichever test comes next. This happens after the base
    // has taken its Zari down, so nothing of the old session is closed under a changed language.
    void TearDown() override
    {
        LiveZariTest::TearDown();
        OpenResourceLibrary("ENG");
        UseToolkitTexts("ENG");
    }
};

// Reads the headings from the model, not from the view, so columns the view hides are included.
// The list is in column order, and a column without a heading adds an empty string, so an index in
// the list is still a column number.
QStringList Headings(const QAbstractItemModel* m)
{
    QStringList out;
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

TEST_F(PortugueseLive, PositionWindowHeadingsComeFromThePortugueseTable)
{
    // Checked first so that a setting that was not read shows up as such, not as a row of missing
    // translations further down.
    EXPECT_EQ(global.GetLanguageCode(), "POR");
    ASSERT_TRUE(ClickMenuCommand(frame, 32784));
    auto* ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
    ASSERT_NE(ps, nullptr) << "the position window did not open";
    ps->resize(900, 300);
    const QAbstractItemModel* rows = ps->View()->model();
    ASSERT_TRUE(PumpLive([&] { return rows->rowCount() > 0; })) << "no rows in the position window";
    const QStringList headings = Headings(rows);
    // QStringList::contains compares whole strings with their case, so each word has to be a
    // complete heading; "Posição" inside a longer heading would not count. fromUtf8 is needed for
    // the accented letters.
    for (const char* pt : {"Comprado", "Vendido", "Posição"})
        EXPECT_TRUE(headings.contains(QString::fromUtf8(pt))) << pt << " not in " << headings.join('|').toStdString();
    for (const char* en : {"Bought", "Sold", "Position"})
        EXPECT_FALSE(headings.contains(QString::fromUtf8(en))) << en << " is still English";
    EXPECT_FALSE(tvltest::SaveScreenshot(ps, "positions_portuguese_headings").empty());
}

TEST_F(PortugueseLive, CardedTradeEntryLabelsAndButtonsArePortuguese)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33141));
    auto* cte = OpenFrameOf<CCardedTeFrame>(global);
    ASSERT_NE(cte, nullptr) << "the carded trade entry did not open";
    // findChildren searches the whole widget tree and also returns hidden widgets, so these lists
    // hold more than the eye sees in the picture.
    QStringList labels, buttons;
    for (auto* l : cte->findChildren<QLabel*>())
        labels << l->text();
    for (auto* b : cte->findChildren<QPushButton*>())
        buttons << b->text();
    for (const char* pt : {"Lado", "Quantidade", "Símbolo", "Preço", "Contraparte", "Conta"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(pt))) << pt << " not in " << labels.join('|').toStdString();
    for (const char* pt : {"Enviar", "Limpar"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(pt))) << pt << " not in " << buttons.join('|').toStdString();
    // Each English word is looked for in both lists, so it does not matter here which of them are
    // captions and which are buttons.
    for (const char* en : {"Side", "Quantity", "Symbol", "Price", "Account", "Send", "Clear"})
        EXPECT_FALSE(labels.contains(en) || buttons.contains(en)) << en << " is still English";
    EXPECT_FALSE(tvltest::SaveScreenshot(cte, "cardedte_portuguese").empty());
}

TEST_F(PortugueseLive, TimeAndSalesListButtonsArePortuguese)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32808)) << "no time and sales command in the menus";
    tvl::tas::CTasFrame* tas = nullptr;
    // The predicate assigns the pointer as it polls, so when the wait succeeds the variable
    // already holds the window and needs no second lookup.
    ASSERT_TRUE(PumpLive([&] { return (tas = OpenFrameOf<tvl::tas::CTasFrame>(global)) != nullptr; }))
        << "the time and sales window did not open";
    // The buttons show in symbol-list mode.
    tas->View()->Model().Settings.MultiSymbol = true;
    // The mode was set straight on the model and not through the settings sheet, so the bar is
    // refreshed by hand before its buttons are read and pictured.
    tas->SymbolBar()->UpdateControls();
    QStringList buttons;
    for (auto* b : tas->SymbolBar()->findChildren<QPushButton*>())
        buttons << b->text();
    for (const char* pt : {"Adicionar", "Remover", "Limpar"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(pt))) << pt << " not in " << buttons.join('|').toStdString();
    tas->resize(520, 300);
    EXPECT_FALSE(tvltest::SaveScreenshot(tas, "tas_portuguese_buttons").empty());
}

TEST_F(PortugueseLive, OptionsChainRecalcButtonIsPortuguese)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33167)) << "no options chain command in the menus";
    tvl::optchain::COptionsChainFrame* chain = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (chain = OpenFrameOf<tvl::optchain::COptionsChainFrame>(global)) != nullptr; }))
        << "the options chain did not open";
    // Looked up by control id, because the text is the very thing under test. With a wrong caption
    // the button is still found, and the comparison below can show what it says instead.
    auto* recalc = FindCtrlAs<QAbstractButton>(chain, 1168);
    ASSERT_NE(recalc, nullptr);
    // Compared as std::string so that a failure prints readable text. This is an exact match, so
    // an added mnemonic "&" or a trailing space would fail too.
    EXPECT_EQ(recalc->text().toStdString(), "Recalcular");
    EXPECT_EQ(recalc->toolTip().toStdString(), "Recalcular os valores das opções do ativo-objeto");
    chain->resize(800, 300);
    EXPECT_FALSE(tvltest::SaveScreenshot(chain, "optchain_portuguese").empty());
}

TEST_F(PortugueseLive, AlertsHeadingsArePortuguese)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32842));
    auto* alerts = OpenFrameOf<CAlertsFrame>(global);
    ASSERT_NE(alerts, nullptr) << "the alerts window did not open";
    QStringList headings;
    // The headings of all tables in the window go into one list. horizontalHeaderItem gives null
    // for a column that was never given a heading item, and such columns are passed over.
    for (auto* table : alerts->findChildren<QTableWidget*>())
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* item = table->horizontalHeaderItem(c))
                headings << item->text();
    for (const char* pt : {"Símbolo", "Condição", "Notificar", "Mensagem"})
        EXPECT_TRUE(headings.contains(QString::fromUtf8(pt))) << pt << " not in " << headings.join('|').toStdString();
    for (const char* en : {"Condition", "Notify"})
        EXPECT_FALSE(headings.contains(en)) << en << " is still English";
    alerts->resize(700, 300);
    EXPECT_FALSE(tvltest::SaveScreenshot(alerts, "alerts_portuguese").empty());
}

// The texts a dialog shows: its labels and its buttons, one list each.
struct ShownTexts {
    QStringList labels, buttons;
};
// Works on any dialog and copies the texts out, so the result can be checked after the dialog is
// gone. QAbstractButton also covers check boxes and radio buttons. Empty labels are left out, but
// a button without text still adds an entry; LanguageLogin's exit question relies on this, taking
// a non-empty button list as the sign that the dialog has been read.
ShownTexts TextsOf(QWidget* dialog)
{
    ShownTexts t;
    for (auto* l : dialog->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            t.labels << l->text();
    for (auto* b : dialog->findChildren<QAbstractButton*>())
        t.buttons << b->text();
    return t;
}

// The time and sales window's menu bar and its settings sheet, reached as a trader does, read in
// Portuguese: they were built from English words the tables did not hold.
TEST_F(PortugueseLive, TimeAndSalesMenusAndSettingsSheetArePortuguese)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32808));
    tvl::tas::CTasFrame* tas = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (tas = OpenFrameOf<tvl::tas::CTasFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tas));
    QStringList items;
    QAction* settingsItem = nullptr;
    for (QAction* top : tas->menuBar()->actions())
        if (QMenu* menu = top->menu())
            for (QAction* a : menu->actions()) {
                // The raw text is kept with its mnemonic mark, which is why the expected words
                // below are written as "&Copiar". Only the direct entries of each top menu are
                // read: a submenu gives its title but not its own entries.
                items << a->text();
                // The settings entry is recognised by the command id in its data, so it is found
                // whatever language its text is in.
                if (a->data().toUInt() == tvl::tas::CTasGridView::ID_SETTINGS)
                    settingsItem = a;
            }
    for (const char* pt : {"&Copiar", "&Imprimir...", "&Configurações...", "Barra de Símbolo", "Barras de Rolagem"})
        EXPECT_TRUE(items.contains(QString::fromUtf8(pt))) << pt << " not in " << items.join('|').toStdString();
    for (const char* en : {"&Copy", "&Print...", "&Settings...", "Symbol Bar", "Scroll Bars"})
        EXPECT_FALSE(items.contains(en)) << en << " is still English";
    ASSERT_NE(settingsItem, nullptr);

    ShownTexts sheetTexts;
    QStringList tabs;
    bool driven = false;
    // The handler is set up before the menu entry is triggered, because the sheet is modal and the
    // trigger may not return until it is closed. The finder gives null until the sheet is the
    // active modal widget.
    tvltest::WhenUp([] { return qobject_cast<tvl::tas::CTasSettingsSheet*>(QApplication::activeModalWidget()); },
                    [&](QWidget* up) {
                        auto* sheet = static_cast<tvl::tas::CTasSettingsSheet*>(up);
                        driven = true;
                        for (int i = 0; i < sheet->Tabs()->count(); ++i)
                            tabs << sheet->Tabs()->tabText(i);
                        // Texts are copied into lists that outlive the sheet, and the checks wait
                        // until it has closed. A failed check therefore cannot leave a modal sheet
                        // standing in the way of the rest of the test.
                        for (auto* b : sheet->findChildren<QAbstractButton*>())
                            sheetTexts.buttons << b->text();
                        for (auto* g : sheet->findChildren<QGroupBox*>())
                            sheetTexts.labels << g->title();
                        tvltest::SaveScreenshot(sheet, "tas_settings_portuguese");
                        sheet->reject();
                    });
    settingsItem->trigger();
    // Both halves are needed: no modal widget is active before the sheet comes up either, so only
    // the flag tells "not yet opened" from "closed again".
    ASSERT_TRUE(PumpLive([&] { return driven && !QApplication::activeModalWidget(); }, 20000));
    // The whole list is compared, so a missing, extra or reordered tab fails as well as an
    // untranslated one.
    EXPECT_EQ(tabs, (QStringList{QString::fromUtf8("Geral"), QString::fromUtf8("Cores")}));
    for (const char* pt : {"Negócios e cotações", "Ocultar lotes mistos", "Mercados...", "Fonte...", "Linhas de grade"})
        EXPECT_TRUE(sheetTexts.buttons.contains(QString::fromUtf8(pt)))
            << pt << " not in " << sheetTexts.buttons.join('|').toStdString();
    EXPECT_TRUE(sheetTexts.labels.contains(QString::fromUtf8("Mostrar"))) << sheetTexts.labels.join('|').toStdString();
    for (const char* en : {"Trades and quotes", "Hide mixed lots", "Markets...", "Font...", "Grid lines"})
        EXPECT_FALSE(sheetTexts.buttons.contains(en)) << en << " is still English";
}

// The settings sheet from the menu, in Portuguese: its tree and the general, quotes and notification
// pages had stayed in English.
TEST_F(PortugueseLive, SettingsSheetTreeAndGeneralPagesArePortuguese)
{
    QStringList roots, orderEntry, buttons, dailyItems;
    // The lambda works on the open sheet and only collects; the checks follow once the sheet is
    // closed. An ASSERT in here returns from the lambda and not from the test, and for that the
    // lambda has to return void.
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        QTreeWidget* tree = sheet.Tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = tree->topLevelItem(i);
            roots << top->text(0);
            if (top->childCount() > 0)
                for (int c = 0; c < top->childCount(); ++c)
                    orderEntry << top->child(c)->text(0);
        }
        // The pages as the trader opens them, each one's buttons read.
        for (const char* page : {"General", "Quotes", "Notifications"}) {
            // SelectNode takes the English name even though the tree shows the Portuguese one: the
            // same names are required below to be absent from the visible roots.
            ASSERT_TRUE(sheet.SelectNode(QString::fromLatin1(page))) << page;
            // Only the page just opened is searched, but the buttons of all three pages end up in
            // one list. A check below proves that a text is on one of these pages, not on which.
            for (auto* b : sheet.GetActivePage()->findChildren<QAbstractButton*>())
                buttons << b->text();
        }
        // The loop above ended on the notification page, so the general page has to be made active
        // again before its combo box can be found and the picture taken.
        ASSERT_TRUE(sheet.SelectNode(QStringLiteral("General")));
        // The daily profit and loss is taken at the closing price: not the "close" of a window.
        if (auto* daily = FindCtrlAs<QComboBox>(sheet.GetActivePage(), 2111))
            for (int i = 0; i < daily->count(); ++i)
                dailyItems << daily->itemText(i);
        tvltest::SaveScreenshot(&sheet, "settings_sheet_portuguese");
        // Cancel closes the sheet without accepting it, which lets the modal command come to its
        // end.
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDCANCEL), Qt::LeftButton);
    });
    for (const char* pt : {"Geral", "Cotações", "Notificações", "Entrada de Ordens"})
        EXPECT_TRUE(roots.contains(QString::fromUtf8(pt))) << pt << " not in " << roots.join('|').toStdString();
    for (const char* pt : {"Teclas de Atalho", "Destinos", "Diversos"})
        EXPECT_TRUE(orderEntry.contains(QString::fromUtf8(pt))) << pt << " not in " << orderEntry.join('|').toStdString();
    for (const char* pt : {"Sem layout inicial", "Confirmar saída", "Precisão mínima", "Som de correio", "Bipe"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(pt))) << pt << " not in " << buttons.join('|').toStdString();
    EXPECT_TRUE(dailyItems.contains(QString::fromUtf8("Fechamento"))) << dailyItems.join('|').toStdString();
    EXPECT_FALSE(dailyItems.contains(QString::fromUtf8("Fechar"))) << dailyItems.join('|').toStdString();
    for (const char* en : {"General", "Quotes", "Order Entry"})
        EXPECT_FALSE(roots.contains(en)) << en << " is still English";
    for (const char* en : {"No starting layout", "Confirm exit", "Minimum precision", "Mail sound", "Beep"})
        EXPECT_FALSE(buttons.contains(en)) << en << " is still English";
}

// Every page under Order Entry of the settings sheet from the menu, in Portuguese, each opened by a
// click on its tree node: each label, check box, button and group title is a text of the Portuguese
// table (the pages had kept English labels of their own).
TEST_F(PortugueseLive, SettingsSheetOrderEntryPagesArePortuguese)
{
    // Every text of the loaded table; a label drawn with a number ("... 1") matches its "%1" text.
    QSet<QString> table;
    // Walks the ids 1 to 65535 and keeps those that give a text; an id without one comes back
    // empty. The result is whatever table is loaded at this moment, so it must be built after the
    // fixture has started Zari in Portuguese.
    for (unsigned id = 1; id < 65536; ++id)
        if (const std::string t = LoadResString(id); !t.empty())
            table.insert(QString::fromStdString(t));
    // Says whether a shown text comes from the table. Texts without a plain Latin letter, such as
    // "", "12" or "...", have nothing to translate and pass. The others are looked up without "&",
    // exactly as shown, and with trailing digits turned into a placeholder: "Destino 12" is also
    // tried as "Destino %1".
    const auto fromTable = [&](const QString& text) {
        QString t = text;
        t.remove(QLatin1Char('&'));
        if (t.isEmpty() || !t.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            return true;
        QString numbered = t;
        numbered.replace(QRegularExpression(QStringLiteral("\\d+$")), QStringLiteral("%1"));
        return table.contains(t) || table.contains(text) || table.contains(numbered);
    };
    QStringList pages, foreign, all, dialogTexts;
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        QTreeWidget* tree = sheet.Tree();
        QTreeWidgetItem* orderEntry = nullptr;
        // The node is found by having children and not by its name, which is translated. Should
        // several roots have children, the last one is taken.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->childCount() > 0)
                orderEntry = tree->topLevelItem(i);
        ASSERT_NE(orderEntry, nullptr) << "no Order Entry node";
        // Children of a collapsed node have no rectangle on screen, so without this the clicks
        // below would have no place to land.
        orderEntry->setExpanded(true);
        for (int c = 0; c < orderEntry->childCount(); ++c) {
            QTreeWidgetItem* node = orderEntry->child(c);
            // visualItemRect is in viewport coordinates and may lie outside the visible part, so
            // the node is scrolled into view before its centre is clicked.
            tree->scrollToItem(node);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
            // Waits until the click has moved the tree's current item, so that the page read next
            // belongs to this node and not to the one before it.
            ASSERT_TRUE(PumpLive([&] { return tree->currentItem() == node; })) << node->text(0).toStdString();
            QWidget* page = sheet.GetActivePage();
            ASSERT_NE(page, nullptr);
            pages << node->text(0);
            QStringList texts;
            for (auto* l : page->findChildren<QLabel*>())
                texts << l->text();
            // Colour buttons are left out, so their text is not held to the table. inherits
            // compares the class name as a string, which needs no header of that class.
            for (auto* b : page->findChildren<QAbstractButton*>())
                if (!b->inherits("CColourButton"))
                    texts << b->text();
            for (auto* g : page->findChildren<QGroupBox*>())
                texts << g->title();
            // Each text is kept twice over: all of them for the word checks at the end, and those
            // the table does not know with their page's name in front, so that one failure message
            // lists every offender and where it is.
            for (const QString& t : texts) {
                all << t;
                if (!fromTable(t))
                    foreign << node->text(0) + QStringLiteral(": ") + t;
            }
            // Two pages are enough as pictures; the node's index in the name keeps their files
            // apart.
            if (c == 0 || node->text(0) == QString::fromUtf8("Nível 2"))
                tvltest::SaveScreenshot(&sheet, "settings_sheet_order_entry_portuguese_" + std::to_string(c));
            // The Level 1 page's Tab Order... opens its dialog, in Portuguese too.
            if (auto* tabOrder = FindCtrlAs<QPushButton>(page, 1569); tabOrder && node->text(0) == QString::fromUtf8("Nível 1")) {
                // Set up before the click, because the dialog is modal and the click may not
                // return until the handler has closed it.
                tvltest::WhenUp([]() -> QWidget* { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
                                [&](QWidget* d) {
                                    dialogTexts << d->windowTitle();
                                    for (auto* b : d->findChildren<QAbstractButton*>())
                                        dialogTexts << b->text();
                                    tvltest::SaveScreenshot(d, "settings_sheet_tab_order_portuguese");
                                    static_cast<QDialog*>(d)->reject();
                                });
                QTest::mouseClick(tabOrder, Qt::LeftButton);
            }
        }
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDCANCEL), Qt::LeftButton);
    });
    // Without a least number of pages the next check would also pass on an empty tree, as nothing
    // would have been read and nothing found foreign.
    EXPECT_GE(pages.size(), 12) << pages.join('|').toStdString();
    EXPECT_TRUE(foreign.isEmpty()) << "not from the Portuguese table: " << foreign.join(" | ").toStdString();
    // The table check alone does not prove the language: had the English table been loaded,
    // English pages would match it just as well. These fixed words tie the pages to Portuguese.
    for (const char* pt : {"Preço como número", "Quantidades", "Ativar teclas de atalho", "Confirmar ordens",
                           "Ocultar destinos não usados", "Incremento de quantidade", "Tipos de stop"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(pt))) << pt << " not on the pages";
    for (const char* en : {"Price as number", "Quantities", "Enable hotkeys", "Confirm orders", "Move Up"})
        EXPECT_FALSE(all.contains(QString::fromUtf8(en))) << en << " is still English";
    for (const char* pt : {"Mover para Cima", "Mover para Baixo"})
        EXPECT_TRUE(dialogTexts.contains(QString::fromUtf8(pt))) << pt << " not in " << dialogTexts.join('|').toStdString();
}

// The basket window from the menu, in Portuguese: every shown heading of its three lists is as wide
// as the header lays its words out ("Tipo de Índice", "Símbolo do Índice", "Valor Compra" were cut).
TEST_F(PortugueseLive, BasketWindowHeadingsReadWhole)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33239)) << "no basket command in the menus";
    QWidget* basket = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        // The window is recognised by its full class name, namespace included, as Qt's meta-object
        // reports it. Hidden windows are passed over, so the wait goes on until the basket is
        // really shown.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits("tvl::basket::CBasketFrame"))
                basket = top;
        return basket != nullptr;
    })) << "the basket window did not open";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(basket));
    // The predicate is never true, so this simply runs the event loop for 300 ms and lets pending
    // layout and column sizing finish before widths are measured. The result is of no interest.
    PumpLive([] { return false; }, 300);
    QStringList seen;
    for (QHeaderView* h : basket->findChildren<QHeaderView*>()) {
        if (!h->isVisible() || h->orientation() != Qt::Horizontal)
            continue;
        for (int s = 0; s < h->count(); ++s) {
            if (h->isSectionHidden(s) || h->sectionSize(s) == 0)
                continue;
            const QString title = h->model()->headerData(s, Qt::Horizontal).toString();
            seen << title;
            // sectionSizeHint is the width the header itself asks for. A section of 60 pixels with
            // a hint of 75 fails, while one of 75 passes. EXPECT lets the loop go on, so one run
            // names every heading that is cut.
            EXPECT_GE(h->sectionSize(s), h->sectionSizeHint(s)) << title.toStdString() << " is cut";
        }
    }
    // Also guards against an empty run: if no header had been visible, the loops would have
    // checked nothing and the test would pass.
    EXPECT_TRUE(seen.contains(QString::fromUtf8("Tipo de Índice"))) << seen.join('|').toStdString();
    tvltest::SaveScreenshot(basket, "basket_portuguese_headings");
}

// The top-level window of the class that is shown, once one is.
QWidget* ShownWindowOf(const char* className)
{
    // Stays null if no such window appears within PumpLive's default time, so callers have to
    // check the result before using it. The name must be fully qualified, and windows of derived
    // classes match as well; among several, the last one found is returned.
    QWidget* found = nullptr;
    PumpLive([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits(className))
                found = top;
        return found != nullptr;
    });
    return found;
}

// The headings of the window's shown lists, each checked to be as wide as its header lays its
// words out (margins and sort arrow counted), and the words given (UTF-8) among them.
void ExpectHeadingsWhole(QWidget* window, std::initializer_list<const char*> among)
{
    QStringList seen;
    for (QHeaderView* h : window->findChildren<QHeaderView*>()) {
        if (!h->isVisible() || h->orientation() != Qt::Horizontal)
            continue;
        for (int s = 0; s < h->count(); ++s) {
            // Columns without a title are skipped along with hidden and zero-width ones, since
            // they have no words that could be cut.
            const QString title = h->model()->headerData(s, Qt::Horizontal).toString();
            if (h->isSectionHidden(s) || h->sectionSize(s) == 0 || title.isEmpty())
                continue;
            seen << title;
            EXPECT_GE(h->sectionSize(s), h->sectionSizeHint(s)) << title.toStdString() << " is cut";
            // A second measure that does not depend on the header's own hint: the width of the
            // words in the header's font plus 16 pixels. A heading 70 pixels wide needs a section
            // of at least 86, even if the hint were smaller.
            EXPECT_GE(h->sectionSize(s), h->fontMetrics().horizontalAdvance(title) + 16) << title.toStdString() << " is cut";
        }
    }
    // The given words must have been among the headings measured, so a list that is not shown, or
    // is in another language, cannot pass unnoticed.
    for (const char* word : among)
        EXPECT_TRUE(seen.contains(QString::fromUtf8(word))) << word << " not in " << seen.join('|').toStdString();
}

// The options chain from the menu, in Portuguese, with its spread pane opened by its button: the
// spread list's headings read whole ("Quantidade" and "Preço Limite" were cut at 60 and 84 px).
TEST_F(PortugueseLive, OptionsChainSpreadHeadingsReadWhole)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33167)) << "no options chain command in the menus";
    tvl::optchain::COptionsChainFrame* chain = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (chain = OpenFrameOf<tvl::optchain::COptionsChainFrame>(global)) != nullptr; }))
        << "the options chain did not open";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chain));
    chain->resize(1100, 420);
    auto* spreads = FindCtrlAs<QAbstractButton>(chain, 1023);
    ASSERT_NE(spreads, nullptr) << "no spread pane button";
    QWidget* grid = chain->findChild<QWidget*>("OcSpreadGrid");
    ASSERT_NE(grid, nullptr);
    // A grid can count as visible while its pane is squeezed to almost nothing, so under 20 pixels
    // of height it is taken as closed. The button is clicked only in that case; a pane that is
    // already open is left as it is.
    if (!grid->isVisible() || grid->height() < 20)
        QTest::mouseClick(spreads, Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return grid->isVisible() && grid->height() >= 20; })) << "the spread pane did not open";
    PumpLive([] { return false; }, 300);
    ExpectHeadingsWhole(chain, {"Quantidade", "Preço Limite"});
    tvltest::SaveScreenshot(chain, "optchain_portuguese_spread_headings");
}

// The options risk window from the menu, in Portuguese: its headings read whole ("Não realizado",
// "Realizado", "Variação" and "Volatilidade %" were cut).
TEST_F(PortugueseLive, OptionsRiskHeadingsReadWhole)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33259)) << "no options risk command in the menus";
    QWidget* risk = ShownWindowOf("tvl::positions::COptionsRiskFrame");
    ASSERT_NE(risk, nullptr) << "the options risk window did not open";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(risk));
    risk->resize(1400, 300);
    PumpLive([] { return false; }, 300);
    ExpectHeadingsWhole(risk, {"Não realizado", "Realizado", "Variação", "Volatilidade %"});
    tvltest::SaveScreenshot(risk, "optionsrisk_portuguese_headings");
}

// The basket window's order type box in Portuguese shows its "<Nenhum>" whole inside the style's
// frame and arrow, and takes no more room than its words need.
TEST_F(PortugueseLive, BasketOrderTypeBoxHoldsItsText)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 33239)) << "no basket command in the menus";
    QWidget* basket = ShownWindowOf("tvl::basket::CBasketFrame");
    ASSERT_NE(basket, nullptr) << "the basket window did not open";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(basket));
    PumpLive([] { return false; }, 300);
    auto* type = FindCtrlAs<QComboBox>(basket, 1139);
    ASSERT_NE(type, nullptr);
    // The measurements below are about this text, so the test stops here if the box shows
    // something else.
    ASSERT_EQ(type->currentText(), QString::fromUtf8("<Nenhum>"));
    // The widest entry in the box's own font, needed for the upper limit: the box has to hold its
    // longest choice, not just the current one.
    int widest = 0;
    for (int i = 0; i < type->count(); ++i)
        widest = std::max(widest, type->fontMetrics().horizontalAdvance(type->itemText(i)));
    // The text is drawn in the box's edit field, one pixel in from each side; under the skin's sheet
    // the style the sheet wraps lays the field out (its frame and arrow are wider than the sheet's).
    QStyleOptionComboBox opt;
    // initFrom fills in only what all widgets share, such as rectangle, state and font. Whether
    // the box is editable has to be set by hand, because a style may place the edit field
    // differently for it.
    opt.initFrom(type);
    opt.editable = type->isEditable();
    // Starts at the full width and shrinks to the tightest edit field of the two styles, less the
    // two pixels at the sides. With fields of 80 and 70 pixels the room is 68. A null style is
    // skipped.
    int room = type->width();
    for (const QStyle* st : {static_cast<const QStyle*>(type->style()), static_cast<const QStyle*>(StyleUnderSheet())})
        if (st != nullptr)
            room = std::min(room, st->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, type).width() - 2);
    // The loop passes over a missing inner style in silence, so its absence is reported here; the
    // room would otherwise have been measured with one style only.
    EXPECT_NE(StyleUnderSheet(), nullptr) << "Zari runs without its skin";
    EXPECT_GE(room, type->fontMetrics().horizontalAdvance(type->currentText())) << "the box clips its text";
    // The two pixels are a tolerance: with a widest entry of 60, a room of 62 passes and 63 fails.
    EXPECT_LE(room, widest + 2) << "the box is wider than its words need";
    tvltest::SaveScreenshot(basket, "basket_portuguese_order_type");
}

// Zari in the language of [General] Language started with a wrong password, as a trader who
// mistyped it: the refusal is answered OK, the login dialog that comes back is read and pictured,
// then the right password typed there gets in.
struct LanguageLogin : ::testing::Test {
    // The order of these members matters. The working folder is made first and removed last, so it
    // is there for as long as the server, the session and the application exist, and the
    // application is built on the session declared before it.
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CBaseApp app{global, true};
    CMainFrame* frame = nullptr;
    ShownTexts login;
    QTimer poll;
    // The modal dialog handled last. It is only compared with the active one and never used
    // through this pointer, as that dialog may be gone by then.
    QWidget* last = nullptr;

    // Starts with the password "wrong" and leaves the dialogs to the timer: the refusal is
    // confirmed, then the login dialog is read and sent off with "demo". On return the user is
    // logged in, the dialog's texts are in the login member and the menus are ready for clicks.
    void LogInMistyped(const char* language, const std::string& shot)
    {
        ASSERT_TRUE(WritePrivateProfileString("General", "Language", language, ".\\$TvlGlobal.ini"));
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        poll.setInterval(30);
        // The picture's name is captured by value because the connection belongs to the member
        // timer and outlasts this call.
        QObject::connect(&poll, &QTimer::timeout, [this, shot] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last)
                return;
            // Noted before the dialog is worked on, so that a timeout arriving while it is being
            // typed into or pictured does not handle it a second time.
            last = modal;
            if (auto* reject = qobject_cast<CLoginRejectDlg*>(modal)) {
                QTest::mouseClick(FindCtrlAs<QAbstractButton>(reject, IDOK), Qt::LeftButton);
            } else if (auto* dlg = qobject_cast<CLoginDlg*>(modal)) {
                // Read before anything is typed or clicked, while the dialog is still as it came
                // up. Only the password is entered; the trader id is left as the dialog offers it.
                login = TextsOf(dlg);
                tvltest::TypeInto(FindCtrl(dlg, CLoginDlg::kIdcPassword), "demo");
                tvltest::SaveScreenshot(dlg, shot);
                QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, CLoginDlg::kIdcLogin), Qt::LeftButton);
            }
        });
        // Has to run before InitInstance, so that no dialog of the login can come up without
        // someone to answer it.
        poll.start();
        ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server, "wrong")));
        frame = app.MainFrame();
        ASSERT_NE(frame, nullptr);
        auto* session = static_cast<CSession*>(global.m_pSession);
        ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); }));
        // Ends the wait for the quotes by calling the timer's handler directly instead of letting
        // the time pass. It comes after the quote servers are connected, so the login goes on with
        // them in place.
        frame->OnTimer(tvl::shell::kTimerQuotes);
        ASSERT_TRUE(PumpLive([&] { return global.IsLoggedIn(); }, 20000)) << "the right password did not get in";
        // The login's dialogs are done; from here on each test answers the dialogs it opens
        // itself.
        poll.stop();
        // The menus are built anew as the session gets ready; a trader clicks them once it is.
        if (!global.m_pCache)
            frame->m_bSessionReady = true;
        else
            ASSERT_TRUE(PumpLive([&] { return frame->m_bSessionReady; }, 20000)) << "the session never got ready";
        frame->UpdateCommandStates();
        QTest::qWait(200);
    }
    void TearDown() override
    {
        // The frame is set only after InitInstance has succeeded, so a start that failed earlier
        // is not given an exit it has no session for.
        if (frame)
            app.ExitInstance(0);
        OpenResourceLibrary("ENG");
        UseToolkitTexts("ENG");
    }
};

TEST_F(LanguageLogin, PortugueseLoginDialogAndExitQuestionSpeakPortuguese)
{
    LogInMistyped("1", "login_dialog_portuguese");
    // Looked for among labels and buttons alike, because the check box for replacing a login is a
    // button to Qt while the two captions are labels.
    for (const char* pt : {"ID do operador:", "Senha:", "Substituir o login existente"})
        EXPECT_TRUE(login.labels.contains(QString::fromUtf8(pt)) || login.buttons.contains(QString::fromUtf8(pt)))
            << pt << " not in " << login.labels.join('|').toStdString() << " / " << login.buttons.join('|').toStdString();
    for (const char* pt : {"Entrar", "Cancelar"})
        EXPECT_TRUE(login.buttons.contains(QString::fromUtf8(pt))) << pt << " not in " << login.buttons.join('|').toStdString();
    for (const char* en : {"Trader ID:", "Password:", "Login", "Cancel", "Replace existing login"})
        EXPECT_FALSE(login.labels.contains(en) || login.buttons.contains(en)) << en << " is still English";

    // File > Exit asks with the toolkit's Yes and No in Portuguese; No keeps Zari running.
    ShownTexts exit;
    QTimer exitPoll;
    exitPoll.setInterval(30);
    QObject::connect(&exitPoll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Template id 233 marks the exit question; any other modal dialog is left alone. Once the
        // buttons have been read the list is no longer empty, so later timeouts do nothing and No
        // is clicked only once.
        if (!dlg || dlg->property("templateId").toInt() != 233 || !exit.buttons.isEmpty())
            return;
        exit = TextsOf(dlg);
        tvltest::SaveScreenshot(dlg, "exit_question_portuguese");
        // Clicked by its id and not by its words, so the question is closed even when its buttons
        // are in the wrong language, and the test fails on the checks below instead of hanging.
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(dlg, IDNO), Qt::LeftButton);
    });
    exitPoll.start();
    // The timer is already running at this point, because the question is modal and the menu
    // command may not return until it has been answered.
    ASSERT_TRUE(ClickMenuCommand(frame, 57665));
    // Waits for both: the question has been read and it is gone again. The absence of a modal
    // widget alone would also be true before it appears.
    ASSERT_TRUE(PumpLive([&] { return !exit.buttons.isEmpty() && !QApplication::activeModalWidget(); }, 10000))
        << "the exit question did not come";
    exitPoll.stop();
    EXPECT_TRUE(exit.buttons.contains(QString::fromUtf8("&Sim"))) << exit.buttons.join('|').toStdString();
    EXPECT_TRUE(exit.buttons.contains(QString::fromUtf8("&Não"))) << exit.buttons.join('|').toStdString();
    EXPECT_FALSE(exit.buttons.contains("&Yes") || exit.buttons.contains("&No")) << exit.buttons.join('|').toStdString();
    EXPECT_TRUE(global.IsLoggedIn()) << "No ended Zari";
}

TEST_F(LanguageLogin, ChineseTextsHaveAFontWithTheirCharacters)
{
    LogInMistyped("2", "login_dialog_chinese");
    // Makes sure the dialog really came up in Chinese; otherwise the font checks below would say
    // nothing about the texts Zari shows.
    ASSERT_TRUE(login.buttons.contains(QString::fromUtf8("登录"))) << login.buttons.join('|').toStdString();
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "no font on the machine writes Chinese: its texts show as boxes";
    // The font the dialog's button is drawn with, or the one the system falls back to, has the
    // characters of the login button.
    bool drawn = false;
    const QString text = QString::fromUtf8("登录");
    // The application's own font is tried first, then each family that declares support for
    // Simplified Chinese. One of them is enough, since Qt can take missing characters from another
    // family when it draws.
    for (const QString& family : QStringList{QApplication::font().family()} +
                                     QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        QFontMetrics m{QFont(family)};
        // Both characters must be in the same family. Each is a single UTF-16 unit, so unicode()
        // gives the full code point that inFontUcs4 expects; characters made of surrogate pairs
        // could not be tested this way.
        if (m.inFontUcs4(text.at(0).unicode()) && m.inFontUcs4(text.at(1).unicode()))
            drawn = true;
    }
    EXPECT_TRUE(drawn) << "no font has the characters of the login button";
}

} // namespace
