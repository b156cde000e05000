// The alert record: its line form, the three condition tests and the condition and notify texts,
// without any window.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "tests/FrontEnd/Zari/records/AlertFixtures.h"

using namespace tvl::alerts;

namespace {

using tvltest::alerts::Last;
using tvltest::alerts::Quote;

// Builds alerts with Last and market data as a quote, a spread or a scanner message, then checks
// what the record answers. An alert goes out through Encode and comes back through Decode, while
// TestQuote, TestSpread and TestAlert2Msg decide whether it fires. The operator codes read from
// the cases: 0 is at or above, 1 at or below, 2 a change up, 3 a change down and 4 an event named
// by the value. The tests build their own records, so they can run in any order.
TEST(AlertRecord, EncodesTheDocumentedLineAndReadsItBack) {
    CAlert a = Last(0, 100);
    a.AlertId = 7;
    a.Symbol = "ABC";
    a.Message = "test";
    a.NotifyFlags = 5;
    a.TriggerOnce = true;
    // Pins ids as well as order: id 8 carries Value1 (100) and id 15 NotifyFlags (5). A changed id
    // would make lines that are already stored read differently.
    const std::string line = "1=7~2=1~3=ABC~4=test~6=0~7=0~8=100~9=-1~10=-1~11=0~12=0~13=0~14=-1~15=5~16=0~17=1~18=0~19=0~22=1~";
    EXPECT_EQ(a.Encode(), line);
    CAlert b;
    EXPECT_TRUE(b.Decode(line));
    EXPECT_EQ(b.Encode(), line);
    // an empty message leaves id 4 out; 2.5 keeps no trace of its nudge; negatives are nudged too
    a.Message.clear();
    a.Value1 = 2.5;
    a.Value2 = -0.1;
    EXPECT_EQ(a.Encode().find("~4="), std::string::npos);
    EXPECT_NE(a.Encode().find("~8=2.5~"), std::string::npos);
    EXPECT_NE(a.Encode().find("~13=-0.1~"), std::string::npos);
}

TEST(AlertRecord, DecodeStopsAtAMalformedFieldAndDefaultsTheOneShotFlag) {
    CAlert a;
    a.PriceField1 = 2;
    // "xyz" has no equals sign, so reading ends there with false. Ids 1 and 2 are already applied,
    // and the 6=1 behind the bad field is not, so PriceField1 keeps its preset 2.
    EXPECT_FALSE(a.Decode("1=5~2=1~xyz~6=1~"));
    EXPECT_EQ(a.AlertId, 5);
    EXPECT_TRUE(a.Active);
    EXPECT_EQ(a.PriceField1, 2);
    struct Case { const char* text; bool ok; bool once; };
    // TriggerOnce ends up true unless the text says 18=1 or 22=0, even when decoding fails. A last
    // field without its closing ~ and a seven-digit id are both refused; an unknown id such as 99
    // is passed over.
    for (const Case& c : {Case{"1=1~", true, true}, Case{"1=1~18=1~", true, false}, Case{"1=1~22=0~", true, false},
                          Case{"", true, true}, Case{"1=1~2=1", false, true}, Case{"1234567=1~", false, true},
                          Case{"99=7~1=3~1=4~", true, true}}) {
        CAlert d;
        EXPECT_EQ(d.Decode(c.text), c.ok) << c.text;
        EXPECT_EQ(d.TriggerOnce, c.once) << c.text;
    }
    CAlert twice;
    twice.Decode("1=3~1=4~");
    EXPECT_EQ(twice.AlertId, 4);  // the later value wins
}

TEST(AlertRecord, QuoteTestsKeepTheirToleranceAndRules) {
    const COldAlertValues old{};
    struct Case { CAlert alert; CQuoteInfo quote; bool fires; const char* what; };
    CAlert chgUnit = Last(2, 1);
    // Last gives operator 2 a unit of 0, so it is overwritten here. The change of 10 in the table
    // would otherwise meet the value 1.
    chgUnit.ChangeUnit1 = -1;
    CAlert badSecond = Last(0, 0);
    // Join 0 means AND. The first condition holds (10 >= 0), so the refusal can come only from the
    // second field.
    badSecond.Join = 0;
    badSecond.PriceField2 = 5;
    CAlert orAsk = Last(0, 200);
    // Join 1 means OR. The last price 10 misses 200, so the alert fires through its second half,
    // an ask of 10.5 at or below 10.5.
    orAsk.Join = 1;
    orAsk.PriceField2 = 2;
    orAsk.Operator2 = 1;
    orAsk.Value2 = 10.5;
    CAlert ignored = Last(0, 10);
    ignored.PriceField2 = 9;  // Join -1: not looked at
    // The first rows bracket the tolerance: 5e-11 under the limit still fires, 2e-10 under does
    // not. Changes are measured from the close, so 11 against 10 is up by 1, and 9.5 is down by
    // only 0.5.
    const Case cases[] = {
        {Last(0, 10), Quote(10, 0, 0, 9), true, "equal fires"},
        {Last(0, 10), Quote(10 - 5e-11, 0, 0, 9), true, "within tolerance"},
        {Last(0, 10), Quote(10 - 2e-10, 0, 0, 9), false, "below tolerance"},
        {Last(1, 10), Quote(10.0000000001, 0, 0, 9), true, "at or below within tolerance"},
        {Last(2, 1), Quote(11, 0, 0, 10), true, "change up by 1"},
        {Last(3, 1), Quote(9.5, 0, 0, 10), false, "change down by 0.5 only"},
        {chgUnit, Quote(20, 0, 0, 10), false, "change with a unit not 0"},
        {badSecond, Quote(10, 0, 0, 9), false, "AND with an unknown second field"},
        {orAsk, Quote(10, 9, 10.5, 9), true, "OR on the ask"},
        {ignored, Quote(10, 0, 0, 9), true, "no second condition"},
        {Last(7, 10), Quote(10, 0, 0, 9), false, "unknown operator"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.alert.TestQuote(c.quote, old), c.fires) << c.what;
}

TEST(AlertRecord, EventsFireOnlyWhenTheMarkMoved) {
    COldAlertValues old;
    old.High = 10;
    old.Low = 5;
    old.High52 = 20;
    old.Low52 = 1;
    CQuoteInfo q = Quote(10, 0, 0, 9);
    q.HighPrice = 10;
    q.LowPrice = 5;
    q._52WeekHigh = 20;
    q._52WeekLow = 1;
    // The quote equals the old marks here, so a mark that is merely reached again must not fire.
    // Code -4 appears in this loop alone, as a code that names no event.
    for (int code : {0, -1, -2, -3, -4})
        EXPECT_FALSE(Last(4, code).TestQuote(q, old)) << code;
    q.HighPrice = 10.01;
    q.LowPrice = 4.99;
    q._52WeekHigh = 20.01;
    q._52WeekLow = 0.99;
    for (int code : {0, -1, -2, -3})
        EXPECT_TRUE(Last(4, code).TestQuote(q, old)) << code;
}

TEST(AlertRecord, SpreadAndScannerTestsRefuseWhatTheyCannotMean) {
    CSpreadInfo spread;
    spread.m_dValue = 1.5;
    spread.m_dChange = -0.5;
    EXPECT_TRUE(Last(0, 1.5).TestSpread(&spread));
    EXPECT_FALSE(Last(0, 1.5).TestSpread(nullptr));
    EXPECT_FALSE(Last(4, 0).TestSpread(&spread));
    // A down change is given as a positive amount: -0.5 meets the value 0.5.
    EXPECT_TRUE(Last(3, 0.5).TestSpread(&spread));

    CAlert2Msg msg;
    msg.PriceFlags = 0x1;     // a high: its price is given
    msg.AlertTypes[0] = 0x2;  // a 52-week one
    msg.Price20 = 1.0;
    EXPECT_FALSE(Last(0, 0).TestAlert2Msg(msg));
    // Any price would satisfy at least one of >= 0 and <= 100, so the two refusals together show
    // that plain price operators are turned down whatever the message holds.
    EXPECT_FALSE(Last(1, 100).TestAlert2Msg(msg));
    EXPECT_TRUE(Last(4, -2).TestAlert2Msg(msg));
    EXPECT_FALSE(Last(4, -3).TestAlert2Msg(msg));
    EXPECT_TRUE(Last(2, 1).TestAlert2Msg(msg));
    CAlert bid = Last(4, 0);
    bid.PriceField1 = 1;
    EXPECT_FALSE(bid.TestAlert2Msg(msg));
}

TEST(AlertRecord, ConditionAndNotifyTexts) {
    CAlert a = Last(0, 100);
    EXPECT_EQ(a.GetConditionText(true, AlertText), "Last >= 100");
    a.Join = 0;
    a.PriceField2 = 1;
    a.Operator2 = 4;
    a.Value2 = -1;
    EXPECT_EQ(a.GetConditionText(false, AlertText), "Last >= 100 AND Bid Event New Low");
    // The first argument only swaps the space after the joining word for a line break, so a single
    // condition reads the same either way.
    EXPECT_EQ(a.GetConditionText(true, AlertText), "Last >= 100 AND\nBid Event New Low");
    a.NotifyFlags = 7;
    EXPECT_EQ(a.GetNotifyText(AlertText), "Popup, Beep, Sound");
}

} // namespace
