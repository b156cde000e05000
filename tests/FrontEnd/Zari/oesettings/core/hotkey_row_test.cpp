// The hotkey line: reading the documented lines, writing numbers in the "C" form, round trips
// under a comma locale, and malformed fields ending a parse.
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "tests/FrontEnd/Zari/oesettings/core/FixtureTexts.h"

#include "gui/format/ResText.h"

#include <clocale>
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

class HotKeyRowTest : public ::testing::Test {
protected:
    void SetUp() override { hktest::InstallFixtureTexts(); }
    static CHotKeyRow Parsed(const std::string& line)
    {
        CHotKeyRow r;
        r.Parse(line);
        return r;
    }
};

TEST_F(HotKeyRowTest, ReadsTheF1SellLine)
{
    const CHotKeyRow r = Parsed("24=1~1=11000~2=112~3=0~4=2~13=4~5=1000~");
    EXPECT_TRUE(r.Version1);
    EXPECT_EQ(r.CommandId, 11000);
    EXPECT_EQ(r.VirtualKey, 112);
    EXPECT_EQ(r.Action, 2);
    EXPECT_EQ(r.Kind, 4);
    EXPECT_EQ(r.Quantity, 1000);
    EXPECT_EQ(r.RepeatCount, 1);
    EXPECT_EQ(r.SecondQty, -2);
    EXPECT_EQ(r.Symbol, "");
}

TEST_F(HotKeyRowTest, ParseEdgeCases)
{
    struct Case {
        const char* line;
        int quantity, kind, repeat;
        const char* symbol;
    } cases[] = {
        {"1=11000~5=10~", 10, 0, 1, "Current"},       // no version field: keep the window's symbol
        {"24=1~5=10~6=  ~", 10, 0, 1, ""},             // version field: a blank symbol stays empty
        {"5=100~x=3~13=4~", 100, 0, 1, "Current"},     // the letter x ends the parse
        {"5=100~13=~4=1~", 100, 0, 1, "Current"},      // an empty value ends it too
        {"5=100~1234567=4~13=4~", 100, 0, 1, "Current"}, // seven tag digits
        {"5=100~13=4", 100, 0, 1, "Current"},           // no closing "~"
        {"24=1~22=-7~6= IBM ~", 0, 0, 1, "IBM"},        // repeat below 2 becomes 1; symbol trimmed
        {"24=1~22=55~0=9~99=1~5=7~", 7, 0, 55, ""},     // tag 0 and tags above 25 are skipped
        {"24=1~5=12abc~", 12, 0, 1, ""},                // integers stop at the first non-digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const CHotKeyRow r = Parsed(c.line);
        EXPECT_EQ(r.Quantity, c.quantity);
        EXPECT_EQ(r.Kind, c.kind);
        EXPECT_EQ(r.RepeatCount, c.repeat);
        EXPECT_EQ(r.Symbol, c.symbol);
    }
}

TEST_F(HotKeyRowTest, ValueOverTheLimitEndsTheParse)
{
    const std::string longValue(1025, 'A');
    const CHotKeyRow r = Parsed("24=1~5=3~21=" + longValue + "~13=4~");
    EXPECT_EQ(r.Quantity, 3);
    EXPECT_EQ(r.Name, "");
    EXPECT_EQ(r.Kind, 0);
    const CHotKeyRow ok = Parsed("24=1~21=" + std::string(1024, 'B') + "~13=4~");
    EXPECT_EQ(ok.Name.size(), 1024u);
    EXPECT_EQ(ok.Kind, 4);
}

TEST_F(HotKeyRowTest, FormatsTheF3BuyExample)
{
    CHotKeyRow r;
    r.CommandId = 11005;
    r.VirtualKey = 114;
    r.Action = 1;
    r.Quantity = 1000;
    r.Kind = 4;
    r.RepeatCount = 1;
    r.LimitBase = "MKT";
    r.Account = r.Destination = r.Tif = r.Currency = "Default";
    EXPECT_EQ(r.Format(), "24=1~25=0~1=11005~2=114~3=0~4=1~5=1000~13=4~14=0~9=0~8=0.0000~19=0.0000~"
                          "16=0~17=-2~20=0.0000~22=1~7=MKT~11=Default~10=Default~12=Default~23=Default~");
}

TEST_F(HotKeyRowTest, OffsetsKeepFourDecimalsAndTheirSign)
{
    CHotKeyRow r = Parsed("24=1~8=-0.05~19=0~20=0.125~");
    EXPECT_DOUBLE_EQ(r.LimitOffset, -0.05);
    const std::string line = r.Format();
    EXPECT_NE(line.find("8=-0.0500~"), std::string::npos) << line;
    EXPECT_NE(line.find("19=0.0000~"), std::string::npos) << line;
    EXPECT_NE(line.find("20=0.1250~"), std::string::npos) << line;
}

