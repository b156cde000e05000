// The allocation entries' checks as a table walked in order: the first rule that fails names the
// warning text and the control the focus goes back to.
#pragma once
#include <initializer_list>

namespace tvl::positions {

struct AllocRule {
    bool fails;
    int text;
    int ctrl;
};

// The first failing rule's text (its control into *focusCtrl when given); 0 when all pass.
inline int FirstFailure(std::initializer_list<AllocRule> rules, int* focusCtrl)
{
    for (const AllocRule& r : rules)
        if (r.fails) {
            if (focusCtrl)
                *focusCtrl = r.ctrl;
            return r.text;
        }
    return 0;
}

} // namespace tvl::positions
