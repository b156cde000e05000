// The book of brokers window over a fake program: the two requests and the print subscription,
// prints before the reply or without the server's mark ignored, the mode-dependent columns and
// their widths, the settings dialog's ticks, the selection text, a drop, and the two closes.
#include "FrontEnd/Zari/dialogs/BrokerCodeRules.h"
#include "FrontEnd/Zari/marketinfo/bob/BobFrame.h"
#include "FrontEnd/Zari/marketinfo/bob/BobSettingsDlg.h"
#include "FrontEnd/Zari/marketinfo/bob/BobShell.h"
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "FrontEnd/Zari/marketinfo/core/MarketDrag.h"
#include "gui/controls/EditCombos.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/TempWorkDir.h"

#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace tvl::marketinfo;

// Holds copies of the request fields the tests look at, so they can be read after the request
// itself is gone.
struct BobSent {
    int Type = 0, SpecialInst = 0;
    bool Registering = false;
    std::string Object, Sym;
};

// Stands in for the program around the window: it records requests and subscriptions in the order
// they come and answers lookups with values a test can predict. The tests declare it before the
// window, so it is destroyed after it and the window's reference and the temporary directory last
// long enough.
struct BobFakeShell final : IBobShell {
    QTemporaryDir dir;
    std::vector<BobSent> requests;
    std::vector<std::pair<std::string, bool>> prints;
    void SendBookRequest(CBaseFrame&, CQuoteRqstMsg& r, const std::string&) override
    {
        // Keeps the first symbol of the list, or an empty string for an empty list, because
        // front() on an empty vector is undefined.
        requests.push_back({r.MsgType, r.SpecialInst, r.Registering, r.Object, r.SymList.empty() ? "" : r.SymList.front()});
    }
    void SubscribePrints(CBaseFrame&, const std::vector<std::string>& roots, bool on) override
    {
        // One entry a root, so a single call for two symbols adds two, and prints.back() is the
        // last symbol of the latest call.
        for (const std::string& r : roots)
            prints.emplace_back(r, on);
    }
    std::string BrokerName(const std::string&, const std::string& code) const override { return "B" + code; }
    void SplitSymbol(const std::string& s, std::string& root, std::string& cls) const override
    {
        // The whole symbol counts as the root, so subscriptions show up below under the full name,
        // such as PETR4.BR.
        root = s;
        cls.clear();
    }
    bool Entitled(int id) const override { return id == 127; }
    std::string FormatMoney(double v) const override { return std::to_string(static_cast<long long>(v)); }
    std::string FormatQty(long long q) const override { return std::to_string(q); }
    std::string FormatVolume(long long v) const override { return std::to_string(v); }
    std::string TraderId() const override { return "T1"; }
    // exec() returns when the dialog closes, so a test must queue the code that works the dialog
    // before it runs the command that opens it.
    int RunModal(QDialog& d) override { return d.exec(); }
    void RunBrokerCodeList(QWidget&) override {}
    std::string ChooseExportFile(QWidget&) override { return {}; }
    void BroadcastLinkedSymbol(CBaseFrame&, const std::string&, int) override {}
    void NotifyLinkGroup(CBaseFrame&, const std::string&) override {}
    const CHotKeyTable* HotKeys() const override { return nullptr; }
    void RunGlobalHotkeyAction(CBaseFrame&, const CHotKeyRow&) override {}
    // Settings and template are two separate files in the temporary directory, which lets a test
    // tell which of them a close has written.
    std::string SettingsFile() const override { return dir.filePath("w.ini").toStdString(); }
    std::string TemplateFile() const override { return dir.filePath("def.ini").toStdString(); }
    bool ReadFont(const std::string&, const char*, tvl::settings::LogFont&) const override { return false; }
    void WriteFont(const std::string&, const char*, const tvl::settings::LogFont&) override {}
    void MainCommand(unsigned) override {}
    bool OtherWindowOpen() const override { return false; }
};

// Feeds the window a reply with one item for each symbol and code pair. The figures set here are
// the start of a row's totals: one buy ticket and a sell volume of 50, to which the later prints
// add.
void BobReply(CBOBFrame& w, const std::vector<std::pair<std::string, std::string>>& symbolAndCode)
{
    CQuoteRplyMsg r;
    r.MsgType = 178;
    for (const auto& [sym, code] : symbolAndCode) {
        auto* i = new CQuoteItem;
        i->Sym = sym;
        i->BidBrokerName = code;
        i->BidSize = 100;
        i->AskSize = 50;
        i->TicketsBot = 1;
        i->Flags = 2;
        r.AddQuoteItem(i);
    }
    w.OnReply(&r);
}

