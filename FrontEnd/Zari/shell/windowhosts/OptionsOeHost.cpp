// The options order-entry window's shell: settings texts through the language mapping, the quote
// cache's records, the window request path to the quote servers, accounts, option destinations,
// positions and linking.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windowhosts/OptionsOeHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeShell.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <algorithm>

namespace tvl::windowhosts {

namespace {

class CShellOptionsOeShell final : public tvl::optoe::IOptionsOeShell {
public:
    explicit CShellOptionsOeShell(CGlobal& global) : m_Global(global) {}

    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::string ReadText(const std::string& section, const char* key, const char* def,
                         const std::string& file) const override
    {
        std::string buffer(4097, '\0');
        const auto n = m_Global.GetPrivateProfileText(section.c_str(), key, def, buffer.data(),
                                                      static_cast<std::uint32_t>(buffer.size()), file.c_str());
        buffer.resize(n);
        return buffer;
    }
    void WriteText(const std::string& section, const char* key, const std::string& value,
                   const std::string& file) override
    {
        m_Global.WritePrivateProfileText(section.c_str(), key, value.c_str(), file.c_str());
    }
    tvl::optoe::OoeGlobals Globals() const override
    {
        tvl::optoe::OoeGlobals o;
        o.ManagerMode = m_Global.IsManagerMode();
        if (const CGlobalSettings* g = m_Global.GlobalSettings()) {
            o.Book.ShowZeroBid = g->ShowZeroBid;
            o.Book.ShowZeroAsk = g->ShowZeroAsk;
            o.Book.SortAlphabetical = g->SortAlphabetical;
            o.Book.ExchCode = g->ExchCode;
            o.ExchView = g->ExchView;
            o.IncludeOrders = g->IncludeOrders;
            o.ShowLastTick = g->ShowLastTick;
            o.SellOnLeft = g->SellOnLeft;
            if (g->OrderBack != 0 || g->OrderText != 0) {
                o.OrderBack = g->OrderBack;
                o.OrderText = g->OrderText;
            }
            o.GlobalPrecision = g->Precision;
            o.PriceDef = g->OoePriceDef;
            o.SymbolFirst = g->SymOnLeft;
            o.AccountInCaption = g->AcctInTitle;
            o.KeypadEnterTransmits = g->TransmitKey;
            o.EnterTransmits = g->EnterXmit;
            o.EnterXmitInSelectors = g->EnterXmitSymbol;
            o.LettersToSymbol = g->AlphaSym;
            o.SymAcctChg = g->OoeSymAcctChg != 0;
            o.BuyPrice = g->OoeBuyPrice;
            o.SellPrice = g->OoeSellPrice;
            o.BuyInc = g->OoeBuyInc;
            o.SellInc = g->OoeSellInc;
            o.BuyStp = g->OoeBuyStp;
            o.SellStp = g->OoeSellStp;
        }
        return o;
    }
    bool AcceptsSource(int) const override { return true; }
    bool IsPermitted(int id) const override
    {
        bool allowed = true, display = true;
        m_Global.m_StationCfg.IsPermitted(id, allowed, display);
        return allowed;
    }
    void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const override
    {
        if (!m_Global.CGlobalCore::SplitSymbol(symbol, root, cls)) {
            root = symbol;
            cls.clear();
        }
        if (cls == "*")
            cls.clear();
    }
    std::string JoinSymbol(const std::string& root, char cls) const override
    {
        return m_Global.JoinSymbol(root, cls, false);
    }
    const CQuoteInfo* FindQuote(const std::string& symbol) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache || symbol.empty())
            return nullptr;
        std::string root, cls;
        SplitSymbol(symbol, root, cls);
        const char source = cls == "O" ? 'O' : 'E';
        if (CQuoteInfo* q = cache->FindStreamedQuote(symbol, source))
            return q;
        return cache->FindStreamedQuote(root, source);
    }
    bool SendQuoteRequest(CBaseFrame& window, CQuoteRqstMsg& request) override
    {
        if (request.SymList.empty())
            return false;
        const bool withdrawal = !request.Registering && !request.SnapQuote;
        if (!withdrawal && m_Global.QuoteSockets().empty())
            return false;
        m_Global.Requests().RequestQuote(request, &window, false, false);
        return true;
    }
    bool SendBookRequest(CBaseFrame& window, CBookRqstMsg& request) override
    {
        m_Global.Requests().RequestBook(request, &window);
        return true;
    }
    std::string FormatPrice(double value, int decimals) const override { return m_Global.FormatNumber(value, decimals); }
    std::string FormatVolume(double value) const override
    {
        return m_Global.FormatVolume(static_cast<std::uint32_t>(std::max(0.0, value)));
    }
    std::vector<std::string> Accounts() const override
    {
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [key, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    names.push_back(item->Acct);
        return names;
    }
    std::vector<std::string> OptionDestinations() const override
    {
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Dest != "*" && d->Type != 'A' && d->Switch4 &&
                    std::find(names.begin(), names.end(), d->Dest) == names.end())
                    names.push_back(d->Dest);
        return names;
    }
    int PositionQty(const std::string& series, const std::string& account) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CPositionItemEx* p = cache && !series.empty() ? cache->FindPosition(series, account, 'O') : nullptr;
        return p ? p->OpeningPosition + p->SharesBot - p->SharesSld : 0;
    }
    std::string BrokerName(const std::string& symbol, const std::string& participant) const override
    {
        return participant.empty() ? std::string() : m_Global.GetBrokerName(symbol, participant);
    }
    bool OtherWindowOpen() const override { return m_bOther; }
    void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, const std::string& text2,
                               int group) override
    {
        m_Global.Frames().BroadcastLinkedSymbol(symbol, text2, group, nullptr, &window, 0, 0.0, 0);
    }
    bool LinkingMode() const override { return m_Global.Frames().m_bLinkingMode; }
    void StartLinking(CBaseFrame&, const std::string& text1, const std::string& text2) override
    {
        m_Global.Frames().StartLinking(text1, text2);
    }
    void RegisterAccountKeys(CBaseFrame& window, bool on) override
    {
        std::vector<std::string> keys;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [key, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    keys.push_back(item->Acct);
        std::vector<int> types;
        for (MsgTypes t : {MsgTypes::LogMsg, MsgTypes::PositionMsg, MsgTypes::OptionsOrderUpdateMsg,
                           MsgTypes::OptionsTradeUpdateMsg})
            types.push_back(static_cast<int>(t));
        RegisterKeys(m_Global, window, keys, types, on);
    }
    std::vector<tvl::optoe::OwnOrder> OpenOrdersOf(const std::string& series) const override
    {
        std::vector<tvl::optoe::OwnOrder> out;
        CBaseCache* cache = m_Global.ClientCache();
        auto* open = cache != nullptr && !series.empty() ? cache->GetOpenOrderMap('O') : nullptr;
        if (open == nullptr)
            return out;
        for (const auto& [key, item] : *open) {
            if (item == nullptr || item->Sym != series || item->LvsQty <= 0 || item->Dest == "DESK" ||
                (item->OrderFlags2 & 0x10) != 0)
                continue;
            tvl::optoe::OwnOrder o;
            o.RecordId = item->RecordId;
            o.Buy = item->Side == 'B';
            o.Leaves = item->LvsQty;
            o.Limit = item->LmtPrice;
            o.Stop = item->StpPrice;
            o.Dest = item->Dest;
            o.Time = item->UpdateTime;
            out.push_back(std::move(o));
        }
        return out;
    }
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, &window);
    }

    bool m_bOther = false;

