// The time and sales window over a recording shell: a request that never left or was never
// answered leaves no wait behind, a description reply of the same key leaves the prints flowing,
// the symbol list refuses a symbol it holds in another letter case, and printing prints the rows.
#include "FrontEnd/Zari/news/tas/TasMessages.h"
#include "FrontEnd/Zari/news/tas/ui/TasDialogs.h"
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"
#include "FrontEnd/Zari/news/tas/ui/TasGridView.h"
#include "FrontEnd/Zari/news/tas/ui/TasSettingsSheet.h"
#include "FrontEnd/Zari/news/tas/ui/TasShell.h"
#include "FrontEnd/Zari/news/tas/ui/TasSymbolBar.h"
#include "gui/controls/EditCombos.h"
#include "gui/grid/GridCtrl.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/core/Profile.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using tvl::tas::CTasFrame;

// Takes the place of the window's surroundings: nothing leaves the test, and what the window asks
// for is kept for checking.
struct RecordingTasShell : tvl::tas::ITasShell {
    bool sendOk = true;
    // Message type and key of each symbol in each request, such as 14:IBM@t. This does not tell a
    // registration from a withdrawal; requests does.
    std::vector<std::string> sentKeys;
    struct Request {
        std::string Key;
        bool Registering = false;
        int RecordCnt = 0;
    };
    std::vector<Request> requests;
    std::vector<std::pair<std::string, bool>> registrations;
    std::string file;
    void RegisterPrints(CBaseFrame&, const std::string& key, bool on) override { registrations.emplace_back(key, on); }
    // The request is recorded before sendOk is returned, so one that is reported as failed still
    // appears in the lists.
    bool SendRequest(CBaseFrame&, CQuoteRqstMsg& r) override
    {
        for (const auto& s : r.SymList)
            sentKeys.push_back(std::to_string(r.MsgType) + ":" + r.SymKey(s));
        // Only the first symbol is kept here. A request without symbols gets an empty key, as
        // front() needs an element.
        requests.push_back({r.SymList.empty() ? std::string() : r.SymKey(r.SymList.front()), r.Registering,
                            r.RecordCnt});
        return sendOk;
    }
    std::string SettingsFile() const override { return file; }
    // Plays the user in a modal dialog. It has to accept or reject the dialog itself, because
    // result() is returned without the dialog's own loop running. When it is not set, the base
    // class runs the dialog.
    std::function<void(QDialog&)> onModal;
    int RunModal(QDialog& dialog) override
    {
        if (!onModal)
            return ITasShell::RunModal(dialog);
        onModal(dialog);
        return dialog.result();
    }
};

struct TasFrameFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    // Answers message boxes with OK so that none waits for a user, and counts them.
    MessageBoxAnswerer answers{IDOK};
    RecordingTasShell shell;
    CTasFrame* frame = nullptr;
    void SetUp() override
    {
        // The file is named before the window is built, so its settings are read from and written
        // to the temporary directory.
        shell.file = (dir.path() / "layout.ini").string();
        frame = new CTasFrame(shell, 1, "");
        frame->show();
    }
    // The window goes before the members are destroyed, as it works through the shell.
    void TearDown() override { delete frame; }
    // Takes the way a user's entry takes: the text goes into the symbol box, and ChangeSymbol is
    // given an empty symbol.
    void Type(const char* symbol)
    {
        frame->SymbolBar()->SymbolBox()->setCurrentText(symbol);
        frame->ChangeSymbol("", false, false);
    }
};

} // namespace

