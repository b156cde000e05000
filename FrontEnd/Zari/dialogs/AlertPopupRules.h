// The alert popups' rules without widgets: the per-row histories that Esc steps back through, and
// where a new popup opens (its alert's remembered place, 30 px below-right of the last, or centred).
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tvl::dialogs {

struct PopupRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Three rows of values; every trigger adds one value to the rows it shows.
class CPopupHistories {
public:
    void Clear();
    void Show(int row, const std::string& value);
    // Drops the newest value of every row; true while a row still shows one.
    bool Pop();
    // The value a row shows now; null when it shows none.
    const std::string* Current(int row) const;

private:
    std::array<std::vector<std::string>, 3> m_rows;
};

// The top-left corner of a new popup of the given size.
struct PopupPlace {
    int x = 0, y = 0;
    bool operator==(const PopupPlace&) const = default;
};
PopupPlace PlaceAlertPopup(const std::optional<PopupRect>& remembered, bool othersOpen,
                           const std::optional<PopupRect>& lastPopup, int width, int height, const PopupRect& screen,
                           const std::function<bool(int x, int y)>& onAMonitor);

// A market-alert popup's rows for one trigger: each row's label text id (0: left as it is) and
// value, and whether the third row shows at all.
struct MarketAlertRows {
    std::array<int, 3> labelIds{};
    std::array<std::string, 3> values;
    bool thirdRow = true;
    bool operator==(const MarketAlertRows&) const = default;
};
// The alert's first price field, its second one (secondField < 0: no second condition) and the
// message's price and change as shown: the price on a last-price alert, then the change, in the
// second row, or in the third when a second condition on another field shows the price too.
MarketAlertRows MarketAlertRowsFor(int firstField, int secondField, const std::string& price, const std::string& change);
// The message's price: its first price when bit 0 of its flags is set, else its second.
double MarketAlertPrice(double firstPrice, double secondPrice, int flags);
// The message's symbol, " - " and the alert's description (the separator even without one).
std::string MarketAlertCaption(const std::string& symbol, const std::string& description);

} // namespace tvl::dialogs
