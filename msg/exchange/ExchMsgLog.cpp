// CExchMsg::FormatLog: the exchange report as one line of log text ("BOT 100 IBM 50.25 ON 50.25 DAY
// (A1-7)"), worded by the reasons and, for rejects, by the kind of report.
#include <string>

#include "msg/exchange/ExchMsg.h"
#include "platform/core/Format.h"
#include "utility/convert/NumberText.h"
#include "utility/convert/OptionsSymDesc.h"
#include "utility/convert/OrderCodes.h"
#include "utility/convert/PriceText.h"
#include "utility/enums/OrderStatus.h"

namespace {

// The price texts of the log are written with ten significant digits.
std::string Price10(double v) { return ToString(v, true, 10); }

} // namespace

// Turns one exchange report into a single line of log text. FormatLog builds the line from left to
// right: instrument or duplicate prefix, free text, then the wording of the first reason that
// matches. FormatBasicInfo supplies the wording the branches share, from side and quantity to
// execution instructions, and its three flags choose between order and trade words, current and
// previous values, and executed and order quantity. Both methods only read the members, so the
// report must be filled in before the call.
std::string CExchMsg::FormatBasicInfo(bool orderView, bool current, bool execQty) const {
    const char* side = orderView ? OrderSideCodeToString(Side) : TradeSideCodeToString(Side);
    // execQty wins over current. With Qty 300, OldQty 500 and ExecQty 100 the result is 100 when
    // execQty is set, otherwise 300 for the current values and 500 for the previous ones.
    const int qty = execQty ? ExecQty : (current ? Qty : OldQty);
    const std::string sym = Instrument == 'O' ? OptionsSymDesc(Sym, Underlying, Maturity, StrikePrice, PutCall) : Sym;
    // The price always comes from the current members, also for the previous values.
    const std::string price =
        orderView ? ToString(static_cast<PriceTypes>(PriceType), LmtPrice, StpPrice, true, Discretion, PegDiff, ExecInst)
                  : Price10(ExecPrice);
    // The head ends in a blank, so the currency and the Tif text follow without a separator of
    // their own.
    std::string head = Format("%s %d %s %s ", side, qty, sym.c_str(), price.c_str());
    // An empty currency is treated like USD and not shown; "CAD" would put "CAD " before the Tif
    // text.
    if (!Currency.empty() && Currency != "USD")
        head += Currency + " ";
    head += TifCodeToString(current ? Tif : OldTif, 0, 0);
    const std::string& inst = current ? ExecInst : OldExecInst;
    if (!inst.empty())
        head += " " + ExecInstCodeToString(inst);
    return head;
}

