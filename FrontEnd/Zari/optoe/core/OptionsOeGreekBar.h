// The greeks bar dialog's rules: which of the nine greeks the bar shows and in which order, from
// and back into the view's seven greek slots.
#pragma once
#include <array>
#include <vector>

namespace tvl::optoe {

class COoeGreekBarModel {
public:
    static constexpr std::size_t kSlots = 7;
    explicit COoeGreekBarModel(const std::array<int, kSlots>& greekSlots);

    // Greek types 1-9 not in a slot (in type order), and the shown ones in slot order.
    const std::vector<int>& Hidden() const { return m_Hidden; }
    const std::vector<int>& Shown() const { return m_Shown; }
    bool CanAdd(int hiddenIndex) const;
    bool CanRemove(int shownIndex) const;
    // Moves a hidden greek to the end of the shown ones (at most seven), or back.
    bool Add(int hiddenIndex);
    bool Remove(int shownIndex);
    // The shown greeks in a new order (a drag in the list).
    void SetShownOrder(std::vector<int> types);
    // The slots from the shown list; false (slots unchanged) when it is empty.
    bool Apply(std::array<int, kSlots>& greekSlots) const;
    // The resource text naming a greek type; 0 for none.
    static int NameId(int type);

private:
    std::vector<int> m_Hidden, m_Shown;
};

} // namespace tvl::optoe
