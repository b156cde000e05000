// Tables of account type, class and origin codes and the account status texts.
// Origin texts are matched without regard to case, the others exactly.
#include "utility/convert/AcctCodes.h"

#include "utility/convert/CodeTable.h"

namespace {

// Each pair of conversion functions hands its own table to the shared CodeToText and TextToCode,
// while the account status is a plain switch on a number. A letter has a meaning only within its
// table: 'A' is "Agency", "CTI 3 Other Member" or "1 - Customer". The texts returned are string
// literals, so callers neither free them nor need to copy them.
constexpr CodeText kAcctTypes[] = {{'A', "Agency"}, {'P', "Principal"}};

constexpr CodeText kAcctClasses[] = {
    {'A', "CTI 3 Other Member"},     {'B', "CTI 4 Non-Member"}, {'C', "Cash"},
    {'D', "DVP/RVP"},                {'F', "Firm"},             {'H', "CTI 2 Firm's Prop Acct"},
    {'I', "Cash When Issued"},       {'M', "Margin"},           {'O', "CTI 1 Member's Own Acct"},
    {'S', "Short Sale"},
};

constexpr CodeText kOrigins[] = {
    {'A', "1 - Customer"}, {'B', "2 - House"},  {'C', "Customer/Retail"},       {'E', "FINRA Member"},
    {'F', "Firm/Proprietary"}, {'L', "Affiliate"}, {'M', "MarketMaker/Wholesale"}, {'N', "ECN"},
    {'P', "Professional"},
};

}  // namespace

const char* AcctTypeCodeToString(char code) noexcept { return CodeToText(kAcctTypes, code, ""); }
// Letter case counts here: "Agency" gives 'A', but "agency" gives 0.
char AcctTypeStringToCode(TextArg text) noexcept { return TextToCode(kAcctTypes, text.view, 0); }
const char* AcctClassCodeToString(char code) noexcept { return CodeToText(kAcctClasses, code, ""); }
char AcctClassStringToCode(TextArg text) noexcept { return TextToCode(kAcctClasses, text.view, 0); }
const char* OriginCodeToString(char code) noexcept { return CodeToText(kOrigins, code, ""); }
// The last argument turns on case folding, so "ecn" finds 'N' as "ECN" does.
char OriginStringToCode(TextArg text) noexcept { return TextToCode(kOrigins, text.view, 0, true); }

const char* ToAcctStatusString(int status) noexcept {
  switch (status) {
    case 0: return "Enabled";
    case 1: return "Disabled";
    case 2: return "Cover/Cxl only";
    default: return "Unknown";
  }
}
