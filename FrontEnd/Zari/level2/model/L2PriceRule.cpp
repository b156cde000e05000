// The Level 2 price field's rule resolved before a price step: the lit side's default rule, the
// quote's price of a rule, and the answer whether the arrows may step what is left.
#include "FrontEnd/Zari/level2/model/L2PriceRule.h"

#include <cctype>

#include "gui/format/NumberFormat.h"

namespace tvl::level2 {
namespace {
bool StartsWithLetter(const std::string& t) {
    return !t.empty() && std::isalpha(static_cast<unsigned char>(t[0])) != 0;
}
} // namespace

L2PriceRuleResult ResolvePriceRule(const CL2EntryRules& rules, const std::string& price, int highlighted,
                                   const L2QuoteFacts& quote) {
    L2PriceRuleResult r;
    r.text = tvlgui::Trim(price);
    if (!StartsWithLetter(r.text)) {
        r.noRuleLeft = true;
        return r;
    }
    const CLevelTwoSettings& st = rules.Settings();
    if (st.PriceDef && st.ButtonHilite == 3 && SideButton(highlighted) != nullptr)
        r.text = rules.DefaultPriceRule(highlighted, quote, r.stopCode);
    if (st.PriceAsNum) {
        // The rule's keyword and offset priced apart: the whole text as a keyword would lose the
        // offset. No price (no quote, a word the quote does not price) keeps the rule.
        std::string base;
        double offset = 0;
        ParsePriceStr(r.text, base, offset);
        const double p = base.find('(') != std::string::npos ? rules.Host().ParsePriceText(base, offset) : 0;
        if (p > 0)
            r.text = DoubleToString(p, false);
    }
    r.rewrite = true;
    r.noRuleLeft = !StartsWithLetter(tvlgui::Trim(r.text));
    return r;
}

} // namespace tvl::level2
