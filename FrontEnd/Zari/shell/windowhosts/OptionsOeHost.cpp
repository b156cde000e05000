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
#include "FrontEnd/Zari/optoe/core/OptionsOeSeries.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/windowhosts/OrderConfirm.h"
#include "FrontEnd/Zari/shell/windowhosts/OrderPriceText.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "utility/convert/OrderCodes.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <algorithm>

namespace tvl::windowhosts {

namespace {

// Connects the options order-entry window to the shell. It reads the global object, its cache and
// its settings at each call, so the window sees their present state, and a missing cache or
// missing settings mostly turns into an empty answer or a default. The one thing it stores for
// itself is whether another such window was open at the start. For an order, it can fill the
// option terms from the quote, turn the price texts into order fields, confirm and send.
class CShellOptionsOeShell final : public tvl::optoe::IOptionsOeShell {
public:
    explicit CShellOptionsOeShell(CGlobal& global) : m_Global(global) {}

    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::string ReadText(const std::string& section, const char* key, const char* def,
                         const std::string& file) const override
    {
        // The text is read into a fixed buffer and then cut to the length the call reports;
        // without the cut the string would keep its padding of null characters. The buffer's size
        // also bounds the length of a value.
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
        // Builds a fresh record at each call. Without settings the fields in the first block keep
        // their defaults, while the entitlements further down are still filled in from the
        // station's configuration.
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
            o.SizeHundreds = g->SizeHundreds;
            o.MinPrecision = g->MinPrecision;
            o.SymAutoComplete = g->SymAutoComplete;
            o.SellOnLeft = g->SellOnLeft;
            // Two zeros mean that no order colours are chosen, and the defaults stay. If just one
            // of them is zero the pair is still taken as a whole, so background and text come from
            // the same source.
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
            o.KeypadQty = g->NumPadQty;
            o.KeypadPresets = g->QuickOeQty;
            o.KeypadCtrlDigits = g->ExactQty;
            o.ShiftThousands = g->ShiftThousands;
            o.QtyUnits = g->QtyUnits;
            o.PriceScaling = g->OoePriceScaling;
            o.SymAcctChg = g->OoeSymAcctChg != 0;
            o.PosChg = g->OoePosChg != 0;
            o.BuyPrice = g->OoeBuyPrice;
            o.SellPrice = g->OoeSellPrice;
            o.BuyInc = g->OoeBuyInc;
            o.SellInc = g->OoeSellInc;
            o.BuyStp = g->OoeBuyStp;
            o.SellStp = g->OoeSellStp;
            o.AfterAction = g->OoeAfterAction;
            o.AfterFocus = g->OoeAfterFocus;
            o.ClearAction = g->OoeClearAction;
            o.ButtonHilite = g->ButtonHilite;
            o.DefQty = g->OoeDefQty;
            o.RouteType = g->OoeRouteType;
            o.UsePosAsDefQty = g->UsePosAsDefQty;
            o.PrefillOpenClose = g->PrefillOpenClose;
            o.ClickUseDest = g->ClickUseDest;
            o.ClickUsePrice = g->ClickUsePrice;
            o.ClickUseQty = g->ClickUseQty;
            o.ClickUseQtyClicked = g->ClickUseQtyClicked;
            o.Covered = g->Covered;
            o.JoinTake = g->JoinTake;
            o.OrderConfirm = g->OrderConfirm;
            o.CxlConfirm = g->CxlConfirm;
            o.MultiCxlConfirm = g->MultiCxlConfirm;
            o.HkRepeatBox = g->HkRepeatBox;
            o.RoundUp = g->RoundUp;
            o.CxlSeqLifo = g->CxlSeqLifo;
            o.AutoTstp = g->AutoTstp;
            o.TrailAmt = g->TrailAmt;
            o.TrailInc = g->TrailInc;
            o.OptQtyInc = g->OptQtyInc;
            o.QtyInc = g->QtyInc;
            o.DeskOrdersInBook = g->L2ShowOrders;
            // The main price step must be above zero, so a missing or negative setting becomes
            // 0.05. The three other steps are handed on as they are.
            o.OptPriceInc = g->OptPriceInc > 0 ? g->OptPriceInc : 0.05;
            o.OptPriceIncLR = g->OptPriceIncLR;
            o.OptPriceIncShift = g->OptPriceIncShift;
            o.OptPriceIncLRShift = g->OptPriceIncLRShift;
            // The trader's allowed lists of the order-entry settings, read as they stand now.
            o.Choices.Tifs.assign(g->m_lstTifs.begin(), g->m_lstTifs.end());
            o.Choices.PriceTypes.assign(g->m_lstPriceTypes.begin(), g->m_lstPriceTypes.end());
            o.Choices.Prices.assign(g->m_lstPrices.begin(), g->m_lstPrices.end());
        }
        // The station's entitlements: repeats and trailing stops (word 1), currencies and swipe
        // lists (word 2), the four-destination limit (word 5).
        const auto& f = m_Global.m_StationCfg.Features;
        // The words are counted from 1 in the note above but from 0 in the array, so word 5 is
        // f[4]. Each permission is a single bit of its word.
        o.RepeatPermitted = (f[0] & 0x2000000u) != 0;
        o.TrailPermitted = (f[0] & 0x10000u) != 0;
        o.CurrencyPermitted = (f[1] & 0x8000u) != 0;
        o.SwipePermitted = (f[1] & 0x1u) != 0;
        o.FourDestLimit = (f[4] & 0x10u) != 0;
        o.Choices.MarketCode = m_Global.GetLiteMode();
        // OptionDestinations tests the same bit before it adds "SWIPE", so a change to the test
        // here concerns that list as well.
        o.Choices.CurrentPrice = (f[0] & 0x20000u) != 0;
        // A hotkey button of neither fill nor send mode follows the hotkeys' mode.
        if (const CHotKeyTable* t = HotKeys())
            o.HkButtonSetting = t->GetMode() == 1 ? 1 : 0;
        return o;
    }
    bool AcceptsSource(int) const override { return true; }
    bool IsPermitted(int id) const override
    {
        // Both answers start as allowed, so an id that the configuration leaves untouched counts
        // as permitted. The display answer is needed for the call but is not used.
        bool allowed = true, display = true;
        m_Global.m_StationCfg.IsPermitted(id, allowed, display);
        return allowed;
    }
    void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const override
    {
        // A symbol that cannot be split is used whole as the root, with no class. The class "*" is
        // emptied as well, so callers meet either a definite class or an empty text.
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
    std::string ListingExchange(const CQuoteInfo& quote) const override
    {
        return m_Global.GetListingExchange(&quote, false);
    }
    const CQuoteInfo* FindQuote(const std::string& symbol) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache || symbol.empty())
            return nullptr;
        // The class decides where to look: "O" searches the option source and everything else the
        // 'E' source. The symbol is tried first as it was given and then by its root alone, both
        // times in the same source. Null means that neither form is in the cache.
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
        // A request that neither registers nor asks for a snapshot can only be taking a
        // subscription back. It is passed on even without a quote socket, so that the window can
        // still withdraw; other requests fail in that case. A false result means that nothing was
        // passed on.
        const bool withdrawal = !request.Registering && !request.SnapQuote;
        if (!withdrawal && m_Global.QuoteSockets().empty())
            return false;
        m_Global.Requests().RequestQuote(request, &window, false, false);
        return true;
    }
    bool SendBookRequest(CBaseFrame& window, CBookRqstMsg& request) override
    {
        // Unlike the quote request, this one has no check of its contents or of a connection, so
        // true says only that it was handed over.
        m_Global.Requests().RequestBook(request, &window);
        return true;
    }
    std::string FormatPrice(double value, int decimals) const override { return m_Global.FormatNumber(value, decimals); }
    std::string FormatVolume(double value) const override
    {
        // Negative volumes are raised to zero first, because converting a negative floating-point
        // value to an unsigned integer is undefined in C++. The fraction is dropped: 1500.9 is
        // formatted as 1500.
        return m_Global.FormatVolume(static_cast<std::uint32_t>(std::max(0.0, value)));
    }
    std::vector<std::string> Accounts() const override
    {
        // The names come in the order of the cache's map, without empty entries.
        // GlobalDefaultAccount takes the first of them as its fallback, so the order has an
        // effect.
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [key, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    names.push_back(item->Acct);
        return names;
    }
    std::vector<std::string> OptionDestinations() const override
    {
        // Each destination is listed once, in the order of the trader's list.
        // GlobalDefaultDestination walks this result from the front, so reordering it can change
        // the default destination.
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Instrument == 'O' && d->Dest != "*" && d->Type != 'A' && d->Switch4 &&
                    std::find(names.begin(), names.end(), d->Dest) == names.end())
                    names.push_back(d->Dest);
        // A swipe order walks the routing box's list (the order gate's swipe entitlement).
        if ((m_Global.m_StationCfg.Features[0] & 0x20000u) != 0)
            names.push_back("SWIPE");
        return names;
    }
    std::vector<std::string> RoutingChoices() const override
    {
        // The list's name is the part of the key before "_^": "FAST_^1" gives "FAST". Keys without
        // the mark are passed over, and so are those that begin with it, since their name would be
        // empty.
        std::vector<std::string> names;
        if (const CGlobalSettings* g = m_Global.GlobalSettings())
            for (const auto& [key, list] : g->m_mapSwipeLists)
                if (const auto at = key.find("_^"); at != std::string::npos && at > 0)
                    names.push_back(key.substr(0, at));
        return names;
    }
    int PositionQty(const std::string& series, const std::string& account) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // An empty series or a missing cache leads to a null position, which NetPosition is given
        // just like a position that was not found.
        const CPositionItemEx* p = cache && !series.empty() ? cache->FindPosition(series, account, 'O') : nullptr;
        return tvl::cache::NetPosition(p);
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
    void ReportSymbolAdded(const std::string& symbol, const std::string& name, int group) override
    {
        m_Global.Frames().PostSymbolEvent(group, symbol, name);
    }
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModalAll(&dialog); }
    void RunMainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }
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
        // The same types and the same way of collecting accounts serve for switching on and off,
        // so a message type added here is also withdrawn when the window signs off.
        std::vector<int> types;
        for (MsgTypes t : {MsgTypes::LogMsg, MsgTypes::PositionMsg, MsgTypes::OptionsOrderUpdateMsg,
                           MsgTypes::OptionsTradeUpdateMsg})
            types.push_back(static_cast<int>(t));
        RegisterKeys(m_Global, window, keys, types, on);
    }
    std::vector<tvl::optoe::OwnOrder> OpenOrdersOf(const std::string& series) const override
    {
        // The orders are copied into small records instead of being returned as pointers, so the
        // window can keep the list while the cache goes on changing.
        std::vector<tvl::optoe::OwnOrder> out;
        CBaseCache* cache = m_Global.ClientCache();
        auto* open = cache != nullptr && !series.empty() ? cache->GetOpenOrderMap('O') : nullptr;
        if (open == nullptr)
            return out;
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // Read once before the loop, so that one call treats all orders alike.
        const bool deskInBook = g && g->L2ShowOrders;
        // An order is left out if it is for another series, has nothing left to fill or carries
        // the 0x10 flag: one of 10 with all 10 filled has 0 left and is skipped. The null test
        // must stay in front because the others read the record, and the destination lookup comes
        // last so that it runs only for orders that passed the rest.
        for (const auto& [key, item] : *open) {
            // An order the desk works (its destination's real destination is the desk) shows while
            // [OES-Desk] L2ShowOrders is on.
            if (item == nullptr || item->Sym != series || item->LvsQty <= 0 || (item->OrderFlags2 & 0x10) != 0 ||
                (!deskInBook && IsDeskDestination(item->Dest)))
                continue;
            tvl::optoe::OwnOrder o;
            o.RecordId = item->RecordId;
            // Only side 'B' counts as a buy; every other side code is shown as a sell.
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
    // The result can be null, as the check in Globals shows, so callers have to test it before
    // reading the table.
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void ActivateWindow(void* window) override { m_Global.Frames().ActivateWindow(window); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, &window);
    }

    // ---- sending ----
    const CQuoteInfo* SeriesQuote(const std::string& series) const { return FindQuote(JoinSymbol(series, 'O')); }
    bool FillOptionTerms(COrderMsg& order) const override
    {
        // The terms of the option come from the cached quote of the series. Without a quote the
        // result is false and the order is left unchanged, so the caller must not take its terms
        // as filled.
        const CQuoteInfo* q = SeriesQuote(order.Sym);
        if (q == nullptr)
            return false;
        order.Underlying = q->Underlying();
        order.Maturity = q->Maturity;
        order.StrikePrice = q->StrikePrice;
        order.PutCall = q->PutCall;
        // The order keeps a single character for the exchange: the first one of the quote's text,
        // or 0 if that is empty.
        order.ListingExch = q->ListingExch.empty() ? 0 : q->ListingExch[0];
        return true;
    }
    // The window's price-type box offers the stop, stop-limit and close labels and "none" (the price
    // box alone decides); the stop price box is the limit of a stop limit, whose stop is the price
    // box. A quote keyword with an offset ("(Bid) + .05") is valued from the series' quote.
    void ApplyPriceType(COrderMsg& order, const std::string& price, const std::string& typeLabel,
                        double stop) const override
    {
        // Turns a text from the window into a label with its resource id by comparing it with the
        // labels in the current language. A text that matches none, such as the price "1.25",
        // keeps its wording and gets id 0.
        auto labelOf = [](const std::string& text, std::initializer_list<int> ids) {
            for (int id : ids)
                if (text == ::LoadResString(static_cast<unsigned>(id)))
                    return tvl::ordersend::PriceLabel{id, text};
            return tvl::ordersend::PriceLabel{0, text};
        };
        std::string p = price, type = typeLabel;
        // This label can be picked in the type box but belongs to the price side, so it replaces
        // the price text and leaves the type empty. The two labels in the next branch only empty
        // the type, and the price box then decides alone.
        if (type == ::LoadResString(2879)) {
            p = type;
            type.clear();
        } else if (type == ::LoadResString(4466) || type == ::LoadResString(2681)) {
            type.clear();
        }
        const CQuoteInfo* q = SeriesQuote(order.Sym);
        // The formula road is taken only when no type is left. "(Bid) + .05" without a type is
        // valued from the quote, whereas the same text with a stop type, or a plain "1.25", goes
        // through the gate's price types below.
        if (type.empty() && p.find('(') != std::string::npos) {
            ApplyOrderPriceText(order, p, q);
        } else {
            // The gate host is needed just for this conversion and lives no longer than the block.
            // Each box has its own list of ids, so a label is recognised only on the side where it
            // can be used.
            tvl::shell::hosts::CGlobalGateHost gate(m_Global);
            tvl::ordersend::ApplyPriceType(gate, order, labelOf(p, {2879, 3063, 3064, 2880, 3065, 2817}),
                                           labelOf(type, {2824, 2823, 2713, 2712, 2714, 3064}), stop, q);
        }
    }
    bool IsValidPrice(const std::string& text) const override
    {
        // Three forms pass: what the general price check accepts, a text with an opening
        // parenthesis, which marks a keyword price, and the one price label that has no number.
        // The keyword form is not worked out here; PriceValue does that.
        return ::IsValidPrice(text, false) || (text.find('(') != std::string::npos) ||
               text == ::LoadResString(2879);
    }
    bool IsPlainPrice(const std::string& text) const override { return m_Global.IsPlainPriceText(text); }
    double PriceValue(const std::string& text, const std::string& series) const override
    {
        // A plain number needs no quote and is converted at once. Other texts are split into the
        // keyword and its offset, so "(Bid) + .05" carries .05 as the offset, and are then valued
        // with the quote of the series, which may be null if it is not in the cache.
        if (m_Global.IsPlainPriceText(text))
            return StringToDouble(text);
        std::string base;
        double inc = 0;
        ParsePriceStr(text, base, inc);
        return m_Global.ParsePriceText(base, inc, SeriesQuote(series));
    }
    std::string PriceTypeLabel(int code) const override { return PriceTypeToString(code); }
    std::optional<std::uint32_t> AccountFlags(const std::string& account) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // The empty optional stands for "not known", here without a cache and below for an account
        // that is not found. It must not be confused with a known account whose flags are zero.
        if (cache == nullptr)
            return std::nullopt;
        for (const auto& [key, item] : cache->m_mapAccounts)
            if (item && item->Acct == account)
                return static_cast<std::uint32_t>(item->Flags);
        return std::nullopt;
    }
    std::string GlobalDefaultDestination() const override
    {
        // The configured listing default wins if anything is left of it after trimming.
        const CListExchInfo* info = m_Global.FindListExchInfo("*", 'O');
        std::string d = info ? tvlgui::Trim(info->Dest) : std::string();
        if (!d.empty())
            return d;
        // Without a configured default the first market venue: a desk venue works its orders by
        // hand and is only ever chosen by the trader.
        const auto list = OptionDestinations();
        for (const std::string& name : list) {
            // A destination without a record counts as one the desk does not work. With a first
            // entry whose real destination is "DESK" and a second with another one, the second is
            // returned.
            const CPropDestItemEx* record = m_Global.FindDestination(name, 'O');
            if (!record || record->RealDest != "DESK")
                return name;
        }
        // Reached only when the desk works every listed destination, or when the list is empty.
        // The first name is then better than none, and an empty list gives an empty text.
        return list.empty() ? std::string() : list.front();
    }
    std::string GlobalDefaultAccount(const std::string&, const std::string& dest) const override
    {
        // The destination's own default account comes first. "*" and blank texts mean that it has
        // none, and the first account of the cache is taken instead; without accounts the result
        // is empty. The symbol plays no part in the choice.
        const CPropDestItemEx* d = m_Global.FindDestination(dest, 'O');
        if (d && d->DefAcct != "*" && !tvlgui::Trim(d->DefAcct).empty())
            return d->DefAcct;
        const auto accounts = Accounts();
        return accounts.empty() ? std::string() : accounts.front();
    }
    std::string DefaultTif(const std::string& dest) const override
    {
        // The window wants the text of the time in force and not its code. A single character is
        // therefore translated, a longer text is taken as it is, and a blank or "*" becomes "DAY".
        const std::string t = tvlgui::Trim(m_Global.GetDestinationDefaultTif(dest, 'O'));
        if (t.empty() || t == "*")
            return "DAY";
        return t.size() == 1 ? std::string(TifCodeToString(t[0], 0, 0)) : t;
    }
    double CurrencyRate(const std::string& series, const std::string& account) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // A rate of 1.0 leaves amounts as they are, so missing data does not turn a value into
        // zero.
        if (cache == nullptr || series.empty())
            return 1.0;
        const std::string full = JoinSymbol(series, 'O');
        // The quote may be null here, and the conversion is asked for all the same, with the full
        // symbol beside it.
        CQuoteInfo* q = cache->FindStreamedQuote(full, 'O');
        return m_Global.GetAccountConversionRate(account, full, q, nullptr, nullptr, "");
    }
    int DestinationDisplay(const std::string& dest) const override
    {
        const CPropDestItemEx* d = m_Global.FindDestination(dest, 'O');
        // The result -1 stands for "no default display size" and also replaces any other negative
        // value. Zero is kept as a real setting.
        return d != nullptr && d->DefDisplay >= 0 ? d->DefDisplay : -1;
    }
    std::string DefaultCurrency(const std::string& dest) const override
    {
        return m_Global.GetOrderCurrency(dest, 'O', nullptr);
    }
    std::vector<std::string> SwipeList(const std::string& dest) const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        const auto* list = g ? g->m_mapOptMultiLists.Find(dest) : nullptr;
        // The list is returned as a copy, so the window may change it without touching the
        // settings. No stored list gives an empty one.
        return list ? *list : std::vector<std::string>{};
    }
    bool ConfirmOrder(CBaseFrame& window, COrderMsg& order) override
    {
        return RunOrderConfirm(m_Global, order, &window);
    }
    bool SendOrder(CBaseFrame& window, COrderMsg& order) override
    {
        // The sender answers with a text, and only a non-empty one counts as sent. The cast is
        // needed because the lookup returns a const quote while the sender takes a non-const
        // pointer.
        return !m_Global.SendOrder(order, &window, const_cast<CQuoteInfo*>(SeriesQuote(order.Sym)), 1).empty();
    }
    void CancelMostAggressive(const std::string& series, int mode) override
    {
        // An empty series never reaches the cache, here or in the three cancel methods that
        // follow, so a window without a symbol cannot start a cancel with a blank filter.
        if (CBaseCache* cache = m_Global.ClientCache(); cache && !series.empty())
            cache->CancelMostAggressive(series, 'O', mode);
    }
    void CancelOrders(const std::string& series, int filter) override
    {
        if (CBaseCache* cache = m_Global.ClientCache(); cache && !series.empty())
            cache->CancelOrders(series, filter, "", 'O', nullptr, nullptr);
    }
    void CancelLeastAggressive(const std::string& series) override
    {
        if (CBaseCache* cache = m_Global.ClientCache(); cache && !series.empty())
            cache->CancelLeastAggressive(series, 'O');
    }
    void CancelOneOrder(CBaseFrame& window, const std::string& series, bool newest) override
    {
        if (CBaseCache* cache = m_Global.ClientCache(); cache && !series.empty())
            cache->ConfirmAndCancelOrder(series, 'O', &window, newest);
    }
    bool CancelOwnOrder(CBaseFrame& window, int recordId, bool confirm) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // Record ids of zero or less are not looked up and lead straight to the refusal below.
        const COrderUpdateItem* o = cache && recordId > 0 ? cache->FindOpenOrderByRecordId(recordId) : nullptr;
        // Only an option order with a quantity still open can be cancelled from here. False tells
        // the window that no cancel was sent, which is also the answer when the trader says no.
        if (o == nullptr || o->Instrument != 'O' || o->LvsQty <= 0 || o->Status == 1)
            return false;
        if (confirm) {
            // The series is put together first as one text in parentheses: underlying, expiry
            // month, strike and the word for call or put. Every put/call code other than 'C' takes
            // the second word.
            const std::string series = Format(" (%s %s %s %s) ", o->Underlying.c_str(),
                                              tvl::optoe::FormatExpiryMonth(o->Maturity).c_str(),
                                              DoubleToString(o->StrikePrice, false).c_str(),
                                              ::LoadResString(o->PutCall == 'C' ? 2940 : 2941).c_str());
            // The question is a translated format with seven texts in a fixed order: side,
            // quantity, symbol, series, price, destination and broker. Even the quantity is passed
            // as text, so every translation must use string placeholders and keep this order.
            const std::string question =
                Format(::LoadResString(2942).c_str(), TvlGuiOrderSideCodeToString(o->Side).c_str(),
                       std::to_string(o->Qty).c_str(), o->Sym.c_str(), series.c_str(),
                       m_Global.OrderItemPriceText(*o, 1).c_str(), o->Dest.c_str(), o->ExecBroker.c_str());
            if (XMessageBox(&window, question, ::LoadResString(2752), MB_YESNO | MB_ICONQUESTION) != IDYES)
                return false;
            // The box ran the event loop: the order may have been filled or cancelled meanwhile.
            cache = m_Global.ClientCache();
            // The cache is fetched again along with the order, and a null at either step ends the
            // method. The order is found by its record id, which stays usable when the earlier
            // pointer does not.
            o = cache != nullptr ? cache->FindOpenOrderByRecordId(recordId) : nullptr;
            if (o == nullptr || o->LvsQty <= 0)
                return false;
        }
        // The cache cannot be null here, because an order was found through it just before, either
        // at the first lookup or at the one after the question.
        cache->SendCancel(*o, 'O');
        return true;
    }
    std::string DestinationOfExchange(const std::string& exchange) const override
    {
        // Looks up the reverse way, from the real exchange to the trader's name for it. The first
        // enabled option destination that is not of type 'A' wins, so the list's order decides
        // when several lead to the same exchange. Without a match the result is empty.
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Instrument == 'O' && d->Switch4 && d->Type != 'A' && d->RealDest == exchange)
                    return d->Dest;
        return {};
    }
    std::optional<std::string> OptionRoute(const std::string& key) const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        const std::string* route = g ? g->m_mapOoeRoutes.Find(key) : nullptr;
        // An empty optional means that no route is stored under the key, which differs from a
        // stored route with an empty text.
        return route ? std::optional<std::string>(*route) : std::nullopt;
    }
    bool IsListedSymbol(const std::string& symbol) const override { return m_Global.IsListedSymbol(symbol, nullptr); }
    bool IsDeskDestination(const std::string& dest) const override
    {
        const CPropDestItemEx* d = m_Global.FindDestination(dest, 'O');
        // The name "DESK" counts by itself, even without a destination record. Any other name
        // needs an option record whose real destination is the desk.
        return dest == "DESK" || (d && d->RealDest == "DESK");
    }
    // A desk order is an order whose destination the desk works (its real destination "DESK");
    // the window then sends to the destination its defaults give.
    std::optional<tvl::optoe::OoeCachedDeskOrder> FindDeskOrder(int recordId) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const COrderUpdateItem* o = cache && recordId > 0 ? cache->FindOrderByRecordId(recordId) : nullptr;
        if (o == nullptr)
            return std::nullopt;
        // The lookup uses the order's own instrument, while IsDeskDestination is fixed to options.
        // A desk order for another instrument is therefore recognised here too.
        const CPropDestItemEx* d = m_Global.FindDestination(o->Dest, o->Instrument);
        if (!(d && d->RealDest == "DESK") && o->Dest != "DESK")
            return std::nullopt;
        // The values are copied and the codes already turned into the texts that the window shows,
        // so the result does not depend on the cached order staying in place.
        tvl::optoe::OoeCachedDeskOrder c;
        c.RecordId = o->RecordId;
        c.Instrument = o->Instrument;
        c.Symbol = o->Sym;
        c.Account = o->Acct;
        c.Tif = TifCodeToString(o->Tif, 0, 0);
        c.PriceText = m_Global.OrderItemPriceText(*o, 1);
        c.Side = o->Side;
        c.Qty = o->Qty;
        c.Leaves = o->LvsQty;
        return c;
    }

    // Set once by CreateLiveOptionsOe before the window is built. Windows opened or closed later
    // do not change it.
    bool m_bOther = false;

