// The automation order's checks, in their fixed order, over the order sender's rule checks run
// without a window (so nothing pops up), and the sends of orders, replaces and corrections.
#include "FrontEnd/Zari/automation/order/OrderSubmit.h"

#include "FrontEnd/Zari/automation/order/OrderPlausible.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "utility/enums/PriceTypes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>

namespace tvl::automation {

namespace {

// Takes an order object through its refusal checks to the send, and builds the correction requests
// for orders and trades. A new order or a replace passes Begin, ImplausibleValue, Checks,
// UnwritableText and then SendAutomationOrder, and a negative code from a check ends the run.
// Checks also rewrites the order as it goes, so later steps see trimmed texts, mapped price types
// and the flags derived from them. PrepareReplace fills in what a replace needs from the open
// order. The two maintenance sends share MaintGate and lay the set properties over a record the
// host fills.
bool IsBuy(char side) { return side == 'B' || side == 'C' || side == 'M'; }

void Trim(std::string& s) {
    // Takes unsigned char because std::isspace is undefined for negative values other than EOF,
    // which a plain char can hold for text beyond ASCII.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    // base() turns the reverse position into the one just past the last non-blank character. An
    // all-blank text is already empty here, and nothing is erased.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
}

void TrimLeft(std::string& s) {
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; }));
}

// A date "%Y%m%d": 8 digits at least, a month 1 to 12 and a day 1 to 31.
bool IsValidDate(const std::string& d) {
    if (d.size() < 8 || !std::all_of(d.begin(), d.begin() + 8, [](unsigned char c) { return std::isdigit(c); }))
        return false;
    const int month = std::atoi(d.substr(4, 2).c_str());
    const int day = std::atoi(d.substr(6, 2).c_str());
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// " 1" appended unless there is a "1" already, then the leading blanks trimmed.
void AddInst(std::string& inst, char c) {
    // "6" with '1' becomes "6 1"; an empty text becomes " 1" and, after the trim, "1". A character
    // already there is not added again, so submitting the same order object twice leaves the text
    // unchanged.
    if (inst.find(c) == std::string::npos)
        inst += std::string(" ") + c;
    TrimLeft(inst);
}

void RemoveInst(std::string& inst, char c) {
    inst.erase(std::remove(inst.begin(), inst.end(), c), inst.end());
    Trim(inst);
}

// Bits count from 0 at the low end, so bit 3 tests the mask 0x8, the one MaintGate writes out for
// word 1.
bool Perm(tvl::ordersend::IGateHost& gate, int word, int bit) { return (gate.PermWord(word) >> bit) & 1u; }

bool SettingOn(tvl::ordersend::IGateHost& gate, const char* section, const char* key) {
    return gate.GetSetting(section, key, "0") != "0";
}

// The refusal of a size check told by the text it chose.
int LimitCode(const COrderSender& sender) {
    static const std::pair<int, int> codes[] = {
        {3266, -48}, {3268, -18}, {3270, -26}, {3272, -40}, {3274, -19},
        {3276, -38}, {3278, -41}, {3286, -22}, {3288, -18}, {3289, -19},
    };
    for (const auto& [res, code] : codes)
        if (sender.LastRefusalWas(res))
            return code;
    // A refusal whose text is not in the table still has to come out negative, because Finish
    // takes 0 or more from Checks as passed.
    return -18;
}

// The refusals of the option rules by their texts: account, close-only, order size, position,
// writing options, not priced.
int OptionRefusalCode(const COrderSender& sender, int moneyRefusal) {
    static const std::pair<int, int> codes[] = {
        {3154, -1}, {3264, -32}, {3268, -18}, {3291, -19}, {3292, -31}, {3294, -43},
    };
    for (const auto& [res, code] : codes)
        if (sender.LastRefusalWas(res))
            return code;
    return moneyRefusal;
}

} // namespace

