// The triggered-alert pop-up without its widgets: three rows of a label and a value, each value
// with its history, so that every new trigger adds values and each Esc steps back one trigger.
#pragma once
#include <string>
#include <vector>

class CAlert;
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

} // namespace tvl::alerts