// Hands the window one trade of 10 between two broker codes. The tests pass flags 1 for a print
// with the server's mark and 0 for one without; the cast is there because the field has 16 bits.
void BobPrint(CBOBFrame& w, const std::string& sym, const std::string& buyer, const std::string& seller, int flags)
{
    CQuoteMsg m;
    m.Sym = sym;
    m.LastSize = 10;
    m.LastPrice = 2.0;
    m.BidBrokerCode = buyer;
    m.AskBrokerCode = seller;
    m.TradeFlags = static_cast<std::uint16_t>(flags);
    w.OnSubscribedData(&m, nullptr);
}

// Finds the first row with this code, or null. The code alone does not identify a row in broker
// mode, where one broker has a row for each symbol. Callers use the result at once without a null
// check, so the row must be known to exist.
const BobRow* BobRowOf(CBOBFrame& w, const std::string& code)
{
    for (const BobRow* r : w.Rows().List())
        if (r->BrokerCode == code)
            return r;
    return nullptr;
}

} // namespace

TEST(BobFrame, RequestsSubscriptionsAndWhichPrintsCount)
{
    BobFakeShell shell;
    CBOBFrame w(shell, 1);
    // The spaces around the symbol are there on purpose: the request and the subscription below
    // must both carry the trimmed name.
    w.LoadSymbol("  PETR4.BR ");
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].Type, 177);
    EXPECT_EQ(shell.requests[0].Object, "-QUOTES.BR-");
    // The two modes differ in this value: 32 asks by symbol, and 64, further down, asks by broker
    // code.
    EXPECT_EQ(shell.requests[0].SpecialInst, 32);
    EXPECT_TRUE(shell.requests[0].Registering);
    EXPECT_EQ(shell.requests[0].Sym, "PETR4.BR");
    ASSERT_EQ(shell.prints.size(), 1u);
    EXPECT_EQ(shell.prints[0], std::make_pair(std::string("PETR4.BR"), true));

    BobPrint(w, "PETR4.BR", "9", "10", 1);
    EXPECT_TRUE(w.Rows().List().empty()) << "a print before the reply";
    BobReply(w, {{"PETR4.BR", "9"}, {"PETR4.BR", "10"}});
    // Fatal on purpose, because the lines below use the rows through pointers that would be null
    // if the reply had added none.
    ASSERT_EQ(w.Rows().List().size(), 2u);
    BobPrint(w, "PETR4.BR", "9", "10", 0);
    EXPECT_EQ(BobRowOf(w, "9")->BuyCount, 1) << "a print without the server's mark";
    // The same broker on both sides must count for both. From the reply's figures, buys go from 1
    // to 2 and the sell volume from 50 to 60.
    BobPrint(w, "PETR4.BR", "9", "9", 1);
    EXPECT_EQ(BobRowOf(w, "9")->BuyCount, 2);
    EXPECT_EQ(BobRowOf(w, "9")->SellVolume, 60);
    EXPECT_EQ(BobRowOf(w, "9")->BrokerName, "B9");

    // Broker mode: the old prints go, the code's request has no registering flag of its own.
    w.BrokerBox()->setText("9");
    w.LoadBroker();
    EXPECT_EQ(shell.prints.back(), std::make_pair(std::string("PETR4.BR"), false));
    ASSERT_EQ(shell.requests.size(), 2u);
    EXPECT_EQ(shell.requests[1].SpecialInst, 64);
    EXPECT_FALSE(shell.requests[1].Registering);
    EXPECT_EQ(shell.requests[1].Sym, "9");
    EXPECT_EQ(w.BrokerLabel()->text(), "B9");
    // Two symbols with the same code give two rows, since a row in broker mode stands for a
    // symbol. The window learns the broker's symbols from this reply, so it can subscribe to their
    // prints only now.
    BobReply(w, {{"PETR4.BR", "9"}, {"VALE3.BR", "9"}});
    EXPECT_EQ(w.Rows().List().size(), 2u);
    EXPECT_EQ(shell.prints.back(), std::make_pair(std::string("VALE3.BR"), true)) << "the broker's symbols' prints";
    BobPrint(w, "ITUB4.BR", "9", "3", 1);
    EXPECT_EQ(w.Rows().List().size(), 2u) << "a symbol the reply did not list";
    // Called directly in place of waiting for the timer; the third request is the repeat of the
    // broker's.
    w.OnTimer20s();
    EXPECT_EQ(shell.requests.size(), 3u) << "broker mode asks again every 20 s";
}

