// The automation service's place in the workstation: the session it reads, the events the
// dispatcher and the window list hand it, the main window's posted requests, and registration.
#include "FrontEnd/Zari/shell/AutomationHost.h"

#include "FrontEnd/Zari/automation/dbus/AutomationService.h"
#include "FrontEnd/Zari/automation/maint/AcctMaint.h"
#include "FrontEnd/Zari/automation/maint/ui/AxInfoDlg.h"
#include "FrontEnd/Zari/automation/marketdata/AxMarketData.h"
#include "FrontEnd/Zari/automation/marketdata/AxRegKeys.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/mail/MailMsgs.h"
#include "platform/ui/WindowMessage.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/monitor/RecordMessages.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeUpdateItem.h"
#include "platform/automation/CallerKey.h"
#include "platform/automation/Names.h"
#include "platform/core/Profile.h"
#include "FrontEnd/Zari/shell/Global.h"

#include <optional>
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/automation/ServiceFile.h"
#include "gui/format/DateFormat.h"

#include <chrono>
#include <filesystem>

namespace {
// Stands between the automation service and the rest of the workstation. The constructor makes the
// service and installs this object as its host; Start then puts the service on the session bus.
// Events go out through the Queue methods into the service's event handler, while the host methods
// answer from m_Global and its cache or send on the order connection. The cache is fetched anew on
// each call and may be null, in which case lookups answer empty or false.
constexpr unsigned kIdsMarketDataWaiting = 7423;
constexpr std::uint32_t kCounterPartyBit = 0x1000000;
constexpr std::uint32_t kNoThrottleBit = 0x20000000;
constexpr std::uint32_t kNoOrderThrottleBit = 0x10000000;
constexpr unsigned kIdsOrderWaiting = 7422;
constexpr unsigned kIdsCancelWaiting = 7421;

std::int64_t ClockSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
} // namespace

CAutomationHost::CAutomationHost(CGlobal& global) : m_Global(global) {
    tvl::automation::CRequestThrottle::Host throttle;
    throttle.NowSeconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // Read on each call, so entitlements that change after construction take effect without a
    // rebuild. A set bit switches throttling off: 0x30000000 frees both this throttle and the
    // order one, 0x10000000 the order one alone.
    throttle.Off = [this] { return (m_Global.m_TraderEntitlement[0] & kNoThrottleBit) != 0; };
    throttle.ShowWaiting = [this](bool on) {
        m_Global.SetStatusPane(0, on ? m_Global.LoadResString(kIdsMarketDataWaiting) : std::string());
    };
    // The five handlers are made here, before the service takes its name.
    m_pService = std::make_unique<tvl::automation::CAutomationService>(*this, std::move(throttle));
    m_pService->SetMaintHost(this);
    // Gate() and Sender() dereference these two pointers without a test, so the order host is
    // installed only when both exist.
    if (m_Global.OrderSender() && m_Global.OrderGateHost()) {
        tvl::automation::CRequestThrottle::Host orders;
        orders.NowSeconds = ClockSeconds;
        orders.Off = [this] { return (m_Global.m_TraderEntitlement[0] & kNoOrderThrottleBit) != 0; };
        orders.ShowWaiting = [this](bool on) {
            // One throttle serves orders and cancels, so the text is chosen when the wait is
            // shown. The service pointer is already set by then, as this handler is handed over
            // only after the service is made.
            const unsigned text = m_pService->OrderWaitIsCancel() ? kIdsCancelWaiting : kIdsOrderWaiting;
            m_Global.SetStatusPane(0, on ? m_Global.LoadResString(text) : std::string());
        };
        m_pService->SetOrderHost(this, std::move(orders));
    }
    m_pService->SetMarketHost(this);
    // The table belongs to the market-data object. Both registries receive just its address, so
    // whoever replaces the service must hand them the new one or null.
    if (m_pService->MarketData())
        m_Global.RegTable().SetAutomationTable(&m_pService->MarketData()->Table());
    if (m_pService->MarketData())
        m_Global.SatelliteRegistry().SetAutomationTable(&m_pService->MarketData()->Table());
}

