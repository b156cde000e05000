// The cyclic keyboard order through the satellite programs, the open windows and the main window
// (Ctrl+Tab): which entry comes next, before, first or last. The DDE program never takes the focus.
#pragma once
#include <vector>

namespace tvl::frames {

constexpr int kDdeProgramKind = 119;
constexpr int kMainWindowKind = 130;

struct TabEntry {
    int Kind = 0;
    bool TabStop = false;
};

struct TabTarget {
    enum Where { None, Satellite, Window, Main };
    Where Kind = None;
    int Index = -1;
    bool operator==(const TabTarget&) const = default;
};

struct TabOrder {
    std::vector<TabEntry> Satellites; // in connection order
    std::vector<TabEntry> Windows;    // in opening order
    TabEntry MainWindow{kMainWindowKind, false};

    // fromSatellite / fromWindow: the index of the start, -1 when not given. A start window that is
    // not in the list (the main window) has no windows after it.
    TabTarget Next(int fromSatellite, int fromWindow, bool fromOther, int kindFilter, bool tabStopOnly) const;
    TabTarget First(int kindFilter, bool tabStopOnly) const;
    TabTarget Prev(int fromSatellite, int fromWindow) const;
    TabTarget Last() const;
};

} // namespace tvl::frames
