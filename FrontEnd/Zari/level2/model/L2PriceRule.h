// The price field's rule in words made a price before the quick keys step it: the highlighted
// side's default rule, then the quote's price for it, and whether a rule in words is left.
#pragma once
#include <string>

#include "FrontEnd/Zari/level2/model/L2EntryForm.h"
#include "FrontEnd/Zari/level2/model/L2EntryRules.h"

namespace tvl::level2 {

struct L2PriceRuleResult {
    bool rewrite = false;  // the price field takes text
    std::string text;
    int stopCode = 0;      // the default rule's stop choice: 1 and 2 select the two stop entries
    bool noRuleLeft = true;  // empty, or not starting with a letter: the arrows may step it
};

// The quote's price of a rule text ("(Ask) + .05" is the ask plus .05), 0 when it names none or the
// quote has no such price.
double RulePrice(const IL2OrderHost& host, const std::string& rule);

// price: the price field's text; highlighted: the side button lit (0 none). With PriceDef on and
// ButtonHilite 3 a text starting with a letter becomes the lit side's default rule (the window's
// once the symbol has opened, the pre-open ones before); with PriceAsNum a rule the quote prices
// becomes that price, its offset included.
L2PriceRuleResult ResolvePriceRule(const CL2EntryRules& rules, const std::string& price, int highlighted,
                                   const L2QuoteFacts& quote);

} // namespace tvl::level2