// The order matters: the service stops first, then both registries let go of its table, and
// m_pService itself is destroyed only after this body ends. The global pointer is cleared only
// while it still names this host, so another host set there meanwhile is kept.
CAutomationHost::~CAutomationHost() {
    Shutdown();
    m_Global.RegTable().SetAutomationTable(nullptr);
    m_Global.SatelliteRegistry().SetAutomationTable(nullptr);
    if (m_Global.m_pAutomation == this)
        m_Global.m_pAutomation = nullptr;
}

bool CAutomationHost::Start() {
    // The user's caller key exists from the first start on, for the add-ons to read.
    (void)CallerKey();
    std::string why;
    if (m_pService->Start(&why)) {
        m_Global.WriteLog("Automation service on the session bus");
        return true;
    }
    m_Global.WriteLog("Automation service not available: " + why);
    return false;
}

void CAutomationHost::Shutdown() {
    if (m_pService)
        m_pService->Shutdown();
}

// The kind and the message's real type must agree. Kind 0 with a COrderUpdateMsg queues an order
// update; kind 0 with an unrelated type fails the cast and is dropped silently, as is a kind
// outside 0 to 3.
void CAutomationHost::QueueMessageEvent(int kind, const CBaseMsg& msg) {
    tvl::automation::CAXEventsEventHandler& events = m_pService->Server().Events();
    switch (kind) {
    case 0:
        if (auto* u = dynamic_cast<const COrderUpdateMsg*>(&msg))
            events.QueueOrderUpdateEvent(*u);
        break;
    case 1:
        if (auto* t = dynamic_cast<const CTradeUpdateMsg*>(&msg))
            events.QueueTradeUpdateEvent(*t);
        break;
    case 2:
        if (auto* o = dynamic_cast<const COrderMsg*>(&msg))
            events.QueueOrderEvent(*o);
        break;
    case 3:
        if (auto* id = dynamic_cast<const COrderIdMsg*>(&msg))
            events.QueueOrderConfirmEvent(*id);
        break;
    default: break;
    }
}

void CAutomationHost::QueueLinkedSymbol(int group, const std::string& symbol, const std::string& text2) {
    m_pService->Server().Events().QueueLinkedSymbolEvent(group, symbol, text2);
}

void CAutomationHost::QueueGeneralText(int value, const std::string& text1, const std::string& text2) {
    m_pService->Server().Events().QueueGeneralTextEvent(value, text1, text2);
}

void CAutomationHost::ShowInfoDialog(tvl::frames::CFrameList& frames, QWidget* parent) {
    // The key lists come from the market-data objects' subscription table.
    const tvl::automation::CAxMarketData* market = m_pService->MarketData();
    // Declared ahead of the model, which is given its address, and of the dialog: locals are
    // destroyed in reverse, so the keys go last. Without market data it stays empty and the model
    // gets null.
    std::optional<tvl::automation::CAxRegKeys> keys;
    if (market)
        keys.emplace(market->Table());
    tvl::automation::CAxInfoModel model(m_pService->Server(), keys ? &*keys : nullptr);
    CAXInfoDlg dialog(model, parent);
    frames.DoModal(&dialog, 0, true);
}

bool CAutomationHost::HasAcctObjects() const { return m_pService->Server().AcctMaint().ObjectCount() > 0; }

void CAutomationHost::QueueAcctUpdate(const CAcctMaintRqstMsg& update) {
    tvl::automation::QueueAcctUpdate(m_pService->Server().AcctMaint(), update, IsApiEnabled(),
                                     m_pService->Server().Events().XmlEvents());
}

CBaseCache* CAutomationHost::Cache() { return m_Global.ClientCache(); }

bool CAutomationHost::HasOrderConnection() const { return m_Global.GetOrderSocket() != nullptr; }

char CAutomationHost::StationType() const { return m_Global.m_cStationType; }

// Words count from 1: word 1 reads element 0 and word 4 element 3. Word 0, 5 or a negative one
// answers 0, meaning no bits set, and never reaches the array.
std::uint32_t CAutomationHost::Entitlement(int word) const {
    return word >= 1 && word <= 4 ? m_Global.m_TraderEntitlement[word - 1] : 0;
}

bool CAutomationHost::AllowAcctMaint() const { return m_Global.m_bAllowAcctMaint; }

std::string CAutomationHost::TraderId() const { return m_Global.m_strTraderId; }

