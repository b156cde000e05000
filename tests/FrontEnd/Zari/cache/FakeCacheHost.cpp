// The scripted shell of the cache tests.
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "FrontEnd/Zari/cache/SwipeOrder.h"
#include "FrontEnd/Zari/cache/DeskStageOrder.h"

#include "msg/account/Position.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "platform/core/Format.h"

namespace tvltest {

// Each message becomes one line of text, so tests compare strings and need not keep message
// objects alive. The casts pick the fields worth checking for position, order and trade requests;
// another type leaves only its number.
void FakeCacheHost::SendToServer(CBaseMsg& msg) {
    if (auto* p = dynamic_cast<CPositionRqstMsg*>(&msg))
        sentToServer.push_back(Format("pos %s %d %d %c", p->Station.c_str(), p->RecordId, p->RecordCnt, p->RqstType));
    else if (auto* o = dynamic_cast<COrderListRqstMsg*>(&msg))
        sentToServer.push_back(Format("orders %c %s %c %d %d", o->Instrument, o->Station.c_str(), o->RqstType,
                                      o->RecordId, o->RecordCnt));
    else if (auto* t = dynamic_cast<CTradeListRqstMsg*>(&msg))
        sentToServer.push_back(Format("trades %c %s %c %d %d %s", t->Instrument, t->Station.c_str(), t->RqstType,
                                      t->RecordId, t->RecordCnt, t->Date.c_str()));
    else
        sentToServer.push_back(Format("type %d", msg.MsgType));
}

// General messages are logged as action and value, for example "3:IBM"; others only by type
// number.
void FakeCacheHost::SendToClients(CBaseMsg& msg) {
    if (auto* g = dynamic_cast<CGeneralMsg*>(&msg))
        sentToClients.push_back(Format("%d:%s", g->Action, g->Value.c_str()));
    else
        sentToClients.push_back(Format("type %d", msg.MsgType));
}

void FakeCacheHost::RequestQuote(CQuoteRqstMsg& rqst) {
    std::string syms;
    // The blank goes in only once something is in the string, so IBM and T give "IBM T" with no
    // leading blank. An empty list still adds an empty entry.
    for (const auto& s : rqst.SymList)
        syms += (syms.empty() ? "" : " ") + s;
    quoteRequests.push_back(syms);
    // Pushed together with the symbols above, so the same index in both lists describes one
    // request.
    quoteRequestFlags.push_back(Format("L%d R%d S%d F%d I%d", rqst.Level, rqst.Registering ? 1 : 0, rqst.SnapQuote ? 1 : 0,
                                       static_cast<int>(rqst.RqstFields), static_cast<int>(rqst.SpecialInst)));
}

void FakeCacheHost::OnGreeksCalculated(const CQuoteInfo& option) { greeksEvents.push_back(option.Sym); }

// Builds one line from the on/off flag, the objects and then the type numbers, in the order the
// message holds them, so a test that compares the line also checks that order.
void FakeCacheHost::RegisterKeys(CRegisterMsg& m) {
    std::string line = m.Registering ? "1" : "0";
    for (const auto& o : m.RegisterObjects)
        line += " " + o;
    for (MsgTypes t : m.RegisterMsgTypes)
        line += Format(" %d", static_cast<int>(t));
    registrations.push_back(line);
}

void FakeCacheHost::RequestBook(CBookRqstMsg& r) {
    bookRequests.push_back(Format("%s %s %s %d %d", r.Sym.c_str(), r.Origin.c_str(), r.Object.c_str(), r.DisplayType,
                                  r.Registering));
}

bool FakeCacheHost::SendOrder(COrderMsg& m) {
    // A cancel is logged twice: its record id here for short checks, and the full line below like
    // any other order.
    if (m.IsReason(MsgReasons::Cancel))
        cancels.push_back(m.RecordId);
    // A zero side or source is written as '-', since a zero character would end up inside the text
    // and spoil comparisons.
    sentOrders.push_back(Format("%s %d %s %c %c %c %s", m.GetReasonString().c_str(), m.RecordId, m.Acct.c_str(),
                                m.Side == 0 ? '-' : m.Side, m.Instrument, m.Source == 0 ? '-' : m.Source,
                                m.OriginPid.c_str()));
    // Sending succeeds each time, so callers follow their normal path.
    return true;
}

// Kept in a list of its own, so a test can tell a submitted order from one passed to SendOrder.
// The flags are in hex without a prefix, and a null quote shows as "-".
bool FakeCacheHost::SubmitOrder(COrderMsg& m, const CQuoteInfo* quote) {
    submitted.push_back(Format("%s %c %d %s %c %s %s %d %c %x %s", m.GetReasonString().c_str(), m.Side, m.Qty,
                               m.Sym.c_str(), m.ListingExch == 0 ? '-' : m.ListingExch, m.Dest.c_str(),
                               m.Acct.c_str(), m.PriceType, m.Tif, static_cast<unsigned>(m.OrderFlags),
                               quote == nullptr ? "-" : quote->Sym.c_str()));
    return true;
}

// Copies just these fields. Others, such as the destination or the time in force, keep the
// target's values, so a test that needs one of them in the copy has to have it added here.
void FakeCacheHost::CopyOrderMsg(COrderMsg& t, const COrderMsg& s) const {
    t.ReasonList = s.ReasonList;
    t.Instrument = s.Instrument;
    t.RecordId = s.RecordId;
    t.Acct = s.Acct;
    t.Sym = s.Sym;
    t.Side = s.Side;
    t.Qty = s.Qty;
    t.LmtPrice = s.LmtPrice;
    t.ClOrdId = s.ClOrdId;
    t.OldClOrdId = s.OldClOrdId;
    t.Source = s.Source;
    t.OriginPid = s.OriginPid;
}

void FakeCacheHost::NotifyClients(int code, const void* connection) {
    // How %p prints an address depends on the platform, so expected text should be built with the
    // same format and not typed in.
    notified.push_back(Format("%d@%p", code, connection));
}

// Shares its list with BringWindowForward, which keeps the relative order of the two kinds of
// call.
void FakeCacheHost::ActivateClient(const void* connection) { forward.push_back(Format("client@%p", connection)); }

void FakeCacheHost::BringWindowForward(const void* window) { forward.push_back(Format("window@%p", window)); }

// The question is logged before it is answered. Answers are used up from the front, one per call,
// and when none are left the reply is yes, whatever the default button is. With false as the only
// entry, the first question gets no and the second yes.
bool FakeCacheHost::AskYesNo(const void*, const std::string& text, const std::string& caption, bool noIsDefault) {
    questions.push_back(text + "|" + caption + "|" + (noIsDefault ? "no" : "yes"));
    if (answers.empty())
        return true;
    bool a = answers.front();
    answers.erase(answers.begin());
    return a;
}

void FakeCacheHost::MessageBoxFor(const void* window, const std::string& text, const std::string& caption,
                                  tvl::cache::BoxIcon icon) {
    // The owner is noted here and the rest goes through MessageBox, so boxes with and without an
    // owner take the same path.
    boxOwners.push_back(window);
    MessageBox(text, caption, icon);
}

// Logs the values the dialog would open with, before they are replaced. When locateOk is false the
// call acts like a cancelled dialog and the caller's three values stay as they were.
bool FakeCacheHost::EditLocate(const COrderMsg&, const void*, std::string& broker, int& qty, std::string& time) {
    locateShown.push_back(Format("%s %d %s", broker.c_str(), qty, time.c_str()));
    if (!locateOk)
        return false;
    broker = locateBroker;
    qty = locateQty;
    time = locateTime;
    return true;
}

// The price always has two decimals, so 10.5 reads "@10.50"; the flag makes no difference here.
std::string FakeCacheHost::OrderItemPriceText(const COrderUpdateItem& item, bool) const {
    return Format("@%.2f", item.LmtPrice);
}

// Texts used as formats must keep their placeholders in step with the arguments the callers pass.
// "Cancel%sorders of %s?" has no blanks around its first placeholder, so the inserted word must
// bring its own, as " BUY " does.
std::string FakeCacheHost::LoadResString(int id) const {
    switch (id) {
    case 2935: return "Cannot create %s";
    case 6657: return "min %s ";
    case 6658: return "max %s ";
    case 6659: return "add %s";
    case 2953: return "BookA";
    case 3452: return "BookA2";
    case 2955: return "BookB";
    case 2964: return "BookB2";
    case 2947: return "Depth";
    case 2948: return "DEPTHRQ";
    case 2949: return "Arca Book";
    case 2950: return "Arca";
    case 2951: return "ARB";
    case 2952: return "Book A";
    case 2975: return "-DEPTH-";
    case 2942: return "Cancel %s %d %s%s%s %s %s?";
    case 2944: return "No open order for %s";
    case 2936: return "Cancel%sorders of %s?";
    case 2937: return "Cancel%s";
    case 2976: return " BUY ";
    case 2977: return " SELL ";
    case 2978: return " SHORT ";
    case 2979: return " SELL/SHORT ";
    case 2980: return "NYSE Plus";
    case 6603: return "On";
    case 6604: return "Off";
    // An id without a text stays visible in the result, for example "res1234", and does not turn
    // into an empty string.
    default: return Format("res%d", id);
    }
}

void FakeCacheHost::NotifySpreadChanged(CSpreadInfo& spread) { spreadNotices.push_back(spread.m_strName); }

// Looks up "section/key" as one string. The caller's default is used only when there is no entry;
// a setting stored as empty comes back empty.
std::string FakeCacheHost::GetGlobalSetting(const std::string& section, const std::string& key,
                                            const std::string& def) const {
    auto it = settings.find(section + "/" + key);
    return it == settings.end() ? def : it->second;
}


// An unknown name returns false before the list is touched.
bool FakeCacheHost::GetSwipeList(const std::string& name, tvl::cache::SwipeList& list) const {
    auto it = swipeDests.find(name);
    if (it == swipeDests.end())
        return false;
    list.Dests = it->second;
    // Book entries are optional: a list with destinations alone still succeeds. They are set one
    // by one, so entries already in the caller's map under other books remain.
    if (auto b = swipeBooks.find(name); b != swipeBooks.end())
        for (const auto& [book, dest] : b->second)
            list.DestByBook.Set(book, dest);
    return true;
}

// Slices are logged apart from whole orders, with the batch id at the end so a test can see which
// ones belong together.
bool FakeCacheHost::SendSwipeSlice(COrderMsg& m) {
    slices.push_back(Format("%c %d %s %s %.2f %s", m.Side, m.Qty, m.Sym.c_str(), m.Dest.c_str(), m.LmtPrice,
                            m.BatchId.c_str()));
    return true;
}

void FakeCacheHost::BroadcastStageOrderChanged(CDeskStageOrder& order, char action) {
    // The action character comes directly before the stage id, so 'U' for stage 15 reads "U15".
    stageNotices.push_back(action + std::to_string(order.StageId));
}

} // namespace tvltest
