// The position summary window driven by scripted position messages: registration, rows and totals
// from fills, header sorting, keys (copy, separators), a close hotkey that flattens the position,
// the spreads tab, replies, the settings sheet and PDF printing, with screenshots.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <map>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/frames/WindowPlace.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/positions/ui/PsDialogHook.h"
#include "FrontEnd/Zari/positions/ui/PsSettingsDlg.h"
#include "FrontEnd/Zari/positions/ui/PsTextSource.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"
#include "gui/controls/HeaderCtrl.h"
#include "gui/controls/StatusBar.h"
#include "msg/account/Conversion.h"
#include "msg/account/OpeningPosition.h"
#include "msg/account/Position.h"
#include "msg/account/TextRplyMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/FrontEnd/Zari/positions/PosFixture.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

namespace {

using namespace tvl::positions;

// Looks through the children of type W for the control number kept in the property "ctrlId". A
// widget without that property reads as 0, so 0 is no usable id. The result is null when nothing
// matches, and callers check it before use.
template <class W>
W* FindById(QWidget& root, int id) {
    for (W* w : root.findChildren<W*>())
        if (w->property("ctrlId").toInt() == id)
            return w;
    return nullptr;
}

// Window 1 runs over scripted data, and its calls to the outside end up in the recording members,
// which the tests read. Changing a record in data does not tell the window: Fill alters the record
// and Push delivers it. The quote lists and main commands grow from call to call, so a test clears
// them before the step it wants to measure, while registered holds just the latest list.
class PositionFrameTest : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    postest::FakeData data;
    postest::Shell shell;
    postest::Gate gate;
    std::unique_ptr<CPositionSummaryFrame> frame;
    std::string file;
    std::vector<std::string> registered;
    std::vector<std::string> quotesAsked;
    std::vector<std::string> quotesGivenBack;
    std::vector<unsigned> mainCommands;
    CHotKeyRow closeKey;
    tvltest::FakeCacheHost host;
    PsFrameServices services;  // as the window was built

    // Everything the window reads is put in place before it is created: the texts, accounts,
    // positions, quotes and its section of the settings file. It then opens with IBM 300 long
    // under A1 and MSFT 200 short under A2. StartUp comes last and brings the rows, the
    // registration and the first quote requests that the opening test checks.
    void SetUp() override {
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        data.Account("A1");
        data.Account("A2", "G2");
        Fill("IBM", "A1", 300, 0, 150.25);
        Fill("MSFT", "A2", 0, 200, 410.10);
        data.Quote("IBM", 'E', 151.00);
        data.Quote("MSFT", 'E', 409.50);
        file = (dir.path() / "Win.ini").string();
        WritePrivateProfileString("PositionSummary-1", "TotalRowPos", "1", file.c_str());
        WritePrivateProfileString("PositionSummary-1", "TotalCols", "2 3 4 6 25", file.c_str());
        WritePrivateProfileString("PositionSummary-1", "TraderWidths", "70 60 70 70 80 90 90 60 90 90", file.c_str());
        PsFrameServices s;
        s.data = &data;
        s.shell = &shell;
        s.gate = &gate;
        s.settingsFile = file;
        s.globalFile = (dir.path() / "Global.ini").string();
        s.instance = 1;
        s.filterHost = &host;
        s.registerPositions = [this](std::uint32_t, const std::vector<std::string>& accts, bool) {
            registered = accts;
        };
        // The last argument tells the two directions apart: true asks for a symbol's quote, false
        // gives it back.
        s.requestQuote = [this](std::uint32_t, const std::string& sym, char, bool reg) {
            (reg ? quotesAsked : quotesGivenBack).push_back(sym);
        };
        // An order key whose symbol and account are "Current", so both are taken from the selected
        // row. The window gets a pointer to this member, not a copy, so a test can change the key
        // after the window was built.
        closeKey = CHotKeyRow();
        closeKey.Kind = hk::kKindOrder;
        closeKey.Action = 7;
        closeKey.Symbol = "Current";
        closeKey.Account = "Current";
        closeKey.Destination = "Default";
        closeKey.Tif = "DAY";
        closeKey.LimitBase = "151.00";
        closeKey.OrderType = 5;
        closeKey.RepeatCount = 1;
        closeKey.Currency = "Default";
        s.mainCommand = [this](unsigned id) { mainCommands.push_back(id); };
        // The key is known here as 40100, while the tests send command 42100: the window looks the
        // key up under the command's number less 2000. Other ids have no key and answer null.
        s.findHotkey = [this](unsigned id) { return id == 40100 ? &closeKey : nullptr; };
        services = s;
        // The factory's result is cast to the frame's own type and owned by the test from here on.
        frame.reset(static_cast<CPositionSummaryFrame*>(CreatePositionSummaryFrame(s)));
        frame->resize(1000, 320);
        frame->show();
        frame->StartUp();
    }

    // A fill of the position, as the cache would apply it and push it on.
    CPositionItemEx& Fill(const std::string& sym, const std::string& acct, int bought, int sold, double price) {
        CPositionItemEx* rec = nullptr;
        for (auto& p : data.positions)
            if (p->Sym == sym && p->Acct == acct)
                rec = p.get();
        if (rec == nullptr)
            rec = &data.Position(sym, acct, 0);
        rec->SharesBot += bought;
        rec->SharesSld += sold;
        rec->DollarsBot += bought * price;
        rec->DollarsSld += sold * price;
        // The comparison adds 1 for the side that traded and 0 for the other, so one call counts
        // one ticket.
        rec->TicketsBot += bought > 0;
        rec->TicketsSld += sold > 0;
        // This has to follow the sums it works from and precede the next line, which reads
        // Position. Real is set only for a flat position: 300 bought at 150.25 and sold at 151.00
        // give 45,300 - 45,075 = 225. With shares still open it stays 0.
        rec->ComputeRunningValues();
        rec->Real = rec->Position == 0 ? rec->DollarsSld - rec->DollarsBot : 0.0;
        return *rec;
    }
    // Delivers a record as a position message with the same symbol and account. The events are
    // processed before returning, so queued updates have reached the list when a test reads its
    // cells.
    void Push(CPositionItemEx& rec) {
        CPositionMsg m;
        m.MsgType = 35;
        m.Sym = rec.Sym;
        m.Acct = rec.Acct;
        frame->OnSubscribedData(&m, &rec);
        QApplication::processEvents();
    }
    // Takes a catalogue id, not a view column. The list has a leading column in front, so id 4 is
    // found in view column 5; the totals bar uses the same shift.
    QString Cell(int row, int id) const {
        auto* m = frame->View()->model();
        return m->data(m->index(row, id + 1)).toString();
    }
    // Gives the current row of a symbol, or -1 when it has none. Sorting moves rows, so ask again
    // after a step that may sort the list.
    int RowOf(const QString& sym) const {
        for (int r = 0; r < frame->View()->model()->rowCount(); ++r)
            if (Cell(r, 0) == sym)
                return r;
        return -1;
    }
    // Clicks view column 1 because column 0 opens and closes spreads. The row has to be in view,
    // since the click goes to the middle of its drawn cell.
    void ClickRow(int row) {
        QTableView* v = frame->View();
        const QRect r = v->visualRect(v->model()->index(row, 1));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    }
    QString Status(int pane) const { return frame->GetStatusBar()->GetPaneText(pane); }
};

