// The trade allocation rules: split copies of buy-to-cover trades, trade rows keyed by symbol,
// account, side, instrument and open/close, allocation lines and the two allocation requests.
#include "FrontEnd/Zari/positions/allocation/AllocationModel.h"
#include "FrontEnd/Zari/positions/allocation/AllocRules.h"

#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/format/CodeText.h"
#include "platform/core/ResFormat.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace tvl::positions {

namespace {

// The length test must come first: the three-iterator std::equal reads as many characters from b
// as a has. The casts matter too, because std::tolower is undefined for negative char values such
// as non-ASCII bytes. The comparison goes byte by byte, so multi-byte letters are not case-folded.
bool EqualNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

struct CommTypeText { char type; int longId, shortId; };
// Both directions of the commission type conversion read this table, so a new type needs one entry
// here with its long and short text ids.
constexpr CommTypeText kCommTypes[] = {{'D', 6355, 6384}, {'C', 6356, 6383}, {'G', 7448, 7454}};

} // namespace

// Mirrors SaveTo field by field; a setting added to one must be added to the other or it is lost
// between sessions of the dialog.
void AllocSettings::LoadFrom(const CGlobalSettings& store)
{
    newClear = store.AllocNewClear;
    oldClear = store.AllocOldClear;
    nonClear = store.AllocNonClear;
    enforceTotal = store.AllocEnforceTotalQty;
    autoBuyToCover = store.AllocAutoBuyToCvr;
    templatePath = store.AllocTemplate;
}

void AllocSettings::SaveTo(CGlobalSettings& store) const
{
    store.AllocNewClear = newClear;
    store.AllocOldClear = oldClear;
    store.AllocNonClear = nonClear;
    store.AllocEnforceTotalQty = enforceTotal;
    store.AllocAutoBuyToCvr = autoBuyToCover;
    store.AllocTemplate = templatePath;
}

CAllocationModel::CAllocationModel(AllocTexts texts, AllocSettings s) : settings(std::move(s)), texts_(std::move(texts)) {}

// Keeps the callers' pointers without copying, so those trades must outlive their use here; the
// split copies are owned by splits_. The rows are not touched, so BuildTradeRows has to run
// afterwards for totals and averages to follow. Splitting depends on autoBuyToCover at the time of
// the call, so a changed setting takes effect only when the original trades are passed in again.
void CAllocationModel::SetTrades(std::vector<const CTradeUpdateItem*> trades)
{
    trades_.clear();
    splits_.clear();
    std::vector<const CTradeUpdateItem*> appended;
    for (const CTradeUpdateItem* t : trades) {
        if (!t)
            continue;
        // A trade that already carries the cover flag is passed through whole, so it is not split
        // a second time.
        if (settings.autoBuyToCover && IsBuyOrder(t->Side) && t->CoverQty > 0 && !(t->TradeFlags & kCoverFlag)) {
            auto cover = std::make_unique<CTradeUpdateItem>(*t);
            cover->TradeFlags |= kCoverFlag;
            cover->Qty = t->CoverQty;
            appended.push_back(cover.get());
            splits_.push_back(std::move(cover));
            // A buy of 500 with CoverQty 300 becomes a flagged copy of 300 and a plain copy of 200
            // with CoverQty 0. When both quantities are equal, the flagged copy stands for the
            // whole trade.
            if (t->CoverQty != t->Qty) {
                auto rest = std::make_unique<CTradeUpdateItem>(*t);
                rest->Qty = t->Qty - t->CoverQty;
                rest->CoverQty = 0;
                appended.push_back(rest.get());
                splits_.push_back(std::move(rest));
            }
            continue;
        }
        trades_.push_back(t);
    }
    // Split copies go after all unsplit trades, which affects code that takes the first match from
    // trades_.
    trades_.insert(trades_.end(), appended.begin(), appended.end());
}

