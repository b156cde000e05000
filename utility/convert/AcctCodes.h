// Texts of the account codes: account type, account class, origin and account status, with the
// reverse lookups. Unknown codes give the empty text; unknown texts give the code 0.
#pragma once

#include "utility/convert/TextArg.h"

const char* AcctTypeCodeToString(char code) noexcept;   // 'A' "Agency", 'P' "Principal"
char AcctTypeStringToCode(TextArg text) noexcept;
const char* AcctClassCodeToString(char code) noexcept;  // 'C' "Cash", 'M' "Margin" ...
char AcctClassStringToCode(TextArg text) noexcept;
const char* OriginCodeToString(char code) noexcept;     // 'A' "1 - Customer" ...
char OriginStringToCode(TextArg text) noexcept;         // ignores case

// 0 "Enabled", 1 "Disabled", 2 "Cover/Cxl only", any other "Unknown".
const char* ToAcctStatusString(int status) noexcept;