TEST_F(PositionFrameTest, OpensWithRowsTotalsAndRegistration) {
    EXPECT_EQ(frame->GetWindowKind(), 106);
    EXPECT_EQ(registered, (std::vector<std::string>{"A1", "A2"}));
    // The loaded rows are valued at their symbols' quotes: the window asks for each once.
    std::vector<std::string> asked = quotesAsked;
    // Sorted because the test is about which symbols are asked for, and how often, not about their
    // order.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"IBM", "MSFT"}));
    ASSERT_EQ(frame->View()->model()->rowCount(), 2);
    // Sorted by account at start-up.
    EXPECT_EQ(Cell(0, 0), "IBM");
    EXPECT_EQ(Cell(1, 4), "(200)");
    EXPECT_TRUE(frame->TotalsView()->isVisible());
    auto* t = frame->TotalsView()->model();
    EXPECT_EQ(t->data(t->index(0, 5)).toString(), "100");  // 300 - 200
    // Id 25 totals both positions without their signs, 300 + 200, where id 4 above nets them.
    EXPECT_EQ(t->data(t->index(0, 26)).toString(), "500");
    EXPECT_FALSE(Status(1).isEmpty());
    // The locate column is headed by its own word, not the exercise command's.
    EXPECT_EQ(frame->View()->model()->headerData(28 + 1, Qt::Horizontal).toString(), "Locate");
    tvltest::SaveScreenshot(frame.get(), "positions_tab");
}

TEST_F(PositionFrameTest, FillsUpdateRowsAndTotalsAndNewPositionsAskForQuotes) {
    Push(Fill("IBM", "A1", 100, 0, 151.0));
    EXPECT_EQ(Cell(RowOf("IBM"), 4), "400");
    // Start-up has already asked for IBM and MSFT; without this the list could not show that the
    // new row asks for AAPL alone.
    quotesAsked.clear();
    Push(Fill("AAPL", "A1", 50, 0, 190.0));
    EXPECT_EQ(frame->View()->model()->rowCount(), 3);
    EXPECT_EQ(quotesAsked, std::vector<std::string>{"AAPL"});
    auto* t = frame->TotalsView()->model();
    // The total follows both fills: 400 + 50 - 200 = 250.
    EXPECT_EQ(t->data(t->index(0, 5)).toString(), "250");
}

// A quote record described anew brings a new request for an equity the window shows, and for no
// other symbol.
TEST_F(PositionFrameTest, ADescribedQuoteOfAShownEquityIsAskedForAgain) {
    quotesAsked.clear();
    CQuoteInfo shown, other;
    shown.Sym = "IBM";
    other.Sym = "ORCL";
    // The symbol without a row goes first, while the list is still empty, so a request made for it
    // could not be mistaken for the one that IBM brings.
    frame->OnQuoteDescription(&other);
    EXPECT_TRUE(quotesAsked.empty());
    frame->OnQuoteDescription(&shown);
    EXPECT_EQ(quotesAsked, std::vector<std::string>{"IBM"});
}

// A window that asks for no quotes of its own takes the cache's quote records as they come: a
// record made after the window opened values its row once the window subscribes again, or once
// the quote state changes.
TEST_F(PositionFrameTest, WithoutQuotesOfItsOwnTheWindowRelinksItsRowsToNewRecords) {
    services.requestQuote = nullptr;
    frame.reset(static_cast<CPositionSummaryFrame*>(CreatePositionSummaryFrame(services)));
    frame->show();
    // Both positions exist before StartUp but have no quote record yet, so their rows begin with a
    // null Quote. Each record is then made just before the one call that should pick it up.
    Fill("ORCL", "A1", 10, 0, 100.0);
    Fill("ADBE", "A1", 10, 0, 300.0);
    frame->StartUp();
    // Null means either no row or a row without a quote. The later checks compare addresses, so
    // they prove both that the row is there and that it points at the very record in the cache.
    auto quoteOf = [&](const std::string& sym) -> const CQuoteInfo* {
        for (int i = 0; i < frame->Model().ItemCount(); ++i)
            if (const CPosRow* r = frame->Model().Item(i); r != nullptr && r->Pos != nullptr && r->Pos->Sym == sym)
                return r->Quote;
        return nullptr;
    };
    ASSERT_EQ(quoteOf("ORCL"), nullptr);
    const CQuoteInfo& orcl = data.Quote("ORCL", 'E', 101.0);
    frame->Resubscribe();
    EXPECT_EQ(quoteOf("ORCL"), &orcl) << "subscribing again did not take the new record";
    const CQuoteInfo& adbe = data.Quote("ADBE", 'E', 301.0);
    frame->OnQuoteStateChanged();
    EXPECT_EQ(quoteOf("ADBE"), &adbe) << "the changed quote state did not take the new record";
}

// Changed settings give the rows' quotes back and ask for them again.
TEST_F(PositionFrameTest, ChangedSettingsGiveTheQuotesBackAndAskAgain) {
    quotesAsked.clear();
    quotesGivenBack.clear();
    // One call does both halves: each shown symbol is given back once and asked for once, so the
    // requests stay balanced. Both lists are sorted before the comparison, which leaves their
    // order open.
    frame->OnSettingsChanged(0, 0);
    std::sort(quotesGivenBack.begin(), quotesGivenBack.end());
    std::sort(quotesAsked.begin(), quotesAsked.end());
    EXPECT_EQ(quotesGivenBack, (std::vector<std::string>{"IBM", "MSFT"}));
    EXPECT_EQ(quotesAsked, (std::vector<std::string>{"IBM", "MSFT"}));
}

TEST_F(PositionFrameTest, HeaderClicksSortAndTheSecondClickReverses) {
    QHeaderView* h = frame->View()->horizontalHeader();
    // The middle of section 5, the column of id 4, keeps the click clear of the edges where a
    // header resizes its sections.
    const int x = h->sectionViewportPosition(5) + h->sectionSize(5) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    // The order goes by value and sign: -200 is smaller than 300, although 200 without its sign
    // would be too. The list opened sorted by account with IBM first, so the change comes from the
    // click.
    EXPECT_EQ(Cell(0, 0), "MSFT");  // (200) before 300
    tvltest::SaveScreenshot(frame.get(), "positions_sorted_up");
    EXPECT_EQ(tvltest::DrawnSortArrow(h, 5), 1) << "smallest first, the arrow points up";
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    EXPECT_EQ(Cell(0, 0), "IBM");
    EXPECT_EQ(tvltest::DrawnSortArrow(h, 5), -1) << "largest first, the arrow points down";
}

TEST_F(PositionFrameTest, KeysCopyTheSelectionAndManageSeparatorRows) {
    ClickRow(1);
    QTest::keyClick(frame->View(), Qt::Key_C, Qt::ControlModifier);
    const QString text = QApplication::clipboard()->text();
    // The copied lines are joined by CR LF with none after the last, so splitting gives exactly
    // three parts and no empty fourth one.
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 3);  // header, totals, the row
    EXPECT_TRUE(lines[2].startsWith("MSFT\tA2\t"));
    EXPECT_FALSE(text.endsWith("\r\n"));

    // Insert puts the separator at the selected row, so MSFT moves from row 1 to row 2 and row 1
    // reads empty. The separator has to be selected before Delete can take it out again.
    QTest::keyClick(frame->View(), Qt::Key_Insert);
    ASSERT_EQ(frame->View()->model()->rowCount(), 3);
    EXPECT_EQ(Cell(1, 0), "");
    ClickRow(1);
    QTest::keyClick(frame->View(), Qt::Key_Delete);
    EXPECT_EQ(frame->View()->model()->rowCount(), 2);
}

