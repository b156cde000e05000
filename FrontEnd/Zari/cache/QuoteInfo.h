// CQuoteInfo: the cache's record of the latest quote of one instrument, the quote list item plus
// the marks the cache keeps for it.
#pragma once
#include "msg/marketdata/quote/QuoteItem.h"

class CQuoteInfo : public CQuoteItem {
public:
    // The instrument's currency; the quote list item carries none of its own.
    std::string Currency;
    bool Changed = false;
    bool Subscribed = false;
    // The quote connection whose reply filled the record (an opaque id), or null.
    const void* SourceConnection = nullptr;

    ~CQuoteInfo() override = default;
    // Whether a reply has filled the record since it was created.
    bool HasData() const { return !Sym.empty(); }
};
