// Window subscriptions over the frame subscription table and the window request paths, and the
// registrations of keys that go upstream when the process begins or ends watching them.
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"

#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace tvl::windowhosts {

namespace {

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A subscription takes the snapshot and the stream; the window is recorded under the key first so
// that the first push after the reply already finds it.
void Request(CGlobal& global, CBaseFrame& window, const std::string& key, int level, int specialInst, bool on,
             bool answerFromCache = false)
{
    CQuoteRqstMsg rqst;
    rqst.Object = "-MDQUOTES-"; // the quote service; futures, forex and options parts derive their own
    rqst.Level = level;
    rqst.SpecialInst = specialInst;
    if (on) {
        global.RegTable().Register(key, MsgTypes::QuoteMsg, &window);
        rqst.Registering = true;
        rqst.SnapQuote = true;
        rqst.RqstFields = -1;
        rqst.FundamentalData = level == 1 ? 1 : 0;
    } else {
        rqst.Registering = false;
        rqst.SnapQuote = false;
    }
    rqst.SymList.push_back(key);
    global.Requests().RequestQuote(rqst, &window, answerFromCache && on);
}

} // namespace

void ReleaseQuotes(CGlobal& global, CBaseFrame& window)
{
    CQuoteRqstMsg rqst;
    rqst.Object = "-MDQUOTES-";
    rqst.Registering = false;
    rqst.SnapQuote = false;
    global.RegTable().ForEachEntry([&](const CRegEntry& e) {
        if (e.m_nMsgType != MsgTypes::QuoteMsg)
            return;
        for (const CRegDest* d = e.m_pFirstDest; d; d = d->m_pNext)
            if (d->m_pWindow == &window) {
                rqst.SymList.push_back(e.m_strKey);
                break;
            }
    });
    if (!rqst.SymList.empty())
        global.Requests().RequestQuote(rqst, &window);
}

void SubscribeQuote(CGlobal& global, CBaseFrame& window, const std::string& symbol, bool on)
{
    const std::string sym = Trimmed(symbol);
    if (sym.empty() || sym.find('@') != std::string::npos)
        return;
    // A symbol another window already watches is answered from the cache, with no request.
    Request(global, window, sym + "@*", 1, 0, on, true);
}

void SnapshotQuote(CGlobal& global, CBaseFrame& window, const std::string& symbol)
{
    const std::string sym = Trimmed(symbol);
    if (sym.empty() || sym.find('@') != std::string::npos)
        return;
    CQuoteRqstMsg rqst;
    rqst.Object = "-MDQUOTES-";
    rqst.Level = 1;
    rqst.Registering = false;
    rqst.SnapQuote = true;
    rqst.RqstFields = -1;
    rqst.FundamentalData = 1;
    rqst.SymList.push_back(sym + "@*");
    global.Requests().RequestQuote(rqst, &window);
}

void SubscribeDepth(CGlobal& global, CBaseFrame& window, const std::string& root, int specialInst, bool on)
{
    const std::string sym = Trimmed(root);
    if (sym.empty() || sym.find('@') != std::string::npos)
        return;
    Request(global, window, sym + ((specialInst & 4) != 0 ? "@r" : "@2"), 2, specialInst, on);
}

void SubscribeBook(CGlobal& global, CBaseFrame& window, const std::string& root, const std::string& object,
                   const std::string& origin, int displayType, bool on)
{
    const std::string sym = Trimmed(root);
    if (sym.empty())
        return;
    CBookRqstMsg rqst;
    rqst.Sym = sym;
    rqst.Origin = origin;
    rqst.Object = object;
    rqst.DisplayType = displayType;
    rqst.Registering = on ? 1 : 0;
    rqst.SnapQuote = on; // the book as it stands comes back to this window
    global.Requests().RequestBook(rqst, &window);
}

void RegisterKeys(CGlobal& global, CBaseFrame& window, const std::vector<std::string>& keys,
                  const std::vector<int>& types, bool on)
{
    CRegisterMsg reg;
    reg.Registering = on;
    for (const std::string& key : keys)
        if (!key.empty())
            reg.AddObject(key, false);
    for (int type : types)
        reg.AddMsgType(static_cast<MsgTypes>(type));
    if (reg.RegisterObjects.empty() || reg.RegisterMsgTypes.empty())
        return;
    global.Requests().RegisterKeys(reg, &window, false);
}

void RegisterKey(CGlobal& global, CBaseFrame& window, const std::string& key, int type, bool on)
{
    RegisterKeys(global, window, {key}, {type}, on);
}

} // namespace tvl::windowhosts
