// The staged order's text form: the fixed writing order, the nudged rounding, the reader's stops,
// times of day on today's date, and numbers that never follow the user's locale.
#include "FrontEnd/Zari/staging/StagedOrder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <string>

namespace {

std::string FieldOf(const std::string& text, int tag)
{
    const std::string head = std::to_string(tag) + "=";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('~', at);
        const std::string field = text.substr(at, end - at);
        if (field.rfind(head, 0) == 0)
            return field.substr(head.size());
        at = end + 1;
    }
    return "<none>";
}

CTime TodayAt(int h, int m, int s)
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    // The -1 makes mktime work out daylight saving for the requested hour. The flag copied from
    // the present moment could shift the result by an hour on a changeover day.
    tm.tm_isdst = -1;
    return CTime(std::mktime(&tm));
}

} // namespace

TEST(StagedOrderText, AClearedRecordWritesEveryNumberAndOnlyTheDayString)
{
    CStagedOrder o;
    const std::string text = o.Encode();
    // rfind with position 0 is a prefix test. Tags 24 and 33 follow 9 directly, so the order is
    // the writer's own and not numeric.
    EXPECT_EQ(text.rfind("1=0~2=0~3=0~4=0~5=0~6=0~7=0~8=0~9=0~24=0~33=0~", 0), 0u) << text;
    EXPECT_NE(text.find("59=0~60=0~70=0~65=0~67=0~31=0~32=0.0000~10=0.00~11=0.0000~12=0.00~25=0~26=0~43=0.0000~"),
              std::string::npos)
        << text;
    EXPECT_EQ(FieldOf(text, 28), "DAY");
    // Empty strings leave no field at all, because an empty value would end the reading when the
    // text is decoded.
    EXPECT_EQ(FieldOf(text, 13), "<none>");
    EXPECT_EQ(FieldOf(text, 21), "<none>");
    CStagedOrder back;
    // Starting from another value shows that Decode really puts DAY in its place; a leftover GTC
    // would change the second encoding.
    back.TifText = "GTC";
    EXPECT_TRUE(back.Decode(text));
    EXPECT_EQ(back.Encode(), text);
}

TEST(StagedOrderText, RoundTripsAndRoundsAsTheReadersExpect)
{
    struct Case {
        const char* what;
        void (*fill)(CStagedOrder&);
        int tag;
        const char* written;
    };
    // The double nearest 2.675 lies slightly below it, so plain two-place rounding would give
    // 2.67; the expected 2.68 needs the nudge. The negative case shows that -1.005 is not pushed
    // away from zero to -1.01.
    const Case cases[] = {
        {"premium over the half", [](CStagedOrder& o) { o.Premium = 2.675; }, 10, "2.68"},
        {"negative premium", [](CStagedOrder& o) { o.Premium = -1.005; }, 10, "-1.00"},
        {"ratio keeps four", [](CStagedOrder& o) { o.Ratio = 2.675; }, 11, "2.6750"},
        {"rule offset as %.10lg", [](CStagedOrder& o) { o.PriceRuleOffset = 0.05; }, 25, "0.05"},
        {"end time of day", [](CStagedOrder& o) { o.EndTime = TodayAt(15, 30, 0); }, 22, "153000"},
        {"a string", [](CStagedOrder& o) { o.Sym = "XYZ.B"; }, 17, "XYZ.B"},
    };
    for (const Case& c : cases) {
        CStagedOrder o;
        c.fill(o);
        const std::string text = o.Encode();
        EXPECT_EQ(FieldOf(text, c.tag), c.written) << c.what;
        CStagedOrder back;
        EXPECT_TRUE(back.Decode(text)) << c.what;
        // Texts are compared, not records, since rounding loses digits: 2.675 comes back as 2.68,
        // which must then encode to the same text again.
        EXPECT_EQ(back.Encode(), text) << c.what;
    }
    CStagedOrder o;
    o.EndTime = TodayAt(15, 30, 0);
    CStagedOrder back;
    ASSERT_TRUE(back.Decode(o.Encode()));
    EXPECT_TRUE(back.StartTime.IsZero());
    // The field holds only "153000", so the reader has to supply the date itself, and it takes
    // today's.
    EXPECT_EQ(back.EndTime.GetTime(), TodayAt(15, 30, 0).GetTime());
}

TEST(StagedOrderText, TheReaderStopsAtAMalformedFieldAndSkipsUnknownTags)
{
    struct Case {
        const char* text;
        bool whole;
        int qty;
        std::string sym;
    };
    // Each row starts with a good quantity to show that fields read before a stop are kept even
    // though Decode returns false, while the symbol after it stays empty.
    const Case cases[] = {
        {"2=5~99=x~17=IBM~", true, 5, "IBM"},        // an unknown tag is skipped
        {"2=5~17=~14=A~", false, 5, ""},             // an empty value ends the reading
        {"2=5~1234567=1~17=IBM~", false, 5, ""},     // seven tag digits end it
        {"2=5~17=IBM", false, 5, ""},                // no closing "~"
        {"2=5~x=1~17=IBM~", false, 5, ""},           // no tag digits
        {"2=-7abc~", true, -7, ""},                  // integers read leniently
    };
    for (const Case& c : cases) {
        CStagedOrder o;
        EXPECT_EQ(o.Decode(c.text), c.whole) << c.text;
        EXPECT_EQ(o.Qty, c.qty) << c.text;
        EXPECT_EQ(o.Sym, c.sym) << c.text;
    }
    CStagedOrder o;
    // The second and third arguments are a destination to replace and its replacement: ISLD
    // becomes INET, and ARCA, which does not match, passes unchanged.
    EXPECT_TRUE(o.Decode("18=ISLD~", "ISLD", "INET"));
    EXPECT_EQ(o.Dest, "INET");
    EXPECT_TRUE(o.Decode("18=ARCA~", "ISLD", "INET"));
    EXPECT_EQ(o.Dest, "ARCA");
}

TEST(StagedOrderText, ATildeInAValueIsRefusedRatherThanWrittenAsAnotherField)
{
    CStagedOrder o;
    // Written as it stands, this account would read back as "A" followed by a second quantity
    // field, 2=999.
    o.Acct = "A~2=999";
    std::string text = "untouched";
    EXPECT_FALSE(o.Encode(text));
    // A refused encoding leaves the caller's string as it was, with no half-written order in it.
    EXPECT_EQ(text, "untouched");
    o.Acct = "A\n";
    EXPECT_FALSE(o.Encode(text));
}

TEST(StagedOrderText, NumbersUseAPointWhateverTheLocale)
{
    const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!set)
        set = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    CStagedOrder o;
    o.Premium = 1.25;
    o.PriceRuleAux = 10.5;
    const std::string text = o.Encode();
    CStagedOrder back;
    const bool whole = back.Decode(text);
    // The locale belongs to the whole process, so it is put back before any check runs and later
    // tests see the C locale again.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(FieldOf(text, 10), "1.25");
    EXPECT_EQ(FieldOf(text, 26), "10.5");
    EXPECT_TRUE(whole);
    EXPECT_DOUBLE_EQ(back.PriceRuleAux, 10.5);
    if (!set)
        GTEST_SKIP() << "no comma-decimal locale installed; the point was checked in the C locale only";
}
