// The XML form of the records: only fields with a value, in the record's element order; numbers
// with a point whatever the user's locale; the markup characters of every text escaped.
#include "FrontEnd/Zari/automation/RecordXml.h"

#include <gtest/gtest.h>

#include <clocale>
#include <thread>

namespace {

using namespace tvl::automation;

TEST(AutomationXml, EmptyRecordIsTheRootAlone) {
    EXPECT_EQ(ToXml(structTVLOrderUpdate{}), "<?xml version=\"1.0\"?><structTVLOrderUpdate></structTVLOrderUpdate>");
    EXPECT_EQ(ToXml(structTVLAcctUpdate{}), "<?xml version=\"1.0\"?><structTVLAcctUpdate></structTVLAcctUpdate>");
    // A list has a root name of its own, and it is written even when there are no lines.
    EXPECT_EQ(ToXml(std::vector<structTVLL2Update>{}), "<?xml version=\"1.0\"?><TVLL2Reply></TVLL2Reply>");
}

TEST(AutomationXml, ValuesInElementOrderWithTheirRules) {
    // The fields are set in a different order from the one expected, so the output can only match
    // if the writer follows the record's element order. A nonzero flag is written as its number,
    // -1.
    structTVLBookUpdate b;
    b.bstrSymbol = "MSFT";
    b.fPrice = 12.5;
    b.nQty = 300;
    b.bMsgSnapShot = -1;
    b.bstrSide = "B";
    EXPECT_EQ(ToXml(b), "<?xml version=\"1.0\"?><structTVLBookUpdate><nQty>300</nQty><bMsgSnapShot>-1</bMsgSnapShot>"
                        "<fPrice>12.5</fPrice><bstrSymbol>MSFT</bstrSymbol><bstrSide>B</bstrSide></structTVLBookUpdate>");
    structTVLTradeUpdate t;
    t.fExecPrice = -0.25;
    t.nQuantity = 100;
    EXPECT_EQ(ToXml(t), "<?xml version=\"1.0\"?><structTVLTradeUpdate><nQuantity>100</nQuantity>"
                        "<fExecPrice>-0.25</fExecPrice></structTVLTradeUpdate>");
}

TEST(AutomationXml, MarkupCharactersAreEscapedInEveryText) {
    structTVLQuoteSnap q;
    q.bstrCompanyName = "AT&T <Inc>";
    q.bstrSymbol = "A&B<";
    EXPECT_EQ(ToXml(q), "<?xml version=\"1.0\"?><structTVLQuoteSnap><bstrSymbol>A&amp;B&lt;</bstrSymbol>"
                        "<bstrCompanyName>AT&amp;T &lt;Inc&gt;</bstrCompanyName></structTVLQuoteSnap>");
    // A text ends at its first NUL; a NUL alone is no value.
    structTVLOrderConfirm c;
    // Built by count, because the literal "\0" would convert to an empty string and miss the case.
    c.bstrMsgConfirm = std::string(1, '\0');
    // The length of 4 keeps the NUL and the X in the string. The writer must stop at the NUL,
    // giving "AC".
    c.bstrAccount = std::string("AC\0X", 4);
    EXPECT_EQ(ToXml(c), "<?xml version=\"1.0\"?><structTVLOrderConfirm><bstrAccount>AC</bstrAccount>"
                        "</structTVLOrderConfirm>");
}

TEST(AutomationXml, LevelTwoListWritesEachLineInItsOwnElement) {
    // The two lines fill different fields, which shows that empty fields are left out line by
    // line.
    std::vector<structTVLL2Update> lines(2);
    lines[0].bstrMaker = "ARCA";
    lines[0].nQty = 100;
    lines[1].fPrice = 10.01;
    EXPECT_EQ(ToXml(lines), "<?xml version=\"1.0\"?><TVLL2Reply><structTVLL2Update><nQty>100</nQty>"
                            "<bstrMaker>ARCA</bstrMaker></structTVLL2Update><structTVLL2Update>"
                            "<fPrice>10.01</fPrice></structTVLL2Update></TVLL2Reply>");
}

TEST(AutomationXml, CommaLocaleProcessStillWritesAPoint) {
    // The first locale installed on the machine is used. The last entry writes a point anyway, so
    // with only that one, or none, the test cannot tell a locale-bound writer from an independent
    // one.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"};
    std::string chosen;
    for (const char* n : names)
        if (std::setlocale(LC_ALL, n)) {
            chosen = n;
            break;
        }
    structTVLGreeksUpdate g;
    g.fDelta = 0.5;
    // Large enough for a thousands separator, which must not appear either.
    g.fImpVol = 1234.75;
    std::string text;
    // Written on another thread, as the workers do.
    std::thread([&] { text = ToXml(g); }).join();
    // The locale holds for the whole process, so it is put back before the check and later tests
    // start from "C" whatever the result.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "<?xml version=\"1.0\"?><structTVLGreeksUpdate><fDelta>0.5</fDelta><fImpVol>1234.75</fImpVol>"
                    "</structTVLGreeksUpdate>")
        << "locale " << chosen;
}

} // namespace
