// The news window over a recording shell: the first window's defaults, the requests of the symbol
// box in both modes, the caption of all news, stories of another row dropped, links opened only
// for the web, and a window closed by hand leaving its settings as the defaults.
#include "FrontEnd/Zari/news/headlines/ui/NewsFrame.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsDialogs.h"
#include "FrontEnd/Zari/news/common/ui/HeaderCaption.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsShell.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/TextEdits.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/ui/CtrlId.h"
#include "gui/controls/EditCombos.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <map>
#include <QPrinter>
#include <filesystem>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using tvl::news::CNewsFrame;

// Works news windows over a shell that writes down what they ask for instead of sending it, so the
// tests compare recorded strings. Settings travel through an ini file in a temporary directory: a
// section such as "News-3" belongs to the window built with that number, and "News-0" holds the
// defaults. A test therefore fills sections before building a CNewsFrame and reads them after an
// action or a close. Requests leave through the shell, while replies are built by hand and given
// to OnReply, so no answer arrives unless the test passes it in. Dialogs run through the shell's
// modal hook, which acts for the trader.
struct RecordingNewsShell : tvl::news::INewsShell {
    std::string file;
    std::vector<std::string> sent; // "79:KEY" or "77:SEQ"
    std::vector<std::string> quotes, opened;
    // Registrations less removals: 1 while a single window is open, back at 0 once it has gone.
    int registrations = 0;
    void RegisterNews(CBaseFrame&, bool on) override { registrations += on ? 1 : -1; }
    // Reports success whatever the message is. Only the key or the sequence number is kept, so the
    // tests judge what was asked and in which order, not the message's other fields.
    bool SendToQuoteServer(CBaseFrame&, CBaseMsg& msg) override
    {
        // A dynamic_cast to the wrong type gives null, so a message is noted under the type it
        // really has and other types leave no trace. An empty key is noted as a bare "79:".
        if (auto* h = dynamic_cast<CNewsHeadlineRqstMsg*>(&msg))
            sent.push_back("79:" + h->Key);
        if (auto* s = dynamic_cast<CNewsStoryRqstMsg*>(&msg))
            sent.push_back("77:" + s->SeqNo);
        return true;
    }
    // "+SYM" subscribed, "-SYM" let go
    void SubscribeQuote(CBaseFrame&, const std::string& symbol, bool on) override
    {
        // One list for both directions keeps the order, so a test can see that the old symbol is
        // let go before the next is taken.
        quotes.push_back((on ? "+" : "-") + symbol);
    }
    std::string SettingsFile() const override { return file; }
    // Fonts live here and not in the ini file. The shell outlasts the windows of a test, so a
    // second window with the same number reads what the first one wrote.
    std::map<std::string, tvl::settings::LogFont> fonts; // "section/prefix"
    bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const override
    {
        const auto it = fonts.find(section + "/" + prefix);
        // On false the font passed in is left untouched, so the caller's own value stands.
        if (it == fonts.end())
            return false;
        font = it->second;
        return true;
    }
    void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) override
    {
        fonts[section + "/" + prefix] = font;
    }
    std::vector<unsigned> mainCommands;
    void MainCommand(unsigned id) override { mainCommands.push_back(id); }
    // Nothing is started; the address is noted and reported as opened.
    bool OpenLink(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> automation; // "group:text1:text2"
    void NotifyAutomationLink(int group, const std::string& a, const std::string& b) override
    {
        // An empty second text still leaves its colon: group 0 with "IBM" and "" gives "0:IBM:".
        automation.push_back(std::to_string(group) + ":" + a + ":" + b);
    }
    // The dialog as the trader would work it; none: cancelled.
    std::function<int(QDialog&)> modal;
    // The hook's return value is the dialog's result, so a hook that presses OK both calls
    // accept() on the dialog and returns Accepted.
    int RunModal(QDialog& dialog) override { return modal ? modal(dialog) : QDialog::Rejected; }
};

