// Loading, checking and sending the trade maintenance form.
#include "FrontEnd/Zari/maintenance/TradeMaintForm.h"

#include <cctype>
#include <charconv>

#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"

namespace tvl::maintenance {

namespace {
// Turns a trade record reply into form values, checks and compares those values, and writes them
// into a maintenance request. Sides and asset classes cross between record letters and form
// numbers through paired lookups, and the position in this table is the side index. The loader
// fills a TradeMaintValues, the checks and the comparison read it without changing it, and the
// builder overwrites a request the caller has prepared. No state is kept between calls: what the
// form doesn't hold, such as the current time or stored option fields, comes in through
// TradeSendContext.
constexpr char kSides[] = {'B', 'S', 'T', 'M', 'P', 'E', 'C'};

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    // The last position is inclusive, hence the + 1: for " AB " b is 1, the last is 2 and the
    // length is 2. The return above ensures a non-blank character exists, so the second search
    // can't fail.
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
// "%.15lg", locale-free.
std::string Number15(double v) {
    char buf[64];
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads "0.3". to_chars writes
    // no terminator, so the string is built from the pointer range.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}
std::string Part(const std::string& s, std::size_t from, std::size_t n) {
    // Below 14 characters both the date and the time come back empty, so a short stamp never gives
    // half a value. From "20240305093000", start 8 and length 6 give "093000".
    return s.size() >= 14 ? s.substr(from, n) : std::string();
}
} // namespace

// The range test also takes the -1 that TradeSideIndex gives for an unknown letter; the answer is
// then 0.
char TradeSideLetter(int index) { return index >= 0 && index < 7 ? kSides[index] : 0; }
int TradeSideIndex(char side) {
    for (int i = 0; i < 7; ++i)
        if (kSides[i] == side)
            return i;
    return -1;
}

char AssetLetter(int id) {
    switch (id) {
    case res::Equity: return 'E';
    case res::Future: return 'F';
    case res::Option: return 'O';
    case res::Forex: return 'X';
    default: return 0;
    }
}
int AssetClassOf(char letter) {
    switch (letter) {
    case 'E': return res::Equity;
    case 'F': return res::Future;
    case 'O': return res::Option;
    case 'X': return res::Forex;
    // ValidateTradeMaint turns 0 down with text 4430, so an unknown instrument letter has to be
    // settled on the form before it passes.
    default: return 0;
    }
}

TradeMaintValues LoadTradeRecord(const CTradeRecordRplyMsg& r) {
    TradeMaintValues v;
    // The struct starts as Add; a loaded record is edited as a correction instead.
    v.action = res::Change;
    v.side = TradeSideIndex(r.Side);
    v.assetClass = AssetClassOf(r.Instrument);
    v.station = r.Station;
    v.seqNo = r.SeqNo;
    v.qty = r.Qty;
    v.coverQty = r.CoverQty;
    v.settAmt = r.SettCurrAmt;
    v.sym = r.Sym;
    v.price = Number15(r.ExecPrice);
    v.acct = r.Acct;
    v.dest = r.Dest;
    v.tradeDate = Part(r.TradeTime, 0, 8), v.tradeTime = Part(r.TradeTime, 8, 6);
    // Both pairs come from OrderTime, so an untouched third stamp equals the order stamp and
    // passes the last check of ValidateTradeMaint.
    v.orderDate = v.thirdDate = Part(r.OrderTime, 0, 8);
    v.orderTime = v.thirdTime = Part(r.OrderTime, 8, 6);
    v.clearable = r.ClearFlag;
    v.billable = r.BillNoBill == 'B';
    // These masks must stay the same as the ones BuildTradeMaint sets and clears, or a loaded box
    // would be sent back as another flag.
    v.prime = (r.TradeFlags & 0x1) != 0;
    v.cns = (r.TradeFlags & 0x2) != 0;
    v.allocation = (r.TradeFlags & 0x40) != 0;
    v.solicited = (r.TradeFlags & 0x20000) != 0;
    v.carded = (r.TradeFlags & 0x800) != 0;
    v.acronym = r.Acronym;
    v.locateBroker = r.LocateBroker;
    v.currency = r.Currency;
    v.settCurrency = r.SettCurrency;
    // Every letter but 'O' loads as a close, and every letter but 'C' below as uncovered, so
    // neither field is 0 after a load.
    v.openClose = r.OpenClose == 'O' ? res::OpenPos : res::ClosePos;
    v.coverUncover = r.CoverUncover == 'C' ? res::Covered : res::Uncovered;
    // An empty commission name stands for no commission; BuildTradeMaint writes the same empty
    // name back when the box is ticked.
    v.noCommission = r.CommName.empty();
    v.commName = r.CommName;
    v.contra = ReadContraParts(r.Contra);
    // The native text wins and leaves liquidityId at 0, which marks typed text. Without it the
    // letter picks a list entry, and an unknown letter leaves both unset.
    if (!r.NativeLiq.empty()) {
        v.liquidity = r.NativeLiq;
    } else {
        switch (r.Liquidity) {
        case 'A': v.liquidityId = res::LiqAdded; break;
        case 'O': v.liquidityId = res::LiqOpening; break;
        case 'R': v.liquidityId = res::LiqRemoved; break;
        case 'X': v.liquidityId = res::LiqRouted; break;
        default: break;
        }
    }
    return v;
}

// Returns at the first failure, so the user meets one message at a time; the later tests may rely
// on the earlier ones, as the cover check does on a positive quantity.
MaintCheck ValidateTradeMaint(const TradeMaintValues& v) {
    if (Trim(v.station).empty())
        return {4420, 1567};
    if (v.side < 0)
        return {4421, 1583};
    if (Trim(v.sym).empty())
        return {4422, 1008};
    if (v.qty <= 0)
        return {4423, 1584};
    // With a quantity of 100, covers from 0 to 100 pass and 101 fails.
    if (v.coverQty < 0 || v.coverQty > v.qty)
        return {4424, 1591};
    if (Trim(v.price).empty())
        return {4425, 1586};
    if (Trim(v.acct).empty())
        return {4426, 1587};
    if (Trim(v.dest).empty())
        return {4427, 1588};
    if (!v.noCommission && Trim(v.commName).empty())
        return {4428, 1600};
    if (v.settAmt < 0)
        return {4429, 1724};
    if (v.assetClass == 0)
        return {4430, 2072};
    if (v.assetClass == res::Option && v.openClose == 0)
        return {4431, 1720};
    if (v.assetClass == res::Option && v.coverUncover == 0)
        return {4432, 1263};
    // With the box ticked BuildTradeMaint stamps both times from the context, so the pickers don't
    // matter.
    if (!v.curDateTime) {
        // The digits run from year to second at fixed width, so comparing text compares time:
        // "20240305093000" sorts before "20240305160000". Equal stamps pass, and the two tests
        // together demand third <= order <= trade.
        if (v.orderDate + v.orderTime > v.tradeDate + v.tradeTime)
            return {4433, 1589};
        if (v.thirdDate + v.thirdTime > v.orderDate + v.orderTime)
            return {4434, 1707};
    }
    return {};
}

bool TradeUnchanged(const TradeMaintValues& a, const TradeMaintValues& b) {
    const auto same = [](const std::string& x, const std::string& y) { return Trim(x) == Trim(y); };
    // Blanks at the ends are ignored, as they are trimmed before sending. Prices compare as text,
    // so "10.5" and "10.50" count as a change. The commission name matters only when commission
    // applies, and the liquidity text only when no list entry is chosen.
    const bool texts = same(a.sym, b.sym) && same(a.price, b.price) && same(a.acct, b.acct) && same(a.dest, b.dest) &&
                       a.contra == b.contra && a.noCommission == b.noCommission &&
                       (a.noCommission || same(a.commName, b.commName)) && a.liquidityId == b.liquidityId &&
                       (a.liquidityId != 0 || same(a.liquidity, b.liquidity)) && same(a.station, b.station) &&
                       same(a.acronym, b.acronym) && same(a.locateBroker, b.locateBroker) &&
                       same(a.currency, b.currency) && same(a.settCurrency, b.settCurrency);
    const bool numbers = a.side == b.side && a.seqNo == b.seqNo && a.qty == b.qty && a.coverQty == b.coverQty &&
                         a.settAmt == b.settAmt && a.assetClass == b.assetClass && a.openClose == b.openClose &&
                         a.coverUncover == b.coverUncover;
    const bool boxes = a.clearable == b.clearable && a.billable == b.billable && a.prime == b.prime &&
                       a.cns == b.cns && a.carded == b.carded && a.allocation == b.allocation &&
                       a.solicited == b.solicited;
    const bool pickers = a.curDateTime || (a.tradeDate == b.tradeDate && a.tradeTime == b.tradeTime &&
                                           a.orderDate == b.orderDate && a.orderTime == b.orderTime);
    return texts && numbers && boxes && pickers;
}

// For "XYZ 250620C00012500" the blank is at 3, the date at 4 to 9, the letter at 10 and the strike
// from 11, giving "20250620", 'C' and 12500 / 1000 = 12.5.
bool ParseOptionSymbol(const std::string& symbol, OptionFields& out) {
    const auto blank = symbol.find(' ');
    // blank + 8 characters reach just past the put or call letter, so the reads below stay in
    // range. An empty strike gets through here and fails in from_chars.
    if (blank == std::string::npos || blank == 0 || symbol.size() < blank + 8)
        return false;
    std::string root = symbol.substr(0, blank);
    const std::string date = symbol.substr(blank + 1, 6);
    const char pc = symbol[blank + 7];
    const std::string strike = symbol.substr(blank + 8);
    for (char c : date)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    long long thousandths = 0;
    const auto r = std::from_chars(strike.data(), strike.data() + strike.size(), thousandths);
    if (r.ec != std::errc() || r.ptr == strike.data() || (pc != 'C' && pc != 'P'))
        return false;
    // "XYZ1" becomes "XYZ"; a root of one character is kept, so the underlying is never empty.
    if (root.size() > 1 && std::isdigit(static_cast<unsigned char>(root.back())))
        root.pop_back();
    // The output is written after the last test, so a false return leaves it as it was.
    out.underlying = root;
    out.maturity = "20" + date;
    out.putCall = pc;
    out.strike = static_cast<double>(thousandths) / 1000.0;
    return true;
}

void BuildTradeMaint(CTradeMaintRqstMsg& rq, const TradeMaintValues& v, const TradeSendContext& c) {
    const char action = v.action == res::Add ? 'A' : v.action == res::Delete ? 'D' : 'C';
    rq.Action = action;
    rq.Station = Trim(v.station);
    rq.SeqNo = v.seqNo;
    rq.Qty = v.qty;
    rq.CoverQty = v.coverQty;
    rq.SettCurrAmt = v.settAmt;
    char side = TradeSideLetter(v.side);
    // A covering buy travels as a plain 'B' with flag 0x400 and the whole quantity as cover: 300
    // shares give CoverQty 300 whatever the form's cover field says. This must follow the CoverQty
    // assignment above.
    if (side == 'C') {
        side = 'B';
        rq.Flags |= 0x400;
        rq.CoverQty = v.qty;
    }
    rq.Side = side;
    rq.Sym = Trim(v.sym);
    double price = 0;
    ParseFormPrice(v.price, price);
    rq.ExecPrice = price;
    // For a correction or a delete these three fields stay as the request already had them.
    if (action == 'A') {
        rq.LmtPrice = price;
        rq.PriceType = 5;
        rq.Tif = 'D';
    }
    rq.Acct = Trim(v.acct);
    rq.Dest = Trim(v.dest);
    rq.Contra = c.contraValue;
    rq.CommName = v.noCommission ? std::string() : Trim(v.commName);
    rq.Acronym = Trim(v.acronym);
    rq.LocateBroker = Trim(v.locateBroker);
    rq.Currency = Trim(v.currency);
    rq.SettCurrency = Trim(v.settCurrency);
    rq.ClearFlag = v.clearable;
    // The form has no box for this fee, so the loaded trade's flag is carried over; a new trade
    // sends false.
    rq.EcnFee = c.loaded && c.ecnFee;
    rq.BillNoBill = v.billable ? 'B' : 'N';
    // Changes one bit and leaves the rest of a loaded trade's flags alone: 0x43 with mask 0x2
    // switched off becomes 0x41.
    const auto bit = [&](bool on, int mask) { rq.Flags = on ? (rq.Flags | mask) : (rq.Flags & ~mask); };
    bit(v.prime, 0x1);
    bit(v.cns, 0x2);
    bit(v.allocation, 0x40);
    bit(v.solicited, 0x20000);
    bit(v.carded, 0x800);
    if (action == 'A')
        rq.Flags |= 0x1000;
    // Reads the request and not the form, because a covering buy has replaced the form's cover
    // quantity.
    rq.CoverPos = rq.CoverQty > 0;
    rq.Source = action == 'A' ? 'T' : c.managerMode ? 'M' : 'S';
    if (v.curDateTime) {
        rq.OrderTime = rq.TradeTime = c.now;
    } else {
        rq.OrderTime = v.orderDate + v.orderTime;
        rq.TradeTime = v.tradeDate + v.tradeTime;
    }
    rq.Liquidity = 0;
    rq.NativeLiq = Trim(v.liquidity);
    const std::string liq = Trim(v.liquidity);
    const struct { int id; char letter; } kLiq[] = {
        {res::LiqAdded, 'A'}, {res::LiqRemoved, 'R'}, {res::LiqRouted, 'X'}, {res::LiqOpening, 'O'}};
    // Picking an entry and typing its exact letter give the same request: LiqAdded or "A" both
    // send 'A' in the two fields. Other text goes out in NativeLiq alone, with Liquidity left at
    // 0.
    for (const auto& l : kLiq)
        if (v.liquidityId == l.id || liq == std::string(1, l.letter)) {
            rq.Liquidity = l.letter;
            rq.NativeLiq = std::string(1, l.letter);
            break;
        }
    rq.Instrument = AssetLetter(v.assetClass);
    if (v.assetClass == res::Option) {
        rq.OpenClose = v.openClose == res::OpenPos ? 'O' : v.openClose == res::ClosePos ? 'C' : 0;
        rq.CoverUncover = v.coverUncover == res::Covered ? 'C' : v.coverUncover == res::Uncovered ? 'U' : 0;
        // A new trade reads them from its symbol; what the symbol's quote said stands otherwise.
        OptionFields o = c.stored;
        // Parsing into a separate object leaves the context's stored fields standing when the
        // symbol isn't of the option form.
        if (OptionFields parsed; !c.loaded && ParseOptionSymbol(rq.Sym, parsed))
            o = parsed;
        rq.Underlying = o.underlying;
        rq.Maturity = o.maturity;
        rq.PutCall = o.putCall;
        rq.StrikePrice = o.strike;
    }
    rq.OriginPid = c.managerMode ? c.ownStation : c.traderId;
}

} // namespace tvl::maintenance
