// A scripted host of the dispatcher: the real message factory over neutral symbol and time forms,
// three connections (order server, quote server, satellite), and every effect written down as a
// short call text in order, so that a test compares what happened as one list.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/cache/StationCfg.h"
#include "FrontEnd/Zari/dispatch/IDispatchHost.h"
#include "msg/base/BaseMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Format.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace dispatchtest {

using namespace tvl::dispatch;

// Symbols and times pass through unchanged in both directions, so the text a test puts into a
// message is the text it compares afterwards. A host that converted for real would need expected
// values in two forms.
class NeutralForms : public tvl::zari::CMsgConversionHost {
public:
    std::string ToLocalSymbol(const std::string& s) const override { return s; }
    std::string NormalizeSymbol(const std::string& s) const override { return s; }
    std::string ToLocalTime(const std::string& t) const override { return t; }
    std::string ToServerTime(const std::string& t) const override { return t; }
    bool IsCurrencyPair(const std::string&) const override { return false; }
    // Gives the whole symbol as the root and "*" as the code, and returns false. Both outputs are
    // filled in spite of the false, so a caller that reads them still finds fixed values: "IBM"
    // gives "IBM" and "*".
    bool SplitSymbol(const std::string& s, std::string& root, std::string& code) const override {
        root = s;
        code = "*";
        return false;
    }
    // Writes down the type of the message that failed to decode, or -1 when there was no message
    // at all, so a test can tell the two cases apart.
    void ReportDecodeError(void*, CBaseMsg* received) override { errors.push_back(received ? received->MsgType : -1); }
    std::vector<int> errors;
};

// The overrides fall into two groups: effects append a text to calls, and questions are answered
// from public members that a test sets beforehand. A few setters also store what they are given,
// so that a later question sees it. Expected texts in the tests match these formats character by
// character, so changing a format here means changing the tests that compare it.
class FakeHost : public IDispatchHost {
public:
    // The three connections the tests speak on.
    int csConn = 0, qcsConn = 0, satConn = 0, otherSat = 0;
    // The address of the int is the connection; its value plays no part. The fake only compares
    // these pointers, so they must stay those of one host object: a copy of the host would have
    // connections of its own.
    void* Cs() { return &csConn; }
    void* Qcs() { return &qcsConn; }
    void* Sat() { return &satConn; }

    // Entries stand in the order the effects happened. It grows until a test clears it, which
    // tests do between steps to compare one step alone.
    std::vector<std::string> calls;
    // CreateTypedMsg hands this to the real factory, so decode errors reported there are found in
    // forms.errors and not in calls.
    NeutralForms forms;
    CStationCfg station;
    // Scripted answers.
    bool directorMode = false, kelvarn = false, dialogOk = true, satellitesAndWindows = true;
    bool passwordChangeAsked = true; // this session's own change waits for its answer
    bool orderReady = true, quoteServersUp = false, alertBox = false, priceChangeBox = true, linking = false;
    bool serverNotice = false, idInUse = false, registerResult = true, deregisterResult = true, windowsHold = false;
    int quoteEntries = 2;
    std::string newPassword = "np";
    // What the connections dialog hands back to the handler, whichever way dialogOk says it was
    // closed.
    std::vector<std::string> connectionResults;
    std::vector<int> probeTimes;
    bool probeAnswersAtOnce = true;
    // Holds the probe's callback when probeAnswersAtOnce is false. The test calls it with times of
    // its choosing to play an answer that comes late.
    std::function<void(std::vector<int>)> pendingProbe;
    // The latest action given to After. It runs when a test calls it, with no real waiting.
    std::function<void()> pendingAfter;
    // Copies of the general messages that went out, for tests that need more fields than the call
    // text shows. Keep fills it.
    std::vector<std::unique_ptr<CBaseMsg>> sent;
    // Resource texts by id. An id that is not here comes back from LoadResString as "#" and its
    // number.
    std::map<int, std::string> texts{{6651, "QCS refused"}, {6652, "QCS refused 2"}};

