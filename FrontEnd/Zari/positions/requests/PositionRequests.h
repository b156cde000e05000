// The position bookkeeping requests without widgets: the locate, opening-position and exercise
// entries, their checks in the dialogs' order, and the request messages built field by field.
#pragma once
#include "FrontEnd/Zari/positions/requests/RequestSender.h"
#include "msg/account/Bullet.h"
#include "msg/account/OpeningPosition.h"
#include "msg/trades/TradeMaintMsgs.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tvl::positions {

using TextLoader = std::function<std::string(int id)>;

// Instrument texts of the language library and their characters; any other text gives 0, any
// other character text 2886.
char InstrumentStringToCode(const std::string& text, const TextLoader& load);
std::string InstrumentCodeToString(char code, const TextLoader& load);
// The four instrument texts the opening-position list offers, in order.
std::vector<int> OpeningInstrumentTextIds();

// What the dialogs look for among the view's rows.
struct PositionKey {
    std::string acct, sym;
    char instrument = 'E';
    int locate = 0;
    std::string locateBroker;
    int openingPosition = 0;
    double closePrice = 0;
};

enum class EntryFocus { None, Account, Symbol, Instrument, Quantity, Price };

struct EntryCheck {
    int textId = 0;          // a warning, 0 when none
    EntryFocus focus = EntryFocus::None;
    bool ask = false;        // a yes/no question (text in `question`) decides instead
    std::string question;
    int captionId = 0;
};

std::string TrimBoth(const std::string& s);

// A row of the account and symbol (exact) that has a locate: a quantity above 0 or a broker.
bool HasLocate(const std::vector<PositionKey>& rows, const std::string& acct, const std::string& sym);
// A row of the symbol, account and instrument with an opening position other than 0.
bool HasOpeningPosition(const std::vector<PositionKey>& rows, const std::string& sym, const std::string& acct,
                        char instrument);

struct LocateEntry {
    std::string acct, sym;
    int locate = 0;
    std::string broker;
};
// OK of the locate dialog: trims account and symbol, then 3964, 2664, and in add mode the
// question when the account and symbol already have a locate.
EntryCheck CheckLocate(LocateEntry& e, bool addMode, const std::vector<PositionKey>& rows, const TextLoader& load);

struct OpeningEntry {
    std::string acct, sym, instrumentText;
    int qty = 0;
    double closePrice = 0;
};
// OK of the opening-position dialog: 3964, 2664, 6375, 6376, then in add mode the question.
EntryCheck CheckOpening(OpeningEntry& e, bool addMode, const std::vector<PositionKey>& rows, const TextLoader& load);

// OK of the exercise dialog: 6479 for 0 or below, 6481 above the maximum.
int CheckExercise(int qty, int maximum);

CBulletMaintRqstMsg BuildLocateRequest(const LocateEntry& e, char instrument, const std::string& traderId,
                                       const SourceStamp& stamp);
COpeningPositionMaintRqstMsg BuildOpeningRequest(const OpeningEntry& e, char instrument, const std::string& traderId,
                                                 const SourceStamp& stamp);

// A destination of the server's list, as far as the exercise looks at it.
struct DestChoice {
    std::string name;
    char instrument = 'E';
    char type = 0;
    bool useInFrontEnd = true;
};
// The symbol's own destination, else the instrument's default, else the first usable list entry
// of the instrument (not "*", not type 'A', marked for the front end).
std::string PickDest(const std::string& symbolDest, const std::string& defaultDest,
                     const std::vector<DestChoice>& list, char instrument);

struct ExerciseInput {
    std::string acct, sym; // the option position
    std::string underlying, maturity;
    double strike = 0;
    char putCall = 'C';
    int contractSize = 100;
    int qty = 0;
    bool covered = false;
    std::string optionDest, underlyingDest;
    std::string originPid;
    std::string serverTime; // "%Y%m%d%H%M%S"
};
// The option leg and the underlying leg of an exercise.
std::pair<CTradeMaintRqstMsg, CTradeMaintRqstMsg> BuildExerciseRequests(const ExerciseInput& in,
                                                                        const SourceStamp& stamp);

// Addresses to the owner and sends; false (nothing sent) without the order connection.
bool SendPositionRequest(IPositionRequestSender& sender, CBaseMsg& msg, std::int32_t ownerThreadId);

// Stamps the request with the connection's source, copies the stamp into its origin fields, and
// sends it with the owner as source thread; false (nothing stamped or sent) without the connection.
template <class Request>
bool StampAndSend(IPositionRequestSender& sender, Request& msg, std::int32_t ownerThreadId)
{
    if (!sender.HasOrderConnection())
        return false;
    const SourceStamp stamp = sender.StampSource(msg);
    msg.OriginHostName = stamp.hostName;
    msg.OriginIp = stamp.ip;
    return SendPositionRequest(sender, msg, ownerThreadId);
}

} // namespace tvl::positions
