// The algo order line's Enter rule under the transmit settings, and the price box's own history
// of sent prices.
#include "FrontEnd/Zari/algo/window/AlgoEnterKey.h"
#include "FrontEnd/Zari/algo/window/AlgoPriceHistory.h"

#include <gtest/gtest.h>

namespace {

// One row of the Enter rule: the key with its settings, the control it was pressed in, whether
// another field waits to get the focus back, and the action wanted.
struct EnterCase {
    const char* name;
    AlgoEnterKey key;
    AlgoEnterTarget target;
    bool hasNext;
    AlgoEnterAction want;
};

// The control matters as much as the key. A held Enter is swallowed on the send button, so one
// long press sends one order, yet it passes on in the symbol field.
TEST(AlgoEnterKeyRule, TheTransmitSettingsAndCtrlLeaveEnterToTheControl)
{
    using T = AlgoEnterTarget;
    using A = AlgoEnterAction;
    // AutoRepeat, Keypad, Ctrl, TransmitKey, EnterXmit
    const EnterCase cases[] = {
        {"Enter on the send button sends", {false, false, false, false, false}, T::SendButton, false, A::Send},
        {"the keypad's Enter sends without TransmitKey", {false, true, false, false, false}, T::SendButton, false, A::Send},
        {"TransmitKey claims the keypad's Enter", {false, true, false, true, false}, T::SendButton, false, A::PassOn},
        {"TransmitKey leaves the main Enter", {false, false, false, true, false}, T::SendButton, false, A::Send},
        {"Ctrl+Enter is passed on", {false, false, true, false, false}, T::SendButton, false, A::PassOn},
        {"EnterXmit passes every Enter on", {false, false, false, false, true}, T::SymbolField, false, A::PassOn},
        {"a held Enter sends nothing more", {true, false, false, false, false}, T::SendButton, false, A::Swallow},
        {"a held Enter in the symbol goes on", {true, false, false, false, false}, T::SymbolField, false, A::PassOn},
        {"the symbol is taken", {false, false, false, false, false}, T::SymbolField, false, A::SymbolTake},
        {"the field that started the symbol gets it back", {false, true, false, false, false}, T::SymbolField, true,
         A::SymbolNext},
        {"other controls handle their own Enter", {false, false, false, false, false}, T::Other, true, A::PassOn},
    };
    for (const EnterCase& c : cases)
        EXPECT_EQ(AlgoEnterActionOf(c.key, c.target, c.hasNext), c.want) << c.name;
}

TEST(AlgoPriceHistoryList, SentPricesComeOnTopOnceUnderThePriceTypes)
{
    const std::vector<std::string> types{"MKT", "MKT CLO"};
    AlgoPriceHistory h;
    h.Add("25.10", types);
    h.Add("MKT", types);
    h.Add("  ", types);
    // The price is trimmed before it is stored. At this point the list is 25.20, 25.10; adding
    // 25.10 again moves it to the top instead of listing it twice.
    h.Add(" 25.20 ", types);
    h.Add("25.10", types);
    EXPECT_EQ(h.Items(), (std::vector<std::string>{"25.10", "25.20"})) << "a type label or blank was kept, or a repeat";
    EXPECT_EQ(h.ListWith(types), (std::vector<std::string>{"MKT", "MKT CLO", "25.10", "25.20"}));
    // A strategy without the closing market type: a history entry equal to a remaining type is not listed twice.
    h.Add("MKT CLO", {"MKT"});
    EXPECT_EQ(h.ListWith({"MKT", "MKT CLO"}), (std::vector<std::string>{"MKT", "MKT CLO", "25.10", "25.20"}));
    // The twelve prices run from 30 to 41. With 41 on top and 32 at the bottom ten remain, so 30,
    // 31 and the entries added earlier have dropped out.
    for (int i = 0; i < 12; ++i)
        h.Add(std::to_string(30 + i), types);
    ASSERT_EQ(h.Items().size(), AlgoPriceHistory::kMax);
    EXPECT_EQ(h.Items().front(), "41");
    EXPECT_EQ(h.Items().back(), "32") << "the oldest prices fall out first";
}

} // namespace
