// The alert record (its line form and the three condition tests), the add/edit form's checks and
// the pop-up's rows, without any window.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/alerts/model/Alert.h"
#include "FrontEnd/Zari/alerts/model/AlertForm.h"
#include "FrontEnd/Zari/alerts/model/AlertTexts.h"
#include "FrontEnd/Zari/alerts/model/PopupRows.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"

using namespace tvl::alerts;

namespace {

CAlert Last(int op, double value) {
    CAlert a;
    a.Active = true;
    a.Operator1 = op;
    a.Value1 = value;
    a.ChangeUnit1 = (op == 2 || op == 3) ? 0 : -1;
    return a;
}

CQuoteInfo Quote(double last, double bid, double ask, double close) {
    CQuoteInfo q;
    q.LastPrice = last;
    q.BidPrice = bid;
    q.AskPrice = ask;
    q.ClosePrice = close;
    q.PriceDisplay = 12;
    return q;
}

TEST(AlertRecord, EncodesTheDocumentedLineAndReadsItBack) {
    CAlert a = Last(0, 100);
    a.AlertId = 7;
    a.Symbol = "ABC";
    a.Message = "test";
    a.NotifyFlags = 5;
    a.TriggerOnce = true;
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
    EXPECT_FALSE(a.Decode("1=5~2=1~xyz~6=1~"));
    EXPECT_EQ(a.AlertId, 5);
    EXPECT_TRUE(a.Active);
    EXPECT_EQ(a.PriceField1, 2);
    struct Case { const char* text; bool ok; bool once; };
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
    chgUnit.ChangeUnit1 = -1;
    CAlert badSecond = Last(0, 0);
    badSecond.Join = 0;
    badSecond.PriceField2 = 5;
    CAlert orAsk = Last(0, 200);
    orAsk.Join = 1;
    orAsk.PriceField2 = 2;
    orAsk.Operator2 = 1;
    orAsk.Value2 = 10.5;
    CAlert ignored = Last(0, 10);
    ignored.PriceField2 = 9;  // Join -1: not looked at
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
    EXPECT_TRUE(Last(3, 0.5).TestSpread(&spread));

    CAlert2Msg msg;
    msg.PriceFlags = 0x1;     // a high: its price is given
    msg.AlertTypes[0] = 0x2;  // a 52-week one
    msg.Price20 = 1.0;
    EXPECT_FALSE(Last(0, 0).TestAlert2Msg(msg));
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
    EXPECT_EQ(a.GetConditionText(true, AlertText), "Last >= 100 AND\nBid Event New Low");
    a.NotifyFlags = 7;
    EXPECT_EQ(a.GetNotifyText(AlertText), "Popup, Beep, Sound");
}

TEST(AlertFormChecks, RefuseInOrderWithTheControlToFocus) {
    auto spreadNamed = [](const std::string& s) { return s == "SPR"; };
    auto form = [] {
        AlertForm f;
        f.Symbol = "IBM";
        f.First.Operator = 0;
        f.First.ValueText = "100";
        return f;
    };
    struct Case { std::function<void(AlertForm&)> edit; int error; int focus; };
    const Case cases[] = {
        {[](AlertForm& f) { f.Symbol = " [ ] "; }, 2664, kCtlSymbol},
        {[](AlertForm& f) { f.Symbol = "IB~M"; }, kTextTildeInSymbol, kCtlSymbol},
        {[](AlertForm& f) { f.Message = "a|b"; }, 2665, kCtlMessage},
        {[](AlertForm& f) { f.First.Field = -1; }, 2666, kCtlField1},
        {[](AlertForm& f) { f.Symbol = "[HIGHS]"; f.First.Field = 1; }, 2667, kCtlField1},
        {[](AlertForm& f) { f.First.Operator = -1; }, 2668, kCtlOp1},
        {[](AlertForm& f) { f.First.ValueText = " "; }, 2669, kCtlValue1},
        {[](AlertForm& f) { f.First.Operator = 2; f.First.Unit = -1; }, 2670, kCtlUnit1},
        {[](AlertForm& f) { f.First.Operator = 4; }, 2671, kCtlOp1},
        {[](AlertForm& f) { f.First.PickedEvent = 2; }, 2671, kCtlOp1},
        {[](AlertForm& f) { f.First.PickedEvent = 2; f.First.Operator = 4; f.First.Field = 2; }, 2672, kCtlField1},
        {[](AlertForm& f) { f.Symbol = "[HIGHS]"; }, 2673, kCtlOp1},
        {[](AlertForm& f) { f.Symbol = "SPR"; f.First.PickedEvent = 0; f.First.Operator = 4; }, 2674, kCtlOp1},
        {[](AlertForm& f) { f.Second = true; f.JoinIndex = -1; }, 2675, kCtlJoin},
        {[](AlertForm& f) { f.Second = true; f.Other.Field = -1; }, 2676, kCtlField2},
        {[](AlertForm& f) { f.Second = true; f.Other.ValueText = "1"; }, 2668, kCtlOp2},
        {[](AlertForm& f) { f.Second = true; f.Other.Operator = 1; }, 2669, kCtlValue2},
        {[](AlertForm& f) { f.WavFile = "/snd/a~b.wav"; f.Sound = true; }, kTextTildeInWavFile, kCtlSound},
    };
    for (const Case& c : cases) {
        AlertForm f = form();
        c.edit(f);
        const FormCheck r = CheckForm(f, false, spreadNamed);
        EXPECT_EQ(r.ErrorId, c.error) << f.Symbol;
        EXPECT_EQ(r.FocusCtrl, c.focus) << c.error;
    }
    // A scanner name in brackets with an event picked from the list passes and makes the alert.
    AlertForm f = form();
    f.Symbol = " [HIGHS] ";
    f.First.Operator = 4;
    f.First.PickedEvent = 2;
    f.Popup = true;
    const FormCheck ok = CheckForm(f, true, spreadNamed);
    ASSERT_EQ(ok.ErrorId, 0);
    EXPECT_FALSE(ok.AskNoNotify);
    const CAlert a = MakeAlert(f, ok, 12);
    EXPECT_TRUE(a.ScannerAlert);
    EXPECT_EQ(a.Symbol, "HIGHS");
    EXPECT_EQ(a.Value1, -2);
    EXPECT_EQ(a.NotifyFlags, CAlert::NotifyPopup);
    EXPECT_EQ(FormFromAlert(a).Symbol, "[HIGHS]");
    EXPECT_EQ(FormFromAlert(a).First.PickedEvent, 2);
    // no notification while defaults exist asks first
    f.Popup = false;
    EXPECT_TRUE(CheckForm(f, true, spreadNamed).AskNoNotify);
    EXPECT_FALSE(CheckForm(f, false, spreadNamed).AskNoNotify);
}

TEST(AlertFormChecks, PreviewReadsTheAlertBack) {
    AlertForm f;
    f.Symbol = "IBM";
    f.First.Operator = 0;
    f.First.ValueText = "101.5";
    f.Second = true;
    f.JoinIndex = 1;
    f.Other.Field = 1;
    f.Other.Operator = 3;
    f.Other.ValueText = "2";
    f.Popup = f.Sound = true;
    EXPECT_EQ(PreviewText(f),
              "IBM:  Alert me when Last >= 101.5 OR when Bid Change Down 2 Points, by showing a popup and playing a sound.");
}

TEST(PopupRowsTest, EachTriggerAddsValuesAndEscStepsBack) {
    CAlert a = Last(0, 10);
    CPopupRows rows;
    for (double last : {10.0, 11.0, 12.0}) {
        const CQuoteInfo q = Quote(last, 0, 0, 10.5);
        rows.ShowValues(a, &q, nullptr);
    }
    EXPECT_EQ(rows.Rows[0].LabelId, 3585);
    EXPECT_EQ(rows.Rows[0].Shown(), "12.00");
    EXPECT_EQ(rows.Rows[1].LabelId, 3586);
    EXPECT_EQ(rows.Rows[1].Shown(), "1.50");
    EXPECT_FALSE(rows.Rows[2].Visible);
    EXPECT_TRUE(rows.PopValues());
    EXPECT_EQ(rows.Rows[0].Shown(), "11.00");
    EXPECT_TRUE(rows.PopValues());
    EXPECT_EQ(rows.Rows[1].Shown(), "(0.50)");
    EXPECT_FALSE(rows.PopValues());

    // a second condition on another field: that price in row 2, the change in row 3
    a.Join = 0;
    a.PriceField2 = 2;
    CPopupRows two;
    CQuoteInfo q = Quote(10, 9.9, 10.1, 10);
    two.ShowValues(a, &q, nullptr);
    EXPECT_EQ(two.Rows[1].LabelId, 3588);
    EXPECT_EQ(two.Rows[1].Shown(), "10.10");
    EXPECT_EQ(two.Rows[2].Shown(), "0.00");
    EXPECT_TRUE(two.Rows[2].Visible);
    // without a quote record the labels are set and the rows grow by empty values
    CPopupRows none;
    none.ShowValues(a, nullptr, nullptr);
    EXPECT_EQ(none.Rows[0].LabelId, 3585);
    EXPECT_EQ(none.Rows[0].History.size(), 1u);
    EXPECT_EQ(CPopupRows::Caption(a, nullptr, "Alert"), "Alert");
}

// Where a new pop-up opens: its alert's remembered place, 30 pixels below-right of the last one
// while others are open and that stays on a monitor, else centred on the screen.
TEST(PopupRowsTest, PlacementOfANewPopup) {
    const PopupRect screen{0, 0, 1000, 800};
    const PopupRect last{100, 100, 200, 100};
    const struct {
        std::optional<PopupRect> remembered;
        bool others;
        std::optional<PopupRect> last;
        bool onAMonitor;
        PopupPoint at;
    } cases[] = {
        {PopupRect{5, 6, 45, 54}, true, last, true, {5, 6}},  // the remembered place wins
        {std::nullopt, true, last, true, {130, 130}},         // the cascade
        {std::nullopt, true, last, false, {400, 350}},        // the cascade would leave the monitors
        {std::nullopt, false, last, true, {400, 350}},        // no other pop-up open
        {std::nullopt, true, std::nullopt, true, {400, 350}}, // the last pop-up is gone
    };
    for (const auto& c : cases) {
        int askedX = -1, askedY = -1;
        const PopupPoint at = PlacePopup(c.remembered, c.others, c.last, 200, 100, screen, [&](int x, int y) {
            askedX = x;
            askedY = y;
            return c.onAMonitor;
        });
        EXPECT_EQ(at, c.at) << at.X << "," << at.Y;
        if (c.others && c.last && !c.remembered) {
            EXPECT_EQ(askedX * 10000 + askedY, 309 * 10000 + 209) << "the shifted bottom-right corner is tested";
        }
    }
}

// A scanner alert's rows by the alert's two price fields (join < 0: no second condition), the price
// the message's flags pick, and the caption that keeps its separator without a description.
TEST(PopupRowsTest, ScannerRowsByTheAlertsFields) {
    CAlert2Msg msg;
    msg.Sym = "IBM";
    msg.Price8 = 11.5;
    msg.Price10 = 10.5;
    msg.Price20 = -0.25;
    const struct {
        int first, join, second;
        int labels[3];
        const char* values[3];
        bool thirdRow;
    } cases[] = {
        {0, -1, 0, {3585, 3586, 0}, {"10.50", "(0.25)", ""}, false}, // last only: price, then the change
        {0, 0, 0, {3585, 3586, 0}, {"10.50", "(0.25)", ""}, false},  // both conditions on the last price
        {1, -1, 0, {0, 3586, 0}, {"", "(0.25)", ""}, false},         // a bid alert shows the change only
        {1, 0, 0, {0, 3585, 3586}, {"", "10.50", "(0.25)"}, true},   // a second condition on the last
        {0, 1, 2, {3585, 0, 3586}, {"10.50", "", "(0.25)"}, true},
    };
    for (const auto& c : cases) {
        CAlert a = Last(0, 10);
        a.PriceField1 = c.first;
        a.Join = c.join;
        a.PriceField2 = c.second;
        const CPopupRows rows = ScannerRows(a, msg);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rows.Rows[i].LabelId, c.labels[i]) << c.first << "/" << c.second << " row " << i;
            EXPECT_EQ(rows.Rows[i].Shown(), c.values[i]) << c.first << "/" << c.second << " row " << i;
        }
        EXPECT_EQ(rows.Rows[2].Visible, c.thirdRow);
    }
    CAlert a = Last(0, 10);
    msg.PriceFlags = 0x1;  // the high price is given: the message reports a high
    EXPECT_EQ(ScannerRows(a, msg).Rows[0].Shown(), "11.50");
    EXPECT_EQ(ScannerCaption(a, msg), "IBM - ");
    a.Message = "52-week high";
    EXPECT_EQ(ScannerCaption(a, msg), "IBM - 52-week high");
}

// A quote alert whose two conditions use one price field shows that price and the change, no row 3.
TEST(PopupRowsTest, TwoConditionsOnOneFieldShowPriceAndChange) {
    CAlert a = Last(0, 10);
    a.PriceField1 = a.PriceField2 = 1;
    a.Join = 1;
    const CQuoteInfo q = Quote(10, 9.75, 10.25, 9);
    CPopupRows rows;
    rows.ShowValues(a, &q, nullptr);
    EXPECT_EQ(rows.Rows[0].LabelId, 3587);
    EXPECT_EQ(rows.Rows[0].Shown(), "9.75");
    EXPECT_EQ(rows.Rows[1].LabelId, 3586);
    EXPECT_EQ(rows.Rows[1].Shown(), "1.00");
    EXPECT_FALSE(rows.Rows[2].Visible);
}

} // namespace
