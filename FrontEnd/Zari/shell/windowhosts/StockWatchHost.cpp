// The stock watch services over the global object. They are a child object of the window, so they
// outlive everything the window's destruction calls (its cancellations).
#include "FrontEnd/Zari/shell/windowhosts/StockWatchHost.h"

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/basket/ui/BasketShell.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/dialogs/SpreadDlgs.h"
#include "platform/ui/MessageBox.h"
#include "msg/orders/OrderMsg.h"
#include "FrontEnd/Zari/quotelists/ui/FunDataFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchServices.h"
#include "FrontEnd/Zari/quotelists/ui/TopTenFrame.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "msg/marketdata/topten/TopTenMsgs.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/PositionHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/account/AcctItem.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/ui/ResourceText.h"

#include <QObject>

namespace tvl::windowhosts {

namespace {

// Backs the stock watch, top-ten and fundamental data windows by turning their questions and
// commands into calls on the global object: its cache, request paths, settings, window openers and
// frame list. Each factory below builds the services first, passes them to the new window and then
// lets go of its own pointer; from then on ownership rests on SetFrame, which makes the window the
// Qt parent. Quote, spread, key and top-ten requests need that window as the receiver and are
// dropped while there is none. Lookups in the cache and the settings work without it, and fall
// back to a fixed answer when either is absent.
class CStockWatchServices final : public QObject, public tvl::quotelists::IStockWatchServices {
public:
    // The finder gets a function rather than a table, so the enabled hotkeys can be asked for
    // again at a lookup instead of being fixed at construction. The lambda holds the global object
    // by reference, so that object has to outlive these services.
    explicit CStockWatchServices(CGlobal& global)
        : m_Global(global), m_FindHotkey(HotkeyFinder([&global] { return tvl::shell::hosts::EnabledHotKeys(global); }))
    {
    }
    void SetFrame(CBaseFrame* frame) override
    {
        // The parent link hands over ownership: Qt deletes children in the QObject base
        // destructor, after the window's own destructor body has run. A null frame removes the
        // parent, and then no window deletes this object.
        m_pFrame = frame;
        setParent(frame);
        // The quote list's hotkeys take the destination's account first.
        if (frame)
            m_Orders = CreateHotkeyOrderServices(m_Global, *frame, tvl::hotkeyorders::AccountOrder::DestinationFirst);
    }

    // Hotkey orders go through the order-entry rules and the gate every order window uses.
    tvl::hotkeyorders::IHotkeyOrderHost* HotkeyOrderHost() override { return m_Orders.host; }
    tvl::hotkeyorders::IHotkeyOrderGate* HotkeyOrderGate() override { return m_Orders.gate; }
    CHotKeyRow* FindHotkey(unsigned command) override { return m_FindHotkey(command); }
    void DoGlobalAction(const CHotKeyRow& hotkey) override { m_Global.DoGlobalAction(hotkey, m_pFrame); }
    void MainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }

