// The order server's accounts, registrations, pages, mail, borrow answers and the requests answered with an
// empty reply.
#include "testserver/ServerImpl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tvl::testserver {

// Request handlers that answer from the profiles, mailboxes, baskets, logs, orders, trades and
// positions the server holds. A handler decodes its typed request from the base message and
// returns false when that fails; a request that is dropped or rejected still returns true. Replies
// copy the request's keys, and account data is filtered by what the login may see. Paged lists
// count the items added, so entries filtered out take no room on a page. FillPosition computes
// profit and cost from the day's fills for both the list reply and the push.
bool TestServer::Impl::MayRegister(const Conn& c, const std::string& object) const {
    const UserProfile* p = users.Profile(c.user);
    if (p == nullptr)
        return false;
    if (users.MaySee(c.user, object) || Lower(object) == Lower(c.user) + "-s")
        return true;
    if (object == std::string(kBackOfficeGroup) + "-B")
        return std::any_of(p->Accounts.begin(), p->Accounts.end(), [](const AccountProfile& a) { return a.BackOffice; });
    return false;
}

bool TestServer::Impl::OnCsRegister(Conn& c, CBaseMsg& base) {
    CRegisterMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    // Set for any request that decodes, also for an unregister and when every object in it is
    // refused below.
    c.registeredAny = true;
    for (const std::string& object : rq.RegisterObjects) {
        // A refused object is skipped without a reject, and the remaining objects of the same
        // request are still handled.
        if (!MayRegister(c, object))
            continue;
        for (MsgTypes t : rq.RegisterMsgTypes) {
            const int type = static_cast<int>(t);
            // The bound is tested before the map is touched, so a connection at its limit creates
            // no empty set. A type already registered inserts nothing and is not counted twice.
            if (rq.Registering) {
                // A connection's registrations stop at their bound.
                if (c.registrationCount < kMaxRegistrations && c.registrations[object].insert(type).second)
                    ++c.registrationCount;
            } else if (auto it = c.registrations.find(object); it != c.registrations.end() && it->second.erase(type)) {
                // The count goes down only when a type was really erased, which keeps it equal to
                // the total of all the sets.
                --c.registrationCount;
                if (it->second.empty())
                    c.registrations.erase(it);
            }
        }
    }
    return true;
}

// Compares the object exactly as it was spelt when registered; no case folding happens here.
bool TestServer::Impl::Registered(const Conn& c, const std::string& object, MsgTypes type) {
    auto it = c.registrations.find(object);
    return it != c.registrations.end() && it->second.count(static_cast<int>(type)) != 0;
}

// Goes from the account name to its owner and then searches the owner's profile. The result points
// into that profile's account list, so it must not be kept beyond a change of the list. Null means
// no owner, no profile or no account of exactly this name.
const AccountProfile* TestServer::Impl::AccountOf(const std::string& acct) const {
    const std::string owner = users.OwnerOf(acct);
    const UserProfile* p = owner.empty() ? nullptr : users.Profile(owner);
    if (p == nullptr)
        return nullptr;
    for (const AccountProfile& a : p->Accounts)
        if (a.Name == acct)
            return &a;
    return nullptr;
}

// Cash and margin accounts both fall through to 'E'.
char TestServer::Impl::InstrumentOf(const AccountProfile& a) { return a.Type == 'F' ? 'F' : a.Type == 'X' ? 'X' : 'E'; }

