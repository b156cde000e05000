// A line whose quantity, Mod or price cannot be read, or whose imported price is still empty, is
// not sent and is reported with the lines that had no quotes, never sent with a made-up value.
#include "addons/Bundlex/core/BasketSend.h"

#include "addons/Bundlex/core/BasketCalc.h"
#include "addons/shared/VbText.h"
#include "platform/automation/ResultCodes.h"

#include <cctype>
#include <optional>
#include <utility>

namespace tvl::bundlex {

namespace {
// Turns the checked rows of a basket into single orders for one button of a fixed table and
// collects what became of each. The table gives side, price type, fixed TIF and price column;
// SendBasket looks the button up, tests the request as a whole, then walks the rows, filling one
// order object per row and submitting it. A checked row ends in a list of the report or in the
// sent list, and an unanswered one in both. The caller's basketSeq and tradeSeq go into the order
// ids and are advanced here.
constexpr SendButton kButtons[kSendButtonCount] = {
    {"BUY BID", "BUY", 5, nullptr, kColBid},     {"BUY ASK", "BUY", 5, nullptr, kColAsk},
    {"BUY LAST", "BUY", 5, nullptr, kColLast},   {"BUY MKT", "B", 1, nullptr, -1},
    {"SELL BID", "S", 5, nullptr, kColBid},      {"SELL ASK", "S", 5, nullptr, kColAsk},
    {"SELL LAST", "S", 5, nullptr, kColLast},    {"SELL MKT", "S", 1, nullptr, -1},
    {"SHRT BID", "T", 5, nullptr, kColBid},      {"SHRT ASK", "T", 5, nullptr, kColAsk},
    {"SHRT LAST", "T", 5, nullptr, kColLast},    {"SHRT MKT", "T", 1, nullptr, -1},
    {"BUY MOC", "B", 2, nullptr, -1},            {"SELL MOC", "S", 2, nullptr, -1},
    {"SHRT MOC", "T", 2, nullptr, -1},           {"SHRT MOO", "T", 1, "O", -1},
    {"SELL MOO", "S", 1, "O", -1},               {"BUY MOO", "B", 1, "O", -1},
    {"BUY", "B", 5, nullptr, kColPrice},         {"SELL", "S", 5, nullptr, kColPrice},
    {"SHORT", "T", 5, nullptr, kColPrice}};

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The comparison is exact and case-sensitive, so the caller has to pass the upper-cased
// destination: "arca" would not match.
bool ReserveDest(const std::string& d) {
    for (const char* r : {"ARCA", "ATTN", "BRUT", "GNET", "INCA", "INET", "ISLD", "NASDAQ", "NOCI", "TRAC"})
        if (d == r)
            return true;
    return false;
}

// A quote cell counts as missing when it is empty or reads as 0, so a row still showing zeros is
// held back like one without quotes.
bool HasQuote(const StockRow& row, int col) {
    return !row.cells[col].empty() && addons::Val(row.cells[col]) != 0;
}
} // namespace

const SendButton& SendButtonAt(int index) { return kButtons[index]; }

// These indexes are positions in kButtons (3, 7 and 11 the MKT buttons, 12 to 14 MOC, 15 to 17
// MOO). Moving a table row without changing them would apply the quote test to the wrong buttons.
bool IsMarketButton(int index) { return index == 3 || index == 7 || (index >= 11 && index <= 17); }

std::string GetSubmitErrorStr(int code) { return automation::SubmitResultMessage(code); }

// Ignores case and outer spaces, so " please select ACCOUNT " matches. Text of spaces only is
// trimmed to nothing and fails on the length test, which also keeps the loop below within both
// strings.
bool IsAccountPrompt(const std::string& text) {
    const std::size_t from = text.find_first_not_of(' ');
    const std::string t = from == std::string::npos ? std::string() : text.substr(from, text.find_last_not_of(' ') - from + 1);
    const std::string p = kAccountPrompt;
    if (t.size() != p.size())
        return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(t[i])) != std::toupper(static_cast<unsigned char>(p[i])))
            return false;
    return true;
}

