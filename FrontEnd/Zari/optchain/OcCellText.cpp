// The chain cells' texts and colours by column id: prices, sizes, greeks and position values of a
// row's quote record and position links, the in-the-money and alternating backgrounds, highlights.
#include "FrontEnd/Zari/optchain/OcCellText.h"

#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcDates.h"
#include "platform/core/Format.h"

#include <cmath>
#include <cstdlib>

namespace tvl::optchain {

namespace {

// Groups the digits of the absolute value; the sign is dropped, so a caller that can pass
// negatives must show it itself, as OcMoney and OcQty do with parentheses.
std::string Thousands(long long v)
{
    std::string digits = std::to_string(v < 0 ? -v : v);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to come are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5, giving 1,234,567. Testing i first stops a six-digit
        // number from starting with a comma.
        if (i && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// Zero matches neither branch and keeps the text colour the cell already has.
void BySign(OcCellLook& look, double v, Colour pos, Colour neg)
{
    if (v > 0)
        look.Fore = pos;
    else if (v < 0)
        look.Fore = neg;
}

// With FiniteHilite off, highlights are always allowed; with it on, only while the row's counter
// for that mark is above zero. The mark indexes Marks directly, so pass one of the CSwRow
// constants.
bool HiliteRuns(const COcSettings& s, const CSwRow& row, int mark)
{
    return !s.FiniteHilite || row.Marks[static_cast<std::size_t>(mark)] > 0;
}

} // namespace

std::string OcPrice(double v, int decimals) { return Format("%.*f", decimals, v); }

std::string OcSize(int v, bool lots)
{
    if (!lots)
        return std::to_string(v);
    // Whole hundreds are shown as lots, anything else as the raw size with a star: 300 gives 3,
    // while 250 gives 250*.
    return v % 100 == 0 ? std::to_string(v / 100) : std::to_string(v) + "*";
}

std::string OcVolume(long long v) { return Thousands(v); }

std::string OcFixed(double v, int decimals) { return Format("%.*f", decimals, v); }

std::string OcMoney(double v, bool cents)
{
    const double a = std::fabs(v);
    // With cents the whole part is floored, as the fraction is appended separately; without them
    // the amount is rounded to the nearest unit, halves away from zero. So -1234.5 without cents
    // becomes 1235 and is shown as (1,235).
    const long long whole = static_cast<long long>(cents ? std::floor(a) : std::llround(a));
    std::string t = Thousands(whole);
    if (cents)
        t += Format("%.2f", a - static_cast<double>(whole)).substr(1);
    return v < 0 ? "(" + t + ")" : t;
}

std::string OcQty(long long v) { return v < 0 ? "(" + Thousands(v) + ")" : Thousands(v); }

std::string OcTrimmed(double v, int maxDecimals)
{
    std::string t = Format("%.*f", maxDecimals, v);
    // Zeros are stripped only after a decimal point. With maxDecimals 0 the text has none, and 100
    // would otherwise shrink to 1. With three decimals, 2.5 goes from 2.500 to 2.5, and 3 from
    // 3.000 to 3.
    if (t.find('.') != std::string::npos) {
        while (!t.empty() && t.back() == '0')
            t.pop_back();
        if (!t.empty() && t.back() == '.')
            t.pop_back();
    }
    return t;
}

std::string OcStrike(double v)
{
    std::string t = Format("%.6f", v);
    const std::size_t dot = t.find('.');
    // Stops at two decimals, since dot + 3 is the length up to and including the second one: 45
    // becomes 45.00, while 12.125 keeps its third digit.
    while (t.size() > dot + 3 && t.back() == '0')
        t.pop_back();
    return t;
}

// Colours a cell for an up or down tick and leaves it untouched for any other tick character.
// Style 1 draws a framed dark cell, style 3 recolours only the text so the background set earlier
// survives, and every other style value fills the cell with bright green or red.
void ApplyTick(OcCellLook& look, char tick, int style, const COcSettings& s)
{
    if (tick != 'U' && tick != 'D')
        return;
    const bool up = tick == 'U';
    if (style == 1) {
        look.Fore = Rgb(255, 255, 255);
        look.Back = up ? Rgb(0, 64, 0) : Rgb(64, 0, 0);
        look.Frame = true;
        look.FrameColour = up ? Rgb(0, 255, 0) : Rgb(255, 0, 0);
    } else if (style == 3) {
        look.Fore = up ? s.SkinPosColor : s.SkinNegColor;
    } else {
        look.Fore = up ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
        look.Back = up ? Rgb(0, 255, 0) : Rgb(255, 0, 0);
    }
}

// Builds the look of one call or put cell. The background is chosen first, then the text, and a
// tick highlight or the invalid-expiry warning may override the colours last. The row index is not
// checked here, so it must be valid for the model's current rows.
OcCellLook CpCellLook(const COcChainModel& model, int rowIndex, int columnId, const OcFormatOptions& f)
{
    OcCellLook look;
    const COcSettings& s = model.Settings();
    const COcChainRow& row = model.Rows()[static_cast<std::size_t>(rowIndex)];
    // Put columns carry the call column's id plus kPutIdBase, so after the subtraction one switch
    // serves both sides.
    const bool call = columnId < kPutIdBase;
    const int id = call ? columnId : columnId - kPutIdBase;
    const COcRow* opt = call ? row.Call : row.Put;
    if (opt && opt->Quote && model.InTheMoney(opt->Quote->StrikePrice, call))
        look.Back = s.SkinInTheMoneyColor;
    // The in-the-money colour wins over the alternating row colour, which is used only while the
    // background is still the default.
    if (look.Back == kDefaultColour)
        look.Back = model.RowBackColor(rowIndex);
    // A side without a contract or quote still returns its row background, so the striping runs on
    // across the empty cell.
    if (!opt || !opt->Quote)
        return look;
    const CQuoteInfo& q = *opt->Quote;
    // Permitted gates trade-derived texts and Permitted2 the bid and ask ones. The two lambdas
    // below blank only the text and do not touch colours.
    const bool trade = opt->Permitted, quote = opt->Permitted2;
    long long qty = 0;
    const bool hasQty = COcChainModel::PositionQty(*opt, qty);
    // May be null, so the cases that read the underlying's volatility test it first.
    const CQuoteInfo* under = model.Underlying().Quote;
    auto tradeText = [&](std::string t) { return trade ? t : std::string(); };
    auto quoteText = [&](std::string t) { return quote ? t : std::string(); };
    switch (id) {
    case 0:
        look.Text = s.SymRoot ? opt->OptionRoot : opt->Symbol;
        // An invalid expiry replaces whatever background was chosen above, in-the-money included,
        // with black on orange.
        if (!q.ExpiryValid) {
            look.Back = Rgb(255, 128, 0);
            look.Fore = Rgb(0, 0, 0);
        }
        break;
    case 1: {
        std::string t = OcPrice(q.LastPrice, f.Decimals);
        if (f.TickSign && q.LastTick == 'U')
            t = "+ " + t;
        else if (f.TickSign && q.LastTick == 'D')
            t = "- " + t;
        look.Text = tradeText(t);
        if (s.HiliteLast && HiliteRuns(s, *opt, CSwRow::kLast))
            ApplyTick(look, q.LastTick, s.Hilite, s);
        break;
    }
    case 2: look.Text = tradeText(OcSize(q.LastSize, f.Lots)); break;
    case 3: look.Text = quoteText(OcSize(q.BidSize, f.Lots)); break;
    case 4:
        look.Text = quoteText(OcPrice(q.BidPrice, f.Decimals));
        if (s.HiliteBidAsk && HiliteRuns(s, *opt, CSwRow::kBid))
            ApplyTick(look, q.BidTick, s.Hilite, s);
        break;
    case 5:
        look.Text = quoteText(OcPrice(q.AskPrice, f.Decimals));
        if (s.HiliteBidAsk && HiliteRuns(s, *opt, CSwRow::kAsk))
            ApplyTick(look, q.AskTick, s.Hilite, s);
        break;
    case 6: look.Text = quoteText(OcSize(q.AskSize, f.Lots)); break;
    case 7: look.Text = tradeText(OcVolume(q.CumVolume < 0 ? 0 : q.CumVolume)); break;
    case 8: break; // open interest: the quote record carries none yet, so nothing is shown rather than a guess
    // A zero exchange character means no text; without the test the cell would hold a string made
    // of one NUL character.
    case 9: look.Text = quoteText(q.BidExch ? std::string(1, q.BidExch) : std::string()); break;
    case 10: look.Text = quoteText(q.AskExch ? std::string(1, q.AskExch) : std::string()); break;
    case 11:
        if (hasQty) {
            look.Text = OcQty(qty);
            BySign(look, static_cast<double>(qty), s.PositionColor(), s.SkinNegColor);
        }
        break;
    case 12: look.Text = tradeText(OcFixed(q.Delta, 3)); break;
    case 13: look.Text = tradeText(OcFixed(q.Gamma, 3)); break;
    case 14: look.Text = tradeText(OcFixed(q.Theta, 3)); break;
    case 15: look.Text = tradeText(OcFixed(q.Vega, 3)); break;
    case 16: look.Text = tradeText(OcFixed(q.Rho, 3)); break;
    case 17: look.Text = tradeText(OcFixed(q.TheoValue, 3)); break;
    // Volatility is kept as a fraction and shown in percent: 0.253 gives 25.30.
    case 18: look.Text = tradeText(OcFixed(q.ImpliedVol * 100.0, 2)); break;
    case 19:
        if (under) {
            // Mode 1 takes the contract's implied volatility, mode 0 the underlying's server
            // volatility, and any other mode the fixed value from the options. The cell stays
            // blank in all modes when the underlying has no quote.
            const double v = f.VolatilityMode == 1   ? q.ImpliedVol
                             : f.VolatilityMode != 0 ? f.FixedVolatility
                                                     : under->ServerVolatility();
            look.Text = tradeText(OcFixed(v * 100.0, 2));
        }
        break;
    case 20:
    case 26:
    case 29:
        if (hasQty) {
            // The greek is multiplied by the signed position, so a delta of 0.5 on a position of
            // -10 gives -5, shown as (5) in the negative colour when cents are off.
            const double g = id == 20 ? q.Delta : id == 26 ? q.Gamma : q.Theta;
            const double v = g * static_cast<double>(qty);
            look.Text = OcMoney(v, f.Cents);
            BySign(look, v, s.PositionColor(), s.SkinNegColor);
        }
        break;
    case 21: look.Text = tradeText(OcPrice(q.ClosePrice, f.Decimals)); break;
    case 22:
        look.Text = tradeText(f.TrimZeros ? OcTrimmed(q.NetChange, f.Decimals) : OcPrice(q.NetChange, f.Decimals));
        BySign(look, q.NetChange, s.SkinPosColor, s.SkinNegColor);
        break;
    case 23: look.Text = tradeText(OcPrice(q.HighPrice, f.Decimals)); break;
    case 24: look.Text = tradeText(OcPrice(q.LowPrice, f.Decimals)); break;
    case 25:
        if (under)
            look.Text = tradeText(OcFixed(under->ServerVolatility() * 100.0, 2));
        break;
    case 27: look.Text = std::to_string(q.SharesPerContract()); break;
    case 28: look.Text = OcTrimmed(q.ContractMultiplier, 4); break;
    default: break;
    }
    return look;
}

OcCellLook DescCellLook(const COcChainModel& model, int rowIndex, const std::string& invalidText)
{
    OcCellLook look;
    const COcSettings& s = model.Settings();
    const COcChainRow& row = model.Rows()[static_cast<std::size_t>(rowIndex)];
    // The monthly colour needs both the setting and a Cycle of 0; it applies to heading and strike
    // rows alike.
    look.Back = s.ShowMonthly && row.Cycle == 0 ? s.SkinMonthlyColor : s.SkinDescBack;
    look.Fore = s.SkinDescText;
    if (row.Header) {
        look.Text = row.HeadingText;
        // The empty test comes first because find reports an empty string as found at position 0,
        // which would mark every heading as invalid.
        if (!invalidText.empty() && row.HeadingText.find(invalidText) != std::string::npos) {
            look.Back = Rgb(255, 128, 0);
            look.Fore = Rgb(0, 0, 0);
        }
    } else {
        // Takes the strike from the call's quote, then from the put's, and falls back to the row's
        // own Strike when neither side has one.
        const CQuoteInfo* q = row.Call && row.Call->Quote ? row.Call->Quote : row.Put ? row.Put->Quote : nullptr;
        look.Text = OcStrike(q ? q->StrikePrice : row.Strike);
    }
    return look;
}

// Builds the look of one field for the underlying. Its ids are a separate numbering from the
// chain's columns: 0 is the last price here but the symbol there.
OcCellLook L1CellLook(const COcChainModel& model, int id, const OcFormatOptions& f, const std::string& noDividend)
{
    OcCellLook look;
    const COcSettings& s = model.Settings();
    const COcRow& u = model.Underlying();
    if (!u.Quote) {
        // Without a quote the caller is told to draw nothing, unlike a chain cell, which still
        // returns a background.
        look.DrawNothing = true;
        return look;
    }
    const CQuoteInfo& q = *u.Quote;
    const bool trade = u.Permitted, quote = u.Permitted2;
    // Position takes precedence and AcctPosition is only the fallback. With neither, the position
    // and profit fields stay blank.
    const CPositionItemEx* p = u.Position ? u.Position : u.AcctPosition;
    auto tradeText = [&](std::string t) { return trade ? t : std::string(); };
    auto quoteText = [&](std::string t) { return quote ? t : std::string(); };
    switch (id) {
    case 0: {
        std::string t = OcPrice(q.LastPrice, f.Decimals);
        if (f.TickSign && q.LastTick == 'U')
            t = "+ " + t;
        else if (f.TickSign && q.LastTick == 'D')
            t = "- " + t;
        look.Text = tradeText(t);
        if (s.HiliteLast && HiliteRuns(s, u, CSwRow::kLast))
            ApplyTick(look, q.LastTick, s.Hilite, s);
        break;
    }
    case 1: look.Text = tradeText(OcSize(q.LastSize, f.Lots)); break;
    case 2:
        look.Text = tradeText(f.TrimZeros ? OcTrimmed(q.NetChange, f.Decimals) : OcPrice(q.NetChange, f.Decimals));
        BySign(look, q.NetChange, s.SkinPosColor, s.SkinNegColor);
        break;
    case 3:
        look.Text = quoteText(OcPrice(q.BidPrice, f.Decimals));
        if (s.HiliteBidAsk && HiliteRuns(s, u, CSwRow::kBid))
            ApplyTick(look, q.BidTick, s.Hilite, s);
        break;
    case 4:
        look.Text = quoteText(OcPrice(q.AskPrice, f.Decimals));
        if (s.HiliteBidAsk && HiliteRuns(s, u, CSwRow::kAsk))
            ApplyTick(look, q.AskTick, s.Hilite, s);
        break;
    case 5: look.Text = quoteText(OcSize(q.BidSize, f.Lots)); break;
    case 6: look.Text = quoteText(OcSize(q.AskSize, f.Lots)); break;
    case 7: look.Text = tradeText(OcPrice(q.HighPrice, f.Decimals)); break;
    case 8: look.Text = tradeText(OcPrice(q.LowPrice, f.Decimals)); break;
    case 9: look.Text = tradeText(OcVolume(q.CumVolume < 0 ? 0 : q.CumVolume)); break;
    case 10:
        if (p) {
            look.Text = OcQty(p->Position);
            BySign(look, p->Position, s.PositionColor(), s.SkinNegColor);
        }
        break;
    case 11:
    case 12:
    case 13:
        if (p) {
            const double v = id == 11 ? p->RealOwn : id == 12 ? p->OpenProfitOwn : p->TotalProfitOwn;
            look.Text = OcMoney(v, f.Cents);
            // Profits use the skin's positive colour, whereas quantities and position greeks use
            // PositionColor(). The sign is taken from the unrounded value, so a profit of 0.3
            // shown as 0 is still coloured.
            BySign(look, v, s.SkinPosColor, s.SkinNegColor);
        }
        break;
    case 14:
    case 15:
    case 16:
    case 17: {
        // Ids 14 to 17 map to dividend slots 0 to 3. A slot whose amount is not above zero shows
        // the caller's noDividend text in place of date and amount.
        const int i = id - 14;
        const double amount = q.DividendAmount(i);
        look.Text = amount > 0 ? FormatExpiry(q.DividendDate(i)) + " : " + OcTrimmed(amount, 6) : noDividend;
        break;
    }
    case 18: look.Text = std::to_string(q.SharesPerContract()); break;
    case 19:
    case 20:
    case 21: {
        double d = 0, g = 0, t = 0;
        // The totals are used only when the model reports success; otherwise the cell stays blank
        // instead of showing the zeros set above.
        if (model.OptionTotals(d, g, t)) {
            const double v = id == 19 ? d : id == 20 ? g : t;
            look.Text = OcMoney(v, f.Cents);
            BySign(look, v, s.PositionColor(), s.SkinNegColor);
        }
        break;
    }
    default: break;
    }
    return look;
}

} // namespace tvl::optchain