// Translates a profile's account into the message item. The flag steps run in order, since a later
// one may clear what an earlier one set; the money figures are all derived from the single buying
// power number.
void TestServer::Impl::FillAccount(CAcctItem& item, const AccountProfile& a) const {
    item.Instrument = InstrumentOf(a);
    item.Acct = a.Name;
    item.CommName = a.CommName;
    item.Description = a.Type == 'M' ? "Margin" : a.Type == 'C' ? "Cash" : a.Type == 'F' ? "Futures" : "Forex";
    item.AcctType = a.Type == 'C' ? 'C' : 'M';
    item.GroupId = "G1";
    // A cash account holds its orders to its buying power (the workstation's check).
    if (a.Type == 'C')
        item.Flags |= 0x40000000;
    // Gross exposure instead: margins by the account's tiers and the funds' own figures.
    if (a.GrossExposure) {
        // Clears the buying power bit that a cash account received just above, so this step has to
        // come after it.
        item.Flags = (item.Flags & ~0x40000000) | 0x4000;
        item.Flags3 |= 0x10;
    }
    if (a.Locates)
        item.Flags |= 0x1000;
    // A margin account may write options (sell them to open), as spreads and covered calls need.
    if (a.Type == 'M')
        item.Flags2 |= 0x40;
    if (a.ChoosesOpenClose)
        item.Flags2 |= 0x200;
    // The loss limit watched by the workstation, on the total profit (open and realised).
    if (a.LossWatched)
        item.Flags |= (1 << 18) | (1 << 19);
    // The short-sale rule held against the account's position.
    item.ShortSaleEnforcement = a.ShortRule;
    if (a.BackOffice) {
        item.Flags3 |= 0x8000;
        item.BoGroupId = kBackOfficeGroup;
    }
    // A buying power of zero or less means 1,000,000. A margin account with 400,000 gets an equity
    // of 100,000, a night buying power of 200,000, a loss limit of 20,000 and a dollar limit of
    // 200,000.
    const double bp = a.BuyingPower > 0 ? a.BuyingPower : 1000000.0;
    item.Equity = bp / (a.Type == 'M' ? 4.0 : 1.0);
    item.NetLiq = item.Equity;
    item.CashAvailable = a.Type == 'C' ? bp : item.Equity;
    item.DayBuyPower = bp;
    item.NightBuyPower = a.Type == 'M' ? bp / 2 : bp;
    // The multipliers must agree with the divisions above: equity times DayMulti gives the day
    // buying power, equity times NightMulti the night one.
    item.DayMulti = a.Type == 'M' ? 4.0 : 1.0;
    item.NightMulti = a.Type == 'M' ? 2.0 : 1.0;
    item.GetBuyPower = 1;
    // Risk limits: a loss, size and order count a test can reach.
    item.MaxLoss = bp / 20;
    item.MaxLossAction = a.LossWatched ? 'C' : 'W';  // a watched limit stops the account's trading
    item.MaxQty = 100000;
    item.MaxDollar = bp / 2;
    item.MaxOpenOrders = 500;
    item.MaxOpenQty = 1000000;
    item.BaseCurrency = a.Currency;
    item.UpdateTime = TimeText("%Y%m%d%H%M%S");
}

// Answers one of two lists: with flag 0x2 the back-office group entries of the user's own
// accounts, otherwise a page of the accounts visible to the user. A login without a profile gets a
// reply with neither.
bool TestServer::Impl::OnAcctRqst(Conn& c, CBaseMsg& base) {
    CAcctRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    const UserProfile* p = users.Profile(c.user);
    CAcctRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Station = rq.Station;
    reply.Acct = rq.Acct;
    reply.Flags = rq.Flags;
    reply.LastAcct = rq.LastAcct;
    // Zero or a negative count asks for the largest page. The cast to an unsigned type happens
    // only after the sign test, as a negative value would become a huge one.
    const std::size_t page = rq.RecordCnt > 0 ? std::min<std::size_t>(kMaxPageItems, static_cast<std::size_t>(rq.RecordCnt))
                                              : kMaxPageItems;
    // Reports the page limit applied, not the number of accounts that follow.
    reply.RecordCnt = static_cast<int>(page);
    if (p != nullptr && (rq.Flags & 0x2) != 0) {
        for (const AccountProfile& a : p->Accounts) {
            if (!a.BackOffice)
                continue;
            auto* g = new CAcctGroupIdItem;
            g->Acct = a.Name;
            g->GroupId = "G1";
            g->BoGroupId = kBackOfficeGroup;
            g->Description = "Back office";
            reply.AcctGroupIdList.Add(g);
        }
    } else if (p != nullptr) {
        // In name order, so that LastAcct says where the next page begins.
        std::vector<const AccountProfile*> sorted;
        // The name must be strictly greater than LastAcct, so the last account of one page is not
        // repeated. With A1, A2, A3 and a page of two, the first reply holds A1 and A2, and asking
        // again with LastAcct A2 gives A3.
        for (const AccountProfile* a : users.VisibleAccounts(c.user))
            if ((rq.Acct.empty() || rq.Acct == a->Name) && a->Name > rq.LastAcct)
                sorted.push_back(a);
        std::sort(sorted.begin(), sorted.end(), [](auto* x, auto* y) { return x->Name < y->Name; });
        for (const AccountProfile* a : sorted) {
            if (static_cast<std::size_t>(reply.AcctList.GetCount()) >= page)
                break;
            auto* item = new CAcctItem;
            FillAccount(*item, *a);
            reply.AcctList.Add(item);
        }
    }
    Send(c, reply);
    return true;
}