    // Every key is recorded for the window before the request goes out, so the first push
    // after the reply already finds it.
    void RequestQuote(CQuoteRqstMsg& rqst, bool) override
    {
        if (!m_pFrame)
            return;
        // Only a registering request writes to the subscription table here. Snapshots and
        // withdrawals go straight to the request path with their keys as given. The unnamed bool
        // of the signature has no effect.
        for (const std::string& key : rqst.SymList) {
            if (rqst.Registering)
                m_Global.RegTable().Register(key, MsgTypes::QuoteMsg, m_pFrame);
        }
        m_Global.Requests().RequestQuote(rqst, m_pFrame);
    }
    void SubscribeSpreads(const std::vector<std::string>& names, bool on) override
    {
        if (m_pFrame)
            m_Global.Requests().RequestSpreads(names, m_pFrame, on);
    }
    // Class '*' or 0 looks up the root as it stands, so "MSFT" with '*' searches for "MSFT".
    // Another class is first joined to the root and then turned into the cache's own key form. The
    // result is null without a cache or an entry; otherwise it is a borrowed pointer that the
    // cache's slot still owns, so the caller must not delete it.
    CQuoteInfo* FindQuote(const std::string& root, char cls) override
    {
        // The composite quote ('*') is kept under the bare symbol.
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache)
            return nullptr;
        auto* slot = cache->m_mapQuotes.Find(cls == '*' || cls == 0 ? root : cache->GetCacheSymbol(JoinSymbol(root, cls), cls));
        return slot ? slot->get() : nullptr;
    }
    const CMdxInfo* FindMdx(const std::string& key) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache ? cache->FindMdxInfo(key) : nullptr;
    }
    // A key leads to a list of positions and the first one stands for the whole list. A list that
    // exists but is empty counts as no position, which also keeps front() from being called on it.
    CPositionItemEx* FindPosition(const std::string& key) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        auto* list = cache ? cache->m_mapPositionLists.Find(key) : nullptr;
        return list && !list->empty() ? list->front() : nullptr;
    }
    bool IsSpread(const std::string& name) const override
    {
        const CBaseCache* cache = m_Global.ClientCache();
        return cache && cache->IsSpread(name);
    }
    bool IsPermitted(int id, bool& second) const override
    {
        // Both answers start as false, so an id for which the station configuration sets nothing
        // reads as not permitted. The first answer is the return value and the other goes out
        // through the reference.
        bool first = false;
        second = false;
        m_Global.m_StationCfg.IsPermitted(id, first, second);
        return first;
    }
    void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const override
    {
        // A symbol that cannot be split is treated as the composite: its class becomes "*", which
        // FindQuote then looks up under the bare root.
        if (!m_Global.SplitSymbol(symbol, root, cls))
            cls = "*";
    }
    std::string JoinSymbol(const std::string& root, char cls) const override
    {
        return m_Global.JoinSymbol(root, cls, false);
    }
    int AppPrecision() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // A precision of 0 or less counts as not set. A setting of 4 gives 4, while 0 or missing
        // settings give 2.
        return g && g->Precision > 0 ? g->Precision : 2;
    }
    bool ManagerMode() const override { return m_Global.IsManagerMode(); }
    bool ExtendedTrades() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->PrePostTrades;
    }
    bool MinPrecision() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->MinPrecision;
    }
    bool SymbolFirst() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SymOnLeft;
    }
    int RowHilite() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g ? g->RowHilite : 0;
    }
    tvl::quotelists::SwCellFormat CellFormat() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // Without settings the format keeps the defaults of its own type.
        tvl::quotelists::SwCellFormat f;
        if (g) {
            f.SizeHundreds = g->SizeHundreds;
            f.MoneyDecimals = g->Decimals;
        }
        return f;
    }

    void RegisterKeys(const std::vector<std::string>& keys, const std::vector<int>& types, bool on) override
    {
        // The qualified name is needed: inside the class, plain RegisterKeys would find this
        // member and hide the free function. That function skips empty keys and sends nothing if
        // no key or no type is left.
        if (m_pFrame && !keys.empty())
            tvl::windowhosts::RegisterKeys(m_Global, *m_pFrame, keys, types, on);
    }
    std::vector<std::string> AccountKeys() const override
    {
        std::vector<std::string> out;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [key, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    out.push_back(item->Acct);
        return out;
    }
    // Commands 32775 and 32797 look at the instrument before the command. With 'O' both open the
    // options order window and with 'F' both open the dome; only for other instruments do they
    // part, into level one and level two. So 32797 on a future opens the dome, not level two. The
    // remaining commands ignore the instrument, and an unknown command does nothing.
    void OpenFor(int command, const std::string& symbol, char instrument) override
    {
        auto& opener = m_Global.Windows().Opener();
        switch (command) {
        case 32775:
        case 32797:
            if (instrument == 'O')
                opener.OpenOptionsOe(false, symbol, "", 0, 0, 0, "", 0, nullptr, 0, "", "", "", "");
            else if (instrument == 'F')
                opener.OpenDome(symbol, "", "", 0);
            else if (command == 32775)
                opener.OpenLevelOne(false, symbol, "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 1, "", false);
            else
                opener.OpenLevelTwo(false, symbol, "", nullptr, 0, "", "", "");
            break;
        case 32808: opener.OpenTas(false, symbol); break;
        case 32817: m_Global.Peers().StartChart(false, symbol); break;
        case 33394: opener.OpenStockChart(false, symbol); break;
        case tvl::quotelists::CStockWatchFrame::ID_OPEN_MINI_OE: opener.OpenMiniOe(symbol, ""); break;
        case tvl::quotelists::CStockWatchFrame::ID_OPEN_MDX: opener.OpenMdx(symbol); break;
        case tvl::quotelists::CStockWatchFrame::ID_OPEN_NEWS: opener.OpenNews(symbol); break;
        case tvl::quotelists::CStockWatchFrame::ID_OPEN_ALERTS: opener.OpenAlerts(false); break;
        default: break;
        }
    }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::string AppTitle() const override { return m_Global.m_strAppTitle; }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    std::string ResText(int id, const char* english) const override
    {
        // The English text given by the caller is used when the resource has no text for the id,
        // so a label does not come out blank.
        const std::string t = ::LoadResString(static_cast<unsigned>(id));
        return t.empty() ? std::string(english) : t;
    }
    // Picks the window by instrument as OpenFor does for 32775, but also passes the side on to it.
    void OpenOrderWindow(const std::string& symbol, const std::string& side, char instrument) override
    {
        auto& opener = m_Global.Windows().Opener();
        if (instrument == 'O')
            opener.OpenOptionsOe(false, symbol, side, 0, 0, 0, "", 0, nullptr, 0, "", "", "", "");
        else if (instrument == 'F')
            opener.OpenDome(symbol, side, "", 0);
        else
            opener.OpenLevelOne(false, symbol, side, 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 1, "", false);
    }
    void OpenLoe(const std::string& sideText, const std::vector<std::string>& symbols, int x, int y) override
    {
        m_Global.Windows().Opener().OpenLoe(sideText, 0, x, y, symbols);
    }
    void OpenBasket(const std::string& sideText, const std::vector<std::string>& symbols) override
    {
        // The hand-over is a local passed by address, so it is valid only while OpenBasket runs;
        // whatever is needed later must be copied during the call.
        tvl::basket::BasketHandOver handOver;
        handOver.side = sideText;
        handOver.symbols = symbols;
        m_Global.Windows().Opener().OpenBasket("", &handOver);
    }
    bool ListOrderEntry() const override { return m_Global.m_CmdInfo.m_bListOE; }
    bool AlwaysList() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->OeWnd != 0;
    }
    int ClickDrag() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g ? g->ClickDrag : 0;
    }
    char StationType() const override { return m_Global.m_cStationType; }
    // A cancel of the selected symbols' orders asks while either cancel question is on; a close of
    // their positions while the multi-position close question is.
    bool CancelConfirm() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // Missing settings answer true, so the question is asked rather than skipped. CloseConfirm
        // follows the same rule.
        return !g || g->CxlConfirm || g->MultiCxlConfirm;
    }
    bool CloseConfirm() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return !g || g->MultiCoverConfirm;
    }
    tvl::quotelists::SwDoubleClickRule DoubleClickRule() const override
    {
        tvl::quotelists::SwDoubleClickRule rule;
        if (const CGlobalSettings* g = m_Global.GlobalSettings()) {
            rule.buyAtAsk = g->TakeJoin;
            // The setting holds display text, so it is compared with the text of resource 2821 as
            // loaded now. An empty setting counts as the same choice. Without settings the rule
            // keeps its type's defaults.
            rule.flatBuys = g->FlatPrice.empty() || g->FlatPrice == ::LoadResString(2821);
            rule.closeOnDoubleClick = g->QtyIsClose;
        }
        return rule;
    }
    void ReportSymbolAdded(const std::string& text, const std::string& name, int group) override
    {
        m_Global.Frames().PostSymbolEvent(group, text, name);
    }
    bool IsFuturesSymbol(const std::string& symbol) const override { return m_Global.IsFuturesSymbol(symbol, false); }
    void CancelOrders(const std::string& symbol, int mode, char instrument) override
    {
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelOrders(std::string(), symbol, mode, instrument);
    }
    // The cache works out the closing orders and hands each one it wants sent to the gate below.
    // An empty symbol is refused here, so it never reaches the cache as a request.
    void ClosePositions(const std::string& symbol, char instrument, char putCall, int percent, int code) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache || symbol.empty())
            return;
        CBaseCache::ClosePositionRequest r;
        r.Instrument = instrument;
        r.PutCall = putCall;
        r.Percent = percent;
        r.Sym = symbol;
        r.Tif = "DAY";
        r.Dest = DefaultDestination(symbol, instrument);
        // The gate is a local that refers back to these services, so it must not be used once
        // ClosePositions has returned.
        struct Gate final : CBaseCache::IClosingGate {
            explicit Gate(CStockWatchServices& s) : services(s) {}
            // Left empty on purpose of the interface: through this gate, no price type is applied
            // to a closing order.
            void ApplyPriceType(COrderMsg&, const std::string&, double, const std::string&, const CQuoteInfo*) override {}
            bool Send(COrderMsg& order, const CQuoteInfo* quote) override
            {
                // SendOrder answers with a string, and a non-empty one is reported to the cache as
                // sent. The const_cast is there because SendOrder takes a non-const quote pointer.
                return !services.m_Global.SendOrder(order, services.m_pFrame, const_cast<CQuoteInfo*>(quote), 0).empty();
            }
            CStockWatchServices& services;
        } gate(*this);
        cache->ClosePositions(r, code, gate);
    }
    // The listing exchange's default destination of the symbol's instrument.
    std::string DefaultDestination(const std::string& symbol, char instrument) const
    {
        // FindQuote is not const, hence the cast; the lookup itself changes nothing in these
        // services.
        CQuoteInfo* q = const_cast<CStockWatchServices*>(this)->FindQuote(symbol, '*');
        const std::string exch = q ? m_Global.GetListingExchange(q, false) : std::string();
        // The search goes from the particular to the general: the listing exchange's entry for the
        // instrument first, then the "*" entry for the same instrument, then an empty string.
        // Without a cached quote the exchange is empty and the search begins at "*". An entry that
        // is found ends the search even if its destination is empty.
        if (const CListExchInfo* info = m_Global.FindListExchInfo(exch.empty() ? "*" : exch, instrument))
            return info->Dest;
        if (const CListExchInfo* info = m_Global.FindListExchInfo("*", instrument))
            return info->Dest;
        return {};
    }
    std::string PickSpread(QWidget* owner) override
    {
        std::string picked;
        // The picked name counts only when the dialog ends with IDOK; any other ending gives an
        // empty string, which callers have to read as no choice.
        return tvl::dialogs::RunSpreadListDlg(&m_Global.Frames(), owner, true, &picked) == IDOK ? picked : std::string();
    }
    // 1 is the value of QDialog::Accepted, so true means the sheet was accepted.
    bool RunSheet(QDialog& sheet) override { return m_Global.Frames().DoModalAll(&sheet) == 1; }
    void BroadcastSharedProps() override { m_Global.Frames().BroadcastStockWatchProps(); }
    std::string PriceAlertKey(void* alert) const override
    {
        // The cast is unchecked, so the pointer must really be a CAlert or null. Null gives an
        // empty key.
        const auto* a = static_cast<const CAlert*>(alert);
        return a ? a->Symbol : std::string();
    }
    void RequestTopTen(CTopTenRqstMsg& rqst) override
    {
        if (m_pFrame)
            m_Global.Requests().RequestTopTen(rqst, m_pFrame);
    }
    const CHotKeyTable* TopTenHotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }

    CGlobal& m_Global;
    // Null until SetFrame is called. It is both the window recorded in the subscription table and
    // the receiver named in requests.
    CBaseFrame* m_pFrame = nullptr;
    HotkeyOrderServices m_Orders;
    std::function<CHotKeyRow*(unsigned)> m_FindHotkey;
};

} // namespace