// Windows built as locals of a test body are destroyed before these members, so the shell they
// hold is still there when they go.
struct NewsFrameFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    // IDOK is the standing answer, so a message box does not hold up the run. A test can queue
    // another answer, and Count() tells whether a box came up.
    MessageBoxAnswerer answers{IDOK};
    RecordingNewsShell shell;
    // Runs before the test body, so the path is set before a window looks for its settings.
    void SetUp() override { shell.file = (dir.path() / "layout.ini").string(); }
    // Enters a symbol in two steps, the text and then Return in the box's line edit. An empty text
    // is a valid entry too and stands for all news.
    void Enter(CNewsFrame& f, const char* text)
    {
        f.SymbolBox()->setCurrentText(text);
        QTest::keyClick(f.SymbolBox()->lineEdit(), Qt::Key_Return);
    }
};

} // namespace

TEST_F(NewsFrameFixture, TheFirstWindowStartsFromTheDefaultsAndRequestsOncePerSymbol)
{
    // Written before the window exists. "News-1" has no section yet, so whatever filter the window
    // shows can come only from the defaults.
    WritePrivateProfileString("News-0", "ServicesFilter", "ab*", shell.file.c_str());
    WritePrivateProfileString("News-0", "HideServices", "0", shell.file.c_str());
    CNewsFrame f(shell, 1);
    // The constructor alone has copied the default into the window's own section, with its case as
    // written; StartUp has not run yet.
    EXPECT_EQ(GetPrivateProfileString("News-1", "ServicesFilter", "", shell.file.c_str()), "ab*");
    // In memory the filter read from the file is upper-cased, while the file keeps "ab*".
    EXPECT_EQ(f.List().Filter.Services, std::vector<std::string>{"AB*"});
    f.show();
    f.StartUp();
    EXPECT_EQ(shell.registrations, 1);
    // The whole history is compared here and below, so one request too many fails as surely as a
    // missing one.
    ASSERT_EQ(shell.sent, std::vector<std::string>{"79:"}) << "an empty symbol asks for all news";
    EXPECT_TRUE(shell.quotes.empty());
    EXPECT_NE(f.windowTitle().toStdString().find("All Symbols"), std::string::npos) << f.windowTitle().toStdString();
    Enter(f, "IBM");
    Enter(f, "IBM");
    EXPECT_EQ(shell.sent, (std::vector<std::string>{"79:", "79:IBM"})) << "the same symbol again sends nothing";
    EXPECT_EQ(shell.quotes, std::vector<std::string>{"+IBM"});

    // A reply for another symbol is dropped; one for IBM lists its rows.
    CNewsHeadlineRplyMsg other;
    other.Key = "MSFT";
    auto* o = new CNewsHeadlineItem;
    o->SeqNo = "1";
    // "ABC" matches the filter "AB*" just as "ABX" does further down, so it is the reply's key,
    // not the filter, that keeps this row out.
    o->Service = "ABC";
    o->Key = {"MSFT"};
    other.ItemList.Add(o);
    f.OnReply(&other);
    EXPECT_TRUE(f.List().Rows().empty());
    CNewsHeadlineRplyMsg mine;
    mine.Key = "IBM";
    for (const char* seq : {"2", "3"}) {
        auto* i = new CNewsHeadlineItem;
        i->SeqNo = seq;
        i->Service = "ABX";
        i->Key = {"IBM"};
        // Gives "093020" for story 2 and "093030" for story 3. The later one is listed first,
        // which is why row 0 is story 3 below.
        i->Time = std::string("0930") + seq + "0";
        mine.ItemList.Add(i);
    }
    f.OnReply(&mine);
    // An ASSERT, because the next steps choose a row by its index.
    ASSERT_EQ(f.List().Rows().size(), 2u);

    // Choosing a row and opening it asks for its story; a late answer for another row is not shown.
    f.Headlines()->selectRow(0);
    EXPECT_NE(shell.sent.back(), "77:3") << "choosing alone asks for nothing";
    f.OpenStory();
    EXPECT_EQ(shell.sent.back(), "77:3");
    CNewsStoryRplyMsg late;
    // Story 2 is in the list as well, but the window is waiting for 3, so the text must not
    // appear.
    late.SeqNo = "2";
    late.Text = "Old story";
    f.OnReply(&late);
    EXPECT_FALSE(f.Story()->toPlainText().contains("Old story"));
    CNewsStoryRplyMsg story;
    story.SeqNo = "3";
    story.Text = "Head body at https://x.example/a and file:///etc/passwd";
    // The first four characters, "Head", are the headline. The window puts a line of "---" between
    // them and the body.
    story.HeadlineLen = 4;
    f.OnReply(&story);
    EXPECT_TRUE(f.Story()->toPlainText().contains("Head\n---\n")) << f.Story()->toPlainText().toStdString();
    // The signal is raised directly, as a click on the link would raise it. The file address goes
    // first, so a single entry in the opened list shows it was refused and the web link was not.
    emit f.Story()->anchorClicked(QUrl("file:///etc/passwd"));
    emit f.Story()->anchorClicked(QUrl("https://x.example/a"));
    EXPECT_EQ(shell.opened, std::vector<std::string>{"https://x.example/a"}) << "only web links open";
}