private:
    CGlobal& m_Global;
};

// The window owns its shell: both go together.
class CLiveOptionsOeFrame final : public tvl::optoe::COptionsOeFrame {
public:
    CLiveOptionsOeFrame(std::unique_ptr<CShellOptionsOeShell> shell, int number, tvl::optoe::OptionsOeOpening opening)
        : COptionsOeFrame(*shell, number, std::move(opening)), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellOptionsOeShell> m_pShell;
};

CBaseFrame* CreateLiveOptionsOe(const tvl::windows::CWindowArgs& args)
{
    CGlobal* global = GetGlobal();
    if (!global)
        return nullptr;
    auto shell = std::make_unique<CShellOptionsOeShell>(*global);
    shell->m_bOther = global->CountOpenWindows(tvl::optoe::COptionsOeFrame::kWindowKind) > 0;
    // The opener's values: side text, account; price, from-bid, quantity; the exchange code.
    tvl::optoe::OptionsOeOpening o;
    o.Symbol = args.Symbol;
    if (!args.Texts.empty())
        o.SideText = args.Texts[0];
    if (args.Texts.size() > 1)
        o.Account = args.Texts[1];
    if (!args.Numbers.empty())
        o.Price = args.Numbers[0];
    if (args.Numbers.size() > 1)
        o.FromBid = args.Numbers[1] != 0;
    if (args.Numbers.size() > 2)
        o.Quantity = static_cast<int>(args.Numbers[2]);
    o.Exchange = args.Char;
    auto* frame = new CLiveOptionsOeFrame(std::move(shell), args.SectionNumber, std::move(o));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace

void RegisterOptionsOeHost()
{
    tvl::windows::RegisterWindowFactory(tvl::optoe::COptionsOeFrame::kWindowKind, &CreateLiveOptionsOe);
}

} // namespace tvl::windowhosts
