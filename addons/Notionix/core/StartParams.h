// The desk order as the desk's start command line gives it: side, symbol, amount, account, record
// id, commission schedule name and the desk's commission per share and minimum.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::notionix {

struct StartParams {
    std::string side;      // "B" as "BUY", "S" as "SELL", "T" as "SSHRT", anything else as given
    std::string symbol;
    double amount = 0;
    std::string account;
    std::int32_t recordId = 0;
    bool hasRecordId = false;
    std::string commName;
    float rate = 0;
    float minAmt = 0;
};

// The arguments joined with blanks and split at every "/"; a later switch overrides an earlier one.
StartParams ParseStartParams(const std::vector<std::string>& args);

// "Notionix - BUY $25000 XYZ Acct=C1 Ord ID =4711".
std::string WindowCaption(const StartParams& p);

} // namespace tvl::notionix
