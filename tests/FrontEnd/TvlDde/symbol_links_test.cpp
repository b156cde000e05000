// Tests of the DDE server's texts and link registry: symbol forms, item names, quote batches, the
// table data format, and adding, reusing and removing links.
#include <gtest/gtest.h>

#include <cstring>

#include "FrontEnd/TvlDde/Links.h"
#include "FrontEnd/TvlDde/SymbolText.h"

using namespace tvldde;

TEST(SymbolText, BaseAndSpreadsheetForms) {
    struct Case { const char* text; const char* sym; char src; bool conv; };
    const Case cases[] = {{"IBM.N", "IBM", 'N', true},   {"RY.T.CA", "RY.CA", 'T', true}, {"MSFT", "MSFT", '*', false},
                          {"=X.Y", "=X.Y", '*', false},  {"=ES.A", "=ES.A", '*', false}, {"BRK.B", "BRK", 'B', true},
                          {".N", ".N", '*', false},      {"RY.CA", "RY.CA", '*', false}};
    for (const auto& c : cases) {
        const BaseSymbol b = ToBaseSymbol(c.text);
        EXPECT_EQ(b.symbol, c.sym) << c.text;
        EXPECT_EQ(b.source, c.src) << c.text;
        EXPECT_EQ(b.converted, c.conv) << c.text;
    }
    EXPECT_EQ(ToDdeSymbol("RY.CA", 'T', false), "RY.T.CA");
    EXPECT_EQ(ToDdeSymbol("IBM", 'N', false), "IBM.N");
    EXPECT_EQ(ToDdeSymbol("IBM", '*', false), "IBM");
    EXPECT_EQ(ToDdeSymbol("IBM", '*', true), "IBM.*");
    EXPECT_EQ(ToDdeSymbol("RY.CA", '*', true), "RY.CA.*");
    EXPECT_EQ(ToDdeSymbol("IBM", '\0', true), "IBM");
    EXPECT_EQ(ToDdeSymbol("", 'N', true), "");
}

TEST(SymbolText, ItemNames) {
    EXPECT_EQ(NormaliseItemName("ibm,1"), "IBM,1");
    EXPECT_EQ(NormaliseItemName("BRK.*B,1"), "BRK.b,1");
    EXPECT_EQ(ApplyEscape("*b*r*k.*b"), "brk.b");
    struct Q { const char* name; const char* sym; int type; bool valid; };
    const Q quotes[] = {{"IBM,1", "IBM", 1, true}, {"IBM,0", "IBM", 0, false}, {"IBM,", "IBM", 0, false},
                        {",1", "", 0, false},      {"A,B,12x", "A,B", 12, true}, {"IBM", "", 0, false}};
    for (const auto& q : quotes) {
        const QuoteItemName r = ParseQuoteItem(q.name);
        EXPECT_EQ(r.valid, q.valid) << q.name;
        if (q.valid) {
            EXPECT_EQ(r.symbol, q.sym);
            EXPECT_EQ(r.type, q.type);
        }
    }
    struct P { const char* name; const char* sym; const char* acct; int type; bool valid; };
    const P positions[] = {{"IBM_ACCT1,54", "IBM", "ACCT1", 54, true},
                           {"IBM_ACC_2,54", "IBM", "ACC_2", 54, true},
                           {"IBM_acct,54", "IBM", "ACCT", 54, true},
                           {"IBM,54", "", "", 0, false},
                           {"_A,54", "", "", 0, false},
                           {"IBM_,54", "", "", 0, false},
                           {"IBM_A,0", "", "", 0, false}};
    for (const auto& p : positions) {
        const PositionItemName r = ParsePositionItem(p.name);
        EXPECT_EQ(r.valid, p.valid) << p.name;
        if (p.valid) {
            EXPECT_EQ(r.symbol, p.sym);
            EXPECT_EQ(r.account, p.acct);
            EXPECT_EQ(r.type, p.type);
        }
    }
}

TEST(SymbolText, QuoteBatchesOfTwoHundredDistinctSymbols) {
    std::vector<std::string> syms;
    for (int i = 0; i < 450; ++i) {
        syms.push_back("S" + std::to_string(i));
        if (i % 3 == 0) syms.push_back("S" + std::to_string(i));  // duplicates do not count
    }
    const auto batches = BatchSymbols(syms);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].size(), 200u);
    EXPECT_EQ(batches[1].size(), 200u);
    EXPECT_EQ(batches[2].size(), 50u);
    EXPECT_EQ(batches[2].back(), "S449");
}

