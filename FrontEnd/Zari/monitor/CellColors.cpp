// The colour rule of the monitor's cells and the cancel cell's states, free of any drawing.
#include "FrontEnd/Zari/monitor/CellColors.h"

#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"

namespace tvl::monitor {
namespace {

// Works out how a monitor cell looks, as plain values that a painter can apply. OrderCellPaint and
// TradeCellPaint start from the theme's colours and then test their rules in a fixed order, where
// an early return makes a row-wide rule win over the column's own colour. The cancel cell takes a
// second path: CancelState turns hover, order status and the age of the last update into a state,
// and CancelLook turns that into colours. PendingTooLong supplies the age test, and the popup's
// enabling rule shares it.
constexpr Rgb kNotAckedLight{228, 114, 0};
constexpr Rgb kNotAckedDark{255, 169, 83};

Rgb OldDateColor(int theme) {
    if (theme == 100)
        return {64, 255, 64};
    return IsLightTheme(theme) ? Rgb{0, 128, 0} : Rgb{0, 255, 0};
}

bool OtherDay(const std::string& stamp, const std::string& today) {
    // Only the first eight characters count, so today must be in the form YYYYMMDD.
    return stamp.substr(0, 8) != today;
}

bool BuySide(char s) { return s == 'B' || s == 'M'; }
bool SellSide(char s) { return s == 'E' || s == 'P' || s == 'S' || s == 'T'; }

// Side column: buys, shorts ('E', 'T') and sells ('P', 'S').
void SideColumn(char side, const ThemeColors& c, CellPaint& out) {
    if (BuySide(side))
        out.text = c.buy;
    else if (side == 'E' || side == 'T')
        out.text = c.shortSell;
    else if (side == 'P' || side == 'S')
        out.text = c.sell;
}

// Whole-row side colour.
void RowSide(char side, const ThemeColors& c, CellPaint& out) {
    if (BuySide(side))
        out.text = c.buy;
    else if (SellSide(side))
        out.text = c.sell;
}

// Also hands the theme back through c, because the callers need its side colours later.
CellPaint Defaults(const CellPaintInput& in, ThemeColors& c) {
    c = ThemeFor(in.theme);
    CellPaint out;
    out.text = c.text;
    out.background = in.oddRow ? c.odd : c.even;
    return out;
}

bool ForcedHighlight(const CellPaintInput& in) { return in.alwaysHilite && in.selected && !in.frameActive; }

} // namespace

ThemeColors ThemeFor(int theme) {
    // Common values for the numbered themes; each case below replaces only what differs, while
    // default replaces the whole set.
    ThemeColors c{{}, {}, {255, 255, 255}, {80, 80, 80}, {0, 255, 255}, {255, 96, 96}, {255, 128, 255}};
    switch (theme) {
    case 0: c.even = c.odd = {0, 0, 0}; break;
    case 5: c.even = {58, 112, 58}; c.odd = {33, 63, 33}; c.grid = {0, 0, 0}; c.sell = {255, 192, 192}; break;
    case 6: c.even = {0, 64, 0}; c.odd = {0, 0, 0}; c.sell = {255, 192, 192}; break;
    case 7:
    case 11:
        c.even = {255, 255, 255};
        // Themes 7 and 11 differ only here: 11 has no striping.
        c.odd = theme == 7 ? Rgb{224, 224, 224} : Rgb{255, 255, 255};
        c.text = {0, 0, 0};
        c.grid = {192, 192, 192};
        c.buy = {0, 0, 255};
        c.sell = {255, 0, 0};
        c.shortSell = {192, 0, 192};
        break;
    case 8: c.even = {64, 0, 0}; c.odd = {0, 0, 0}; break;
    case 9: c.even = {0, 0, 64}; c.odd = {0, 0, 0}; break;
    default:
        // Theme 100 lands here too; its own colours are chosen where the cells are painted.
        c = {{24, 24, 24}, {12, 12, 12}, {230, 230, 230}, {45, 45, 45}, {88, 184, 254}, {255, 72, 72}, {255, 80, 255}};
        break;
    }
    return c;
}

CellPaint OrderCellPaint(const CTmOrderRow& row, const CellPaintInput& in) {
    ThemeColors c;
    CellPaint out = Defaults(in, c);
    if (row.Item == nullptr)
        return out;
    const COrderUpdateItem& o = *row.Item;
    // The cancel cell is kept out of the row-wide rules below, which would return before its
    // button is set. Placed as the first column, it follows the first column's rules instead.
    const bool cancelCell = in.columnId == 28 && !in.firstColumn;
    // Set before any return, so the font survives the highlight and row colours; only the bold
    // cancel button replaces it.
    if (o.MsgConfirm != 'X' && in.stationType == 'S')
        out.font = CellFont::ItalicInverted;
    if (ForcedHighlight(in) && !in.firstColumn && !cancelCell) {
        out.highlight = true;
        return out;
    }
    // Tested before the side colour, so a row with status 10 shows the partial colour even when
    // both options are on.
    if (in.colorPartial && in.list == kOpenOrders && o.Status == 10 && !cancelCell) {
        out.text = in.partialColor;
        return out;
    }
    if (in.colorBySide && in.list == kOpenOrders && !cancelCell) {
        RowSide(o.Side, c, out);
        return out;
    }
    if (in.firstColumn) {
        if (IsComplexOrder(o)) {
            out.owner = CellOwnerPaint::ExpandBox;
        } else if (IsLegOrder(o)) {
            out.owner = CellOwnerPaint::LegConnector;
        } else {
            out.owner = CellOwnerPaint::FirstColumn;
            // The forced highlight above skips the first column, so its own is decided here, and
            // it also covers a selected row in an active frame.
            out.highlight = in.selected && (in.alwaysHilite || in.frameActive);
        }
        return out;
    }
    switch (in.columnId) {
    case 5: SideColumn(o.Side, c, out); break;
    case 17:
        // The order of tests matters: a missing record id hides the Statused colour, which in turn
        // hides the status colour.
        if (o.RecordId <= 0)
            out.text = IsLightTheme(in.theme) ? kNotAckedLight : kNotAckedDark;
        else if (row.Statused)
            out.text = in.theme == 100 ? Rgb{255, 80, 255} : IsLightTheme(in.theme) ? Rgb{128, 0, 128} : Rgb{255, 0, 255};
        else if (in.statusColor != nullptr)
            out.text = in.statusColor(o.Status, in.theme);
        break;
    case 1:
    case 27:
        if (OtherDay(o.OrderTime, in.today))
            out.text = OldDateColor(in.theme);
        break;
    case 20:
        if (OtherDay(o.UpdateTime, in.today))
            out.text = OldDateColor(in.theme);
        break;
    case 28:
        // The button needs an open quantity and an order that is not a leg, as the popup's cancel
        // does. A cell without a button takes the forced highlight that was skipped for it above.
        if (o.LvsQty > 0 && !IsLegOrder(o)) {
            out.font = CellFont::Bold;
            out.owner = CellOwnerPaint::CancelButton;
        } else if (ForcedHighlight(in)) {
            out.highlight = true;
        }
        break;
    default: break;
    }
    return out;
}

CellPaint TradeCellPaint(const CTmTradeRow& row, const CellPaintInput& in) {
    ThemeColors c;
    CellPaint out = Defaults(in, c);
    if (row.Item == nullptr)
        return out;
    const CTradeUpdateItem& t = *row.Item;
    if (ForcedHighlight(in)) {
        out.highlight = true;
        return out;
    }
    // Trades without ClearFlag share the colours of unacknowledged orders, and this outranks both
    // side and date colours.
    if (!t.ClearFlag) {
        out.text = IsLightTheme(in.theme) ? kNotAckedLight : kNotAckedDark;
        return out;
    }
    if (in.colorBySide && in.list == kTrades) {
        RowSide(t.Side, c, out);
        return out;
    }
    switch (in.columnId) {
    case 52: SideColumn(t.Side, c, out); break;
    case 50:
    case 74:
        if (OtherDay(t.TradeTime, in.today))
            out.text = OldDateColor(in.theme);
        break;
    case 81:
    case 82:
        if (OtherDay(t.OrderTime, in.today))
            out.text = OldDateColor(in.theme);
        break;
    case 71:
        if (OtherDay(t.UpdateTime, in.today))
            out.text = OldDateColor(in.theme);
        break;
    default: break;
    }
    return out;
}

namespace {
// "YYYYMMDDHHMMSS" (or "HHMMSS" of the day of now) read as UTC seconds; -1 when unreadable.
std::time_t StampSeconds(const std::string& stamp, std::time_t now) {
    // Reads n digits from position at; a missing or non-digit character gives -1, which the check
    // further down turns into an unreadable stamp.
    auto digits = [&](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (i >= stamp.size() || stamp[i] < '0' || stamp[i] > '9')
                return -1;
            v = v * 10 + (stamp[i] - '0');
        }
        return v;
    };
    std::tm tm{};
    std::size_t at = 0;
    if (stamp.size() >= 14) {
        tm.tm_year = digits(0, 4) - 1900;
        // tm counts months from 0, so "03" becomes 2, while an unreadable month becomes -2 and
        // fails the check below.
        tm.tm_mon = digits(4, 2) - 1;
        tm.tm_mday = digits(6, 2);
        at = 8;
    } else {
        // A short stamp borrows the UTC day of now, and its hour, minute and second then replace
        // those of now.
        gmtime_r(&now, &tm);
    }
    const int h = digits(at, 2), m = digits(at + 2, 2), s = digits(at + 4, 2);
    if (h < 0 || m < 0 || s < 0 || tm.tm_mday < 0 || tm.tm_mon < 0)
        return -1;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    // timegm takes the fields as UTC; mktime would shift them by the local zone and upset the
    // ten-second comparison.
    return timegm(&tm);
}
} // namespace

