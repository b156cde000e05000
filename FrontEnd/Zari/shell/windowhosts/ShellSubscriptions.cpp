// Window subscriptions over the frame subscription table and the window request paths, and the
// registrations of keys that go upstream when the process begins or ends watching them.
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"

#include "FrontEnd/Zari/shell/Global.h"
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
void Request(CGlobal& global, CBaseFrame& window, const std::string& key, int level, int specialInst, bool on)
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
    global.Requests().RequestQuote(rqst, &window);
}

} // namespace

void SubscribeQuote(CGlobal& global, CBaseFrame& window, const std::string& symbol, bool on)
{
    const std::string sym = Trimmed(symbol);
    if (sym.empty() || sym.find('@') != std::string::npos)
        return;
    Request(global, window, sym + "@*", 1, 0, on);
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

void RegisterKey(CGlobal& global, CBaseFrame& window, const std::string& key, int type, bool on)
{
    if (key.empty())
        return;
    const auto msgType = static_cast<MsgTypes>(type);
    // Upstream hears of a key only when the process begins or ends watching it: a new entry of the
    // table, or the last window gone with no satellite holding the key.
    const bool upstream = on ? global.RegTable().Register(key, msgType, &window)
                             : global.RegTable().Unregister(key, msgType, &window) &&
                                   !global.SatelliteRegistry().ContainsKey(key);
    const bool news = key == "-NEWS-", alert = key == "-ALERT-";
    if (!upstream && !(on && (news || alert)))
        return;
    CRegisterMsg reg;
    reg.Registering = on;
    reg.AddObject(key, false);
    reg.AddMsgType(msgType);
    if (news) {
        global.SendToQuoteServer(reg, "-NEWS-", 0, true);
    } else if (alert) {
        global.SendToAllQuoteServers(reg);
    } else if (CDataSocket* order = global.GetOrderSocket(); order != nullptr && order->State == SocketStates::Ok) {
        global.SendToServer(reg);
    }
}

} // namespace tvl::windowhosts
