// A refused or unpriced replacement leaves its old order working and counted open; a replacement's
// trade number skips every number the basket already carries today, so no client order id repeats.
#include "addons/Bundlex/core/BasketModify.h"

#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace tvl::bundlex {

namespace {

// A replacement's ledger line is dated the day its trade number was drawn from (the day the numbers
// are counted by, "yyyymmdd"), at the time of day it is written: a replacement sent across midnight
// is found again among that day's numbers.
std::tm LedgerStamp(const std::string& ymd) {
    const std::time_t t = std::time(nullptr);
    std::tm now{};
    localtime_r(&t, &now);
    // stoi throws on text without digits, so only eight digits are taken apart; otherwise today's
    // date stays. tm counts years from 1900 and months from 0: "20240305" sets 124, 2 and 5. The
    // weekday and day-of-year fields are not adjusted.
    if (ymd.size() == 8 && std::all_of(ymd.begin(), ymd.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        now.tm_year = std::stoi(ymd.substr(0, 4)) - 1900;
        now.tm_mon = std::stoi(ymd.substr(4, 2)) - 1;
        now.tm_mday = std::stoi(ymd.substr(6, 2));
    }
    return now;
}

std::string LedgerDate(const std::string& ymd) {
    return ymd.size() == 8 ? ymd.substr(0, 4) + "-" + ymd.substr(4, 2) + "-" + ymd.substr(6, 2) : ymd;
}

// Text whose number does not fit a Long gives 0 instead of an error.
std::int32_t LineNumber(const std::string& text) {
    return addons::ToLong(addons::Val(text)).value_or(0);
}

std::string Describe(const std::string& sym, std::int32_t qty, const std::string& dest) {
    return sym + " " + std::to_string(qty) + " " + dest;
}

} // namespace

// Numbers run from 1 to 9999 and then start again at 1; 0 is never handed out.
std::int32_t NextTradeNumber(std::int32_t t) { return t >= 9999 ? 1 : t + 1; }

// The trade number is what follows the last dash, because the account in front may hold dashes
// itself: "AB-1-20240305-7-12" gives 12. An id without a dash is read whole.
std::int32_t TradeNumberOf(const std::string& clOrdId) {
    const std::size_t dash = clOrdId.rfind('-');
    const double v = addons::Val(dash == std::string::npos ? clOrdId : clOrdId.substr(dash + 1));
    return addons::ToLong(v).value_or(0);
}

// Joins three sources, since none is sure to know every number: the tracked orders, the numbers
// handed out in this run, and the day's ledger if one is set. issued_ matters for basket
// replacements, which OnModifyBasketSend sends without writing a ledger line.
std::set<std::int32_t> BasketModify::UsedNumbers(std::int32_t seq) const {
    std::set<std::int32_t> used;
    for (const auto& o : tracker_.g_cOrderUpdates)
        if (o->m_nSeqNum == seq)
            used.insert(TradeNumberOf(o->m_strClOrderId));
    for (const auto& [s, t] : issued_)
        if (s == seq)
            used.insert(t);
    if (ledger) {
        try {
            for (const auto& row : ledger->OrdersOfDay(LedgerDate(todayYmd), seq))
                used.insert(TradeNumberOf(row.clOrdId));
        } catch (const addons::AddonError&) {
            // Without the ledger the tracked orders and this run's replacements still count.
        }
    }
    return used;
}

// Steps on from t until a number is unused: 12 with 12 and 13 taken gives 14. The bound is more
// than one full round of 9999, so the loop ends even when every number is taken.
std::int32_t BasketModify::FreeNumber(std::int32_t t, const std::set<std::int32_t>& used) const {
    for (int i = 0; i <= 10000 && used.count(t); ++i)
        t = NextTradeNumber(t);
    return t;
}

std::optional<double> BasketModify::PriceFor(const std::string& type, const std::string& sym) const {
    const PriceMap* m = type == "Bid" ? bids : type == "Ask" ? asks : type == "Last" ? lasts : nullptr;
    if (!m)
        return std::nullopt;
    const auto it = m->find(sym);
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // prices. Callers read nullopt as "do not send".
    if (it == m->end() || !(it->second > 0))
        return std::nullopt;
    return it->second;
}

// Handles the basket's open orders one at a time: build a replacement for the open quantity,
// submit it, and cancel the old order only once the new one is accepted. A failure on one order is
// noted and the loop goes on, so a basket can end up partly replaced. An unknown basket number
// returns without a message.
void BasketModify::OnModifyBasketSend(SentBaskets& baskets, const std::string& numberText, const std::string& name,
                                      double fChangeToMod, const std::string& strChangeToType) {
    const std::int32_t n = LineNumber(numberText);
    OrderRow* row = baskets.Row(n);
    if (!row)
        return;
    std::vector<OrderUpdate*> open;
    for (OrderUpdate* o : row->m_cOrders)
        if (o->m_nLvsQuantity > 0)
            open.push_back(o);
    // A count that lags behind a cancel just sent finds nothing to replace: told the same way.
    if (row->m_nOpenOrders == 0 || open.empty()) {
        ask_.Warn(kTextNothingToModify, kTitleNoOpenOrders);
        return;
    }
    // The question is asked only when BeforeChange is set; a no leaves before any order is built.
    if (BeforeChange && !ask_.AskYesNo(kTextAskModify + std::to_string(n), kTitleAskModify))
        return;
    std::int32_t t = 0;
    // Looks at all the row's orders, closed ones too, and starts above the highest: 3, 12 and 7
    // give 13. FreeNumber then skips numbers that only the other sources know.
    for (const OrderUpdate* o : row->m_cOrders)
        t = std::max(t, TradeNumberOf(o->m_strClOrderId));
    t = t + 1;
    // Gathered once for the whole run; the loop adds each number it draws, so later orders see it.
    std::set<std::int32_t> used = UsedNumbers(n);
    const bool market = strChangeToType == "Market";
    std::vector<std::string> unpriced, refused;
    for (OrderUpdate* o : open) {
        std::optional<double> price;
        if (!market) {
            price = PriceFor(strChangeToType, o->m_strSymbol);
            // An order without a usable price is skipped before a number is drawn, and its old
            // order is not touched.
            if (!price) {
                unpriced.push_back(Describe(o->m_strSymbol, o->m_nLvsQuantity, o->m_strDestination));
                continue;
            }
        }
        auto order = orders_.NewOrder();
        if (!order) {
            refused.push_back(Describe(o->m_strSymbol, o->m_nLvsQuantity, o->m_strDestination) + ": " +
                              GetSubmitErrorStr(-16));
            continue;
        }
        order->put_Acct(o->m_strAccount);
        order->put_Sym(o->m_strSymbol);
        // Only the open part is replaced: of 1000 sent with 600 filled, the new order is for 400.
        order->put_Qty(o->m_nLvsQuantity);
        order->put_Dest(o->m_strDestination);
        order->put_Side(o->m_strSide);
        order->put_BatchId(name + "-" + std::to_string(n) + "-/bskt");
        t = FreeNumber(t, used);
        // Reserved before submission, so a number stays used even if the order is refused or gets
        // no answer. used covers this loop, issued_ later calls.
        used.insert(t);
        issued_.insert({n, t});
        // The account is read back from the order, so the id starts with what the order really
        // holds, as in "ACC1-20240305-7-13".
        order->put_ClOrdId(order->get_Acct() + "-" + todayYmd + "-" + std::to_string(n) + "-" + std::to_string(t));
        if (market) {
            order->put_PriceType(1);
            order->put_Tif("D");
        } else {
            order->put_PriceType(5);
            // The change is added as it is, so a negative one lowers the limit: a bid of 25.10
            // with -0.05 gives 25.05.
            order->put_LmtPrice(*price + fChangeToMod);
            order->put_Tif(o->m_strTif);
        }
        // Asked after all the puts and before SubmitOrder, so an order with a field that failed is
        // never sent.
        if (const std::string failed = order->FailedPut(); !failed.empty()) {
            refused.push_back(Describe(o->m_strSymbol, o->m_nLvsQuantity, o->m_strDestination) + ": " + failed);
            t = NextTradeNumber(t);
            continue;
        }
        const int submitted = order->SubmitOrder();
        // Narrowing keeps only the low 16 bits, so kNoReply is compared with the full int first
        // and only then is the sign taken as the verdict.
        const auto result = static_cast<std::int16_t>(submitted);
        if (submitted == BasketOrder::kNoReply) {
            // The new order may stand or not: the old one is left working for the trader to judge.
            refused.push_back(Describe(o->m_strSymbol, o->m_nLvsQuantity, o->m_strDestination) + ": " + kTextNoAnswer);
        } else if (result < 0) {
            refused.push_back(Describe(o->m_strSymbol, order->get_Qty(), order->get_Dest()) + ": " +
                              GetSubmitErrorStr(result));
        } else {
            // Counted closed only now: a refusal leaves the old order working and open.
            o->m_nLvsQuantity = 0;
            // The old order is named by its record id; the client order id is left empty.
            cancels_.CancelOrder(o->m_strAccount, o->m_nOrderRecordId, "");
        }
        t = NextTradeNumber(t);
    }
    std::string report;
    if (!unpriced.empty()) {
        report += std::string(kTextNoPriceHeader) + "\r\n";
        for (const auto& l : unpriced)
            report += l + "\r\n";
        report += "\r\n";
    }
    if (!refused.empty()) {
        report += "***** Submit Order Error *****\r\n";
        for (const auto& l : refused)
            report += l + "\r\n";
    }
    // Everything is told in one box after the loop, so no box holds up the orders still to be
    // sent.
    if (!report.empty())
        ask_.Warn(report, kTitleSubmitError);
}

// Replaces a single order, starting from its ledger row instead of a basket row. Every return
// before SubmitOrder leaves the old order as it was. After an accepted or unanswered submission
// the new order is written to the ledger, whether or not the old one was cancelled.
void BasketModify::OnModifyOrderSend(BasketDb& db, double fChangeToMod, const std::string& strChangeToType,
                                     std::int32_t nBasketSeq, const std::string& strClOrderId, std::int32_t nRecId) {
    const std::string date = LedgerDate(todayYmd);
    std::vector<BasketDb::LedgerOrder> today;
    std::optional<BasketDb::LedgerOrder> row;
    try {
        today = db.OrdersOfDay(date, nBasketSeq);
        // A basket without ledger rows today ends silently; only an id missing among existing rows
        // is reported.
        if (today.empty())
            return;
        row = db.OrderOfDay(date, strClOrderId);
    } catch (const addons::AddonError& e) {
        ask_.Warn(e.Text(), "Database Error.");
        return;
    }
    if (!row) {
        ask_.Warn(kTextOrderNotInLedger, "");
        return;
    }
    // The ledger keeps the quantity as sent; the tracked order knows what is still open.
    const OrderUpdate* tracked = nRecId != 0 ? tracker_.Find(nRecId) : nullptr;
    // With no record id, or one the tracker does not know, the order is looked up by client order
    // id; if several match, the last one counts.
    if (!tracked)
        for (const auto& o : tracker_.g_cOrderUpdates)
            if (o->m_strClOrderId == strClOrderId)
                tracked = o.get();
    // The ledger's quantity is used only when the order is not tracked at all.
    const std::int32_t qty = tracked ? tracked->m_nLvsQuantity : row->lvsQty;
    if (qty <= 0) {
        ask_.Warn(kTextOrderNotOpen, "");
        return;
    }
    // The account as stored: an account may itself hold a dash.
    const std::string account = row->acct.empty() ? strClOrderId.substr(0, strClOrderId.find('-')) : row->acct;
    // Only "Bid" and "Ask" need a price here; any other type takes the branch with price type 1
    // and no limit.
    const bool limit = strChangeToType == "Bid" || strChangeToType == "Ask";
    std::optional<double> price;
    if (limit) {
        price = PriceFor(strChangeToType, row->sym);
        if (!price) {
            ask_.Warn(std::string(kTextNoPriceHeader) + "\r\n" + Describe(row->sym, qty, row->dest) + "\r\n",
                      kTitleSubmitError);
            return;
        }
    }
    std::int32_t c = 0;
    for (const auto& r : today)
        c = std::max(c, TradeNumberOf(r.clOrdId));
    std::set<std::int32_t> used = UsedNumbers(nBasketSeq);
    // UsedNumbers reads through the ledger member, which may be unset or fail, so the rows already
    // read from db are added as well.
    for (const auto& r : today)
        used.insert(TradeNumberOf(r.clOrdId));
    const std::int32_t t = FreeNumber(c + 1, used);
    auto order = orders_.NewOrder();
    if (!order) {
        ask_.Warn("***** Submit Order Error *****\r\n" + Describe(row->sym, qty, row->dest) + ": " + GetSubmitErrorStr(-16),
                  kTitleSubmitError);
        return;
    }
    order->put_Acct(account);
    order->put_Sym(row->sym);
    order->put_Qty(qty);
    order->put_Dest(row->dest);
    order->put_Side(row->side);
    order->put_BatchId(row->basketName + "-" + std::to_string(nBasketSeq) + "-/bskt");
    const std::string acct = order->get_Acct();
    const std::string clOrdId = acct + "-" + todayYmd + "-" + std::to_string(nBasketSeq) + "-" + std::to_string(t);
    order->put_ClOrdId(clOrdId);
    // Recorded before the outcome is known, so a second try after a refusal draws another number.
    issued_.insert({nBasketSeq, t});
    // Kept apart from the order because the ledger line needs them too: without a limit it is
    // stored with "D" and price 0.
    std::string tif = "D";
    double lmt = 0;
    if (limit) {
        lmt = *price + fChangeToMod;
        tif = row->tif;
        order->put_PriceType(5);
        order->put_LmtPrice(lmt);
        order->put_Tif(tif);
    } else {
        order->put_PriceType(1);
        order->put_Tif(tif);
    }
    if (const std::string failed = order->FailedPut(); !failed.empty()) {
        ask_.Warn("***** Submit Order Error *****\r\n" + Describe(row->sym, qty, row->dest) + ": " + failed + "\r\n",
                  kTitleSubmitError);
        return;
    }
    const int submitted = order->SubmitOrder();
    const auto result = static_cast<std::int16_t>(submitted);
    const bool unanswered = submitted == BasketOrder::kNoReply;
    // The missing answer is ruled out first, so it cannot be reported as a refusal and return
    // before the ledger line is written.
    if (!unanswered && result < 0) {
        ask_.Warn("***** Submit Order Error *****\r\n" + Describe(row->sym, order->get_Qty(), order->get_Dest()) + ": " +
                      GetSubmitErrorStr(result) + "\r\n",
                  kTitleSubmitError);
        return;
    }
    if (unanswered) {
        // The new order may stand: it goes into the ledger so its updates find it, and the old one
        // is left working for the trader to judge.
        ask_.Warn("***** Submit Order Error *****\r\n" + Describe(row->sym, qty, row->dest) + ": " + kTextNoAnswer + "\r\n",
                  kTitleSubmitError);
    } else if (nRecId != 0) {
        cancels_.CancelOrder(account, nRecId, "");
    } else {
        // Without a record id the client order id names the order to cancel, with 0 in the
        // record's place.
        cancels_.CancelOrder(account, 0, strClOrderId);
    }
    // The old order goes only once its replacement was accepted (above).
    try {
        // The stamp carries the day in todayYmd, the same day OrdersOfDay is asked for, so the
        // next modify finds this row. By now the order has been submitted, so a failed write is
        // only reported and nothing is taken back.
        db.AddOrderToDb(clOrdId, nBasketSeq, acct, row->sym, row->side, order->get_Dest(), static_cast<float>(lmt),
                        order->get_Qty(), row->basketName, tif, LedgerStamp(todayYmd));
    } catch (const addons::AddonError& e) {
        ask_.Warn(e.Text(), "Database Error.");
    }
}

// Works in two passes: quantities are zeroed and the accounts and ids copied first, then the
// cancels go out from the copies. No OrderUpdate pointer is used once the first cancel is sent, so
// a change to the tracked orders during a cancel cannot upset the loop.
void BasketModify::CancelOrders(const std::vector<OrderUpdate*>& open) {
    std::vector<std::pair<std::string, std::int32_t>> noted;
    for (OrderUpdate* o : open) {
        o->m_nLvsQuantity = 0;
        noted.emplace_back(o->m_strAccount, o->m_nOrderRecordId);
    }
    for (const auto& [acct, rec] : noted)
        cancels_.CancelOrder(acct, rec, "");
}

void BasketModify::CancelSelected(const std::string& numberText, const std::string& name) {
    const std::int32_t n = LineNumber(numberText);
    std::vector<OrderUpdate*> open;
    // Name and number must both match, so another basket with the same name but a different number
    // keeps its orders.
    for (const auto& o : tracker_.g_cOrderUpdates)
        if (o->m_strBasketName == name && o->m_nSeqNum == n && o->m_nLvsQuantity > 0)
            open.push_back(o.get());
    if (open.empty()) {
        ask_.Warn(kTextNoOpenInBasket, kTitleNoOpenOrders);
        return;
    }
    if (BeforeCancel && !ask_.AskYesNo(kTextAskCancel + std::to_string(n), kTitleAskCancel))
        return;
    CancelOrders(open);
}

// Takes every tracked order with an open quantity, whatever basket it belongs to.
void BasketModify::CancelAll() {
    std::vector<OrderUpdate*> open;
    for (const auto& o : tracker_.g_cOrderUpdates)
        if (o->m_nLvsQuantity > 0)
            open.push_back(o.get());
    if (open.empty()) {
        ask_.Warn(kTextNoOpenBaskets, kTitleNoOpenOrders);
        return;
    }
    // Asked after the empty check, so the trader is not asked to confirm a cancel that has nothing
    // to act on.
    if (BeforeCancel && !ask_.AskYesNo(kTextAskCancelAll, kTitleAskCancelAll))
        return;
    CancelOrders(open);
}

} // namespace tvl::bundlex
