// The options chain services over the global object. They are a child object of the window, so
// they outlive everything the window's destruction calls.
#include "FrontEnd/Zari/shell/windowhosts/OptChainHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/optchain/ui/OcServices.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainFrame.h"
#include "FrontEnd/Zari/ordersend/GateHost.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/shell/windowhosts/OrderConfirm.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QDialog>
#include <algorithm>
#include <QObject>
#include <cstdio>
#include <ctime>

namespace tvl::windowhosts {

namespace {

using tvl::optchain::COptionsChainFrame;

// The spread orders' road: legs through the order gate with sending off, the spread order stamped
// with the order connection's source and the trader, then written to the order server.
class COptChainSpreadSender final : public tvl::optchain::spreads::ISpreadSendHost {
public:
    // The frame is held as a reference to the owner's pointer variable, not as a copy of the
    // pointer. COptChainServices builds this object while that variable is still null and SetFrame
    // fills it later, so the boxes and orders below see the window that is set at the time of the
    // call. The object is therefore only usable inside the services that own the variable.
    COptChainSpreadSender(CGlobal& global, CBaseFrame*& frame) : m_Global(global), m_pFrame(frame) {}

    std::string Text(int id, const char* english) const override
    {
        // An empty result counts as a missing text, so the English wording stands in and a caption
        // or message is not blank because of a missing resource.
        const std::string t = ::LoadResString(static_cast<unsigned>(id));
        return t.empty() ? std::string(english) : t;
    }
    void Warn(const std::string& text) override
    {
        XMessageBox(m_pFrame, text, Text(3010, "Options Chain"), MB_OK | MB_ICONWARNING);
    }
    bool Ask(const std::string& text, bool priceCheck) override
    {
        // A price check makes the second button, No, the default, so a quick Enter declines it;
        // the other questions keep Yes as the default. The caption changes with the kind of
        // question too.
        const unsigned flags = MB_YESNO | MB_ICONWARNING | (priceCheck ? MB_DEFBUTTON2 : 0u);
        return XMessageBox(m_pFrame, text, Text(priceCheck ? 3302 : 3010, "Options Chain"), flags) == IDYES;
    }
    bool AccountKnown(const std::string& acct) const override { return Account(acct) != nullptr; }
    int AccountFlags2(const std::string& acct) const override
    {
        // Zero comes back both for an unknown account and for one without any of these flags;
        // AccountKnown tells the two apart.
        const CAcctItem* a = Account(acct);
        return a ? a->Flags2 : 0;
    }
    std::uint32_t Entitlement1() const override { return m_Global.m_TraderEntitlement[0]; }
    std::string CheckOrder(COrderMsg& check) override
    {
        COrderSender* sender = m_Global.OrderSender();
        // Without an order sender the answer is the empty string; otherwise the sender's own text
        // is handed back unchanged. The window goes along so that the check belongs to it.
        return sender ? sender->SubmitOrder(check, nullptr, m_pFrame, false, nullptr) : std::string();
    }
    void DropCheckOrder(const std::string& tempId) override
    {
        // The caller gives just the temporary id and not the instrument class, so the removal is
        // tried under both the option and the equity class.
        if (CBaseCache* cache = m_Global.ClientCache())
            for (char cls : {'O', 'E'})
                cache->RemoveTempOrder(cls, tempId);
    }
    // With [OES-Misc] OrderConfirm on the trader confirms the spread order; the legs' total value
    // is the dialog's extra line.
    bool Confirm(COrderMsg& order, double approxTotal) override
    {
        // True means "go on with the order", so missing settings or a switched-off confirmation
        // lets it through without a dialog.
        const CGlobalSettings* g = m_Global.GlobalSettings();
        if (!g || !g->OrderConfirm)
            return true;
        char value[64];
        std::snprintf(value, sizeof value, "%.2f", approxTotal);
        // The value replaces the "%s" by hand instead of the translated text serving as a printf
        // format. A translation without the placeholder is then shown as it stands, and other
        // percent signs in it do no harm. With the English text, 1234.5 gives "Legs' approximate
        // value: 1234.50".
        std::string extra = Text(63511, "Legs' approximate value: %s");
        if (const auto at = extra.find("%s"); at != std::string::npos)
            extra.replace(at, 2, value);
        return RunOrderConfirm(m_Global, order, m_pFrame, extra);
    }
    tvl::optchain::spreads::PriceWarning PriceWarnings() const override
    {
        tvl::optchain::spreads::PriceWarning w;
        if (const CGlobalSettings* g = m_Global.GlobalSettings()) {
            // Both the general option price warning and the spread one must be on. The thresholds
            // below are filled in either way, and a unit of 1 marks a threshold as a percentage.
            // Without settings the record keeps its default values.
            w.On = g->PriceWarnConfirmOpt && g->PriceWarnSpread;
            w.AboveAsk = g->AboveAskOpt;
            w.AbovePercent = g->AskUnitOpt == 1;
            w.BelowBid = g->BelowBidOpt;
            w.BelowPercent = g->BidUnitOpt == 1;
        }
        return w;
    }
    bool CoveredSetting() const override
    {
        tvl::ordersend::IGateHost* gate = m_Global.OrderGateHost();
        // The setting is compared with the label in the current language and not with a fixed
        // English word, so the stored value has to be that same label.
        return gate && gate->GetSetting("OES-Ooe", "Covered", "") == Text(4604, "Covered");
    }
    std::string Currency(const std::string& underlying, const std::string& dest) const override
    {
        (void)dest;
        CBaseCache* cache = m_Global.ClientCache();
        // Two checks are needed below: Find gives a pointer to the map's entry, or null, and the
        // entry itself may hold no quote.
        auto* slot = cache ? cache->m_mapQuotes.Find(underlying) : nullptr;
        return slot && *slot ? (*slot)->Currency : std::string();
    }
    bool SendToServer(COrderMsg& order) override
    {
        tvl::ordersend::IGateHost* gate = m_Global.OrderGateHost();
        // The three conditions are tested before the order is touched, so an order refused here
        // keeps its fields as they were.
        if (!gate || !gate->IsLoggedIn() || !gate->HasOrderConnection())
            return false;
        order.Source = 'S';
        // The stamp has to come before the origin fields, because OriginHostName and OriginIp are
        // copied from the source fields of the same order just below.
        gate->StampSource(order);
        order.OriginPid = gate->TraderId();
        order.OriginHostName = order.SourceHostName;
        order.OriginIp = order.SourceIp;
        order.SourceThreadId = gate->RequesterId(m_pFrame);
        return m_Global.SendToServer(order);
    }

private:
    const CAcctItem* Account(const std::string& acct) const
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache)
            return nullptr;
        // The match is on the account name inside each record and not on the map's key, hence the
        // walk through the whole map. The result points into the cache and does not belong to the
        // caller.
        for (const auto& [key, item] : cache->m_mapAccounts)
            if (item && item->Acct == acct)
                return item.get();
        return nullptr;
    }
    CGlobal& m_Global;
    CBaseFrame*& m_pFrame;
};