TEST_F(NewsFrameFixture, MultiSymbolModeAsksOncePerListedSymbolAndAHandClosedWindowLeavesItsDefaults)
{
    WritePrivateProfileString("News-2", "MultiSym", "1", shell.file.c_str());
    // The comma at the end must not count as a third, empty symbol: two requests are expected, not
    // three with a bare "79:".
    WritePrivateProfileString("News-2", "SymbolList", "IBM,MSFT,", shell.file.c_str());
    // Allocated with new so that the test decides when the window goes: it is closed first, which
    // writes the defaults, then deleted, and only then is the file read.
    auto* f = new CNewsFrame(shell, 2);
    f->show();
    f->StartUp();
    EXPECT_EQ(shell.sent, (std::vector<std::string>{"79:IBM", "79:MSFT"}));
    Enter(*f, "IBM");
    EXPECT_EQ(shell.sent.size(), 2u) << "a listed symbol is not asked again";
    Enter(*f, "DELL");
    EXPECT_EQ(shell.sent.back(), "79:DELL");
    // A symbol typed in this mode joins the list instead of replacing it: IBM, MSFT and now DELL.
    EXPECT_EQ(f->SymbolBox()->count(), 3);
    EXPECT_NE(f->windowTitle().toStdString().find("Symbol List"), std::string::npos);
    f->close();
    delete f;
    EXPECT_EQ(GetPrivateProfileString("News-0", "ShowBothPanes", "", shell.file.c_str()), "1");
    // "none" is the fallback for a key that does not exist, so this tells a list never written
    // from one written empty.
    EXPECT_EQ(GetPrivateProfileString("News-0", "SymbolList", "none", shell.file.c_str()), "none")
        << "the defaults keep no symbol list";
    EXPECT_EQ(shell.registrations, 0);
}

