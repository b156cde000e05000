// The news window over a recording shell: the first window's defaults, the requests of the symbol
// box in both modes, the caption of all news, stories of another row dropped, links opened only
// for the web, and a window closed by hand leaving its settings as the defaults.
#include "FrontEnd/Zari/news/headlines/ui/NewsFrame.h"
#include "FrontEnd/Zari/news/headlines/ui/NewsShell.h"
#include "gui/controls/EditCombos.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/TempWorkDir.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using tvl::news::CNewsFrame;

struct RecordingNewsShell : tvl::news::INewsShell {
    std::string file;
    std::vector<std::string> sent; // "79:KEY" or "77:SEQ"
    std::vector<std::string> quotes, opened;
    int registrations = 0;
    void RegisterNews(CBaseFrame&, bool on) override { registrations += on ? 1 : -1; }
    bool SendToQuoteServer(CBaseFrame&, CBaseMsg& msg) override
    {
        if (auto* h = dynamic_cast<CNewsHeadlineRqstMsg*>(&msg))
            sent.push_back("79:" + h->Key);
        if (auto* s = dynamic_cast<CNewsStoryRqstMsg*>(&msg))
            sent.push_back("77:" + s->SeqNo);
        return true;
    }
    void RequestCompanyName(CBaseFrame&, const std::string& symbol) override { quotes.push_back(symbol); }
    std::string SettingsFile() const override { return file; }
    bool OpenLink(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }
};

struct NewsFrameFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    RecordingNewsShell shell;
    void SetUp() override { shell.file = (dir.path() / "layout.ini").string(); }
    void Enter(CNewsFrame& f, const char* text)
    {
        f.SymbolBox()->setCurrentText(text);
        QTest::keyClick(f.SymbolBox()->lineEdit(), Qt::Key_Return);
    }
};

} // namespace

TEST_F(NewsFrameFixture, TheFirstWindowStartsFromTheDefaultsAndRequestsOncePerSymbol)
{
    WritePrivateProfileString("News-0", "ServicesFilter", "ab*", shell.file.c_str());
    WritePrivateProfileString("News-0", "HideServices", "0", shell.file.c_str());
    CNewsFrame f(shell, 1);
    EXPECT_EQ(GetPrivateProfileString("News-1", "ServicesFilter", "", shell.file.c_str()), "ab*");
    EXPECT_EQ(f.List().Filter.Services, std::vector<std::string>{"AB*"});
    f.show();
    f.StartUp();
    EXPECT_EQ(shell.registrations, 1);
    ASSERT_EQ(shell.sent, std::vector<std::string>{"79:"}) << "an empty symbol asks for all news";
    EXPECT_TRUE(shell.quotes.empty());
    EXPECT_NE(f.windowTitle().toStdString().find("All News"), std::string::npos) << f.windowTitle().toStdString();
    Enter(f, "IBM");
    Enter(f, "IBM");
    EXPECT_EQ(shell.sent, (std::vector<std::string>{"79:", "79:IBM"})) << "the same symbol again sends nothing";
    EXPECT_EQ(shell.quotes, std::vector<std::string>{"IBM"});

    // A reply for another symbol is dropped; one for IBM lists its rows.
    CNewsHeadlineRplyMsg other;
    other.Key = "MSFT";
    auto* o = new CNewsHeadlineItem;
    o->SeqNo = "1";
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
        i->Time = std::string("0930") + seq + "0";
        mine.ItemList.Add(i);
    }
    f.OnReply(&mine);
    ASSERT_EQ(f.List().Rows().size(), 2u);

    // Choosing a row asks for its story; a late answer for another row is not shown.
    f.Headlines()->selectRow(0);
    EXPECT_EQ(shell.sent.back(), "77:3");
    CNewsStoryRplyMsg late;
    late.SeqNo = "2";
    late.Text = "Old story";
    f.OnReply(&late);
    EXPECT_FALSE(f.Story()->toPlainText().contains("Old story"));
    CNewsStoryRplyMsg story;
    story.SeqNo = "3";
    story.Text = "Head body at https://x.example/a and file:///etc/passwd";
    story.HeadlineLen = 4;
    f.OnReply(&story);
    EXPECT_TRUE(f.Story()->toPlainText().contains("Head\n---\n")) << f.Story()->toPlainText().toStdString();
    emit f.Story()->anchorClicked(QUrl("file:///etc/passwd"));
    emit f.Story()->anchorClicked(QUrl("https://x.example/a"));
    EXPECT_EQ(shell.opened, std::vector<std::string>{"https://x.example/a"}) << "only web links open";
}

TEST_F(NewsFrameFixture, MultiSymbolModeAsksOncePerListedSymbolAndAHandClosedWindowLeavesItsDefaults)
{
    WritePrivateProfileString("News-2", "MultiSym", "1", shell.file.c_str());
    WritePrivateProfileString("News-2", "SymbolList", "IBM,MSFT,", shell.file.c_str());
    auto* f = new CNewsFrame(shell, 2);
    f->show();
    f->StartUp();
    EXPECT_EQ(shell.sent, (std::vector<std::string>{"79:IBM", "79:MSFT"}));
    Enter(*f, "IBM");
    EXPECT_EQ(shell.sent.size(), 2u) << "a listed symbol is not asked again";
    Enter(*f, "DELL");
    EXPECT_EQ(shell.sent.back(), "79:DELL");
    EXPECT_EQ(f->SymbolBox()->count(), 3);
    EXPECT_NE(f->windowTitle().toStdString().find("Symbol List"), std::string::npos);
    f->close();
    delete f;
    EXPECT_EQ(GetPrivateProfileString("News-0", "ShowBothPanes", "", shell.file.c_str()), "1");
    EXPECT_EQ(GetPrivateProfileString("News-0", "SymbolList", "none", shell.file.c_str()), "none")
        << "the defaults keep no symbol list";
    EXPECT_EQ(shell.registrations, 0);
}