    void Call(std::string s) { calls.push_back(std::move(s)); }
    // The order gate's answer to a satellite's order.
    std::string gateResult;
    // The handler gets gateResult as the gate's answer, an empty string unless the test sets one.
    // The order itself is not kept, just its account and symbol in the text.
    std::string SubmitClientOrder(COrderMsg& o, void* c) override {
        Call("Gate(" + Name(c) + "," + o.Acct + "," + o.Sym + ")");
        return gateResult;
    }
    // Turns a connection's address into a short stable name, as raw addresses differ from run to
    // run. Null and unknown connections both give "?".
    std::string Name(const void* c) const {
        return c == &csConn ? "cs" : c == &qcsConn ? "qcs" : c == &satConn ? "sat" : c == &otherSat ? "sat2" : "?";
    }
    // Stores a copy because the message belongs to the caller and may not outlive the call.
    // Messages other than CGeneralMsg are passed over, so sent can hold fewer entries than there
    // were sends, and its positions do not match those in calls. A class derived from CGeneralMsg
    // would be kept as its CGeneralMsg part.
    void Keep(const CBaseMsg& m) {
        if (auto* g = dynamic_cast<const CGeneralMsg*>(&m)) {
            auto copy = std::make_unique<CGeneralMsg>();
            *copy = *g;
            sent.push_back(std::move(copy));
        }
    }

    tvl::zari::TypedMsg CreateTypedMsg(CBaseMsg* received, void* connection) override {
        // The qualified name is needed: a bare CreateTypedMsg would find this member, not the
        // factory function.
        return tvl::zari::CreateTypedMsg(received, connection, forms);
    }
    void RouteMsg(CBaseMsg& m) override { Call(Format("Route(%d)", m.MsgType)); }
    // Who a routed server order reaches; a window stands for itself by this address.
    int window = 0;
    Requester requester;
    std::string Who(const Requester& r) const {
        return r.Satellite ? Name(r.Satellite) : r.Window == &window ? "win" : "-";
    }
    // The answer is the scripted requester, whatever the message. A test sets it first to steer
    // the dialogs and reports that follow to a satellite or a window.
    Requester RouteServerOrder(CBaseMsg& m) override {
        Call(Format("RouteOrder(%d)", m.MsgType));
        return requester;
    }
    // The opener is added, with its comma, only when there is one: "Rule(30s,sat)" without,
    // "Rule(30s,sat,X)" with opener X. A dialog that is neither of the first two kinds is written
    // as "locate".
    bool RunRuleReject(RuleDialog d, COrderMsg&, const Requester& who, const std::string& opener) override {
        const char* kind = d == RuleDialog::ExchangeRule ? "exchange" : d == RuleDialog::ThirtySecond ? "30s" : "locate";
        Call(Format("Rule(%s,%s%s)", kind, Who(who).c_str(), opener.empty() ? "" : ("," + opener).c_str()));
        return true;
    }
    // The colour is written as at least six hex digits, so 0xFF reads 0000FF.
    void ShowExeReportForOrder(const Requester& who, const std::string& t, const std::string& t2,
                               const std::string& title, std::uint32_t colour) override {
        Call(Format("OrderReport(%s,%s,%s,%s,%06X)", Who(who).c_str(), t.c_str(), t2.c_str(), title.c_str(), colour));
    }
    // The notices' popups with what sets them apart: icon, side letter (- none) and reuse.
    static std::string NoticeText(const Notice& n) {
        // Text "a", no second text, title "T", the information icon, no side, colour 0xFF and
        // reuse give "a,,T,I,-,0000FF,reuse". An icon other than Information is written as W, an
        // error icon too.
        return Format("%s,%s,%s,%c,%c,%06X%s", n.Text.c_str(), n.Text2.c_str(), n.Title.c_str(),
                      n.Icon == BoxIcon::Information ? 'I' : 'W', n.Side ? n.Side : '-', n.Colour, n.Reuse ? ",reuse" : "");
    }
    void ShowNotice(const Notice& n) override { Call("Notice(" + NoticeText(n) + ")"); }
    void ShowNoticeForOrder(const Requester& who, const Notice& n) override {
        Call("OrderNotice(" + Who(who) + "," + NoticeText(n) + ")");
    }
    void OpenLocateOffer(const COrderUpdateMsg& u) override { Call(Format("LocateOffer(%d)", u.RecordId)); }
    std::string RejectReasonText(const CBaseMsg&) const override { return "reason"; }
    // Shows only whether an item came along, since its address would differ between runs.
    void DistributeMsg(CBaseMsg& m, void* item) override { Call(Format("Distribute(%d,%s)", m.MsgType, item ? "item" : "-")); }
    void OnMsgReceived(CBaseMsg& m, void*) override { Call(Format("Received(%d)", m.MsgType)); }
    // Counted apart from calls, so that expected call lists need no entry for it.
    void CountQueueMsg() override { ++queueCount; }
    int queueCount = 0;

