// Prices as the order windows show and read them: the price description of an order, the one-line
// price texts, price keywords of the current quote (with an offset) and joining a root and class.
#include "FrontEnd/Zari/core/TextServices.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/core/PriceWords.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Numbers.h"
#include "utility/convert/PriceText.h"
#include "utility/enums/PriceTypes.h"

namespace {

// Turns order prices into display text and typed price text back into numbers. Orders and order
// items share one template that switches on the price type, while the one-line texts hand their
// fields to ToString. In the other direction an entry with a parenthesis is split into keyword and
// offset, then resolved by the level two source if there is one, else from the quote record; other
// entries are read as numbers.
std::string PriceToText(double v) { return tvl::DoubleToG(v, 10); }

// Keywords that make an entry something other than a plain price: market, peg and close.
constexpr int kNonPlainKeywords[] = {2879, 2880, 3064, 3065, 2817};

} // namespace

// Works for both order shapes because they use the same field names. The outputs are reset first,
// so a price type without a case leaves two empty strings and 0.
template <class Order>
void CGlobalTexts::PriceDescription(const Order& o, std::string& price, double& number, std::string& kind) const {
    price.clear();
    kind.clear();
    number = 0.0;
    const bool smartStop = (o.OrderFlags & kOrderFlagSmartStop) != 0;
    switch (o.PriceType) {
    case 1:
        // A trailing stop arrives as type 1 with a flag, so the flag is tested before the type is
        // described as a plain type 1 order. The trail amount becomes the text and the increment
        // the number.
        if ((o.OrderFlags & kOrderFlagTrailingStop) != 0) {
            price = PriceToText(o.TrailAmt);
            number = o.TrailInc;
            kind = LoadResString(2714);
        } else {
            price = LoadResString(2879);
        }
        break;
    case 2: price = LoadResString(3063); break;
    case 5: price = PriceToText(o.LmtPrice); break;
    case 6:
        price = PriceToText(o.LmtPrice);
        kind = LoadResString(3064);
        break;
    case 7:
        price = PriceToText(o.StpPrice);
        kind = LoadResString(smartStop ? 2824 : 2823);
        break;
    // Two prices are described here: a stop of 10.5 with a limit of 10.4 gives the stop as text
    // and 10.4 in number.
    case 8:
        price = PriceToText(o.StpPrice);
        number = o.LmtPrice;
        kind = LoadResString(smartStop ? 2713 : 2712);
        break;
    case 13: price = LoadResString(3064); break;
    case 14: price = LoadResString(2880); break;
    case 15: price = LoadResString(3065); break;
    case 28:
        price = PriceToText(o.LmtPrice);
        kind = kMorvelCodeWord;
        break;
    default: break;
    }
}

void CGlobalTexts::OrderPriceDescription(const COrderMsg& order, std::string& price, double& number,
                                         std::string& kind) const {
    PriceDescription(order, price, number, kind);
}

void CGlobalTexts::ItemPriceDescription(const COrderUpdateItem& item, std::string& price, double& number,
                                        std::string& kind) const {
    PriceDescription(item, price, number, kind);
}

// Id 127 passes without the entitlement look-up.
bool CGlobalTexts::IsQuoteUsable(int entitlementId) const {
    return entitlementId == 127 || IsMarketDataEntitled(entitlementId);
}

double CGlobalTexts::ParsePriceText(const std::string& keyword, double offset, const CQuoteInfo* quote) const {
    using tvl::pricewords::QuotePrice;
    const tvl::pricewords::PriceWord word =
        tvl::pricewords::FindPriceWord(keyword, [this](int id) { return ResStringInEveryLanguage(id); });
    // Text without a price word is read as a number before the quote is tested, so it needs no
    // quote: "12.5" with offset 0.5 gives 13.
    if (word.price == QuotePrice::None)
        return tvl::Atof(keyword) + offset;
    // From here 0.0 stands for no price, and the offset is not added to it.
    if (quote == nullptr || !IsQuoteUsable(quote->QuoteEntitlement0))
        return 0.0;
    // These two prices live in a record of their own, keyed by symbol and market: Sym ABC with
    // Exch "*" and Market Q looks up ABC_Q. That record has its own entitlement, tested besides
    // the quote's.
    if (word.price == QuotePrice::MdxOpen1 || word.price == QuotePrice::MdxOpen2) {
        const std::string market =
            (!quote->Exch.empty() && quote->Exch != "*") ? quote->Exch : std::string(1, quote->Market);
        CMdxOpenPrices mdx;
        if (!FindMdxOpenPrices(quote->Sym + "_" + market, mdx) || !IsQuoteUsable(mdx.QuoteEntitlement))
            return 0.0;
        return (word.price == QuotePrice::MdxOpen1 ? mdx.OpenPrice1 : mdx.OpenPrice2) + offset;
    }
    // With a base of 20 and an offset of 5, a percentage word gives 21 and a plain word 25.
    const double base = tvl::pricewords::QuotePriceOf(*quote, word.price);
    return word.percent ? base * (offset / 100 + 1) : base + offset;
}

double CGlobalTexts::ParsePriceEntry(const std::string& entry, const CQuoteInfo* quote,
                                     ILevelTwoPriceSource* level2) const {
    if (!entry.empty() && entry.find('(') != std::string::npos) {
        std::string keyword;
        double offset = 0.0;
        SplitPriceEntry(entry, keyword, offset);
        if (level2 != nullptr)
            return level2->ResolvePriceKeyword(keyword, offset, quote);
        return ParsePriceText(keyword, offset, quote);
    }
    return EntryToDouble(entry);
}

bool CGlobalTexts::IsPlainPriceText(const std::string& text) const {
    for (int id : kNonPlainKeywords) {
        const std::string word = LoadResString(id);
        // The empty test matters because find reports an empty word in any text, which would make
        // every entry non-plain.
        if (!word.empty() && text.find(word) != std::string::npos)
            return false;
    }
    return true;
}

std::string CGlobalTexts::RowPriceText(int priceType, double lmt, double stp, int decimals, double discretion,
                                       double pegDiff, const std::string& execInst, int orderFlags) {
    return ToString(static_cast<PriceTypes>(priceType), lmt, stp, decimals != 0, discretion, pegDiff, execInst,
                    orderFlags);
}

// Passes 0.0 where the order item version passes its trigger price; decimals counts only as zero
// or not.
std::string CGlobalTexts::OrderMsgPriceText(const COrderMsg& o, int decimals) {
    return ToString(static_cast<PriceTypes>(o.PriceType), o.LmtPrice, o.StpPrice, decimals != 0, o.Discretion,
                    o.PegDiff, o.ExecInst, o.OrderFlags, o.TrailAmt, o.TrailInc, 0.0);
}

std::string CGlobalTexts::OrderItemPriceText(const COrderUpdateItem& o, int decimals) {
    return ToString(static_cast<PriceTypes>(o.PriceType), o.LmtPrice, o.StpPrice, decimals != 0, o.Discretion,
                    o.PegDiff, o.ExecInst, o.OrderFlags, o.TrailAmt, o.TrailInc, o.TriggerPrice);
}

std::string CGlobalTexts::JoinSymbol(const std::string& root, char cls, bool keepStar) const {
    if (root.empty() || cls == 0 || (cls == '*' && !keepStar))
        return root;
    // The class goes in front of the last dot, so ABC.TO with class B becomes ABC.B.TO, while
    // other roots get it at the end.
    if (cls != '*' && IsInternationalSymbol(root)) {
        const std::size_t dot = root.rfind('.');
        return root.substr(0, dot) + "." + cls + root.substr(dot);
    }
    return root + "." + cls;
}
