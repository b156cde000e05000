// What the settings load and the savers need of the main window: its two lists' widths and column
// positions, and the parts the settings show or hide. The window fills it; tests give a plain one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::bundlex {

class BasketWindowParts {
public:
    virtual ~BasketWindowParts() = default;
    // Widths in twips of stock column n (1 to 20) and basket column n (1 to 13), in the lists' own
    // column order.
    virtual double StockColumnWidth(int n) const = 0;
    virtual void SetStockColumnWidth(int n, double twips) = 0;
    virtual double BasketColumnWidth(int n) const = 0;
    virtual void SetBasketColumnWidth(int n, double twips) = 0;
    // The display position (from 1) of column n.
    virtual int StockColumnPosition(int n) const = 0;
    virtual int BasketColumnPosition(int n) const = 0;
    // The display position of every column, column 1 first; each list is 1 to its count once.
    virtual void ApplyColumnOrder(const std::vector<int>& stock, const std::vector<int>& basket) = 0;
    // Shows the order buttons whose flag (of 21) is "1" stacked in flag order, hides those with "0".
    virtual void ApplyButtonsDisplay(const std::string& buttons) = 0;
    // The buy, sell and short colours (OLE colours), or the button face for all when not coloured.
    virtual void ColourOrderButtons(bool coloured, std::int32_t buy, std::int32_t sell, std::int32_t shortColour) = 0;
    // 1 shows the four quick basket buttons, anything else hides them.
    virtual void ShowBasketButtons(std::int16_t value) = 0;
    // Shows or hides the list of sent baskets.
    virtual void ShowBasketInfo(bool shown) = 0;
    // The value panel of "Reserve Qty:".
    virtual void SetReservePanel(const std::string& text) = 0;
    // The names of the saved basket list, in its order.
    virtual std::vector<std::string> SavedBasketNames() const = 0;
};

} // namespace tvl::bundlex