TEST_F(PositionFrameTest, ACloseHotkeyFlattensThePositionOnceItFills) {
    // The selection supplies what the key leaves as "Current": IBM under A1. Holding 300 long, the
    // window sends a sell of 300.
    ClickRow(RowOf("IBM"));
    ASSERT_TRUE(frame->OnHotkeyCommand(42100, true));
    ASSERT_EQ(gate.sent.size(), 1u);
    EXPECT_EQ(gate.sent[0].Side, 'S');
    EXPECT_EQ(gate.sent[0].Qty, 300);
    EXPECT_EQ(gate.sent[0].Acct, "A1");
    // Sending the order changes no position; the row moves when the fill is pushed. 300 bought and
    // 300 sold leave 0, the row stays in the list, and the total falls to the -200 of MSFT.
    Push(Fill("IBM", "A1", 0, 300, 151.0));
    EXPECT_EQ(Cell(RowOf("IBM"), 4), "0");
    auto* t = frame->TotalsView()->model();
    EXPECT_EQ(t->data(t->index(0, 5)).toString(), "(200)");
    tvltest::SaveScreenshot(frame.get(), "positions_after_close");
}

TEST_F(PositionFrameTest, SpreadsTabShowsSpreadRowsAndOpensThem) {
    // Order 9 has a leg ratio of 1, and both fills refer to it by that number. The legs share one
    // spread key, which makes them one row, and spreadSymbols gives that row the name it shows.
    data.Order(9, 1);
    CPosRow& leg = data.Leg("IBMSPR_O_A1_", "IBM 260116C150", "A1");
    leg.Trades = {data.Trade('B', 5, 3.20, 9)};
    CPosRow& leg2 = data.Leg("IBMSPR_O_A1_", "IBM 260116C160", "A1");
    leg2.Trades = {data.Trade('S', 5, 1.10, 9)};
    data.spreadSymbols["IBMSPR_O_A1_"] = "IBM VERTICAL";
    frame->Tabs()->setCurrentIndex(1);
    ASSERT_EQ(frame->View()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "IBM VERTICAL");
    // Column 0 is the leading column, and a click on it opens the spread: its own row and two legs
    // make 3.
    const QRect lead = frame->View()->visualRect(frame->View()->model()->index(0, 0));
    QTest::mouseClick(frame->View()->viewport(), Qt::LeftButton, {}, lead.center());
    EXPECT_EQ(frame->View()->model()->rowCount(), 3);
    tvltest::SaveScreenshot(frame.get(), "positions_spreads_tab");
    // Leaving a tab gives back its rows' quotes: the positions' on the way in, the legs' on the way out.
    EXPECT_EQ(quotesGivenBack, (std::vector<std::string>{"IBM", "MSFT"}));
    // Emptied before leaving the tab, so that what follows belongs to the way out. The option legs
    // are given back under keys ending in ".O", while the equities use the bare symbol.
    quotesGivenBack.clear();
    quotesAsked.clear();
    frame->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(frame->View()->model()->rowCount(), 2);
    std::sort(quotesGivenBack.begin(), quotesGivenBack.end());
    EXPECT_EQ(quotesGivenBack, (std::vector<std::string>{"IBM 260116C150.O", "IBM 260116C160.O"}));
    EXPECT_NE(std::find(quotesAsked.begin(), quotesAsked.end(), "IBM"), quotesAsked.end());
}

TEST_F(PositionFrameTest, RepliesShowTheirTexts) {
    CConversionMaintRplyMsg ok;
    frame->OnReply(&ok);
    EXPECT_EQ(Status(0).toStdString(), LoadResString(6324));
    // The text makes the difference: the first answer carries none and writes the message pane,
    // this one does and is shown as a warning in its own words.
    CConversionMaintRplyMsg refused;
    refused.Text = "No conversion for IBM";
    frame->OnReply(&refused);
    EXPECT_EQ(shell.warnings.back(), "No conversion for IBM");
}

// The link pane is the last one in both layouts: 5 beside the totals panes, 1 without them.
TEST_F(PositionFrameTest, ADoubleClickOnTheLinkPaneOpensTheMailInBothLayouts) {
    CTvlStatusBar* status = frame->GetStatusBar();
    frame->GetStatusBar()->show();
    // Looks for the pane from the right edge inwards, one pixel at a time, because its place
    // depends on the layout, then double-clicks the first point that lies in it. The answer is
    // false if no point does, which fails the caller's check. The fixed width of 800 gives the
    // panes room.
    auto clickPane = [&](int wanted) {
        status->resize(800, status->height());
        for (int x = status->width() - 1; x >= 0; --x)
            if (status->GetPaneAtPoint(QPoint(x, status->height() / 2)) == wanted) {
                QTest::mouseDClick(status, Qt::LeftButton, {}, QPoint(x, status->height() / 2));
                return true;
            }
        return false;
    };
    for (const bool totals : {true, false}) {
        SCOPED_TRACE(totals);
        frame->Model().Settings().TotalStatus = totals;
        // A changed setting takes effect here: the status bar gets its panes anew, and the link
        // pane moves between 5 and 1.
        frame->ApplySettings();
        mainCommands.clear();
        ASSERT_TRUE(clickPane(0));
        EXPECT_TRUE(mainCommands.empty()) << "the message pane opens nothing";
        ASSERT_TRUE(clickPane(totals ? 5 : 1));
        EXPECT_EQ(mainCommands, std::vector<unsigned>{32782});
    }
}

// The maintenance answers: a returned request or a refusal warns; an accepted answer only writes
// the message pane.
TEST_F(PositionFrameTest, OpeningConversionAndLocateAnswersWarnOrWriteTheMessagePane) {
    COpeningPositionMaintRqstMsg returnedOpening;
    CConversionMaintRqstMsg returnedConversion;
    COpeningPositionMaintRplyMsg openingRefused;
    openingRefused.RejectReasonList.push_back(MsgRejectReasons::AccessDenied);
    COpeningPositionMaintRplyMsg openingDone;
    CBulletMaintRplyMsg locateDone;
    CBulletMaintRplyMsg locateRefused;
    locateRefused.Text = "No locate for IBM";
    // The table points at the messages above, so they have to outlive the loop. A refusal with a
    // text of its own is shown in that text; one that only lists a reject reason gets the general
    // text of its kind, as a returned request does.
    const struct {
        CBaseMsg* msg;
        std::string warning;  // empty: no warning, the pane text instead
        int pane;
    } cases[] = {
        {&returnedOpening, LoadResString(6321), 0},   {&openingRefused, LoadResString(6321), 0},
        {&returnedConversion, LoadResString(6322), 0}, {&locateRefused, "No locate for IBM", 0},
        {&openingDone, "", 6323},                     {&locateDone, "", 6009},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg->MsgType);
        shell.warnings.clear();
        // The pane is emptied before each answer, so a text left by the case before can neither
        // pass for this one's nor spoil the check that a warning leaves the pane alone.
        frame->GetStatusBar()->SetPaneText(0, QString());
        frame->OnReply(c.msg);
        if (c.warning.empty()) {
            EXPECT_TRUE(shell.warnings.empty());
            EXPECT_EQ(Status(0).toStdString(), LoadResString(c.pane));
        } else {
            EXPECT_EQ(shell.warnings, std::vector<std::string>{c.warning});
            EXPECT_TRUE(Status(0).isEmpty());
        }
    }
}

