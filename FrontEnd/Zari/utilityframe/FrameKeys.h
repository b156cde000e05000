// The keys a utility window keeps of its own frame: ControlBars (title, menu, 0, status) with the
// older Show keys it replaces, WindowPos, and the layout keys of one window; free of Qt.
#pragma once
#include <optional>
#include <string>

namespace tvl::maintenance {

struct FrameRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct FrameKeys {
    bool title = true, menu = true, status = false;
    std::optional<FrameRect> windowPos;
    int topmost = 0, tabstop = 0, snapParent = 0, snapGroup = 0, snapSide = 0;

    // layoutKeys: Topmost, Tabstop and the snap keys are read too (a window of its own, not the
    // defaults); without them they keep their values.
    void LoadFrameKeys(const std::string& section, const std::string& file, bool layoutKeys);
    void SaveBars(const std::string& section, const std::string& file) const;
    void SaveLayoutKeys(const std::string& section, const std::string& file) const;
    // WindowPos, when the window has a place.
    void SavePlace(const std::string& section, const std::string& file) const;
    // The older keys that ControlBars replaces, removed once it is written.
    static void DropOldBarKeys(const std::string& section, const std::string& file);
};

} // namespace tvl::maintenance
