// The filter commands: editing and removing a heading's condition, the save question and its
// answers, Clear and Toggle, and the caption.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/colfilter/PsFilter.h"
#include "FrontEnd/Zari/monitor/filter/TmFilter.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"
#include "tests/FrontEnd/Zari/colfilter/FakeFilterOwner.h"
#include "tests/support/TempWorkDir.h"

namespace {

using namespace tvl::monitor;

class FilterCommands : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeTexts texts;
    tvltest::FakeFilterOwner owner{{"", "Qty", "Symbol (old)", "Acct"}};
    CTmFilter filter{owner, texts};
    void SetUp() override {
        owner.columns = {{6, 1}, {8, 2}, {15, 3}};
        owner.dialog = [](CFilterItem& item) {
            item.m_nKind = 1;
            item.m_nOperator = 3;
            item.m_dNumber = 100;
            return true;
        };
    }
    std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
};

TEST_F(FilterCommands, EditAndRemoveAHeadingsCondition) {
    owner.clickItem = 1;
    filter.EditColumn();
    ASSERT_EQ(owner.dialogs.size(), 1u);
    EXPECT_EQ(owner.dialogs[0].columnType, 1);
    EXPECT_FALSE(owner.dialogs[0].existing);
    EXPECT_EQ(owner.headings[1], "Qty (3 100)");
    EXPECT_TRUE(owner.filtered[1]);
    ASSERT_NE(filter.Find(53), nullptr);  // the twin holds the same condition
    EXPECT_TRUE(filter.Modified);
    EXPECT_EQ(owner.rebuilds, 1);

    // Editing again starts from the stored condition and updates both twins.
    owner.dialog = [](CFilterItem& item) {
        EXPECT_EQ(item.m_dNumber, 100);
        item.m_dNumber = 5;
        return true;
    };
    filter.EditColumn();
    EXPECT_TRUE(owner.dialogs.back().existing);
    EXPECT_EQ(filter.Find(53)->m_dNumber, 5);
    EXPECT_EQ(owner.headings[1], "Qty (3 5)");

    // A symbol column goes to the symbol dialog; Cancel changes nothing.
    owner.clickItem = 2;
    owner.dialog = nullptr;
    filter.EditColumn();
    EXPECT_NE(owner.dialogs.back().heading.find("[symbols]"), std::string::npos);
    EXPECT_EQ(owner.dialogs.back().heading, "Symbol (old) [symbols]");
    EXPECT_EQ(filter.Find(8), nullptr);

    ASSERT_TRUE(filter.WriteFile(Path("f.flt")));
    EXPECT_EQ(filter.LastFileName(), "");  // only a load makes it the last file
    ASSERT_TRUE(filter.Load(Path("f.flt")));
    owner.clickItem = 1;
    filter.RemoveColumn();
    EXPECT_EQ(owner.headings[1], "Qty");
    EXPECT_FALSE(owner.filtered[1]);
    EXPECT_TRUE(filter.Conditions().empty());
    EXPECT_EQ(filter.FileName(), "");  // the last condition gone, the file is forgotten
    EXPECT_EQ(owner.caption, "");
    filter.Modified = false;
    filter.Toggle();  // reloads the last file
    EXPECT_EQ(filter.FileName(), Path("f.flt"));
    EXPECT_NE(filter.Find(6), nullptr);
}

TEST_F(FilterCommands, SaveQuestionAnswers) {
    EXPECT_TRUE(filter.AskSave(true, true));  // not modified
    filter.Modified = true;
    EXPECT_TRUE(filter.AskSave(true, true));  // no file and no conditions: nothing asked
    EXPECT_TRUE(owner.questions.empty());

    filter.AddCondition(6, std::make_unique<CFilterItem>());
    owner.answers = {kAnswerCancel};
    EXPECT_FALSE(filter.AskSave(true, true));
    owner.answers = {kAnswerNo};
    EXPECT_TRUE(filter.AskSave(false, true));
    EXPECT_EQ(owner.questions.back(), "save changes?|no cancel");
    // Yes, then the save dialog cancelled: a caller that can stop does.
    owner.saveOk = false;
    owner.answers = {kAnswerYes};
    EXPECT_FALSE(filter.AskSave(true, true));
    owner.answers = {kAnswerYes};
    EXPECT_TRUE(filter.AskSave(false, true));
    owner.saveOk = true;
    owner.savePath = Path("s.flt");
    owner.answers = {kAnswerYes};
    EXPECT_TRUE(filter.AskSave(true, true));
    EXPECT_EQ(filter.FileName(), Path("s.flt"));
    EXPECT_FALSE(filter.Modified);

    // A named, modified filter is written without a question when not asked.
    filter.Modified = true;
    const std::size_t asked = owner.questions.size();
    EXPECT_TRUE(filter.AskSave(false, false));
    EXPECT_EQ(owner.questions.size(), asked);
    EXPECT_FALSE(filter.Modified);
    filter.Modified = true;
    owner.answers = {kAnswerNo};
    EXPECT_TRUE(filter.AskSave(true, true));
    EXPECT_EQ(owner.questions.back(), "save s.flt?|cancel");
}

TEST_F(FilterCommands, ClearAsksAndCancelKeepsEverything) {
    owner.clickItem = 1;
    filter.EditColumn();
    owner.answers = {kAnswerCancel};
    filter.Clear();
    EXPECT_EQ(filter.Conditions().size(), 2u);
    EXPECT_EQ(owner.headings[1], "Qty (3 100)");
    owner.answers = {kAnswerNo};
    filter.Clear();
    EXPECT_TRUE(filter.Conditions().empty());
    EXPECT_TRUE(filter.Modified);
}

TEST(PositionFilterHeadings, LoadAndClearResetTheHeadings) {
    tvltest::TempWorkDir dir;
    tvltest::FakeFilterOwner owner({"", "Sym (x)", "Qty"});
    owner.filtered[1] = true;
    CPsFilter filter(owner);
    filter.Clear();  // not modified: nothing asked
    EXPECT_EQ(owner.headings[1], "Sym");
    EXPECT_FALSE(owner.filtered[1]);
    EXPECT_TRUE(filter.Modified);
}

} // namespace