std::string CAutomationHost::JoinSymbol(const std::string& root, char cls) const {
    return m_Global.JoinSymbol(root, cls, false);
}

// Hands the change to the main window's message queue instead of broadcasting from within the
// caller's request. If the post is refused, the unique_ptr frees the record; it lets go only after
// a successful post, so exactly one side owns the record. True means posted, not yet shown by the
// windows.
bool CAutomationHost::PostLinkedSymbol(int group, const std::string& symbol) {
    if (!m_Global.m_pMainWnd)
        return false;
    auto request = std::make_unique<tvl::shell::AutomationLinkRequest>();
    request->LinkGroup = group;
    request->Symbol = symbol;
    // The main window's handler owns the record from here on.
    if (!PostMessage(m_Global.m_pMainWnd, tvl::shell::kMsgAxLinkSymbol, reinterpret_cast<WPARAM>(request.get()), 0))
        return false;
    request.release();
    return true;
}

std::int64_t CAutomationHost::NowSeconds() const { return ClockSeconds(); }

// The server's clock, as the dialogs read it: the login's and code 90000's difference plus the
// hours of code 90016.
std::int64_t CAutomationHost::ServerTimeOffset() const {
    return m_Global.GetServerClockOffset() + m_Global.GetServerTimeOffset();
}

// Names keep the order of the cache's list and are not made unique: a name held by two records
// comes out twice.
std::vector<std::string> CAutomationHost::DestinationNames() const {
    std::vector<std::string> out;
    if (const CBaseCache* cache = m_Global.ClientCache())
        for (const auto& d : cache->m_lstPropDests)
            if (d)
                out.push_back(d->Dest);
    return out;
}

std::vector<std::pair<std::string, std::vector<std::string>>> CAutomationHost::StationLists() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    if (const CBaseCache* cache = m_Global.ClientCache())
        for (const auto& [name, stations] : cache->m_mapAcctStations)
            out.emplace_back(name, stations);
    return out;
}

void CAutomationHost::FillAcctMaint(CAcctMaintRqstMsg& request, const CAcctItem& account) const {
    m_Global.AcctItemToMaintRqst(&request, &account);
}

bool CAutomationHost::IsApiEnabled() const { return m_Global.IsApiEnabled(); }

bool CAutomationHost::CounterPartyVisible() const {
    return (m_Global.m_StationCfg.Features[0] & kCounterPartyBit) != 0;
}

std::string CAutomationHost::ShortDate(const std::string& date) const { return ToDateDisplayGui(date); }

tvl::ordersend::IGateHost& CAutomationHost::Gate() { return *m_Global.OrderGateHost(); }

COrderSender& CAutomationHost::Sender() { return *m_Global.OrderSender(); }

// A positive record id decides alone; the client id and the instrument are then ignored. In a
// search by client id, an order with nothing left (LvsQty 0 or less) or of another instrument
// counts as not found, while instrument 0 accepts any. The output is left untouched when the
// answer is false.
bool CAutomationHost::FindOpenOrder(int recordId, const std::string& oldClOrdId, char instrument, COrderMsg& out) {
    CBaseCache* cache = m_Global.ClientCache();
    if (!cache)
        return false;
    const COrderUpdateItem* item = nullptr;
    if (recordId > 0) {
        item = cache->FindOpenOrderByRecordId(recordId);
    } else if (!oldClOrdId.empty()) {
        item = cache->FindOrderByClOrdId(oldClOrdId);
        if (item && (item->LvsQty <= 0 || (instrument && item->Instrument != instrument)))
            item = nullptr;
    }
    if (!item)
        return false;
    tvl::monitor::OrderMsgFromRecord(out, *item);
    // Set after the conversion, so these three fields hold the record's values whatever the
    // conversion put there.
    out.OrderFlags = item->OrderFlags;
    out.OrderFlags2 = item->OrderFlags2;
    out.Status = item->Status;
    return true;
}

// Prepares the record without which ReplaceGoesNow lets a replace go at once. An existing record
// is left alone, since a new one would discard what it already holds.
void CAutomationHost::EnsureCancelRecord(const std::string& clOrdId) {
    CBaseCache* cache = m_Global.ClientCache();
    if (cache && !clOrdId.empty() && !cache->FindCxlInfoByKey(clOrdId))
        cache->m_mapCxlInfoByKey.Set(clOrdId, std::make_unique<COrderCxlInfo>());
}