TEST_F(NewsFrameFixture, SettingsDialogShowsColumnsByTheirTicksAndStartsTheListAgain)
{
    WritePrivateProfileString("News-3", "ServicesFilter", "DJ", shell.file.c_str());
    CNewsFrame f(shell, 3);
    f.show();
    f.StartUp();
    // Hidden directly on the view, not through the settings, so the dialog has to read the state
    // of the columns as they stand when it opens.
    f.Headlines()->setColumnHidden(3, true); // hidden at width 50: ticked again it gets 70, not 50
    // The hook runs inside RunCommand while the window waits for the dialog's result. What it
    // changes takes effect after it returns, so the columns are checked only after the command.
    shell.modal = [&](QDialog& d) {
        // A cast to a reference throws when another dialog was opened, which fails the test
        // instead of going on with the wrong type.
        auto& dlg = dynamic_cast<tvl::news::CNewsSettingsDlg&>(d);
        auto* columns = FindCtrlAs<CCheckListBox>(&dlg, tvl::news::CNewsSettingsDlg::kColumns);
        EXPECT_FALSE(columns->GetCheck(4)) << "the story number starts hidden";
        EXPECT_FALSE(columns->IsEnabled(1)) << "the headline column cannot be unticked";
        columns->SetCheck(2, false);
        columns->SetCheck(3, true);
        columns->SetCheck(4, true);
        auto* filter = FindCtrlAs<QCheckBox>(&dlg, tvl::news::CNewsSettingsDlg::kServiceFilter);
        auto* services = FindCtrlAs<QPushButton>(&dlg, tvl::news::CNewsSettingsDlg::kServices);
        EXPECT_TRUE(services->isEnabled());
        filter->setChecked(false);
        EXPECT_FALSE(services->isEnabled()) << "no services list without the filter";
        // Ticked again before OK, so the filter "DJ" stays in force and can be found in the
        // defaults afterwards.
        filter->setChecked(true);
        // A copy of the font, used only for the sample text; the headlines keep their own.
        QFont bold = f.Headlines()->font();
        bold.setBold(true);
        bold.setPointSize(11);
        const QString sample = tvl::news::CNewsSettingsDlg::FontSample(bold);
        EXPECT_TRUE(sample.contains("11 pt") && sample.endsWith(" Bold")) << "[" << sample.toStdString() << "]";
        dlg.accept();
        return QDialog::Accepted;
    };
    // Drops what StartUp asked for, so the list below holds only what the dialog causes.
    shell.sent.clear();
    f.RunCommand(CNewsFrame::ID_SETTINGS);
    EXPECT_TRUE(f.Headlines()->isColumnHidden(2));
    EXPECT_EQ(f.Headlines()->columnWidth(3), 70);
    EXPECT_FALSE(f.Headlines()->isColumnHidden(4)) << "the last column takes the rest";
    EXPECT_FALSE(f.Headlines()->isColumnHidden(1));
    EXPECT_EQ(shell.sent, std::vector<std::string>{"79:"}) << "an OK without changes still asks again";
    // The window is number 3, yet its filter is in "News-0" too: an OK also sets the defaults for
    // later windows.
    EXPECT_EQ(GetPrivateProfileString("News-0", "ServicesFilter", "", shell.file.c_str()), "DJ");

    // Cancel changes nothing and sends nothing.
    shell.sent.clear();
    shell.modal = nullptr;
    f.RunCommand(CNewsFrame::ID_SETTINGS);
    EXPECT_TRUE(shell.sent.empty());

    // Turning on several symbols keeps the typed symbol as the first listed one.
    Enter(f, "IBM");
    shell.modal = [&](QDialog& d) {
        FindCtrlAs<QCheckBox>(&d, tvl::news::CNewsSettingsDlg::kMultiSym)->setChecked(true);
        dynamic_cast<tvl::news::CNewsSettingsDlg&>(d).accept();
        return QDialog::Accepted;
    };
    // Entering IBM has just sent "79:IBM" itself. Without this the request caused by the change of
    // mode could not be told from it.
    shell.sent.clear();
    f.RunCommand(CNewsFrame::ID_SETTINGS);
    EXPECT_TRUE(f.List().MultiSym);
    EXPECT_EQ(f.List().SymbolMap, std::vector<std::string>{"IBM"});
    EXPECT_EQ(shell.sent, std::vector<std::string>{"79:IBM"});
}

TEST_F(NewsFrameFixture, ServicesDialogRefusesANameListedInAnyCaseAndKeepsTheTypedCase)
{
    tvl::news::CNewsServicesDlg dlg(1, {"DJ"});
    // Trimmed and compared without regard to case, "  dj " is the listed "DJ": a message box comes
    // up and the list stays at one entry.
    dlg.Entry()->setText("  dj ");
    dlg.OnAdd();
    EXPECT_EQ(answers.Count(), 1u) << "already listed";
    EXPECT_EQ(dlg.List()->count(), 1);
    // Only the spaces go; "rtr" stays in lower case in the list and in Services().
    dlg.Entry()->setText(" rtr ");
    dlg.OnAdd();
    ASSERT_EQ(dlg.List()->count(), 2);
    FindCtrlAs<QRadioButton>(&dlg, tvl::news::CNewsServicesDlg::kHideFirst)->setChecked(true);
    dlg.accept();
    EXPECT_EQ(dlg.Services(), (std::vector<std::string>{"DJ", "rtr"}));
    EXPECT_EQ(dlg.HideServices(), 0);
}