private:
    CGlobal& m_Global;
};

// The window owns its shell: both go together.
class CLiveOptionsOeFrame final : public tvl::optoe::COptionsOeFrame {
public:
    // The base class is constructed first and gets a reference to the shell while the parameter
    // still owns it. The move into the member comes afterwards and changes only the owner, not the
    // object's address, so the base's reference stays valid.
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
    // Counted before the new window is created, so the window does not count itself: the first one
    // gets false.
    shell->m_bOther = global->CountOpenWindows(tvl::optoe::COptionsOeFrame::kWindowKind) > 0;
    // The opener's values: side text, account; price, from-bid, quantity; the exchange code.
    tvl::optoe::OptionsOeOpening o;
    o.Symbol = args.Symbol;
    // The opener's lists are read by position and may be short, so each entry is checked before it
    // is used and a missing one leaves its default. Numbers of 1.25 and 1 set the price and the
    // from-bid flag and leave the quantity alone.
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
    // The shell goes over to the window here, so the local pointer is empty from this line on and
    // must not be used.
    auto* frame = new CLiveOptionsOeFrame(std::move(shell), args.SectionNumber, std::move(o));
    // The window deletes itself, and the shell it owns, when it is closed; the caller must not
    // keep the pointer beyond that.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace

void RegisterOptionsOeHost()
{
    // This creator fetches the global object itself and already has the form the table takes, so
    // it is registered directly without a wrapper.
    tvl::windows::RegisterWindowFactory(tvl::optoe::COptionsOeFrame::kWindowKind, &CreateLiveOptionsOe);
}

} // namespace tvl::windowhosts
