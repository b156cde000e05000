// Every message type of the protocol that has a class: a message with every plain field populated
// is encoded, received as the connection layer receives it, decoded and compared field by field
// and by its encoding again. Types read by another type's class (station updates, account and risk
// updates, options order updates, the regional market alerts) travel under their own type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/msg/all/AllTypesRoundTrip.h"

namespace {

alltypes::ClassMap Classes() {
    alltypes::ClassMap classes;
    alltypes::AddAccountsClasses(classes);
    alltypes::AddAccountTermsClasses(classes);
    alltypes::AddOrdersClasses(classes);
    alltypes::AddTradesClasses(classes);
    alltypes::AddControlClasses(classes);
    alltypes::AddMarketDataClasses(classes);
    return classes;
}

class AllMsgTypes : public ::testing::TestWithParam<int> {};

TEST_P(AllMsgTypes, EncodesAndDecodes) {
    static const auto classes = Classes();
    auto it = classes.find(GetParam());
    if (it == classes.end())
        GTEST_SKIP() << "no class for this type yet";
    SCOPED_TRACE(it->second.first);
    it->second.second(static_cast<MsgTypes>(GetParam()));
}

std::vector<int> AssignedTypes() {
    std::vector<int> types;
    for (int t = 1; t < MsgTypesCount; ++t) {
        if (std::string(ToString(static_cast<MsgTypes>(t))) != "Unknown")
            types.push_back(t);
    }
    return types;
}

INSTANTIATE_TEST_SUITE_P(MsgTypes, AllMsgTypes, ::testing::ValuesIn(AssignedTypes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(ToString(static_cast<MsgTypes>(info.param)));
                         });

} // namespace
