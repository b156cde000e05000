// The main window's geometry in twips without its widgets: the order buttons stacked by their flag
// text, the two lists and the button column following the window's size, the quick-load buttons.
#pragma once
#include <array>
#include <optional>
#include <string>

namespace tvl::bundlex {

// The button (index 0-20) that flag position n (1-21) switches, and its colour: 0 buy, 1 sell, 2 short.
int ButtonIndexForPosition(int n);
int ButtonColourSide(int index);

struct ButtonPlace {
    bool visible = true;
    double top = 0;
};
using ButtonPlaces = std::array<ButtonPlace, 21>;
// Buttons whose flag is "1" show from top 480 down, 480 apart in flag order; "0" hides; any other
// character leaves the button as it was.
void StackButtons(const std::string& flags, ButtonPlaces& buttons);

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
};
struct ListsLayout {
    Rect stocks{1560, 480, 10095, 6495};
    Rect baskets{1560, 7080, 10095, 1695};
    Rect basketList{120, 3480, 1215, 3375};
    double buttonsLeft = 11760;
    bool basketsShown = true;
    bool quickButtonsShown = true;
};
// The window's outer size changed: list widths, the stock list's height, the sent-basket list's
// top and the buttons' left follow; a size a list cannot take leaves that list as it was.
void Resize(ListsLayout& l, double windowWidth, double windowHeight);
// The sent-basket list shown or hidden at the window's height.
void ShowBasketInfo(ListsLayout& l, bool shown, double windowHeight);
// 1 shows the four quick-load buttons; else they hide and the basket list takes their room.
void ShowBasketButtons(ListsLayout& l, int value);

// The designed size of the window and the tops of the quick-load buttons.
inline constexpr double kWindowWidth = 13095, kWindowHeight = 9375;
inline constexpr std::array<double, 4> kLoadButtonTops = {480, 1200, 1920, 2640};

} // namespace tvl::bundlex
