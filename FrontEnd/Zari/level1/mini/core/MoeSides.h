// The eight short side texts of the mini order entry, their order side characters and groups,
// and the hotkey side codes that pick them.
#pragma once
#include <string>

namespace moe {
std::string SideWord(int id); // one of 3752, 3753, 3754, 3779, 3780, 3781, 3782, 3783
char ShortSideTextToChar(const std::string& text); // 0 for any other text
bool IsBuySideText(const std::string& text);  // 3752, 3782, 3783
bool IsSellSideText(const std::string& text); // 3753, 3780, 3754, 3779, 3781
// The text a hotkey side code writes into the side field; `keep` for codes that leave it.
std::string HotkeySideText(int code, int position, const std::string& keep);
// The order side a hotkey side code sends; the side field's text for code 65; 0 for none.
char HotkeySideChar(int code, int position, const std::string& sideField);
} // namespace moe
