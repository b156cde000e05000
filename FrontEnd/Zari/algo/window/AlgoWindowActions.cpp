// The algo window's hotkey actions by action code; every code it does not handle itself goes to
// the shell's application-wide actions.
#include "FrontEnd/Zari/algo/window/AlgoWindowActions.h"

// Maps a hotkey's action code to a description of the work and carries out nothing itself. Kinds
// without a question leave the text ids and Code at 0, and codes not listed fall to Shell.
// AlgoCancelQuestion then fills the symbol into the question's text.
AlgoWindowAction AlgoWindowActionOf(int code)
{
    using A = AlgoWindowAction;
    switch (code) {
    case 9: return {A::CancelOne};
    case 17: return {A::FocusQty};
    case 22:
    case 66: return {A::CancelOrders, 2863, 2865, 59};
    case 23: return {A::CancelOrders, 2864, 2866, 60};
    case 24: return {A::CancelOrders, 2867, 2868, 61};
    case 25: return {A::CancelOrders, 2869, 2870, 62};
    case 26: return {A::CancelOrders, 2871, 2872, 63};
    case 27: return {A::Broadcast};
    case 30: return {A::FocusReturn};
    case 32: return {A::Defaults};
    case 54: return {A::CancelMost, 2873, 2874, 54};
    case 55: return {A::CancelMost, 2875, 2876, 55};
    case 56: return {A::CancelMost, 2877, 2878, 56};
    case 63: return {A::CancelLeast, 7451, 7452, 0};
    default: return {A::Shell};
    }
}

std::string AlgoCancelQuestion(const std::string& format, const std::string& symbol)
{
    std::string out = format;
    // Plain replacement, not printf formatting, so other percent signs in the text or symbol stay
    // as they are.
    if (const std::size_t at = out.find("%s"); at != std::string::npos)
        out.replace(at, 2, symbol);
    return out;
}