TEST(SymbolText, TableFormAndFixedText) {
    const std::string n = XlTableNumber(1.5);
    ASSERT_EQ(n.size(), 20u);
    const unsigned char head[] = {0x10, 0, 4, 0, 1, 0, 1, 0, 1, 0, 8, 0};
    EXPECT_EQ(std::memcmp(n.data(), head, 12), 0);
    double v;
    std::memcpy(&v, n.data() + 12, 8);
    EXPECT_EQ(v, 1.5);
    const std::string t = XlTableText(std::string(300, 'x'));
    ASSERT_EQ(t.size(), 13u + 255u);
    EXPECT_EQ(static_cast<unsigned char>(t[8]), 2);
    EXPECT_EQ(static_cast<unsigned char>(t[10]), 0);  // 256 = 0x0100
    EXPECT_EQ(static_cast<unsigned char>(t[11]), 1);
    EXPECT_EQ(static_cast<unsigned char>(t[12]), 255);
    EXPECT_EQ(XlTableText("ab").size(), 15u);
    EXPECT_EQ(FixedText(101.5), "101.500000");
    EXPECT_DOUBLE_EQ(Round2(3.14159), 3.14);
    EXPECT_DOUBLE_EQ(Round2(-2.005001), -2.01);
}

TEST(Links, AddReuseAndRemove) {
    CLinks l;
    Item* a = l.AddQuoteLink("IBM", "IBM,1", 1, -1.0);
    Item* b = l.AddQuoteLink("IBM", "ibm,1", 1, -1.0);  // same symbol and type: one link
    EXPECT_EQ(a, b);
    EXPECT_EQ(l.LinkCount(), 1u);
    EXPECT_EQ(l.ByHandle("ibm,1"), a);  // the index follows the new handle
    EXPECT_EQ(l.ByHandle("IBM,1"), nullptr);
    EXPECT_EQ(l.AddQuoteLink("MSFT", "", 1, -1.0), nullptr);  // a group without a link
    ASSERT_NE(l.Group("MSFT"), nullptr);
    EXPECT_TRUE(l.Group("MSFT")->links.empty());
    EXPECT_EQ(l.Group("MSFT")->close, -1.0);

    l.AddPositionLink("IBM", "A1", "IBM_A1,54", 54, -1.0);
    l.AddPositionLink("IBM", "A2", "IBM_A2,54", 54, -1.0);
    EXPECT_EQ(l.Group("IBM")->accounts.size(), 2u);
    EXPECT_EQ(l.RemoveQuoteLink("nope"), nullptr);
    EXPECT_EQ(l.RemovePositionLink("nope"), nullptr);
    EXPECT_EQ(l.LinkCount(), 3u);
    CQuoteGroup* owner = nullptr;
    CPosGroup* p = l.RemovePositionLink("IBM_A1,54", &owner);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->account, "A1");
    EXPECT_EQ(owner, l.Group("IBM"));
    l.RemovePositionGroup("IBM", "A1");
    EXPECT_EQ(l.Group("IBM")->accounts.count("A2"), 1u);
    EXPECT_EQ(CLinks::FindPositionLink(l.Group("IBM")->accounts["A2"].get(), 54)->hsz, "IBM_A2,54");
    // A link is removed by the handle it has now, and only as the kind of link it is.
    EXPECT_EQ(l.RemoveQuoteLink("IBM,1"), nullptr);
    EXPECT_EQ(l.RemoveQuoteLink("IBM_A2,54"), nullptr);
    EXPECT_EQ(l.RemovePositionLink("ibm,1"), nullptr);
    EXPECT_EQ(l.LinkCount(), 2u);
    EXPECT_EQ(l.RemoveQuoteLink("ibm,1"), l.Group("IBM"));
    EXPECT_TRUE(l.Group("IBM")->links.empty());
    EXPECT_EQ(l.ByHandle("ibm,1"), nullptr);
    // A group removed takes its links' handles with it.
    l.RemoveGroup("IBM");
    EXPECT_EQ(l.ByHandle("IBM_A2,54"), nullptr);
    EXPECT_EQ(l.LinkCount(), 0u);
    l.AddQuoteLink("IBM", "IBM,2", 2, -1.0);
    l.RemoveAll();
    EXPECT_EQ(l.LinkCount(), 0u);
    EXPECT_TRUE(l.Groups().empty());
}

TEST(Links, StationPermissions) {
    CStationCfg cfg;
    bool a = false, b = false;
    cfg.IsPermitted(127, a, b);
    EXPECT_TRUE(a && b);
    cfg.IsPermitted(5, a, b);
    EXPECT_FALSE(a || b);
    const std::uint32_t ent[4] = {0x20, 0, 0, 0x1};
    cfg.Load(1, 2, 3, ent, 4);
    cfg.IsPermitted(5, a, b);
    EXPECT_TRUE(a && b);
    cfg.IsPermitted(96, a, b);
    EXPECT_TRUE(a);
    cfg.IsPermitted(6, a, b);
    EXPECT_FALSE(a);
    cfg.IsPermitted(500, a, b);  // outside the set: not permitted
    EXPECT_FALSE(a);
}
