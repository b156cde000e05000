// Price words of the quote, found in a price text in any shipped language: a hotkey row keeps the
// words of the language it was saved in, and the price lists' keywords are the same in all of them.
#include "FrontEnd/Zari/core/PriceWords.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"

#include <algorithm>
#include <cctype>

namespace tvl::pricewords {
namespace {

struct Entry {
    int id;            // the word's text id; 0 for a fixed word
    const char* fixed; // the fixed word (the middle of the quote has no text of its own)
    QuotePrice price;
    bool percent;
};

constexpr Entry kWords[] = {
    {3055, nullptr, QuotePrice::Last, true},      {3056, nullptr, QuotePrice::Bid, true},
    {3057, nullptr, QuotePrice::Ask, true},       {3058, nullptr, QuotePrice::Close, true},
    {2834, nullptr, QuotePrice::Last, false},     {2836, nullptr, QuotePrice::Bid, false},
    {2837, nullptr, QuotePrice::Ask, false},      {3059, nullptr, QuotePrice::Close, false},
    {3060, nullptr, QuotePrice::Open, false},     {2838, nullptr, QuotePrice::High, false},
    {2839, nullptr, QuotePrice::Low, false},      {3061, nullptr, QuotePrice::MdxOpen1, false},
    {3062, nullptr, QuotePrice::MdxOpen2, false}, {0, "Mid", QuotePrice::Mid, false}};

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool Holds(const std::string& text, const std::string& word)
{
    if (word.empty())
        return false;
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [](char a, char b) { return Lower(a) == Lower(b); }) != text.end();
}

} // namespace

PriceWord FindPriceWord(const std::string& text, const WordsOf& words)
{
    if (text.empty())
        return {};
    for (const Entry& e : kWords) {
        const std::vector<std::string> texts = e.id == 0 || !words ? std::vector<std::string>() : words(e.id);
        const bool found = e.id == 0 ? Holds(text, e.fixed)
                                     : std::any_of(texts.begin(), texts.end(),
                                                   [&](const std::string& w) { return Holds(text, w); });
        if (found)
            return {e.price, e.percent};
    }
    return {};
}

double QuotePriceOf(const CQuoteInfo& q, QuotePrice price)
{
    switch (price) {
    case QuotePrice::Last: return q.LastPrice;
    case QuotePrice::Bid: return q.BidPrice;
    case QuotePrice::Ask: return q.AskPrice;
    case QuotePrice::Mid: return q.BidPrice > 0 && q.AskPrice > 0 ? (q.BidPrice + q.AskPrice) / 2 : 0.0;
    case QuotePrice::Close: return q.ClosePrice;
    case QuotePrice::Open: return q.OpenPrice;
    case QuotePrice::High: return q.HighPrice;
    case QuotePrice::Low: return q.LowPrice;
    default: return 0.0;
    }
}

} // namespace tvl::pricewords