bool PendingTooLong(const CTmOrderRow& row, std::time_t serverNow) {
    if (row.Item == nullptr)
        return true;
    const std::time_t at = StampSeconds(row.Item->UpdateTime, serverNow);
    // An update at 09:30:05 is not too long ago at 09:30:14 (9 seconds) but is at 09:30:15. An
    // unreadable stamp counts as too long, so a pending cancel cannot block its row for good.
    return at < 0 || serverNow - at >= 10;
}

// Hover beats every other state. A pending cancel 4 seconds old gives RecentlySent; at 12 seconds
// it gives OrangePending with orangeCxl on and Red with it off. An order with no pending cancel is
// Red at any age.
CancelCellState CancelState(const CTmOrderRow& row, bool hover, bool orangeCxl, std::time_t serverNow) {
    if (hover)
        return CancelCellState::Hover;
    const bool tooLong = PendingTooLong(row, serverNow);
    const bool pendingCancel = row.Item != nullptr && row.Item->Status == 1;
    if (orangeCxl && pendingCancel && tooLong)
        return CancelCellState::OrangePending;
    if (!pendingCancel || tooLong)
        return CancelCellState::Red;
    return CancelCellState::RecentlySent;
}

CancelCellLook CancelLook(CancelCellState state, Rgb cxlColor) {
    constexpr Rgb white{255, 255, 255};
    switch (state) {
    case CancelCellState::Hover: return {{0, 114, 198}, {0, 144, 247}, {0, 144, 247}, white};
    // The only state that uses the caller's colour; the others are fixed.
    case CancelCellState::OrangePending: return {cxlColor, {255, 255, 0}, {0, 0, 0}, white};
    case CancelCellState::Red: return {{255, 0, 0}, {255, 72, 72}, {255, 72, 72}, white};
    case CancelCellState::RecentlySent: return {{192, 192, 0}, {255, 255, 0}, {255, 255, 0}, {0, 0, 0}};
    }
    // Reached only by a value outside the four states.
    return {};
}

} // namespace tvl::monitor