    int feed1 = 0, feed2 = 0; // the two local quote feed programs' connections
    // The feeds are known here alone: Name gives "?" for them and LinkOf gives Link::None.
    int FeedOf(const void* c) const override { return c == &feed1 ? 1 : c == &feed2 ? 2 : 0; }
    // Both satellites count as satellite links. An address that is none of the four, null
    // included, has no link, which is also how a derived host can show a satellite that has left.
    Link LinkOf(const void* c) const override {
        return c == &csConn ? Link::OrderServer : c == &qcsConn ? Link::Quote : (c == &satConn || c == &otherSat) ? Link::Satellite : Link::None;
    }
    // The host text is made up from the connection's name, so a test can see whose peer was used.
    // The quote server has port 7002, the others 7001.
    Peer PeerOf(const void* c) const override { return Peer{"10.0.0." + Name(c), c == &qcsConn ? 7002 : 7001}; }
    bool SendOn(void* c, CBaseMsg& m) override {
        Keep(m);
        auto* g = dynamic_cast<CGeneralMsg*>(&m);
        // The last field is "action:value" for a general message and stays empty for other types,
        // so an account list to the second satellite reads "SendOn(sat2,49,)". The temporary
        // string lives until the whole statement ends, long enough for its c_str().
        Call(Format("SendOn(%s,%d,%s)", Name(c).c_str(), m.MsgType,
                    g ? (std::to_string(g->Action) + ":" + g->Value).c_str() : ""));
        return true;
    }
    bool SendToServer(CBaseMsg& m) override {
        Keep(m);
        Call(Format("SendToServer(%d)", m.MsgType));
        lastToServer = m.MsgType;
        // Runs last, once the call is written down, so whatever the hook sets off comes after this
        // send in calls.
        onSendToServer(m);
        return true;
    }
    // Lets a test react to a message on its way to the server, for instance by feeding in the
    // reply. The default does nothing but must be there: calling an empty std::function throws.
    std::function<void(CBaseMsg&)> onSendToServer = [](CBaseMsg&) {};
    int lastToServer = 0;
    bool OrderServerReady() const override { return orderReady; }
    bool quoteServerCarries = true;
    bool SendToQuoteServerOf(const std::string& o, CBaseMsg&, int source, bool convert) override {
        Call(Format("SendToQuoteServerOf(%s,%d,%s)", o.c_str(), source, convert ? "conv" : "raw"));
        return quoteServerCarries;
    }
    void SendToAllQuoteServers(CBaseMsg&) override { Call("SendToAllQuoteServers"); }
    // The thread id in the text shows whether SetSourceInfo had stamped the message before: 77 if
    // so.
    void RequestChart(CBaseMsg& m) override { Call(Format("RequestChart(%s,%d)", m.Object.c_str(), m.SourceThreadId)); }
    // LookupAcctSymbolValue also writes a text that begins with "Lookup(", but with three fields
    // where this has one.
    void ShowSymbolLookupReply(CBaseMsg& m) override { Call(Format("Lookup(%d)", m.MsgType)); }
    void StoreChartEntitlement(const std::string& sym, int code) override { Call(Format("ChartEntitlement(%s,%d)", sym.c_str(), code)); }
    // A null exception reads "?" here, while RelayToClientsAndWindows writes "-" for it.
    void SendToClients(CBaseMsg& m, const void* except) override {
        Keep(m);
        Call("SendToClients(" + Name(except) + ")");
    }
    void RelayToClientsAndWindows(CBaseMsg&, const void* except) override {
        Call("RelayToClientsAndWindows(" + std::string(except ? Name(except) : "-") + ")");
    }
    void RelayToKind(CBaseMsg&, int kind) override { Call(Format("RelayToKind(%d)", kind)); }
    // Stamps fixed values that a test can recognise in a message sent on later.
    void SetSourceInfo(CBaseMsg& m) override {
        m.SourceThreadId = 77;
        m.DestHostName = "dest";
        Call("SetSourceInfo");
    }
    void SetPeerIdentity(void* c, const PeerIdentity& w) override {
        Call(Format("SetPeerIdentity(%s,%s,%d,%d)", Name(c).c_str(), w.Pid.c_str(), w.ProcessType, w.ThreadId));
    }
    void SetQuoteServerIdentity(void* c, const std::string& n, const std::string&, const std::string&) override {
        Call("SetQuoteServerIdentity(" + Name(c) + "," + n + ")");
    }
    void SetLocalAddress(void* c, const std::string& h, const std::string& ip, int port) override {
        Call(Format("SetLocalAddress(%s,%s,%s,%d)", Name(c).c_str(), h.c_str(), ip.c_str(), port));
    }
    bool IsRequesterIdInUse(const void*, int, int) const override { return idInUse; }
    void CloseConnection(void* c) override { Call("CloseConnection(" + Name(c) + ")"); }
    void RemoveClient(void* c) override { Call("RemoveClient(" + Name(c) + ")"); }
    void AddQuoteCoverage(void* c, const std::vector<std::string>& o) override {
        Call(Format("AddQuoteCoverage(%s,%zu)", Name(c).c_str(), o.size()));
    }
    bool Register(const std::string&, int, void*) override { return registerResult; }
    bool Deregister(const std::string&, int, void*) override { return deregisterResult; }
    bool WindowsHold(const std::string&) const override { return windowsHold; }
    void StoreQuoteReply(CBaseMsg&, void* c) override { Call("StoreQuoteReply(" + Name(c) + ")"); }
    // Answers with replyRequester, which is separate from the requester that RouteServerOrder
    // gives, so one test can script both.
    Requester RouteReply(CBaseMsg&) override {
        Call("RouteReply");
        return replyRequester;
    }
    void RegisterWindowKey(const std::string& k, int t, void*) override {
        Call(Format("RegisterWindowKey(%s,%d)", k.c_str(), t));
    }
    void StoreDepthReply(CBaseMsg&) override { Call("StoreDepthReply"); }
    void OnQuoteKeyReady(const std::string& k) override { Call("QuoteKeyReady(" + k + ")"); }
    void RequestQuotes(void*, CBaseMsg&) override { Call("RequestQuotes"); }
    void StoreBookReply(CBaseMsg&, bool perOrder) override { Call(perOrder ? "StoreBookReply(orders)" : "StoreBookReply"); }
    bool ReleaseQuoteRecord(const std::string&, char) override { return false; }
    // Leaves no entry, so expected lists need not allow for it.
    void BroadcastQuoteStateChanged() override {}
    // Who RouteReply says took an addressed reply.
    Requester replyRequester;

