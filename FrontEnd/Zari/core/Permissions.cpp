// Window and connection look-ups, the window limit, the station's feature permissions in full and
// lite mode, and the rebuild of the price ladders when the station's ladder mode changes.
#include "FrontEnd/Zari/core/GlobalCore.h"

#include <algorithm>

namespace {

constexpr int kPriceLadderKind = 135;

bool Bit(std::uint32_t word, int bit) { return (word >> bit) & 1u; }

} // namespace

bool CGlobalCore::IsWindowOpen(const void* window) const { return FindOpenWindow(window) != nullptr; }

void* CGlobalCore::FindOpenWindow(const void* window) const {
    if (window == nullptr)
        return nullptr;
    for (const auto& w : host_.OpenWindows())
        if (w.Window != nullptr && w.Window == window)
            return w.Window;
    return nullptr;
}

void* CGlobalCore::FindWindowOfType(int kind) const {
    for (const auto& w : host_.OpenWindows())
        if (w.Window != nullptr && w.Kind == kind)
            return w.Window;
    return nullptr;
}

int CGlobalCore::CountOpenWindows(int kind) const {
    const auto windows = host_.OpenWindows();
    const auto clients = host_.ClientConnections();
    const auto frames = std::count_if(windows.begin(), windows.end(),
                                      [kind](const auto& w) { return w.Window != nullptr && w.Kind == kind; });
    const auto satellites =
        std::count_if(clients.begin(), clients.end(), [kind](const auto& c) { return c.ProcessType == kind; });
    return static_cast<int>(frames + satellites);
}

int CGlobalCore::GetMaxWindows() const { return IsLiteMode() ? m_StationCfg.MaxWndPerType : 99999; }

bool CGlobalCore::IsClientConnection(const void* connection) const {
    const auto clients = host_.ClientConnections();
    return connection != nullptr && std::any_of(clients.begin(), clients.end(),
                                                [connection](const auto& c) { return c.Connection == connection; });
}

bool CGlobalCore::IsQuoteConnection(const void* connection) const {
    const auto quotes = host_.QuoteConnections();
    return connection != nullptr && std::any_of(quotes.begin(), quotes.end(),
                                                [connection](const auto& q) { return q.Connection == connection; });
}

char CGlobalCore::GetLiteMode() const { return IsLiteMode() ? m_StationCfg.LiteMode : 0; }

bool CGlobalCore::TestModeFlag(std::uint32_t word, bool liteTest) { return Bit(word, liteTest ? 5 : 14); }

bool CGlobalCore::IsLiteMode() const { return TestModeFlag(m_StationCfg.Features[2], true); }

// Features is word 0, Features3 word 2, Features4 word 3 and Features5 word 4 of the station.
#define TVL_PERMISSION(Name, fullExpr, liteBit)                                                             \
    bool CGlobalCore::Name() const {                                                                        \
        const std::uint32_t* f = m_StationCfg.Features;                                                     \
        return IsLiteMode() ? Bit(f[2], liteBit) : (fullExpr);                                              \
    }
TVL_PERMISSION(IsBasketAllowed, true, 1)
TVL_PERMISSION(IsOptionsEnabled, Bit(f[0], 20), 2)
TVL_PERMISSION(IsFuturesEnabled, Bit(f[0], 12), 3)
TVL_PERMISSION(HasFeatureBit27, Bit(f[0], 27), 4)
TVL_PERMISSION(IsLevelOneAllowed, true, 21)
TVL_PERMISSION(IsLevelTwoAllowed, true, 22)
TVL_PERMISSION(IsMiniOeAllowed, true, 23)
TVL_PERMISSION(IsStockWatchAllowed, true, 24)
TVL_PERMISSION(IsTasAllowed, true, 25)
TVL_PERMISSION(IsChartAllowed, true, 26)
TVL_PERMISSION(IsStockChartAllowed, true, 27)
TVL_PERMISSION(IsImbMonAllowed, true, 28)
TVL_PERMISSION(IsMdxAllowed, true, 29)
#undef TVL_PERMISSION

// The automation interface. The first entitlement word overrides the station's feature bit when
// its 0x20 is set: then its 0x1 alone decides (so a trader the server refuses automation is
// refused it whatever the feature words say).
bool CGlobalCore::IsApiEnabled() const {
    const std::uint32_t word1 = m_TraderEntitlement[0];
    if (word1 & 0x20u)
        return (word1 & 0x1u) != 0;
    const std::uint32_t* f = m_StationCfg.Features;
    return IsLiteMode() ? Bit(f[2], 0) : Bit(f[0], 4);
}

// Market data through automation: the interface itself, the station's feature bit, and bit 0x8 of
// the third entitlement word.
bool CGlobalCore::IsMarketDataApiEnabled() const {
    return IsApiEnabled() && IsApiQuotesEnabled() && (m_TraderEntitlement[2] & 0x8u) != 0;
}

bool CGlobalCore::IsDeskAllowed() const { return Bit(m_StationCfg.Features[4], 0); }
bool CGlobalCore::IsAlgoHotkeysEnabled() const { return Bit(m_StationCfg.Features[4], 1); }
bool CGlobalCore::IsApiQuotesEnabled() const { return Bit(m_StationCfg.Features[4], 3); }

void CGlobalCore::RebuildPriceLadders() {
    const bool mode = Bit(m_StationCfg.Features[3], 24);
    const bool previous = m_bPriceLadderMode;
    m_bPriceLadderMode = mode;
    if (mode == previous)
        return;
    int& counter = WindowInstanceCounter(kPriceLadderKind);
    counter = 0;
    // The list is taken once: the ladders opened here are not met again.
    for (const auto& w : host_.OpenWindows()) {
        if (w.Window == nullptr || w.Kind != kPriceLadderKind)
            continue;
        ++counter;
        host_.SaveAndCloseWindow(w.Window, counter);
        host_.OpenPriceLadder();
    }
}