TEST_F(NewsFrameFixture, SymbolListDialogAddsRemovesAndClearsThroughTheWindow)
{
    WritePrivateProfileString("News-4", "MultiSym", "1", shell.file.c_str());
    WritePrivateProfileString("News-4", "SymbolList", "IBM,", shell.file.c_str());
    CNewsFrame f(shell, 4);
    f.show();
    f.StartUp();
    // Forgets the request StartUp made for IBM, so that the duplicate entered below can be shown
    // to send nothing.
    shell.sent.clear();
    std::vector<std::string> shown;
    shell.modal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<tvl::news::CNewsSymbolListDlg&>(d);
        EXPECT_EQ(dlg.List()->count(), 1);
        dlg.Entry()->setText("IBM");
        QTest::keyClick(dlg.Entry(), Qt::Key_Return); // Enter adds and the dialog stays
        EXPECT_EQ(answers.Count(), 1u) << "IBM is listed already";
        EXPECT_TRUE(shell.sent.empty());
        dlg.Entry()->setText(" MSFT ");
        QTest::keyClick(dlg.Entry(), Qt::Key_Return);
        // The request goes out while the dialog is still open, and for the trimmed symbol.
        EXPECT_EQ(shell.sent, std::vector<std::string>{"79:MSFT"});
        EXPECT_TRUE(dlg.isVisible() || !dlg.isModal());
        // Row 0 is IBM, so removing it leaves MSFT alone.
        dlg.List()->setCurrentRow(0);
        dlg.RemoveSelected();
        for (int i = 0; i < dlg.List()->count(); ++i)
            shown.push_back(dlg.List()->item(i)->text().toStdString());
        // Rejected, and still the window keeps the changes: this dialog works on the window's list
        // at once and does not wait for an OK.
        return QDialog::Rejected;
    };
    f.RunCommand(CNewsFrame::ID_SYMBOL_LIST);
    EXPECT_EQ(shown, std::vector<std::string>{"MSFT"});
    EXPECT_EQ(f.List().SymbolMap, std::vector<std::string>{"MSFT"});
    EXPECT_EQ(f.SymbolBox()->count(), 1);

    // Queued ahead of the command, because ClearAll puts its question while the hook is running.
    answers.Queue(IDYES);
    shell.modal = [&](QDialog& d) {
        dynamic_cast<tvl::news::CNewsSymbolListDlg&>(d).ClearAll();
        return QDialog::Rejected;
    };
    f.RunCommand(CNewsFrame::ID_SYMBOL_LIST);
    EXPECT_TRUE(f.List().SymbolMap.empty());
    EXPECT_EQ(f.SymbolBox()->count(), 0);
}

TEST_F(NewsFrameFixture, PrintingTheStoryTakesAsManyPagesAsItsLines)
{
    CNewsFrame f(shell, 5);
    // Prints a story of the given number of lines to a PDF file and returns the page count, so no
    // real printer is needed.
    const auto print = [&](int lines, const char* name) {
        QString text;
        for (int i = 0; i < lines; ++i)
            text += QString("Line %1 of the story\n").arg(i);
        f.Story()->setPlainText(text);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const std::string pdf = (dir.path() / name).string();
        printer.setOutputFileName(QString::fromStdString(pdf));
        const int pages = f.PrintStory(printer);
        EXPECT_GT(std::filesystem::file_size(pdf), 500u) << name;
        // Read after printing, since PrintStory is what sets the half-inch margin; the tolerance
        // allows for rounding between units.
        EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Inch).left(), 0.5, 0.01);
        return pages;
    };
    EXPECT_EQ(print(20, "short.pdf"), 1);
    // A lower bound only, because the exact count depends on the font in use.
    EXPECT_GE(print(400, "long.pdf"), 3);
}