TEST_F(PositionFrameTest, SettingsSheetAppliesAndSavesAndBothPagesAreShown) {
    // The hook gets the sheet in place of a user and must end it with accept or reject.
    // EditSettings reports true after accept, and the checks on the model and the file follow
    // that.
    frame->onSettingsSheet = [](QDialog& dlg) {
        auto* tabs = dlg.findChild<QTabWidget*>();
        tvltest::SaveScreenshot(&dlg, "positions_settings_general");
        // A colour picked by hand makes the theme the custom one; choosing that theme keeps the colours.
        auto* theme = FindById<QComboBox>(dlg, 1062);
        auto* background = FindById<CColourButton>(dlg, 1024);
        ASSERT_TRUE(theme != nullptr && background != nullptr);
        // Picking a colour by hand switches the theme list to 2692, the custom one. Going through
        // preset 2681 replaces the picked colour with the preset's, and returning to 2692 brings
        // no colours of its own, so the preset's 0 remains and not 0x123456.
        background->ChooseColour(0x123456);
        EXPECT_EQ(theme->currentData().toInt(), 2692);
        theme->setCurrentIndex(theme->findData(2681));
        theme->setCurrentIndex(theme->findData(2692));
        EXPECT_EQ(background->GetColour(), 0u) << "the first preset's black stays under the custom theme";
        theme->setCurrentIndex(theme->findData(3490));
        tabs->setCurrentIndex(1);
        // Lets the page just chosen be laid out before it is captured.
        QApplication::processEvents();
        tvltest::SaveScreenshot(&dlg, "positions_settings_misc");
        for (auto* c : dlg.findChildren<QCheckBox*>())
            if (c->property("ctrlId").toInt() == 1792)
                c->setChecked(false);  // totals off the status bar
        for (auto* c : dlg.findChildren<QComboBox*>())
            if (c->property("ctrlId").toInt() == 1780)
                c->setCurrentIndex(0);  // totals bar on top
        // The double-click entries name the action of their code: announce, mini order entry, market data exchange.
        for (auto* c : dlg.findChildren<QComboBox*>())
            if (c->property("ctrlId").toInt() == 1779) {
                EXPECT_EQ(c->itemText(3).toStdString(), "Notify Windows");
                EXPECT_EQ(c->itemText(6).toStdString(), "Open Mini Order Entry");
                EXPECT_EQ(c->itemText(9).toStdString(), "Open Market Data Exchange");
            }
        dlg.accept();
    };
    ASSERT_TRUE(frame->EditSettings());
    EXPECT_FALSE(frame->Model().Settings().TotalStatus);
    EXPECT_EQ(frame->Model().Settings().TotalRowPos, 0);
    // Without the totals panes the message pane and the link pane are left.
    EXPECT_EQ(frame->GetStatusBar()->GetPaneCount(), 2);
    EXPECT_EQ(GetPrivateProfileString("PositionSummary-1", "TotalStatus", "?", file.c_str()), "0");
    // Window 1 writes its own section and the template, section 0, so accepting the sheet also
    // changes what later windows start from.
    EXPECT_EQ(GetPrivateProfileString("PositionSummary-0", "TotalRowPos", "?", file.c_str()), "0");

    // The list font kept by the settings reaches the list, its header and the totals bar.
    QFont chosen(QStringLiteral("Monospace"), 14);
    // The setting holds the font in Qt's own text form, and the sheet turns it into a readable
    // label. Accepting without a change applies the stored font and must write the same text back.
    const std::string font = chosen.toString().toStdString();
    frame->Model().Settings().SkinFont = font;
    frame->onSettingsSheet = [](QDialog& dlg) {
        auto* label = FindById<QLabel>(dlg, 1048);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), "Monospace, 14 pt");
        dlg.accept();
    };
    ASSERT_TRUE(frame->EditSettings());
    EXPECT_EQ(frame->View()->font().pointSize(), 14);
    EXPECT_EQ(frame->TotalsView()->font().pointSize(), 14);
    EXPECT_EQ(frame->View()->horizontalHeader()->font().pointSize(), 14);
    EXPECT_EQ(GetPrivateProfileString("PositionSummary-1", "SkinFont", "?", file.c_str()), font);

    // Bold and italic follow the size; the page's defaults go back to the application's font.
    chosen.setBold(true);
    chosen.setItalic(true);
    frame->Model().Settings().SkinFont = chosen.toString().toStdString();
    frame->onSettingsSheet = [](QDialog& dlg) {
        auto* label = FindById<QLabel>(dlg, 1048);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), "Monospace, 14 pt Bold Italic");
        // The search is limited to the first page, so a button with the same number elsewhere in
        // the sheet cannot be the one pressed.
        FindById<QPushButton>(*dlg.findChild<QTabWidget*>()->widget(0), 1278)->click();
        const QFont app = dlg.font();
        EXPECT_EQ(label->text(), QStringLiteral("%1, %2 pt").arg(app.family()).arg(app.pointSize()));
        // Rejecting ends the sheet without taking over the defaults that the button has just put
        // on the page.
        dlg.reject();
    };
    frame->EditSettings();
}

// The print command offers the selection only when rows are selected, and then preselects it;
// page numbers are never asked. The preview lays out the pages that printing would.
TEST_F(PositionFrameTest, ThePrintCommandsOfferTheSelectionAndPreviewThePages) {
    struct Seen {
        // The page range starts as true, the opposite of what is expected, so the false checked
        // below has to come from the dialog.
        bool shown = false, selectionOffered = false, selectionChosen = false, pageRange = true;
    };
    // Runs the print command once with a hook that notes how the dialog was set up and then
    // rejects it, so nothing is printed. The command still reports true, because it was handled.
    auto run = [&] {
        Seen seen;
        frame->onPrintDialog = [&](QDialog& dlg) {
            auto& pd = static_cast<QPrintDialog&>(dlg);
            seen.shown = true;
            seen.selectionOffered = pd.testOption(QAbstractPrintDialog::PrintSelection);
            seen.selectionChosen = pd.printRange() == QAbstractPrintDialog::Selection;
            seen.pageRange = pd.testOption(QAbstractPrintDialog::PrintPageRange);
            dlg.reject();
        };
        EXPECT_TRUE(frame->OnCommand(kPrint));
        return seen;
    };
    Seen none = run();
    EXPECT_TRUE(none.shown);
    EXPECT_FALSE(none.selectionOffered);
    EXPECT_FALSE(none.selectionChosen);
    EXPECT_FALSE(none.pageRange);
    ClickRow(0);
    Seen one = run();
    EXPECT_TRUE(one.selectionOffered);
    EXPECT_TRUE(one.selectionChosen);

    int pages = 0;
    frame->onPrintDialog = [&](QDialog& dlg) {
        auto* preview = dlg.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        // Has the pages laid out now; a count taken before that could not be relied on.
        preview->updatePreview();
        pages = preview->pageCount();
        dlg.reject();
    };
    EXPECT_TRUE(frame->OnCommand(kPrintPreview));
    EXPECT_EQ(pages, 1);

    // Without the dialog the selection is what the preview shows: one page of many rows' pages.
    for (int i = 0; i < 150; ++i)
        Push(Fill("S" + std::to_string(i), "A1", 100, 0, 10.0));
    ASSERT_GT(frame->View()->model()->rowCount(), 150);
    ClickRow(0);
    EXPECT_TRUE(frame->OnCommand(kPrintPreview));
    EXPECT_EQ(pages, 1);
    // With nothing selected the preview falls back to the whole list, which now takes at least two
    // pages.
    frame->View()->clearSelection();
    EXPECT_TRUE(frame->OnCommand(kPrintPreview));
    EXPECT_GE(pages, 2);
}