// The index must lie in 0 to 20, as the table is read without a range test. All stops return
// before an order is made and leave both sequence numbers untouched.
SendOutcome SendBasket(int index, const StockRows& rows, const SendInput& in, std::int32_t& basketSeq,
                       std::int16_t& tradeSeq, BasketOrders& orders, const std::function<bool()>& confirm) {
    using Stop = SendOutcome::Stop;
    SendOutcome out;
    if (rows.empty()) {
        out.stop = Stop::EmptyList;
        return out;
    }
    if (in.account.empty()) {
        out.stop = Stop::NoAccount;
        return out;
    }
    // The multiplier is only tested here; the quantity sent is the row's own, without multiplying
    // it again.
    if (!(addons::Val(in.multiplier) > 0)) {
        out.stop = Stop::BadMultiplier;
        return out;
    }
    // With beforeSending on, a missing confirm function counts as a refusal, so nothing goes out
    // unasked.
    if (in.beforeSending && !(confirm && confirm())) {
        out.stop = Stop::Declined;
        return out;
    }
    const SendButton& button = kButtons[index];
    // Built once before the number advances, so all orders of this click share it: basket "Tech"
    // with number 12 gives "Tech-12-/bskt".
    const std::string batchId = in.basketName + "-" + std::to_string(basketSeq) + "-/bskt";
    std::vector<std::string> notSent;
    std::vector<std::pair<std::string, int>> refused;
    std::vector<std::string> unsubmitted, unanswered;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StockRow& row = rows[i];
        if (!row.checked)
            continue;
        // An unreadable quantity leaves qty empty; the description then shows the cell's own text,
        // so the report names what was typed.
        const auto qty = addons::StrictLong(row.cells[kColTotQty], BasketLocale());
        const std::string dest = Upper(row.cells[kColDest]);
        const std::string description =
            row.cells[kColSymbol] + " " + (qty ? std::to_string(*qty) : row.cells[kColTotQty]) + " " + dest;
        auto order = orders.NewOrder();
        if (!order || !qty) {
            notSent.push_back(description);
            continue;
        }
        order->put_BatchId(batchId);
        order->put_Acct(Upper(in.account));
        order->put_Sym(row.cells[kColSymbol]);
        order->put_Qty(*qty);
        order->put_Dest(dest);
        // With a reserve quantity of 100, an order for 500 to ARCA displays 100, while one for 50
        // leaves Display unset.
        if (in.reserveEnabled && ReserveDest(order->get_Dest()) && order->get_Qty() >= in.reserveQuantity)
            order->put_Display(in.reserveQuantity);
        if (!IsMarketButton(index) &&
            (!HasQuote(row, kColBid) || !HasQuote(row, kColAsk) || !HasQuote(row, kColLast) || row.cells[kColTif].empty())) {
            notSent.push_back(description);
            continue;
        }
        // Mod is needed even by buttons without a price column: an unreadable one holds the row
        // back there too.
        const auto mod = addons::StrictNumber(row.cells[kColMod], BasketLocale());
        std::optional<double> price;
        if (button.priceCol >= 0)
            price = addons::StrictNumber(row.cells[button.priceCol], BasketLocale());
        // A line of the price buttons without an imported price shows none or 0: no limit to send.
        const bool noImported = button.priceCol == kColPrice && price && *price == 0;
        if (!mod || (button.priceCol >= 0 && !price) || noImported) {
            notSent.push_back(description);
            continue;
        }
        const std::string tif = button.tif ? button.tif : GetTifCode(row.cells[kColTif]);
        order->put_Tif(tif);
        order->put_PriceType(button.priceType);
        order->put_Side(button.side);
        double limit = 0;
        // A price of 25.10 with a Mod of -0.05 gives a limit of 25.05. Without a price column no
        // limit is put on the order and the sent record carries 0.
        if (price) {
            limit = *price + *mod;
            order->put_LmtPrice(limit);
        }
        const std::string acct = order->get_Acct();
        const std::string clOrdId =
            acct + "-" + in.todayYmd + "-" + std::to_string(basketSeq) + "-" + std::to_string(tradeSeq);
        order->put_ClOrdId(clOrdId);
        // The number is used up before the outcome is known, so a refused or unsubmitted order
        // never shares its id with the next row. Rows held back earlier consume none.
        tradeSeq = tradeSeq >= 9999 ? 1 : static_cast<std::int16_t>(tradeSeq + 1);
        // A property the workstation did not take would leave that field unset: no submission.
        if (const std::string failed = order->FailedPut(); !failed.empty()) {
            unsubmitted.push_back(description + ": " + failed);
            continue;
        }
        const int result = order->SubmitOrder();
        if (result == BasketOrder::kNoReply)
            unanswered.push_back(description + " (" + clOrdId + ")");
        // kNoReply is itself negative, so it has to be excluded by name or an unanswered order
        // would be listed as refused and lost from the sent list.
        if (result < 0 && result != BasketOrder::kNoReply)
            refused.emplace_back(description, result);
        else // an unanswered order may stand: kept, so its updates find it
            out.sent.push_back({clOrdId, acct, row.cells[kColSymbol], std::string(1, button.side[0]), dest, tif,
                                limit, *qty});
    }
    // The basket number moves on even when no row was sent, from 12 to 13 or from 99999 to 1, and
    // order numbers start again at 1 under the new one.
    basketSeq = basketSeq >= 99999 ? 1 : basketSeq + 1;
    tradeSeq = 1;
    if (!notSent.empty()) {
        out.report += "***** Orders Not Sent *****\r\n";
        for (const auto& d : notSent)
            out.report += d + "\r\n";
        out.report += "\r\n";
    }
    if (!refused.empty() || !unsubmitted.empty()) {
        out.report += "***** Submit Order Error *****\r\n";
        for (const auto& [d, code] : refused)
            out.report += d + ": " + GetSubmitErrorStr(code) + "\r\n";
        for (const auto& d : unsubmitted)
            out.report += d + "\r\n";
    }
    if (!unanswered.empty()) {
        if (!out.report.empty())
            out.report += "\r\n";
        out.report += "***** No Answer In Time (may have been sent) *****\r\n";
        for (const auto& d : unanswered)
            out.report += d + "\r\n";
    }
    return out;
}

} // namespace tvl::bundlex
