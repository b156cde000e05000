// Symbol lookup (the lookup dialog's search on a quote server): the symbols of a small reference list and of the
// feed whose symbol starts with the text ('S') or whose name holds it ('C'), in symbol order.
#include "testserver/ServerImpl.h"

#include "msg/marketdata/symbol/SymMsgs.h"

namespace tvl::testserver {

namespace {
constexpr std::size_t kMaxLookupItems = 100;
constexpr std::size_t kMaxLookupText = 64;
constexpr const char* kReferenceSymbols[] = {"AA", "BA", "C", "DIS", "GE", "IBM", "INTC", "KO", "MSFT", "ORCL", "SPY", "XOM"};
}  // namespace

std::string TestServer::Impl::CompanyNameOf(const std::string& sym) { return sym + " Synthetic Corp"; }

bool TestServer::Impl::OnSymLookup(Conn& c, CBaseMsg& base) {
    CSymLookupRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CSymLookupRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Text = rq.Text;
    reply.Type = rq.Type;
    std::string text = rq.Text.substr(0, kMaxLookupText);
    for (char& ch : text)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::set<std::string> symbols(std::begin(kReferenceSymbols), std::end(kReferenceSymbols));
    for (const std::string& s : feed.Symbols())
        symbols.insert(s);
    if (!text.empty()) {
        for (const std::string& sym : symbols) {
            if (static_cast<std::size_t>(reply.GetSymItemCount()) >= kMaxLookupItems)
                break;
            std::string name = CompanyNameOf(sym);
            for (char& ch : name)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            const bool match = rq.Type == 'C' ? name.find(text) != std::string::npos : sym.rfind(text, 0) == 0;
            if (!match)
                continue;
            auto* item = new CSymItem;
            item->Sym = sym;
            item->CompanyName = CompanyNameOf(sym);
            item->TickInc = 0.01;
            item->Decimals = 2;
            reply.AddSymItem(item);
        }
    }
    Send(c, reply);
    return true;
}

}  // namespace tvl::testserver
