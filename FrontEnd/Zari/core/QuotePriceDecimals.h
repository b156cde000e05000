// The decimals a quote's prices are shown with: the trader's precision, or more where the quote's
// price format carries more (a currency pair's five); the wire's default format (14) says nothing.
#pragma once
#include <algorithm>

inline int QuotePriceDecimals(int priceCode, int precision)
{
    const int carried = priceCode == 9 ? 0 : (priceCode >= 11 && priceCode <= 19 ? priceCode - 10 : -1);
    if (priceCode == 14 || carried < 0)
        return precision;
    return std::max(precision, carried);
}
