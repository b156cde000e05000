// COrderMsg::FormatLog: the order as one line of log text ("BUY 100 XYZ 25.5 DAY (ABCD, A1-7)"),
// built from the request kind in the reasons, the instrument and the order's terms.
#include <string>
#include <string_view>

#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/OptionsSymDesc.h"
#include "utility/convert/OrderCodes.h"
#include "utility/convert/PriceText.h"

namespace {

// Turns an order into one line of log text without changing the order. The pieces shared by
// several request kinds (route, side, symbol, price, tail and ids) are prepared first, then the
// line grows from left to right: prefixes, the body chosen by GetRequestKind, and the locate and
// AOE notes. Blanks are part of the pieces themselves, so a piece that is moved or dropped takes
// its spacing with it.
constexpr int kOrderFlagLocated = 0x2;
constexpr int kOrderFlagAoe = 0x4000;
constexpr int kOrderFlagCover = 0x10000;
constexpr int kOrderFlags2Complex = 0x8;

// A blank and the word, when the word is not empty.
void AppendWord(std::string& line, std::string_view word) {
    if (word.empty())
        return;
    line += ' ';
    line += word;
}

} // namespace

std::string COrderMsg::FormatLog(bool withIds) const {
    const bool options = Instrument == 'O';
    const bool complex = (OrderFlags2 & kOrderFlags2Complex) != 0;
    // The route is Dest alone, or Dest and ExecBroker joined by a dash: ABCD and EF give
    // "ABCD-EF".
    std::string route = Dest;
    if (!ExecBroker.empty()) {
        route += '-';
        route += ExecBroker;
    }
    const std::string sideText = OrderSideCodeToString(Side);
    // A single option is spelled out from its contract terms. A complex order keeps plain Sym, as
    // its contracts are in the legs.
    const std::string symText =
        options && !complex ? OptionsSymDesc(Sym, Underlying, Maturity, StrikePrice, PutCall) : Sym;
    // For options the peg difference and both trail amounts are passed as 0.0, whatever the
    // members hold.
    const std::string priceText =
        ToString(static_cast<PriceTypes>(PriceType), LmtPrice, StpPrice, true, Discretion, options ? 0.0 : PegDiff,
                 ExecInst, OrderFlags, options ? 0.0 : TrailAmt, options ? 0.0 : TrailInc, 0.0);

    // Starts with the blank that parts it from the price, because the bodies append the tail
    // directly. Currency EUR with a day order gives " EUR DAY"; USD or no currency gives " DAY".
    std::string tail = " ";
    if (!Currency.empty() && Currency != "USD") {
        tail += Currency;
        tail += ' ';
    }
    tail += TifCodeToString(Tif, OrderFlags, 0);
    AppendWord(tail, GoodTilDate);
    // Letters that have no word (a peg's P or R) still leave their blank: the line is the order's
    // terms as written, not tidied.
    if (!ExecInst.empty())
        tail += ' ' + ExecInstCodeToString(ExecInst);

    // Acct A1, SeqNo 7 and DbsNo 0 give "A1-7" after the route; DbsNo 2 makes it "A1-7-2".
    const std::string ids = DbsNo != 0 ? Format(" (%s, %s-%d-%d)", route.c_str(), Acct.c_str(), SeqNo, DbsNo)
                                       : Format(" (%s, %s-%d)", route.c_str(), Acct.c_str(), SeqNo);
    // "%s %d %s %s" of side, a quantity, symbol and price: the core of every body.
    auto terms = [&](int qty, const std::string& price) {
        return Format("%s %d %s %s", sideText.c_str(), qty, symText.c_str(), price.c_str());
    };

    std::string line;
    if (!BasketName.empty())
        line += "BASKET: ";
    // Other instruments, and options that are not complex, get no prefix.
    switch (Instrument) {
    case 'B': line += "LOCATE: "; break;
    case 'F': line += "FUTURES: "; break;
    case 'O':
        if (complex)
            line += "COMPLEX OPT: ";
        break;
    case 'X': line += "FOREX: "; break;
    default: break;
    }
    if (PossDupe)
        line += "POSS DUPE ";
    if (Source == 'I')
        line += "OCO ";
    if (IsWashTrades())
        line += "WASH TRADES: ";

    // With no request kind among the reasons this yields Unknown, and the line holds only its
    // prefixes and closing notes.
    switch (GetRequestKind()) {
    case MsgReasons::Create:
        if (options) {
            line += terms(Qty, priceText);
        } else {
            // The word carries its own blanks, so a flagged buy reads "BUY COVER 100 XYZ". Other
            // sides ignore the flag.
            const char* cover = Side == 'B' && (OrderFlags & kOrderFlagCover) != 0 ? " COVER " : " ";
            line += Format("%s%s%d %s %s", sideText.c_str(), cover, Qty, Sym.c_str(), priceText.c_str());
        }
        line += tail;
        if (complex)
            line += Format(" (%d LEGS)", LegList.GetCount());
        if (withIds)
            line += ids;
        break;
    case MsgReasons::Cancel:
        line += "CXL ";
        line += terms(Qty, priceText);
        line += tail;
        // A cancel shows its own SeqNo and, after RE, the number of the order it cancels.
        if (withIds)
            line += Format(" (%s, %s %d, RE %d)", route.c_str(), OldAcct.c_str(), SeqNo, OldSeqNo);
        break;
    case MsgReasons::Status:
        line += "REPORT STATUS ";
        line += terms(Qty, priceText);
        line += tail;
        if (withIds)
            line += ids;
        break;
    case MsgReasons::Replace:
    // New terms come first, the replaced ones after CXL: "BUY 200 XYZ 25.5 DAY (ABCD, A1-8) CXL
    // BUY 100 XYZ 25.5 DAY (A1-7)". Side and symbol are the same in both halves, since terms takes
    // only quantity and price as arguments.
    case MsgReasons::QtyReduction: {
        const std::string oldPriceText =
            ToString(static_cast<PriceTypes>(OldPriceType), OldLmtPrice, OldStpPrice, true, OldDiscretion, OldPegDiff,
                     OldExecInst, OrderFlags, OldTrailAmt, OldTrailInc, 0.0);
        line += terms(Qty, priceText);
        line += tail;
        line += ids;
        line += " CXL ";
        line += terms(OldQty, oldPriceText);
        AppendWord(line, TifCodeToString(OldTif, OrderFlags, 0));
        AppendWord(line, OldGoodTilDate);
        if (!OldExecInst.empty())
            line += ' ' + ExecInstCodeToString(OldExecInst);
        line += DbsNo != 0 ? Format(" (%s-%d-%d)", OldAcct.c_str(), OldSeqNo, DbsNo)
                           : Format(" (%s-%d)", OldAcct.c_str(), OldSeqNo);
        break;
    }
    default: break;
    }

    if ((OrderFlags & kOrderFlagLocated) != 0) {
        line += " (LOCATED: ";
        line += LocateBroker;
        // Without a positive quantity only the broker is named, and LocateTime is left out too.
        if (LocateQty > 0)
            line += Format(" %d SHARES %s", LocateQty, ToTimeDisplay(LocateTime).c_str());
        line += ")";
    }
    if ((OrderFlags & kOrderFlagAoe) != 0) {
        line += " (AOE-";
        line += Strategy;
        line += ")";
    }
    return line;
}
