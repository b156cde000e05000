// Factory rows of the quote request: made and decoded when it comes in, and its symbol list rebuilt
// in the server form (root, '@', source code) when a quote, time-and-sales or book-of-brokers
// request goes out.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace tvl::zari {

using namespace conv;

namespace {

void RebuildSymList(CQuoteRqstMsg& m, const Host& h, bool convertCurrencyPairs) {
    std::vector<std::string> entries = std::move(m.SymList);
    m.SymList.clear();
    for (const std::string& entry : entries) {
        std::string dotted = entry;
        for (char& c : dotted)
            if (c == '@')
                c = '.';
        std::string root;
        std::string code;
        if (!h.SplitSymbol(dotted, root, code)) {
            root = entry.substr(0, entry.find('@'));
            code.clear();
        }
        if (convertCurrencyPairs || !h.IsCurrencyPair(root))
            root = h.NormalizeSymbol(root);
        m.AddSym(root, code);
    }
}

} // namespace

void RegisterQuoteRqstFamily(CMsgTypeTable& t) {
    t.In<CQuoteRqstMsg>(MsgTypes::QuoteRqstMsg);

    auto quotes = [](CQuoteRqstMsg& m, const Host& h) { RebuildSymList(m, h, false); };
    t.Out<CQuoteRqstMsg>(MsgTypes::QuoteRqstMsg, quotes);
    t.Out<CQuoteRqstMsg>(MsgTypes::TimeSalesRqstMsg, quotes);
    t.Out<CQuoteRqstMsg>(MsgTypes::BookOfBrokersRqstMsg, [](CQuoteRqstMsg& m, const Host& h) { RebuildSymList(m, h, true); });
}

} // namespace tvl::zari
