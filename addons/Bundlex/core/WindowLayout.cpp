// The rules of the designed window, kept in twips so saved layouts from older installs place the
// same; the widget converts at the screen's resolution.
#include "addons/Bundlex/core/WindowLayout.h"

namespace tvl::bundlex {

namespace {
// Entry n - 1 holds the button at position n, so position 5 has button 17. Each index from 0 to 20
// must occur exactly once, or StackButtons would place one button twice and miss another.
constexpr int kIndexOfPosition[21] = {0, 1, 2, 3, 17, 12, 4, 5, 6, 7, 16, 13, 8, 9, 10, 11, 15, 14, 18, 19, 20};
} // namespace

int ButtonIndexForPosition(int n) { return n >= 1 && n <= 21 ? kIndexOfPosition[n - 1] : -1; }

// Searches the table backwards: button 16 is at position 11 and gives 1, button 18 is at position
// 19 and gives 0. An unknown index also gives 0.
int ButtonColourSide(int index) {
    for (int n = 1; n <= 21; ++n)
        if (kIndexOfPosition[n - 1] == index)
            return n <= 6 || n == 19 ? 0 : n <= 12 || n == 20 ? 1 : 2;
    return 0;
}

void StackButtons(const std::string& flags, ButtonPlaces& buttons) {
    int k = 0;
    for (int n = 1; n <= 21; ++n) {
        const char c = n <= static_cast<int>(flags.size()) ? flags[n - 1] : '\0';
        ButtonPlace& b = buttons[ButtonIndexForPosition(n)];
        if (c == '1') {
            b.visible = true;
            // Only visible buttons advance k, so hidden ones leave no gap: "101" puts the first at
            // 480 and the third at 960. A missing or other flag leaves its button unchanged.
            b.top = 480 + 480.0 * k++;
        } else if (c == '0') {
            b.visible = false;
        }
    }
}

// Width and height are checked separately; one that is too small keeps its last value.
void Resize(ListsLayout& l, double w, double h) {
    if (w - 3120 >= 0) {
        l.stocks.width = w - 3120;
        l.baskets.width = w - 3120;
    }
    if (l.basketsShown) {
        if (h - 3300 >= 0) {
            l.stocks.height = h - 3300;
            l.baskets.top = l.stocks.top + l.stocks.height + 30;
        }
    } else if (h - 1510 >= 0) {
        l.stocks.height = h - 1510;
    }
    l.buttonsLeft = l.stocks.left + l.stocks.width + 105;
}

void ShowBasketInfo(ListsLayout& l, bool shown, double h) {
    l.basketsShown = shown;
    if (shown) {
        if (h - 3300 >= 0)
            l.stocks.height = h - 3300;
        l.baskets.top = l.stocks.top + l.stocks.height + 30;
    } else if (h - 1510 >= 0) {
        l.stocks.height = h - 1510;
    }
}

void ShowBasketButtons(ListsLayout& l, int value) {
    l.quickButtonsShown = value == 1;
    l.basketList.top = l.quickButtonsShown ? 3600 : 720;
    l.basketList.height = l.quickButtonsShown ? 3375 : 6105;
}

} // namespace tvl::bundlex
