// Pieces that the Level 1 and the mini order entry sections share: the per-window link, focus and
// snap keys walked from one table, the reset flag bits both honour, and the quantity and number forms.
#pragma once
#include <string>

#include "FrontEnd/Zari/level1/core/L1OrderOptions.h"
#include "platform/core/Profile.h"

// The keys of a numbered window that say how it links, takes focus and snaps, in the order they
// are written. Both settings structs hold them under the same member names.
template <class S>
struct CL1LinkKey {
    const char* Key;
    int S::*Member;
};

template <class S>
constexpr CL1LinkKey<S> kL1LinkKeys[] = {
    {"LinkGroup", &S::LinkGroup}, {"FocusWnd", &S::FocusWnd},     {"Tabstop", &S::Tabstop},
    {"Topmost", &S::Topmost},     {"QuickOeMode", &S::QuickOeMode}, {"SnapParent", &S::SnapParent},
    {"SnapGroup", &S::SnapGroup}, {"SnapSide", &S::SnapSide},
};

// Missing keys keep the current values.
template <class S>
void ReadL1LinkKeys(S& s, const std::string& section, const char* file)
{
    for (const auto& k : kL1LinkKeys<S>)
        s.*k.Member = GetPrivateProfileInt(section.c_str(), k.Key, s.*k.Member, file);
}

template <class S>
void WriteL1LinkKeys(const S& s, const std::string& section, const char* file)
{
    for (const auto& k : kL1LinkKeys<S>)
        WritePrivateProfileString(section.c_str(), k.Key, std::to_string(s.*k.Member).c_str(), file);
}

// The flag bits that both windows take from the global defaults: quantities, flat price, buy and
// sell price with increment, and PriceDef. Stop and pre-market prices are each window's own.
void ApplyL1SharedResetFlags(CL1OrderOptions& window, const CL1OrderOptions& global, unsigned flags);

// DefQuantities: "open,close,increment,isClose" with isClose as 1 or 0.
std::string FormatL1DefQuantities(const CL1OrderOptions& o);
// Six decimals in the "C" form whatever the process locale.
std::string FormatL1Fixed6(double v);
