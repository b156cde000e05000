// The field checks of the plain order form before an order is built; the first failure is
// reported once and the focus goes to the field that failed.
#pragma once
#include <string>

#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/level1/core/L1OrderOptions.h"

class CQuoteInfo;

struct CL1CheckResult {
    bool Ok = true;
    int MessageId = 0; // resource id of the refusal
    L1Field Field = L1Field::Symbol;
};

// Checks the form and fills a default price into an empty or "0" price when PriceDef is on.
// A price that is still empty after that (the side picks no default) is refused with 2903,
// since it would otherwise go out as a limit at 0; "SWIPE" destinations skip the price checks.
CL1CheckResult ValidateL1Order(IL1OrderForm& form, const CL1OrderOptions& options, const CQuoteInfo* quote,
                               const IL1SendHost& host);

// The account and destination fields' checks: emptyAcctId for an empty account, 2895 for one the
// host does not know, 2896 for an empty destination; Ok when both are fine.
CL1CheckResult CheckL1AcctAndDest(const IL1OrderForm& form, const IL1SendHost& host, int emptyAcctId);