// True tells the caller to send the replace now. Without a cache the answer is false; past the two
// early exits it is whatever SaveCxlOrderMsg returns.
bool CAutomationHost::ReplaceGoesNow(COrderMsg& order) {
    CBaseCache* cache = m_Global.ClientCache();
    if (!cache)
        return false;
    // Only a cancel record can keep a held replace until its order is confirmed; without one the
    // replace would be dropped, so it goes now.
    const bool byKey = !order.ClOrdId.empty() && !order.OldClOrdId.empty();
    if (!(byKey ? cache->FindCxlInfoByKey(order.OldClOrdId) : cache->FindCxlInfoById(order.RecordId)))
        return true;
    // An order the server has numbered and the cache holds is confirmed already: a record made
    // after its confirmation would hold the replace for one that never comes again.
    if (order.RecordId > 0 && cache->FindOrderByRecordId(order.RecordId))
        return true;
    return cache->SaveCxlOrderMsg(order, cache->IsKnownAccount(order.Acct), true);
}

bool CAutomationHost::FillOrderMaint(COrderMaintRqstMsg& request, int recordId, const std::string& clOrdId) {
    CBaseCache* cache = m_Global.ClientCache();
    if (!cache)
        return false;
    // The client id is used only when the record id is 0 or less; a positive id that finds nothing
    // does not fall back to it.
    const COrderUpdateItem* item =
        recordId > 0 ? cache->FindOrderByRecordId(recordId) : cache->FindOrderByClOrdId(clOrdId);
    if (!item)
        return false;
    tvl::monitor::OrderMaintFromRecord(request, *item);
    return true;
}

bool CAutomationHost::FillTradeMaint(CTradeMaintRqstMsg& request, int orderRecordId, const std::string& clOrdId,
                                     int tradeRecordId) {
    CBaseCache* cache = m_Global.ClientCache();
    if (!cache)
        return false;
    // Naming an order by either id commits to this branch: if it is not found the call fails, even
    // with a valid tradeRecordId. With orderRecordId 0, an empty clOrdId and tradeRecordId 57, the
    // branch is skipped and trade 57 is looked up below.
    if (orderRecordId >= 1 || !clOrdId.empty()) {
        const COrderUpdateItem* o =
            orderRecordId >= 1 ? cache->FindOrderByRecordId(orderRecordId) : cache->FindOrderByClOrdId(clOrdId);
        if (!o)
            return false;
        // A trade entered against the order: the order's own fields.
        request.Instrument = o->Instrument;
        request.Acct = o->Acct;
        request.ClOrdId = o->ClOrdId;
        request.Side = o->Side;
        request.Sym = o->Sym;
        request.Qty = o->Qty;
        request.LvsQty = o->LvsQty;
        request.LmtPrice = o->LmtPrice;
        request.StpPrice = o->StpPrice;
        request.PriceType = o->PriceType;
        request.Tif = o->Tif;
        request.ExecInst = o->ExecInst;
        request.Dest = o->Dest;
        request.ExecBroker = o->ExecBroker;
        // The order's own number goes into OrderRecordId, which ties the new trade to its order.
        request.OrderRecordId = o->RecordId;
        request.Discretion = o->Discretion;
        request.PegDiff = o->PegDiff;
        request.CommName = o->CommName;
        request.LocateBroker = o->LocateBroker;
        return true;
    }
    const CTradeUpdateItem* t = cache->FindTradeByRecordId(tradeRecordId);
    if (!t)
        return false;
    tvl::monitor::TradeMaintFromRecord(request, *t);
    return true;
}

namespace {
// Shared by the account, order and trade maintenance requests. With no order connection or no
// login it refuses before changing the request. SetSourceInfo has to run before the copies,
// because the origin host and address are taken from the source fields.
template <class R>
bool SendOnOrderSocket(CGlobal& global, R& request) {
    CDataSocket* socket = global.GetOrderSocket();
    if (!socket || !global.IsLoggedIn())
        return false;
    socket->SetSourceInfo(request);
    request.OriginPid = global.m_strTraderId;
    request.OriginHostName = request.SourceHostName;
    request.OriginIp = request.SourceIp;
    request.SourceThreadId = 0;
    // A request the line could not carry (or write) has not gone.
    return global.SendToServer(request);
}
} // namespace