// Answers the chain window's and its spreads' questions from the global object, reading cache and
// settings anew at each call, so that a missing cache or missing settings gives an empty or
// default answer. Being a QObject lets the window own it through Qt's parent link, and it carries
// the spread sender that shares its frame pointer.
class COptChainServices final : public QObject, public tvl::optchain::IOcServices {
public:
    explicit COptChainServices(CGlobal& global) : m_Global(global) {}

    void SetFrame(CBaseFrame* frame) override
    {
        m_pFrame = frame;
        // Ownership passes to the window here: Qt deletes the services together with their parent.
        // CreateLiveOptionsChain gives up its own pointer on the strength of this call, so nothing
        // else may delete the object afterwards.
        setParent(frame);
    }

    // ---- the chain's host ----
    CQuoteInfo* FindQuote(const std::string& fullSymbol) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache)
            return nullptr;
        // A miss just returns null and starts no request; asking the servers is left to
        // RequestQuote.
        auto* slot = cache->m_mapQuotes.Find(fullSymbol);
        return slot ? slot->get() : nullptr;
    }
    void SplitSymbol(const std::string& symbol, std::string& root, char& cls) const override
    {
        std::string code;
        // A failed split and an empty class both become "*", so there is a first character to read
        // below and the caller gets a class in every case.
        if (!m_Global.SplitSymbol(symbol, root, code) || code.empty())
            code = "*";
        cls = code[0];
    }
    std::string JoinSymbol(const std::string& root, char cls) const override
    {
        return m_Global.JoinSymbol(root, cls, false);
    }
    std::string OptionRoot(const std::string& symbol) const override { return m_Global.GetOptionRoot(symbol); }
    void IsPermitted(int id, bool& trade, bool& quote) const override
    {
        // Both answers start as refused, so they stay refused if the configuration leaves them
        // alone for this id.
        trade = quote = false;
        m_Global.m_StationCfg.IsPermitted(id, trade, quote);
    }
    std::string Today() const override
    {
        // The day is the machine's local calendar day, written as eight digits for year, month and
        // day. In that form, comparing two texts gives the same order as comparing the dates.
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        char buf[16];
        std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
        return buf;
    }
    // Every key is recorded for the window before the request goes out, so the first push after
    // the reply already finds it.
    void RequestQuote(CQuoteRqstMsg& rqst, bool fromCache) override
    {
        if (!m_pFrame)
            return;
        // A request that does not register leaves the table alone, so its symbols are not recorded
        // for later pushes to this window. Without a window nothing is recorded or sent at all.
        if (rqst.Registering)
            for (const std::string& key : rqst.SymList)
                m_Global.RegTable().Register(key, MsgTypes::QuoteMsg, m_pFrame);
        m_Global.Requests().RequestQuote(rqst, m_pFrame, fromCache, fromCache);
    }
    bool KeepsSubscriptions() const override { return (m_Global.m_TraderEntitlement[0] & 0x20000) != 0; }
    CPositionItemEx* FindPosition(const std::string& symbol, const std::string& acct, char instrument) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache ? cache->FindPosition(symbol, acct, instrument) : nullptr;
    }
    CPositionItemEx* FindAggregatedPosition(const std::string& key) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        auto* list = cache ? cache->m_mapPositionLists.Find(key) : nullptr;
        // The first entry of the list stands for the whole aggregate; a missing or empty list
        // gives null.
        return list && !list->empty() ? list->front() : nullptr;
    }

    bool OptionTotals(const std::string& root, const std::string& acct, double& delta, double& gamma,
                      double& theta) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache)
            return false;
        // The three totals are added to and never reset here, so the caller must start them at
        // zero. The flag separates "no option positions" from totals that cancel out: exposures of
        // 50 and -50 leave delta at 0 but still return true.
        bool any = false;
        for (const auto& [name, info] : cache->m_mapItemInfo) {
            // An empty account takes in the positions of every account; otherwise only the record
            // of that name counts.
            if (!info || (!acct.empty() && name != acct))
                continue;
            for (const CPositionItemEx* p : info->Positions) {
                if (!p || p->Instrument != 'O')
                    continue;
                // The underlying is known only from the cached quote of the series, so a position
                // whose quote is not in the cache is left out of the totals.
                auto* slot = cache->m_mapQuotes.Find(cache->GetCacheSymbol(p->Sym, 'O'));
                if (!slot || !*slot || (*slot)->Underlying() != root)
                    continue;
                delta += p->DeltaExposure;
                gamma += p->GammaExposure;
                theta += p->ThetaExposure;
                any = true;
            }
        }
        return any;
    }

    // ---- the spreads' host ----
    long long PositionQty(const std::string& symbol, const std::string& acct, char instrument) override
    {
        // An empty account asks for the position over all accounts, whose key joins symbol and
        // instrument: "XYZ" with 'E' looks up "XYZ-E". No position counts as zero.
        const CPositionItemEx* p = acct.empty() ? FindAggregatedPosition(symbol + "-" + instrument)
                                                : FindPosition(symbol, acct, instrument);
        return p ? p->Position : 0;
    }
    int AccountFlags2(const std::string& acct) const override { return m_Sender.AccountFlags2(acct); }
    void RequestLegQuote(const std::string& fullSymbol, const std::string& source) override
    {
        // A leg is asked for as a request of one symbol that wants both a snapshot and further
        // updates. Sending it through RequestQuote matters, since that is where the symbol is
        // recorded for the window.
        CQuoteRqstMsg rqst;
        rqst.RqstId = -4;
        rqst.Level = 1;
        rqst.Registering = true;
        rqst.SnapQuote = true;
        rqst.AddSym(fullSymbol, source);
        RequestQuote(rqst, false);
    }

    // ---- the window's ----
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::string DefaultsFile() const override { return tvl::settings::kDefIni; }
    std::string ResText(int id, const char* english) const override
    {
        const std::string t = ::LoadResString(static_cast<unsigned>(id));
        return t.empty() ? std::string(english) : t;
    }
    // The logged-in trader's id (the caption starts with it), not the program's title.
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    void RecalcOptions(const std::string& underlying) override
    {
        if (CBaseCache* cache = m_Global.ClientCache(); cache && !underlying.empty())
            cache->RecalcOptions(underlying, true);
    }
    // [General] PrePostTrades: an extended-hours last (quote flag 0x40) arms the highlight.
    bool AltFieldsCount() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->PrePostTrades;
    }
    // The value 1 is Qt's accepted result, so closing or cancelling the sheet counts as false.
    bool RunSheet(QDialog& sheet) override { return m_Global.Frames().DoModalAll(&sheet) == 1; }
    void Warn(const std::string& caption, const std::string& text) override
    {
        XMessageBox(m_pFrame, text, caption, MB_OK | MB_ICONWARNING);
    }
    bool Ask(const std::string& caption, const std::string& text) override
    {
        return XMessageBox(m_pFrame, text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    std::vector<std::string> Accounts() const override
    {
        std::vector<std::string> out;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [key, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    out.push_back(item->Acct);
        return out;
    }
    tvl::optchain::OcFormatOptions FormatOptions() const override
    {
        tvl::optchain::OcFormatOptions f;
        // A precision of zero or less is taken as not set and leaves the format's own default
        // decimals in place.
        if (const CGlobalSettings* g = m_Global.GlobalSettings(); g && g->Precision > 0)
            f.Decimals = g->Precision;
        return f;
    }
    bool SymbolFirstInCaption() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SymOnLeft;
    }
    void RegisterPositions(bool on) override
    {
        // A manager station's chain shows no positions: the desk's position messages are not
        // taken, only the account updates that its spreads' open/close defaults follow.
        if (m_pFrame)
            RegisterKeys(m_Global, *m_pFrame, Accounts(), m_Global.IsManagerMode() ? std::vector<int>{64} : std::vector<int>{35, 64}, on);
    }
    tvl::optchain::spreads::SpreadDefaults SpreadOrderDefaults() const override
    {
        tvl::optchain::spreads::SpreadDefaults d;
        // The destination is settled first because the account and the time in force below are
        // looked up by it. The spread listing default is preferred, then the option one.
        const CListExchInfo* info = m_Global.FindListExchInfo("*", 'S');
        d.Dest = info ? Trimmed(info->Dest) : std::string();
        if (d.Dest.empty())
            if (const CListExchInfo* o = m_Global.FindListExchInfo("*", 'O'))
                d.Dest = Trimmed(o->Dest);
        // Without a listing default the first option destination of the trader's list.
        if (CBaseCache* cache = m_Global.ClientCache(); d.Dest.empty() && cache)
            for (const auto& p : cache->m_lstPropDests)
                if (IsOptionDest(p.get())) {
                    d.Dest = Trimmed(p->Dest);
                    break;
                }
        // A default account of "*" or a single blank means that none is set, and the spread then
        // starts with an empty account.
        const CPropDestItemEx* dest = m_Global.FindDestination(d.Dest, 'O');
        d.Account = dest && dest->DefAcct != "*" && dest->DefAcct != " " ? dest->DefAcct : std::string();
        const std::string tif = m_Global.GetDestinationDefaultTif(d.Dest, 'O');
        // Only the first character is used: "GTC" would give "G", while an empty text, a blank or
        // "*" falls back to "D".
        d.Tif = tif.empty() || tif[0] == ' ' || tif[0] == '*' ? "D" : tif.substr(0, 1);
        return d;
    }
    tvl::optchain::spreads::ISpreadSendHost* SpreadSender() override { return &m_Sender; }
    tvl::optchain::spreads::SpreadChoices SpreadCellChoices() const override
    {
        tvl::optchain::spreads::SpreadPermits p;
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // The test keeps a pointer to the settings' own list and makes no copy, so the settings
        // must stay in place while the choices are being built. A null list means that nothing is
        // listed.
        auto in = [](const CGlobalSettings::StringList* list) {
            return [list](const std::string& t) { return list && std::find(list->begin(), list->end(), t) != list->end(); };
        };
        p.MarketCode = m_Global.GetLiteMode();
        p.PriceListed = in(g ? &g->m_lstPrices : nullptr);
        p.StopListed = in(g ? &g->m_lstPriceTypes : nullptr);
        p.TifListed = in(g ? &g->m_lstTifs : nullptr);
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (IsOptionDest(d.get()) &&
                    std::find(p.Dests.begin(), p.Dests.end(), Trimmed(d->Dest)) == p.Dests.end())
                    p.Dests.push_back(Trimmed(d->Dest));
        // The destinations above are compared after trimming, so "ABC" and "ABC " become one
        // choice, in the order in which the cache first lists them.
        p.Accounts = Accounts();
        p.Text = [this](int id, const char* english) { return ResText(id, english); };
        return tvl::optchain::spreads::BuildSpreadChoices(p);
    }
    char ListSeparator() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // Only the first character of the configured delimiter counts; without one the comma is
        // used.
        return g && !g->Delimiter.empty() ? g->Delimiter[0] : ',';
    }
    // An option destination the trader may choose: not the "*" default nor an algo kind, and
    // enabled in the destination settings.
    static bool IsOptionDest(const CPropDestItemEx* d)
    {
        return d && d->Instrument == 'O' && Trimmed(d->Dest) != "*" && d->Type != 'A' && d->Switch4;
    }
    static std::string Trimmed(const std::string& t)
    {
        // Only spaces are cut, not tabs. For "  AB " the first kept index is 2 and the last is 3,
        // so the length is 3 - 2 + 1 = 2 and the result is "AB". A text of nothing but spaces
        // gives an empty string.
        const auto a = t.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
    }

    void ExitApplication() override { m_Global.Windows().PostMainCommand(57665); }
    // The series with the clicked price: the order entry reads the price, the from-bid flag and
    // the exchange code from the opener's values.
    void OpenOptionOrder(const std::string& series, const tvl::optchain::OcClickedPrice& price) override
    {
        m_Global.Windows().Opener().OpenOptionsOe(false, series, "", price.Exch, price.Price, price.BidSide ? 1 : 0, "", 0,
                                                  nullptr, 0, "", "", "", "");
    }

    CGlobal& m_Global;
    CBaseFrame* m_pFrame = nullptr;
    // Members are initialised in the order of their declaration, so the sender has to stay below
    // the two members that its initialiser names.
    COptChainSpreadSender m_Sender{m_Global, m_pFrame};
};