TEST(BobFrame, ModeColumnsKeepTheirWidthsAndTheSettingsTicksSetWidths)
{
    BobFakeShell shell;
    // Written before the window is built, which takes its widths from the template. The first
    // three are the symbol at 60, the name at 0 and the code at 50.
    WritePrivateProfileString("BookOfBrokers-0", "ColWidths", "60,0,50,60,60,60,60,60,60,60,60,60",
                              shell.TemplateFile().c_str());
    CBOBFrame w(shell, 0);
    QTableView* g = w.Grid();
    // A new window starts in symbol mode, so the symbol column is hidden in spite of its stored
    // width of 60.
    EXPECT_TRUE(g->isColumnHidden(0));
    EXPECT_EQ(g->columnWidth(1), 70) << "a name column stored at 0 still shows";
    // 44 differs from both the stored 50 and the default 70, so the check after the two mode
    // changes can tell a kept width from one read again or reset.
    g->setColumnWidth(2, 44);
    w.BrokerBox()->setText("9");
    w.LoadBroker();
    EXPECT_FALSE(g->isColumnHidden(0));
    EXPECT_TRUE(g->isColumnHidden(1) && g->isColumnHidden(2));
    w.LoadSymbol("PETR4.BR");
    EXPECT_EQ(g->columnWidth(2), 44) << "the code column's width came back";

    // Settings: untick "Buys" (kind 3); Cancel first changes nothing.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<CBobSettingsDlg*>(QApplication::activeModalWidget()))
            d->reject();
    });
    w.RunCommand(CBOBFrame::ID_SETTINGS);
    EXPECT_FALSE(g->isColumnHidden(3));
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CBobSettingsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->Columns()->item(0)->flags() & Qt::ItemIsEnabled) << "mode columns are fixed";
        d->Columns()->item(3)->setCheckState(Qt::Unchecked);
        d->accept();
    });
    w.RunCommand(CBOBFrame::ID_SETTINGS);
    EXPECT_TRUE(g->isColumnHidden(3));
    // The first 13 characters cover five columns: the hidden symbol still at 60, the name at its
    // default 70, the code at 44, Buys at 0 because it was unticked, and the next one untouched at
    // 60.
    EXPECT_EQ(GetPrivateProfileString("BookOfBrokers-0", "ColWidths", "", shell.TemplateFile().c_str()).substr(0, 13),
              "60,70,44,0,60") << "saved at once, the hidden symbol keeping its width";
    // Ticked again it comes back 70 wide.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CBobSettingsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Columns()->item(3)->setCheckState(Qt::Checked);
        d->accept();
    });
    w.RunCommand(CBOBFrame::ID_SETTINGS);
    // 70 is the default: the former 60 was replaced by 0 when the column was unticked, so there is
    // no old width to go back to.
    EXPECT_EQ(g->columnWidth(3), 70);
}

TEST(BobFrame, SelectionTextDropAndCloses)
{
    BobFakeShell shell;
    {
        CBOBFrame w(shell, 2);
        w.LoadSymbol("PETR4.BR");
        BobReply(w, {{"PETR4.BR", "9"}, {"PETR4.BR", "10"}});
        QTableView* g = w.Grid();
        // Selects a single cell, so the text must widen it to its whole row and put the headings
        // above: two line ends although the grid has two rows.
        g->selectionModel()->select(g->model()->index(0, 2), QItemSelectionModel::Select);
        const std::string text = w.SelectionText();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "headings and the one row with a selected cell: "
                                                                   << text;
        EXPECT_TRUE(w.CommandEnabled(CBOBFrame::ID_COPY));
        // A drop whose second list is empty loads its first.
        w.DropPayload("1=VALE3.BR~2=~");
        EXPECT_EQ(shell.requests.back().Sym, "VALE3.BR");
        // The window was made with number 2, but the section written follows the number passed
        // here. The template check below must come before the second window, whose close does
        // write that section.
        w.SaveAndClose(3);
        EXPECT_EQ(GetPrivateProfileString("BookOfBrokers-3", "Symbol", "", shell.SettingsFile().c_str()), "VALE3.BR");
        EXPECT_EQ(GetPrivateProfileString("BookOfBrokers-0", "Symbol", "", shell.TemplateFile().c_str()), "")
            << "a save and close writes only its own section";
    }
    {
        CBOBFrame w(shell, 4);
        w.LoadSymbol("ITUB4.BR");
        w.close();
        EXPECT_EQ(GetPrivateProfileString("BookOfBrokers-0", "Symbol", "", shell.TemplateFile().c_str()), "ITUB4.BR")
            << "the close box leaves the template";
    }
}

