// The slicing window's three lists as plain rows of texts: slices, parent orders and quotes, with
// the few hidden facts (slicing dates, replacement ids) that the texts alone cannot carry.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvl::spandler {

// Columns of a slice row, 0 being the row's own text.
enum SliceCol : int {
    kSlice, kStatus, kSendTime, kSide, kTotalQty, kSliceQty, kSymbol, kOrdPrice, kMod, kAcct, kDest, kExpTime,
    kExpAction, kExecQty, kLvsQty, kRecId, kClOrdId, kParentOrderId, kParentRecordId, kFwdDesk, kCovered,
    kOpenClose, kStrike, kMaturity, kPutCall, kSliceColumns
};
// Columns of a parent row.
enum ParentCol : int {
    kPStatus, kPSymbol, kPSide, kPTotalQty, kPOrderPrice, kPDest, kPAcct, kPInterval, kPOrderId, kPExecQty,
    kPLvsQty, kPWorkingOrder, kParentColumns
};
enum QuoteCol : int { kQSymbol, kQBid, kQAsk, kQLast, kQuoteColumns };

struct SliceRow {
    std::string key;
    std::array<std::string, kSliceColumns> col;
    // Local midnight (seconds) of the days the send and expiry times belong to, so a slicing
    // dated tomorrow waits and one running past midnight still expires.
    std::int64_t sendDay = 0, expDay = 0;
    // The expiry action was taken: no second cancel or replacement while its update is on its way.
    bool expiryTaken = false;
    // The replacement order that took over the slice, and what the first order had executed.
    std::string replacementClOrdId;
    std::int32_t replacementRecId = 0, replacementExec = 0;
    std::int32_t firstRecId = 0, firstOrderExec = 0;
    // The price choice as entered ("Ord Price" later shows the working limit), for a "U" update.
    std::string priceChoice;
    // An unreadable time, quantity or modifier was reported; the tick skips the row from then on.
    bool badInputReported = false;
};

struct ParentRow {
    std::string key;
    std::array<std::string, kParentColumns> col;
};

struct QuoteRow {
    std::string key;
    std::array<std::string, kQuoteColumns> col;
};

struct SliceBook {
    std::vector<SliceRow> slices;
    std::vector<ParentRow> parents;
    std::vector<QuoteRow> quotes;

    SliceRow* FindSlice(const std::string& key);
    // The first quote row whose trimmed text equals the symbol.
    const QuoteRow* QuoteOf(const std::string& symbol) const;
    // The user's sort of the slice list on one column (texts compared as texts).
    void SortSlices(int column, bool descending);
};

std::string Trim(const std::string& s);
// "hh:mm:ss" of a time of day in seconds; a time of day read back (none when unreadable).
std::string TimeOfDayText(std::int64_t secondsOfDay);
std::optional<int> ReadTimeOfDay(const std::string& text);

} // namespace tvl::spandler
