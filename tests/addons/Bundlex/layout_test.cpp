// The main window's geometry in twips: the order buttons stacked by their flags and the lists and
// buttons following the window's size.
#include "addons/Bundlex/core/WindowLayout.h"

#include <gtest/gtest.h>

using namespace tvl::bundlex;

TEST(WindowLayout, ButtonsStackInFlagOrder) {
    ButtonPlaces places;
    StackButtons(std::string(20, '0') + "1", places);
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(places[i].visible) << i;
    EXPECT_TRUE(places[20].visible);
    EXPECT_EQ(places[20].top, 480);

    StackButtons(std::string(21, '1'), places);
    EXPECT_EQ(places[0].top, 480);    // "BUY BID" first
    EXPECT_EQ(places[17].top, 2400);  // "BUY MOO" fifth
    EXPECT_EQ(places[20].top, 10080); // "SHORT" last
    // A character other than 0 or 1 leaves the button and the stacking alone.
    places[5].top = 7;
    StackButtons("1111111x", places);
    EXPECT_EQ(places[5].top, 7);
    EXPECT_EQ(ButtonColourSide(17), 0);
    EXPECT_EQ(ButtonColourSide(13), 1);
    EXPECT_EQ(ButtonColourSide(20), 2);
}

TEST(WindowLayout, ListsAndButtonsFollowTheWindowSize) {
    ListsLayout l;
    Resize(l, kWindowWidth, kWindowHeight);
    EXPECT_EQ(l.stocks.width, 9975);
    EXPECT_EQ(l.stocks.height, 6075);
    EXPECT_EQ(l.baskets.top, 480 + 6075 + 30);
    const double basketsHeight = l.baskets.height;
    Resize(l, kWindowWidth + 500, kWindowHeight + 1000);
    EXPECT_EQ(l.stocks.height, 7075);
    EXPECT_EQ(l.baskets.top, 480 + 7075 + 30);
    EXPECT_EQ(l.baskets.height, basketsHeight);
    EXPECT_EQ(l.buttonsLeft, 1560 + 10475 + 105);

    ShowBasketInfo(l, false, kWindowHeight);
    EXPECT_EQ(l.stocks.height, kWindowHeight - 1510);
    Resize(l, kWindowWidth, kWindowHeight + 1000);
    EXPECT_EQ(l.stocks.height, kWindowHeight - 510);

    // Too narrow for the lists: their widths stay, the buttons still follow.
    Resize(l, 3000, kWindowHeight);
    EXPECT_EQ(l.stocks.width, 9975);
    EXPECT_EQ(l.buttonsLeft, 1560 + 9975 + 105);

    ShowBasketButtons(l, 0);
    EXPECT_EQ(l.basketList.top, 720);
    EXPECT_EQ(l.basketList.height, 6105);
    ShowBasketButtons(l, 1);
    EXPECT_EQ(l.basketList.top, 3600);
}