// Looks the request up in the table of the connection's role. Unknown means there is no empty
// answer for it, either because the role has no table or because the type is not listed.
MsgTypes TestServer::Impl::EmptyReplyOf(Role role, MsgTypes request) {
    struct Pair {
        MsgTypes rq, rp;
    };
    static const Pair kCs[] = {
        {MsgTypes::StationListRqstMsg, MsgTypes::StationListRplyMsg},
        {MsgTypes::InterestRateMaintRqstMsg, MsgTypes::InterestRateMaintRplyMsg},
        {MsgTypes::CommMaintRqstMsg, MsgTypes::CommMaintRplyMsg},
        {MsgTypes::HtbMaintRqstMsg, MsgTypes::HtbMaintRplyMsg},
        {MsgTypes::EpMaintRqstMsg, MsgTypes::EpMaintRplyMsg},
        {MsgTypes::BulletRoutingMaintRqstMsg, MsgTypes::BulletRoutingMaintRplyMsg},
        {MsgTypes::AcctAllocMaintRqstMsg, MsgTypes::AcctAllocMaintRplyMsg},
        // Records, logs, mail, allocations, baskets and the other lists the workstation's
        // later windows ask for.
        {MsgTypes::RoutingRqstMsg, MsgTypes::RoutingRplyMsg},
        {MsgTypes::ServerIdListRqstMsg, MsgTypes::ServerIdListRplyMsg},
        {MsgTypes::AcctListRqstMsg, MsgTypes::AcctListRplyMsg},
        {MsgTypes::EpListRqstMsg, MsgTypes::EpListRplyMsg},
        {MsgTypes::LoginStatusRqstMsg, MsgTypes::LoginStatusRplyMsg},
        {MsgTypes::BulletRoutingListRqstMsg, MsgTypes::BulletRoutingListRplyMsg},
        {MsgTypes::AcctAllocListRqstMsg, MsgTypes::AcctAllocListRplyMsg},
        {MsgTypes::StationSymListRqstMsg, MsgTypes::StationSymListRplyMsg},
        {MsgTypes::BasketListRqstMsg, MsgTypes::BasketListRplyMsg},
        {MsgTypes::BasketOrderListRqstMsg, MsgTypes::BasketOrderListRplyMsg},
    };
    static const Pair kQcs[] = {
        {MsgTypes::TopTenRqstMsg, MsgTypes::TopTenRplyMsg},
        {MsgTypes::NewsStoryRqstMsg, MsgTypes::NewsStoryRplyMsg},
        {MsgTypes::MdxListRqstMsg, MsgTypes::MdxListRplyMsg},
        {MsgTypes::SymInfoRqstMsg, MsgTypes::SymInfoRplyMsg},
        {MsgTypes::BookOfBrokersRqstMsg, MsgTypes::BookOfBrokersRplyMsg},
    };
    // A generic lambda, because the two tables are arrays of different lengths and so of different
    // types.
    const auto find = [&](const auto& table) {
        for (const Pair& p : table)
            if (p.rq == request)
                return p.rp;
        return MsgTypes::Unknown;
    };
    return role == Role::Cs ? find(kCs) : role == Role::Qcs ? find(kQcs) : MsgTypes::Unknown;
}

// Sends a reply made of the base fields alone: the type, the destination taken from the request's
// source, the object and the instrument. If either encoding step fails, nothing is sent.
void TestServer::Impl::SendEmptyReply(Conn& c, const CBaseMsg& base, MsgTypes replyType) {
    CBaseMsg reply(replyType);
    reply.GetDestFromSource(&base);
    reply.Object = base.Object;
    reply.Instrument = base.Instrument;
    std::string text;
    if (reply.CBaseMsg::TvlEncode(text) && reply.TvlFinalEncode(text))
        SendText(c, text);
}