TEST_F(NewsFrameFixture, ADroppedSymbolIsAskedForAndPassedToTheAutomationLink)
{
    CNewsFrame f(shell, 6);
    f.show();
    f.StartUp();
    // Packs the lists into the text form that a drag carries and drops that on the window. The
    // result tells whether the window took it.
    const auto drop = [&](std::vector<std::string> first, std::vector<std::string> second) {
        CDragAndDropInfo info;
        info.m_lstFirst = std::move(first);
        info.m_lstSecond = std::move(second);
        // The third list gets one empty text per entry of the first, so the two have the same
        // length.
        info.m_lstThird.assign(info.m_lstFirst.size(), "");
        return f.DropText(info.IncodeFixString());
    };
    shell.sent.clear();
    EXPECT_TRUE(drop({"IBM"}, {""}));
    // MSFT is the symbol asked for, while the automation link is told both, as "0:IBM:MSFT".
    EXPECT_TRUE(drop({"IBM"}, {"MSFT"})) << "the second list's entry wins";
    // An empty symbol is refused here, although typing one means all news; neither a request nor a
    // notice follows.
    EXPECT_FALSE(drop({""}, {""}));
    EXPECT_FALSE(f.DropText("not a drag payload"));
    EXPECT_EQ(shell.sent, (std::vector<std::string>{"79:IBM", "79:MSFT"}));
    EXPECT_EQ(shell.automation, (std::vector<std::string>{"0:IBM:", "0:IBM:MSFT"}));
}

TEST_F(NewsFrameFixture, TheCompanyNameComesWithTheSymbolsQuotesWhichAreLetGoForTheNextSymbol)
{
    auto* f = new CNewsFrame(shell, 6);
    f->show();
    f->StartUp();
    Enter(*f, "IBM");
    // Answers as the quote server would: the symbol is in the item, the company name in the
    // message around it.
    const auto reply = [&](const char* sym, const char* name) {
        CQuoteRplyMsg q;
        auto* item = new CQuoteItem;
        item->Sym = sym;
        q.AddQuoteItem(item);
        q.CompanyName = name;
        f->OnReply(&q);
    };
    reply("IBM", "Intl Machines");
    EXPECT_NE(f->windowTitle().toStdString().find("Intl Machines [IBM]"), std::string::npos)
        << f->windowTitle().toStdString();
    Enter(*f, "MSFT");
    // IBM is let go before MSFT is taken, so the window watches one symbol at a time.
    EXPECT_EQ(shell.quotes, (std::vector<std::string>{"+IBM", "-IBM", "+MSFT"}));
    reply("IBM", "Intl Machines");
    // MSFT has had no answer, so the earlier name is still held.
    EXPECT_EQ(f->Description(), "Intl Machines") << "unchanged so far";
    EXPECT_EQ(f->windowTitle().toStdString().find("[IBM]"), std::string::npos) << "a late reply for IBM is not shown";
    Enter(*f, "");
    EXPECT_EQ(shell.quotes.back(), "-MSFT") << "all news watches no quotes";
    Enter(*f, "DELL");
    f->close();
    delete f;
    // Checked after the delete, with the fixture's shell still there to hold the record.
    EXPECT_EQ(shell.quotes.back(), "-DELL") << "the closed window keeps no subscription";
}