    void WriteLog(const std::string& t) override { Call("Log(" + t + ")"); }
    void AddLoginProgress(const std::string& t, bool done) override { Call("Progress(" + t + (done ? ",done)" : ")")); }
    // The fallback keeps a missing text visible in the calls: id 17 without a text gives "#17".
    std::string LoadResString(int id) const override {
        auto it = texts.find(id);
        return it != texts.end() ? it->second : "#" + std::to_string(id);
    }
    std::string AppTitle() const override { return "Title"; }
    void MessageBox(const std::string& t, const std::string& c, BoxIcon i) override {
        Call("Box(" + t + "," + c + "," + (i == BoxIcon::Error ? "E" : i == BoxIcon::Warning ? "W" : "I") + ")");
    }
    void ShowExeReport(const std::string& t, const std::string& t2, const std::string& title, std::uint32_t colour) override {
        Call(Format("ExeReport(%s,%s,%s,%06X)", t.c_str(), t2.c_str(), title.c_str(), colour));
    }
    void SetStatusPane(int pane, const std::string& t) override { Call(Format("Pane(%d,%s)", pane, t.c_str())); }

    bool DirectorMode() const override { return directorMode; }
    // Stores the mode as well as recording it, so the handler's next DirectorMode() sees its own
    // change.
    void SetDirectorMode(bool on) override {
        directorMode = on;
        Call(on ? "DirectorMode(1)" : "DirectorMode(0)");
    }
    void ConnectNextDirector() override { Call("ConnectNextDirector"); }
    bool KelvarnSwitch() const override { return kelvarn; }
    void StartLoginProcess() override { Call("StartLoginProcess"); }
    void Login(bool again) override { Call(again ? "Login(1)" : "Login(0)"); }
    void Disconnect(int code, int reason, bool reset, const std::string& t) override {
        Call(Format("Disconnect(%d,%d,%d,%s)", code, reason, reset ? 1 : 0, t.c_str()));
    }
    void ConnectDataSocket(bool list) override { Call(list ? "ConnectDataSocket(1)" : "ConnectDataSocket(0)"); }
    void SetOrderServerAddress(const std::string& h, int p) override { Call(Format("OrderServer(%s:%d)", h.c_str(), p)); }
    void ConnectQuoteServers() override { Call("ConnectQuoteServers"); }
    // With no old socket to replace, the last field reads "?", as Name gives for null.
    void ConnectQuoteSocket(const std::string& h, int p, void* old) override {
        Call(Format("ConnectQuoteSocket(%s:%d,%s)", h.c_str(), p, Name(old).c_str()));
    }
    void RedirectQuoteEntry(void* c, const std::string& h, int p) override {
        Call(Format("RedirectQuoteEntry(%s,%s:%d)", Name(c).c_str(), h.c_str(), p));
    }
    void CloseQuoteSocket(void* c, int code) override { Call(Format("CloseQuoteSocket(%s,%d)", Name(c).c_str(), code)); }
    int QuoteEntryCount() const override { return quoteEntries; }
    bool QuoteServersUp() const override { return quoteServersUp; }
    void OnQuoteServersUp() override { Call("OnQuoteServersUp"); }
    void StopTimer(int id) override { Call(Format("StopTimer(%d)", id)); }
    void StartTimer(int id, int ms) override { Call(Format("StartTimer(%d,%d)", id, ms)); }
    // Nothing runs by itself. A second call replaces the action of the first, so a test that needs
    // both must run the first before the second is asked for.
    void After(int ms, std::function<void()> then) override {
        Call(Format("After(%d)", ms));
        pendingAfter = std::move(then);
    }
    void PostExit() override { Call("PostExit"); }
    void SetCloseConfirm(bool on) override { Call(on ? "CloseConfirm(1)" : "CloseConfirm(0)"); }
    bool HasSatellitesAndWindows() const override { return satellitesAndWindows; }
    void SetClosedByServer() override { Call("ClosedByServer"); }
    void SetPassword(const std::string& p) override { Call("Password(" + p + ")"); }
    void RunChangePassword() override { Call("RunChangePassword"); }
    // Gives true once and false from then on, so a second answer finds no change waiting. A test
    // sets passwordChangeAsked again to allow another.
    bool TakePasswordChangeAnswer(void*) override { return std::exchange(passwordChangeAsked, false); }
    void SetReplaceLogin(bool on) override { Call(on ? "ReplaceLogin(1)" : "ReplaceLogin(0)"); }
    void RememberRefusedOrderServer(const std::string& h, int p) override { Call(Format("RefusedCs(%s:%d)", h.c_str(), p)); }
    void RememberRefusedQuoteServer(const std::string& h, int p) override { Call(Format("RefusedQcs(%s:%d)", h.c_str(), p)); }
    void SetChosenServer(int place, const std::string& h, int p) override {
        Call(Format("Chosen(%d,%s:%d)", place, h.c_str(), p));
    }
    // The handler works on the host's own station object, so a test can set it up beforehand and
    // read the changes directly.
    CStationCfg& StationCfg() override { return station; }
    void SetDefaultQuoteSource(const std::string& s) override { Call("QuoteSource(" + s + ")"); }
    void RebuildPriceLadders() override { Call("RebuildPriceLadders"); }
    void CheckMultipleInstances(bool a) override { Call(a ? "CheckMultipleInstances(1)" : "CheckMultipleInstances(0)"); }
    // The offset goes into clockOffset and not into the text; a test checks the number there.
    void SetServerClockOffset(std::int64_t s) override {
        clockOffset = s;
        Call("ClockOffset");
    }
    std::int64_t clockOffset = 0;
    std::int64_t now = 1000;
    // Time stands still at 1000 until a test moves it, which keeps results worked out from the
    // clock repeatable.
    std::int64_t Now() const override { return now; }
    void SetLoginState(const LoginState& s) override {
        login = s;
        Call("LoginState");
    }
    LoginState login;
    bool managerMode = false;
    bool IsManagerMode() const override { return managerMode; }
    void WriteSpecialValue(const std::string& k, const std::string& v) override { Call("Special(" + k + "=" + v + ")"); }
    void DeleteWorkFile(const std::string& n) override { Call("Delete(" + n + ")"); }
    std::string TraderId() const override { return "tr1"; }
    std::string layout;
    std::string CurrentLayoutPath() const override { return layout; }
    void SetMainCaption(const std::string& c) override { Call("Caption(" + c + ")"); }
    void SetLoggedIn() override { Call("LoggedIn"); }
    // The order server's connection is taken as logged in unless a test says it is not yet.
    bool loginAccepted = true;
    // Only the order server's connection can be waiting for its login. Other pointers, null
    // included, count as logged in.
    bool LoginAccepted(const void* c) const override { return c != &csConn || loginAccepted; }
    // Changes the flag without an entry in calls, and passes over connections other than the order
    // server's.
    void AcceptLogin(void* c) override {
        if (c == &csConn)
            loginAccepted = true;
    }
    void ProveQuoteConnections(const std::string& proof) override { Call("Proof:" + proof); }
    void ReportWindowOpened(int kind) override { Call(Format("WindowOpened(%d)", kind)); }
    void RequestAccounts(const std::string&) override { Call("RequestAccounts"); }
    void UpdateIdle() override { Call("UpdateIdle"); }
    void SetQuoteProvider(char c) override { Call(std::string("QuoteProvider(") + c + ")"); }
    void SetDayBuyingPower(bool on) override { Call(on ? "DayBP(1)" : "DayBP(0)"); }
    // Stored without an entry in calls; tests read serverNotice.
    void SetServerNotice(bool on) override { serverNotice = on; }
    bool ServerNotice() const override { return serverNotice; }
    // By default done runs inside this call, before it returns, so effects of the answer stand
    // right after the Probe entry. probeTimes is handed over as it is: its length is not fitted to
    // the number of addresses, so a test that probes three should set three times.
    void ProbeAddresses(const std::vector<std::string>& a, int limit, std::function<void(std::vector<int>)> done) override {
        Call(Format("Probe(%zu,%d)", a.size(), limit));
        if (probeAnswersAtOnce)
            done(probeTimes);
        else
            pendingProbe = std::move(done);
    }

