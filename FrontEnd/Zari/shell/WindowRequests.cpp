// Quote and book requests of the windows and the tables' upstream paths.
#include "FrontEnd/Zari/shell/WindowRequests.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/topten/TopTenMsgs.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"

#include <algorithm>
#include <vector>

namespace tvl::shell {

namespace {

// Carries the windows' market data requests to the quote servers. The registration table decides
// whether a subscription or release has to go upstream at all; quote requests are then sorted by
// kind of instrument, cut into batches and sent under the object name of each kind, while books,
// charts, top-ten lists and scanners take shorter paths to the same m_Send function. Spreads live
// in the client cache with the list of windows watching them, and ask for their legs as ordinary
// quotes. SourceThreadId must be set before a request is split or sent, since the parts copy it
// and m_Send passes it on.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement is not itself replaced. The
    // pattern must not be empty, as it would match without end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A request with the same fields and no symbols.
void CopyRequestFields(const CQuoteRqstMsg& from, CQuoteRqstMsg& to)
{
    // A new request field has to be added here as well, or the split parts go out with its default
    // value while the original message carries the real one.
    to.RqstId = from.RqstId;
    to.Market = from.Market;
    to.Level = from.Level;
    to.Registering = from.Registering;
    to.SnapQuote = from.SnapQuote;
    to.TimeSalesType = from.TimeSalesType;
    to.RecordCnt = from.RecordCnt;
    to.RqstFields = from.RqstFields;
    to.FundamentalData = from.FundamentalData;
    to.Time = from.Time;
    to.RqstType = from.RqstType;
    to.SpecialInst = from.SpecialInst;
    to.LongTime = from.LongTime;
    to.Registration = from.Registration;
    to.Id = from.Id;
    to.Instrument = from.Instrument;
    to.Object = from.Object;
    to.SourceThreadId = from.SourceThreadId;
    to.SourceHostName = from.SourceHostName;
    to.SourceIp = from.SourceIp;
    to.SourcePort = from.SourcePort;
}

// Anything registered that is not a frame counts as sender 0.
int IdentityOf(const CRegBase& window)
{
    const auto* frame = dynamic_cast<const CBaseFrame*>(&window);
    return frame ? static_cast<int>(frame->GetIdentity()) : 0;
}

} // namespace

// Inserts the part before the last character, normally the closing dash: "-MDQUOTES-" with ".FUT"
// gives "-MDQUOTES.FUT-". A second part lands behind the first, which is how a futures name also
// takes a market suffix.
std::string ObjectWithPart(const std::string& object, const std::string& part, const std::string& whenEmpty)
{
    if (object.empty())
        return whenEmpty;
    return object.substr(0, object.size() - 1) + part + object.substr(object.size() - 1);
}

CWindowRequests::CWindowRequests(CGlobal& global) : m_Global(global)
{
    // The lambda holds this, so it works only as long as this object stays alive at the same
    // address.
    m_Send = [this](CBaseMsg& msg, const std::string& object, int source, bool convert) {
        return m_Global.SendToQuoteServer(msg, object, source, convert);
    };
}

CWindowRequests::~CWindowRequests() = default;

// Called with moreToCome after each added symbol, it waits until kBatchSymbols have gathered; the
// closing call without it sends the remainder. Only the symbols are cleared, so the same message
// can carry the next batch.
void CWindowRequests::FlushQuoteRequest(CQuoteRqstMsg& rqst, bool moreToCome)
{
    if (rqst.SymList.empty() || (moreToCome && rqst.SymList.size() < kBatchSymbols))
        return;
    // "-MDQUOTES.FUT-" leaves as "-QUOTES.FUT-". The new name stays on the message, and a later
    // batch finds nothing left to replace.
    ReplaceAll(rqst.Object, "-MDQUOTES", "-QUOTES");
    ReplaceAll(rqst.Object, "-MDCHARTS", "-CHARTS");
    // Copied because m_Send takes the message as mutable, and a reference into it could change
    // during the send.
    const std::string object = rqst.Object;
    m_Send(rqst, object, rqst.SourceThreadId, false);
    rqst.SymList.clear();
}

// Consumes the request: SymList is empty on return, whether its symbols were sent, answered here
// or dropped.
void CWindowRequests::RequestQuote(CQuoteRqstMsg& rqst, CBaseFrame* window, bool answerFromCache,
                                   bool acceptIncomplete)
{
    // Without a window the main window is the sender; if there is none either, the caller's
    // SourceThreadId stands.
    if (window)
        rqst.SourceThreadId = static_cast<int>(window->GetIdentity());
    else if (m_Global.m_pMainWnd)
        rqst.SourceThreadId = static_cast<int>(m_Global.m_pMainWnd->GetIdentity());
    // A pure release: only symbols that nobody needs any longer stay in the list and go upstream.
    if (!rqst.Registering && !rqst.SnapQuote) {
        std::vector<std::string> keep;
        for (const std::string& sym : rqst.SymList) {
            // A name without '@' is skipped, neither unregistered nor sent.
            if (sym.find('@') == std::string::npos)
                continue;
            if (!m_Global.RegTable().Unregister(sym, MsgTypes::QuoteMsg, window))
                continue;
            // Ending this registration is not enough; the symbol stays subscribed while the table
            // still finds its key watched elsewhere.
            if (m_Global.RegTable().KeyWatchedElsewhere(sym))
                continue;
            keep.push_back(sym);
        }
        rqst.SymList = std::move(keep);
    } else {
        m_Global.CheckSymbolLimit(rqst, window);
        // A time-and-sales history is always the server's.
        const bool history = rqst.TimeSalesType == 'T' && (rqst.SpecialInst & 0x8) == 0 && rqst.SymList.size() == 1 &&
                             rqst.RecordCnt > 1;
        // A type 'T' request for one symbol with RecordCnt 1 is not a history and may still be
        // answered from the cache; with RecordCnt 50 and bit 0x8 clear it is one and may not.
        if (answerFromCache && !history)
            AnswerFromCache(rqst, window, acceptIncomplete);
        AnswerFromKeptOptionList(rqst, window);
    }
    if (!rqst.SymList.empty())
        SendQuoteParts(rqst);
    rqst.SymList.clear();
}

void CWindowRequests::AnswerFromKeptOptionList(CQuoteRqstMsg& rqst, CBaseFrame* window)
{
    // An option list the cache kept answers the request at once; nothing goes to the server.
    constexpr int kOptionList = 0x2;
    CBaseCache* cache = m_Global.ClientCache();
    if (cache == nullptr || !(rqst.SpecialInst & kOptionList))
        return;
    CQuoteRplyMsg reply;
    if (!cache->AnswerFromOptionList(reply, rqst))
        return;
    reply.Level = 1;
    reply.RqstId = rqst.RqstId; // a window tells its own requests' replies by it, as the server echoes it
    reply.SpecialInst = rqst.SpecialInst;
    reply.Object = rqst.Object;
    reply.DestThreadId = rqst.SourceThreadId;
    // The cache takes the reply before the window is told, so OnReply runs after the cache has
    // processed it.
    cache->ApplyQuoteReply(reply, nullptr);
    // The main window gets no direct call, and any other window must still be an open frame.
    if (window != nullptr && window != m_Global.m_pMainWnd && m_Global.IsOpenFrame(window))
        window->OnReply(&reply);
}

// Sorts the symbols into the request itself, currencies, futures and options, and sets
// international ones aside for a second round, where each market suffix gets its own three
// messages.
void CWindowRequests::SendQuoteParts(CQuoteRqstMsg& rqst)
{
    // Must precede the split, because the parts copy the converted fields and the loop reads the
    // converted symbols.
    m_Global.ConvertForServer(&rqst);
    const std::vector<std::string> symbols = std::move(rqst.SymList);
    // rqst now serves as the part for symbols of no special kind, so it starts empty and gets back
    // only its own share.
    rqst.SymList.clear();
    const bool keepFutures =
        rqst.Object.find("-BMFBFL") != std::string::npos || rqst.Object.find("-CMEFL") != std::string::npos;
    CQuoteRqstMsg fx, fut, opt;
    for (CQuoteRqstMsg* part : {&fx, &fut, &opt})
        CopyRequestFields(rqst, *part);
    fx.Object = "-MDQUOTES.FOR-";
    // Requests under the two names tested above keep their object for futures too, without ".FUT".
    if (!keepFutures)
        fut.Object = ObjectWithPart(rqst.Object, ".FUT", "-MDQUOTES.FUT-");
    opt.Object = ObjectWithPart(rqst.Object, ".OPT", "-MDQUOTES.OPT-");

    // International symbols by market suffix, in the order their markets first appear.
    std::vector<std::pair<std::string, std::vector<std::string>>> international;
    for (const std::string& sym : symbols) {
        std::string dotted = sym;
        std::replace(dotted.begin(), dotted.end(), '@', '.');
        std::string root, code;
        // If the dotted form cannot be split, everything before '@' is the root, or the whole
        // symbol when it has no '@'.
        if (!m_Global.SplitSymbol(dotted, root, code)) {
            root = sym.substr(0, sym.find('@'));
            code.clear();
        }
        // The length test leaves at least one character in front of the three-character market
        // suffix.
        if (root.size() > 3 && m_Global.CGlobalCore::IsInternationalSymbol(root, false)) {
            const std::string suffix = root.substr(root.size() - 3);
            auto it = std::find_if(international.begin(), international.end(),
                                   [&](const auto& m) { return m.first == suffix; });
            if (it == international.end())
                it = international.insert(international.end(), {suffix, {}});
            it->second.push_back(code.empty() ? root : m_Global.JoinSymbol(root, code[0], false));
            continue;
        }
        CQuoteRqstMsg* target = &rqst;
        std::string source = code;
        // Options are tested first, so Instrument 'O' wins even for a root that would pass as a
        // currency pair or a future. Code "O" is replaced by the option source; with Instrument
        // 'O' alone the symbol keeps its own code.
        if (code == "O" || rqst.Instrument == 'O') {
            target = &opt;
            if (code == "O")
                source = m_strOptionSource;
        } else if (m_Global.CGlobalCore::IsCurrencyPair(root, false)) {
            target = &fx;
        } else if (m_Global.IsFuturesSymbol(root, false)) {
            target = &fut;
        }
        target->AddSym(root, source);
        FlushQuoteRequest(*target, true);
    }
    // Sends the incomplete batches; parts that received no symbols send nothing.
    for (CQuoteRqstMsg* part : {&rqst, &fx, &fut, &opt})
        FlushQuoteRequest(*part, false);

    for (const auto& [suffix, list] : international) {
        CQuoteRqstMsg eqM, futM, optM;
        for (CQuoteRqstMsg* part : {&eqM, &futM, &optM})
            CopyRequestFields(rqst, *part);
        // rqst.Object may already have been renamed by a flush. Either form works: the suffix goes
        // before the last character, and the flush renames whatever still begins with "-MD".
        eqM.Object = ObjectWithPart(rqst.Object, suffix, "-MDQUOTES" + suffix + "-");
        futM.Object = ObjectWithPart(fut.Object, suffix, "-MDQUOTES" + suffix + "-");
        optM.Object = ObjectWithPart(opt.Object, suffix, "-MDQUOTES" + suffix + "-");
        for (const std::string& sym : list) {
            CQuoteRqstMsg* target = rqst.Instrument == 'O'                         ? &optM
                                    : m_Global.IsFuturesSymbol(sym, false) ? &futM
                                                                                   : &eqM;
            // The source is empty because any code was already joined into the symbol in the first
            // round.
            target->AddSym(sym, "");
            FlushQuoteRequest(*target, true);
        }
        for (CQuoteRqstMsg* part : {&eqM, &futM, &optM})
            FlushQuoteRequest(*part, false);
    }
}

void CWindowRequests::SendBook(CBookRqstMsg& rqst)
{
    m_Global.ConvertForServer(&rqst);
    // The suffix is added only to a name the caller supplied; an empty object stays empty.
    if (!rqst.Object.empty() && rqst.Sym.size() > 3 && m_Global.CGlobalCore::IsInternationalSymbol(rqst.Sym, false))
        rqst.Object = ObjectWithPart(rqst.Object, rqst.Sym.substr(rqst.Sym.size() - 3), rqst.Object);
    const std::string object = rqst.Object;
    m_Send(rqst, object, rqst.SourceThreadId, false);
}

void CWindowRequests::RequestBook(CBookRqstMsg& rqst, CBaseFrame* window)
{
    // Sym "ABC", Origin "X" and DisplayType 2 give "ABC@X-2", so each display type of a book is
    // registered separately.
    const std::string key = rqst.Sym + "@" + rqst.Origin + "-" + std::to_string(rqst.DisplayType);
    bool send = rqst.SnapQuote;
    // Register stands left of the || so that it runs even when a snapshot already forces the send;
    // swapping the operands would lose the registration. The release below follows the same rule.
    // Any other value of Registering leaves the table alone.
    if (rqst.Registering == 1)
        send = m_Global.RegTable().Register(key, MsgTypes::BookUpdateMsg, window) || send;
    else if (rqst.Registering == 0)
        send = (m_Global.RegTable().Unregister(key, MsgTypes::BookUpdateMsg, window) &&
                !m_Global.RegTable().KeyWatchedElsewhere(key)) ||
               send;
    if (window)
        rqst.SourceThreadId = static_cast<int>(window->GetIdentity());
    if (send)
        SendBook(rqst);
}

// Uses the same key as RequestBook but another message type, so the two kinds of book subscription
// are registered apart.
void CWindowRequests::RequestBookSnapshot(CBookRqstMsg& rqst, CBaseFrame* window)
{
    const std::string key = rqst.Sym + "@" + rqst.Origin + "-" + std::to_string(rqst.DisplayType);
    bool send = rqst.SnapQuote;
    if (rqst.Registering == 1)
        send = m_Global.RegTable().Register(key, MsgTypes::BookSnapUpdateMsg, window) || send;
    else if (rqst.Registering == 0)
        send = (m_Global.RegTable().Unregister(key, MsgTypes::BookSnapUpdateMsg, window) &&
                !m_Global.RegTable().KeyWatchedElsewhere(key)) ||
               send;
    if (window)
        rqst.SourceThreadId = static_cast<int>(window->GetIdentity());
    if (!send)
        return;
    // SendBook serves both kinds of book, so the type is what marks this as a snapshot request.
    rqst.MsgType = static_cast<std::int32_t>(MsgTypes::BookSnapRqstMsg);
    SendBook(rqst);
}

void CWindowRequests::RequestChart(CChartRqstMsg& rqst)
{
    m_Global.ConvertForServer(&rqst);
    const std::string root = rqst.Sym.substr(0, rqst.Sym.find('@'));
    // Futures are tested before Exch, so a futures root takes ".FUT" even when Exch is 'O'.
    if (m_Global.IsFuturesSymbol(root, false))
        rqst.Object = ObjectWithPart(rqst.Object, ".FUT", "-MDCHARTS.FUT-");
    else if (rqst.Exch == 'O')
        rqst.Object = ObjectWithPart(rqst.Object, ".OPT", "-MDCHARTS.OPT-");
    if (root.size() > 3 && m_Global.CGlobalCore::IsInternationalSymbol(root, false)) {
        const std::string suffix = root.substr(root.size() - 3);
        // Works on the name chosen above, so an international future carries both ".FUT" and its
        // market suffix.
        rqst.Object = ObjectWithPart(rqst.Object, suffix, "-MDCHARTS" + suffix + "-");
    }
    // Comes last so that it also renames the fallback names filled in above.
    ReplaceAll(rqst.Object, "-MDCHARTS", "-CHARTS");
    const std::string object = rqst.Object;
    m_Send(rqst, object, rqst.SourceThreadId, false);
}

void CWindowRequests::RequestTopTen(CTopTenRqstMsg& rqst, CBaseFrame* window)
{
    bool send = rqst.SnapQuote;
    if (rqst.Registering == 1)
        send = m_Global.RegTable().Register(rqst.Sym, MsgTypes::TopTenMsg, window) || send;
    else if (rqst.Registering == 0)
        send = (m_Global.RegTable().Unregister(rqst.Sym, MsgTypes::TopTenMsg, window) &&
                !m_Global.RegTable().KeyWatchedElsewhere(rqst.Sym)) ||
               send;
    if (window)
        rqst.SourceThreadId = static_cast<int>(window->GetIdentity());
    if (!send)
        return;
    const std::string object = rqst.Object;
    // Nothing has been converted for the server on this path, hence the true; quotes, books and
    // charts convert first and pass false.
    m_Send(rqst, object, rqst.SourceThreadId, true);
}

// The window list acts as the reference count: the first registration loads the spread, and
// removing the last window drops it.
void CWindowRequests::RequestSpread(const std::string& name, CBaseFrame* window, bool registering)
{
    CBaseCache* cache = m_Global.ClientCache();
    if (!cache || name.empty())
        return;
    CSpreadInfo* spread = cache->FindSpreadInfo(name);
    if (!registering) {
        if (!spread)
            return;
        auto& windows = spread->m_Windows;
        const auto at = std::find(windows.begin(), windows.end(), window);
        if (at == windows.end())
            return;
        windows.erase(at);
        if (windows.empty())
            DropSpread(name, *spread); // no unsubscription goes upstream for the legs
        return;
    }
    if (!spread) {
        auto fresh = std::make_unique<CSpreadInfo>();
        if (!fresh->Load(name))
            return; // a name without a definition has no legs to follow
        // The map takes ownership; the raw pointer is good only until the entry is removed.
        spread = cache->m_mapSpreadInfo.Set(name, std::move(fresh)).get();
    }
    if (!spread->m_pLeg1 && !spread->m_pLeg2)
        cache->AttachSpreadLegs(*spread);
    auto& windows = spread->m_Windows;
    // A window is listed once however often it registers, so one release is enough. A null window
    // is not listed.
    if (window && std::find(windows.begin(), windows.end(), window) == windows.end())
        windows.push_back(window);

    CQuoteRqstMsg rqst;
    rqst.Level = 1;
    rqst.Registering = true;
    rqst.SnapQuote = true;
    rqst.RqstFields = -1;
    rqst.FundamentalData = 1;
    // Two equal legs are requested once; the address comparison ensures that only the second one
    // is skipped.
    for (const std::string* leg : {&spread->m_strLeg1, &spread->m_strLeg2}) {
        if (leg->empty() || (leg == &spread->m_strLeg2 && *leg == spread->m_strLeg1))
            continue;
        std::string root, code;
        if (m_Global.SplitSymbol(*leg, root, code))
            rqst.AddSym(root, code);
        else
            rqst.AddSym(*leg, "");
    }
    // The legs are requested in the main window's name, so they do not depend on the window that
    // asked for the spread.
    if (!rqst.SymList.empty())
        RequestQuote(rqst, m_Global.m_pMainWnd);
}

void CWindowRequests::RequestSpreads(const std::vector<std::string>& names, CBaseFrame* window, bool registering)
{
    for (const std::string& name : names)
        RequestSpread(name, window, registering);
}

void CWindowRequests::RemoveWindowFromSpreads(CBaseFrame* window)
{
    CBaseCache* cache = m_Global.ClientCache();
    if (!cache)
        return;
    std::vector<std::string> empty;
    for (auto& [name, spread] : cache->m_mapSpreadInfo) {
        auto& windows = spread->m_Windows;
        const auto before = windows.size();
        std::erase(windows, window);
        // A spread whose list was already empty, as after a registration without a window, is left
        // alone; only one that lost its last window here is dropped.
        if (before != windows.size() && windows.empty())
            empty.push_back(name);
    }
    // Dropping waits until the loop is over, because removing entries would disturb the map being
    // walked.
    for (const std::string& name : empty)
        if (auto* spread = cache->m_mapSpreadInfo.Find(name))
            DropSpread(name, **spread);
}

void CWindowRequests::DropSpread(const std::string& name, CSpreadInfo& spread)
{
    CBaseCache* cache = m_Global.ClientCache();
    // The legs must be detached while the spread still exists; Remove ends its life, so callers
    // must not touch it afterwards.
    cache->DetachSpreadLegs(spread);
    cache->m_mapSpreadInfo.Remove(name);
}

// ---- the tables' upstream paths ----

void CWindowRequests::SendWindowQuoteRequest(CQuoteRqstMsg& rqst, CRegBase& window)
{
    // Goes straight to the split, with no registration check and no look at the cache.
    rqst.SourceThreadId = IdentityOf(window);
    SendQuoteParts(rqst);
}

void CWindowRequests::SendWindowBookRequest(CBookRqstMsg& rqst, MsgTypes type, CRegBase& window)
{
    rqst.SourceThreadId = IdentityOf(window);
    // The caller names the type of the updates it holds; the server has to be asked with the
    // matching request type, as in RequestBookSnapshot.
    if (type == MsgTypes::BookSnapUpdateMsg)
        rqst.MsgType = static_cast<std::int32_t>(MsgTypes::BookSnapRqstMsg);
    SendBook(rqst);
}

void CWindowRequests::SendScannerRequest(CScannerRqstMsg& rqst, CRegBase& window)
{
    const int id = IdentityOf(window);
    rqst.SourceThreadId = id;
    const std::string object = rqst.Object;
    m_Send(rqst, object, id, true);
}

void CWindowRequests::SendToQuoteServer(CBaseMsg& msg, const std::string& object) { m_Send(msg, object, 0, true); }

void CWindowRequests::SendToAllQuoteServers(CBaseMsg& msg) { m_Global.SendToAllQuoteServers(msg); }

// Tells only that a socket exists; its state is not examined.
bool CWindowRequests::HasServerConnection() const { return m_Global.GetOrderSocket() != nullptr; }

void CWindowRequests::SendToServer(CBaseMsg& msg)
{
    // A message that cannot be stamped is dropped without notice to the caller.
    if (m_Global.StampForServer(msg))
        m_Global.SendToServer(msg);
}

void CWindowRequests::HandleClientQuoteRequest(CQuoteRqstMsg& rqst, CRegConnection& connection)
{
    // An installed handler replaces the default path completely, including the setting of
    // SourceThreadId.
    if (m_ClientQuoteHandler) {
        m_ClientQuoteHandler(rqst, connection);
        return;
    }
    // Marks the request with the satellite's thread id; a connection of another kind leaves the id
    // as it came.
    if (auto* satellite = dynamic_cast<CDataSocket*>(&connection))
        rqst.SourceThreadId = satellite->ThreadId;
    SendQuoteParts(rqst);
}

// A released book goes to the servers that serve its routing object, the one the windows asked with.
std::string CWindowRequests::BookNameOf(const std::string& origin) const { return CBaseCache::GetBookName(origin); }

} // namespace tvl::shell
