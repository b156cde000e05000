// The three profit-and-loss rules of an order and their alert.
#include "FrontEnd/Zari/ordersend/ProfitRules.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "msg/account/AcctItem.h"

namespace tvl::ordersend {

namespace {
// Tests an order against the account's loss, balance and drawdown limits. Each check first asks
// RuleTested whether the rule applies, then works out one figure and compares it with the
// account's limit; a figure exactly on the limit passes. A broken limit goes to ShowRiskRuleAlert,
// whose answer becomes the check's own, so a rule that only warns still lets the order go on.
constexpr int kIdsWarnOnly = 3092;
constexpr int kIdsMaxLoss = 3308, kIdsMaxLossCaption = 3309;
constexpr int kIdsMinBal = 3310, kIdsMinBalCaption = 3311;
constexpr int kIdsLmp = 3312, kIdsLmpCaption = 3313;
constexpr int kIdsStatusChange = 6569;

// Indexed by the rule number 0 to 2, so the order must match the numbers the three checks pass.
const char* const kRuleNames[] = {"Max Loss", "Min Balance", "Loss From Max Profit"};

// Action 'N' switches a rule off. Without quotes, full prices or complete positions the profit
// can't be judged, so the order passes untested.
bool RuleTested(IProfitRuleHost& host, char action, const CItemInfo* info) {
    return action != 'N' && host.QuotesOn() && info != nullptr && info->AllPriced && host.PositionsComplete();
}
} // namespace

// Only the pattern is scanned, so a "%s" inside an inserted text stays as it is. "%s: %s" with
// "A1" and "-6%" gives "A1: -6%"; a third "%s" is copied unchanged.
std::string FillText(const std::string& pattern, const std::string& first, const std::string& second) {
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && used < 2) {
            out += used++ == 0 ? first : second;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

bool ShowRiskRuleAlert(IProfitRuleHost& host, const CAcctItem& acct, CItemInfo* info, const std::string& text,
                       const std::string& caption, int rule) {
    const char action = rule == 0 ? acct.MaxLossAction : rule == 1 ? acct.MinBalAction : acct.LmpAction;
    if (info != nullptr)
        (rule == 0 ? info->MaxLossArmed : rule == 1 ? info->MinBalArmed : info->DrawdownArmed) = false;
    const bool acts = action == 'C' || action == 'D';
    host.ShowRiskPopup(text + host.LoadResString(acts ? kIdsStatusChange : kIdsWarnOnly), caption, acts);
    if (!acts)
        return true;
    const int target = action == 'C' ? 2 : 1;
    // Status 1 is left alone, so action 'C' can't move such an account to 2, while 'D' still takes
    // an account from 2 to 1.
    if (acct.AcctStatus != target && acct.AcctStatus != 1)
        host.RequestAcctStatus(acct, target, kRuleNames[rule]);
    return false;
}

bool CheckMaxLoss(IProfitRuleHost& host, const CAcctItem& acct, CItemInfo* info, double profit) {
    if (!RuleTested(host, acct.MaxLossAction, info))
        return true;
    const double e = tvl::cache::AcctEquity(acct);
    const double m = tvl::cache::AcctMaxLoss(acct);
    const bool pct = tvl::cache::AcctMaxLossIsPct(acct) && e > 0;
    const double v = pct ? profit / e * 100.0 : profit;
    // The limit is a positive number and the loss a negative one. With equity 50000, a limit of 5
    // percent and a profit of -3000, v is -6, below -5, and the alert follows.
    if (v >= -m)
        return true;
    const std::string shown = pct ? host.FormatCurrency(v, 0) + "%" : host.FormatCurrency(v, 2);
    return ShowRiskRuleAlert(host, acct, info, FillText(host.LoadResString(kIdsMaxLoss), acct.Acct, shown),
                             host.LoadResString(kIdsMaxLossCaption), 0);
}

bool CheckMinBalance(IProfitRuleHost& host, const CAcctItem& acct, CItemInfo* info, double profit, char instrument) {
    if (!RuleTested(host, acct.MinBalAction, info))
        return true;
    double value = 0.0;
    if (instrument == 'E' || instrument == 'O')
        value = tvl::cache::AcctEquity(acct) + profit;
    else if (instrument == 'F')
        value = acct.ExposureLmt + profit;
    if (value >= acct.MinBal)
        return true;
    return ShowRiskRuleAlert(host, acct, info,
                             FillText(host.LoadResString(kIdsMinBal), acct.Acct, host.FormatCurrency(value, 2)),
                             host.LoadResString(kIdsMinBalCaption), 1);
}

bool CheckLossFromMaxProfit(IProfitRuleHost& host, const CAcctItem& acct, CItemInfo* info, double realised,
                            double openProfit) {
    if (!RuleTested(host, acct.LmpAction, info))
        return true;
    // The flag picks peak and current figure together: both include open profit or neither does.
    const bool onTotal = (acct.Flags2 & 0x100000) != 0;
    CLocalAcctInfo& local = host.LocalAcctInfo(acct.Acct);
    const double peak = onTotal ? local.MaxTotal : local.MaxReal;
    // This also keeps the division below from a zero peak.
    if (peak <= 0 || peak <= acct.LmpThreshold)
        return true;
    const double current = realised + (onTotal ? openProfit : 0.0);
    // A peak of 2000 and a current 1500 give 25; a current -500 gives 125.
    const double drop = (peak - current) / peak * 100.0;
    if (drop <= acct.LmpPercent)
        return true;
    return ShowRiskRuleAlert(host, acct, info,
                             FillText(host.LoadResString(kIdsLmp), acct.Acct, host.FormatCurrency(drop, 2)),
                             host.LoadResString(kIdsLmpCaption), 2);
}

} // namespace tvl::ordersend