TEST_F(HotKeyRowTest, RoundTripUnderACommaLocaleLeavesTheProcessLocale)
{
    const char* comma = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!comma)
        comma = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    const std::string before = std::setlocale(LC_ALL, nullptr);
    CHotKeyRow r;
    r.CommandId = 12999;
    r.VirtualKey = 65;
    r.Modifiers = 4 | 8;
    r.Kind = 4;
    r.LimitOffset = 1.25;
    r.StopOffset = -2.5;
    r.PriceStep = 0.01;
    r.RepeatCount = 1;
    r.IsAlgo = true;
    r.Symbol = " MSFT ";
    r.Strategy = "VWAP";
    r.Name = "Buy dip";
    const std::string line = r.Format();
    EXPECT_NE(line.find("8=1.2500~"), std::string::npos) << line;
    CHotKeyRow back;
    back.Parse(line);
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
    EXPECT_EQ(back.Format(), line);
    EXPECT_DOUBLE_EQ(back.StopOffset, -2.5);
    EXPECT_EQ(back.Modifiers, 12);
    EXPECT_TRUE(back.IsAlgo);
    EXPECT_EQ(back.Symbol, "MSFT");
    std::setlocale(LC_ALL, "C");
}

TEST_F(HotKeyRowTest, OrderTypeTextsBothWays)
{
    for (int code = 1; code <= 10; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(CHotKeyRow::OrderTypeFromText(CHotKeyRow::OrderTypeText(code)), code);
    }
    EXPECT_EQ(CHotKeyRow::OrderTypeText(0), "");
    EXPECT_EQ(CHotKeyRow::OrderTypeFromText("nothing"), 0);
    EXPECT_EQ(CHotKeyRow::OrderTypeFromText(""), 0);
}

// A row saved in one language and read in another: the file keeps the keep and default markers
// in the words of the language it was saved in, and they read as the loaded language's markers;
// a symbol, name or strategy that merely looks like one stays as written.
TEST_F(HotKeyRowTest, MarkersSavedInAnotherLanguageReadAsTheLoadedOnes)
{
    const std::map<int, std::vector<std::string>> every = {{6101, {"Current", "Atual", "当前"}},
                                                           {2600, {"Default", "Padrão", "默认"}}};
    SetGuiResTextLoader([](int id) { return id == 6101 ? "Atual" : id == 2600 ? "Padrão" : std::string(); });
    SetGuiResTextLanguagesLoader([&every](int id) {
        const auto it = every.find(id);
        return it == every.end() ? std::vector<std::string>{} : it->second;
    });
    struct Restore {
        ~Restore()
        {
            SetGuiResTextLanguagesLoader(nullptr);
            hktest::InstallFixtureTexts();
        }
    } restore;
    for (const char* line : {"24=1~6=Current~7=Current~18=Current~11=Default~10=Default~12=Current~23=Default~",
                             "24=1~6=当前~7=当前~18=当前~11=默认~10=默认~12=当前~23=默认~",
                             "24=1~6=Atual~7=Atual~18=Atual~11=Padrão~10=Padrão~12=Atual~23=Padrão~"}) {
        SCOPED_TRACE(line);
        const CHotKeyRow r = Parsed(line);
        EXPECT_EQ(r.Symbol, "Atual");
        EXPECT_EQ(r.LimitBase, "Atual");
        EXPECT_EQ(r.StopBase, "Atual");
        EXPECT_EQ(r.Destination, "Padrão");
        EXPECT_EQ(r.Account, "Padrão");
        EXPECT_EQ(r.Tif, "Atual");
        EXPECT_EQ(r.Currency, "Padrão");
    }
    const CHotKeyRow plain = Parsed("24=1~6=CURRENT~7=(Bid)~11=NYSE~10=DEMO-CASH~15=Default~21=Current~");
    EXPECT_EQ(plain.Symbol, "CURRENT");
    EXPECT_EQ(plain.LimitBase, "(Bid)");
    EXPECT_EQ(plain.Destination, "NYSE");
    EXPECT_EQ(plain.Account, "DEMO-CASH");
    EXPECT_EQ(plain.Strategy, "Default");
    EXPECT_EQ(plain.Name, "Current");
    // A line of the time before the version field gets the loaded language's keep marker.
    EXPECT_EQ(Parsed("1=11000~5=10~").Symbol, "Atual");
}

} // namespace