void CAllocationModel::BuildTradeRows()
{
    std::map<std::string, CTsSummaryRow> byKey;
    for (const CTradeUpdateItem* t : trades_) {
        if (!Included(*t))
            continue;
        // A cover trade keeps its buy code in Side and is told apart only by the flag. Using 'C'
        // in the key stops the two halves of a split trade from merging into one row again.
        const bool cover = (t->TradeFlags & kCoverFlag) != 0;
        const char side = cover ? 'C' : t->Side;
        std::string key = t->Sym + "_" + t->Acct + "_" + std::string(1, side) + "_" + std::string(1, t->Instrument) +
                          "_" + std::string(1, t->OpenClose);
        // The map gathers fills that share a key and also fixes the display order: rows come out
        // sorted by key, not in trade order.
        auto [it, fresh] = byKey.try_emplace(key);
        CTsSummaryRow& row = it->second;
        if (fresh) {
            row.Key = key;
            row.Sym = t->Sym;
            row.Acct = t->Acct;
            row.SideLabel = cover ? texts_(3232) : TvlGuiOrderSideCodeToString(t->Side);
            row.OpenClose = t->OpenClose;
            row.Instrument = t->Instrument;
            row.Dest = t->Dest;
        } else if (row.Dest != t->Dest) {
            // Fills with different destinations share one row, which then shows this text instead
            // of a destination. Later fills cannot bring a single destination back.
            row.Dest = texts_(6416);
        }
        row.AddFill(t->Qty, t->ExecPrice);
    }
    rows_.clear();
    for (auto& [key, row] : byKey)
        rows_.push_back(std::move(row));
}

int CAllocationModel::TradedTotal() const
{
    int sum = 0;
    for (const CTsSummaryRow& r : rows_)
        sum += r.Qty;
    return sum;
}