// A window's stored Topmost puts it on top when it opens.
TEST_F(PositionFrameTest, AStoredTopmostPutsTheWindowOnTop) {
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    WritePrivateProfileString("PositionSummary-2", "Topmost", "1", file.c_str());
    PsFrameServices s = services;
    s.instance = 2;
    // The window is neither shown nor started, so the flag has to be set while it is built. That
    // is why the key is written before this line.
    std::unique_ptr<CPositionSummaryFrame> second(static_cast<CPositionSummaryFrame*>(CreatePositionSummaryFrame(s)));
    EXPECT_TRUE(second->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(PositionFrameTest, PrintsToPdfAndClosingWritesTheTemplate) {
    const std::string pdf = (dir.path() / "positions.pdf").string();
    ASSERT_TRUE(frame->PrintToPdf(pdf, false));
    // A bound on the size shows that a document was written, not what it contains; the exact size
    // depends on the fonts.
    EXPECT_GT(std::filesystem::file_size(pdf), 500u);
    frame->close();
    EXPECT_EQ(GetPrivateProfileString("PositionSummary-0", "TotalRowPos", "?", file.c_str()), "1");
    // The question mark is the answer for a missing key: closing window 1 writes the template but
    // leaves out the link group, which belongs to one window.
    EXPECT_EQ(GetPrivateProfileString("PositionSummary-0", "LinkGroup", "?", file.c_str()), "?");
}

TEST_F(PositionFrameTest, RightClickMenuEnablesByTheRowAndLeavesOutExercise) {
    const QRect r = frame->View()->visualRect(frame->View()->model()->index(RowOf("IBM"), 1));
    QTest::mouseClick(frame->View()->viewport(), Qt::RightButton, {}, r.center());
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The menu's actions are told apart by the command number in their "command" property, so the
    // checks do not depend on the order or the wording of the entries.
    std::map<unsigned, bool> enabled;
    std::map<unsigned, std::string> texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) {
            enabled[a->property("command").toUInt()] = a->isEnabled();
            texts[a->property("command").toUInt()] = a->text().toStdString();
        }
    EXPECT_EQ(enabled.count(kExercise), 0u);
    // The account cancel names the row's account in the language's text.
    std::string cancel = LoadResString(3882);
    ASSERT_NE(cancel.find("%s"), std::string::npos);
    // The language's text has a %s where the account goes; the two characters are replaced by A1,
    // the account of the row that was clicked.
    EXPECT_EQ(texts.at(kCancelAccount), cancel.replace(cancel.find("%s"), 2, "A1"));
    // The rules follow the state: the row has a position to close, it is no separator, and nothing
    // has been hidden yet.
    EXPECT_TRUE(enabled.at(kCloseWhole));
    EXPECT_FALSE(enabled.at(kDeleteSeparator));
    EXPECT_FALSE(enabled.at(kShowHidden));
    // Every close and cancel variant and both symbol links are offered, each by its own rule.
    for (unsigned id : {kCloseMoc, kClosePriced, kCloseAllMoc, kCloseAllPriced, kCloseCalls, kClosePuts, kCancelBuys,
                        kCancelSells, kCancelClass3, kCancelClass4, kSymbolToAll})
        EXPECT_TRUE(enabled.count(id) == 1 && enabled.at(id)) << id;
    ASSERT_EQ(enabled.count(kLinkSymbol), 1u);
    EXPECT_FALSE(enabled.at(kLinkSymbol));  // the window is in no link group
    tvltest::SaveScreenshot(menu, "positions_context_menu");
    // Hiding from the menu takes the row out and offers to show it again.
    for (QAction* a : menu->actions())
        if (a->property("command").toUInt() == kHideRows)
            a->trigger();
    EXPECT_EQ(frame->View()->model()->rowCount(), 1);
    EXPECT_TRUE(frame->IsCommandEnabled(kShowHidden));
    // An open popup would take the mouse input meant for the window, so it is closed before the
    // test ends.
    menu->close();
}

TEST_F(PositionFrameTest, TheRowMenuOpensTheWindowsOfTheSelectedRowAndOnlyForOneRow) {
    // Opens the context menu over a row and returns it, or null if none came up. The menu stays
    // open, so the caller has to close it.
    auto rowMenu = [this](int row) {
        const QRect r = frame->View()->visualRect(frame->View()->model()->index(row, 1));
        QTest::mouseClick(frame->View()->viewport(), Qt::RightButton, {}, r.center());
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    auto action = [](QMenu* menu, unsigned id) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->property("command").toUInt() == id)
                return a;
        return nullptr;
    };
    const int ibm = RowOf("IBM");
    ClickRow(ibm);
    QMenu* menu = rowMenu(ibm);
    ASSERT_NE(menu, nullptr);
    for (unsigned id : {kRowEntry, kRowDepth, kRowTas, kRowChart, kRowStockChart}) {
        QAction* a = action(menu, id);
        ASSERT_NE(a, nullptr) << id;
        EXPECT_TRUE(a->isEnabled()) << id;
    }
    action(menu, kRowDepth)->trigger();
    menu->close();
    ASSERT_FALSE(shell.opened.empty());
    EXPECT_EQ(shell.opened.back(), "L2 IBM");
    // Sent without a menu, the command uses the selected row and gives the same kind of result as
    // the menu entry did.
    ASSERT_TRUE(frame->OnCommand(kRowTas));
    EXPECT_EQ(shell.opened.back(), "TAS IBM");
    // With both rows selected there is no single row to open.
    frame->View()->selectAll();
    for (unsigned id : {kRowEntry, kRowDepth, kRowTas, kRowChart, kRowStockChart})
        EXPECT_FALSE(frame->IsCommandEnabled(id)) << id;
}

TEST_F(PositionFrameTest, DialogCommandsGoToTheInstalledRunnerOnlyWhenTheirRuleHolds) {
    std::vector<std::pair<unsigned, std::string>> ran;
    // Installing a runner hands back the one before it, which has to be kept and put back. The
    // runner serves all position windows, and this one refers to local variables, so it must not
    // stay installed when the test returns.
    const PsDialogRunner before = SetPsDialogRunner([&](CPositionSummaryFrame& f, unsigned id) {
        EXPECT_EQ(&f, frame.get());
        const CPosRow* r = f.Model().GetSelectedRow();
        ran.emplace_back(id, r && r->Pos ? r->Pos->Sym : std::string());
    });
    // The allocation entry depends on this permission, so it is given before the menu is built.
    shell.settings.AllocationPermitted = true;
    const QRect r = frame->View()->visualRect(frame->View()->model()->index(RowOf("IBM"), 1));
    QTest::mouseClick(frame->View()->viewport(), Qt::RightButton, {}, r.center());
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (a->property("command").toUInt() == kAllocate)
            a->trigger();
    menu->close();
    // Not in manager mode: editing a locate is refused before the runner is asked.
    EXPECT_FALSE(frame->OnCommand(kEditLocate));
    EXPECT_TRUE(frame->OnCommand(kFees));
    EXPECT_TRUE(frame->OnCommand(kNewLocate));
    const std::vector<std::pair<unsigned, std::string>> want = {
        {kAllocate, "IBM"}, {kFees, "IBM"}, {kNewLocate, "IBM"}};
    EXPECT_EQ(ran, want);
    EXPECT_TRUE(shell.dialogs.empty()) << "the shell's own hook is left alone while a runner is installed";
    // Without a runner the command reaches the window's shell as before.
    SetPsDialogRunner(before);
    EXPECT_TRUE(frame->OnCommand(kNewLocate));
    EXPECT_EQ(shell.dialogs, std::vector<unsigned>{kNewLocate});
}