TEST(BobFrame, TheBrokerLookupPicksABrCodeIntoTheBrokerBox)
{
    // The code file is written under a bare name into a temporary working directory, which has to
    // be in place before the lookup reads it.
    tvltest::TempWorkDir cwd;
    // Four rows, of which two may be listed: "BR " with a trailing space is not the same market as
    // "BR", and TO is another one. Zulu stands before Alpha so that file order and name order give
    // different first entries.
    cwd.write("$TvlBrokerCodes.dat", tvl::dialogs::EncodeBrokerCodes({{"BR ", "5", "Not listed"},
                                                                       {"BR", "10", "Zulu"},
                                                                       {"TO", "1", "Other market"},
                                                                       {"BR", "9", "Alpha"}}));
    BobFakeShell shell;
    CBOBFrame w(shell, 1);
    // Stays -1 if the queued code never reaches the list, which the check for 2 would then report.
    int listed = -1;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto* list = d->findChild<QTreeWidget*>();
        ASSERT_NE(list, nullptr);
        listed = list->topLevelItemCount();
        // Makes the first entry both current and selected, so the pick does not depend on which of
        // the two the dialog reads.
        list->setCurrentItem(list->topLevelItem(0));
        list->topLevelItem(0)->setSelected(true);
        d->accept();
    });
    w.RunCommand(CBOBFrame::ID_LOOKUP);
    EXPECT_EQ(listed, 2) << "only the \"BR\" market's codes";
    EXPECT_EQ(w.BrokerBox()->text(), "9") << "sorted by name, Alpha first";
    // The pick does more than fill the box: the window goes over to broker mode and asks for the
    // code at once, as the request with 64 shows.
    EXPECT_FALSE(w.Rows().SymbolMode);
    ASSERT_FALSE(shell.requests.empty());
    EXPECT_EQ(shell.requests.back().SpecialInst, 64);
    EXPECT_EQ(shell.requests.back().Sym, "9");
}

TEST(BobFrame, AnExportThatCannotBeWrittenWarnsAndOneThatCanHasAByteOrderMarkAndNoClosingZero)
{
    BobFakeShell shell;
    CBOBFrame w(shell, 1);
    w.LoadSymbol("PETR4.BR");
    BobReply(w, {{"PETR4.BR", "9"}});
    w.Grid()->selectAll();
    std::vector<unsigned> icons;
    // The hook answers in place of a real box, which would wait for a click. It refers to the
    // local icons, so the former hook must be put back before the test ends.
    const MessageBoxHook before = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        // The 0xF0 bits of a message box style hold the icon; the mask drops the button choice and
        // other options.
        icons.push_back(r.style & 0xF0u);
        return IDOK;
    });
    // The directories in this path do not exist, so the file cannot be opened. The icon list
    // checked below shows that this gives the warning and the good path the information box.
    EXPECT_FALSE(w.ExportToFile(shell.dir.filePath("missing/dir/bob.txt").toStdString()));
    const std::string path = shell.dir.filePath("bob.txt").toStdString();
    EXPECT_TRUE(w.ExportToFile(path));
    SetMessageBoxHook(before);
    EXPECT_EQ(icons, (std::vector<unsigned>{MB_ICONWARNING, MB_ICONINFORMATION}));
    // Binary mode keeps the bytes as they are on disk; text mode on Windows would change the line
    // ends.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Must be fatal: with fewer than four bytes the size less 4 below would wrap to a huge offset
    // and substr would throw.
    ASSERT_GE(bytes.size(), 4u);
    // FF FE marks UTF-16 with the low byte first, so the closing CR LF takes four bytes. The
    // lengths are given because a string built from a plain literal would stop at the first zero
    // byte.
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\r\0\n\0", 4)) << "the last line ends, no zero after it";
}

