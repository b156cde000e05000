// The position index answers as a walk of the list from the front would: the first position of a
// key, by symbol and instrument (and account), among thousands of keys and past its growth.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/ItemInfo.h"

namespace {

CPositionItemEx* Add(CItemInfo& info, const std::string& acct, const std::string& sym, char instrument) {
    auto* p = new CPositionItemEx;
    p->Acct = acct;
    p->Sym = sym;
    p->Instrument = instrument;
    info.Positions.push_back(p);
    return p;
}

TEST(PositionIndex, FindsTheFirstOfEachKeyAsTheListGrows) {
    CItemInfo info(true);
    std::vector<CPositionItemEx*> firsts;
    // Looked up between additions, so that the index is extended many times and grows past its first
    // tables; symbols that share prefixes, and the same symbol under another instrument or account.
    for (int i = 0; i < 5000; ++i) {
        const std::string sym = "S" + std::to_string(i);
        firsts.push_back(Add(info, "A1", sym, 'E'));
        if (i % 7 == 0) {
            Add(info, "A1", sym, 'E');  // a second of the key: never the one found
            Add(info, "A1", sym, 'O');
            Add(info, "A2", sym, 'E');
        }
        if (i % 500 == 0)
            ASSERT_EQ(info.Find(sym, 'E'), firsts.back());
    }
    for (int i = 0; i < 5000; ++i) {
        const std::string sym = "S" + std::to_string(i);
        ASSERT_EQ(info.Find(sym, 'E'), firsts[static_cast<std::size_t>(i)]) << sym;
        ASSERT_EQ(info.Find(sym, "A1", 'E'), firsts[static_cast<std::size_t>(i)]) << sym;
        if (i % 7 == 0) {
            ASSERT_NE(info.Find(sym, 'O'), nullptr);
            EXPECT_EQ(info.Find(sym, 'O')->Instrument, 'O');
            ASSERT_NE(info.Find(sym, "A2", 'E'), nullptr);
            EXPECT_EQ(info.Find(sym, "A2", 'E')->Acct, "A2");
        } else {
            EXPECT_EQ(info.Find(sym, 'O'), nullptr) << sym;
            EXPECT_EQ(info.Find(sym, "A2", 'E'), nullptr) << sym;
        }
    }
    EXPECT_EQ(info.Find("S5000", 'E'), nullptr);
    EXPECT_EQ(info.Find("", 'E'), nullptr);
    // Emptied and filled again: nothing of the old list is found.
    info.DeletePositions();
    EXPECT_EQ(info.Find("S1", 'E'), nullptr);
    CPositionItemEx* again = Add(info, "A1", "S1", 'E');
    EXPECT_EQ(info.Find("S1", 'E'), again);
    EXPECT_EQ(info.Find("S1", "A1", 'E'), again);
}

} // namespace