TEST_F(PositionFrameTest, TheSortIntervalArmsItsTimerAndItsTickResorts) {
    frame->Model().Settings().SortInterval = 0;
    frame->ApplySettings();
    // Bit 0 is set in either case; interval 0 adds bit 3, the five second timer. The value outside
    // the range at the end leaves bit 0 alone.
    EXPECT_EQ(frame->GetTimerFlags(), 1u | (1u << 3));
    QHeaderView* h = frame->View()->horizontalHeader();
    const int x = h->sectionViewportPosition(5) + h->sectionSize(5) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    ASSERT_EQ(Cell(0, 0), "MSFT");
    // MSFT goes from -200 to -600 and IBM is still at 300, so the order on screen stays right for
    // now.
    Fill("MSFT", "A2", 0, 400, 410.0);  // no push: only the periodic re-sort sees it
    frame->OnTimer10s();                 // not this window's period
    EXPECT_EQ(Cell(0, 0), "MSFT");
    // The first record is IBM's, since SetUp filled it first. It is changed behind the window's
    // back to -1000, below the -600 of MSFT, so the next five second tick has to put IBM on top.
    data.positions[0]->Position = -1000;
    frame->OnTimer5s();
    EXPECT_EQ(Cell(0, 0), "IBM");
    frame->Model().Settings().SortInterval = 6;  // outside 0..5: no periodic re-sort
    frame->ApplySettings();
    EXPECT_EQ(frame->GetTimerFlags(), 1u);
}

TEST_F(PositionFrameTest, DoubleClickOpensTheOrderWindowOfTheRow) {
    frame->Model().Settings().DoubleClkAct = 4;
    const QRect r = frame->View()->visualRect(frame->View()->model()->index(RowOf("IBM"), 1));
    // The single click selects the row before the double click acts on it.
    QTest::mouseClick(frame->View()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(frame->View()->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_FALSE(shell.opened.empty());
    // The side is empty and the quantity 0, which is why two spaces follow the symbol: the double
    // click opens the window without proposing an order. The close command below fills both in
    // from the 300 held.
    EXPECT_EQ(shell.opened.back(), "L1 IBM  A1 0");
    // Command 33191 (close the whole position) opens it with the closing side and quantity.
    ASSERT_TRUE(frame->OnCommand(kCloseWhole));
    EXPECT_EQ(shell.opened.back(), "L1 IBM Sell A1 300");
}

TEST_F(PositionFrameTest, FilteringOnACellKeepsTheRowsOfThatValueAndMarksTheHeading) {
    // View column 2 is id 1, the account. The right click also tells the window which cell the
    // filter command is about, and it remembers this after the menu is closed, so the command can
    // be sent directly.
    const QRect r = frame->View()->visualRect(frame->View()->model()->index(RowOf("MSFT"), 2));
    QTest::mouseClick(frame->View()->viewport(), Qt::RightButton, {}, r.center());
    if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        menu->close();
    ASSERT_TRUE(frame->IsCommandEnabled(kFilterOnCell));
    ASSERT_TRUE(frame->OnCommand(kFilterOnCell));
    ASSERT_EQ(frame->View()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "MSFT");
    auto* header = static_cast<CTvlHeaderCtrl*>(frame->View()->horizontalHeader());
    EXPECT_TRUE(header->GetItemText(2).contains("A2")) << header->GetItemText(2).toStdString();
    EXPECT_TRUE(frame->IsCommandEnabled(kClearFilter));
    // Clearing offers to save the changed filter first: the trader says No.
    QString asked;
    // The question runs its own event loop inside OnCommand, so the answer has to be queued
    // beforehand. The timer fires in that loop, notes the text and presses No. Without it the
    // command would wait for a user and never return.
    QTimer::singleShot(0, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
        }
    });
    ASSERT_TRUE(frame->OnCommand(kClearFilter));
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(frame->View()->model()->rowCount(), 2);
}

// The window menu's Remove Condition acts on the column the header was right-clicked on: the
// account column's condition goes, and both rows come back.
TEST_F(PositionFrameTest, RemoveConditionTakesTheColumnRightClickedInTheHeader) {
    const QRect r = frame->View()->visualRect(frame->View()->model()->index(RowOf("MSFT"), 2));
    QTest::mouseClick(frame->View()->viewport(), Qt::RightButton, {}, r.center());
    if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        menu->close();
    ASSERT_TRUE(frame->OnCommand(kFilterOnCell));
    ASSERT_EQ(frame->View()->model()->rowCount(), 1);
    QHeaderView* header = frame->View()->horizontalHeader();
    // Any point inside section 2 will do; the column under the press is the one the condition is
    // taken from.
    const QPoint at(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, 5);
    QTest::mousePress(header->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(header->viewport(), Qt::RightButton, {}, at);
    // The right click brought up the window menu. It is closed here, and the column it was opened
    // on stays remembered for the command.
    for (QMenu* m : frame->findChildren<QMenu*>())
        m->close();
    ASSERT_TRUE(frame->IsCommandEnabled(kRemoveCondition));
    ASSERT_TRUE(frame->OnCommand(kRemoveCondition));
    EXPECT_EQ(frame->View()->model()->rowCount(), 2) << "the account column's condition stayed";
}

// An opener's two accounts: the window shows the rows of either and marks the condition in the
// account column's heading; a column dragged in the list moves in the totals bar too.
TEST_F(PositionFrameTest, AnOpenersAccountsFilterTheRowsAndTheTotalsFollowAColumnDrag) {
    // The third account gives the filter something to leave out: CSCO under A3 is in the data but
    // must not appear in the window opened for A1 and A2.
    data.Account("A3");
    Fill("CSCO", "A3", 10, 0, 50.0);
    PsFrameServices s;
    s.data = &data;
    s.shell = &shell;
    s.gate = &gate;
    s.settingsFile = file;
    s.globalFile = (dir.path() / "Global.ini").string();
    s.instance = 3;
    s.filterHost = &host;
    s.start.accounts = {"A1", "A2"};
    std::unique_ptr<CPositionSummaryFrame> opened(static_cast<CPositionSummaryFrame*>(CreatePositionSummaryFrame(s)));
    opened->show();
    opened->StartUp();
    auto* m = opened->View()->model();
    std::vector<std::string> accounts;
    for (int r = 0; r < m->rowCount(); ++r)
        accounts.push_back(m->data(m->index(r, 2)).toString().toStdString());
    // Reading the rows of either account in a fixed order keeps the check free of the window's own
    // sorting.
    std::sort(accounts.begin(), accounts.end());
    EXPECT_EQ(accounts, (std::vector<std::string>{"A1", "A2"}));
    const QString heading = static_cast<CTvlHeaderCtrl*>(opened->View()->horizontalHeader())->GetItemText(2);
    // A condition of several texts reads "(...)" after the title.
    EXPECT_TRUE(heading.endsWith(QStringLiteral(" (...)"))) << heading.toStdString();

    QHeaderView* h = opened->View()->horizontalHeader();
    // moveSection works with places on screen, not with column numbers, so the present place of
    // column 5 is looked up first. Place 1 is the first after the leading column, and the totals
    // bar has to show the same order in each of the places compared.
    h->moveSection(h->visualIndex(5), 1);
    QHeaderView* t = opened->TotalsView()->horizontalHeader();
    for (int v = 0; v < 8; ++v)
        EXPECT_EQ(t->logicalIndex(v), h->logicalIndex(v)) << v;
    EXPECT_EQ(h->logicalIndex(1), 5);
}

// The bars of a new window: "ControlBars" (its third number unused, a missing one 0), else the
// three keys of older files, each on by default.
TEST_F(PositionFrameTest, TheControlBarsAndTheOlderKeysChooseTheBars) {
    const struct {
        const char* bars;  // null: no ControlBars key
        const char* showTitle;
        const char* showStatus;
        bool title, menu, status;
    } cases[] = {
        {"0,1,1,0", nullptr, nullptr, false, true, false},
        {"1,0", nullptr, nullptr, true, false, false},
        {nullptr, "0", "0", false, true, false},
        {nullptr, nullptr, nullptr, true, true, true},
    };
    int section = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bars != nullptr ? c.bars : "(absent)");
        // Each case gets a section of its own, starting at 11, so keys written for one case cannot
        // reach the next or the fixture's own window.
        const std::string name = "PositionSummary-" + std::to_string(++section);
        if (c.bars != nullptr)
            WritePrivateProfileString(name.c_str(), "ControlBars", c.bars, file.c_str());
        if (c.showTitle != nullptr)
            WritePrivateProfileString(name.c_str(), "ShowTitle", c.showTitle, file.c_str());
        if (c.showStatus != nullptr)
            WritePrivateProfileString(name.c_str(), "ShowStatus", c.showStatus, file.c_str());
        WritePrivateProfileString(name.c_str(), "TotalRowPos", "-1", file.c_str());
        PsFrameServices s;
        s.data = &data;
        s.shell = &shell;
        s.gate = &gate;
        s.settingsFile = file;
        s.instance = section;
        std::unique_ptr<CPositionSummaryFrame> w(static_cast<CPositionSummaryFrame*>(CreatePositionSummaryFrame(s)));
        w->show();
        EXPECT_EQ(w->FrameValues().Title, c.title);
        EXPECT_EQ(w->FrameValues().Menu, c.menu);
        EXPECT_EQ(w->FrameValues().Status, c.status);
    }
}

