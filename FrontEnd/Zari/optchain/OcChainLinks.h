// What the chain passes on about a clicked option: the price, exchange and side of the clicked
// column for linked windows and order entry, and the drag text of an option dragged out.
#pragma once
#include <string>

class CQuoteInfo;

namespace tvl::optchain {

struct COcRow;

struct OcClickedPrice {
    double Price = 0.0;
    char Exch = 0;
    bool BidSide = false;
};
// Bid columns (3, 4, 9 and their put twins) give the bid, ask columns (5, 6, 10) the ask; any
// other column price 0.
OcClickedPrice ClickedPrice(const CQuoteInfo& quote, int columnId);

// "1=symbol~2=description~" for an option with a quote record and a symbol (the description is
// the symbol when the record has none); empty otherwise.
std::string BuildDragText(const COcRow* option);
// The symbol a drop loads: the first tag-2 value, else the first tag-1 value; empty when both
// are empty or the text is no drag text. `first` and `second` get the first values of both.
std::string DroppedSymbol(const std::string& text, std::string* first = nullptr, std::string* second = nullptr);

} // namespace tvl::optchain