// Each field goes through Put by name, so the table's type rules apply, and a record field without
// a property of that name gets index -1 and is dropped. The set flags stay as they were, which
// keeps loaded values out of what CopyShared copies.
void LoadOrderStruct(COrderProps& props, const structTVLOrder& record) {
    for (const auto& f : structTVLOrder::Fields()) {
        const int index = OrderPropertyIndex(f.Name);
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                ViewValue v;
                // Put keeps a text's first character, so an empty Instrument would be stored as
                // '\0'; "E" goes in instead. Other texts pass as they are.
                if constexpr (std::is_same_v<T, std::string>)
                    v = std::string(f.Name) == "Instrument" && (record.*member).empty() ? std::string("E")
                                                                                      : record.*member;
                else
                    v = record.*member;
                props.Put(index, v, false);
            },
            f.Member);
    }
}

void ClearOrderStruct(structTVLOrder& record) { record = structTVLOrder{}; }

// Gives nullopt to go on and a code to stop. Values put earlier for AcctType, RefreshQty, the
// three booleans and the two settlement texts are wiped here, before the checks see them. With the
// connection down and the interface disabled at once, the caller gets -16, which is tested first.
std::optional<int> COrderSubmitter::Begin(COrderProps& props, bool replace) {
    COrderMsg& o = props.Order();
    o.AcctType = 0;
    o.RefreshQty = 0;
    o.PossDupe = o.PriceQtyOverride = o.PriceCheck = false;
    o.SettCurrency.clear();
    o.FutSettDate.clear();
    o.ClearReason();
    o.SetReason(replace ? MsgReasons::Replace : MsgReasons::Create);
    if (!host_.Gate().HasOrderConnection())
        return -16;
    if (!host_.IsApiEnabled())
        return -15;
    return std::nullopt;
}

int COrderSubmitter::SubmitOrderEx(COrderProps& props, bool replace) {
    if (auto r = Begin(props, replace))
        return *r;
    return Finish(props, replace);
}

int COrderSubmitter::Finish(COrderProps& props, bool replace) {
    COrderMsg& o = props.Order();
    // Runs before Checks because the comparisons there do not catch such numbers: a NaN price is
    // neither above zero nor at or below it, so it would count as neither a market order nor a
    // priced one.
    if (const int bad = ImplausibleValue(props); bad < 0)
        return bad;
    const int r = Checks(o, replace);
    if (r < 0)
        return r;
    // Refused before anything is recorded: a text the order line cannot carry never leaves, so
    // the order is neither cached nor reported as sent.
    if (const int bad = UnwritableText(o); bad < 0)
        return bad;
    int result = 0;
    if (!replace) {
        result = SendAutomationOrder(o, false);
    } else if (!Perm(host_.Gate(), 4, 30)) {
        return -63;
    } else {
        // The cancel record is ensured whether the replace goes now or is held; a held one returns
        // kReplaceHeld with nothing sent from here.
        host_.EnsureCancelRecord(o.ClOrdId);
        result = host_.ReplaceGoesNow(o) ? SendAutomationOrder(o, true) : kReplaceHeld;
    }
    // The checks and the send have used these bits by now. Clearing them keeps, say, the 0x10000
    // of a 'C' side out of the next order submitted from the same object.
    o.OrderFlags = 0;
    return result;
}