// Stores a mail for its known recipients and the sender, then pushes it to those of them who are
// logged in. The sender gets no error when the mail is dropped for its size, its number of
// stations or for having no known recipient.
bool TestServer::Impl::OnNewMail(Conn& c, CBaseMsg& base) {
    CNewMailMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    if (rq.Text.size() > kMaxMailBytes || rq.StationList.size() > 100)
        return true;
    CMailMsg mail;
    mail.Text = rq.Text;
    mail.Time = TimeText("%Y%m%d%H%M%S");
    mail.OriginPid = c.user;
    mail.Flags = rq.Flags;
    mail.StationType = rq.StationType;
    // Each recipient's mailbox keeps it for the history; the sender sees it come back too.
    std::vector<std::string> to;
    // Names are folded to lower case before the duplicate test, so "Bob" and "BOB" count as one
    // recipient. The same folded name is the mailbox key that OnMailList uses.
    for (const std::string& s : rq.StationList)
        if (users.Has(s) && std::find(to.begin(), to.end(), Lower(s)) == to.end())
            to.push_back(Lower(s));
    if (to.empty())
        return true;
    // A sender who is among the recipients must not be added again below, or the mail would arrive
    // twice.
    const bool toSelf = std::find(to.begin(), to.end(), Lower(c.user)) != to.end();
    // The name is shown as the sender typed it; with several stations listed the field stays
    // empty.
    mail.Station = rq.StationList.size() == 1 ? rq.StationList.front() : std::string();
    // One id is shared by all copies of the mail. Ids grow with each mail, which leaves every
    // mailbox in ascending id order.
    const int recordId = nextMailRecordId++;
    std::vector<std::string> deliver = to;
    if (!toSelf)
        deliver.push_back(Lower(c.user));
    for (const std::string& user : deliver) {
        CMailItem kept;
        kept.Text = mail.Text;
        kept.Time = mail.Time;
        kept.Station = mail.Station;
        kept.StationType = mail.StationType;
        kept.OriginPid = mail.OriginPid;
        kept.RecordId = recordId;
        // A full mailbox stops keeping new mail, but the live delivery below still takes place.
        auto& box = mailboxes[user];
        if (box.size() < kMaxOrders)
            box.push_back(kept);
        // The object differs for each recipient, so the message is encoded anew in every round.
        mail.Object = user;
        std::string text;
        if (!mail.TvlEncode(text))
            continue;
        // One user may have several connections; each logged-in one with the Cs role gets the
        // mail.
        for (auto& [id, other] : conns)
            if (other->role == Role::Cs && other->loggedIn && Lower(other->user) == user)
                SendText(*other, text);
    }
    return true;
}

// Reads the mailbox in stored order, which is ascending by id, so the last id of a page serves as
// the start of the next. A user without a mailbox gets an empty list.
bool TestServer::Impl::OnMailList(Conn& c, CBaseMsg& base) {
    CMailListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CMailListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Station = rq.Station;
    reply.RqstType = rq.RqstType;
    reply.RqstRecordCnt = rq.RecordCnt;
    // The trader's own mailbox only, oldest first, newer than the request's record id.
    const Page page('>', rq.RecordId, rq.RecordCnt);
    if (auto box = mailboxes.find(Lower(c.user)); box != mailboxes.end())
        for (const CMailItem& m : box->second) {
            if (static_cast<std::size_t>(reply.MailList.GetCount()) >= page.count)
                break;
            if (m.RecordId > page.after)
                reply.MailList.Add(new CMailItem(m));
        }
    Send(c, reply);
    return true;
}

// Dispatches on the reason: the two cancel reasons act on the basket with the given record id, and
// anything else is recorded as a new basket. Recording sends no reply from here.
bool TestServer::Impl::OnBasketOrder(Conn& c, CBaseMsg& base) {
    CBasketOrderMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    if (rq.IsReason(MsgReasons::CancelReverse)) {
        CancelReverseBasket(c, rq.RecordId);
        return true;
    }
    if (rq.IsReason(MsgReasons::Cancel)) {
        CancelBasket(c, rq.RecordId);
        return true;
    }
    // Baskets are grouped by the lower-case user name. Beyond 10,000 of them a new basket is
    // ignored, and no record id is used up.
    auto& kept = basketsByStation[Lower(c.user)];
    if (kept.size() >= 10000)
        return true;
    BasketRecord b;
    b.recordId = nextBasketRecordId++;
    b.basketId = rq.BasketId;
    b.name = rq.BasketName;
    b.index = rq.Index;
    b.issues = rq.Issues;
    b.qty = rq.Qty;
    b.time = TimeText("%Y%m%d%H%M%S");
    b.delta = rq.Delta;
    b.multiplier = rq.Multiplier;
    kept.push_back(std::move(b));
    return true;
}

// Answers whether a symbol is easy to borrow, from a value of the form account, comma, symbol.
// "A1,IBM" comes back as "A1,IBM,Y,N", while the symbol "HTB" is the one treated as hard and gives
// "A1,HTB,N,Y".
bool TestServer::Impl::OnEtbInfo(Conn& c, CBaseMsg& base) {
    CGeneralMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    const std::size_t comma = rq.Value.find(',');
    // Only the first comma splits. Without one the whole value is the account and the symbol is
    // empty.
    const std::string acct = comma == std::string::npos ? rq.Value : rq.Value.substr(0, comma);
    const std::string sym = comma == std::string::npos ? std::string() : rq.Value.substr(comma + 1);
    CGeneralMsg reply;
    // The general message class carries this reply, so its type has to be set by hand.
    reply.MsgType = static_cast<int>(MsgTypes::EtbInfoRplyMsg);
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Action = rq.Action;
    const bool hard = sym == "HTB";
    reply.Value = acct + "," + sym + (hard ? ",N,Y" : ",Y,N");
    // A rejected request still carries the composed value; the reject reason is what marks it.
    if (!MaySee(c, acct))
        reply.AddRejectReason(MsgRejectReasons::InvalidAcct);
    Send(c, reply);
    return true;
}

