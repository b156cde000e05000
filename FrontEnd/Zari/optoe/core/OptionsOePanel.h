// A quote panel of the options window (the underlying's or the series'): ten field texts from the
// quote and their highlight colours by tick, change direction and size change.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tvl::optoe {

enum PanelField { kLast, kChange, kPercent, kHigh, kLow, kVolume, kBid, kAsk, kBidSize, kAskSize, kPanelFields };

struct PanelQuote {
    double Last = -1, Change = 0, Percent = 0, High = -1, Low = -1, Bid = -1, Ask = -1;
    long long Volume = -1;
    int BidSize = -1, AskSize = -1;
    char LastTick = '?', BidTick = '?', AskTick = '?';
};

struct PanelColours {
    std::uint32_t Back = 0, Text = 0xE6E6E6;
};

struct PanelFormats {
    std::function<std::string(double)> Price;
    std::function<std::string(double)> Volume;
    // The bid and ask sizes ([General] SizeHundreds: in round lots); unset: the number itself.
    std::function<std::string(int)> Size;
    bool ShowLastTick = false;
    int Decimals = 2;
    // [General] MinPrecision: a change keeps up to six decimals, trailing zeros dropped down to Decimals.
    bool MinPrecision = false;
};

// A net change as the panels and the greeks area show it: "+" above 0, the decimals (more of them
// under MinPrecision), never "-0.00".
std::string ChangeText(double change, int decimals, bool minPrecision);

class COptionsOePanel {
public:
    std::array<std::string, kPanelFields> Texts{};
    std::array<PanelColours, kPanelFields> Colours{};
    std::uint32_t NeutralBack = 0x202020;
    char ChangeDirection = '?';

    // Fills every field; hilite holds the seven "LevelOneHilite" flags.
    void Fill(const PanelQuote& q, const PanelFormats& f, const std::array<bool, 7>& hilite);
    void Clear();

private:
    int m_nShownBidSize = 0, m_nShownAskSize = 0;
    int m_nBidSizeDiff = 0, m_nAskSizeDiff = 0;
};

// The label id of each field.
int PanelLabelId(int field);

} // namespace tvl::optoe