int COrderSubmitter::Checks(COrderMsg& o, bool replace) {
    tvl::ordersend::IGateHost& gate = host_.Gate();
    COrderSender& sender = host_.Sender();

    for (std::string* s : {&o.Sym, &o.Acct, &o.BatchId, &o.PairId, &o.User, &o.LocateBroker})
        Trim(*s);
    // The four named instruments are kept as given; for any other value the host is asked with the
    // symbol. The quote, currency and position lookups below take the result, so this must precede
    // them.
    if (o.Instrument != 'B' && o.Instrument != 'F' && o.Instrument != 'O' && o.Instrument != 'X')
        o.Instrument = gate.GetInstrumentType(o.Sym, o.Instrument);
    if (o.Instrument == 'F' && !gate.IsFuturesEnabled())
        return -23;
    if (o.Instrument == 'O' && !gate.IsOptionsEnabled())
        return -27;
    if (o.Acct.empty() || !gate.FindAccount(o.Acct))
        return -1;
    // The trader's size limit, which the order windows ask about, cannot be asked here: an order
    // above it (and above the order it replaces) is refused.
    if (const int limit = std::atoi(gate.GetSetting("OES-General", "SoftLmt", "10000").c_str());
        limit > 0 && o.Qty > limit && o.Qty > o.OldQty)
        return -28;
    const CQuoteInfo* quote = gate.FindQuote(o.Sym, o.Instrument);
    const bool market = o.LmtPrice <= 0 && o.StpPrice <= 0;
    // With bit 13 a market order needs a last or closing price above zero; with bit 21 the next
    // test asks only that a quote exists. When both bits are set, a missing quote gives -50, not
    // -64.
    if (market && Perm(gate, 2, 13) && (!quote || (quote->LastPrice <= 0 && quote->ClosePrice <= 0)))
        return -50;
    if (market && Perm(gate, 2, 21) && !quote)
        return -64;
    if (!sender.CheckPriceReasonable(o, quote, nullptr))
        return -49;
    if (gate.IsHongKongOrJapanSymbol(o.Sym)) {
        // Results -1, -2 and -3 become -59, -60 and -61; any other result passes.
        const int t = sender.CheckPriceTicks(o, gate.FindQuote(o.Sym, o.Instrument), nullptr);
        if (t == -1 || t == -2 || t == -3)
            return -58 + t;
    }
    if (gate.IsHongKongOrChinaSymbol(o.Sym)) {
        if (!gate.FindQuote(o.Sym, o.Instrument))
            return -58;
        const int lot = gate.BoardLot(o.Sym);
        // A lot of 400 refuses 1000 (remainder 200) and takes 1200. The lot is tested first, since
        // a remainder by 0 is undefined.
        if (lot > 0 && o.Qty % lot != 0)
            return -57;
    }
    if (o.Side == 'C') {
        if (!Perm(gate, 1, 19))
            return -35;
        // The next test does not accept 'C', so the order goes on as 'B' and this bit keeps the
        // difference.
        o.OrderFlags |= 0x10000;
        o.Side = 'B';
    }
    if (std::string("BEMPST").find(o.Side) == std::string::npos || o.Side == 0)
        return -2;
    if (o.Qty <= 0)
        return -3;
    if (!o.Maturity.empty()) {
        if (o.Maturity.size() == 6)
            o.Maturity += "01";
        if (!IsValidDate(o.Maturity))
            return -36;
    }
    if (!replace && (o.Sym.empty() || (o.Sym.size() == 1 && (o.Sym[0] < 'A' || o.Sym[0] > 'Z'))))
        return -4;
    // Both bits are set again below only from this order's price type. A replace starts with the
    // open order's flags, so without the clearing a bit of the old price type would stay.
    o.OrderFlags &= ~(0x4 | 0x20000);
    // The price types the order line knows, and the three that stand for others.
    if (o.PriceType < 1 || (o.PriceType >= PriceTypesCount && o.PriceType < 100) || o.PriceType > 102)
        return -5;
    if ((o.PriceType == 2 || o.PriceType == 6 || o.PriceType == 13) && !Perm(gate, 3, 18))
        return -52;
    if (o.PriceType == 28 && !gate.IsJapanSymbol(o.Sym))
        return -54;
    // 100 becomes 7 and 101 becomes 8, both with 0x4; 102 becomes 1 with 0x20000. This must
    // precede the price switch, which then holds 100 to the rule for 7: no limit price.
    if (o.PriceType == 100 || o.PriceType == 101) {
        o.PriceType = o.PriceType == 100 ? 7 : 8;
        o.OrderFlags |= 0x4;
    } else if (o.PriceType == 102) {
        o.PriceType = 1;
        o.OrderFlags |= 0x20000;
    }
    if ((o.OrderFlags & 0x4) && !Perm(gate, 1, 8))
        return -46;
    if ((o.OrderFlags & 0x20000) && !Perm(gate, 1, 16))
        return -47;
    const bool lmt = o.LmtPrice > 0, stp = o.StpPrice > 0;
    switch (o.PriceType) {
    case 1: case 2: case 3: case 4: case 10: case 13:
        if (lmt || stp)
            return -56;
        break;
    case 5: case 6: case 9: case 11: case 12: case 14: case 28:
        if (stp)
            return -56;
        break;
    case 7:
        if (lmt)
            return -56;
        break;
    default: break;
    }
    if (o.Tif == 0)
        return -6;
    if (o.Dest.empty())
        return -7;
    // The client's currency stays only with the station's permission; otherwise the destination's.
    if (o.Currency.empty() || !Perm(gate, 2, 15))
        o.Currency = host_.DestCurrency(o.Dest, o.Instrument);
    if (SettingOn(gate, "OES-Misc", "SubPennyAdjust") && (o.Instrument == 'E' || o.Instrument == 'O'))
        COrderSender::RoundSubPennyPrices(o.LmtPrice, o.StpPrice);
    // Valued only now, with the price type mapped, the currency settled and any sub-penny rounding
    // done. The equity branch tests the result before its -42 and -43 refusals.
    sender.m_bOrderValued = sender.ComputeApproxValue(o);
    const bool priced = sender.m_bOrderValued;
    if (!o.LocateBroker.empty()) {
        if (!Perm(gate, 2, 6))
            return -33;
        o.OrderFlags |= 0x2;
    } else {
        // Cleared and not just left alone, since a replace may bring the bit from the open order;
        // the equity branch reads it for -17.
        o.OrderFlags &= ~0x2;
    }
    switch (o.Tif) {
    case 'C':
        o.Tif = 'D';
        o.OrderFlags |= 0x80;
        break;
    case 'G':
    case 'X':
        if (!Perm(gate, 1, 5))
            return -14;
        break;
    case 'N':
        o.Tif = 'I';
        o.OrderFlags |= 0x1;
        AddInst(o.ExecInst, '1');
        break;
    case 'O':
        if (!Perm(gate, 4, 29))
            return -62;
        break;
    default:
        // A replace can carry 0x1 and instruction 1 over from an order that went in as 'N'; both
        // are dropped when the new value falls under this default.
        if (replace) {
            RemoveInst(o.ExecInst, '1');
            o.OrderFlags &= ~0x1;
        }
        break;
    }
    // A destination of the exchange type of text 2950 takes execution instruction 6.
    if (const std::string type = host_.DestExchangeType(o.Dest, o.Instrument);
        !type.empty() && type == gate.LoadResString(2950))
        AddInst(o.ExecInst, '6');

    const CAcctItem* account = gate.FindAccount(o.Acct);
    if (!account)
        return -1;
    const int position = gate.GetPositionQty(o.Sym, o.Acct, o.Instrument);
    const int openFlag = o.Instrument == 'F' ? 0x8000 : 0x8;
    // Open orders count only when the account has the flag for the instrument, 0x8000 for 'F' and
    // 0x8 for the rest. With position 300 and pending -100 the closing test gets 300 and 200.
    const int pending = (account->Flags & openFlag) ? gate.GetNetOpenQty(o.Sym, o.Acct, o.Instrument, o.Side) : 0;
    int openQty = o.Qty;
    bool closing = COrderSender::IsClosingOrder(o, openQty, position, position + pending) ||
                   (o.OpenClose == 'C' && (account->Flags & 0x200));
    if (openQty <= 0)
        openQty = o.Qty;
    if ((o.Instrument == 'E' || o.Instrument == 'F') && account->AcctStatus == 2 && !closing)
        return -32;
    const bool buy = IsBuy(o.Side);

    auto parentChecks = [&]() -> int {
        // Without this bit the desk settings are not consulted. The equity branch runs these
        // checks last, the option branch first.
        if (!(o.OrderFlags & 0x1000000))
            return 0;
        if (SettingOn(gate, "OES-Desk", "EnforceQty") && !sender.CheckChildQty(o))
            return -30;
        if (SettingOn(gate, "OES-Desk", "EnforcePrice") && !sender.CheckChildPrice(o))
            return -55;
        return 0;
    };

    switch (o.Instrument) {
    case 'E': {
        if (!sender.CheckEquityLimits(o, *account, nullptr, nullptr, position))
            return LimitCode(sender);
        // A closing order skips the price range, volume, valuation and money rules, so closing
        // must be settled before the switch.
        if (!closing) {
            if (!sender.CheckSymbolPriceRange(o, *account, nullptr, nullptr))
                return -39;
            if (!sender.CheckMinAvgDailyVolume(o, *account, nullptr, nullptr))
                return -51;
            if (!priced && Perm(gate, 2, 21) && (account->Flags & (0x40000000 | 0x4000)))
                return (account->Flags & 0x40000000) ? -42 : -43;
            if (!gate.CheckEquityAccountRules(o, nullptr, nullptr))
                return host_.MoneyRefusal();
        }
        // Looked up again after the rule calls above; the flags and the sale checks below use this
        // pointer, not the earlier one.
        if (!(account = gate.FindAccount(o.Acct)))
            return -1;
        const bool byGroup = account->Flags3 & 0x8000;
        if (o.Side == 'P' || o.Side == 'S') {
            const int r = byGroup ? sender.EnforceShortSaleByGroup(o, *account, nullptr, nullptr, true)
                                  : sender.EnforceShortSale(o, *account, nullptr, nullptr, position, true);
            // -1 passes through as the account code; every other negative result becomes -13, or
            // -12 in the branch below.
            if (r < 0)
                return r == -1 ? -1 : -13;
        } else if (o.Side == 'E' || o.Side == 'T') {
            const int r = byGroup ? sender.EnforceLongSaleByGroup(o, *account, nullptr, nullptr, true)
                                  : sender.EnforceLongSale(o, *account, nullptr, nullptr, position, true);
            if (r < 0)
                return r == -1 ? -1 : -12;
        }
        if ((o.Side == 'E' || o.Side == 'T') && (account->Flags & 0x1000) && !(o.OrderFlags & 0x2))
            return -17;
        if (const int p = parentChecks(); p < 0)
            return p;
        break;
    }
    case 'F':
        if (!sender.CheckFuturesLimits(o, *account, nullptr, nullptr, closing, position + pending))
            return LimitCode(sender);
        if (!closing && !gate.CheckFuturesAccountRules(o, nullptr, nullptr))
            return host_.MoneyRefusal();
        break;
    case 'O': {
        if (const int p = parentChecks(); p < 0)
            return p;
        // Without account flag 0x200 the client's choice is overwritten from the position: a sell
        // against 10 or a buy against -10 is 'C', and everything else, a flat position included,
        // is 'O'.
        if (!(account->Flags & 0x200))
            o.OpenClose = ((!buy && position > 0) || (buy && position < 0)) ? 'C' : 'O';
        const int r = o.OpenClose == 'O'
                          ? sender.EnforceOptionOpen(o, *account, nullptr, nullptr, position, true, buy)
                          : sender.EnforceOptionClose(o, *account, nullptr, nullptr, position, true, buy);
        if (r < 0)
            return r == -1 ? -1 : -53;
        if (!(account = gate.FindAccount(o.Acct)))
            return -1;
        // The earlier value took 'C' into account only for accounts with 0x200; the derived one
        // counts from here. A closing option passes on a status 2 account and skips the option
        // rules.
        closing = closing || o.OpenClose == 'C';
        if (account->AcctStatus == 2 && !closing)
            return -32;
        o.CoverPos = o.OpenClose == 'C';
        if (closing)
            break;
        // The option rules run the money rules and the buying power themselves; a refusal of the
        // rules' own is told by its text, any other by the money rules' code.
        sender.ForgetRefusals();
        if (!sender.CheckOptionRisk(o, nullptr, nullptr, closing, openQty, position, buy))
            return OptionRefusalCode(sender, host_.MoneyRefusal());
        break;
    }
    default: break;
    }
    return 0;
}

