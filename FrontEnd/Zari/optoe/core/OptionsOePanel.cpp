// Quote panel texts and highlights: bid, ask and last by their ticks, the sizes by their change
// since they were last shown, change and percent change by the direction of the change.
#include "FrontEnd/Zari/optoe/core/OptionsOePanel.h"

#include "platform/core/Format.h"

namespace tvl::optoe {

namespace {
constexpr PanelColours kUp{0x008000, 0xFFFFFF};
constexpr PanelColours kDown{0x000080, 0xFFFFFF};

// Both tick notations come down to U and D; anything else becomes '?', which Fill leaves in the
// neutral colours.
char TickDir(char t) { return t == '+' || t == 'U' ? 'U' : t == '-' || t == 'D' ? 'D' : '?'; }
} // namespace

std::string ChangeText(double change, int decimals, bool minPrecision)
{
    // A negative count would make printf-style formatting ignore the precision and fall back to
    // six decimals.
    decimals = decimals < 0 ? 0 : decimals;
    const int shown = minPrecision ? 6 : decimals;
    std::string t = Format("%.*f", shown, change);
    // Only zeros beyond the wanted decimals may go: with two decimals under MinPrecision 0.125000
    // becomes 0.125, but 0.500000 stops at 0.50.
    for (int removable = shown - decimals; removable > 0 && !t.empty() && t.back() == '0'; --removable)
        t.pop_back();
    // With no decimals wanted, 2.000000 is cut to "2." and the point has to go as well.
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    // A text without a nonzero digit is a zero after rounding and is written anew without a sign:
    // -0.001 at two decimals gives 0.00.
    if (t.find_first_of("123456789") == std::string::npos)
        return Format("%.*f", decimals, 0.0);
    return change > 0 ? "+" + t : t;
}

int PanelLabelId(int field)
{
    static constexpr int kLabels[kPanelFields] = {63000, 63001, 63002, 63003, 63004, 63005, 63006, 63007, 63008, 63009};
    return field >= 0 && field < kPanelFields ? kLabels[field] : 0;
}

void COptionsOePanel::Clear()
{
    Texts.fill({});
    Colours.fill(PanelColours{NeutralBack, 0xE6E6E6});
    // The remembered sizes restart at 0, so the first positive size of the next quote counts as a
    // rise.
    m_nShownBidSize = m_nShownAskSize = m_nBidSizeDiff = m_nAskSizeDiff = 0;
    ChangeDirection = '?';
}

void COptionsOePanel::Fill(const PanelQuote& q, const PanelFormats& f, const std::array<bool, 7>& hilite)
{
    const PanelColours neutral{NeutralBack, 0xE6E6E6};
    // The highlights below only set colours for U and D, so every field has to start neutral or an
    // old highlight would stay.
    Colours.fill(neutral);
    // A negative price means no value and gives an empty text. f.Price and f.Volume must be set
    // whenever there is a value to format; only f.Size has a fallback.
    auto price = [&](double v) { return v < 0 ? std::string() : f.Price(v); };
    Texts[kLast] = price(q.Last);
    if (f.ShowLastTick && !Texts[kLast].empty()) {
        if (q.LastTick == 'D')
            Texts[kLast] = "- " + Texts[kLast];
        else if (q.LastTick == 'U')
            Texts[kLast] = "+ " + Texts[kLast];
    }
    ChangeDirection = q.Change > 0 ? 'U' : q.Change < 0 ? 'D' : '?';
    Texts[kChange] = ChangeText(q.Change, f.Decimals, f.MinPrecision);
    Texts[kPercent] = Format("%.2f%%", q.Percent);
    Texts[kHigh] = price(q.High);
    Texts[kLow] = price(q.Low);
    Texts[kVolume] = q.Volume < 0 ? std::string() : f.Volume(static_cast<double>(q.Volume));
    Texts[kBid] = price(q.Bid);
    Texts[kAsk] = price(q.Ask);
    auto size = [&](int v) { return v < 0 ? std::string() : f.Size ? f.Size(v) : std::to_string(v); };
    Texts[kBidSize] = size(q.BidSize);
    Texts[kAskSize] = size(q.AskSize);

    auto byDir = [&](PanelField field, char dir, bool on) {
        if (on && dir == 'U')
            Colours[field] = kUp;
        else if (on && dir == 'D')
            Colours[field] = kDown;
    };
    // The flags have their own order, not that of PanelField: ask, last, bid, bid size, ask size,
    // change, percent.
    byDir(kAsk, TickDir(q.AskTick), hilite[0]);
    byDir(kLast, TickDir(q.LastTick), hilite[1]);
    byDir(kBid, TickDir(q.BidTick), hilite[2]);
    // The base is the size of the last Fill that had one: 10 then 15 is a rise, and 15 again gives
    // a difference of 0 and the neutral colour. A negative size changes neither the base nor the
    // difference.
    if (q.BidSize >= 0) {
        m_nBidSizeDiff = q.BidSize - m_nShownBidSize;
        m_nShownBidSize = q.BidSize;
    }
    if (q.AskSize >= 0) {
        m_nAskSizeDiff = q.AskSize - m_nShownAskSize;
        m_nShownAskSize = q.AskSize;
    }
    byDir(kBidSize, m_nBidSizeDiff > 0 ? 'U' : m_nBidSizeDiff < 0 ? 'D' : '?', hilite[3]);
    byDir(kAskSize, m_nAskSizeDiff > 0 ? 'U' : m_nAskSizeDiff < 0 ? 'D' : '?', hilite[4]);
    byDir(kChange, ChangeDirection, hilite[5]);
    byDir(kPercent, ChangeDirection, hilite[6]);
}

} // namespace tvl::optoe
