// Tests of the alert popups' rules: histories that Esc steps back through, and the placement of a
// new popup (remembered place, 30 px cascade, centred when the cascade leaves the monitors).
#include "FrontEnd/Zari/dialogs/AlertPopupRules.h"

#include <gtest/gtest.h>

using namespace tvl::dialogs;

namespace {

TEST(AlertPopupRules, HistoriesStepBack)
{
    CPopupHistories h;
    for (const char* v : {"1", "2", "3"}) {
        h.Show(0, v);
        h.Show(1, std::string("c") + v);
    }
    EXPECT_EQ(*h.Current(0), "3");
    EXPECT_EQ(h.Current(2), nullptr);
    EXPECT_TRUE(h.Pop());
    EXPECT_EQ(*h.Current(1), "c2");
    EXPECT_TRUE(h.Pop());
    EXPECT_EQ(*h.Current(0), "1");
    EXPECT_FALSE(h.Pop()) << "the third step back closes";
}

TEST(AlertPopupRules, Placement)
{
    const PopupRect screen{0, 0, 1000, 800};
    const PopupRect last{100, 100, 300, 200};
    auto anywhere = [](int, int) { return true; };
    auto nowhere = [](int, int) { return false; };
    struct Case { std::optional<PopupRect> remembered; bool others; std::optional<PopupRect> last; bool onScreen; PopupPlace at; } cases[] = {
        {PopupRect{5, 6, 50, 60}, true, last, true, {5, 6}},
        {std::nullopt, true, last, true, {130, 130}},
        {std::nullopt, true, last, false, {400, 350}},
        {std::nullopt, false, last, true, {400, 350}},
        {std::nullopt, true, std::nullopt, true, {400, 350}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceAlertPopup(c.remembered, c.others, c.last, 200, 100, screen, c.onScreen ? std::function<bool(int, int)>(anywhere) : nowhere),
                  c.at);
}

} // namespace

namespace {

// The market-alert popup's rows by the alert's two price fields (-1: no second condition).
TEST(AlertPopupRules, MarketAlertRowsByTheAlertsFields)
{
    const struct {
        int first, second;
        MarketAlertRows want;
    } cases[] = {
        {0, -1, {{3585, 3586, 0}, {"10.5", "(0.25)", ""}, false}}, // last only: price, then the change
        {0, 0, {{3585, 3586, 0}, {"10.5", "(0.25)", ""}, false}},  // both on the last price
        {1, -1, {{0, 3586, 0}, {"", "(0.25)", ""}, false}},        // a bid alert shows the change only
        {1, 0, {{0, 3585, 3586}, {"", "10.5", "(0.25)"}, true}},   // a second condition on the last
        {0, 2, {{3585, 0, 3586}, {"10.5", "", "(0.25)"}, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarketAlertRowsFor(c.first, c.second, "10.5", "(0.25)"), c.want) << c.first << "/" << c.second;
    EXPECT_EQ(MarketAlertPrice(1.5, 2.5, 0), 2.5);
    EXPECT_EQ(MarketAlertPrice(1.5, 2.5, 3), 1.5);
    EXPECT_EQ(MarketAlertCaption("IBM", ""), "IBM - ");
    EXPECT_EQ(MarketAlertCaption("IBM", "52-week high"), "IBM - 52-week high");
}

} // namespace
