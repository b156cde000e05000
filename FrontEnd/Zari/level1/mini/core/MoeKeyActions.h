// The key actions of hotkey rows in the mini order entry that cancel orders, with their question
// texts, and the destination cycle of actions 52 and 53.
#pragma once
#include <string>
#include <vector>

struct CMoeCancelAction {
    enum Kind { None, Orders, MostAggressive, LeastAggressive } Type = None;
    int Code = 0;      // the cache's filter (59-63) or mode (54-56)
    int TextId = 0;    // the question, formatted with the symbol
    int CaptionId = 0;
};

// Actions 22-26 and 66 cancel by filter, 54-56 the most aggressive, 63 the least aggressive.
CMoeCancelAction MoeCancelActionOf(int actionCode);
// The entry after (forward) or before the text in the cycle, wrapping; the first (or, going back,
// the last) when the text is not listed; empty for an empty cycle.
std::string MoeCycleDest(const std::vector<std::string>& cycle, const std::string& text, bool forward);
// A question text with "%s" replaced by the symbol.
std::string MoeFormatQuestion(const std::string& text, const std::string& symbol);