int COrderSubmitter::SendAutomationOrder(COrderMsg& order, bool replace) {
    tvl::ordersend::IGateHost& gate = host_.Gate();
    COrderSender& sender = host_.Sender();
    // The stamps and derived values go on a copy. The caller's order gets back only TempId, so a
    // later submit does not inherit the 0x400000 flag or the filled display.
    COrderMsg msg;
    gate.CopyOrderMsg(msg, order);
    msg.OriginPid = gate.TraderId();
    msg.Source = 'X';
    host_.EnsureCancelRecord(msg.ClOrdId);
    // Day orders of the station go on into the extended hours, as the order windows' do.
    if (SettingOn(gate, "OES-Misc", "DayToExt"))
        msg.OrderFlags |= 0x400000;
    if (gate.FindQuote(msg.Sym, msg.Instrument)) {
        tvl::ordersend::MdxFacts facts;
        // The key is symbol, underscore and listing exchange, with 'N' where none is set, as in
        // "ABC_N".
        if (gate.FindMdxInfo(msg.Sym + "_" + std::string(1, msg.ListingExch ? msg.ListingExch : 'N'), facts)) {
            msg.Imbalance = facts.Imbalance;
            msg.HaltReason = facts.HaltReason;
            if (facts.Status == 2 || facts.Status == 3 || facts.Status == 5)
                msg.OrderFlags2 |= 0x2;
        }
    }
    if (!replace) {
        sender.StampMarketPrices(msg);
        if (msg.TempId.empty())
            msg.TempId = sender.NewTempId();
        // For a quantity of 300, a display of -1 (not set) and one of 500 both become 300, while 0
        // and 100 stay.
        if (msg.Display < 0 || msg.Display > msg.Qty)
            msg.Display = msg.Qty;
    } else if (!sender.CheckChangeRate(msg.RecordId, msg.OldClOrdId)) {
        return -37;
    }
    // Without the order connection nothing is recorded or sent, and the caller is told so.
    if (!gate.HasOrderConnection())
        return -16;
    if (!replace) {
        // Recorded before the send, so a send that fails below has to take the record out again
        // and clear the TempId handed back here.
        gate.AddSentOrder(msg);
        order.TempId = msg.TempId;
    }
    gate.StampSource(msg);
    msg.OriginHostName = msg.SourceHostName;
    msg.OriginIp = msg.SourceIp;
    // A frame the connection could not take never left: the order is not kept as pending, and the
    // caller hears it as offline.
    if (!gate.SendToServer(msg)) {
        if (!replace) {
            gate.ForgetSentOrder(msg);
            order.TempId.clear();
        }
        return -16;
    }
    return 0;
}