int CAllocationModel::AllocatedTotal() const
{
    // Lines from a template may each be as large as a quantity goes: the sum stops at the largest.
    long long sum = 0;
    for (const CTradeAllocItem& l : lines)
        sum += l.Qty;
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

// A total of zero gives an empty text; CheckSend compares totals in this form.
std::string CAllocationModel::TotalText(int total) { return total > 0 ? std::to_string(total) : std::string(); }

std::string CAllocationModel::LineSideText(const CTradeAllocItem& line) const
{
    return (line.Flags & kCoverFlag) ? texts_(3232) : TvlGuiOrderSideCodeToString(line.Side);
}

// Inverse of LineSideText. Cover has no side code of its own on a line: it is stored as 'B' plus
// the cover flag. Only that bit of flags is changed, so the marker bit survives.
char CAllocationModel::LineSide(const std::string& sideText, int& flags) const
{
    char side = TvlGuiOrderSideStringToCode(sideText);
    if (sideText == texts_(3232))
        side = 'C';
    if (side == 'C') {
        flags |= kCoverFlag;
        return 'B';
    }
    flags &= ~kCoverFlag;
    return side;
}

void CAllocationModel::UpdateAllocLine(CTradeAllocItem& l, const AllocLineValues& v) const
{
    l.Sym = v.sym;
    l.Acct = v.acct;
    l.Dest = v.dest;
    l.Qty = v.qty;
    l.ExecPrice = v.price;
    // The marker is kept only when permitted; otherwise the bit is cleared, even on a line that
    // had it before.
    if (v.marker && markerPermitted)
        l.Flags |= kMarkerFlag;
    else
        l.Flags &= ~kMarkerFlag;
    // Commission is held either as rate and type or as a name. Clearing the other form keeps an
    // edited line from carrying both.
    if (v.byRate) {
        l.CommRate = v.commRate;
        l.CommType = CommTypeFromText(v.commTypeText);
        l.CommName.clear();
    } else {
        l.CommName = v.commName == texts_(2694) ? std::string() : v.commName;
        l.CommRate = 0;
        l.CommType = 0;
    }
    l.BoAcct = EqualNoCase(v.boAcct, texts_(2694)) ? std::string() : v.boAcct;
    // Only the first character is stored. OpenCloseToText recognises just 'O' and 'C', so any
    // other first letter shows as empty later.
    l.OpenClose = v.openCloseText.empty() ? 0 : v.openCloseText[0];
    l.Side = LineSide(v.sideText, l.Flags);
}

void CAllocationModel::AddAllocLine(const AllocLineValues& v)
{
    CTradeAllocItem line;
    UpdateAllocLine(line, v);
    lines.push_back(line);
}

AllocLineValues CAllocationModel::ValuesOf(const CTradeAllocItem& l) const
{
    AllocLineValues v;
    v.sideText = LineSideText(l);
    v.sym = l.Sym;
    v.acct = l.Acct;
    v.dest = l.Dest;
    v.qty = l.Qty;
    v.price = l.ExecPrice;
    v.commName = l.CommName;
    v.commRate = l.CommRate;
    v.commTypeText = CommTypeToText(l.CommType, false);
    // The line has no separate by-rate field; a commission type found in the table is what marks
    // it as by rate.
    v.byRate = !v.commTypeText.empty();
    v.boAcct = l.BoAcct;
    v.openCloseText = OpenCloseToText(l.OpenClose);
    v.marker = (l.Flags & kMarkerFlag) != 0;
    return v;
}

// The commission conditions depend on byRate: a by-rate line needs both a type and a nonzero rate,
// whatever name it has, while a by-name line needs only the name. Quantity and price must be above
// zero.
int CAllocationModel::CheckLine(const AllocLineValues& v, int* focusCtrl) const
{
    return FirstFailure(
        {
            {v.sideText.empty(), 6358, 1306},
            {v.sym.empty(), 4667, 1008},
            {v.acct.empty(), 3964, 1160},
            {v.dest.empty(), 2896, 1162},
            {v.qty <= 0, 4453, 1307},
            {v.price <= 0, 4808, 1610},
            {!v.byRate && v.commName.empty(), 6359, 1753},
            {v.byRate && v.commTypeText.empty(), 6360, 2280},
            {v.byRate && v.commRate == 0, 6361, 2278},
        },
        focusCtrl);
}

// Amounts and quantities are summed before the single division, so larger rows weigh more: 100 for
// 1000 and 300 for 3600 give 4600 / 400 = 11.5, not the 11 of a plain mean. Without a matching
// quantity the result is 0.
double CAllocationModel::GetAvgPrice(const std::string& sideText, const std::string& sym) const
{
    int qty = 0;
    double value = 0;
    for (const CTsSummaryRow& r : rows_)
        if (r.SideLabel == sideText && r.Sym == sym) {
            qty += r.Qty;
            value += r.Amount;
        }
    return qty < 1 ? 0.0 : value / qty;
}

// Matches on side label and symbol across all accounts. With 500 traded and lines of 200 and 100,
// 200 remain; lines beyond the traded quantity give 0, not a negative number.
int CAllocationModel::GetRemainingQty(const std::string& sideText, const std::string& sym) const
{
    int remaining = 0;
    for (const CTsSummaryRow& r : rows_)
        if (r.SideLabel == sideText && r.Sym == sym)
            remaining += r.Qty;
    for (const CTradeAllocItem& l : lines)
        if (l.Sym == sym && LineSideText(l) == sideText)
            remaining -= l.Qty;
    return std::max(0, remaining);
}

std::string CAllocationModel::CommTypeToText(char type, bool shortForm) const
{
    for (const CommTypeText& c : kCommTypes)
        if (c.type == type)
            return texts_(shortForm ? c.shortId : c.longId);
    return {};
}

// Accepts the long and the short form alike; empty or unknown text gives 0, the value by-name
// lines also carry.
char CAllocationModel::CommTypeFromText(const std::string& text) const
{
    if (text.empty())
        return 0;
    for (const CommTypeText& c : kCommTypes)
        if (text == texts_(c.longId) || text == texts_(c.shortId))
            return c.type;
    return 0;
}

std::string CAllocationModel::OpenCloseToText(char code) const
{
    if (code == 'O')
        return texts_(6542);
    if (code == 'C')
        return texts_(6543);
    return {};
}

// Looks at included trades only and gives the mixed-destination text, as the rows do, once two of
// them disagree.
std::string CAllocationModel::GetCommonDest() const
{
    std::string d;
    bool allEqual = true;
    for (const CTradeUpdateItem* t : trades_) {
        if (!Included(*t))
            continue;
        if (d.empty())
            d = t->Dest;
        if (d != t->Dest)
            allEqual = false;
    }
    return allEqual ? d : texts_(6416);
}

// Returns 0 when sending may go ahead, otherwise a text id to pass to CheckText. Totals are
// compared over all lines together, not per symbol or side.
int CAllocationModel::CheckSend() const
{
    if (lines.empty())
        return 6421;
    if (settings.enforceTotal && TotalText(TradedTotal()) != TotalText(AllocatedTotal()))
        return 6422;
    return 0;
}

std::string CAllocationModel::CheckText(int id) const
{
    if (id != 6422)
        return texts_(id);
    const std::string& path = settings.templatePath;
    // Both separators are accepted, so only the file name goes into the message; a path without
    // one is used whole.
    const auto slash = path.find_last_of("\\/");
    return tvl::FormatResText(texts_(6422), {slash == std::string::npos ? path : path.substr(slash + 1)});
}

// Fills both requests and uses up the lines: they are cleared at the end, so a second call would
// produce requests without any.
void CAllocationModel::BuildRequests(const AllocOrigin& origin, AllocRequests& r)
{
    r.equity.Instrument = 'E';
    r.option.Instrument = 'O';
    // The sets drop repeated ids and sort them: several fills of order 7 and one of order 3 are
    // sent as 3, 7.
    std::set<int> equityIds, optionIds;
    for (CTradeAllocRqstMsg* m : {&r.equity, &r.option}) {
        m->OldClear = settings.oldClear;
        m->NewClear = settings.newClear;
        m->Source = origin.manager ? 'M' : 'S';
        m->OriginPid = origin.manager ? origin.originPid : origin.pid;
    }
    for (const CTradeUpdateItem* t : trades_) {
        if (!Included(*t))
            continue;
        const bool option = t->Instrument == 'O';
        CTradeAllocRqstMsg& m = option ? r.option : r.equity;
        (option ? optionIds : equityIds).insert(t->OrderRecordId);
        // The first included trade with a non-empty account decides the account of its request.
        if (m.Acct.empty())
            m.Acct = t->Acct;
    }
    r.equity.OrderRecordIdList.assign(equityIds.begin(), equityIds.end());
    r.option.OrderRecordIdList.assign(optionIds.begin(), optionIds.end());
    for (CTradeAllocItem& l : lines) {
        const CTradeUpdateItem* match = nullptr;
        // A line is tied to a trade by symbol alone, and the first hit supplies currency and
        // contract details. A line without a match goes into the equity request.
        for (const CTradeUpdateItem* t : trades_)
            if (t->Sym == l.Sym) {
                match = t;
                break;
            }
        bool option = false;
        if (match) {
            l.Currency = match->Currency;
            if (match->Instrument == 'O') {
                option = true;
                l.Underlying = match->Underlying;
                l.Maturity = match->Maturity;
                l.StrikePrice = match->StrikePrice;
                l.PutCall = match->PutCall;
                l.CoverUncover = 'U';
            }
        }
        if (EqualNoCase(l.BoAcct, texts_(2694)))
            l.BoAcct.clear();
        (option ? r.option : r.equity).TradeAllocItemList.Add(std::make_unique<CTradeAllocItem>(l));
    }
    lines.clear();
}

// The connection is tested before BuildRequests because that call empties the lines. Returns true
// once the requests have been handed to the sender.
bool CAllocationModel::Send(IPositionRequestSender& sender, std::int32_t ownerThreadId, const AllocOrigin& origin)
{
    if (!sender.HasOrderConnection())
        return false; // the lines stay, so the trader can send once the connection is back
    AllocRequests r;
    BuildRequests(origin, r);
    for (CTradeAllocRqstMsg* m : {&r.equity, &r.option}) {
        // A request may hold order ids yet no lines, for example when only equities were
        // allocated; it is not sent.
        if (m->TradeAllocItemList.GetCount() == 0)
            continue;
        // The origin fields have to be filled before SendToServer, since they travel with the
        // message.
        const SourceStamp stamp = sender.StampSource(*m);
        m->OriginHostName = stamp.hostName;
        m->OriginIp = stamp.ip;
        m->SourceThreadId = ownerThreadId;
        sender.SendToServer(*m);
    }
    return true;
}

} // namespace tvl::positions