TEST_F(TasFrameFixture, NoWaitOutlivesARequestThatNeverLeftOrWasNeverAnswered)
{
    shell.sendOk = false;
    Type("IBM");
    EXPECT_FALSE(frame->RequestPending()) << "nothing went out, so nothing is awaited";

    shell.sendOk = true;
    Type("MSFT");
    EXPECT_TRUE(frame->RequestPending());
    // History mode: Ctrl+Home is refused while the request waits.
    frame->View()->Model().HistoryMode = true;
    // Keeps the count from before the key press, since the symbol change has already sent its own
    // requests.
    const std::size_t before = shell.sentKeys.size();
    QTest::keyClick(frame, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(shell.sentKeys.size(), before);
    // The server never answers: the time-out gives the window back.
    frame->RequestTimeoutMs = 20;
    // 40 ms is well past the 20 ms limit. The tick is called by hand so that the result does not
    // hang on a timer firing in time.
    QTest::qWait(40);
    frame->OnFastTick();
    EXPECT_FALSE(frame->RequestPending());
    QTest::keyClick(frame, Qt::Key_Home, Qt::ControlModifier);
    // The key press that was refused during the wait now sends a request for the same symbol.
    ASSERT_GT(shell.sentKeys.size(), before);
    EXPECT_EQ(shell.sentKeys.back(), "96:MSFT@t");
}

TEST_F(TasFrameFixture, AnOptionsDescriptionReplyLeavesItsPrintsFlowing)
{
    // An option's prints and its description come under the same key, X@O.
    Type("X.O");
    ASSERT_FALSE(shell.registrations.empty());
    EXPECT_EQ(shell.registrations.back(), std::make_pair(std::string("X@O"), true));
    CQuoteRplyMsg description;
    // This id marks the reply as the answer to the description request, since its symbol alone
    // would not tell it from other replies.
    description.RqstId = tvl::tas::kDescriptionRqstId;
    auto* item = new CQuoteItem;
    item->Sym = "X";
    item->CompanyName = "X Corp";
    description.AddQuoteItem(item);
    frame->OnReply(&description);
    EXPECT_NE(frame->windowTitle().toStdString().find("X Corp"), std::string::npos);
    // Looks through the whole record, not just its end, so a registration dropped and then renewed
    // would also be caught.
    for (const auto& [key, on] : shell.registrations)
        EXPECT_TRUE(on) << key << " was dropped";
    // Symbol X with instrument O belongs to the key X@O registered above. If the description reply
    // had ended that registration's use, this print would not reach the rows.
    CQuoteMsg print;
    print.Sym = "X";
    print.Instrument = 'O';
    print.LastExch = 'C';
    print.LastPrice = 1.25;
    print.LastSize = 10;
    print.PriceFlags = CQuoteMsg::kLast;
    frame->OnSubscribedData(&print, nullptr);
    frame->OnFastTick();
    EXPECT_EQ(frame->View()->Model().ShownRows().front()->Quote.LastSize, 10);
}

TEST_F(TasFrameFixture, TheSymbolListRefusesASymbolItHoldsInAnotherCase)
{
    frame->View()->Model().Settings.MultiSymbol = true;
    frame->SymbolBar()->SymbolBox()->setCurrentText("IBM");
    frame->AddListSymbol();
    frame->SymbolBar()->SymbolBox()->setCurrentText("ibm");
    frame->AddListSymbol();
    EXPECT_EQ(frame->SymbolBar()->SymbolBox()->count(), 1);
    ASSERT_EQ(answers.Count(), 1u);
    // The first spelling stays and the refused one leaves no trace, neither in the box nor in the
    // model.
    EXPECT_EQ(frame->View()->Model().ListedSymbols(), std::vector<std::string>{"IBM"});
}

TEST_F(TasFrameFixture, PrintingPrintsTheRowsShown)
{
    Type("IBM");
    CQuoteMsg print;
    print.Sym = "IBM";
    print.LastExch = 'N';
    print.LastPrice = 10;
    print.LastSize = 100;
    print.PriceFlags = CQuoteMsg::kLast;
    // The same message is delivered 80 times. Equal prints must each get a row of their own, or
    // the output would not reach a second page.
    for (int i = 0; i < 80; ++i)
        frame->OnSubscribedData(&print, nullptr);
    frame->OnFastTick();
    // PDF output to a file needs no installed printer.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = (dir.path() / "tas.pdf").string();
    printer.setOutputFileName(QString::fromStdString(pdf));
    EXPECT_GE(frame->View()->PrintTo(printer), 2) << "80 rows take more than one page";
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

namespace {
// Buttons holds what is still pressed, so it is empty on release. The screen position is worked
// out when the event is sent, and therefore follows the window as it moves.
void SendRightButton(QWidget* w, QEvent::Type type, QPoint at)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::RightButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

TEST_F(TasFrameFixture, ARightDragMovesTheWindowAndARightClickOpensItsMenu)
{
    QWidget* grid = frame->View()->Grid()->viewport();
    const QPoint at(40, 60);
    const QPoint corner = frame->frameGeometry().topLeft();
    SendRightButton(grid, QEvent::MouseButtonPress, at);
    SendRightButton(grid, QEvent::MouseMove, at + QPoint(30, 20));
    // The window has already moved by 30, 20, so this point lies 60, 40 from the press on the
    // screen. The corner must still be only 30, 20 away: the release may not move the window
    // again.
    SendRightButton(grid, QEvent::MouseButtonRelease, at + QPoint(30, 20));
    EXPECT_EQ(frame->frameGeometry().topLeft(), corner + QPoint(30, 20));
    EXPECT_EQ(frame->View()->ShownMenu(), nullptr) << "a drag shows no menu";
    SendRightButton(grid, QEvent::MouseButtonPress, at);
    // A shift of 2, 1 between press and release still counts as a click, so a slightly unsteady
    // hand gets the menu.
    SendRightButton(grid, QEvent::MouseButtonRelease, at + QPoint(2, 1));
    ASSERT_NE(frame->View()->ShownMenu(), nullptr);
    EXPECT_EQ(frame->View()->ShownMenu()->objectName().toStdString(), "tasRowMenu");
    frame->View()->ShownMenu()->close();
}

TEST_F(TasFrameFixture, ADroppedSymbolAndATypedOneChangeTheSymbolAndTheBoxColour)
{
    // The second and third lists hold different symbols on purpose, to show that the window takes
    // IBM.N from the third.
    CDragAndDropInfo info;
    info.m_lstFirst = {"1"};
    info.m_lstSecond = {"MSFT"};
    info.m_lstThird = {"IBM.N"};
    EXPECT_TRUE(frame->View()->DropText(info.IncodeFixString()));
    EXPECT_EQ(frame->ShownSymbol(), "IBM.N");
    // The window shows the symbol with its suffix, while the request goes out for the root IBM.
    EXPECT_EQ(shell.sentKeys.back(), "14:IBM@t");
    // Box and window now agree on the symbol, which gives the colour 24, 24, 24. Typing DELL
    // changes it until Return makes the two agree again.
    frame->SymbolBar()->UpdateBoxColor();
    EXPECT_EQ(frame->SymbolBar()->BoxColor(), tvl::tas::Rgb(24, 24, 24));
    QLineEdit* edit = frame->SymbolBar()->SymbolBox()->lineEdit();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(edit->text().isEmpty()) << "Backspace empties the whole box";
    QTest::keyClicks(edit, "DELL");
    EXPECT_EQ(frame->SymbolBar()->BoxColor(), tvl::tas::Rgb(0, 114, 198)) << "typed but not yet shown";
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(frame->ShownSymbol(), "DELL");
    EXPECT_EQ(frame->SymbolBar()->BoxColor(), tvl::tas::Rgb(24, 24, 24));
    // The same symbol again sends nothing.
    const std::size_t sent = shell.sentKeys.size();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(shell.sentKeys.size(), sent);
}

TEST_F(TasFrameFixture, ASavedWindowComesBackWithItsBarsSymbolAndList)
{
    // Set before the symbol is typed, so that both are in place when the settings are saved. The
    // mode shows in the key: the restored window asks for IBM@& where the other tests see IBM@t.
    frame->View()->Model().Settings.Mode = 1;
    Type("IBM");
    frame->SaveSettings(1);
    // Written after SaveSettings so that the saved bars do not replace it. The number passed to
    // the window is also the number in the section name.
    WritePrivateProfileString("TimeAndSales-1", "ControlBars", "0,1,0,1", shell.file.c_str());
    delete frame;
    // Forgets the first window's requests, so the key checked below can only come from the
    // restored one.
    shell.sentKeys.clear();
    // Held in the fixture's pointer again, so TearDown deletes the second window.
    frame = new CTasFrame(shell, 1, "");
    frame->show();
    // The saved symbol is requested in this step.
    frame->StartUp();
    EXPECT_TRUE(frame->MenuShown());
    EXPECT_TRUE(frame->GetStatusBar()->isVisibleTo(frame));
    EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint) << "no caption";
    EXPECT_EQ(frame->View()->Model().Settings.Mode, 1);
    EXPECT_EQ(frame->ShownSymbol(), "IBM");
    ASSERT_FALSE(shell.sentKeys.empty());
    EXPECT_EQ(shell.sentKeys.back(), "14:IBM@&");
}

TEST_F(TasFrameFixture, TheSymbolListDialogAddsRemovesAndRefusesDuplicates)
{
    frame->View()->Model().Settings.MultiSymbol = true;
    // The mode was set straight in the model, so the bar is told to catch up before the command is
    // checked.
    frame->SymbolBar()->UpdateControls();
    ASSERT_TRUE(frame->View()->IsCommandEnabled(tvl::tas::CTasGridView::ID_SYMBOL_LIST));
    tvl::tas::CTasSymbolListDlg dlg(*frame);
    dlg.show();
    // The third entry differs from the second only in letter case. It brings up the one message
    // box and leaves the list at two.
    for (const char* s : {"IBM", "MSFT.Q", "msft.q"}) {
        dlg.Entry()->setText(s);
        dlg.AddEntry();
    }
    EXPECT_EQ(dlg.List()->count(), 2);
    ASSERT_EQ(answers.Count(), 1u) << "the second MSFT.Q is refused";
    EXPECT_EQ(frame->View()->Model().ListedSymbols(), (std::vector<std::string>{"IBM", "MSFT.Q"}));
    EXPECT_EQ(shell.sentKeys.back(), "14:MSFT@t");
    tvltest::SaveScreenshot(&dlg, "tas_symbol_list_dialog");
    dlg.List()->setCurrentRow(0);
    dlg.RemoveSelected();
    EXPECT_EQ(frame->View()->Model().ListedSymbols(), std::vector<std::string>{"MSFT.Q"});
    // A withdrawal carries the same type and key as the request that began the prints, so it looks
    // the same in this record.
    EXPECT_EQ(shell.sentKeys.back(), "14:IBM@t") << "the withdrawal of IBM's prints";
    // Clearing asks first, and the usual OK is not a yes. The answer has to be queued beforehand
    // because the box comes up inside ClearAll.
    answers.Queue(IDYES);
    dlg.ClearAll();
    EXPECT_TRUE(frame->View()->Model().ListedSymbols().empty());
    EXPECT_EQ(frame->SymbolBar()->SymbolBox()->count(), 0);
}

TEST_F(TasFrameFixture, TheSheetsDefaultsButtonGivesTheWindowTheDefaultFontBack)
{
    tvl::tas::CTasGridView* view = frame->View();
    view->Model().Settings.Font = "Courier New,14,1,0,0,0,0,0,0,1,3,2,1,34";
    view->ApplyFont();
    // Makes sure the bold font really took hold, as the check for a plain font below would
    // otherwise prove nothing.
    ASSERT_TRUE(view->Grid()->GetGridFont().bold());
    // Called from within RunCommand while the sheet exists. The button alone changes only the
    // sheet, and accept() hands its values to the window. A failed ASSERT leaves just this
    // function, not the test.
    shell.onModal = [](QDialog& d) {
        auto* sheet = qobject_cast<tvl::tas::CTasSettingsSheet*>(&d);
        ASSERT_NE(sheet, nullptr);
        FindCtrlAs<QAbstractButton>(sheet->General(), 1278)->click();
        sheet->accept();
    };
    view->RunCommand(tvl::tas::CTasGridView::ID_SETTINGS);
    EXPECT_EQ(view->Model().Settings.Font, tvl::tas::CTasGridView::DefaultFontText());
    EXPECT_FALSE(view->Grid()->GetGridFont().bold());
    EXPECT_EQ(view->Grid()->GetGridFont().pointSize(), 8);
}

TEST_F(TasFrameFixture, ASymbolListAsksOneRecordPerRootAndWithdrawsEachRootOnce)
{
    // A saved list: an option root, and a root listed with and without its market suffix.
    WritePrivateProfileString("TimeAndSales-2", "TasSettings", "8", shell.file.c_str());
    // IBM and IBM.N differ as list entries but share the key IBM@t, so three symbols make two
    // requests.
    WritePrivateProfileString("TimeAndSales-2", "SymbolList", "ABC.O,IBM,IBM.N,", shell.file.c_str());
    auto* list = new CTasFrame(shell, 2, "");
    list->show();
    // What follows counts only the requests of StartUp.
    shell.requests.clear();
    list->StartUp();
    std::vector<std::pair<std::string, int>> asked;
    for (const auto& r : shell.requests)
        if (r.Registering)
            asked.emplace_back(r.Key, r.RecordCnt);
    // Comparing the whole list fixes the order and the count too: a request per symbol would show
    // IBM@t twice.
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"ABC@O", 1}, {"IBM@t", 1}}));

    shell.requests.clear();
    list->ClearListSymbols(false);
    std::vector<std::string> withdrawn;
    for (const auto& r : shell.requests) {
        EXPECT_FALSE(r.Registering);
        withdrawn.push_back(r.Key);
    }
    // Both IBM entries go at once, yet their shared root may be withdrawn only once.
    EXPECT_EQ(withdrawn, (std::vector<std::string>{"ABC@O", "IBM@t"}));
    // This window is not the fixture's, so TearDown does not delete it.
    delete list;
}