int COrderSubmitter::PrepareReplace(COrderProps& props, int recordId, const std::string& oldClOrdId) {
    COrderMsg& o = props.Order();
    o.RecordId = recordId;
    o.OldClOrdId = oldClOrdId;
    COrderMsg found;
    if (!host_.FindOpenOrder(recordId, oldClOrdId, o.Instrument, found))
        return -34;
    if (found.LvsQty <= 0 || (found.OrderFlags & 0x8) || found.Status == 1 || found.Status == 2)
        return -34;
    // The filled part stays filled: raising 300 with 100 left to 500 gives 500 - 300 + 100 = 300
    // to work. Lowering it to 200 gives 0, as 200 are filled, and is refused.
    const int leaves = o.Qty - found.Qty + found.LvsQty;
    // A new quantity at or below what has been filled would leave nothing (or less) to work.
    if (leaves <= 0)
        return -34;
    o.LvsQty = leaves;
    // Checks compares the new quantity with this one, so a replace that does not raise the size is
    // not refused by the soft limit.
    o.OldQty = found.Qty;
    o.OldAcct = found.Acct;
    o.OrderFlags = found.OrderFlags;
    o.OrderFlags2 = found.OrderFlags2;
    if (o.RecordId <= 0)
        o.RecordId = found.RecordId;
    return 0;
}

