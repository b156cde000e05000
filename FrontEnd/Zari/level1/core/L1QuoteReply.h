// Reading the quote info out of a quote reply, as every order window that asked for a snapshot
// does: the first item, its values clamped, the company name taken from the reply when it has none.
#pragma once

#include "FrontEnd/Zari/cache/QuoteInfo.h"

class CBaseMsg;

enum class L1ReplyQuote {
    NotQuote, // not a quote reply: nothing to do
    Empty,    // a quote reply without any item
    Item,     // the info holds the first item
    Unknown,  // the server knows no such symbol: its item carries no prices
};

L1ReplyQuote ReadL1ReplyQuote(CBaseMsg* msg, CQuoteInfo& info);
