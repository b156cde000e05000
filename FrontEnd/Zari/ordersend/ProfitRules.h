// The account's profit-and-loss rules at order time — Max Loss, Min Balance and Loss From Max
// Profit — and the alert that explains a rule that an order meets.
#pragma once
#include <string>

class CAcctItem;
class CItemInfo;
class CLocalAcctInfo;

namespace tvl::ordersend {

// What the rules need of the program around them.
class IProfitRuleHost {
public:
    virtual ~IProfitRuleHost() = default;
    virtual bool QuotesOn() const = 0;
    virtual bool PositionsComplete() const = 0;
    virtual std::string LoadResString(int id) const = 0;
    virtual std::string FormatCurrency(double value, int decimals) const = 0;
    virtual CLocalAcctInfo& LocalAcctInfo(const std::string& acct) = 0;
    // The popup with the order line (warning or information icon).
    virtual void ShowRiskPopup(const std::string& text, const std::string& caption, bool warning) = 0;
    // Asks the order server to give the account this status, with a note.
    virtual void RequestAcctStatus(const CAcctItem& acct, int status, const std::string& note) = 0;
};

// Each returns true when the order may go on; false has been explained to the trader.
bool CheckMaxLoss(IProfitRuleHost& host, const CAcctItem& acct, CItemInfo* info, double profit);
bool CheckMinBalance(IProfitRuleHost& host, const CAcctItem& acct, CItemInfo* info, double profit, char instrument);
bool CheckLossFromMaxProfit(IProfitRuleHost& host, const CAcctItem& acct, CItemInfo* info, double realised,
                            double openProfit);
// The popup of a rule (0 Max Loss, 1 Min Balance, 2 Loss From Max Profit), its armed mark cleared and
// the status asked for by a closing or disabling action; false for those two actions.
bool ShowRiskRuleAlert(IProfitRuleHost& host, const CAcctItem& acct, CItemInfo* info, const std::string& text,
                       const std::string& caption, int rule);

// A resource text with its "%s" places filled in order (the text itself is never a format).
std::string FillText(const std::string& pattern, const std::string& first, const std::string& second);

} // namespace tvl::ordersend
