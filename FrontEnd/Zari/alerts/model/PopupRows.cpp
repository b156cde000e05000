// The pop-up's rows: which prices a trigger shows, and stepping back through the triggers.
#include "FrontEnd/Zari/alerts/model/PopupRows.h"

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"

namespace tvl::alerts {

namespace {
// Turns an alert and its quote, spread or scanner message into the pop-up's texts and position.
// ShowValues pushes one entry per filled row and PopValues takes entries off again, so Rows
// carries the state between triggers; ScannerRows starts a new set for each message, and the
// captions and PlacePopup depend on their arguments alone. The labels are indexed by price field,
// in the order PriceOf uses: last, bid, ask.
const int kPriceLabels[] = {3585, 3587, 3588};

double PriceOf(const CQuoteInfo& q, int field) {
    return field == 0 ? q.LastPrice : field == 1 ? q.BidPrice : q.AskPrice;
}
} // namespace

void CPopupRows::ShowValues(const CAlert& a, const CQuoteInfo* quote, const CSpreadInfo* spread) {
    const int f1 = a.PriceField1, f2 = a.PriceField2;
    // When both conditions watch the same field, its price is shown once and the change moves up
    // to the second row.
    const bool second = a.Join >= 0 && f2 != f1;
    auto show = [this](int row, int label, const std::string& value) {
        Rows[row].LabelId = label;
        Rows[row].Visible = true;
        Rows[row].History.push_back(value);
    };
    if (a.SpreadAlert) {
        const double v = spread ? spread->m_dValue : 0.0, d = spread ? spread->m_dChange : 0.0;
        // Without a spread an empty text is still pushed, so the row's history grows with each
        // trigger and stepping back stays in line. Quotes below are handled alike.
        if (f1 == 0)
            show(0, 3585, spread ? PriceText(v, -1) : std::string());
        if (second) {
            if (f2 == 0)
                show(1, 3585, spread ? PriceText(v, -1) : std::string());
            show(2, 3586, spread ? ChangeText(d, -1, true) : std::string());
        } else {
            show(1, 3586, spread ? ChangeText(d, -1, true) : std::string());
            Rows[2].Visible = false;
        }
        return;
    }
    if (f1 >= 0 && f1 <= 2)
        show(0, kPriceLabels[f1], quote ? PriceText(PriceOf(*quote, f1), quote->PriceDisplay) : std::string());
    // The change is last price minus close, even for a bid or ask alert: 101.5 against 100 gives
    // 1.5.
    const std::string change =
        quote ? ChangeText(quote->LastPrice - quote->ClosePrice, quote->PriceDisplay, true) : std::string();
    if (second) {
        if (f2 >= 0 && f2 <= 2)
            show(1, kPriceLabels[f2], quote ? PriceText(PriceOf(*quote, f2), quote->PriceDisplay) : std::string());
        show(2, 3586, change);
    } else {
        show(1, 3586, change);
        Rows[2].Visible = false;
    }
}

bool CPopupRows::PopValues() {
    bool any = false;
    for (PopupRow& r : Rows) {
        // pop_back on an empty vector is undefined, so rows without history are skipped. Histories
        // of 2, 2 and 0 entries become 1, 1 and 0 and give true; the next call gives false.
        if (r.History.empty())
            continue;
        r.History.pop_back();
        any = any || !r.History.empty();
    }
    return any;
}

std::string CPopupRows::Caption(const CAlert& a, const CQuoteInfo* quote, const std::string& templateCaption) {
    const std::string suffix = a.Message.empty() ? std::string() : " - " + a.Message;
    // Comes before the quote test because a spread alert's caption needs no quote.
    if (a.SpreadAlert)
        return a.Symbol + suffix;
    if (quote == nullptr)
        return templateCaption;
    // The record holds the root and its class apart; the alert names the symbol with its class
    // ("IBM.N"), so two alerts on one root's classes are told apart.
    const std::string sym = !a.Symbol.empty() ? a.Symbol : quote->Sym;
    return sym + suffix;
}

CPopupRows ScannerRows(const CAlert& a, const CAlert2Msg& msg) {
    CPopupRows rows;
    auto set = [&rows](int row, int label, std::string value) {
        rows.Rows[row].LabelId = label;
        rows.Rows[row].History.push_back(std::move(value));
    };
    const std::string price = PriceText(CAlert::ScannerPrice(msg), -1);
    const std::string change = ChangeText(CAlert::ScannerChange(msg), -1, true);
    if (a.PriceField1 == 0)
        set(0, 3585, price);
    if (a.Join < 0 || a.PriceField2 == a.PriceField1) {
        set(1, 3586, change);
        rows.Rows[2].Visible = false;
        return rows;
    }
    if (a.PriceField2 == 0)
        set(1, 3585, price);
    set(2, 3586, change);
    return rows;
}

std::string ScannerCaption(const CAlert& a, const CAlert2Msg& msg) {
    const std::string& sym = msg.Text3.empty() ? msg.Sym : msg.Text3;
    return sym + " - " + a.Message;
}

PopupPoint PlacePopup(const std::optional<PopupRect>& remembered, bool othersOpen,
                      const std::optional<PopupRect>& last, int width, int height, const PopupRect& screen,
                      const std::function<bool(int, int)>& onAMonitor) {
    if (remembered)
        return {remembered->Left, remembered->Top};
    // A 300 by 200 pop-up on a 1920 by 1080 screen at 0,0 opens at 810,440.
    const PopupPoint centred{screen.Left + (screen.Width - width) / 2, screen.Top + (screen.Height - height) / 2};
    if (!othersOpen || !last)
        return centred;
    // the last pop-up's rectangle shifted by 10; its bottom-right corner must stay on a monitor
    const int left = last->Left + 10, top = last->Top + 10;
    // The -1 gives the last pixel inside the rectangle. A last pop-up of 300 by 200 at 100,100
    // tests 409,309 and places the new one at 130,130. An empty onAMonitor leads to the centred
    // place.
    if (onAMonitor && onAMonitor(left + last->Width - 1, top + last->Height - 1))
        return {left + 20, top + 20};
    return centred;
}

} // namespace tvl::alerts
