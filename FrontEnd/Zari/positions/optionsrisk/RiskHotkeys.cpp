// Options risk hotkeys: the refusals of this window (no quote for the underlying, another symbol,
// algorithmic hotkeys), then the position window's order rules with this window's caption.
#include "FrontEnd/Zari/positions/optionsrisk/RiskHotkeys.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/positions/core/PosData.h"
#include "FrontEnd/Zari/positions/core/PosTexts.h"

namespace tvl::positions {

namespace {
// These are resource ids of window captions: the shared order rules pass the first, and
// CaptionShell puts the second in its place.
constexpr int kPositionCaption = 3016;
constexpr int kRiskCaption = 504;

// Strips blanks, tabs and line ends from both ends: "  AB " has its first other character at 2 and
// its last at 3, so two characters are kept. Text of blanks alone gives an empty string; without
// the early return substr would throw.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}
} // namespace

// The application's shell with the position window's caption replaced by this window's.
class CRiskHotkeys::CaptionShell final : public IPosShell {
public:
    explicit CaptionShell(IPosShell& s) : s_(s) {}
    // 3016 becomes 504; any other id comes back as it was.
    static int Map(int id) { return id == kPositionCaption ? kRiskCaption : id; }
    std::string ResString(int id) const override { return s_.ResString(id); }
    std::string TraderId() const override { return s_.TraderId(); }
    void Warn(const std::string& text, int id) override { s_.Warn(text, Map(id)); }
    void Inform(const std::string& text, int id) override { s_.Inform(text, Map(id)); }
    void WarnCaption(const std::string& text, const std::string& caption) override { s_.WarnCaption(text, caption); }
    bool AskYesNo(const std::string& text, int id) override { return s_.AskYesNo(text, id); }
    bool ConfirmOrder(COrderMsg& o, const std::string& d) override { return s_.ConfirmOrder(o, d); }
    const PosOrderSettings& OrderSettings() const override { return s_.OrderSettings(); }
    std::string SymbolDest(const std::string& sym) override { return s_.SymbolDest(sym); }
    std::string DefaultDest(char i) override { return s_.DefaultDest(i); }
    tvl::hotkeyorders::AccountOrder DefaultAccountOrder() const override { return s_.DefaultAccountOrder(); }
    std::string SymbolAccount(const std::string& sym) override { return s_.SymbolAccount(sym); }
    std::string PositionAccount(const std::string& sym) override { return s_.PositionAccount(sym); }
    std::string DestDefaultAccount(const std::string& d, char i) override { return s_.DestDefaultAccount(d, i); }
    std::string DestDefaultTif(const std::string& d, char i) override { return s_.DestDefaultTif(d, i); }
    std::string DefaultCurrency(const std::string& d, char i) override { return s_.DefaultCurrency(d, i); }
    int SymbolDefaultQty(const std::string& sym) override { return s_.SymbolDefaultQty(sym); }
    int SymbolLotSize(const std::string& sym) override { return s_.SymbolLotSize(sym); }
    int SymbolTableQty(const std::string& sym) override { return s_.SymbolTableQty(sym); }
    bool IsKnownAccount(const std::string& a) override { return s_.IsKnownAccount(a); }
    std::string CommissionName(const std::string& a) override { return s_.CommissionName(a); }
    double PriceTextValue(const std::string& text, double offset, const CQuoteInfo* q) override
    {
        return s_.PriceTextValue(text, offset, q);
    }
    void ApplyPriceType(COrderMsg& o, const std::string& p, const std::string& t, double second,
                        const CQuoteInfo* q) override
    {
        s_.ApplyPriceType(o, p, t, second, q);
    }
    void HandOrderToLevelOne(const COrderMsg& o, int repeat) override { s_.HandOrderToLevelOne(o, repeat); }
    void CancelOrders(const std::string& a, char i, const std::string& sym, int c) override
    {
        s_.CancelOrders(a, i, sym, c);
    }
    void ClosePositions(const CloseRequest& r) override { s_.ClosePositions(r); }
    std::vector<std::string> DestinationList(const std::string& d, char i) override { return s_.DestinationList(d, i); }
    bool SendToServer(CBaseMsg& m) override { return s_.SendToServer(m); }
    void DoGlobalAction(const CHotKeyRow& row) override { s_.DoGlobalAction(row); }

private:
    IPosShell& s_;
};

// The order rules read nothing of the position cache; this window has no position list.
class CRiskHotkeys::NoPositions final : public IPositionData {
public:
    std::vector<CPosRow*> SpreadLegs(const std::string&) override { return {}; }
    bool HasSpread(const std::string&) override { return false; }
    const COrderUpdateItem* FindOrderByRecordId(int) override { return nullptr; }
    const CPositionItemEx* FindPosition(const std::string&, const std::string&, char) override { return nullptr; }
    double ConversionRate(const std::string&, char, const std::string&, const CQuoteInfo*) override { return 1.0; }
    const CAcctItem* FindAccount(const std::string&) override { return nullptr; }
    std::vector<std::string> AccountNames() override { return {}; }
    void ForEachPosition(const std::function<void(CPositionItemEx&)>&) override {}
    std::string TradeNote(const std::string&) override { return {}; }
    std::string CacheSymbol(const std::string& sym, char) override { return sym; }
    CQuoteInfo* FindQuote(const std::string&) override { return nullptr; }
    std::vector<std::string> SpreadKeys() override { return {}; }
    std::string SpreadSymbol(const std::string&) override { return {}; }
};

// The rules are given the CaptionShell, while outer_ keeps the application's shell for this
// class's own messages, which name their caption themselves.
CRiskHotkeys::CRiskHotkeys(IPosShell& shell, IPosOrderGate& gate)
    : shell_(std::make_unique<CaptionShell>(shell)), data_(std::make_unique<NoPositions>()),
      texts_(std::make_unique<IPosTexts>()), outer_(shell)
{
    // The model is built from the data and the texts, and the rules from the model, so this order
    // has to stay.
    model_ = std::make_unique<CPosListModel>(*data_, *texts_);
    rules_ = std::make_unique<CPosHotkeys>(*model_, *shell_, gate);
    rules_->futuresDefaultQty = false;
}

// Keep this below the nested classes: they are complete only in this file, and destroying an
// object through a unique_ptr needs its complete type.
CRiskHotkeys::~CRiskHotkeys() = default;

// Turns a risk row into the position row the order rules work on, or shows one warning and returns
// null. The first failed check decides the message. The result belongs to row_ and lasts until a
// later call replaces it, so callers must not keep it. On success the hotkey and the row's Quote
// are both non-null, which the callers rely on.
CPosRow* CRiskHotkeys::PrepareRow(CHotKeyRow* hk, RiskRow* row)
{
    auto refuse = [&](int id) -> CPosRow* {
        outer_.Warn(outer_.ResString(id), kRiskCaption);
        return nullptr;
    };
    if (hk == nullptr)
        return refuse(6329);
    if (hk->Kind != hk::kKindOrder)
        return refuse(6330);
    if (row == nullptr)
        return refuse(6331);
    // The underlying's record, looked up once and kept by the row; a blank row has none.
    if (row->quoteLink == nullptr && row->group != nullptr && !row->group->Underlying.empty() && findQuote)
        row->quoteLink = findQuote(row->group->Underlying);
    CQuoteInfo* q = row->quoteLink;
    if (q == nullptr)
        return refuse(6332);
    const std::string sym = Trim(hk->Symbol);
    // A hotkey fits if it carries the rules' keep label or names exactly this underlying. The
    // comparison is case-sensitive, and only the hotkey's side is trimmed.
    if (sym != rules_->KeepLabel() && sym != q->Sym)
        return refuse(6333);
    if (hk->IsAlgo) {
        outer_.WarnCaption("Algo hotkeys are not supported for options.", "Invalid Hotkey");
        return nullptr;
    }
    row_ = std::make_unique<CPosRow>();
    row_->Quote = q;
    row_->QuoteKey = q->Sym;
    // Without a group the order keeps the quote's symbol and takes its account from the hotkey.
    CPositionItemEx& p = row_->OwnPosition();
    p.Sym = q->Sym;
    p.Instrument = q->Instrument;
    if (row->group != nullptr) {
        p.Acct = row->group->Acct;
        p.Position = row->group->NetShares;
    } else {
        // Only a row whose quoteLink was already set gets here without a group, since the lookup
        // above needs one. Clearing Pos leaves the order rules a quote but no position.
        row_->Pos = nullptr;
    }
    return row_.get();
}

// Sends to the one destination given. False covers both a refusal, already shown to the user, and
// a failure in the rules.
bool CRiskHotkeys::ExecuteHotKey(CHotKeyRow* hk, RiskRow* row, const std::string& dest)
{
    CPosRow* r = PrepareRow(hk, row);
    return r != nullptr && rules_->ExecuteHotKey(hk, r, dest);
}

// Works out the destination from the hotkey, then sends one order or, where several destinations
// are permitted, one to each in the list.
bool CRiskHotkeys::SendHotKeyToDestinations(CHotKeyRow* hk, RiskRow* row)
{
    CPosRow* r = PrepareRow(hk, row);
    if (r == nullptr)
        return false;
    // A repeat count of zero or less counts as one. It is set before any order goes through the
    // rules, and ExecuteHotKey above leaves it as it stands.
    rules_->currentRepeat = hk->RepeatCount > 0 ? hk->RepeatCount : 1;
    const std::string dest = rules_->ResolveHotkeyDestination(*hk, r);
    const PosOrderSettings& s = outer_.OrderSettings();
    const char instrument = r->Quote->Instrument;
    // Other instruments, and an empty destination list, fall through to the single send at the
    // end.
    if (s.MultiDestPermitted && (instrument == 'E' || instrument == 'O')) {
        const std::vector<std::string> list = outer_.DestinationList(dest, instrument);
        if (!list.empty()) {
            const std::size_t limit = s.FourDestLimit ? 4 : 999;
            bool all = true;
            // The limit counts list positions, not orders: with a limit of 4, the list A, blank,
            // B, C, D goes to A, B and C. A failure does not stop the rest, so false can mean that
            // some orders did go through, and repeating the whole call could send those twice.
            for (std::size_t i = 0; i < list.size() && i < limit; ++i)
                if (!list[i].empty() && !rules_->ExecuteHotKey(hk, r, list[i]))
                    all = false;
            return all;
        }
    }
    return rules_->ExecuteHotKey(hk, r, dest);
}

// Actions this window handles itself are caught here, and the rest go to the application's shell.
// If a callback is not set, its action does nothing and is not passed on either.
void CRiskHotkeys::RunHotkeyAction(CHotKeyRow* hk)
{
    if (hk == nullptr)
        return;
    switch (hk->Action) {
    case 13: case 14: case 15: break;  // this window opens no order windows for its rows
    case 27: if (runCommand) runCommand(32904); break;
    case 30: if (runCommand) runCommand(32853); break;
    case 35: if (reloadFilter) reloadFilter(); break;
    default: outer_.DoGlobalAction(*hk); break;
    }
}

} // namespace tvl::positions