// The export shows its progress window (3897, 3747) before the box that says it is done, and the
// window has gone by then.
TEST(BobFrame, AnExportShowsItsProgressBeforeTheDoneBox)
{
    BobFakeShell shell;
    CBOBFrame w(shell, 1);
    w.LoadSymbol("PETR4.BR");
    BobReply(w, {{"PETR4.BR", "9"}, {"PETR4.BR", "27"}});
    w.Grid()->selectAll();
    w.show();
    std::vector<std::string> seen;
    // Put on the application, this filter sees the events of its objects wherever they sit, so it
    // catches the progress window without knowing when it is made. It returns false so that events
    // go on to their receivers.
    struct Watch : QObject {
        std::vector<std::string>* seen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (auto* p = qobject_cast<QProgressDialog*>(o); p && e->type() == QEvent::Show)
                seen->push_back("progress " + p->windowTitle().toStdString() + " | " + p->labelText().toStdString());
            return false;
        }
    } watch;
    watch.seen = &seen;
    qApp->installEventFilter(&watch);
    const MessageBoxHook before = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        bool progressShown = false;
        // Looks at the moment the box appears. A progress window still visible then adds words to
        // the entry, which makes the comparison at the end fail.
        for (auto* p : w.findChildren<QProgressDialog*>())
            progressShown = progressShown || p->isVisible();
        seen.push_back("box " + r.text + (progressShown ? " over the progress" : ""));
        return IDOK;
    });
    EXPECT_TRUE(w.ExportToFile(shell.dir.filePath("bob.txt").toStdString()));
    SetMessageBoxHook(before);
    qApp->removeEventFilter(&watch);
    auto text = [](unsigned id, const char* fallback) { return MarketText(id, fallback).toStdString(); };
    // One list for both kinds of entry fixes the order as well as the texts. The expected texts
    // come through the same lookup as the window's, so the test holds whether a text is found by
    // its number or the fallback is used.
    EXPECT_EQ(seen, (std::vector<std::string>{"progress " + text(3897, "Export") + " | " + text(3747, "Exporting..."),
                                              "box " + text(3748, "The export is complete.")}));
}

// The form's right button: pressed and released in place it opens the window menu (the view and
// settings lists, the window commands by state); dragged, it moves the window and opens nothing.
TEST(BobFrame, TheFormsRightButtonOpensTheWindowMenuOrMovesTheWindow)
{
    BobFakeShell shell;
    CBOBFrame w(shell, 1);
    w.move(100, 100);
    w.show();
    // The window must be on screen before positions are read, because the events and the final
    // check use screen coordinates.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The form is reached as the parent of the first label found. The events below go straight to
    // it, so a child control under the point does not take them.
    QWidget* form = w.findChild<QLabel*>()->parentWidget();
    const QPoint at(form->width() - 3, form->height() / 2);
    auto send = [&](QEvent::Type t, QPoint p, Qt::MouseButtons held) {
        QMouseEvent e(t, QPointF(p), QPointF(form->mapToGlobal(p)), Qt::RightButton, held, Qt::NoModifier);
        QApplication::sendEvent(form, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::RightButton);
    send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    // The menu is still open after the release has been handled, so it can be examined here
    // without a queued call.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "no window menu from the form";
    std::vector<std::string> titles;
    QMenu* window = nullptr;
    QMenu* settings = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu()) {
            // Entries with no submenu are skipped, so the list compared below holds the submenu
            // titles in menu order.
            titles.push_back(a->text().toStdString());
            if (a->text() == MarketText(2615, "Window"))
                window = a->menu();
            if (a->text() == MarketText(2614, "Settings"))
                settings = a->menu();
        }
    EXPECT_EQ(titles, (std::vector<std::string>{MarketText(2613, "View").toStdString(), MarketText(2614, "Settings").toStdString(),
                                                MarketText(2615, "Window").toStdString()}));
    ASSERT_TRUE(settings && window);
    bool settingsThere = false;
    for (QAction* a : settings->actions())
        settingsThere = settingsThere || a->property("cmdId").toUInt() == CBOBFrame::ID_SETTINGS;
    EXPECT_TRUE(settingsThere);
    for (QAction* a : window->actions()) {
        // An entry without the property, such as a separator, gives 0 and matches none of the
        // commands tested. For a window in its normal state move and maximize must be enabled and
        // restore disabled.
        const unsigned id = a->property("cmdId").toUInt();
        if (id == CBaseFrame::SC_RESTORE || id == CBaseFrame::SC_MOVE || id == CBaseFrame::SC_MAXIMIZE)
            EXPECT_EQ(a->isEnabled(), id != CBaseFrame::SC_RESTORE) << "command " << id << " of a normal window";
    }
    // The drag below is checked by there being no popup, so this menu has to be gone first.
    menu->close();

    // Taken just before the drag. The window must end up moved by exactly the pointer's offset, 40
    // left and 25 down, with the release adding nothing.
    const QPoint corner = w.frameGeometry().topLeft();
    send(QEvent::MouseButtonPress, at, Qt::RightButton);
    send(QEvent::MouseMove, at + QPoint(-40, 25), Qt::RightButton);
    send(QEvent::MouseButtonRelease, at + QPoint(-40, 25), Qt::NoButton);
    EXPECT_EQ(w.frameGeometry().topLeft(), corner + QPoint(-40, 25));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a drag opens no menu";
}

