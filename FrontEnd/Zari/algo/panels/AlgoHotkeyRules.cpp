// Row values by label and code, as both hotkey kinds read them, and the pending hotkey's clock.
#include "FrontEnd/Zari/algo/panels/AlgoHotkeyRules.h"

#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "gui/format/NumberFormat.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Turns a hotkey row into concrete order values, tests a built order and times the wait for a
// quote. ResolveAlgoHotkey replaces the keep and default labels with the window's values, turns
// action and quantity codes into a side and a share count, and sends price texts through
// WithOffset or FieldWithOffset. CheckAlgoHotkeyOrder stops at the first fact that fails.
// CAlgoPendingHotkey holds one hotkey at a time, from Start until TakeReply, Expired or Clear ends
// the wait.
std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// strtod has to consume the whole text: "12.5" passes, "12.5x" fails. Empty text is refused first,
// because strtod would stop at its terminator and look like a success.
bool IsNumber(const std::string& t, double& v)
{
    if (t.empty())
        return false;
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    return end && *end == 0;
}

// A row's price text with its offset: a number moved by it, a quote label carrying it ("(BID) + .05").
std::string WithOffset(const std::string& base, double offset)
{
    double v = 0;
    if (IsNumber(base, v)) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f", v + offset);
        return buffer;
    }
    if (base.empty())
        return base;
    return PriceAndIncToStr(base, offset);
}

// The price field's text with a row's offset added: a label's own offset and the row's summed.
std::string FieldWithOffset(const std::string& field, double offset)
{
    if (field.find('(') == std::string::npos)
        return WithOffset(field, offset);
    // A field holding "(BID) + .05" with a row offset of .05 is rebuilt from its label with .10,
    // rather than carrying two offsets.
    std::string base;
    double own = 0;
    ParsePriceStr(field, base, own);
    return PriceAndIncToStr(base, own + offset);
}
} // namespace

AlgoHotkeyValues ResolveAlgoHotkey(const CHotKeyRow& row, const AlgoHotkeyWindow& w, bool sending)
{
    AlgoHotkeyValues v;
    const std::string& keep = w.KeepLabel;
    const std::string& def = w.DefaultLabel;
    if (row.Destination == keep)
        v.Dest = w.Dest;
    else if (row.Destination == def)
        v.Dest = w.DefDest;
    else
        v.Dest = row.Destination;
    v.DestChanged = v.Dest != w.Dest;
    v.Strategy = row.Strategy == keep ? w.Strategy : row.Strategy;
    v.StrategyChanged = v.Strategy != w.Strategy;
    v.Acct = row.Account == keep ? w.Acct : row.Account == def ? w.DefAcct : row.Account;

    const int action = row.Action;
    if (action == 0)
        v.Side = 0;
    else if ((action >= 1 && action <= 6) || action == 57) {
        // Index 0 is a filler that is never read, so action 1 gives 'B' and action 6 gives 'P'.
        static constexpr char kSides[] = {0, 'B', 'S', 'T', 'C', 'M', 'P'};
        v.Side = action == 57 ? 'E' : kSides[action];
    } else if (action == 7 || action == 8 || action == 64)
        v.Side = w.Position > 0 ? 'S' : w.Position < 0 ? 'B' : 'T';
    else if (action == 65) {
        v.Side = w.Side;
        v.SideKept = true;
    } else {
        v.Side = sending ? 0 : w.Side;
        v.SideKept = !sending;
    }

    // The tests run in order, so code -1 takes the whole position even under action 8. A short
    // position of -300 counts as 300. A code that no test matches is the quantity itself.
    const int code = row.Quantity;
    if (action == 7 || code == -1)
        v.Qty = std::abs(w.Position);
    else if (action == 8 || code == -4)
        v.Qty = CGlobalCore::HalveQuantity(w.Position, w.RoundLots);
    else if (action == 64 || code == -5)
        v.Qty = CGlobalCore::QuarterQuantity(w.Position, w.RoundLots);
    else if (code == -2)
        v.Qty = w.DefQty;
    else if (code == -3)
        v.Qty = w.Qty;
    else
        v.Qty = code;

    // The default label sends the destination's own default TIF; staged it shows the window's.
    const std::string defTif = sending && w.DestDefaultTif ? w.DestDefaultTif(v.Dest) : w.DefTif;
    v.Tif = row.Tif == keep ? w.Tif : row.Tif == def ? defTif : row.Tif;
    // Order type 10 overrides the row's TIF; only a staging row that keeps the window's TIF
    // escapes it.
    if (row.OrderType == 10 && (sending || row.Tif != keep))
        v.Tif = w.CloLabel;

    // Keep and default prices are taken whole, without the row's offset.
    const std::string base = Trim(row.LimitBase);
    if (base == keep)
        v.Price = w.Price;
    else if (base == def)
        v.Price = w.DefPrice;
    else if (base.find("(Current)") != std::string::npos)
        v.Price = FieldWithOffset(Trim(w.Price), row.LimitOffset);
    else
        v.Price = WithOffset(base, row.LimitOffset);
    return v;
}

AlgoCheck CheckAlgoHotkeyOrder(const AlgoHotkeyOrderFacts& o)
{
    if (o.Side == 0)
        return AlgoCheck::FailId(2888, 1306);
    if (o.Qty <= 0)
        return AlgoCheck::FailId(2881, 1307);
    if (o.Sym.empty())
        return AlgoCheck::FailId(2882, 1008);
    // SWIPE orders skip the price checks. The 1e-10 limit makes a zero or negative price count as
    // missing.
    if (o.Dest != "SWIPE") {
        if (o.PriceType == 5 && o.LmtPrice < 1e-10)
            return AlgoCheck::FailId(2889, 1310);
        if (o.PriceType == 7 && o.StpPrice < 1e-10)
            return AlgoCheck::FailId(2890, 1310);
        if (o.PriceType == 0)
            return AlgoCheck::FailId(2891, 1310);
    }
    if (o.Acct.empty())
        return AlgoCheck::FailId(2884, 1160);
    if (!o.AccountKnown)
        return AlgoCheck::FailId(2885, 1160);
    if (o.Dest.empty())
        return AlgoCheck::FailId(2883, 1162);
    if (o.Strategy.empty())
        return AlgoCheck::Fail("Hotkey order does not contain a strategy.", 1163);
    if (o.Tif == 0 || o.Tif == '?')
        return AlgoCheck::FailId(2887, 1217);
    return AlgoCheck::Pass();
}

// Overwrites a hotkey that is still waiting and restarts the clock.
void CAlgoPendingHotkey::Start(unsigned command, bool sending, const std::string& symbol, Clock::time_point now)
{
    m_bActive = true;
    m_bSending = sending;
    m_nCommand = command;
    m_strSymbol = symbol;
    m_Since = now;
}

// Ends the wait on a match, so a second reply for the same symbol returns false; on a mismatch
// command and sending stay untouched.
bool CAlgoPendingHotkey::TakeReply(const std::string& symbol, unsigned& command, bool& sending)
{
    if (!m_bActive || symbol != m_strSymbol)
        return false;
    m_bActive = false;
    command = m_nCommand;
    sending = m_bSending;
    return true;
}

// A wait of exactly ten seconds already counts as expired.
bool CAlgoPendingHotkey::Expired(Clock::time_point now)
{
    if (!m_bActive || now - m_Since < kWait)
        return false;
    m_bActive = false;
    return true;
}
