// The login follow-up registrations, built as messages.
#include "FrontEnd/Zari/shell/mainframe/LoginRequests.h"

#include <map>

namespace tvl::shell {

namespace {

using T = MsgTypes;

// Bit 15 of the account's flags, 1 << 15 = 32768.
constexpr std::uint32_t kGroupPositions = 0x8000;

// Makes a message with its types but no objects yet; the caller adds those. The same type lists
// serve for registering and, with the flag false, for taking the registration back.
std::unique_ptr<CRegisterMsg> Registration(bool registering, std::initializer_list<MsgTypes> types)
{
    auto m = std::make_unique<CRegisterMsg>();
    m->Registering = registering;
    for (MsgTypes t : types)
        m->AddMsgType(t);
    return m;
}

} // namespace

// The three instrument messages and the trader's own are returned even when no account fell into
// them, so the result holds four messages, or five when a group was found.
std::vector<std::unique_ptr<CRegisterMsg>> BuildAccountRegistrations(const std::vector<AccountEntry>& accounts,
                                                    const std::string& traderId, bool registering)
{
    auto equities = Registration(registering, {T::PositionMsg, T::LogMsg, T::OrderIdMsg, T::GeneralEventMsg,
                                                       T::RiskUpdateMsg, T::OrderUpdateMsg, T::TradeUpdateMsg,
                                                       T::OptionsOrderUpdateMsg, T::OptionsTradeUpdateMsg,
                                                       T::BulletOrderUpdateMsg});
    auto futures = Registration(registering, {T::PositionMsg, T::LogMsg, T::OrderIdMsg, T::GeneralEventMsg,
                                                      T::RiskUpdateMsg, T::FuturesOrderUpdateMsg,
                                                      T::FuturesTradeUpdateMsg});
    auto forex = Registration(registering, {T::PositionMsg, T::LogMsg, T::OrderIdMsg, T::GeneralEventMsg,
                                                    T::RiskUpdateMsg, T::ForexOrderUpdateMsg, T::ForexTradeUpdateMsg});
    std::map<std::string, int> groups; // a group shared by several accounts is registered once
    for (const AccountEntry& a : accounts) {
        // Skipped before the group test, so an account without a key does not bring in its group
        // either.
        if (a.Key.empty())
            continue;
        // Both the bit and an id are needed: flags 0x8001 with id "G1" add the group, 0x7FFF do
        // not.
        if ((a.Flags3 & kGroupPositions) && !a.BoGroupId.empty())
            groups[a.BoGroupId] = 1;
        // Any other instrument, the default 0 included, counts as equities. The message is
        // borrowed by reference, which is why the three pointers are moved out only after the
        // loop.
        CRegisterMsg& m = a.Instrument == 'F' ? *futures : a.Instrument == 'X' ? *forex : *equities;
        m.AddObject(a.Key, false);
    }
    std::vector<std::unique_ptr<CRegisterMsg>> out;
    out.push_back(std::move(equities));
    out.push_back(std::move(futures));
    out.push_back(std::move(forex));
    auto trader = Registration(registering, {T::StationConfigMsg, T::BasketUpdateMsg});
    trader->AddObject(traderId, true);
    out.push_back(std::move(trader));
    if (!groups.empty()) {
        auto positions = Registration(registering, {T::PositionMsg});
        // Only the map's keys matter, and they come in sorted order; group "G1" is registered as
        // "G1-B".
        for (const auto& [group, unused] : groups)
            positions->AddObject(group + "-B", false);
        out.push_back(std::move(positions));
    }
    return out;
}

} // namespace tvl::shell