TEST_F(NewsFrameFixture, SettingsKeepServicesAsTypedAndTheChosenFontsInTheWindowsSection)
{
    {
        // Lives only in this block, so the window is gone before a second one with the same number
        // reads the settings.
        CNewsFrame f(shell, 5);
        // Starts from the current values, so only the fields changed below differ.
        tvl::news::NewsSettingsValues v = f.CurrentSettings();
        v.HideServices = 0;
        v.Services = {"dj", "Rtr*"};
        QFont head = f.Headlines()->font();
        head.setPointSize(13);
        head.setBold(true);
        QFont story = f.Story()->font();
        story.setPointSize(9);
        story.setItalic(true);
        f.ApplySettings(v, head, story);
        EXPECT_EQ(f.List().Filter.Services, (std::vector<std::string>{"dj", "Rtr*"}));
        EXPECT_TRUE(f.List().Filter.Passes("DJ")) << "the filter ignores case";
        // "Rtr*" takes any name that begins with those letters, in any case. "AP" matches neither
        // entry, and with HideServices at 0 only listed services pass.
        EXPECT_TRUE(f.List().Filter.Passes("rtrx"));
        EXPECT_FALSE(f.List().Filter.Passes("AP"));
        EXPECT_EQ(GetPrivateProfileString("News-5", "ServicesFilter", "", shell.file.c_str()), "dj,Rtr*");
        // Asserted before the lookups below, since operator[] on a map would add an empty font for
        // a missing key.
        ASSERT_EQ(shell.fonts.count("News-5/News"), 1u);
        ASSERT_EQ(shell.fonts.count("News-5/Prev"), 1u);
        // 700 is the weight of bold in a Windows font description.
        EXPECT_EQ(shell.fonts["News-5/News"].lfWeight, 700);
        EXPECT_EQ(shell.fonts["News-0/Prev"].lfItalic, 1) << "the defaults take them too";
    }
    CNewsFrame again(shell, 5);
    EXPECT_EQ(again.List().Filter.Services, (std::vector<std::string>{"DJ", "RTR*"})) << "read back upper-cased";
    EXPECT_EQ(again.Headlines()->font().pointSize(), 13);
    EXPECT_TRUE(again.Headlines()->font().bold());
    EXPECT_EQ(again.Story()->font().pointSize(), 9);
    EXPECT_TRUE(again.Story()->font().italic());
    // Only the headline font was made bold; the two must not be mixed up when read back.
    EXPECT_FALSE(again.Story()->font().bold());
}

TEST_F(NewsFrameFixture, ABovespaHeadlineIsItsOwnStoryShownAtOnceInBold)
{
    CNewsFrame f(shell, 1);
    f.show();
    f.StartUp();
    Enter(f, "PETR4");
    CNewsHeadlineRplyMsg reply;
    reply.Key = "PETR4";
    auto* i = new CNewsHeadlineItem;
    i->SeqNo = "7";
    i->Service = "BMFBovespa";
    // The service is what sets this row apart: its own text is shown as the story.
    i->Key = {"PETR4"};
    i->Text = "Fato relevante";
    reply.ItemList.Add(i);
    f.OnReply(&reply);
    ASSERT_EQ(f.List().Rows().size(), 1u);
    f.Headlines()->selectRow(0);
    f.OpenStory();
    // No story reply has been given to the window, so this text can only come from the row, and no
    // "---" line follows it.
    EXPECT_EQ(f.Story()->toPlainText(), "Fato relevante");
    // The first block's first fragment, which exists because the text was just found not to be
    // empty.
    const QTextCharFormat shown = f.Story()->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(shown.fontWeight(), QFont::Bold);
    EXPECT_EQ(f.Story()->textCursor().position(), 0);
    EXPECT_EQ(shell.sent.back(), "77:7") << "the story is asked for all the same";
}

TEST_F(NewsFrameFixture, AHiddenColumnADraggedWidthAndAMovedColumnComeBack)
{
    {
        CNewsFrame f(shell, 5);
        tvl::news::NewsSettingsValues v = f.CurrentSettings();
        v.Columns[2] = false; // the symbols column off in the settings
        f.ApplySettings(v, f.Headlines()->font(), f.Story()->font());
        // Set on the view as a drag of the heading would leave it, without the settings dialog.
        f.Headlines()->setColumnWidth(0, 151);
        // Puts column 3 in front. Its logical number stays 3, so widths and hidden columns are
        // still looked up by the old numbers.
        f.Headlines()->horizontalHeader()->moveSection(3, 0);
        // Saved by hand, because this window is destroyed without being closed.
        f.SaveSettings(5);
    }
    CNewsFrame again(shell, 5);
    EXPECT_TRUE(again.Headlines()->isColumnHidden(2));
    EXPECT_FALSE(again.Headlines()->isColumnHidden(0));
    EXPECT_EQ(again.Headlines()->columnWidth(0), 151);
    // Asks which column stands in the first place, the reverse of asking for column 3's place.
    EXPECT_EQ(again.Headlines()->horizontalHeader()->logicalIndex(0), 3);
    EXPECT_FALSE(again.CurrentSettings().Columns[2]);
}

