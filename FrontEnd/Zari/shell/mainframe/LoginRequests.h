// The account-event registrations that follow a login, by instrument, built without sending; the
// caller sends them upstream.
#pragma once
#include "msg/account/AcctMsgs.h"
#include "msg/control/RegisterMsg.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tvl::shell {

// What the follow-ups read of an account record.
struct AccountEntry {
    std::string Key;
    char Instrument = 0;      // 'F' futures, 'X' foreign exchange, else equities
    std::uint32_t Flags3 = 0; // bit 15: the account's positions are also kept by its group
    std::string BoGroupId;
};

// The registrations in sending order: equities, futures, foreign exchange, the trader's own
// (trader id "-S"; station configuration and baskets), and the group positions when any group.
std::vector<std::unique_ptr<CRegisterMsg>> BuildAccountRegistrations(const std::vector<AccountEntry>& accounts,
                                                    const std::string& traderId, bool registering);

} // namespace tvl::shell
