// The private state and handlers of the test server (TestServer::Impl): connections, users,
// feed, engine and orders, with the handlers of each role defined in their own source files.
#pragma once

#include "testserver/TestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <ctime>
#include <deque>
#include <random>
#include <array>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "msg/account/AcctGroupIdItem.h"
#include "msg/account/AcctItem.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Position.h"
#include "msg/base/BaseMsg.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketRecordFields.h"
#include "msg/basket/OcoMsgs.h"
#include "msg/control/CompressionMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/station/StationMaintMsgs.h"
#include "msg/mail/MailMsgs.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/book/BookItem.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationListMsgs.h"
#include "msg/control/PingMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/orders/AckMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/net/Socket.h"
#include "testserver/Depth.h"
#include "testserver/FrameSplitter.h"
#include "testserver/LoginGuard.h"
#include "testserver/LoginRules.h"
#include "testserver/MatchingEngine.h"
#include "testserver/QuoteFeed.h"
#include "testserver/TasTape.h"
#include "testserver/TlsServer.h"
#include "utility/enums/OrderStatus.h"
#include "msg/dest/PropDestMsgs.h"
#include "utility/enums/PriceTypes.h"


namespace tvl::testserver {

// Whether a destination is one of the algo brokers' (kind 'A') of the reference lists.
bool IsAlgoBrokerDest(const std::string& dest);
namespace core {

using Clock = std::chrono::steady_clock;

enum class Role { Director, Cs, Qcs };

// Bounds that keep one misbehaving client from growing the server without limit.
constexpr std::size_t kMaxConnections = 256;
constexpr std::size_t kMaxPageItems = 1000;
constexpr std::size_t kMaxMailBytes = 4096;
constexpr std::size_t kMaxKeysPerConnection = 2000;
// Quote and book requests a quote link may send before its proof: a workstation sends a window's
// few before its order-server login; a link that never proves itself gets nothing for them.
constexpr std::size_t kMaxHeldQuoteRequests = 256;
constexpr std::size_t kMaxHeldQuoteBytes = 1 << 20;
// Symbols one quote connection may add to the feed (more than it may subscribe at once): the rest
// of the feed stays for the others.
constexpr int kMaxNewSymbolsPerConnection = 2500;
constexpr std::size_t kMaxOrders = 100000;
constexpr int kMaxOrderQty = 10000000;
constexpr int kMaxFailedLogins = 3;

// What each quote region tells the workstation it serves (the routing objects of the requests).
inline const std::vector<std::string>& RegionObjects(int region) {
    static const std::vector<std::vector<std::string>> kObjects = {
        {"-QUOTES-", "-QUOTES.FUT-", "-QUOTES.FOR-", "-CHARTS-", "-CHARTS.FUT-", "-NEWS-", "-ALERT-",
         // the scanners: their names and their hits
         "-SCANNER-",
         // the ECN books of the depth windows
         "-BOOKARCA-", "-BOOKATTN-", "-BOOKNOCI-", "-BOOKNYSE-", "-BOOKAMEX-", "-BOOKBATS-", "-TOTALVIEW-",
         // the books a swipe list names, each its own object, and the order book of the extra source
         "EDGX", "ARCX", "CBSX", "MMID", "EDGA", "AMEX", "CHX", "Book",
         // the price ladder's level 1 and depth services
         "-CMEFL1-", "-CMEFL2-",
         // the futures symbol lists
         "-CMEFQUOTE-",
         // the Brazilian market's book of brokers and its prints (one server, so no print comes twice)
         "-QUOTES.BR-", "-CHARTS.BR-"},
        {"-QUOTES.SA-", "-QUOTES.MX-", "-CHARTS.SA-", "-CHARTS.MX-"},
        {"-QUOTES.AX-", "-QUOTES.HK-", "-QUOTES.JP-", "-QUOTES.SH-", "-QUOTES.SZ-", "-CHARTS.HK-", "-CHARTS.JP-"},
        {"-QUOTES.LN-", "-QUOTES.GR-", "-QUOTES.SW-", "-QUOTES.IE-", "-QUOTES.VI-", "-CHARTS.LN-", "-CHARTS.GR-"},
        // the options region, with the Brazilian exchange's option lists and book (a ".BR" symbol
        // names its market in the object: "-QUOTES.OPT.BR-", "-BOOKBMFB.OPT.BR-")
        {"-QUOTES.OPT-", "-CHARTS.OPT-", "-BOOKBMFB.OPT-", "-BOOKBMFB.OPT.BR-", "-QUOTES.OPT.BR-"},
    };
    return kObjects[static_cast<std::size_t>(region)];
}

inline std::string TimeText(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

inline std::string DayText(int daysFromToday) {
    std::time_t t = std::time(nullptr) + static_cast<std::time_t>(daysFromToday) * 86400;
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
    return buf;
}

inline std::string Lower(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

inline bool IsBuySide(char side) { return side == 'B' || side == 'C' || side == 'M'; }
inline bool IsSellSide(char side) { return side == 'S' || side == 'T' || side == 'E' || side == 'P'; }

// Orders and fills of futures and forex accounts travel as their own update types: the types the
// workstation registers those accounts for.
inline MsgTypes OrderUpdateTypeOf(char instrument) {
    return instrument == 'F' ? MsgTypes::FuturesOrderUpdateMsg
           : instrument == 'X' ? MsgTypes::ForexOrderUpdateMsg
           : instrument == 'O' ? MsgTypes::OptionsOrderUpdateMsg
                               : MsgTypes::OrderUpdateMsg;
}
inline MsgTypes TradeUpdateTypeOf(char instrument) {
    return instrument == 'F' ? MsgTypes::FuturesTradeUpdateMsg
           : instrument == 'X' ? MsgTypes::ForexTradeUpdateMsg
           : instrument == 'O' ? MsgTypes::OptionsTradeUpdateMsg
                               : MsgTypes::TradeUpdateMsg;
}

struct Conn {
    int id = 0;
    net::Socket sock;
    Role role = Role::Director;
    int region = 0;
    std::string address;
    FrameSplitter in;
    std::string out;
    std::size_t outPos = 0;
    bool dead = false;     // close now, drop what is unsent
    bool closing = false;  // close once the output has gone
    bool loggedIn = false;  // logged in (director, CS) or identified as a known user (quote server)
    bool mustChange = false;  // password accepted, but a new one must be given before anything else
    std::string user;
    int failedLogins = 0;
    int newSymbols = 0;  // symbols this quote connection added to the feed
    // After repeated failed logins: until then nothing is sent to or read from this connection.
    Clock::time_point holdUntil{};
    bool gotByte = false;  // the peer has sent something (a handshake's first byte counts)
    std::set<std::string> quoteKeys;
    // A quote link streams only once it has shown the proof its user's order-server login handed
    // out; the quote and book requests it sends before that wait here, bounded, and go on then.
    bool proven = false;
    bool heldLogged = false;  // the one log line of a link that asks without the proof
    std::vector<std::string> heldRequests;
    std::size_t heldBytes = 0;
    // Order-server registrations: object to message types.
    std::map<std::string, std::set<int>> registrations;
    std::size_t registrationCount = 0;
    bool registeredAny = false;  // until its first registration a session gets all its accounts' news
    bool echoAnswered = false;
    bool compress = false;  // compression was announced (170) on this link
    bool scanner = false;   // registered for the scanner's live hits (103 with Registering 1)
    // Book subscriptions of a quote link: (key, update type) to what the key names.
    struct BookSub {
        std::string sym;
        std::string origin;
        int displayType = 0;
        // The price last sent per line (maker, or entry of a one-origin book) and side (bid, ask):
        // when a line moves, its old price level is deleted, as a real book does, so a client's book
        // holds the levels there are now, not every price a line ever had.
        std::map<std::string, std::array<double, 2>> lastPrice;
    };
    std::map<std::pair<std::string, int>, BookSub> books;  // the session answered the server's 90004 with 90005
    Clock::time_point connectedAt;
    Clock::time_point lastRecv;
    Clock::time_point partialSince;  // when the held bytes of an unfinished frame began
    // The order-server session's accepted login: when, and its reply as sent (for a repeat).
    Clock::time_point loggedInAt;
    std::string acceptedReply;
    bool repeatedLogin = false;
    bool stalled = false;  // sends nothing more, ping answers included
    Clock::time_point nextSplitPing;  // --cs-split-writes: when the next ping goes
    bool sentFramesAfterPositions = false;
    std::unique_ptr<TlsServerSession> tls;  // encrypted connections only
    // The server's last ping answer, which a peer that echoes every ping sends straight back.
    bool pingAnswerOut = false;
    Clock::time_point pingAnswerAt;

    std::size_t Pending() const { return out.size() - outPos; }
    bool Held(Clock::time_point now) const { return now < holdUntil; }
    bool Handshaking() const { return tls && !tls->Established(); }
    net::IoResult ReadSome(char* buf, std::size_t len) { return tls ? tls->Read(buf, len) : sock.Read(buf, len); }
    net::IoResult WriteSome(const char* buf, std::size_t len) { return tls ? tls->Write(buf, len) : sock.Write(buf, len); }
};

struct OrderRecord {
    int RecordId = 0;
    char Instrument = 'E';
    std::string User;
    std::string Acct;
    std::string Sym;
    std::string ClOrdId;
    std::string ExchOrderId;
    std::string TempId;
    std::string BatchId;
    int ParentRecordId = 0;   // the client order a desk's order was cut from
    int BasketRecordId = 0;  // the station's announced basket whose BasketId the order carried
    int OrderFlags = 0;  // the order's own flags, echoed in its updates (a swipe slice's mark)
    std::string Dest;
    std::string OrderTime;
    char Side = 0;
    char Tif = 0;
    int PriceType = 0;
    double LmtPrice = 0.0;
    int SeqNo = 0;
    int Qty = 0;
    int LvsQty = 0;
    double StpPrice = 0.0;
    int CumExecQty = 0;
    double AvgExecPrice = 0.0;
    int Status = 0;
    // A strategy order (flag 0x4000) is worked in slices over the feed (ServerStrategyOrders.cpp).
    bool Strategy = false;
    std::chrono::steady_clock::time_point NextSlice{};
    // A broker algorithm's or strategy's terms as the order carried them, echoed in every update.
    tvl::msg::orders::OrderAlgoData Algo;
    tvl::msg::orders::OrderMarketData Market;
    int OrderFlags2 = 0, MinQty = 0, Display = 0;
    double Discretion = 0.0, PegDiff = 0.0;
    std::string User2, ExecBroker, SettlementDate, Fix1, Fix2;
    // A trailing stop's amount and step, echoed in its updates.
    double TrailAmt = 0.0, TrailInc = 0.0;
};

struct PositionRecord {
    int RecordId = 0;
    char Instrument = 'E';
    int SharesBot = 0;
    int SharesSld = 0;
    int TicketsBot = 0;
    int TicketsSld = 0;
    double DollarsBot = 0.0;
    double DollarsSld = 0.0;
    // The sold shares split into long sales and short sales.
    int SharesSldLong = 0, SharesSldShort = 0, TicketsSldLong = 0, TicketsSldShort = 0;
    double DollarsSldLong = 0.0, DollarsSldShort = 0.0;
    int OpeningPosition = 0;  // carried over from the prior day
    double ClosePrice = 0.0;
    int Locate = 0;           // shares located for a short sale, and by whom
    std::string LocateBroker;
    // Today's fills in the order they came (buys positive): each closing fill realizes its profit
    // against the average cost the open position had then, so a later fill never changes it.
    struct DayFill {
        int tradeId = 0;
        int qty = 0;
        double price = 0.0;
    };
    std::vector<DayFill> Fills;
};

// The page a list request asks for: records after its record id ('>'), at most its count and never
// more than a page holds.
struct Page {
    int after = 0;
    std::size_t count = kMaxPageItems;
    Page(char rqstType, int recordId, int recordCnt) {
        after = rqstType == '>' ? std::max(0, recordId) : 0;
        if (recordCnt > 0)
            count = std::min<std::size_t>(kMaxPageItems, static_cast<std::size_t>(recordCnt));
    }
};

}  // namespace core
// The handlers use these helpers unqualified.
using namespace core;

struct TestServer::Impl {
    struct Listener {
        net::Socket sock;
        Role role;
        int region;
        int port;
        bool tls;
    };
    ServerOptions options;
    UserTable users;
    LoginGuard guard;
    QuoteFeed feed;
    // The day's prints and quote changes per symbol, for time and sales.
    TasTape tape{options.seed};
    MatchingEngine engine;
    std::vector<Listener> listeners;
    std::unique_ptr<TlsServerContext> tlsContext;

    // What the test hooks hand over from other threads, taken by the loop.
    std::mutex hookMutex;
    std::map<std::string, LoginAnswer> nextAnswers;  // by lower-case user
    struct Push {
        std::string user;
        bool quoteLinks;
        std::string text;
    };
    std::vector<Push> pushes;
    std::atomic<bool> closeRequested{false};
    // Set by DropOrderConnections: every CS connection is closed at the next turn of the loop.
    std::atomic<bool> dropRequested{false};
    std::atomic<bool> quoteDropRequested{false};
    std::atomic<bool> redirectRequested{false};
    std::uint64_t eventTicks = 0;
    std::size_t alertCursor = 0;
    // The market status events cycled through beside the imbalances (see StatusEvent).
    std::size_t statusCursor = 0, statusStep = 0, indicationCursor = 0;
    // The NYSE indications standing, by symbol: their low and high. An exchange keeps its range
    // around the market while it moves, so the books never show one across the quote.
    struct Indication {
        double low = 0.0, high = 0.0;
        std::uint64_t sentTick = 0;  // the event tick it was last sent at
    };
    std::map<std::string, Indication> indications;
    std::size_t newsCursor = 0;
    int newsSeq = 0;
    std::deque<tvl::msg::news::NewsHeadlineData> headlines;  // the latest 100
    // The scanner: each symbol's high and low as last scanned, and the latest hits for a snapshot.
    struct ScanMark {
        double high = 0.0;
        double low = 0.0;
        // The 52-week range starts just outside the first day's range, so a walk breaks it.
        double yearHigh = 0.0;
        double yearLow = 0.0;
    };
    std::map<std::string, ScanMark> scanMarks;
    std::deque<CScannerItem> scanHits;
    std::string lastCloseDay;
    std::map<int, std::unique_ptr<Conn>> conns;
    // The proofs the order-server logins handed out (in the login reply's SsoPayload): proof to
    // (lower-case user, order-server connection id). A proof dies with its connection.
    std::map<std::string, std::pair<std::string, int>> sessionProofs;
    int nextConnId = 1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::atomic<bool> stop{false};
    std::thread thread;
    ServerPorts ports;

    // Quote subscriptions: symbol -> source character -> connections.
    std::map<std::string, std::map<char, std::set<int>>> quoteSubs;
    std::map<int, OrderRecord> orders;
    // Short-sale locates (instrument 'B') and the quantity last offered for each.
    std::map<int, OrderRecord> locates;
    std::map<int, int> lastOffer;
    // A basket a station announced before sending its orders (they carry its BasketId).
    struct BasketRecord {
        int recordId = 0;
        std::string basketId, name, index, time;
        int issues = 0, qty = 0, delta = 0;
        double multiplier = 0;
        bool reversed = false;  // a cancel-reverse unwound its fills (status 1: not again)
    };
    std::map<std::string, std::vector<BasketRecord>> basketsByStation;  // by lower-case user
    int nextBasketRecordId = 1;
    std::map<int, int> ocoOf;  // order record id to its one-cancels-other group
    int nextOcoId = 1;

    // Every fill, by its trade record id, with its order's instrument.
    struct TradeRecord {
        char Instrument = 'E';
        tvl::msg::trades::TradeUpdateData Data;
    };
    std::map<int, TradeRecord> trades;
    // The day's log lines of orders (their log messages and fills), answered to log list requests.
    std::vector<CLogItem> logItems;
    int nextLogRecordId = 1;
    void KeepLog(const CLogItem& item);
    void KeepOrderLog(const OrderRecord& o, const std::string& time, const std::string& text, int recordId,
                      char type, char subType);
    std::map<std::pair<std::string, std::string>, PositionRecord> positions;
    int nextRecordId = 1;
    int nextTradeId = 1;
    int nextPositionId = 1;
    Impl(ServerOptions o, UserTable u)
        : options(o), users(std::move(u)), guard(std::chrono::milliseconds(std::max(1, o.loginBackoffMs))), feed(o.seed) {
        // The made-up morning entries of the trader's log come first.
        nextLogRecordId = std::max(0, o.logRecords) + 1;
    }

    bool Listen(Role role, int region, int port, std::string* error, bool tls = false);
    // Room for one more TLS handshake of the role: false when every place is taken by a peer
    // that has sent something (the oldest silent one is dropped to make room).
    // Room for one more connection of the role from the address: when a cap is reached, the place
    // of a connection that has not logged in; false when there is none to take.
    bool MakeConnectionRoom(Role role, const std::string& address);
    bool MakeHandshakeRoom(Role role);
    bool Open(std::string* error);
    void CloseAll();

    void SendText(Conn& c, const std::string& text);
    void Send(Conn& c, CBaseMsg& msg);
    void Flush(Conn& c);

    // Whether the connection's trader may trade and see the account: its profile lists it.
    bool MaySee(const Conn& c, const std::string& acct) const;

    void AcceptOn(Listener& l);
    void Read(Conn& c);
    void ProcessFrames(Conn& c);
    void DropConn(Conn& c);

    // False when the message is malformed: the connection is then closed.
    bool Handle(Conn& c, CBaseMsg& base);

    // Checks the credentials of a login; on a refusal sends the reject and counts the failure.
    bool CheckLogin(Conn& c, CLoginMsg& login);

    // A ping is answered once. The workstation's quote links echo every ping they receive, so the
    // ping that comes straight back after an answer is that echo and ends the exchange.
    void OnPing(Conn& c);
    bool RefuseOrderBeforeLogin(Conn& c, CBaseMsg& base);

    // A quote link names its trader with an identify message; only a known trader gets quotes.
    bool OnQcsIdentify(Conn& c, CBaseMsg& base);
    static void SetFeatures(CLoginMsg& reply, const UserProfile& p);
    // The user's four entitlement words into a login reply or a station record.
    template <class M>
    static void SetEntitlement(M& m, const UserProfile& p) {
        m.QuoteEntitlement0 = p.Entitlement[0];
        m.QuoteEntitlement1 = p.Entitlement[1];
        m.QuoteEntitlement2 = p.Entitlement[2];
        m.QuoteEntitlement3 = p.Entitlement[3];
    }

    // The answer a test set for the user's next login, sent in place of the normal one; true when
    // it refused (the login ends there).
    bool TakeSetAnswer(Conn& c, const CLoginMsg& login);
    bool OnDirectorLogin(Conn& c, CBaseMsg& base);

    // The logged-in CS connection of the user other than c; null when there is none.
    Conn* OtherSession(const Conn& c, const std::string& user);
    // A new unguessable proof for the logged-in order-server session c.
    std::string IssueSessionProof(const Conn& c);
    // Whether the proof was handed to a session of the user that is still logged in.
    bool ProofIsLive(const std::string& user, const std::string& proof) const;
    // The quote and book requests of a link without the proof wait (bounded); the proof lets
    // them through in their order.
    void HoldQuoteRequest(Conn& c, const CBaseMsg& base);
    void ReleaseHeldQuoteRequests(Conn& c);
    bool OnCsLogin(Conn& c, CBaseMsg& base);
    void FillAccepted(const Conn& c, CLoginMsg& reply, const UserProfile* p);

    // The follow-ups of an accepted login: the station configuration, the leveraged-fund list, the
    // server time and the buying-power mode.
    void LoggedIn(Conn& c);

    // LoginFlags 0x40 on a logged-in session: the trader changes the password. LoginFlags 0x04 after
    // a must-change answer: the new password, which completes the login. The rule of new passwords
    // applies to both; a refusal leaves the old password.
    bool OnPasswordChange(Conn& c, CLoginMsg& login);

    void SendRegistration(Conn& c);

    // Splits a quote key "SYM@c" (or a plain symbol, of the request's market) into symbol and
    // source; false when it has no symbol or a source of more than one character.
    static bool SplitKey(const std::string& entry, char market, std::string& sym, char& source);

    // A symbol the feed quotes: the feed's own form, starting with a capital letter, '$' or '^'.
    static bool KnownSymbol(const std::string& sym);
    // The venue of the trading desk: orders routed there rest with the desk, never matched, until
    // a desk trader fills them by hand.
    static constexpr const char* kDeskVenue = "HARBOR";
    // The quote of a symbol a quote connection asks for: a symbol new to the feed counts against
    // the connection's share; null when unknown or the share (or the feed) is used up.
    const SyntheticQuote* QuoteFor(Conn& c, const std::string& sym);
    static bool IsDepthSource(char source);
    static constexpr int kOptionsRegion = 4;  // "OPT"

    // The reference values a snapshot carries when asked for them (FundamentalData): the name,
    // yesterday's close, the 52-week range and the fundamentals, all derived from the walk.
    static void AddReferenceValues(CQuoteItem& item, const SyntheticQuote& q);

    // An option's terms: the underlying (the symbol's first word), an expiry a month out, a strike at
    // the walk's price and a call.
    static void AddOptionTerms(CQuoteItem& item, const SyntheticQuote& q);
    // An option series named by its symbol ("IBM270115C00185000" or "IBM 270115C00185000": root,
    // yymmdd, C or P, the strike in thousandths): its terms, and its prices from the underlying's walk.
    struct SeriesTerms {
        std::string root, maturity;
        char putCall = 0;
        double strike = 0.0;
    };
    static bool ParseSeries(const std::string& sym, SeriesTerms& out);
    SyntheticQuote PricedSeries(const SyntheticQuote& q, const SeriesTerms& terms);
    // A series' mid price: its intrinsic value and a time value by the days left to its expiry;
    // the days from today to a YYYYMMDD expiry (0 for today or an unreadable date).
    static double SeriesMid(double under, double strike, char putCall, int daysLeft);
    static int DaysTo(const std::string& yyyymmdd);
    // The quote an order trades against: a named series' own prices (those its quotes show),
    // kept per symbol; the walk itself for every other symbol (ServerOptionOrders.cpp).
    const SyntheticQuote* TradingQuote(const SyntheticQuote* walk);
    std::map<std::string, SyntheticQuote> seriesTradingQuotes;
    // The one-letter code of an option exchange's name (0 for another name).
    static char OptionExchangeCode(const std::string& name);
    // A series' quote for its book by exchange: priced from the underlying when the symbol names a
    // series (its underlying returned), else the walk itself.
    SyntheticQuote OptionBookQuote(const SyntheticQuote& q, std::string* underlying);
    // The Brazilian exchange's option book (origin "BMFBO", display type 4): brokers' entries
    // addressed by their slot on each side, two brokers often at one price.
    struct BmfEntry {
        std::string broker;
        double price = 0.0;
        int size = 0;
    };
    static bool IsBmfOptionBook(const std::string& origin) { return origin == "BMFBO"; }
    static std::vector<BmfEntry> BmfOptionEntries(const SyntheticQuote& q, bool bid);
    // The stock a Brazilian series is written on ("PETRA30.BR" -> "PETR4.BR").
    static std::string BmfUnderlying(const std::string& series);
    static std::string BmfSeriesSymbol(const std::string& underlying, const std::tm& expiry, char putCall,
                                       double strike);
    void FillBmfOptionBook(CBookRplyMsg& reply, const SyntheticQuote& q);
    void SendBmfOptionBook(Conn& c, const std::string& key, int updateType, const Conn::BookSub& b, const SyntheticQuote& q);
    static constexpr std::size_t kMaxOptionListsPerRequest = 20;
    // An option list: the reply's items are the options of the underlying, its Underlying set.
    void AddOptionList(CQuoteRplyMsg& reply, const SyntheticQuote& q);
    // The chain's list (source "$") also holds a series that expired yesterday and one that expires today.
    void AddChainExpiries(CQuoteRplyMsg& reply, const SyntheticQuote& q);
    // A listed series asked for by its symbol with its blank ("IBM 260116C00045000.O"): its
    // snapshot priced from the underlying, and its pushes while subscribed. False for any other symbol.
    bool OnSeriesEntry(Conn& c, const std::string& sym, char source, bool answer, bool subscribe, CQuoteRplyMsg& reply);
    void PushSeries();
    struct SeriesSub {
        std::string root;
        std::set<int> ids;
    };
    std::map<std::string, SeriesSub> seriesSubs;
    // A series' own trading marks: its last tick and range follow its own prices, not the
    // underlying walk it is priced from.
    struct SeriesMarks {
        double last = 0.0, open = 0.0, high = 0.0, low = 0.0;
        char tick = '*';
        int bidSize = 0, askSize = 0, lastSize = 0, volume = 0;  // contracts, the series' own
        std::uint64_t sizedAt = 0;  // the underlying's step the sizes were drawn at
    };
    std::map<std::string, SeriesMarks> seriesMarks;
    // "IBM 270115C00125000": underlying, expiry (yymmdd), put or call and the strike in thousandths.
    static std::string OptionSymbol(const std::string& underlying, const std::tm& expiry, char putCall, double strike);
    // The expiry of the option lists' monthsAhead-th month from now: that month's third Friday.
    static std::tm ListedOptionExpiry(int monthsAhead);
    // The instrument a symbol's quotes carry: 'F' a futures contract, 'X' a currency pair, else 'E'.
    static char InstrumentOfSymbol(const std::string& sym);
    static int PriceCodeOf(const std::string& sym);
    static std::string Key(const std::string& sym, char source);
    void AddQuoteSub(Conn& c, const std::string& sym, char source);
    void RemoveQuoteSub(Conn& c, const std::string& key, bool eraseKey);
    void FillItem(CQuoteItem& item, const SyntheticQuote& q, char source) const;
    void FillQuote(CQuoteMsg& m, const SyntheticQuote& q, char source) const;
    static void CopyRequest(CQuoteRplyMsg& reply, const CQuoteRqstMsg& rq);

    // The makers of a depth key as level 2 reply items.
    void AddDepthItems(CQuoteRplyMsg& reply, const SyntheticQuote& q, char source);
    bool OnQuoteRqst(Conn& c, CBaseMsg& base);
    // A time and sales key of a quote request: the newest records, then the stream.
    void OnTasEntry(Conn& c, const CQuoteRqstMsg& rq, const std::string& sym, char source, bool answer);
    // The story of a headline the server pushed (type 77).
    bool OnStory(Conn& c, CBaseMsg& base);
    // A history page (type 96).
    bool OnTimeSalesRqst(Conn& c, CBaseMsg& base);
    // Each tick: the tapes of the subscribed symbols step and their new records go out.
    void StepTapes();
    // One quote frame (type 13) whose body breaks the field syntax, so that no client can read it.
    void SendUndecodableQuote(Conn& c);

    // A step's level 2 quotes: one quote message per maker.
    void SendDepthQuotes(const SyntheticQuote& q, char source, const std::set<int>& ids);

    // The price ladder's futures depth: ten numbered levels a side around the inside, subscribed
    // under a source of their own so that the makers' depth of the key stays as it is.
    static constexpr int kFuturesLevels = 10;
    static constexpr char kFuturesLevelSource = 'L';
    static void FillFuturesLevel(CQuoteItem& item, const SyntheticQuote& q, int level);
    void SendFuturesLevels(const SyntheticQuote& q, const std::set<int>& ids);

    // One step of the feed: every subscribed key gets its quote, and the resting orders meet it.
    void Tick();
    // The quote of one key to its subscribers, in the form the options choose.
    void SendQuote(const SyntheticQuote& q, char source, const std::set<int>& ids);

    // The quote flood (options.floodPerSecond): the quotes due since the last call, each the next
    // subscribed level 1 key in turn.
    void Flood(Clock::time_point now);
    bool NextFloodKey(std::string& sym, char& source);
    std::pair<std::string, char> floodCursor;
    Clock::time_point floodLast{};
    double floodCredit = 0.0;
    Clock::time_point floodStart{};
    bool floodOver = false;
    // A reader whose unread output passes a quarter of the bound holds the flood until it has read
    // it down: the flood never makes a reader fall behind by the server's own burst, and it says so.
    bool FloodHeldByReader();
    int floodHeldBy = -1;  // the link the flood waits for, -1 while it runs
    Clock::time_point floodHeldSince{};
    // The last quote the flood sent of each key ("SYM@source"), for the flood's end line.
    std::map<std::string, std::string> floodLastSent;
    // How many quotes of each key went out on quote links while a timed flood ran, for the same line.
    std::map<std::string, std::uint64_t> floodSentCount;
    void EndFlood();

    void Reject(Conn& c, const COrderMsg& rq, MsgReasons kind, MsgRejectReasons why, const char* text);
    static void FillUpdate(COrderUpdateMsg& u, const OrderRecord& o, const SyntheticQuote* q);
    static void FillOrderData(tvl::msg::orders::OrderUpdateData& u, const OrderRecord& o, const SyntheticQuote* q);
    // The order's algorithm terms, kept to be echoed.
    static void KeepAlgoTerms(OrderRecord& o, const COrderMsg& rq);
    void SendUpdate(const OrderRecord& o, char action, const SyntheticQuote* q);
    void ApplyFills(const std::vector<Fill>& fills, const SyntheticQuote* q);
    void SendTrade(const OrderRecord& o, const Fill& f);
    // The fill (booked as trade tradeId) moves the account's position, which goes to its subscribers.
    void SendPosition(const OrderRecord& o, const Fill& f, int tradeId);

    // How an accepted order waits before it meets the market: not at all, for its stop price, or
    // for the close.
    enum class Hold { None, Stop, Close };
    struct Waiting {
        Hold kind = Hold::None;
        double stop = 0.0;
        MatchingEngine::OrderTerms terms;
        // A trailing stop: its stop follows the last sale at this distance, in steps of trailInc.
        double trailAmt = 0.0, trailInc = 0.0;
    };
    // A market order flagged as a trailing stop (OrderFlags 0x20000) with a usable trail amount.
    static bool IsTrailingStop(const COrderMsg& rq);
    // A trailing stop's wait, its stop the trail amount away from the last sale.
    static Waiting TrailingWait(bool buy, double last, double amt, double inc, const MatchingEngine::OrderTerms& terms);
    // The stop of a trailing wait moved after the last sale, never away from the market.
    static void Trail(Waiting& w, double last);

    // Accepted orders that wait for their stop price or for the close, by record id.
    std::map<int, Waiting> waiting;
    // A replace of a stop that has not triggered: new prices and quantity, still waiting.
    void ReplaceWaitingStop(Conn& c, const COrderMsg& rq, OrderRecord& o, Waiting& w);

    // The order terms of a request, or false (reject reason set) when they cannot trade here.
    static bool Terms(const COrderMsg& rq, MatchingEngine::OrderTerms& t, MsgRejectReasons& why, Hold& hold);

    // Test symbols that give the server's order refusals the workstation has its own handling for.
    static bool TestSymbolRefusal(const COrderMsg& rq, MsgRejectReasons& why, const char*& text);
    // An option order for a series whose expiry day has passed is refused (ServerOptionOrders.cpp).
    static bool OptionRefusal(const COrderMsg& rq, MsgRejectReasons& why, const char*& text);
    bool ThirtySecondRuleRefuses(const Conn& c, const COrderMsg& rq) const;
    bool OnOrder(Conn& c, CBaseMsg& base);
    bool OnLocate(Conn& c, const COrderMsg& rq);
    void SendLocate(Conn& c, const OrderRecord& o, char action, MsgReasons reason, int offerQty);
    void OnCreate(Conn& c, const COrderMsg& rq);
    // An option spread: its legs become orders of their own, which fill together at their quotes
    // when a market spread comes or the quotes make the net price (buys at the ask less sells at
    // the bid) at or under the spread's limit; a limit spread the quotes do not reach rests until
    // they do (ServerSpreadOrders.cpp).
    void OnSpreadOrder(Conn& c, const COrderMsg& rq);
    struct SpreadLeg {
        int RecordId = 0;
        std::string Sym;
        char Instrument = 'O';
        bool Buy = true;
        int Ratio = 1;
        double Bid = 0.0, Ask = 0.0, Last = 0.0; // the quote the client sent with the order
    };
    struct RestingSpread {
        std::vector<SpreadLeg> Legs;
        double Limit = 0.0;
    };
    // Resting limit spreads by their first leg's record id.
    std::map<int, RestingSpread> restingSpreads;
    // Open legs of a resting spread whose other leg was cancelled: they wait for their own cancel.
    std::set<int> brokenSpreadLegs;
    // A leg's quote now: the server's own (a series priced from its underlying's walk) or, when the
    // server quotes no such symbol, the one the order carried.
    void SpreadLegQuote(const SpreadLeg& leg, double& bid, double& ask, double& last);
    // Fills every leg of the spread at its quote when its net price reaches the limit (or always,
    // for a spread without a limit); true when it filled.
    bool FillSpreadIfPriced(const RestingSpread& s, bool limited);
    // The resting spreads the last quote step priced at their limits fill.
    void WorkRestingSpreads();
    // A leg of a resting spread cancelled: the spread no longer fills; true when it was one.
    bool LeaveRestingSpread(int recordId);

    // The order meets the market; an IOC order's remainder is cancelled at once.
    void Enter(OrderRecord& o, const MatchingEngine::OrderTerms& terms, const SyntheticQuote* q);
    // The venue's refusal of an accepted order of its test symbol VREJ: the order ends rejected and
    // its update says so (sub-type 'J') with the venue's text.
    // Strategy orders: the refusal text of a strategy order's destination, strategy or
    // parameters (empty: it passes); the strategy destinations of the destination list; a slice.
    std::string StrategyRefusal(const COrderMsg& rq) const;
    void AddStrategyDests(CPropDestListRplyMsg& reply) const;
    void StepStrategyOrders();
    // The replace of a working strategy order: new quantity, limit and parameters; its slices go on
    // from there.
    void ReplaceStrategyOrder(Conn& c, const COrderMsg& rq, OrderRecord& o);
    void RefuseAtVenue(OrderRecord& o, const SyntheticQuote* q);

    // A log line of the order for the sessions that registered its account for log records.
    void SendLog(const OrderRecord& o, const std::string& line);

    // Stops whose price has traded become live orders; the trigger is announced first (143).
    void TriggerStops(const SyntheticQuote& q);
    // A station update's body: the trader's whole station record as the server keeps it.
    static void FillStationRecord(CStationMaintRqstMsg& m, const UserProfile* p);
    static std::string FormatPrice(double p);
    // The log line of a replace the server carried out, with the order's new terms.
    static std::string ReplacedText(const OrderRecord& o);
    // The terms of an order as its log lines give them: "qty sym @ price".
    static std::string TermsText(const OrderRecord& o);
    // The text an option order's update carries for its state; none for fills and pending states.
    static std::string OptionUpdateText(const OrderRecord& o);

    // The closing cross: market-on-close orders fill at the last price, limit-on-close orders when
    // their limit reaches it; the others expire.
    void RunClose();

    // The order a cancel or replace names, on an account the trader may see: by record id, else by its client order id.
    OrderRecord* FindOrder(const Conn& c, const COrderMsg& rq);
    void OnCancel(Conn& c, const COrderMsg& rq);
    void OnReplace(Conn& c, const COrderMsg& rq);

    static constexpr std::size_t kMaxRegistrations = 4096;
    static constexpr const char* kBackOfficeGroup = "BO1";

    // The objects a trader may register: its accounts, its station ("<id>-S") and the back-office
    // group of its accounts ("<group>-B").
    bool MayRegister(const Conn& c, const std::string& object) const;
    bool OnCsRegister(Conn& c, CBaseMsg& base);
    static bool Registered(const Conn& c, const std::string& object, MsgTypes type);

    // Every logged-in CS session whose trader may see the account and that registered the account
    // (or, for positions, its back-office group) for the type: an order's news goes to each. A
    // session that has registered nothing yet gets the news of all its accounts.
    template <class F>
    void ForAccount(const std::string& acct, MsgTypes type, F&& f) {
        std::string group;
        if (type == MsgTypes::PositionMsg)
            if (const AccountProfile* a = AccountOf(acct); a != nullptr && a->BackOffice)
                group = std::string(kBackOfficeGroup) + "-B";
        for (auto& [id, c] : conns)
            if (c->role == Role::Cs && c->loggedIn && !c->dead && !c->closing && MaySee(*c, acct) &&
                (!c->registeredAny || Registered(*c, acct, type) || (!group.empty() && Registered(*c, group, type))))
                f(*c);
    }
    const AccountProfile* AccountOf(const std::string& acct) const;
    static char InstrumentOf(const AccountProfile& a);
    void FillAccount(CAcctItem& item, const AccountProfile& a) const;

    // 48: the trader's accounts after LastAcct, a page at a time; Flags 2 asks for the group list.
    bool OnAcctRqst(Conn& c, CBaseMsg& base);

    // Requests answered with their reply type and nothing in it (routing and object only): lists
    // this server keeps nothing for, maintenance it takes as done, and what it does not serve.
    static MsgTypes EmptyReplyOf(Role role, MsgTypes request);

    // The reply of the given type to base: its routing turned back to the asker, its object kept.
    void SendEmptyReply(Conn& c, const CBaseMsg& base, MsgTypes replyType);

    // 71: a mail to other traders, delivered to their sessions as 70; at most 4 KiB of text.
    bool OnNewMail(Conn& c, CBaseMsg& base);
    // A page of the trader's mailbox (the history the messenger loads), by record id.
    bool OnMailList(Conn& c, CBaseMsg& base);
    // The mail each user received (and sent), by lower-case user name, oldest first.
    std::map<std::string, std::vector<CMailItem>> mailboxes;
    int nextMailRecordId = 1;
    // A basket announcement (152): kept with the station, its totals as sent.
    bool OnBasketOrder(Conn& c, CBaseMsg& base);
    // 154 and 156: the station's baskets with their progress (155), and one basket's orders (157).
    bool OnBasketList(Conn& c, CBaseMsg& base);
    bool OnBasketOrderList(Conn& c, CBaseMsg& base);
    // A basket's progress as its orders stand; pushed (153) to its station when an order changes.
    void FillBasket(tvl::msg::basket::BasketRecordData& to, const std::string& station, const BasketRecord& b) const;
    void PushBasketUpdate(const OrderRecord& o);
    // Reason Cancel or CancelReverse of a 152: every open order of the basket is cancelled.
    void CancelBasket(Conn& c, int basketRecordId);
    // Reason CancelReverse: the open orders are cancelled and every executed quantity is sent back
    // at the market on the other side, in the same basket; a basket is reversed once only.
    void CancelReverseBasket(Conn& c, int basketRecordId);

    // 175: "acct,sym" asks whether the symbol is easy to borrow for the account; the answer is
    // "acct,sym,Y,N" (easy to borrow, not hard to borrow), or hard to borrow for the test symbol HTB.
    bool OnEtbInfo(Conn& c, CBaseMsg& base);
    // Station lists (30 -> 31): for an account the caller may see, every user whose profile lists it.
    bool OnStationList(Conn& c, CBaseMsg& base);
    // Destination lists: the records per instrument with their "*" defaults (94 -> 95), and the
    // plain names (28 -> 29).
    bool OnPropDestList(Conn& c, CBaseMsg& base);
    // The station of the connection is in the good-till region (its profile's region bit 0x8).
    bool InGoodTillRegion(const Conn& c) const;
    bool OnDestList(Conn& c, CBaseMsg& base);
    // Risk limits (140 -> 141): one item for every product of each of the user's futures accounts.
    bool OnRiskList(Conn& c, CBaseMsg& base);
    // The received order into the order log, when one is kept.
    void LogOrder(COrderMsg& order);

    // 32 from a session: the answer to the server's echo request (90005) ends there; 90004 from the
    // peer is answered with 90005 and the same value.
    bool OnGeneral(Conn& c, CBaseMsg& base);

    static constexpr std::size_t kMaxChartBars = 5000;
    static constexpr int kNewsPerSecond = 10;

    // A buy imbalance of the symbol in the members the workstation reads by role: item number,
    // indication high and low (the symbol's standing indication), buy size, short-sale restriction and event time (the paired
    // quantity, clearing and reference prices sit in members of their own per message class).
    template <class A>
    void FillImbalance(A& a, const SyntheticQuote& q) {
        a.Sym = q.Sym;
        a.Value1 = static_cast<int>(q.Updates % 100000);
        const Indication& ind = IndicationOf(q);
        a.Price8 = ind.high;
        a.Price10 = ind.low;
        a.Value12 = 500 + static_cast<int>(q.Updates % 20) * 100;
        a.Value9 = ShortRestrictionOf(q.Sym);
        a.Time17 = TimeText("%H%M%S");
    }
    // The short-sale restriction the market-status lists give a symbol: 2 (in effect) for the
    // few restricted symbols, else 1 (none).
    static int ShortRestrictionOf(const std::string& sym);
    static const std::vector<std::string>& RestrictedSymbols();
    // The leveraged funds the order server lists after the login, with their margin figures.
    void SendLeveragedEtfs(Conn& c);

    // 91, 165, 179, 188, 191: the market's list of symbols with an imbalance, one item for each symbol
    // asked (or each symbol of the feed when none is named), in the reply type of the request.
    bool OnMdxList(Conn& c, CBaseMsg& base, MsgTypes replyType);
    // One NYSE (type 90) market status event of the step's kind for the symbol: an AMEX buy or
    // sell imbalance, an AMEX no-imbalance, a halt, a resumption, a trading designation, security
    // information, or an intraday buy imbalance (the price indication's step is IndicationEvent's). None of them moves the
    // NYSE record's regulatory side, which the imbalance pushes keep.
    // A NYSE market alert of the symbol with no event in it yet: the fields every one carries.
    static CAlert2Msg MarketAlert(std::size_t step, const SyntheticQuote& q, const std::string& time);
    static CAlert2Msg StatusEvent(std::size_t step, const SyntheticQuote& q, const std::string& time);
    void LogRequest(const CBaseMsg& base);
    // The raw text of a request with the values of its password fields replaced by "***".
    static std::string MaskPasswords(std::string_view raw);

    // Registrations of a quote link: "-ALERT-" and "-NEWS-" with their message types.
    bool OnQcsRegister(Conn& c, CBaseMsg& base);

    // A feed symbol in turn, for the alerts and headlines of the walk.
    const SyntheticQuote* NextFeedSymbol(std::size_t& cursor);
    void SendToRegistered(const std::string& object, MsgTypes type, CBaseMsg& m);

    // Every 2 s an imbalance alert, and at most ten headlines a second, for symbols of the feed.
    void MarketEvents();
    // The symbol's standing indication, set around its quote when it has none; the indication
    // alert of a range set anew around the quote; and that alert for every standing one the quote
    // has come near.
    const Indication& IndicationOf(const SyntheticQuote& q);
    CAlert2Msg IndicationEvent(const SyntheticQuote& q, const std::string& time);
    void RefreshIndications();
    int TicksPerSecond() const;
    void RememberHeadline(const CNewsHeadlineMsg& n);

    // 79: the latest headlines, newest last; of one symbol when the request names a key.
    bool OnHeadlines(Conn& c, CBaseMsg& base);

    static constexpr std::size_t kMaxScanHitsKept = 100;
    static constexpr std::size_t kMaxScanHitsPerTick = 10;
    // 103: Registering 1 answers with the latest hits (104, back to the asking window) and sends the
    // link every later hit (186); 0 stops them.
    bool OnScannerRqst(Conn& c, CBaseMsg& base);
    // The book of brokers (type 177, answered with 178) for a station with region bit 0x8.
    bool OnBookOfBrokersRqst(Conn& c, CBaseMsg& base);
    static bool IsBrokerSymbol(const std::string& sym);
    // The buying and the selling broker of the print with this record id.
    static std::pair<std::string, std::string> PrintBrokers(std::uint64_t seq);
    bool SeesBrokers(const Conn& c) const;
    // The scanner names (105): the first few symbols of the feed.
    bool OnScannerList(Conn& c, CBaseMsg& base);
    // 121: a top-ten list by its key (">ACT", ">NCU", ">NCD", ">PCU", ">PCD", each also with "BR" or
    // "TE"): the reply (122) ranks the ranking symbols of the feed, at most 20; Registering 1 also
    // sends each later change of that ranking (123), at most one a second; 0 stops them.
    bool OnTopTenRqst(Conn& c, CBaseMsg& base);
    std::vector<std::string> RankTopTen(const std::string& key);
    void PushTopTens();
    std::map<std::string, std::set<int>> topTenSubs;
    std::map<std::string, std::vector<std::string>> topTenLast;
    std::chrono::steady_clock::time_point topTenNextPush{};
    static constexpr std::size_t kScannerNames = 4;
    // After a step of the walk: a symbol past its day's high or low is a hit, kept for snapshots and
    // sent in the compact form to the registered links; a few a tick at most.
    void ScanForHits();

    // 68: bars of the symbol's walk, oldest first, one a minute back from now; at most 5,000.
    bool OnChart(Conn& c, CBaseMsg& base);

    static constexpr std::size_t kMaxBookLevels = 50;

    // The subscription key of a book: "%s@%s-%d" of symbol, source and display type.
    static std::string BookKey(const std::string& sym, const std::string& origin, int displayType);

    // The book of a symbol from the makers near the inside: per maker (display type 1) one bid and
    // one ask each; per order (display type 0) an order of the source at each maker's prices.
    void FillBook(CBookRplyMsg& reply, const SyntheticQuote& q, const std::string& origin, int displayType);

    // 46 (and 182, the snapshot form): the book now, and with Registering 1 its changes as 45
    // (or 184) until Registering 0.
    bool OnBookRqst(Conn& c, CBaseMsg& base, bool snapshotForm);

    // A step's book changes: the inside maker's (or order's) bid and ask at the new prices.
    void SendBookUpdates(Conn& c);

    // 168: the named orders form a group in which the first fill cancels the others. Every order
    // must be open and on an account the trader may see; the reply (169) names the group.
    bool OnOcoMaint(Conn& c, CBaseMsg& base);
    bool OnTradeMaint(Conn& c, CBaseMsg& base);
    bool OnTradeAlloc(Conn& c, CBaseMsg& base);

    // Maintenance the server applies and answers (the account and station changes also go out as
    // updates, the order's as its order update, the opening position's as a position message);
    // a request for an account, station or order the trader may not see is refused.
    // The account values as the last maintenance request left them, by account: a margin
    // adjustment, which carries none, reports them unchanged.
    std::map<std::string, CAcctItem> maintainedAccounts;
    bool OnAcctMaint(Conn& c, CBaseMsg& base);
    bool OnStationMaint(Conn& c, CBaseMsg& base);
    bool OnOrderMaint(Conn& c, CBaseMsg& base);
    // 54 and 52: the stored record of one order or of one of the day's trades (55, 53); a record
    // the trader may not see, or none, is refused on an empty reply.
    bool OnOrderRecord(Conn& c, CBaseMsg& base);
    bool OnTradeRecord(Conn& c, CBaseMsg& base);
    bool OnOpeningPositionMaint(Conn& c, CBaseMsg& base);
    bool OnConversionMaint(Conn& c, CBaseMsg& base);
    bool OnBulletMaint(Conn& c, CBaseMsg& base);
    // 132: the commission schedules of the trader's own station.
    bool OnCommList(Conn& c, CBaseMsg& base);
    // 172: a buy-side and a sell-side margin tier of each of the trader's accounts.
    bool OnMarginTiers(Conn& c, CBaseMsg& base);
    // 148: the interest rates of the coming months.
    bool OnInterestRates(Conn& c, CBaseMsg& base);
    // The account-and-symbol maintenance answered with a text reply.
    template <class Rqst, class Rply>
    bool OnSymbolMaint(Conn& c, CBaseMsg& base);

    // A symbol search of the lookup dialog: by the start of the symbol, or ('C') by the name.
    bool OnSymLookup(Conn& c, CBaseMsg& base);
    static std::string CompanyNameOf(const std::string& sym);
    // The server's annual volatility of an underlying (0.20 to 0.49, fixed per root), which the
    // workstation's option model may use in place of the implied one.
    static double ServerVolatilityOf(const std::string& sym);
    // The symbol's trading state: 3 (short sale restricted) for a root starting "RSTR", else 0 (none
    // given); carried in a reply item's AuxInt1 and a streamed quote's AuxInt11.
    static int TradingStateOf(const std::string& sym);
    // A listing date of the symbol ("YYYYMMDD"), the same every run.
    static std::string ListingDateOf(const std::string& sym);

    // The tick of a futures contract of the listed products ("ESZ6"); 0 for any other symbol.
    static double FuturesTick(const std::string& sym);
    // A contract's depth: ten levels a side on its tick, each item's level in AuxInt6.
    static constexpr int kFuturesDepthLevels = 10;
    void AddFuturesDepth(CQuoteRplyMsg& reply, const SyntheticQuote& q, double tick);

    // 138 (on either server): every futures product with its next contracts, as 139.
    bool OnFuturesSymList(Conn& c, CBaseMsg& base);
    // The next count contracts of the root that have not expired ("ESH7"): every month, or the
    // quarterly months only. A month's contract expires on its third Friday and is listed up to
    // that day; the date is today's unless one is given (year, month 1-12, day).
    static std::vector<std::string> FuturesContracts(const std::string& root, bool quarterly, int count);
    static std::vector<std::string> FuturesContracts(const std::string& root, bool quarterly, int count, int year,
                                                     int month, int day);

    // After a fill: the other orders of the filled order's group are cancelled.
    void CancelOcoSiblings(int filledRecordId);

    bool OnOrderList(Conn& c, CBaseMsg& base);
    // 117 and 119: the day's orders and trades narrowed by account, symbol and destination.
    bool OnOrderQuery(Conn& c, CBaseMsg& base);
    bool OnTradeQuery(Conn& c, CBaseMsg& base);
    bool OnTradeList(Conn& c, CBaseMsg& base);
    // The kept log lines of the order (or basket) the request names.
    bool OnLogList(Conn& c, CBaseMsg& base);
    // One page of the trader's whole log of today: older ('<') or newer than the request's record id.
    void TraderLogPage(const Conn& c, const CLogListRqstMsg& rq, CLogListRplyMsg& reply);
    bool OnPositionList(Conn& c, CBaseMsg& base);
    static void FillPosition(tvl::msg::account::PositionData& m, const std::string& acct, const std::string& sym,
                             const PositionRecord& p);
    // The account's position of a symbol, as it now stands, to every session that watches the account.
    void PushPosition(const std::string& acct, const std::string& sym, const PositionRecord& p);

    // Every margin account starts the day long 500 of one symbol, so that the position pages and the
    // overnight values have something to show.
    void SeedOvernightPositions();

    void Wake();

    // Hands what the test hooks queued to the connections of its user.
    void DeliverPushes();

    // Closes the connections that hold a place without using it: no login in time, silence, or
    // a frame that never completes (a byte now and then).
    void ExpireIdle(Clock::time_point now);
    // The timed misbehaviours of the order-server sessions (ServerOptions).
    void Misbehave(Clock::time_point now);
    void SendHalfNotice(Conn& c, const char* value);
    bool stalledOnce = false;
    bool unaskedChangeSent = false;
    bool qcsStalledOnce = false;
    void Run();
};

}  // namespace tvl::testserver