// Lists the users whose profile holds the requested account. The caller must be allowed to see
// that account, otherwise the reply has a reject reason and no stations.
bool TestServer::Impl::OnStationList(Conn& c, CBaseMsg& base) {
    CStationListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CStationListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Acct = rq.Acct;
    if (!MaySee(c, rq.Acct)) {
        reply.AddRejectReason(MsgRejectReasons::InvalidAcct);
    } else {
        for (const std::string& name : users.Names()) {
            const UserProfile* p = users.Profile(name);
            if (p == nullptr || !p->HasAccount(rq.Acct))
                continue;
            auto* item = new CStationItem;
            item->Station = p->Name;
            reply.AddStationItem(item);
        }
    }
    // Taken after the loop, so that it matches the items really added.
    reply.RecordCnt = reply.GetStationItemCount();
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnGeneral(Conn& c, CBaseMsg& base) {
    CGeneralMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    // An incoming 90005 answers an earlier 90004 and is only noted. Answering it too would keep
    // both sides replying to each other.
    if (rq.Action == 90005) {
        c.echoAnswered = true;
        return true;
    }
    if (rq.Action == 90004) {
        CGeneralMsg reply;
        reply.GetDestFromSource(&rq);
        reply.Action = 90005;
        // The value goes back unchanged, so the asker can match the answer to its question. Other
        // actions are accepted without a reply.
        reply.Value = rq.Value;
        Send(c, reply);
    }
    return true;
}

// Serves a page of orders from one of two sources, never both: made-up orders for a prior date,
// the live order map for today. An empty date means today.
bool TestServer::Impl::OnOrderList(Conn& c, CBaseMsg& base) {
    COrderListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    const Page page(rq.RqstType, rq.RecordId, rq.RecordCnt);
    COrderListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Instrument = rq.Instrument;
    reply.Station = rq.Station;
    reply.RqstType = rq.RqstType;
    reply.RqstRecordId = rq.RecordId;
    reply.RqstRecordCnt = rq.RecordCnt;
    reply.Date = rq.Date;
    // The orders of this server are of today; a prior day holds only the made-up equity orders.
    const bool today = rq.Date.empty() || rq.Date == DayText(0);
    const UserProfile* profile = users.Profile(c.user);
    // Made-up orders need a profile with at least one account, as they are all booked on the first
    // one. The ids run from 1 to options.priorOrders, and the page resumes at the id after the
    // last one received: after 100 comes order 101, with limit 101.01 and client id "P101".
    if (!today && rq.Instrument == 'E' && profile != nullptr && !profile->Accounts.empty())
        for (int id = page.after + 1;
             id <= options.priorOrders && static_cast<std::size_t>(reply.GetOrderUpdateItemCount()) < page.count; ++id) {
            OrderRecord o;
            o.RecordId = id, o.SeqNo = id, o.User = c.user, o.Acct = profile->Accounts.front().Name;
            // Day orders of a day gone by: every one ended, cancelled at the close.
            o.Sym = "MSFT", o.Side = 'B', o.Qty = 100, o.LvsQty = 0, o.PriceType = 5, o.LmtPrice = 100.0 + id / 100.0;
            o.Tif = '0', o.Dest = "NYSE", o.Status = 8, o.OrderTime = rq.Date + "093000";
            o.ClOrdId = "P" + std::to_string(id);
            auto* item = new COrderUpdateItem;
            item->Instrument = 'E';
            FillOrderData(*item, o, nullptr);
            reply.AddOrderUpdateItem(item);
        }
    // For a prior date the today test ends the loop before its first round. upper_bound starts
    // strictly behind the last id received.
    for (auto it = orders.upper_bound(page.after);
         today && it != orders.end() && static_cast<std::size_t>(reply.GetOrderUpdateItemCount()) < page.count; ++it) {
        const OrderRecord& o = it->second;
        if (o.Instrument != rq.Instrument || !MaySee(c, o.Acct))
            continue;
        auto* item = new COrderUpdateItem;
        item->Instrument = o.Instrument;
        // Find, unlike Get, does not start a price walk for a symbol the feed lacks; it gives null
        // instead, so listing orders leaves the feed unchanged.
        FillOrderData(*item, o, feed.Find(o.Sym));
        reply.AddOrderUpdateItem(item);
    }
    Send(c, reply);
    return true;
}

// One line of an order's own log, kept for the history requests.
void TestServer::Impl::KeepOrderLog(const OrderRecord& o, const std::string& time, const std::string& text,
                                    int recordId, char type, char subType) {
    CLogItem kept;
    kept.Acct = o.Acct;
    kept.Time = time;
    kept.LogMsg = text;
    kept.OrderRecordId = o.RecordId;
    kept.RecordId = recordId;
    kept.Instrument = o.Instrument;
    kept.Type = type;
    kept.SubType = subType;
    kept.Side = o.Side;
    kept.Dest = o.Dest;
    kept.OriginPid = o.User;
    // Storing goes through KeepLog, so that the bound on the log applies here as well.
    KeepLog(kept);
}

// When the log is full, new entries are dropped and the earlier ones stay.
void TestServer::Impl::KeepLog(const CLogItem& item) {
    if (logItems.size() < kMaxOrders)
        logItems.push_back(item);
}

// Has two modes. With an order or basket record id it returns the stored entries of that order or
// basket, without paging; with neither it hands over to TraderLogPage for the trader's general
// log.
bool TestServer::Impl::OnLogList(Conn& c, CBaseMsg& base) {
    CLogListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CLogListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Instrument = rq.Instrument;
    reply.Station = rq.Station;
    reply.Date = rq.Date;
    reply.OrderRecordId = rq.OrderRecordId;
    reply.BasketRecordId = rq.BasketRecordId;
    if (rq.OrderRecordId <= 0 && rq.BasketRecordId <= 0) {
        TraderLogPage(c, rq, reply);
        Send(c, reply);
        return true;
    }
    for (const CLogItem& i : logItems) {
        // The tests for a positive id keep an unset request field from matching entries whose own
        // id is zero.
        const bool order = rq.OrderRecordId > 0 && i.OrderRecordId == rq.OrderRecordId;
        const bool basket = rq.BasketRecordId > 0 && i.BasketRecordId == rq.BasketRecordId;
        // Only accounts the trader may see.
        if ((order || basket) && MaySee(c, i.Acct))
            reply.LogList.Add(new CLogItem(i));
    }
    Send(c, reply);
    return true;
}

// Builds the complete visible log first, sorts it by record id in the direction asked for, and
// then cuts the page out of it. The request fields are copied before the date test, so a prior
// day's empty reply carries them too.
void TestServer::Impl::TraderLogPage(const Conn& c, const CLogListRqstMsg& rq, CLogListRplyMsg& reply) {
    reply.RqstType = rq.RqstType;
    reply.RqstLogRecordId = rq.LogRecordId;
    reply.RqstRecordCnt = rq.RecordCnt;
    if (!rq.Date.empty() && rq.Date != DayText(0))
        return; // the log of this server is of today
    // The made-up entries of the morning, then what happened since; all the trader may see.
    std::vector<CLogItem> log;
    const UserProfile* profile = users.Profile(c.user);
    if (profile != nullptr && !profile->Accounts.empty())
        for (int id = 1; id <= options.logRecords; ++id) {
            CLogItem i;
            i.RecordId = id;
            i.Acct = profile->Accounts.front().Name;
            char text[32];
            // Turns the id into a time of day, one second per entry, with the hour held to 07 or
            // 08: id 1 gives 070001 and id 3661 gives 080101. From id 7200 on the hour starts at
            // 07 again.
            std::snprintf(text, sizeof text, "%02d%02d%02d", 7 + id / 3600 % 2, id / 60 % 60, id % 60);
            i.Time = DayText(0) + text;
            std::snprintf(text, sizeof text, "Morning entry %d", id);
            i.LogMsg = text;
            i.Instrument = 'E';
            i.OriginPid = c.user;
            log.push_back(i);
        }
    for (const CLogItem& i : logItems)
        if (MaySee(c, i.Acct))
            log.push_back(i);
    // '<' pages backwards, any other type forwards.
    const bool older = rq.RqstType == '<';
    // Sorting newest first for a backward page makes it hold the entries nearest to the given id.
    // With ids 1 to 500, asking for 100 before 400 returns 399 down to 300.
    std::sort(log.begin(), log.end(), [older](const CLogItem& a, const CLogItem& b) {
        return older ? a.RecordId > b.RecordId : a.RecordId < b.RecordId;
    });
    const std::size_t count =
        rq.RecordCnt > 0 ? std::min<std::size_t>(kMaxPageItems, static_cast<std::size_t>(rq.RecordCnt)) : kMaxPageItems;
    for (const CLogItem& i : log) {
        if (static_cast<std::size_t>(reply.LogList.GetCount()) >= count)
            break;
        // The boundary entry itself is left out in both directions, as the client already has it.
        if (older ? i.RecordId < rq.LogRecordId : i.RecordId > rq.LogRecordId)
            reply.LogList.Add(new CLogItem(i));
    }
}

bool TestServer::Impl::OnTradeList(Conn& c, CBaseMsg& base) {
    CTradeListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    const Page page(rq.RqstType, rq.RecordId, rq.RecordCnt);
    CTradeListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Instrument = rq.Instrument;
    reply.Station = rq.Station;
    reply.Acct = rq.Acct;
    reply.Sym = rq.Sym;
    reply.Date = rq.Date;
    reply.RqstType = rq.RqstType;
    reply.RqstRecordId = rq.RecordId;
    reply.RqstRecordCnt = rq.RecordCnt;
    // Every trade of this server is of today: a prior day's list is empty.
    const bool today = !rq.PriorTradingDate && (rq.Date.empty() || rq.Date == DayText(0));
    // The loop runs for today alone and starts behind the last record id received. Entries skipped
    // by the filters do not count towards the page.
    for (auto it = trades.upper_bound(page.after);
         today && it != trades.end() && static_cast<std::size_t>(reply.GetTradeUpdateItemCount()) < page.count; ++it) {
        const auto& t = it->second.Data;
        // An empty account or symbol in the request matches any; the visibility test applies in
        // either case.
        if (it->second.Instrument != rq.Instrument || !MaySee(c, t.Acct) || (!rq.Acct.empty() && t.Acct != rq.Acct) ||
            (!rq.Sym.empty() && t.Sym != rq.Sym))
            continue;
        auto* item = new CTradeUpdateItem;
        // Assigns just the shared data part of the item. The instrument lies outside that part and
        // is set separately.
        static_cast<tvl::msg::trades::TradeUpdateData&>(*item) = t;
        item->Instrument = it->second.Instrument;
        reply.AddTradeUpdateItem(item);
    }
    Send(c, reply);
    return true;
}

// Pages through positions by record id, although the map is keyed by account and symbol. The
// visibility, account and symbol filters run while the page is filled.
bool TestServer::Impl::OnPositionList(Conn& c, CBaseMsg& base) {
    CPositionRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    const Page page(rq.RqstType, rq.RecordId, rq.RecordCnt);
    CPositionRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Instrument = rq.Instrument;
    reply.Station = rq.Station;
    reply.Acct = rq.Acct;
    reply.Sym = rq.Sym;
    reply.RqstType = rq.RqstType;
    reply.RqstRecordId = rq.RecordId;
    reply.RqstRecordCnt = rq.RecordCnt;
    // In record order, so that a page continues where the last ended.
    std::map<int, const std::pair<const std::pair<std::string, std::string>, PositionRecord>*> byId;
    // The index holds pointers into positions, which stay valid because nothing here changes that
    // map.
    for (const auto& entry : positions)
        if (entry.second.RecordId > page.after)
            byId.emplace(entry.second.RecordId, &entry);
    for (const auto& [rid, entry] : byId) {
        if (static_cast<std::size_t>(reply.GetPositionItemCount()) >= page.count)
            break;
        const auto& [acct, sym] = entry->first;
        const PositionRecord& p = entry->second;
        if (!MaySee(c, acct) || (!rq.Acct.empty() && acct != rq.Acct) || (!rq.Sym.empty() && sym != rq.Sym))
            continue;
        auto* item = new CPositionItem;
        item->Instrument = p.Instrument;
        FillPosition(*item, acct, sym, p);
        reply.AddPositionItem(item);
    }
    Send(c, reply);
    // The configured extra frames go out once per connection, behind its first position reply; the
    // flag on the connection prevents a repeat.
    if (!options.framesAfterPositions.empty() && !c.sentFramesAfterPositions) {
        c.sentFramesAfterPositions = true;
        SendText(c, options.framesAfterPositions);
    }
    return true;
}

// Encodes the position once and sends the same text to the connections that ForAccount picks for
// this account and message type. If encoding fails, nothing goes out.
void TestServer::Impl::PushPosition(const std::string& acct, const std::string& sym, const PositionRecord& p)
{
    CPositionMsg m;
    m.Object = acct;
    m.Instrument = p.Instrument;
    FillPosition(m, acct, sym, p);
    std::string text;
    if (m.TvlEncode(text))
        ForAccount(acct, MsgTypes::PositionMsg, [&](Conn& c) { SendText(c, text); });
}

// Copies the stored counters and then replays the day's fills to derive profit, cost and margin.
// Nothing derived is written back to the record, so calling it again gives the same figures.
void TestServer::Impl::FillPosition(tvl::msg::account::PositionData& m, const std::string& acct, const std::string& sym,
                         const PositionRecord& p) {
    m.Acct = acct;
    m.Sym = sym;
    m.RecordId = p.RecordId;
    m.SharesBot = p.SharesBot;
    m.SharesSld = p.SharesSld;
    m.TicketsBot = p.TicketsBot;
    m.TicketsSld = p.TicketsSld;
    m.DollarsBot = p.DollarsBot;
    m.DollarsSld = p.DollarsSld;
    m.SharesSldLong = p.SharesSldLong, m.SharesSldShort = p.SharesSldShort;
    m.TicketsSldLong = p.TicketsSldLong, m.TicketsSldShort = p.TicketsSldShort;
    m.DollarsSldLong = p.DollarsSldLong, m.DollarsSldShort = p.DollarsSldShort;
    m.OpeningPosition = p.OpeningPosition;
    m.DayOpeningPos = p.OpeningPosition;
    m.ClosePrice = p.ClosePrice;
    m.Locate = p.Locate;
    m.LocateBroker = p.LocateBroker;
    // Realized P&L of each fill that closed some of the position, against the average cost of the
    // open position at that fill (the carried position counts at its close price); what stays open
    // keeps its average cost, and a fill that turns the position over opens the rest at its price.
    int position = p.OpeningPosition;
    // Kept unsigned for long and short alike; the sign is applied once, when PositionCost is set.
    double openCost = std::abs(p.OpeningPosition) * p.ClosePrice;  // unsigned cost of the open quantity
    double real = 0.0;
    // The fills have to be replayed in the order they happened, since each one changes the average
    // cost that the next is measured against.
    for (const PositionRecord::DayFill& f : p.Fills) {
        // A fill closes when its sign is opposite to the open position's. This also implies a
        // nonzero position, which the division for the average below needs.
        const bool closes = position != 0 && (position > 0) != (f.qty > 0);
        int rest = std::abs(f.qty);
        if (closes) {
            // Take 100 carried at 10 and a sale of 150 at 12. The first 100 close with a profit of
            // 200, and the remaining 50 open a short position with a cost of 600.
            const int closed = std::min(rest, std::abs(position));
            const double avg = openCost / std::abs(position);
            real += closed * (position > 0 ? f.price - avg : avg - f.price);
            openCost -= closed * avg;
            position += position > 0 ? -closed : closed;
            rest -= closed;
            // Sets the cost to exactly zero on a flat position, so that rounding left over from
            // the subtraction does not leak into the next average.
            if (position == 0)
                openCost = 0.0;
        }
        // Reached by a fill that adds to the position, opens one from flat, or has a remainder
        // after closing.
        if (rest > 0) {
            openCost += rest * f.price;
            position += f.qty > 0 ? rest : -rest;
        }
    }
    m.Real = real;
    // The signed cash cost of what stays open, at its average cost: a long position paid for it
    // (negative), a short one was paid (positive).
    m.PositionCost = position > 0 ? -openCost : position < 0 ? openCost : 0.0;
    // In the example above PositionCost is 600 and DayPositionCost is 600 + 100 * 10 = 1600.
    // Together with the profit of 200 this makes 1800, the cash received for 150 sold at 12. The
    // margin for the short is 30 % of 600, or 180.
    const int open = position;
    // What today's trading changed of that cost, the carried position counted at its close price: a
    // cash account's buying power is used by it.
    m.DayPositionCost = m.PositionCost + p.OpeningPosition * p.ClosePrice;
    // The margin held for what stays open, by the accounts' margin tiers (a quarter of a long
    // position's cost, 30 % of a short one's); an account held to its margin counts it.
    if (p.Instrument == 'E')
        m.MarginReq = open > 0 ? 0.25 * -m.PositionCost : open < 0 ? 0.30 * m.PositionCost : 0.0;
}

// Gives margin accounts a carried long position of 500 IBM, so that a client has something open
// before any trade.
void TestServer::Impl::SeedOvernightPositions() {
    for (const std::string& user : users.Names()) {
        const UserProfile* prof = users.Profile(user);
        if (prof == nullptr)
            continue;
        for (const AccountProfile& a : prof->Accounts) {
            // An account that already holds IBM is left as it is, so a second call adds nothing.
            if (a.Type != 'M' || positions.count({a.Name, "IBM"}) != 0)
                continue;
            // Get starts the symbol's walk if needed, and its last price becomes the close price.
            // It may return null, for example when the feed is full, and then 100 is used.
            const SyntheticQuote* q = feed.Get("IBM");
            PositionRecord& p = positions[{a.Name, "IBM"}];
            p.RecordId = nextPositionId++;
            p.OpeningPosition = 500;
            p.ClosePrice = q != nullptr ? q->LastPrice : 100.0;
        }
    }
}

}  // namespace tvl::testserver