    // dialogOk answers all three login dialogs, so a test that wants them to end differently must
    // change it between them.
    bool RunLoginRejectDlg(const CLoginMsg&) override {
        Call("RejectDlg");
        return dialogOk;
    }
    // The password is filled in even when dialogOk is false, so it is the result, not the text,
    // that tells the handler whether the user agreed.
    bool RunNewPasswordDlg(const CLoginMsg&, std::string& pw) override {
        Call("NewPasswordDlg");
        pw = newPassword;
        return dialogOk;
    }
    bool RunConnectionsDlg(const CLoginMsg&, std::vector<std::string>& r) override {
        Call("ConnectionsDlg");
        r = connectionResults;
        return dialogOk;
    }

    // The operation is written as its number in FrameOp, so reordering that enum changes the
    // expected texts. A null sender reads "?".
    void Frames(FrameOp op, const CallArgs& a, void* from) override {
        Call(Format("Frames(%d,%s,%s,%d,%d,%d,%s)", static_cast<int>(op), a.Text1.c_str(), a.Text2.c_str(), a.Number1,
                    a.Flag ? 1 : 0, a.Kind, Name(from).c_str()));
    }
    void Open(OpenOp op, const CallArgs& a) override {
        std::string list;
        // Each list entry ends with a semicolon, the last one too: "a" and "b" give "a;b;", and an
        // empty list gives nothing.
        for (const auto& s : a.List)
            list += s + ";";
        // An unset Char1 is written as '0' to keep a NUL character out of the text, so it reads
        // the same as a real '0'.
        Call(Format("Open(%d,%s,%d,%d,%c,%s)", static_cast<int>(op), a.Text1.c_str(), a.Number1, a.Number2,
                    a.Char1 ? a.Char1 : '0', list.c_str()));
    }
    void SendStationConfig(void* c) override { Call("SendStationConfig(" + Name(c) + ")"); }
    // The group and both texts are filled whatever linking says; the return value alone tells
    // whether they apply.
    bool MainLinkGroup(int& g, std::string& t1, std::string& t2) override {
        g = 4;
        t1 = "A";
        t2 = "B";
        return linking;
    }
    void JoinLinkGroup(void* c, int g) override { Call(Format("JoinLinkGroup(%s,%d)", Name(c).c_str(), g)); }
    std::string ReservedLinkGroupsText() const override { return "1 2 "; }
    void SetClientFlag(void* c, bool on) override { Call(Format("ClientFlag(%s,%d)", Name(c).c_str(), on ? 1 : 0)); }
    void LayoutChangeAnswered() override { Call("LayoutChangeAnswered"); }
    void CancelOrdersForClient(int code, CBaseMsg&, void* c) override { Call(Format("CancelOrders(%d,%s)", code, Name(c).c_str())); }
    void CancelAllOrdersForClient(void* c) override { Call("CancelAllOrders(" + Name(c) + ")"); }
    void DisconnectCleanup(void* c) override { Call("DisconnectCleanup(" + Name(c) + ")"); }
    // The value is a fixed 300 for all symbols and accounts, so a test can find it again in what
    // the handler makes of it.
    int LookupAcctSymbolValue(const std::string& s, const std::string& a, char i) override {
        Call(Format("Lookup(%s,%s,%c)", s.c_str(), a.c_str(), i));
        return 300;
    }
    // Not recorded itself. Code 5 with "x" gives "r5:x", which can be recognised wherever the
    // handler uses the reply.
    std::string BuildGeneralReply(int code, const std::string& s) override { return Format("r%d:%s", code, s.c_str()); }
    void* AddLogRecord(CBaseMsg&) override {
        Call("AddLogRecord");
        // Stands for a record just by being non-null: passed on to DistributeMsg it would show as
        // "item". No log record lies behind the pointer.
        return this;
    }
    void SetOrderTriggerPrice(int id, char instrument, double price) override {
        // %g drops trailing zeros and keeps six significant digits: 10.50 reads 10.5 and 1234.567
        // reads 1234.57.
        Call(Format("TriggerPrice(%d,%c,%g)", id, instrument, price));
    }
    bool AlertBoxOn() const override { return alertBox; }
    bool PriceChangeBoxOn() const override { return priceChangeBox; }
};

// The message types that reached the order server, in their order.
inline std::vector<int> ServerTypes(const std::vector<std::string>& calls) {
    std::vector<int> types;
    // rfind with position 0 tests whether the text starts with the prefix. The prefix is 13
    // characters long, so atoi begins at the number and stops at the bracket: "SendToServer(94)"
    // gives 94. Sends on connections or to quote servers have other names and are passed over.
    for (const std::string& c : calls)
        if (c.rfind("SendToServer(", 0) == 0)
            types.push_back(std::atoi(c.c_str() + 13));
    return types;
}

// The message as a connection receives it (header and routing read, body still raw).
template <class T>
std::unique_ptr<CBaseMsg> Received(T& msg) {
    auto base = std::make_unique<CBaseMsg>();
    // Encoding and reading back gives the handler what would come off the wire, not the test's own
    // object. A failure is marked but does not stop the test, and the pointer returned is still
    // non-null; the ASSERT form cannot be used in a function that returns a value.
    EXPECT_TRUE(tvltest::ReceiveFrame(tvltest::Encode(msg), *base));
    return base;
}

} // namespace dispatchtest