// The saved place: a window gets its size and position; a second one from the template section
// gets the size only and is placed by the system.
TEST_F(PositionFrameTest, ASecondWindowFromTheTemplateGetsTheSavedSizeButNotThePlace) {
    for (const char* section : {"PositionSummary-0", "PositionSummary-4"})
        WritePrivateProfileString(section, "WindowPos", "123 77 723 477", file.c_str());
    // Builds a window without showing it, so size and place have to be set by its construction.
    // The flag otherOpen, and not a count of the windows alive, says whether another is open.
    auto open = [&](int instance, bool otherOpen) {
        PsFrameServices s;
        s.data = &data;
        s.shell = &shell;
        s.gate = &gate;
        s.settingsFile = file;
        s.instance = instance;
        s.otherWindowOpen = otherOpen;
        return std::unique_ptr<CPositionSummaryFrame>(static_cast<CPositionSummaryFrame*>(CreatePositionSummaryFrame(s)));
    };
    auto first = open(4, false);
    EXPECT_EQ(first->size(), QSize(600, 400));
    EXPECT_EQ(first->pos(), QPoint(123, 77));
    auto second = open(0, true);
    EXPECT_EQ(second->size(), QSize(600, 400));
    EXPECT_NE(second->pos(), QPoint(123, 77));
    // Instance 0 reads the template in both calls. With no other window reported open there is
    // nothing to cover, so the stored place is used as well.
    auto alone = open(0, false);
    EXPECT_EQ(alone->pos(), QPoint(123, 77));
}

TEST_F(PositionFrameTest, MaximisingWritesTheNormalPlaceFirst) {
    frame->move(40, 50);
    frame->resize(700, 300);
    QApplication::processEvents();
    // The place is taken before maximising, after pending events have settled the move and the new
    // size. Both sections must hold this text afterwards: had it been written from the maximised
    // window, the normal size would be lost.
    const std::string expected = tvl::frames::FormatWindowPos(frame->WindowPlaceNow());
    frame->showMaximized();
    QApplication::processEvents();
    for (const char* section : {"PositionSummary-1", "PositionSummary-0"}) {
        EXPECT_EQ(GetPrivateProfileString(section, "WindowPos", "", file.c_str()), expected) << section;
    }
}

TEST_F(PositionFrameTest, TheStoredColumnOrderIsShownAndSavedBack) {
    // Three ids are given, and the places after them take their own numbers: 4 0 1 3 4 5 and so
    // on. That repeats 4 and leaves out 2, which the window has to mend before it can show each
    // column once.
    WritePrivateProfileString("PositionSummary-2", "TraderCols", "4 0 1", file.c_str());
    PsFrameServices s;
    s.data = &data;
    s.shell = &shell;
    s.gate = &gate;
    s.settingsFile = file;
    s.globalFile = (dir.path() / "Global.ini").string();
    s.instance = 2;
    std::unique_ptr<CPositionSummaryFrame> second(
        static_cast<CPositionSummaryFrame*>(CreatePositionSummaryFrame(s)));
    second->StartUp();
    QHeaderView* h = second->View()->horizontalHeader();
    EXPECT_EQ(h->logicalIndex(1), 5);  // id 4 first after the hidden leading column
    EXPECT_EQ(h->logicalIndex(2), 1);
    EXPECT_EQ(h->logicalIndex(3), 2);
    EXPECT_EQ(second->VisibleColumnIds().front(), 4);
    second->SaveSettings(2);
    const std::string cols = GetPrivateProfileString("PositionSummary-2", "TraderCols", "", file.c_str());
    // The repeated 4 keeps its first place; the 2 that no place named is kept at the end.
    EXPECT_EQ(cols.substr(0, 12), "4 0 1 3 5 6 ");
    EXPECT_NE(cols.find(" 2 "), std::string::npos);
    // Only window 1 writes the template: this save left it alone.
    EXPECT_EQ(GetPrivateProfileString("PositionSummary-0", "TraderCols", "?", file.c_str()), "?");
}

TEST_F(PositionFrameTest, TotalledColumnsDialogWritesTheTickedIdsThenEndsTheList) {
    // The dialog is given this array and writes its result back into it on accept. The -1 after
    // the single 4 marks the end of the list.
    std::array<int, 92> cols{};
    cols.fill(-1);
    cols[0] = 4;
    CPsTextSource texts;
    CPsTotalColsDlg dlg(cols, texts, frame.get());
    EXPECT_TRUE(dlg.List()->GetCheck(6));  // (6269, 4) is the seventh choice
    // Button 1120 ticks all the choices. There are 44, so the ids fill places 0 to 43 and the
    // places from 44 on hold -1, which leaves nothing of an older, longer list behind.
    for (auto* b : dlg.findChildren<QPushButton*>())
        if (b->property("ctrlId").toInt() == 1120)
            QTest::mouseClick(b, Qt::LeftButton);
    dlg.accept();
    EXPECT_EQ(cols[0], 2);
    EXPECT_EQ(cols[43], 88);
    EXPECT_EQ(cols[44], -1);
    EXPECT_EQ(cols[90], -1);
}

} // namespace