bool CAutomationHost::SendAcctMaint(CAcctMaintRqstMsg& request) { return SendOnOrderSocket(m_Global, request); }

// Makes the same connection and login checks as SendOnOrderSocket, but fills in only the source
// information and sets no origin fields.
bool CAutomationHost::SendMail(CNewMailMsg& mail) {
    CDataSocket* socket = m_Global.GetOrderSocket();
    if (!socket || !m_Global.IsLoggedIn())
        return false;
    socket->SetSourceInfo(mail);
    return m_Global.SendToServer(mail);
}

bool CAutomationHost::SendMaint(COrderMaintRqstMsg& request) { return SendOnOrderSocket(m_Global, request); }
bool CAutomationHost::SendMaint(CTradeMaintRqstMsg& request) { return SendOnOrderSocket(m_Global, request); }

// An empty answer means either an unknown destination or a record without a type; the caller
// cannot tell which.
std::string CAutomationHost::DestExchangeType(const std::string& dest, char instrument) const {
    const CPropDestItemEx* record = m_Global.FindDestination(dest, instrument);
    return record != nullptr ? record->DestType : std::string();
}

std::string CAutomationHost::DestCurrency(const std::string& dest, char instrument) const {
    return m_Global.GetOrderCurrency(dest, instrument, nullptr);
}

std::string CAutomationHost::CallerKey() const {
    // Read on each use: an installation may store its own key in the settings meanwhile. Without
    // a key (no private folder) no caller's key matches, since an empty one is refused before.
    std::string why;
    const std::string key = tvl::automation::ReadCallerKey(".\\$TvlGlobal.ini", &why);
    // The key is read on each use, so a lasting problem would fill the log. Keeping the last
    // reason means a line is written only when the text changes.
    if (key.empty() && why != m_strCallerKeyProblem) {
        m_strCallerKeyProblem = why;
        m_Global.WriteLog("Automation caller key: " + why);
    }
    return key;
}

// The result is always negative: a gate code of -7 is passed on, while 0, a positive code, a
// missing gate or one of another class gives -20. The cast of a null pointer simply yields null.
int CAutomationHost::MoneyRefusal() const {
    const auto* gate = dynamic_cast<const tvl::shell::hosts::CGlobalGateHost*>(m_Global.OrderGateHost());
    return gate && gate->MoneyRefusal() < 0 ? gate->MoneyRefusal() : -20;
}

// The receiving end of PostLinkedSymbol: it takes over the record released there and frees it on
// return.
void CAutomationHost::OnLinkSymbol(std::unique_ptr<tvl::shell::AutomationLinkRequest> request) {
    if (request)
        m_Global.Frames().BroadcastLinkedSymbol(request->Symbol, std::string(), request->LinkGroup, nullptr, nullptr,
                                                0, 0.0, 0);
}

// Returns 0 when done and 1 on failure. The message pointer may be null; if given, it receives the
// service file's path on success or the reason on failure. The body uses no member of the host.
int CAutomationHost::RunRegistration(bool install, std::string* message) {
    std::string why;
    if (install) {
        const std::string program = tvl::automation::RunningProgram();
        // The bus starts the program in its own folder: the service file takes it back to this one,
        // where its settings and files are.
        std::error_code ec;
        // This form reports failure through ec instead of throwing; an empty folder is then passed
        // on in place of the path.
        const std::string folder = std::filesystem::current_path(ec).string();
        if (!tvl::automation::WriteServiceFile(program, ec ? std::string() : folder, &why)) {
            if (message)
                *message = "RegServer failed: " + why;
            return 1;
        }
        if (message)
            *message = "RegServer: " + tvl::automation::ServiceFilePath();
        return 0;
    }
    if (!tvl::automation::RemoveServiceFile(&why)) {
        if (message)
            *message = "UnregServer failed: " + why;
        return 1;
    }
    if (message)
        *message = "UnregServer: " + tvl::automation::ServiceFilePath();
    return 0;
}
