// The hotkey-button bar editor's rules without widgets: the hotkeys on offer, the bar's buttons in
// order with their colours, the enable rules and how OK writes the caller's 24 entries and rows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CHotKeyTable;

namespace tvl::dialogs {

inline constexpr int kMaxBarButtons = 24;

// One bar button as the calling window keeps it; command id 0 is no button.
struct HkButtonDef {
    std::uint16_t nCmdId = 0;
    std::uint32_t crBack = 0;
    std::uint32_t crText = 0;
    bool operator==(const HkButtonDef&) const = default;
};

struct HkAvailable {
    std::string text;
    std::uint16_t nCmdId = 0;
};

struct HkBarItem {
    std::string text;
    HkButtonDef def;
};

class CHkButtonBarModel {
public:
    // The hotkeys of the file's lines not on the bar (with a description, and the algo flag set when
    // algoOnly), then the bar's used entries with the table's descriptions (empty when unknown).
    void Open(const HkButtonDef* buttons, const std::vector<std::string>& hotkeyLines, const CHotKeyTable& table,
              bool algoOnly);

    const std::vector<HkAvailable>& Available() const { return m_available; }
    const std::vector<HkBarItem>& Bar() const { return m_bar; }

    bool CanAdd(int availableSel) const;
    bool CanEditMarked(int mark) const { return mark >= 0 && mark < int(m_bar.size()); }
    bool CanMoveUp(int mark) const { return CanEditMarked(mark) && mark > 0; }
    bool CanMoveDown(int mark) const { return CanEditMarked(mark) && mark + 1 < int(m_bar.size()); }

    // Appends the chosen hotkey with the given colours and takes it off the offer.
    bool Add(int availableSel, std::uint32_t crBack, std::uint32_t crText);
    // Puts the marked button back on offer (at the end) and takes it off the bar.
    bool Remove(int mark);
    // Swaps the marked button with its neighbour; the new mark, or -1 when nothing moved.
    int MoveUp(int mark);
    int MoveDown(int mark);
    bool SetColour(int mark, bool background, std::uint32_t cr);

    // OK: false (the caller warns and stays open) for an empty bar unless the layout is fixed;
    // else the 24 entries are rewritten in bar order and rows becomes rowsIndex + 1 (0 unselected),
    // lowered to the number of buttons.
    bool Save(HkButtonDef* buttons, int rowsIndex, bool fixedLayout, int& nRows) const;

private:
    std::vector<HkAvailable> m_available;
    std::vector<HkBarItem> m_bar;
};

} // namespace tvl::dialogs
