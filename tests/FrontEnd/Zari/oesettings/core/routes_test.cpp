// Custom routes and destination keys: the later row winning on OK, identity routes on reset, the
// duplicate-source check, edited routes moving to the end, and the destination-key checks and text.
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/oesettings/core/Routes.h"
#include "tests/FrontEnd/Zari/oesettings/core/PageTexts.h"

#include <gtest/gtest.h>

namespace {

DestRecords Dests()
{
    DestRecords d;
    for (auto [name, instrument, type] : {std::tuple{"*", 'E', 0}, std::tuple{"ARCA", 'E', 0},
                                          std::tuple{"ALGO", 'E', int{'A'}}, std::tuple{"NSDQ", 'E', 0},
                                          std::tuple{"CBOE", 'O', 0}}) {
        auto r = std::make_unique<CPropDestItemEx>();
        r->Dest = name;
        r->Instrument = instrument;
        r->Type = static_cast<char>(type);
        d.push_back(std::move(r));
    }
    return d;
}

TEST(Routes, TableOperationsAndOk)
{
    CCustomRoutingModel m({{"ARCA", "NSDQ"}, {"", "X"}, {"EDGX", "ARCA"}}, 'E');
    ASSERT_EQ(m.Rows().size(), 2u); // entries without a source or target are not listed
    m.Edit(0, "ARCA", "BATS");      // an edited route moves to the end
    EXPECT_EQ(m.Rows()[1], (std::pair<std::string, std::string>{"ARCA", "BATS"}));
    m.Add("EDGX", "IEX"); // the later row wins on OK
    const RouteRows out = m.Result();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], (std::pair<std::string, std::string>{"EDGX", "IEX"}));
    m.Delete(0);
    m.Reset(Dests());
    EXPECT_EQ(m.Result(), (RouteRows{{"ARCA", "ARCA"}, {"NSDQ", "NSDQ"}}));
    CCustomRoutingModel opt({}, 'O');
    opt.Reset(Dests());
    EXPECT_EQ(opt.Result(), (RouteRows{{"CBOE", "CBOE"}}));
}

TEST(Routes, AddEditChecks)
{
    const CCustomRoutingModel m({{"ARCA", "NSDQ"}, {"EDGX", "ARCA"}}, 'E');
    struct Case {
        bool adding;
        const char* starting;
        const char* source;
        const char* target;
        int text, focus;
    } cases[] = {
        {true, "", "", "X", 4462, 1479},
        {true, "", "BATS", "", 4464, 1480},
        {true, "", "ARCA", "X", 4465, 1479},
        {false, "ARCA", "ARCA", "X", 0, 0},    // editing without changing the source
        {false, "ARCA", "EDGX", "X", 4465, 1479}, // another route's source
        {true, "", "BATS", "X", 0, 0},
    };
    for (const Case& c : cases) {
        const OesCheckFailure f = CheckRoute(m, c.adding, c.starting, c.source, c.target);
        EXPECT_EQ(f.textId, c.text) << c.source;
        EXPECT_EQ(f.focusCtrl, c.focus) << c.source;
        if (f)
            EXPECT_EQ(f.captionId, 4463);
    }
}

TEST(DestKeys, ChecksAndStoredText)
{
    CDestKeyTable t;
    t.Load({"NSDQ", "ARCA", "GONE"}, {{"A", "ARCA"}, {"N", "NSDQ"}});
    ASSERT_EQ(t.rows().size(), 2u);
    EXPECT_EQ(t.rows()[0].first, "N");
    struct Case {
        bool adding;
        int editing;
        const char* key;
        const char* dest;
        int text;
    } cases[] = {
        {true, -1, "", "X", 4640},   {true, -1, "AB", "X", -1}, {true, -1, "D", "", 2896},
        {true, -1, "A", "X", 4642},  {true, -1, "D", "ARCA", 4444},
        {false, 1, "A", "ARCA", 0},  // its own key and destination
        {false, 1, "N", "ARCA", 4642}, {true, -1, "a", "arca", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckDestKey(t, c.adding, c.editing, c.key, c.dest).textId, c.text) << c.key << c.dest;

    EXPECT_EQ(t.Compose(), "N_NSDQ,A_ARCA,");
    EXPECT_EQ(t.MoveUp(0), 0);
    EXPECT_EQ(t.MoveDown(1), 1);
    EXPECT_EQ(t.MoveDown(0), 1);
    t.Append("", "X");
    EXPECT_EQ(t.Compose(), "A_ARCA,N_NSDQ,");
    t.Clear();
    EXPECT_EQ(t.Compose(), "");
    EXPECT_EQ(CDestKeyTable::KeyLetters().size(), 19u);
}

} // namespace
