// Drag-and-drop payload: coding order, appending decode, and bounded reading of malformed texts.
#include "gui/payload/DragAndDropInfo.h"

#include <gtest/gtest.h>

using V = std::vector<std::string>;

// Entries are written index by index, each first value followed by the others of the same index.
// The first list sets the number of rounds: "B" has no partner and stands alone, and without first
// values nothing is written.
TEST(DragAndDropInfo, CodesParallelListsByFirst)
{
    CDragAndDropInfo d;
    d.m_lstFirst = {"A", "B"};
    d.m_lstSecond = {"x"};
    EXPECT_EQ(d.IncodeFixString(), "1=A~2=x~1=B~");

    CDragAndDropInfo onlyOthers;
    onlyOthers.m_lstSecond = {"x"};
    onlyOthers.m_lstThird = {"y"};
    EXPECT_EQ(onlyOthers.IncodeFixString(), "");

    CDragAndDropInfo back;
    ASSERT_TRUE(back.DecodeFixString("1=A~2=x~1=B~"));
    EXPECT_EQ(back.m_lstFirst, (V{"A", "B"}));
    EXPECT_EQ(back.m_lstSecond, (V{"x"}));
    EXPECT_TRUE(back.m_lstThird.empty());
    ASSERT_TRUE(back.DecodeFixString("1=A~2=x~1=B~"));
    EXPECT_EQ(back.m_lstFirst, (V{"A", "B", "A", "B"})); // appended, never cleared
}

TEST(DragAndDropInfo, LongPayloadIsNotCut)
{
    CDragAndDropInfo d;
    // Each entry takes six characters plus its digits, "1=ROW7~" being seven, so the text is 70 +
    // 720 + 900 = 1690 characters long, well past the 1023 checked below.
    for (int i = 0; i < 200; ++i)
        d.m_lstFirst.push_back("ROW" + std::to_string(i));
    const std::string text = d.IncodeFixString();
    EXPECT_GT(text.size(), 1023u);
    CDragAndDropInfo back;
    ASSERT_TRUE(back.DecodeFixString(text));
    EXPECT_EQ(back.m_lstFirst, d.m_lstFirst);
}

// Decoding stops at the first malformed field and returns false, but values read before it stay in
// the lists. An empty text counts as success with nothing read.
TEST(DragAndDropInfo, MalformedTextsStopAndKeepWhatWasRead)
{
    struct Case {
        const char* Text;
        bool Ok;
        V First;
    };
    const Case cases[] = {
        {"", true, {}},
        {"1=A~1=~1=B~", false, {"A"}},          // empty value
        {"1=A~1234567=x~", false, {"A"}},       // seven-digit tag
        {"1=A~=x~", false, {"A"}},              // no tag
        {"1=A~1=B", false, {"A"}},              // no closing "~"
        {"9=skip~1=A~", true, {"A"}},           // other tags skipped
        {"1=a~b~", false, {"a"}},               // "~" inside a value cuts it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        CDragAndDropInfo d;
        EXPECT_EQ(d.DecodeFixString(c.Text), c.Ok);
        EXPECT_EQ(d.m_lstFirst, c.First);
    }
    CDragAndDropInfo big;
    // A value of 1025 characters is refused whole: no shortened piece of it reaches the list.
    EXPECT_FALSE(big.DecodeFixString("1=" + std::string(1025, 'x') + "~"));
    EXPECT_TRUE(big.m_lstFirst.empty());
}
