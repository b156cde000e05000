// Order price types from the price texts of the order forms.
#include "FrontEnd/Zari/shell/windowhosts/OrderPriceText.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/core/PriceWords.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/ResourceText.h"
#include "utility/enums/PriceTypes.h"

#include <charconv>

namespace tvl::windowhosts {

namespace {

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The whole text is a number with '.' as the decimal point, whatever the process locale.
bool ParsePrice(const std::string& text, double& price)
{
    const std::string t = Trimmed(text);
    if (t.empty())
        return false;
    const char* first = t.data();
    if (*first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), price);
    return ec == std::errc() && end == t.data() + t.size();
}

// The quote value a price keyword names, its words read in any shipped language; 0 for no
// keyword, no quote or no price.
double QuoteValue(const std::string& keyword, const CQuoteInfo* quote)
{
    if (!quote)
        return 0.0;
    const auto word = tvl::pricewords::FindPriceWord(keyword, [](int id) {
        std::vector<std::string> words{LoadResString(static_cast<unsigned>(id))};
        for (std::string& w : LoadResStringInEveryLanguage(static_cast<unsigned>(id)))
            words.push_back(std::move(w));
        return words;
    });
    // A percentage word or an imbalance opening is not a price this form reads.
    if (word.percent)
        return 0.0;
    return tvl::pricewords::QuotePriceOf(*quote, word.price);
}

} // namespace

void ApplyOrderPriceText(COrderMsg& order, const std::string& priceText, const CQuoteInfo* quote)
{
    order.PriceType = static_cast<int>(PriceTypes::Unknown);
    order.LmtPrice = 0.0;
    const std::string text = Trimmed(priceText);
    for (int type : {1, 2, 13, 14, 15})
        if (!text.empty() && text == PriceTypeToString(type)) {
            order.PriceType = type;
            return;
        }
    double price = 0.0;
    if (ParsePrice(text, price)) {
        if (price > 0.0) {
            order.PriceType = static_cast<int>(PriceTypes::Lmt);
            order.LmtPrice = price;
        }
        return;
    }
    std::string base;
    double offset = 0.0;
    ParsePriceStr(text, base, offset);
    const double from = QuoteValue(base, quote);
    if (from > 0.0 && from + offset > 0.0) {
        order.PriceType = static_cast<int>(PriceTypes::Lmt);
        order.LmtPrice = from + offset;
    }
}

} // namespace tvl::windowhosts
