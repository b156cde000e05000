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

double RulePrice(const IL2OrderHost& host, const std::string& rule) {
    // The keyword and the offset priced apart: the whole text taken as a keyword loses the offset.
    std::string base;
    double offset = 0;
    ParsePriceStr(tvlgui::Trim(rule), base, offset);
    return host.ParsePriceText(base, offset);
}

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
        // No price (no quote, a word the quote does not price) keeps the rule.
        const double p = RulePrice(rules.Host(), r.text);
        if (p > 0)
            r.text = DoubleToString(p, false);
    }
    r.rewrite = true;
    r.noRuleLeft = !StartsWithLetter(tvlgui::Trim(r.text));
    return r;
}

} // namespace tvl::level2
