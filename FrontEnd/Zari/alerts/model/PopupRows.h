// The alert pop-ups without their widgets: three rows of a label and a value, each value with its
// history (every new trigger adds values, each Esc steps back one), and where a new pop-up opens.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CAlert;
class CAlert2Msg;
class CQuoteInfo;
class CSpreadInfo;

namespace tvl::alerts {

struct PopupRow {
    int LabelId = 0;  // 3585 last or value, 3587 bid, 3588 ask, 3586 change; 0 not set
    bool Visible = true;
    std::vector<std::string> History;
    std::string Shown() const { return History.empty() ? std::string() : History.back(); }
};

class CPopupRows {
public:
    // Adds the values of the alert's latest trigger (a quote alert with its record, a spread alert
    // with its spread).
    void ShowValues(const CAlert& alert, const CQuoteInfo* quote, const CSpreadInfo* spread);
    // Drops the newest entry of each row; true while a row still shows an entry.
    bool PopValues();
    // The caption: the spread's name, or the quote's symbol, with " - " and the description.
    static std::string Caption(const CAlert& alert, const CQuoteInfo* quote, const std::string& templateCaption);
    PopupRow Rows[3];
};

// The rows of a scanner alert's pop-up for one message: the price on a last-price alert, then the
// change in row 2, or in row 3 when a second condition on another field shows the price too.
CPopupRows ScannerRows(const CAlert& alert, const CAlert2Msg& msg);
// The message's symbol, " - " and the alert's description (the separator even without one).
std::string ScannerCaption(const CAlert& alert, const CAlert2Msg& msg);

struct PopupRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const PopupRect&) const = default;
};
struct PopupPoint {
    int X = 0, Y = 0;
    bool operator==(const PopupPoint&) const = default;
};
// The top-left corner of a new alert pop-up of the given size: where its alert's pop-up was last
// closed; else 30 pixels right of and below the last pop-up while others are open and that corner,
// moved 10 pixels, lies on a monitor; else centred on the screen.
PopupPoint PlacePopup(const std::optional<PopupRect>& remembered, bool othersOpen,
                      const std::optional<PopupRect>& lastPopup, int width, int height, const PopupRect& screen,
                      const std::function<bool(int x, int y)>& onAMonitor);

} // namespace tvl::alerts