TEST_F(NewsFrameFixture, TheHeadingsMoveTheWindowAndOpenItsMenuWithTheMenuBarHidden)
{
    // Zeros for the bars start the window without its menu bar, so the headings are the way to its
    // commands.
    WritePrivateProfileString("News-7", "ControlBars", "0,0,0,0", shell.file.c_str());
    CNewsFrame f(shell, 7);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // A header view gets its mouse events on its viewport, so they are sent there.
    QWidget* heads = f.Headlines()->horizontalHeader()->viewport();
    const QPoint at(40, heads->height() / 2);
    const QPoint placed = f.pos();
    QTest::mousePress(heads, Qt::RightButton, {}, at);
    // Built by hand as a move within a drag: no button caused it, the right one is held, and the
    // global position is given with the local one.
    QMouseEvent drag(QEvent::MouseMove, QPointF(at + QPoint(25, 15)), QPointF(heads->mapToGlobal(at + QPoint(25, 15))),
                     Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(heads, &drag);
    QTest::mouseRelease(heads, Qt::RightButton, {}, at + QPoint(25, 15));
    EXPECT_EQ(f.pos() - placed, QPoint(25, 15));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a drag opens no menu";

    QTest::mousePress(heads, Qt::RightButton, {}, at);
    // One pixel of travel still counts as a click and opens the menu, unlike the 25 by 15 before.
    QTest::mouseRelease(heads, Qt::RightButton, {}, at + QPoint(1, 1));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no window menu";
    std::vector<unsigned> own, last;
    std::vector<QString> titles;
    // Sorts the menu: titles of submenus, the commands inside them, and the plain entries after
    // them. A command's number is in the action's data or, where that is 0, in its cmdId property.
    for (QAction* a : menu->actions()) {
        if (a->menu())
            titles.push_back(a->text());
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                own.push_back(b->data().toUInt() ? b->data().toUInt() : b->property("cmdId").toUInt());
        else if (!a->isSeparator())
            last.push_back(a->property("cmdId").toUInt());
    }
    EXPECT_EQ(last, (std::vector<unsigned>{32893, 57665}));
    const auto res = [](unsigned id) { return QString::fromStdString(LoadResString(id)); };
    ASSERT_EQ(titles.size(), 4u) << "the window's commands, view and settings menus, then the window items";
    EXPECT_EQ(std::vector<QString>(titles.begin(), titles.begin() + 3), (std::vector<QString>{res(2613), res(3734), res(2614)}));
    // These must be somewhere in the submenus; their order is not checked.
    for (unsigned id : {32783u, 32798u, 32804u, 61472u})
        EXPECT_NE(std::find(own.begin(), own.end(), id), own.end()) << id;
    // The last plain entry, 57665, is not the window's own command, so it must reach the shell.
    menu->actions().back()->trigger();
    EXPECT_EQ(shell.mainCommands, std::vector<unsigned>{57665}) << "exit goes to the main window";
    menu->close();
    EXPECT_FALSE(f.menuBar()->isVisible());
    f.RunCommand(CNewsFrame::ID_MENU_BAR);
    EXPECT_TRUE(f.menuBar()->isVisible()) << "the menu bar comes back from the headings' menu";
}

TEST_F(NewsFrameFixture, AWindowKeptOnTopOpensOnTopAgain)
{
    WritePrivateProfileString("News-2", "Topmost", "1", shell.file.c_str());
    WritePrivateProfileString("News-3", "Topmost", "0", shell.file.c_str());
    // Two windows with opposite settings show that the flag follows the file and is not simply on
    // for news windows.
    CNewsFrame kept(shell, 2);
    CNewsFrame plain(shell, 3);
    EXPECT_TRUE(kept.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(plain.windowFlags() & Qt::WindowStaysOnTopHint);
    kept.SaveSettings(2);
    EXPECT_EQ(GetPrivateProfileString("News-2", "Topmost", "", shell.file.c_str()), "1");
}
