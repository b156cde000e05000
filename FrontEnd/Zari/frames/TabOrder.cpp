// Walks of the keyboard order.
#include "FrontEnd/Zari/frames/TabOrder.h"

namespace tvl::frames {

namespace {
// The DDE test comes first, so an entry of kind 119 fails even when kindFilter is 119. A
// kindFilter of 0 accepts the other kinds.
bool Qualifies(const TabEntry& e, int kindFilter, bool tabStopOnly)
{
    return e.Kind != kDdeProgramKind && (kindFilter == 0 || e.Kind == kindFilter) && (!tabStopOnly || e.TabStop);
}
} // namespace

// Tries later satellites, then windows, then the main window, and wraps through First. With three
// satellites and a start at 1, satellite 2 is tried, then window 0 onwards. The wrap can come back
// to the start entry when nothing else qualifies.
TabTarget TabOrder::Next(int fromSatellite, int fromWindow, bool fromOther, int kindFilter, bool tabStopOnly) const
{
    if (fromSatellite >= 0)
        for (int i = fromSatellite + 1; i < static_cast<int>(Satellites.size()); ++i)
            if (Qualifies(Satellites[i], kindFilter, tabStopOnly))
                return {TabTarget::Satellite, i};
    int start = 0;
    // A known window starts the scan just after itself. fromOther without a listed window skips
    // the windows, so the walk goes on to the main window. With no start given, the scan begins at
    // window 0, not at the satellites.
    if (fromSatellite < 0 && fromWindow >= 0)
        start = fromWindow + 1;
    else if (fromSatellite < 0 && fromOther)
        start = static_cast<int>(Windows.size());
    for (int i = start; i < static_cast<int>(Windows.size()); ++i)
        if (Qualifies(Windows[i], kindFilter, tabStopOnly))
            return {TabTarget::Window, i};
    // The main window joins unfiltered walks only, and with tabStopOnly it needs its own TabStop
    // set.
    if (kindFilter == 0 && Qualifies(MainWindow, 0, tabStopOnly))
        return {TabTarget::Main, -1};
    return First(kindFilter, tabStopOnly);
}

TabTarget TabOrder::First(int kindFilter, bool tabStopOnly) const
{
    for (int i = 0; i < static_cast<int>(Satellites.size()); ++i)
        if (Qualifies(Satellites[i], kindFilter, tabStopOnly))
            return {TabTarget::Satellite, i};
    for (int i = 0; i < static_cast<int>(Windows.size()); ++i)
        if (Qualifies(Windows[i], kindFilter, tabStopOnly))
            return {TabTarget::Window, i};
    return {};
}

TabTarget TabOrder::Prev(int fromSatellite, int fromWindow) const
{
    const int windows = static_cast<int>(Windows.size());
    const int satellites = static_cast<int>(Satellites.size());
    // From a satellite the walk wraps from the oldest satellite to the main window, passing no window.
    const int winStart = fromSatellite >= 0 ? -1 : (fromWindow >= 0 ? fromWindow - 1 : windows - 1);
    for (int i = winStart; i >= 0; --i)
        if (Qualifies(Windows[i], 0, false))
            return {TabTarget::Window, i};
    const int satStart = fromSatellite >= 0 ? fromSatellite - 1 : satellites - 1;
    for (int i = satStart; i >= 0; --i)
        if (Qualifies(Satellites[i], 0, false))
            return {TabTarget::Satellite, i};
    // Unlike Next, which can return None, this walk falls back to the main window without testing
    // it, so it always has a target.
    return {TabTarget::Main, -1};
}

TabTarget TabOrder::Last() const
{
    for (int i = static_cast<int>(Windows.size()) - 1; i >= 0; --i)
        if (Windows[i].Kind != kDdeProgramKind)
            return {TabTarget::Window, i};
    for (int i = static_cast<int>(Satellites.size()) - 1; i >= 0; --i)
        if (Satellites[i].Kind != kDdeProgramKind)
            return {TabTarget::Satellite, i};
    return {};
}

} // namespace tvl::frames
