// The drag of staged desk orders from the desk's stage pane: their tagged lines as the text, and
// beside it a part naming the desk window and the stage ids dragged, so that a drop target has
// exactly those orders deleted in exactly that window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CDeskStageOrder;

namespace tvl::aoe {

inline constexpr const char* kDeskStageMime = "application/x-tvl-desk-stage";
// The desk's own fields of the dragged orders (price text, price-type text, second price, no
// forward), one line per order in the order of the text: the tagged lines never carry them.
inline constexpr const char* kDeskStageFieldsMime = "application/x-tvl-desk-stage-fields";

// One tagged line per order, "\n" between them; an order that cannot stand in a line is left
// out, and so is its id in ids (the ids of the lines written, in order).
std::string DeskStageDragText(const std::vector<const CDeskStageOrder*>& orders, std::vector<int>& ids);
// "window id id ..." and back; false for a part that names no window.
std::string DeskStageDragMark(std::uint32_t window, const std::vector<int>& ids);
bool ParseDeskStageDragMark(const std::string& mark, std::uint32_t& window, std::vector<int>& ids);
// The desk fields' part of the orders that DeskStageDragText wrote, and line index of it given
// back to a decoded order; false (the order untouched) when the part has no such line.
std::string DeskStageDragFields(const std::vector<const CDeskStageOrder*>& orders);
bool ApplyDeskStageDragFields(const std::string& fields, std::size_t index, CDeskStageOrder& order);

} // namespace tvl::aoe
