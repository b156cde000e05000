// The slicing window's engine without a widget: Send turns the entry panel into a parent order and
// its slices, the 500 ms tick sends and expires them, order updates track them, menus cancel them.
#pragma once
#include "addons/Spandler/core/EntryPanel.h"
#include "addons/Spandler/core/SliceBook.h"
#include "addons/shared/HashTable.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tvl::spandler {

// One order as the engine hands it to the workstation's order object.
struct OrderTicket {
    std::string acct, sym, dest, tif = "D", side, clOrdId, instrument;
    std::int32_t qty = 0;
    int priceType = 1; // 1 market, 5 limit
    std::optional<double> lmtPrice;
    bool option = false;
    std::string underlying, maturity, openClose, putCall, coverUncover;
    double strike = 0;
    std::int32_t parentRecordId = 0;
    std::vector<int> flags; // bits set with put_OrderFlags, in order
};

// The order table's row of a sent order, besides the ticket.
struct SentOrder {
    std::string expTime, expAction, priceText;
    float modifier = 0;
    std::int32_t parentOrderNumber = 0;
};

// The fields of an order update the tracking reads.
struct OrderUpdate {
    std::string clOrdId, orderTime;
    int status = 0;
    std::int32_t recordId = 0, cumExec = 0, lvs = 0;
    double lmtPrice = 0, avgPrice = 0;
};

enum class Box { Plain, Error };

// What the engine asks of the window and the workstation.
struct SliceHost {
    // Local time as seconds since the epoch (the local offset added), so a day is 86400 of them.
    std::function<std::int64_t()> now;
    // SubmitOrder's result; kCallFailed (with the words in error) when the call itself failed.
    static constexpr int kCallFailed = INT_MIN;
    // The call went out but its answer did not come in time: the order may stand in the workstation.
    static constexpr int kNoReply = INT_MIN + 1;
    std::function<int(const OrderTicket&, std::string* error)> submit;
    std::function<void(const std::string& acct, std::int32_t recordId)> cancel;
    std::function<void(const std::string& text, const std::string& title, Box box)> message;
    std::function<void(const OrderTicket&, const SentOrder&)> recordSent;
    std::function<void(const OrderUpdate&, const std::string& orderTime)> recordUpdate;
    std::function<bool(const std::string& symbol, const std::string& cls)> registerQuote;
    // May throw addons::AddonError, which ends Send with nothing built.
    std::function<void(const std::string& line)> writeLog;
    std::function<void(std::int16_t seq)> storeSeq;
    std::function<void(std::int16_t parentSeq)> storeParentSeq;
};

// Which field a refused Send gives the focus to (empty for none).
struct SendResult {
    bool sent = false;
    std::string focus;
};

class SliceEngine {
public:
    SliceHost host;
    SliceBook book;
    std::int16_t seqNum = 1, parentSeqNum = 1;
    bool ignoreTotalQty = false;
    // The clock label's text after the last tick.
    std::string clock;

    // "Send" of the entry panel: the checks, the log line, the quote row, the parent and its slices.
    SendResult Send(EntryPanel& panel);

    // One tick of the 500 ms timer: clock, expiry pass, send pass, interval-0 pass.
    void Tick();

    // An order update from the workstation, and the parent roll-up.
    void OnOrderUpdate(const OrderUpdate& u);
    // The server refused a sent order outright (no update of it comes): its slice is "Rejected"
    // with nothing left, and its parent keeps waiting as after a rejecting update.
    void OnOrderReject(const std::string& clOrdId);
    void RefreshParentOrders();

    // Quote events by symbol as registered; a snapshot writes every price, an update only those above 0.
    void OnQuote(const std::string& symbol, double bid, double ask, double last, bool snapshot);

    // The slice and parent menus' commands; a key that names no row does nothing.
    // Deleting removes the row whatever its status and cancels nothing (false when no row has the key).
    bool DeleteSlice(const std::string& key);
    void DeleteAllPendingSlices();
    void CancelSliceOrder(const std::string& key);
    void CancelAllOpenOrders();
    void CancelParentOrder(const std::string& parentKey);
    void CancelAllOrders();

    // The text ShowSubmitError shows for a refused submission, and its title.
    static std::pair<std::string, std::string> SubmitErrorText(int code, const OrderTicket& t);

private:
    void SendSlice(std::size_t index);
    void ExpireSlice(std::size_t index);
    void SendError(int number, const std::string& description);
    void NoAnswer(const OrderTicket& t);
    void ReportBadInput(SliceRow& row, const std::string& what);
    void AdvanceSeq();
    void SetWorking(const std::string& parentId, const char* value);
    std::string DateText(bool withTime) const;
    bool CancelRow(SliceRow& row);
    // Submits under way, and the last update each heard before its order was in the order table:
    // a fill can come while the call still waits, and the table gets it once the order is there.
    void Submitting(const std::string& clOrdId);
    void Recorded(const std::string& clOrdId);
    std::map<std::string, std::optional<OrderUpdate>> unrecorded_;
    std::vector<std::string> registered_;
    // Symbol index: the registered quote symbol to its 1-based quote row.
    addons::HashTable symbolIndex_;
};

} // namespace tvl::spandler
