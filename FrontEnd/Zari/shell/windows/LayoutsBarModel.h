// CLayoutsBarModel: the twelve slots of the layouts bar, each a layout file's path (empty: free),
// their stored form ("LayoutButtons": every path followed by ','), captions, the slot-command
// table and the add, change, remove and order rules (free of Qt).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace tvl::windows {

class CLayoutsBarModel {
public:
    static constexpr int kSlots = 12;
    static constexpr int kFirstCommand = 1868;
    static constexpr int kButtonWidth = 100;
    static constexpr int kButtonStep = 101;

    enum class AddResult { Added, Full, Refused };

    static int SlotToCommand(int slot);
    static int CommandToSlot(int command);
    // The file name after the last folder separator up to its last '.'; empty without an extension.
    static std::string Caption(const std::string& path);
    // A path the stored form can hold: no ',' (the separator) and no line break.
    static bool IsStorablePath(const std::string& path);

    void ClearPaths() { m_Paths.fill(std::string()); }
    // The non-empty pieces take slots 0, 1 ... in their stored order; past twelve they are ignored.
    void LoadFromText(const std::string& text);
    std::string SaveToText() const;
    int FirstEmptySlot() const;
    // Into the first free slot; Full when none is free, Refused for a path the stored form cannot hold.
    AddResult Add(const std::string& path);
    bool Change(int slot, const std::string& path);
    void Remove(int slot);
    // The used slots in the order given (each a slot that held a path): they take slots 0, 1 ...;
    // the slots behind them are cleared, so no layout stands in two slots.
    void Order(const std::vector<int>& order);

    const std::string& Path(int slot) const { return m_Paths.at(static_cast<size_t>(slot)); }
    const std::array<std::string, kSlots>& Paths() const { return m_Paths; }
    // The x of each used slot's button: 101 apart in slot order, free slots leave no gap.
    std::vector<std::pair<int, int>> ButtonPlaces() const; // (slot, x)

private:
    std::array<std::string, kSlots> m_Paths;
};

} // namespace tvl::windows