// Turns a creator that needs the global object into the plain function of one argument that the
// factory table takes. The creator is a template argument, so no state has to be kept. Without a
// global object no window is made and the result is null.
template <CBaseFrame* (*Create)(CGlobal&, const tvl::windows::CWindowArgs&)>
CBaseFrame* WithGlobal(const tvl::windows::CWindowArgs& args)
{
    CGlobal* global = GetGlobal();
    return global ? Create(*global, args) : nullptr;
}

} // namespace

CBaseFrame* CreateLiveOptionsChain(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto services = std::make_unique<COptChainServices>(global);
    // The list is searched before the new frame is built, so the window cannot find itself there
    // and "first" means that no other options chain is open.
    bool first = true;
    for (CBaseFrame* f : global.m_FrameList)
        if (f && f->GetWindowKind() == COptionsChainFrame::kWindowKind)
            first = false;
    // The unique_ptr still owns the services while the frame is being constructed. Releasing it
    // afterwards relies on the frame having passed itself to SetFrame, which makes the services
    // its Qt child.
    auto* frame = new COptionsChainFrame(*services, args.SectionNumber, first, nullptr);
    // Closing the window deletes it and its child services with it, so the returned pointer must
    // not be used after the close.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    services.release();
    return frame;
}

void RegisterOptChainHost()
{
    tvl::windows::RegisterWindowFactory(COptionsChainFrame::kWindowKind, &WithGlobal<&CreateLiveOptionsChain>);
}

} // namespace tvl::windowhosts
