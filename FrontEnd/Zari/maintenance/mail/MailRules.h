// What the messenger shows and sends, free of Qt: the recipient kinds by station type, the inbox
// entry of a message, the checks and fields of a message to send, and the history request.
#pragma once
#include "msg/mail/MailMsgs.h"

#include <functional>
#include <string>
#include <vector>

namespace tvl::mail {

constexpr int kMailKind = 108;
constexpr int kMailPageSize = 250;
constexpr int kMailPageCap = 400;
constexpr std::size_t kMaxMailText = 250;
// The kind texts (language ids) and the letters they travel as.
constexpr unsigned kKindEveryone = 3486, kKindManager = 6215, kKindSupervisor = 6214, kKindTrader = 6213;

using TextOf = std::function<std::string(unsigned id)>;

// The kinds the recipient box offers, from the top: a trader (station type 0 or 'T') may only
// write to another trader.
std::vector<unsigned> KindsFor(char ownStationType);
// The letter of a kind text id; 0 for none of them.
char KindLetter(unsigned kindText);

// How the inbox names a message's recipients.
std::string RecipientText(char stationType, const std::string& station, const TextOf& text);
// "hh:mm:ss - sender to recipients:  " with ">> " in front for another's message and a line
// break after it with NewLine; then the text and an empty line.
std::string InboxEntry(const std::string& time, const std::string& originPid, char stationType,
                       const std::string& station, const std::string& text, const std::string& trader, bool newLine,
                       const TextOf& textOf);

// Why a message cannot go out; its warning text id (0: it can).
enum class SendProblem { None, NoKind, NoRecipient, NoText };
unsigned ProblemText(SendProblem p);

// The message of the bar's fields: "~" (the wire's field separator) becomes a blank and the text
// is cut to 250 characters; for a trader the recipient is the one station.
SendProblem BuildNewMail(unsigned kindText, const std::string& recipient, std::string text,
                         const std::string& originPid, CNewMailMsg& out);

// One page of the history, newer than the record id.
CMailListRqstMsg BuildMailListRequest(const std::string& trader, int recordId);

} // namespace tvl::mail
