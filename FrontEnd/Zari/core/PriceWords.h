// The quote price words of price texts ("(Bid) - .05", "Ask %"): which price of the quote a text
// names, read in the loaded language and in every other shipped one, as hotkey files keep them.
#pragma once
#include <functional>
#include <string>
#include <vector>

class CQuoteInfo;

namespace tvl::pricewords {

enum class QuotePrice { None, Last, Bid, Ask, Mid, Close, Open, High, Low, MdxOpen1, MdxOpen2 };

struct PriceWord {
    QuotePrice price = QuotePrice::None;
    // A percentage word scales the quote price by the offset; the others add it.
    bool percent = false;
};

// An id's text in every language the program ships, the loaded language's first.
using WordsOf = std::function<std::vector<std::string>(int id)>;

// The first price word the text holds, in the fixed order the words are tested in (percentages
// before the plain words); letters compared without regard to case. None when it holds none.
PriceWord FindPriceWord(const std::string& text, const WordsOf& words);

// The quote record's price a word names; 0 for none, the imbalance openings (another record) and
// the middle without both sides.
double QuotePriceOf(const CQuoteInfo& quote, QuotePrice price);

} // namespace tvl::pricewords
