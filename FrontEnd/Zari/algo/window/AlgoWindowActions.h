// What a hotkey's window action does in the algo order window: the cancels it asks the cache for
// (with their question and caption texts), its own field and link actions, or the shell's action.
#pragma once
#include <string>

struct AlgoWindowAction {
    enum Kind { Shell, CancelOne, FocusQty, CancelOrders, CancelMost, CancelLeast, Broadcast, FocusReturn, Defaults };
    Kind Type = Shell;
    int QuestionId = 0, CaptionId = 0;
    int Code = 0;  // the cancel category (59-63) or the most-aggressive mode (54-56)
};

AlgoWindowAction AlgoWindowActionOf(int actionCode);
// The question with the symbol put in place of its one "%s" (a text without one is left as it is).
std::string AlgoCancelQuestion(const std::string& format, const std::string& symbol);
