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

} // namespace tvl::dialogs