// A row moved with Alt lands only in its own list: the same drop from another position window's
// list moves nothing.
TEST_F(PositionFrameTest, AnAltDraggedRowMovesOnlyWithinItsOwnList) {
    Push(Fill("AAPL", "A1", 50, 0, 190.0));
    ASSERT_EQ(frame->View()->model()->rowCount(), 3);
    auto order = [&] { return QStringList{Cell(0, 0), Cell(1, 0), Cell(2, 0)}; };
    const QStringList before = order();
    auto* view = static_cast<CPsListView*>(frame->View());
    CPsListView other;
    // Plays a whole drag of row 0: the data names the list it comes from, the enter event decides
    // whether the drag is welcome, and the drop follows. The return value is the answer to the
    // enter event. The drop point lies near the lower edge, below the three rows, which means the
    // end of the list.
    auto drop = [&](const CPsListView& from) {
        QMimeData mime;
        mime.setData(CPsListView::kRowMime, from.RowDragData(0));
        const QPoint below(10, view->viewport()->height() - 2);
        QDragEnterEvent enter(below, Qt::MoveAction, &mime, Qt::LeftButton, Qt::AltModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        QDropEvent e(below, Qt::MoveAction, &mime, Qt::LeftButton, Qt::AltModifier);
        QApplication::sendEvent(view->viewport(), &e);
        return enter.isAccepted();
    };
    // The other list goes first, so the order can be shown unchanged before the real move takes
    // row 0 to the end.
    EXPECT_FALSE(drop(other));
    EXPECT_EQ(order(), before);
    EXPECT_TRUE(drop(*view));
    EXPECT_EQ(order(), (QStringList{before[1], before[2], before[0]}));
}

TEST_F(PositionFrameTest, WithClickDragOneALeftDragSelectsTheBandOfRows) {
    Push(Fill("AAPL", "A1", 50, 0, 190.0));
    ASSERT_EQ(frame->View()->model()->rowCount(), 3);
    frame->View()->clickDrag = 1;
    QWidget* vp = frame->View()->viewport();
    auto rowCentre = [&](int r) { return frame->View()->visualRect(frame->View()->model()->index(r, 1)).center(); };
    QTest::mousePress(vp, Qt::LeftButton, {}, rowCentre(0));
    // No button changes during a move, so the first button argument is empty and the second names
    // the left one as held. The band depends on that held button.
    QMouseEvent move(QEvent::MouseMove, rowCentre(2), vp->mapToGlobal(rowCentre(2)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, rowCentre(2));
    EXPECT_EQ(frame->Model().SelectedItems(), (std::vector<int>{0, 1, 2}));
    // The mark is the row where the drag ended, not the one where it began.
    EXPECT_EQ(frame->Model().SelectionMark(), 2);
    // A click without a move selects just the row under it.
    QTest::mousePress(vp, Qt::LeftButton, {}, rowCentre(1));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, rowCentre(1));
    EXPECT_EQ(frame->Model().SelectedItems(), (std::vector<int>{1}));

    // Escape ends the band where it is: the rest of the drag selects nothing more. An Escape bound to
    // a hotkey ends it the same way and sends no order.
    auto moveTo = [&](int r) {
        QMouseEvent m(QEvent::MouseMove, rowCentre(r), vp->mapToGlobal(rowCentre(r)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(vp, &m);
    };
    QTest::mousePress(vp, Qt::LeftButton, {}, rowCentre(0));
    moveTo(1);
    // The band covers rows 0 and 1 at this moment. Row 2, which the drag reaches afterwards with
    // the button still down, must stay out of it.
    QTest::keyClick(frame->View(), Qt::Key_Escape);
    moveTo(2);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, rowCentre(2));
    EXPECT_EQ(frame->Model().SelectedItems(), (std::vector<int>{0, 1}));

    // 0x1B is the virtual key code of Escape. The window reads this member through the pointer it
    // was given, so the change applies at once to the key behind command 42100.
    closeKey.VirtualKey = 0x1B;
    closeKey.Modifiers = 0;
    const std::size_t sent = gate.sent.size();
    QTest::mousePress(vp, Qt::LeftButton, {}, rowCentre(2));
    // The command reports true because it was used up by ending the band. The selection stays at
    // the pressed row 2, and the number of orders sent is compared with the count taken before.
    EXPECT_TRUE(frame->OnHotkeyCommand(42100, true));
    moveTo(0);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, rowCentre(0));
    EXPECT_EQ(frame->Model().SelectedItems(), (std::vector<int>{2}));
    EXPECT_EQ(gate.sent.size(), sent);
}

namespace {

// The press point's square takes 3 pixels left and up but stops short of 3 right and down: a
// release beyond it was a move of the window, and no menu comes up.
TEST_F(PositionFrameTest, AHeaderRightClickReleasedOutsideItsSquareShowsNoMenu) {
    QHeaderView* header = frame->View()->horizontalHeader();
    const QPoint at = header->viewport()->rect().center();
    const struct {
        QPoint moved;
        bool menu;
    } cases[] = {{{2, 2}, true}, {{-3, -3}, true}, {{3, 0}, false}, {{0, 3}, false}, {{-4, 0}, false}, {{0, -4}, false}};
    // The cases lie on both sides of each edge: -3 is still inside and -4 is not, 2 is inside and
    // 3 is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moved.x() << "," << c.moved.y());
        QTest::mousePress(header->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(header->viewport(), Qt::RightButton, {}, at + c.moved);
        QMenu* shown = nullptr;
        // Menus that are hidden and popups inside another menu are also found here; the window
        // menu is the visible one that belongs directly to the frame.
        for (QMenu* m : frame->findChildren<QMenu*>())
            if (m->isVisible() && m->parent() == frame.get())
                shown = m;
        EXPECT_EQ(shown != nullptr, c.menu);
        if (shown != nullptr)
            shown->close();
        // The closed menu is dealt with before the next case presses the button, so each case
        // starts without a popup.
        QApplication::processEvents();
    }
}

TEST_F(PositionFrameTest, AHeaderRightClickShowsTheWindowMenuAndTheMenuCommandTogglesTheBar) {
    // The saved bars ask for a menu: it is there from the start, with the four popups.
    ASSERT_TRUE(frame->menuBar()->isVisible());
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{QString::fromStdString(LoadResString(2613)), QString::fromStdString(LoadResString(3804)),
                                   QString::fromStdString(LoadResString(3734)), QString::fromStdString(LoadResString(2614))}));
    // A right press and release in place on the header strip pops up the window menu.
    QHeaderView* header = frame->View()->horizontalHeader();
    const QPoint at = header->viewport()->rect().center();
    QTest::mousePress(header->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(header->viewport(), Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    for (QMenu* m : frame->findChildren<QMenu*>())
        if (m->isVisible() && m->parent() == frame.get())
            menu = m;
    ASSERT_NE(menu, nullptr);
    std::vector<unsigned> commands;
    QStringList popups;
    // Sorts the entries into popups and plain commands. The popups are the four of the menu bar
    // and the window popup at the end, which makes five.
    for (QAction* a : menu->actions()) {
        if (a->menu() != nullptr)
            popups << a->text();
        else if (!a->isSeparator())
            commands.push_back(a->property("command").toUInt());
    }
    EXPECT_EQ(popups.size(), 5);
    EXPECT_EQ(popups.back().toStdString(), LoadResString(2615));
    EXPECT_EQ(commands, (std::vector<unsigned>{32893, 57665}));
    // The window popup enables by the window's state: a normal window moves, sizes, minimises and
    // maximises, and has nothing to restore.
    QMenu* win = menu->actions().isEmpty() ? nullptr : [&]() -> QMenu* {
        for (QAction* a : menu->actions())
            if (a->menu() != nullptr && a->text().toStdString() == LoadResString(2615))
                return a->menu();
        return nullptr;
    }();
    ASSERT_NE(win, nullptr);
    std::map<std::string, bool> winEnabled;
    for (QAction* a : win->actions())
        if (!a->isSeparator())
            winEnabled[a->text().toStdString()] = a->isEnabled();
    EXPECT_FALSE(winEnabled.at(LoadResString(2607)));
    for (int id : {2608, 2609, 2610, 2611})
        EXPECT_TRUE(winEnabled.at(LoadResString(id))) << id;
    tvltest::SaveScreenshot(menu, "positions_window_menu");
    menu->close();
    // Command 32804 takes the menu away and brings it back.
    ASSERT_TRUE(frame->OnCommand(CPositionSummaryFrame::kToggleMenu));
    EXPECT_FALSE(frame->menuBar()->isVisible());
    EXPECT_FALSE(frame->FrameValues().Menu);
    ASSERT_TRUE(frame->OnCommand(CPositionSummaryFrame::kToggleMenu));
    EXPECT_TRUE(frame->menuBar()->isVisible());
}

} // namespace
