// The order bar's second row kept without its controls: a box's entries and what it shows follow
// the toolkit box's rules (first entry shown, own text, a refill's choice); the boxes by control.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/level2/model/L2SecondRow.h"

using namespace tvl::level2;

namespace {

TEST(L2SecondRow, ABoxShowsWhatTheToolkitsBoxWould) {
    struct Case {
        const char* name;
        bool editable;
        // The lambdas capture nothing, so they convert to plain function pointers and each case
        // can act just on the box it is given.
        void (*steps)(CL2BoxState&);
        std::string text;
        int index;
    };
    // The first Add selects entry 0, but a refill does not: after {"C", "D"} has lost "A", the
    // later {"E"} still leaves index -1. A refill looks for the old choice by its text. In an
    // editable box the typed text and the index are separate: "200" is shown while the index stays
    // 0, and choosing an entry, even the one already selected, overwrites it.
    const Case cases[] = {
        {"empty", false, [](CL2BoxState&) {}, "", -1},
        {"the first entry is shown", false, [](CL2BoxState& b) { b.Add("A"); b.Add("B"); }, "A", 0},
        {"a chosen entry", false, [](CL2BoxState& b) { b.Add("A"); b.Add("B"); b.SetIndex(b.Find("B")); }, "B", 1},
        {"an unknown text chooses none", false, [](CL2BoxState& b) { b.Add("A"); b.SetIndex(b.Find("Z")); }, "", -1},
        {"no own text when not editable", false, [](CL2BoxState& b) { b.Add("A"); b.SetEditText("Z"); }, "A", 0},
        {"a refill keeps the choice", false,
         [](CL2BoxState& b) { b.Add("A"); b.Add("B"); b.SetIndex(1); b.SetList({"C", "B"}); }, "B", 1},
        {"a refill without it chooses none", false,
         [](CL2BoxState& b) { b.Add("A"); b.SetList({"C", "D"}); b.SetList({"E"}); }, "", -1},
        {"an editable box's own text", true, [](CL2BoxState& b) { b.Add("A"); b.SetEditText("200"); }, "200", 0},
        {"an entry chosen replaces it", true, [](CL2BoxState& b) { b.Add("A"); b.SetEditText("200"); b.SetIndex(0); }, "A", 0},
        {"none chosen empties it", true, [](CL2BoxState& b) { b.Add("A"); b.SetIndex(-1); }, "", -1},
        {"a clear empties it", true, [](CL2BoxState& b) { b.Add("A"); b.SetEditText("5"); b.Clear(); }, "", -1},
        {"a refill keeps its text", true, [](CL2BoxState& b) { b.SetEditText("7"); b.SetList({"A", "B"}); }, "7", 0},
    };
    for (const Case& c : cases) {
        CL2BoxState box(c.editable);
        c.steps(box);
        EXPECT_EQ(box.Text(), c.text) << c.name;
        EXPECT_EQ(box.Index(), c.index) << c.name;
    }
}

TEST(L2SecondRow, TheRowFindsItsBoxesByControl) {
    L2SecondRow row;
    // Compares addresses: Box returns the row's own member, not a copy, so a change made through
    // the pointer is a change to the row.
    EXPECT_EQ(row.Box(L2Ctl::Display), &row.display);
    EXPECT_TRUE(row.display.Editable());
    EXPECT_EQ(row.Box(L2Ctl::Commission), &row.commission);
    EXPECT_EQ(row.Box(L2Ctl::Trader), &row.trader);
    EXPECT_EQ(row.Box(L2Ctl::Currency), &row.currency);
    for (L2Ctl c : {L2Ctl::Trader, L2Ctl::Commission, L2Ctl::Currency})
        EXPECT_FALSE(row.Box(c)->Editable());
    // Controls that are not among the row's four boxes give null, so a caller with an arbitrary
    // control must check the result before using it.
    for (L2Ctl c : {L2Ctl::Broker, L2Ctl::Date, L2Ctl::Acct, L2Ctl::Price, L2Ctl::Symbol})
        EXPECT_EQ(row.Box(c), nullptr) << static_cast<int>(c);
}

} // namespace
