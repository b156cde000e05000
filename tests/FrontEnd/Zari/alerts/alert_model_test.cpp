// The add/edit form's checks and the pop-up's rows over the alert record (records/), without any
// window.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/alerts/model/AlertForm.h"
#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/alerts/model/PopupRows.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "tests/FrontEnd/Zari/records/AlertFixtures.h"

using namespace tvl::alerts;

namespace {

using tvltest::alerts::Last;
using tvltest::alerts::Quote;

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
    // The symbol keeps its class in the caption, though the record holds the root apart.
    CAlert nyse = a;
    nyse.Symbol = "IBM.N";
    nyse.Message = "breakout";
    CQuoteInfo ibmN = Quote(10, 9.9, 10.1, 10);
    ibmN.Sym = "IBM";
    ibmN.Market = 'N';
    EXPECT_EQ(CPopupRows::Caption(nyse, &ibmN, "Alert"), "IBM.N - breakout");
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