// The order of the reason tests matters when a report carries several. Fix returns early with its
// own layout, OrderConfirm only adds a prefix and lets the later tests run, and of the rest only
// the first match is worded.
std::string CExchMsg::FormatLog(bool withIds) const {
    // The number is a parameter because some branches identify the old order. Acct "A1" and number
    // 7 give " (A1-7)", or " (A1-7-3)" when DbsNo is 3. The leading blank is included, and without
    // ids the result is empty, so callers append it unchecked.
    auto ids = [&](int seqNo) -> std::string {
        if (!withIds)
            return {};
        return DbsNo != 0 ? Format(" (%s-%d-%d)", Acct.c_str(), seqNo, DbsNo) : Format(" (%s-%d)", Acct.c_str(), seqNo);
    };
    auto blankIfAny = [](std::string& s) {
        if (!s.empty())
            s += ' ';
    };

    std::string line;
    switch (Instrument) {
    case 'B': line = "LOCATE: "; break;
    case 'F': line = "FUTURES: "; break;
    case 'X': line = "FOREX: "; break;
    default: break;
    }
    // This assigns instead of appending, so the duplicate mark takes the place of an instrument
    // prefix.
    if (PossDupe)
        line = "POSS DUPE";
    if (!Text.empty()) {
        blankIfAny(line);
        line += Text;
        // A text that already ends in a colon gets no second one: "HALTED" and "HALTED:" both give
        // "HALTED:".
        if (Text.back() != ':')
            line += ':';
    }

    if (IsReason(MsgReasons::Fix)) {
        blankIfAny(line);
        const std::string sym = OptionsSymDesc(Sym, Underlying, Maturity, StrikePrice, PutCall);
        // Zero offsets and an empty instruction are passed here, so Discretion, PegDiff and
        // ExecInst do not affect this price text, unlike the order price of a trade.
        const std::string price = ToString(static_cast<PriceTypes>(PriceType), LmtPrice, StpPrice, true, 0.0, 0.0, "");
        // ", Acct=": the original wording had a stray ")" before "Acct", a typo in a line for people.
        line += Format("%s %d %s %s LVS %d LastQty/Px=%d/%s, CumQty/AvgPx=%d/%s, Acct=%s, ClOrdId=%s, Orig=%s, Status=%s",
                       OrderSideCodeToString(Side), Qty, sym.c_str(), price.c_str(), LvsQty, ExecQty,
                       Price10(ExecPrice).c_str(), CumExecQty, ToString(AvgExecPrice, true, 15).c_str(), Acct.c_str(),
                       ClOrdId.c_str(), OldClOrdId.c_str(), ToString(static_cast<OrderStatus>(Status)));
        return line;
    }
    if (IsReason(MsgReasons::OrderConfirm)) {
        blankIfAny(line);
        line += "ORDER CONFIRM:";
    }
    blankIfAny(line);

    // Trade, BustedTrade and Corrected build their own wording; the other branches share this
    // text.
    const std::string current = FormatBasicInfo(true, true, false);
    if (IsReason(MsgReasons::Trade)) {
        const std::string sym =
            Instrument == 'O' ? OptionsSymDesc(Sym, Underlying, Maturity, StrikePrice, PutCall) : Sym;
        const std::string orderPrice =
            ToString(static_cast<PriceTypes>(PriceType), LmtPrice, StpPrice, true, Discretion, PegDiff, ExecInst);
        // A trade shows two prices, the execution price before ON and the order's price after it,
        // which FormatBasicInfo cannot do in one call.
        line += Format("%s %d %s %s ON %s ", TradeSideCodeToString(Side), ExecQty, sym.c_str(),
                       Price10(ExecPrice).c_str(), orderPrice.c_str());
        if (!Currency.empty() && Currency != "USD")
            line += Currency + " ";
        line += TifCodeToString(Tif, 0, 0);
        if (!ExecInst.empty())
            line += " " + ExecInstCodeToString(ExecInst);
        // A complete fill shows no LVS part; a fill that leaves 200 open adds " LVS 200".
        if (LvsQty > 0)
            line += Format(" LVS %d", LvsQty);
        line += ids(SeqNo);
    } else if (IsReason(MsgReasons::UrStpd)) {
        // The sign of GenericPrice selects the words: below zero gives "AT OPG ", 50.25 gives "AT
        // 50.25 ", and zero adds nothing.
        if (GenericPrice < 0.0)
            line += "AT OPG ";
        else if (GenericPrice > 0.0)
            line += "AT " + Price10(GenericPrice) + " ";
        line += current + ids(SeqNo);
    } else if (IsReason(MsgReasons::UrOut)) {
        line += current;
        if (UrOutQty > 0)
            line += Format(" UROUT %d", UrOutQty);
        if (LvsQty > 0)
            line += Format(" LVS %d", LvsQty);
        // The ids name OldSeqNo here, while the neighbouring branches name SeqNo.
        line += ids(OldSeqNo);
    } else if (IsReason(MsgReasons::Tltc)) {
        line += "CXL " + current + ids(SeqNo);
    } else if (IsReason(MsgReasons::BustedTrade)) {
        line += FormatBasicInfo(false, true, true) + ids(SeqNo);
    } else if (IsReason(MsgReasons::Reject)) {
        switch (static_cast<ExchMsgTypes>(ExchMsgType)) {
        case ExchMsgTypes::StatusRejectCxl: line += "CXL " + current + ids(SeqNo); break;
        // LVS is printed here even when it is 0, unlike in the trade and UrOut branches.
        case ExchMsgTypes::StatusRejectCxlLvs: line += "CXL " + current + Format(" LVS %d", LvsQty) + ids(SeqNo); break;
        // Both orders are shown: the current one with SeqNo, then the previous quantity, Tif and
        // instructions with OldSeqNo.
        case ExchMsgTypes::StatusRejectCxlReplace:
            line += current + ids(SeqNo) + "CXL " + FormatBasicInfo(true, false, false) + ids(OldSeqNo);
            break;
        default: line += current + ids(SeqNo); break;
        }
    } else if (IsReason(MsgReasons::Corrected)) {
        // The order's side and price are combined with the executed quantity, and GenericPrice is
        // printed even when it is zero.
        line += Price10(GenericPrice) + " " + FormatBasicInfo(true, true, true) + ids(SeqNo);
    } else {
        if (GenericPrice > 0.0)
            line += Price10(GenericPrice) + " ";
        line += current + ids(SeqNo);
    }
    return line;
}
