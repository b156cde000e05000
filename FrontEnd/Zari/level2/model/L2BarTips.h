// What each control of the Level 2 window's bars says in its tool tip: one of its resource texts,
// or a fixed English text where the bar has none for it (the status bar's two restriction marks).
#pragma once

namespace tvl::level2 {

enum class L2Bar { Status, LevelOne, Bbo, Entry };

struct L2Tip {
    int resourceId = 0;          // 0: no resource text
    const char* text = nullptr;  // a fixed text instead of a resource; neither: no tip
    bool Empty() const { return resourceId == 0 && text == nullptr; }
};

// The tip of a control of a bar by its control id (the entry bar's account and destination boxes
// name what they hold; this is what they say while empty).
L2Tip BarTip(L2Bar bar, int ctrlId);

} // namespace tvl::level2
