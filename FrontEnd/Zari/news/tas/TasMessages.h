// The time and sales window's wire side: prints read from pushed quotes and stored records, and
// the description, print, history-page and list requests it sends.
#pragma once
#include "FrontEnd/Zari/news/tas/TasTypes.h"

#include <memory>
#include <string>
#include <vector>

class CQuoteItem;
class CQuoteMsg;
class CQuoteRplyMsg;
class CQuoteRqstMsg;

namespace tvl::tas {

// The quote's print-position digit, its best-bid-and-offer side ('B', 'A', 'X') and its trade
// condition travel in the tick word's state bits, its side bits and its condition code.
TasPrint PrintOfQuote(const CQuoteMsg& msg);
// A stored record: its time texts, and the paging key (seconds of the day of its time, its id in
// the record's fourth carried text).
TasPrint PrintOfItem(const CQuoteItem& item);
std::vector<TasPrint> PrintsOfReply(CQuoteRplyMsg& reply);

// RqstId of the description request.
constexpr int kDescriptionRqstId = -2;

// The description request: a snapshot of the symbol's quote under "-QUOTES-" (it registers
// nothing, so its clean-up can never touch the print subscription).
std::unique_ptr<CQuoteRqstMsg> DescriptionRequest(const std::string& root, const std::string& suffixText);

// The print request of single-symbol mode. history: the view is in history mode; time the chosen
// "HHMMSS" (the request asks from one second after it); count the visible rows.
struct PrintRequestArgs {
    std::string Root;
    char Suffix = '*';
    bool Subscribe = true;
    int Mode = 2;
    bool History = false;
    std::string HistoryTime;
    int Count = 0;
};
std::unique_ptr<CQuoteRqstMsg> PrintRequest(const PrintRequestArgs& a);
// The request of one listed root in symbol-list mode (letters "O" is an option root).
std::unique_ptr<CQuoteRqstMsg> ListRequest(const std::string& root, const std::string& suffixText, bool subscribe,
                                           int mode);
// One history page: type 96 with the time, the paging key, the direction and the count.
std::unique_ptr<CQuoteRqstMsg> HistoryPageRequest(const std::string& root, int mode, const std::string& time,
                                                  int longTime, char direction, int count, const std::string& id);

// "HHMMSS" plus one second (23:59:59 stays the last second of the day).
std::string NextSecond(const std::string& hhmmss);
// The key the window hears a print request's pushed prints under ("IBM@t", "IBM@&", "X@O").
std::string PushedKeyOf(const CQuoteRqstMsg& rqst);

} // namespace tvl::tas