CBaseFrame* CreateLiveStockWatch(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto services = std::make_unique<CStockWatchServices>(global);
    tvl::quotelists::CStockWatchEnv env;
    env.services = services.get();
    env.number = args.SectionNumber;
    env.marketWatch = args.MarketWatch;
    env.restore = args.Restore;
    env.firstOfKind = true;
    // Kinds 104 and 115 count as one here, so an open window of either kind clears the flag. The
    // scan comes before the new window is built, so it sees only windows that were already there.
    for (CBaseFrame* f : global.m_FrameList)
        if (f && (f->GetWindowKind() == 104 || f->GetWindowKind() == 115))
            env.firstOfKind = false;
    auto* frame = new tvl::quotelists::CStockWatchFrame(env, nullptr);
    // The station's hotkeys, asked at each key: order hotkeys send for the selected row.
    FilterHotkeys(frame, [&global] { return tvl::shell::hosts::EnabledHotKeys(global); },
                  [frame](unsigned id, bool second) { frame->OnHotkeyCommand(id, second); });
    // Qt deletes the window when it closes, so the caller must neither delete it nor use the
    // pointer after that.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // From here the services live by their Qt parent alone. SetFrame must have been called with
    // the window by now, or nothing would delete them.
    services.release();
    return frame;
}

CBaseFrame* CreateLiveTopTen(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto services = std::make_unique<CStockWatchServices>(global);
    bool first = true;
    // Only windows of the top-ten kind count here, and again the list is read before the new one
    // is built.
    for (CBaseFrame* f : global.m_FrameList)
        if (f && f->GetWindowKind() == tvl::quotelists::CTopTenFrame::kWindowKind)
            first = false;
    auto* frame = new tvl::quotelists::CTopTenFrame(*services, args.SectionNumber, first, nullptr);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    services.release();
    return frame;
}

CBaseFrame* CreateLiveFunData(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto services = std::make_unique<CStockWatchServices>(global);
    // This window takes the opener's symbol and, unlike the other two, is not told whether it is
    // the first of its kind.
    auto* frame = new tvl::quotelists::CFunDataFrame(*services, args.SectionNumber, args.Symbol, nullptr);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    services.release();
    return frame;
}

} // namespace tvl::windowhosts
