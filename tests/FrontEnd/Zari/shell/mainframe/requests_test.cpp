// The login follow-up registrations: split by instrument, with the trader's and the groups' own.
#include "FrontEnd/Zari/shell/mainframe/LoginRequests.h"

#include <gtest/gtest.h>

using namespace tvl::shell;

TEST(LoginRequests, RegistrationsByInstrumentTraderAndGroups)
{
    // Kinds 0 and 'O' are neither 'F' nor 'X', so E2 and E3 are expected in the first registration
    // beside E1.
    const std::vector<AccountEntry> accounts = {
        {"F1", 'F'}, {"F2", 'F'}, {"X1", 'X'}, {"E1", 'E'}, {"E2", 0}, {"E3", 'O'},
        {"", 'F'}, // no key: left out
    };
    const auto r = BuildAccountRegistrations(accounts, "T1", true);
    // The checks below index by position, so a wrong count has to stop the test here.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0]->RegisterObjects, (std::vector<std::string>{"E1", "E2", "E3"}));
    EXPECT_EQ(r[0]->RegisterMsgTypes.size(), 10u);
    // Three 'F' entries go in and two objects come out, since the one with the empty key is
    // dropped.
    EXPECT_EQ(r[1]->RegisterObjects.size(), 2u);
    EXPECT_EQ(r[1]->RegisterMsgTypes.size(), 7u);
    EXPECT_EQ(r[1]->RegisterMsgTypes[5], MsgTypes::FuturesOrderUpdateMsg);
    EXPECT_EQ(r[2]->RegisterObjects, (std::vector<std::string>{"X1"}));
    EXPECT_EQ(r[2]->RegisterMsgTypes.back(), MsgTypes::ForexTradeUpdateMsg);
    EXPECT_EQ(r[3]->RegisterObjects, (std::vector<std::string>{"T1-S"}));
    EXPECT_EQ(r[3]->RegisterMsgTypes, (std::vector<MsgTypes>{MsgTypes::StationConfigMsg, MsgTypes::BasketUpdateMsg}));

    // A and B share G1, which must appear once; D has no group name and E lacks the 0x8000 bit, so
    // neither adds an object to the fifth registration.
    const std::vector<AccountEntry> grouped = {
        {"A", 'E', 0x8000, "G1"}, {"B", 'E', 0x8000, "G1"}, {"C", 'E', 0x8000, "G2"}, {"D", 'E', 0x8000, ""},
        {"E", 'E', 0, "G3"},
    };
    const auto g = BuildAccountRegistrations(grouped, "T1", false);
    ASSERT_EQ(g.size(), 5u);
    EXPECT_FALSE(g[4]->Registering);
    EXPECT_EQ(g[4]->RegisterObjects, (std::vector<std::string>{"G1-B", "G2-B"}));
    EXPECT_EQ(g[4]->RegisterMsgTypes, (std::vector<MsgTypes>{MsgTypes::PositionMsg}));

    EXPECT_EQ(BuildAccountRegistrations({}, "T1", true).size(), 4u); // the trader's alone carries objects
}