int COrderSubmitter::MaintGate(const std::string& key) const {
    if (!host_.IsApiEnabled())
        return -15;
    if (!(host_.Gate().PermWord(1) & 0x8))
        return kMaintNotPermitted;
    const std::string mine = host_.CallerKey();
    if (key.size() != mine.size() || key != mine)
        return kMaintWrongKey;
    return 0;
}

namespace {

bool Set(const COrderProps& p, const char* name) { return p.IsSet(OrderPropertyIndex(name)); }

template <class R>
void CopyShared(R& r, const COrderProps& props) {
    const COrderMsg& o = props.Order();
// The one name serves as the property's table name, through #f, and as a member of both r and o,
// so all three must be spelled alike. The macro expects props, r and o in scope and stays defined
// for the two sends below.
#define TVL_SET(f) \
    if (Set(props, #f)) \
        r.f = o.f;
    TVL_SET(Acct) TVL_SET(ClOrdId) TVL_SET(Side) TVL_SET(Sym) TVL_SET(Dest) TVL_SET(ExecBroker) TVL_SET(Qty)
    TVL_SET(LvsQty) TVL_SET(LmtPrice) TVL_SET(StpPrice) TVL_SET(PriceType) TVL_SET(Tif) TVL_SET(ExecInst)
    TVL_SET(AcctType) TVL_SET(Discretion) TVL_SET(PegDiff) TVL_SET(CommName) TVL_SET(LocateBroker)
    TVL_SET(Instrument)
}

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // Fourteen digits and the closing zero take 15 of the 16 bytes.
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
    return buf;
}

} // namespace

// Starts from the record the host fills and lays only the set properties over it, so one the
// client did not put keeps the order's own value instead of the order object's default.
int COrderSubmitter::SendOrderMaint(const COrderProps& props, const std::string& key, int recordId,
                                    const std::string& clOrdId) {
    if (const int g = MaintGate(key); g < 0)
        return g;
    COrderMaintRqstMsg r;
    // A correction of an order the cache does not hold would go out as a request of set fields only.
    if (!host_.FillOrderMaint(r, recordId, clOrdId))
        return -1;
    const COrderMsg& o = props.Order();
    CopyShared(r, props);
    TVL_SET(ListingExch) TVL_SET(MinQty) TVL_SET(Display) TVL_SET(RefreshQty) TVL_SET(User) TVL_SET(TrailAmt)
    TVL_SET(TrailInc)
    if (r.Tif == 'C') {
        r.Tif = 'D';
        r.Flags |= 0x80;
    } else if (r.Tif == 'N') {
        r.Tif = 'I';
        r.Flags |= 0x1;
        AddInst(r.ExecInst, '1');
    } else {
        // Clears what 'N' stands for in the filled record; a correction from 'N' to 'D' would
        // otherwise keep instruction 1 and 0x1.
        RemoveInst(r.ExecInst, '1');
        r.Flags &= ~0x1;
    }
    r.TifSeconds = r.Tif == '3' ? 180 : r.Tif == '5' ? 300 : 0;
    r.Status = 16;
    r.Action = 'C';
    r.CommRate = 0.0;
    r.CommType = 0;
    // Worked out after the copy, since LvsQty may be one the client set; the instrument below
    // likewise waits for the final symbol.
    r.Open = r.LvsQty > 0;
    r.Instrument = host_.Gate().GetInstrumentType(r.Sym, r.Instrument);
    // A correction the line cannot carry is refused as such, not reported as offline.
    if (!CanBeWritten(r))
        return kSubmitUnwritableText;
    return host_.SendMaint(r) ? 0 : -16;
}

int COrderSubmitter::SendTradeMaint(const COrderProps& props, const std::string& key, int orderRecordId,
                                    const std::string& clOrdId, int tradeRecordId, const std::string& action) {
    if (const int g = MaintGate(key); g < 0)
        return g;
    CTradeMaintRqstMsg r;
    if (!host_.FillTradeMaint(r, orderRecordId, clOrdId, tradeRecordId))
        return -1;
    const COrderMsg& o = props.Order();
    CopyShared(r, props);
    TVL_SET(PossDupe) TVL_SET(BatchId) TVL_SET(Underlying) TVL_SET(Maturity) TVL_SET(StrikePrice)
    TVL_SET(OpenClose) TVL_SET(PutCall) TVL_SET(CoverUncover) TVL_SET(Currency) TVL_SET(SettCurrency)
    TVL_SET(FutSettDate)
#undef TVL_SET
    if (Set(props, "Contra"))
        r.Contra = props.Contra();
    r.Action = action.empty() ? '\0' : action[0];
    r.Instrument = host_.Gate().GetInstrumentType(r.Sym, r.Instrument);
    r.Source = 'X';
    const std::string stamp = LocalStamp();
    r.OrderTime = stamp;
    r.TradeTime = stamp;
    // The execution price comes from the order object's LmtPrice without asking its set flag,
    // unlike the fields copied above.
    r.ExecPrice = o.LmtPrice;
    if (r.Action == 'A') {
        r.LmtPrice = o.LmtPrice;
        r.PriceType = 5;
        r.Tif = 'D';
        r.Flags |= 0x1000;
    }
    if (r.Side == 'C') {
        // 'C' goes out as 'B' with CoverQty taking the whole quantity: 200 gives Qty 200 and
        // CoverQty 200. The mark here is 0x400, not the 0x10000 an order gets in Checks.
        r.Side = 'B';
        r.CoverQty = r.Qty;
        r.Flags |= 0x400;
    }
    if (!CanBeWritten(r))
        return kSubmitUnwritableText;
    return host_.SendMaint(r) ? 0 : -16;
}

} // namespace tvl::automation