// The symbol box: a press and a short move still edit (no drag); a move past the drag distance with
// the button held drags the symbol as a symbol list (tag 1), which a Level 1 takes.
TEST(BobFrame, ADragFromTheSymbolBoxCarriesItsSymbolAndAPressStillEdits)
{
    BobFakeShell shell;
    CBOBFrame w(shell, 1);
    w.LoadSymbol("PETR4.BR");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The text field inside the box gets the mouse events, so they are sent there and not to the
    // box around it.
    QLineEdit* edit = w.SymbolBox()->lineEdit();
    ASSERT_NE(edit, nullptr);
    const QPoint at(6, edit->height() / 2);
    auto send = [&](QEvent::Type t, QPoint p, Qt::MouseButtons held) {
        QMouseEvent e(t, QPointF(p), QPointF(edit->mapToGlobal(p)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(edit, &e);
    };
    // The drag's own loop ends at a button release; the drag it runs is read before that.
    std::string dragged;
    bool dragging = false;
    // A drag runs its own event loop inside the move event, so the test's next line is not reached
    // while it lasts. The timer fires inside that loop, reads the drag and then sends the release
    // that ends it.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (dragging)
            return;
        // The drag is looked for among the children of the field's parent, the box, and its text
        // is copied before the release, after which the drag object may no longer exist.
        if (auto* drag = edit->parentWidget()->findChild<QDrag*>(); drag && drag->mimeData()) {
            dragging = true;
            dragged = drag->mimeData()->text().toStdString();
            QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), QPointF(edit->mapToGlobal(at)), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &up);
        }
    });
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    // One pixel is below the usual drag distance, so this gesture must leave no drag object
    // behind. The timer is not running yet and plays no part in it.
    send(QEvent::MouseMove, at + QPoint(1, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at + QPoint(1, 0), Qt::NoButton);
    EXPECT_EQ(edit->parentWidget()->findChild<QDrag*>(), nullptr) << "a press and a short move dragged";
    poll.start();
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    // Four pixels past the platform's own setting, so the move counts as a drag whatever that
    // distance is.
    send(QEvent::MouseMove, at + QPoint(QApplication::startDragDistance() + 4, 0), Qt::LeftButton);
    poll.stop();
    // Where the platform runs no drag loop the drag has returned at once; it is still the box's.
    if (auto* drag = edit->parentWidget()->findChild<QDrag*>(); !dragging && drag && drag->mimeData()) {
        dragging = true;
        dragged = drag->mimeData()->text().toStdString();
    }
    EXPECT_TRUE(dragging) << "no drag past the drag distance";
    // Compares with the text the shared helper makes for the same symbol; the next check pins the
    // tag itself, so a change in the helper's format would not pass unseen.
    EXPECT_EQ(dragged, tvl::marketinfo::MdxDragText({"PETR4.BR"}));
    EXPECT_NE(dragged.find("1=PETR4.BR"), std::string::npos) << dragged;
}
