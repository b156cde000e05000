// The messenger's recipient kinds, inbox entries, message checks and history request.
#include "FrontEnd/Zari/maintenance/mail/MailRules.h"

#include "utility/convert/DateTimeText.h"

#include <algorithm>

namespace tvl::mail {

// The list order is the order in the recipient box. Both lists contain kKindTrader, so the window
// can select that entry for any station type; a list of one entry leaves nothing to choose.
std::vector<unsigned> KindsFor(char ownStationType)
{
    if (ownStationType == 0 || ownStationType == 'T')
        return {kKindTrader};
    return {kKindEveryone, kKindManager, kKindSupervisor, kKindTrader};
}

char KindLetter(unsigned kindText)
{
    switch (kindText) {
    case kKindEveryone: return '*';
    case kKindManager: return 'M';
    case kKindSupervisor: return 'S';
    case kKindTrader: return 'T';
    default: return 0;
    }
}

// Only 'T' and 0 name the station, with the closing bracket added here; the other letters give a
// fixed text and ignore the station argument.
std::string RecipientText(char stationType, const std::string& station, const TextOf& text)
{
    switch (stationType) {
    case '*': return text(6209);
    case 'M': return text(6210);
    case 'S': return text(6211);
    case 'T':
    case 0: return text(6208) + station + ")";
    default: return text(6207);
    }
}

std::string InboxEntry(const std::string& time, const std::string& originPid, char stationType,
                       const std::string& station, const std::string& text, const std::string& trader, bool newLine,
                       const TextOf& textOf)
{
    // The marker depends on the sender alone: with trader "AB", a message from "CD" starts with
    // ">> " and one from "AB" does not.
    std::string header = ::ToTimeDisplay(time) + " - " + originPid + textOf(6206) +
                         RecipientText(stationType, station, textOf) + ":  ";
    if (originPid != trader)
        header = ">> " + header;
    if (newLine)
        header += "\r\n";
    // The entry brings its own blank line, because the window appends entries one after another
    // with nothing between them.
    return header + text + "\r\n\r\n";
}

unsigned ProblemText(SendProblem p)
{
    switch (p) {
    case SendProblem::NoKind: return 6216;
    case SendProblem::NoRecipient: return 6217;
    case SendProblem::NoText: return 6218;
    default: return 0;
    }
}

SendProblem BuildNewMail(unsigned kindText, const std::string& recipient, std::string text,
                         const std::string& originPid, CNewMailMsg& out)
{
    // All checks come before the first write to out, so a refused message leaves the caller's
    // object unchanged.
    if (kindText == 0)
        return SendProblem::NoKind;
    if (kindText == kKindTrader && recipient.empty())
        return SendProblem::NoRecipient;
    // The wire's field separator and the control characters it cannot carry (the line breaks of
    // the outbox among them) become blanks.
    std::string plain;
    // A CR directly before an LF is skipped and the LF becomes the blank, so a Windows line break
    // yields one blank, not two: "a\r\nb~c" becomes "a b c". Bytes from 0x80 up pass unchanged,
    // which keeps UTF-8 sequences whole.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        plain += c == '~' || c < 0x20 || c == 0x7F ? ' ' : text[i];
    }
    text = std::move(plain);
    if (text.empty())
        return SendProblem::NoText;
    // 250 characters, never half of one.
    std::size_t chars = 0, end = 0;
    // Each round takes one lead byte and then its continuation bytes (10xxxxxx), so end stops on a
    // character boundary. 250 two-byte characters therefore keep all their 500 bytes.
    while (end < text.size() && chars < kMaxMailText) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++chars;
    }
    text.resize(end);
    out.Text = text;
    out.StationType = KindLetter(kindText);
    out.OriginPid = originPid;
    // Emptied first so that a reused message carries no earlier recipient; the list stays empty
    // for the group kinds, whose letter alone names the recipients.
    out.StationList.clear();
    if (out.StationType == 'T')
        out.StationList.push_back(recipient);
    return SendProblem::None;
}

// The record id is 0 for the first page and the last id received for each page after it.
CMailListRqstMsg BuildMailListRequest(const std::string& trader, int recordId)
{
    CMailListRqstMsg m;
    m.Station = trader;
    m.RqstType = '>';
    m.RecordCnt = kMailPageSize;
    m.RecordId = recordId;
    return m;
}

} // namespace tvl::mail
