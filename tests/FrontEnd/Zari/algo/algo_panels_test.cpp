// The broker parameter panels without widgets: forms from the tables, enabling, loading and saving
// defaults, arrows, each class's checks, and the order fields, flags and tags they fill.
#include "FrontEnd/Zari/algo/panels/AlgoPanelModel.h"
#include "FrontEnd/Zari/algo/panels/AlgoPanelOrder.h"
#include "FrontEnd/Zari/algo/panels/AlgoSendRules.h"
#include "msg/orders/OrderMsg.h"

#include <gtest/gtest.h>

namespace {

// EXPECT_TRUE records a missing panel but still hands the null back, so a test that must survive
// it has to assert the pointer itself, as the table test does before using the form.
std::unique_ptr<CAlgoPanelModel> PanelFor(const char* dest, const char* strategy, bool changing = false)
{
    auto p = CAlgoPanelModel::Make(dest, strategy, changing);
    EXPECT_TRUE(p) << dest << "/" << strategy;
    return p;
}

// Only the quantity is set before the panel is applied, because some choices are worked out from
// it: "Order Qty" on an order of 700 gives a Display of 700. The fixed date makes the times
// predictable, so 093000 becomes 20261229093000.
std::unique_ptr<COrderMsg> PanelOrder(const CAlgoPanelModel& p, int qty = 1000)
{
    auto o = std::make_unique<COrderMsg>();
    o->Qty = qty;
    ApplyAlgoPanel(p, *o, "20261229");
    return o;
}

TEST(AlgoPanels, EveryTableStrategyHasAFormAndOthersHaveNone)
{
    const std::pair<const char*, std::vector<const char*>> table[] = {
        {"BAML", {"VWAP", "TWAP", "QMOC", "INSTINCT", "GETDONE", "CUSTOM1", "CUSTOM2", "CUSTOM3", "CUSTOM4", "POV",
                  "BLOCKSEEKER", "IS", "SMA"}},
        {"CITADEL", {"VWAP", "TWAP", "POV", "ARRIVAL", "SMART"}},
        {"CLEARPOOL", {"VWAP", "TWAP", "POV", "SOR", "DARKAGG", "AP", "AUCTION"}},
        {"ITG", {"VWAP", "TWAP", "VOL PARTICIPATION", "SLIMIT", "CUSTOM", "RAIDER", "POSIT MKTPLACE", "ACTIVE",
                 "ALLOCATOR", "CLOSE", "DYNAMIC IS", "OPEN"}},
        {"LIME", {"VWAP", "TWAP", "CLOSE", "DARKSWEEP", "FLOAT", "IS", "JUICE", "POV", "SCALEPOV", "SORT"}},
        {"WEDBUSH", {"VWAP", "SORT"}},
    };
    for (const auto& [dest, strategies] : table)
        for (const char* s : strategies) {
            auto p = PanelFor(dest, s);
            // Must stop the test rather than just record the failure, since the lines below
            // dereference the panel.
            ASSERT_TRUE(p);
            // Every control a form enables belongs to its class.
            for (int id : AlgoTemplateControls(p->TemplateId()))
                EXPECT_NE(p->Field(id), nullptr) << dest << "/" << s << " " << id;
            // An empty control list would let the loop above pass without checking anything.
            EXPECT_FALSE(AlgoTemplateControls(p->TemplateId()).empty());
        }
    EXPECT_EQ(PanelFor("ITG", "VWAP")->TemplateId(), 699);
    // Forms are not limited to the strategies in the table: WEDBUSH also gives one for JUICE.
    EXPECT_EQ(PanelFor("WEDBUSH", "JUICE")->TemplateId(), 716);
    // Three ways to get no panel: an unknown destination, a strategy in the wrong case, and a
    // strategy that belongs to another broker (SLIMIT has a form under ITG, not under LIME).
    EXPECT_FALSE(CAlgoPanelModel::Make("ARCA", "VWAP", false));
    EXPECT_FALSE(CAlgoPanelModel::Make("ITG", "vwap", false));
    EXPECT_FALSE(CAlgoPanelModel::Make("LIME", "SLIMIT", false));
}

TEST(AlgoPanels, LoadsEnabledDefaultsWithZerosEmptyAndSavesOnlyWhatTheFormEnables)
{
    CAlgoStrat d;
    d.SetDefaults();
    d.TargetPctVolume = 12.5;
    d.MinQty = 0;
    d.PctPerSlice = 25;  // the ITG auction volume, not on the VWAP form
    d.Urgency = "Med";   // a list picks the first item beginning with the text
    d.Fix9310 = 40;
    auto itg = PanelFor("ITG", "VWAP");
    itg->Load(d);
    EXPECT_EQ(itg->Text(1209), "12.5");
    EXPECT_EQ(itg->Text(1002), "");
    // The saved value further down is the full item, "Medium", not the prefix that was loaded.
    EXPECT_EQ(itg->Text(1168), "Medium");
    // No start time is set in this test, so the text comes from the defaults.
    EXPECT_EQ(itg->Text(1166), "093000");
    EXPECT_EQ(itg->Text(1730), "");  // disabled: not loaded
    const CAlgoStrat saved = itg->Saved();
    EXPECT_EQ(saved.TargetPctVolume, 12.5);
    EXPECT_EQ(saved.PctPerSlice, 0);  // reset: the form has no auction volume
    EXPECT_EQ(saved.Urgency, "Medium");

    auto close = PanelFor("ITG", "CLOSE");
    close->Load(d);
    EXPECT_EQ(close->Text(1730), "25");
    // On the CLOSE form a zero auction volume is a choice of its own: it shows as "Optimal" rather
    // than empty, and "Optimal" saves as 0 again. This differs from MinQty above, where 0 loads as
    // an empty field.
    d.PctPerSlice = 0;
    close->Load(d);
    EXPECT_EQ(close->Text(1730), "Optimal");
    EXPECT_EQ(close->Saved().PctPerSlice, 0);

    auto cp = PanelFor("CLEARPOOL", "VWAP");
    // Saved defaults have no order quantity to refer to, so "Order Qty" is kept as -1 and must
    // turn back into the same text on loading. The real number is put in only when the panel is
    // applied to an order.
    cp->SetText(1530, "Order Qty");
    EXPECT_EQ(cp->Saved().Display, -1);
    CAlgoStrat back;
    back.Display = -1;
    cp->Load(back);
    EXPECT_EQ(cp->Text(1530), "Order Qty");

    auto smart = PanelFor("CITADEL", "SMART");
    // The same control has different rules per strategy: SMART trims and upper-cases the text,
    // while VWAP keeps the case and cuts it to eight characters.
    smart->SetText(1023, " abc ");
    EXPECT_EQ(smart->Saved().User, "ABC");
    auto vwap = PanelFor("CITADEL", "VWAP");
    vwap->SetText(1023, "abcdefghij");
    EXPECT_EQ(vwap->Saved().User, "abcdefgh");
}

TEST(AlgoPanels, EnablingFollowsTheOtherControls)
{
    auto lime = PanelFor("LIME", "VWAP");
    EXPECT_FALSE(lime->Enabled(1049));
    lime->SetText(1703, "Y");
    EXPECT_TRUE(lime->Enabled(1049));
    // The text stays in 1049 after 1703 goes back to N, yet tag 9310 is not written. What reaches
    // the order depends on a control being enabled, not on it holding text.
    lime->SetText(1049, "30");
    lime->SetText(1703, "N");
    EXPECT_FALSE(lime->Enabled(1049));
    EXPECT_EQ(PanelOrder(*lime)->Fix1.find("9310"), std::string::npos);

    auto dyn = PanelFor("ITG", "DYNAMIC IS");
    // The order of these two calls matters: a real choice is made first, so the test shows that
    // "Zero" in 1168 overwrites it with "Disabled" as well as disabling the control.
    dyn->SetText(1170, "Min cash risk");
    dyn->SetText(1168, "Zero");
    EXPECT_EQ(dyn->Text(1170), "Disabled");
    EXPECT_FALSE(dyn->Enabled(1170));

    auto sma = PanelFor("BAML", "SMA");
    EXPECT_FALSE(sma->Enabled(1355));
    sma->SetText(1029, "1");
    EXPECT_TRUE(sma->Enabled(1355));

    auto qmoc = PanelFor("BAML", "QMOC");
    qmoc->SetText(1460, "MOC Only");
    EXPECT_FALSE(qmoc->Enabled(1168));

    auto slimit = PanelFor("ITG", "SLIMIT");
    // With MKT as the window's price the secondary limit is switched off; the check on it compares
    // against a numeric limit price.
    slimit->SetWindowPrice("MKT", "MKT");
    EXPECT_FALSE(slimit->Enabled(1213));

    // A changed order keeps its ITG neutrality group and, elsewhere, its free text.
    EXPECT_FALSE(PanelFor("ITG", "DYNAMIC IS", true)->Enabled(1705));
    EXPECT_FALSE(PanelFor("CITADEL", "VWAP", true)->Enabled(1023));
    // One control id can carry different lists: 1168 starts at 1 for JUICE but at 0 for DARKSWEEP.
    EXPECT_EQ(PanelFor("LIME", "JUICE")->Items(1168).front(), "1");
    EXPECT_EQ(PanelFor("LIME", "DARKSWEEP")->Items(1168).front(), "0");
}

TEST(AlgoPanels, ArrowsClampWholeNumbersAndStepDecimals)
{
    auto lime = PanelFor("LIME", "VWAP");
    // 100 is the top of this field, so the up arrow leaves it there. In 1174 below, empty text
    // counts as 0, and the down arrow stops at 0 instead of going negative.
    lime->SetText(1176, "100");
    lime->Spin(1176, true);
    EXPECT_EQ(lime->Text(1176), "100");
    lime->SetText(1174, "");
    lime->Spin(1174, false);
    EXPECT_EQ(lime->Text(1174), "0");
    auto itg = PanelFor("ITG", "VWAP");
    // Decimal fields step by 0.01. The offset 1211 may go below zero, from -0.01 to -0.02, while
    // the percentage 1209 stops at 0.
    itg->SetText(1211, "-0.01");
    itg->Spin(1211, false);
    EXPECT_EQ(itg->Text(1211), "-0.02");
    itg->SetText(1209, "0");
    itg->Spin(1209, false);
    EXPECT_EQ(itg->Text(1209), "0");  // no negatives
    auto cp = PanelFor("CLEARPOOL", "AUCTION");
    cp->SetText(1185, "1000");
    cp->Spin(1185, true);
    EXPECT_EQ(cp->Text(1185), "1000");
}

// One row of the check table: texts typed into a fresh panel, then the result expected. Each row
// needs at least one value, because the failure message reads the first one. The focus of a
// passing row is not compared.
struct CheckCase {
    const char* dest;
    const char* strategy;
    std::vector<std::pair<int, const char*>> values;
    const char* text;  // "" passes
    int focus;
    // Some failures carry a message id instead of text. A row with a nonzero id is expected to
    // fail even though its text is empty.
    int textId = 0;
};

TEST(AlgoPanels, ChecksRunInOrderAndFocusTheFailingControl)
{
    // Limits are tried from both sides: Buy Imb % passes at 0.99 and fails at 1, and the IAL
    // offset passes at -30 and fails at -30.01. Equal start and end times fail. A 0 in 1176 is not
    // taken as a maximum, so 30 in 1174 passes against 0 but fails against 20. The SMA rows show
    // the order: offsets of 0.02 and 0.02 stop at 1355, and only with 0.03 does the check reach
    // the missing Peg To.
    const CheckCase cases[] = {
        {"LIME", "VWAP", {{1166, "160000"}, {1167, "093000"}}, "Start Time must be before End Time.", 1166},
        {"LIME", "VWAP", {{1166, "100000"}, {1167, "100000"}}, "Start Time must be before End Time.", 1166},
        {"LIME", "VWAP", {{1174, "30"}, {1176, "20"}}, "", 1174, 4814},
        {"LIME", "VWAP", {{1174, "30"}, {1176, "0"}}, "", 0},
        {"LIME", "VWAP", {{1176, "12x"}}, "", 1176, kAlgoNotNumberText},
        {"ITG", "VOL PARTICIPATION", {{1209, "0"}}, "Target % Volume must be between 1 and 100.", 1209},
        {"ITG", "VWAP", {{1209, "0"}}, "", 0},
        {"ITG", "CLOSE", {{1214, "0.99"}}, "", 0},
        {"ITG", "CLOSE", {{1214, "1"}}, "Buy Imb % must be between 0 and 0.99", 1214},
        {"ITG", "VWAP", {{1211, "-30"}}, "", 0},
        {"ITG", "VWAP", {{1211, "30"}}, "", 0},
        {"ITG", "VWAP", {{1211, "-30.01"}}, "IAL Offset must be between -30 and 30", 1211},
        {"ITG", "VWAP", {{1002, "1001"}}, "Invalid Minimum Qty All.", 1002},
        {"ITG", "VWAP", {{1729, "101"}}, "MOO Participation must be between 0 and 100.", 1729},
        {"ITG", "VWAP", {{1729, "Optimal"}}, "", 0},
        {"ITG", "SLIMIT", {{1213, "10.00"}}, "Secondary Limit must be less than Limit Price for BUY orders.", 1213},
        {"ITG", "SLIMIT", {{1213, "9.99"}}, "", 0},
        {"CLEARPOOL", "POV", {{1209, "0"}}, "Target % Volume must be between 1 and 100.", 1209},
        {"CLEARPOOL", "VWAP", {{1209, "0"}}, "", 0},
        {"CLEARPOOL", "AUCTION", {{1185, "1001"}}, "Target % Auction must be between 0 and 1000.", 1185},
        {"CLEARPOOL", "VWAP", {{1530, "Order Qty"}}, "", 0},
        {"CITADEL", "POV", {{1209, "0"}}, "Please enter a valid Target % Volume.", 1209},
        {"CITADEL", "POV", {{1209, "0.5"}}, "", 0},
        {"BAML", "POV", {{1209, "50"}, {1030, "SMART"}, {1210, "0.5"}, {1211, "0"}}, "Speed Target must be between 1 and 100.", 1211},
        {"BAML", "POV", {{1209, "50"}, {1030, "SMART"}}, "", 0},
        {"BAML", "POV", {{1209, "50"}}, "Please select a Venue.", 1030},
        {"BAML", "SMA", {{1029, "1"}, {1355, "0.02"}, {1366, "0.02"}},
         "Discretion Offset must be greater than Peg Offset.", 1355},
        {"BAML", "SMA", {{1029, "1"}, {1355, "0.03"}, {1366, "0.02"}}, "Please select a Peg To.", 1459},
        {"BAML", "SMA", {{1355, "0.02"}, {1366, "0.02"}}, "", 0},  // peg unticked: neither checked
        {"BAML", "BLOCKSEEKER", {{1178, "500"}, {1418, "Block"}, {1030, "SMART"}}, "Invalid Min Cross Qty.", 1178},
    };
    // Side, quantity and limit price, chosen to sit next to the cases. A minimum of 1001 is one
    // above the large order, a min cross of 500 is above the small one, and a secondary limit of
    // 10.00 equals the limit price and fails while 9.99 passes.
    const AlgoOrderFacts order{'B', 300, 10.0}, large{'B', 1000, 10.0};
    for (const CheckCase& c : cases) {
        auto p = PanelFor(c.dest, c.strategy);
        for (const auto& [id, text] : c.values)
            p->SetText(id, text);
        // The std::string wrapping makes this a comparison of text; two plain char pointers would
        // be compared by address.
        const bool bigOrder = c.dest == std::string("ITG") && std::string(c.strategy) == "VWAP";
        const AlgoCheck r = p->Validate(bigOrder ? &large : &order);
        // Both must be empty for a pass, otherwise rows that fail with a message id would be read
        // as passing rows.
        const bool pass = !*c.text && !c.textId;
        EXPECT_EQ(r.Ok, pass) << c.dest << "/" << c.strategy << " " << c.values.front().second;
        if (!pass) {
            EXPECT_EQ(r.Text, c.text) << c.dest << "/" << c.strategy;
            EXPECT_EQ(r.TextId, c.textId);
            EXPECT_EQ(r.Focus, c.focus);
        }
    }
    // Saving defaults checks without an order: a min cross above a quantity no order has passes.
    auto block = PanelFor("BAML", "BLOCKSEEKER");
    // The same three values fail in the table against the order of 300. With a null order there is
    // no quantity to compare the min cross with.
    block->SetText(1178, "500");
    block->SetText(1418, "Block");
    block->SetText(1030, "SMART");
    EXPECT_TRUE(block->Validate(nullptr).Ok);
}

TEST(AlgoPanels, OrdersCarryOnlyEnabledFieldsWithTheBrokersCodes)
{
    auto itg = PanelFor("ITG", "VWAP");
    itg->SetText(1209, "12.5");
    itg->SetText(1168, "High");
    itg->SetText(1211, "0");
    itg->SetText(1704, "BPS");
    itg->SetText(1705, "Sector");
    itg->SetText(1462, "All Residuals");
    itg->SetText(1729, "Optimal");
    itg->SetText(1041, "1");
    itg->SetText(1210, "55");  // the I Would % is not on the VWAP form
    const auto o = PanelOrder(*itg);
    // The start and end times were not set above, so these are the panel's defaults with the order
    // date put in front.
    EXPECT_EQ(o->StartTime, "20261229093000");
    EXPECT_EQ(o->EndTime, "20261229160000");
    EXPECT_EQ(o->TargetPctVolume, 12.5);
    EXPECT_EQ(o->RiskFactor, "8");
    EXPECT_EQ(o->SizeLow, -1);
    // Compares the whole value, so a flag set by mistake fails the test just as a missing one
    // does.
    EXPECT_EQ(o->OrderFlags2, 0x80000 | 0x200000);
    // 6028 goes even at 0; 6137 only for DYNAMIC IS.
    EXPECT_NE(o->Fix1.find("6028=0.00|"), std::string::npos) << o->Fix1;
    // The closing bar is part of the searched text, so 6033=1 cannot be satisfied by a longer
    // value such as 6033=10. The tags are searched one by one, which leaves their order in Fix1
    // free.
    EXPECT_NE(o->Fix1.find("6033=1|"), std::string::npos) << o->Fix1;
    EXPECT_NE(o->Fix1.find("6022=-11|"), std::string::npos) << o->Fix1;
    EXPECT_NE(o->Fix1.find("6027=-1|"), std::string::npos) << o->Fix1;
    EXPECT_EQ(o->Fix1.find("6035"), std::string::npos);
    EXPECT_EQ(o->Fix1.find("6137"), std::string::npos);

    // A replace keeps the neutrality group going out with the reference price.
    auto dyn = PanelFor("ITG", "DYNAMIC IS", true);
    // This control is disabled on a changed order, yet 6022 is still expected below. It is an
    // exception to the rule that disabled controls put nothing on the order.
    dyn->SetText(1705, "Country");
    dyn->SetText(1168, "Zero");
    const auto d = PanelOrder(*dyn);
    EXPECT_NE(d->Fix1.find("6022=-10|"), std::string::npos) << d->Fix1;
    EXPECT_NE(d->Fix1.find("6137=0|"), std::string::npos) << d->Fix1;

    auto lime = PanelFor("LIME", "IS");
    lime->SetText(1169, "S&P-Revert-Low");
    // The two sevens are unrelated. This one passes straight through as the risk factor, while
    // 9145=7 is the code for the S&P-Revert-Low choice in 1169. The ITG and CITADEL panels
    // translate words instead: High gives 8 and Moderate gives 3.
    lime->SetText(1168, "7");
    // Midnight means no start time, so the field must stay empty rather than hold the date with
    // zeros.
    lime->SetText(1166, "000000");
    const auto l = PanelOrder(*lime);
    EXPECT_TRUE(l->StartTime.empty());
    EXPECT_EQ(l->RiskFactor, "7");
    EXPECT_NE(l->Fix1.find("9145=7|"), std::string::npos) << l->Fix1;
    auto sort = PanelFor("WEDBUSH", "SORT");
    // A choice without a code leaves the tag out altogether. The panel can be reused for the next
    // choice because PanelOrder builds a new order each time.
    sort->SetText(1055, "OTHER");
    EXPECT_EQ(PanelOrder(*sort)->Fix1.find("9312"), std::string::npos);
    sort->SetText(1055, "CONTRA");
    EXPECT_NE(PanelOrder(*sort)->Fix1.find("9312=2|"), std::string::npos);

    auto cp = PanelFor("CLEARPOOL", "VWAP");
    cp->SetText(1530, "Order Qty");
    cp->SetText(1703, "");
    cp->SetText(1165, "Y");
    const auto c = PanelOrder(*cp, 700);
    EXPECT_EQ(c->Display, 700);
    EXPECT_EQ(c->OrderFlags2, 0x4000);
    EXPECT_TRUE(c->Moc);

    auto ctdl = PanelFor("CITADEL", "VWAP");
    // Trimming has to come before the cut to eight characters: cutting this text first would leave
    // " abcdefg" and lose the h. SMART below does not cut, so all ten letters go out in upper
    // case.
    ctdl->SetText(1023, " abcdefghij ");
    ctdl->SetText(1034, "1");
    ctdl->SetText(1168, "Moderate");
    const auto t = PanelOrder(*ctdl);
    EXPECT_EQ(t->User, "abcdefgh");
    EXPECT_EQ(t->OrderFlags2, 0x800);
    EXPECT_EQ(t->RiskFactor, "3");
    auto smart = PanelFor("CITADEL", "SMART");
    smart->SetText(1023, "abcdefghij");
    EXPECT_EQ(PanelOrder(*smart)->User, "ABCDEFGHIJ");

    auto qmoc = PanelFor("BAML", "QMOC");
    // "MOC Only" travels as a flag alone, with neither Moo nor Moc set, whereas "Close Included"
    // sets Moc. Loading a changed order relies on this difference to show the right item.
    qmoc->SetText(1460, "MOC Only");
    const auto q = PanelOrder(*qmoc);
    EXPECT_EQ(q->OrderFlags2, 0x400);
    EXPECT_FALSE(q->Moo || q->Moc);
    qmoc->SetText(1460, "Close Included");
    EXPECT_TRUE(PanelOrder(*qmoc)->Moc);
}

TEST(AlgoPanels, AFullItgTagTextStaysInTheFirstField)
{
    auto dyn = PanelFor("ITG", "DYNAMIC IS");
    // Long decimals in two fields stretch the tag text, which must still keep within 250
    // characters and leave the second field unused.
    for (int id : {1209, 1211})
        dyn->SetText(id, "1.23456789012345");
    const auto o = PanelOrder(*dyn);
    EXPECT_LE(o->Fix1.size(), 250u);
    EXPECT_TRUE(o->Fix2.empty());  // this text fits
}

TEST(AlgoSend, LineChecksComeBeforeThePanels)
{
    // The hooks stand in for the window's own price and account lookups and accept just the values
    // used below, so each rejected entry has one known cause.
    AlgoEntryHooks h;
    h.ValidPrice = [](const std::string& p) { return p == "MKT" || p == "10.5"; };
    h.AccountKnown = [](const std::string& a) { return a == "ACC1"; };
    h.Mkt = "MKT";
    h.MktClo = "MKT CLO";
    h.Clo = "CLO";
    const AlgoEntry good{"BUY", "1000", "MSFT", "10.5", "ACC1", "DAY", "ITG", "VWAP"};
    auto itg = PanelFor("ITG", "VWAP");
    const AlgoOrderFacts facts{'B', 1000, 10.5};
    EXPECT_TRUE(CheckAlgoEntry(good, h, itg.get(), facts).Ok);
    // Each row spoils one field and gives the message id and the control to focus. An empty
    // account and an unknown one focus the same control but have different messages, and a side of
    // one blank counts as no side.
    const std::pair<void (*)(AlgoEntry&), std::pair<int, int>> broken[] = {
        {[](AlgoEntry& e) { e.Side = " "; }, {2892, 1306}},
        {[](AlgoEntry& e) { e.Qty = "0"; }, {2893, 1307}},
        {[](AlgoEntry& e) { e.Symbol = ""; }, {2664, 1008}},
        {[](AlgoEntry& e) { e.Price = "abc"; }, {2903, 1310}},
        {[](AlgoEntry& e) { e.Acct = ""; }, {2904, 1160}},
        {[](AlgoEntry& e) { e.Acct = "NOPE"; }, {2895, 1160}},
        {[](AlgoEntry& e) { e.Tif = ""; }, {2905, 1217}},
        {[](AlgoEntry& e) { e.Dest = ""; }, {2896, 1162}},
    };
    for (const auto& [breakIt, want] : broken) {
        // A fresh copy per row keeps the faults from adding up; otherwise each later row would
        // stop at the first field already broken.
        AlgoEntry e = good;
        breakIt(e);
        const AlgoCheck r = CheckAlgoEntry(e, h, itg.get(), facts);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.TextId, want.first);
        EXPECT_EQ(r.Focus, want.second);
    }
    AlgoEntry clo = good;
    // The price must be one the hook accepts, or the price check would stop the entry before the
    // CLO rule is reached.
    clo.Price = "MKT";
    clo.Tif = "CLO";
    EXPECT_EQ(CheckAlgoEntry(clo, h, itg.get(), facts).Text, "CLO tif not compatible with MKT or MKT CLO.");
    AlgoEntry noStrategy = good;
    noStrategy.Strategy = "";
    EXPECT_EQ(CheckAlgoEntry(noStrategy, h, nullptr, facts).Focus, 1163);
    // Just over the offset limit of 30. The panel stays invalid from here on, so this has to
    // follow the other checks that use it, and the last line shows the same entry passing once no
    // panel is given.
    itg->SetText(1211, "31");
    EXPECT_EQ(CheckAlgoEntry(good, h, itg.get(), facts).Focus, 1211);
    EXPECT_TRUE(CheckAlgoEntry(good, h, nullptr, facts).Ok);  // no panel: no panel checks
}

TEST(AlgoSend, ReplaceLeavesAreTheNewQuantityLessWhatIsDone)
{
    int leaves = 0;
    // The arguments are the new quantity, the old quantity and the old leaves. Done is 1000 - 600
    // = 400, so 1500 leaves 1100. A new quantity of 400 leaves 0 and is still accepted, while 300
    // is below what is done and is refused.
    EXPECT_TRUE(AlgoReplaceLeaves(1500, 1000, 600, leaves));
    EXPECT_EQ(leaves, 1100);
    EXPECT_TRUE(AlgoReplaceLeaves(400, 1000, 600, leaves));
    EXPECT_EQ(leaves, 0);
    EXPECT_FALSE(AlgoReplaceLeaves(300, 1000, 600, leaves));
}

TEST(AlgoSend, TimesAreTodayWithTheTimeAndMidnightIsNone)
{
    EXPECT_EQ(AlgoOrderTime("093000", "20261229"), "20261229093000");
    EXPECT_EQ(AlgoOrderTime("000000", "20261229"), "");
    EXPECT_EQ(AlgoOrderTime("", "20261229"), "");  // never the date alone
    // Only the length can be checked, as the date changes from day to day.
    EXPECT_EQ(AlgoToday().size(), 8u);
}

} // namespace

#include "FrontEnd/Zari/algo/panels/AlgoHotkeyRules.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"

namespace {

// A row that takes nearly everything from the window: "Current" keeps the window's value and
// "Default" picks the default account. Tests then change only the fields they are about.
CHotKeyRow AlgoRowOf(int action, int qty)
{
    CHotKeyRow r;
    r.Kind = 4;
    r.IsAlgo = true;
    r.Action = action;
    r.Quantity = qty;
    r.Destination = "Current";
    r.Strategy = "Current";
    r.Account = "Default";
    r.Tif = "Current";
    r.LimitBase = "Current";
    return r;
}

TEST(AlgoHotkeys, RowValuesFollowTheLabelsTheCodesAndThePosition)
{
    AlgoHotkeyWindow w;
    w.Dest = "ITG";
    w.Strategy = "VWAP";
    w.Acct = "A2";
    w.DefAcct = "A1";
    w.Tif = "DAY";
    w.Price = "10.50";
    w.Side = 'S';
    w.Qty = 300;
    w.DefQty = 100;
    // Short 500, so covering means buying. Action 7 must therefore give B and 500 although the
    // window says S and 300, and actions 8 and 64 take a half and a quarter of it, 250 and 125.
    w.Position = -500;
    const AlgoHotkeyValues cover = ResolveAlgoHotkey(AlgoRowOf(7, 0), w, false);
    EXPECT_EQ(cover.Side, 'B');
    EXPECT_EQ(cover.Qty, 500);
    EXPECT_EQ(cover.Dest, "ITG");
    EXPECT_FALSE(cover.DestChanged);
    EXPECT_EQ(cover.Acct, "A1");
    EXPECT_EQ(cover.Price, "10.50");
    EXPECT_EQ(ResolveAlgoHotkey(AlgoRowOf(8, 0), w, false).Qty, 250);
    EXPECT_EQ(ResolveAlgoHotkey(AlgoRowOf(64, 0), w, false).Qty, 125);
    w.RoundLots = true;
    EXPECT_EQ(ResolveAlgoHotkey(AlgoRowOf(8, 0), w, false).Qty, 300) << "half rounded up to a round lot";
    w.RoundLots = false;
    // Negative row quantities are codes: -3 takes the window's 300 and -2 the default 100.
    EXPECT_EQ(ResolveAlgoHotkey(AlgoRowOf(1, -3), w, false).Qty, 300);
    EXPECT_EQ(ResolveAlgoHotkey(AlgoRowOf(1, -2), w, false).Qty, 100);
    // An unknown side code keeps the field when staging and gives none when sending.
    EXPECT_TRUE(ResolveAlgoHotkey(AlgoRowOf(99, 1), w, false).SideKept);
    EXPECT_EQ(ResolveAlgoHotkey(AlgoRowOf(99, 1), w, true).Side, 0);
    CHotKeyRow row = AlgoRowOf(2, 200);
    row.Destination = "LIME";
    row.Strategy = "POV";
    // The label is accepted with brackets as well as without. The offset is added to the window's
    // price: 10.50 - 0.05 = 10.45.
    row.LimitBase = "(Current)";
    row.LimitOffset = -0.05;
    // This order type decides the time in force by itself: the row's "Current" would give DAY, but
    // the result is CLO.
    row.OrderType = 10;
    const AlgoHotkeyValues sell = ResolveAlgoHotkey(row, w, true);
    EXPECT_TRUE(sell.DestChanged && sell.StrategyChanged);
    EXPECT_EQ(sell.Side, 'S');
    EXPECT_EQ(sell.Price, "10.45");
    EXPECT_EQ(sell.Tif, "CLO");

    // The default TIF: the window's when staged, the destination's own when sent.
    w.DefTif = "DAY";
    w.DestDefaultTif = [](const std::string& dest) { return dest == "LIME" ? std::string("IOC") : std::string(); };
    // Has to be cleared first, since order type 10 would force CLO and hide the default being
    // tested.
    row.OrderType = 0;
    row.Tif = "Default";
    EXPECT_EQ(ResolveAlgoHotkey(row, w, false).Tif, "DAY");
    EXPECT_EQ(ResolveAlgoHotkey(row, w, true).Tif, "IOC");
    // Offsets on quote labels are summed into the label, not appended as text.
    w.Price = "(BID) + .05";
    row.LimitOffset = 0.02;
    EXPECT_EQ(ResolveAlgoHotkey(row, w, true).Price, "(BID) + .07");
    // A named base replaces the window's price text entirely, so its + .05 is gone and only the
    // row's -0.1 remains.
    row.LimitBase = "(ASK)";
    row.LimitOffset = -0.1;
    EXPECT_EQ(ResolveAlgoHotkey(row, w, true).Price, "(ASK) - .1");
}

TEST(AlgoHotkeys, SentOrdersAreCheckedInOrder)
{
    // An order that passes every check; each row below spoils a single field of a copy, so the id
    // returned names the check that caught it.
    AlgoHotkeyOrderFacts o{'B', 100, "MSFT", "A1", "ITG", "VWAP", 5, 10.0, 0, 'D', true};
    EXPECT_TRUE(CheckAlgoHotkeyOrder(o).Ok);
    const std::pair<void (*)(AlgoHotkeyOrderFacts&), int> broken[] = {
        {[](AlgoHotkeyOrderFacts& f) { f.Side = 0; }, 2888},
        {[](AlgoHotkeyOrderFacts& f) { f.Qty = 0; }, 2881},
        {[](AlgoHotkeyOrderFacts& f) { f.LmtPrice = 0; }, 2889},
        {[](AlgoHotkeyOrderFacts& f) { f.PriceType = 0; }, 2891},
        {[](AlgoHotkeyOrderFacts& f) { f.AccountKnown = false; }, 2885},
        {[](AlgoHotkeyOrderFacts& f) { f.Tif = '?'; }, 2887},
    };
    for (const auto& [breakIt, id] : broken) {
        AlgoHotkeyOrderFacts f = o;
        breakIt(f);
        EXPECT_EQ(CheckAlgoHotkeyOrder(f).TextId, id);
    }
    // SWIPE is excused from the price type but not from the strategy, which is why the same order
    // fails once its strategy is cleared.
    o.Dest = "SWIPE";
    o.PriceType = 0;
    EXPECT_TRUE(CheckAlgoHotkeyOrder(o).Ok) << "SWIPE prices itself";
    o.Strategy.clear();
    EXPECT_EQ(CheckAlgoHotkeyOrder(o).Text, "Hotkey order does not contain a strategy.");
}

TEST(AlgoHotkeys, APendingHotkeyRunsOnlyOnItsSymbolsReplyAndIsDroppedAfterTenSeconds)
{
    using namespace std::chrono_literals;
    CAlgoPendingHotkey p;
    // Times are passed in, so the ten seconds need no real waiting. The extra hour keeps the start
    // apart from a default time_point.
    const auto t0 = CAlgoPendingHotkey::Clock::time_point{} + 1h;
    p.Start(13005, true, "IBM", t0);
    EXPECT_TRUE(p.Waiting(true));
    unsigned command = 0;
    bool sending = false;
    // A reply for another symbol must leave the hotkey pending, so that the IBM reply below can
    // still take it.
    EXPECT_FALSE(p.TakeReply("MSFT", command, sending)) << "another symbol's reply";
    EXPECT_FALSE(p.Expired(t0 + 9s));
    // Taking the reply hands back the command and the sending choice given to Start, and ends the
    // wait, so a hotkey cannot run twice.
    EXPECT_TRUE(p.TakeReply("IBM", command, sending));
    EXPECT_EQ(command, 13005u);
    EXPECT_TRUE(sending);
    EXPECT_FALSE(p.Active());
    p.Start(13006, true, "AAPL", t0);
    // Ten seconds exactly already counts as expired. The call also drops the hotkey, so expiry is
    // reported once: the later call at 11 seconds returns false.
    EXPECT_TRUE(p.Expired(t0 + 10s));
    EXPECT_FALSE(p.Waiting(true)) << "later hotkeys run again";
    EXPECT_FALSE(p.Expired(t0 + 11s));
}

} // namespace

#include "FrontEnd/Zari/algo/panels/AlgoOrderParams.h"
#include "msg/orders/OrderUpdateFields.h"

namespace {

TEST(AlgoOrderParams, AChangedOrderShowsItsOwnParametersInItsPanel)
{
    tvl::msg::orders::OrderUpdateData o;
    o.Dest = "ITG";
    o.Strategy = "DYNAMIC IS";
    o.StartTime = "20261229100000";
    o.TargetPctVolume = 15;
    o.RiskFactor = "8";
    // The reverse of what a panel writes. Code 4 in 6021 shows as "T + 3" and 12 as "Disabled",
    // while 1.50 loses its trailing zero. The start time likewise loses its date and the risk
    // factor 8 reads as "High".
    o.Fix1 = "6021=4|6022=-10|6028=1.50|";
    auto dyn = CAlgoPanelModel::Make("ITG", "DYNAMIC IS", true);
    dyn->Load(AlgoStratFromOrder(o));
    EXPECT_EQ(dyn->Text(1166), "100000");
    EXPECT_EQ(dyn->Text(1209), "15");
    EXPECT_EQ(dyn->Text(1168), "High");
    EXPECT_EQ(dyn->Text(1169), "T + 3");
    EXPECT_EQ(dyn->Text(1211), "1.5");
    o.Fix1 = "6021=12|";
    dyn->Load(AlgoStratFromOrder(o));
    EXPECT_EQ(dyn->Text(1169), "Disabled");

    tvl::msg::orders::OrderUpdateData l;
    l.Dest = "LIME";
    l.Strategy = "IS";
    l.Fix1 = "9145=7|";
    auto is = CAlgoPanelModel::Make("LIME", "IS", true);
    is->Load(AlgoStratFromOrder(l));
    EXPECT_EQ(is->Text(1169), "S&P-Revert-Low");
    // A code with no matching item must empty the field; keeping the text of the previous load
    // would show a choice the order does not have.
    l.Fix1 = "9145=25|";
    is->Load(AlgoStratFromOrder(l));
    EXPECT_EQ(is->Text(1169), "");
}

TEST(AlgoOrderParams, AChangedBamlOrClearpoolOrderShowsItsChoicesAndRanges)
{
    tvl::msg::orders::OrderUpdateData b;
    b.Dest = "BAML";
    b.Strategy = "QMOC";
    b.Moc = true;
    auto qmoc = CAlgoPanelModel::Make("BAML", "QMOC", true);
    qmoc->Load(AlgoStratFromOrder(b));
    EXPECT_EQ(qmoc->Text(1460), "Close Included") << "the close alone in a QMOC is its own item";
    // The same panel is loaded again with only the flag set, so the earlier "Close Included" has
    // to be replaced.
    b.Moc = false;
    b.OrderFlags2 = 0x400;
    qmoc->Load(AlgoStratFromOrder(b));
    EXPECT_EQ(qmoc->Text(1460), "MOC Only");

    struct Case {
        const char* strategy;
        int control;
        std::string expected;
    };
    // One order carries the values for all the cases and only its strategy changes, so each form
    // must pick out its own fields. With Moc and the flags cleared, 1460 has nothing to show and
    // is expected empty.
    b.Strategy = "VWAP";
    b.OrderFlags2 = 0;
    b.Scaling = 'R';
    b.CrossLmtPrice = 'O';
    b.Mode = 'B';
    b.ExecBroker = "ARCA";
    // The stored number is one more than the label shows: 3 reads as T+2.
    b.SettlementDate = "3";
    const Case cases[] = {{"VWAP", 1025, "Reversion"}, {"SMA", 1459, "OFFER"}, {"BLOCKSEEKER", 1418, "Block"},
                          {"VWAP", 1030, "ARCA"},      {"VWAP", 1461, "T+2"}, {"VWAP", 1460, ""}};
    for (const Case& c : cases) {
        b.Strategy = c.strategy;
        auto m = CAlgoPanelModel::Make("BAML", c.strategy, true);
        ASSERT_TRUE(m);
        // Loading fills only enabled controls, so one that starts disabled, such as the SMA peg
        // choice, needs its tick before Load or the order's value would be skipped.
        if (!m->Enabled(c.control))
            m->SetText(1029, "1");
        ASSERT_TRUE(m->Enabled(c.control)) << c.strategy << " " << c.control;
        m->Load(AlgoStratFromOrder(b));
        EXPECT_EQ(m->Text(c.control), c.expected) << c.strategy << " " << c.control;
    }

    tvl::msg::orders::OrderUpdateData cp;
    cp.Dest = "CLEARPOOL";
    cp.Strategy = "POV";
    cp.Qty = 500;
    // A Display equal to the quantity is shown as "Order Qty" and not as the number 500.
    cp.Display = 500;
    cp.SizeLow = 10;
    cp.SizeMax = 30;
    auto pov = CAlgoPanelModel::Make("CLEARPOOL", "POV", true);
    pov->Load(AlgoStratFromOrder(cp));
    EXPECT_EQ(pov->Text(1530), "Order Qty") << "a floor of the whole order";
    // The same order is now read by another form, which shows the low and high sizes in its own
    // two fields.
    cp.Strategy = "AP";
    auto ap = CAlgoPanelModel::Make("CLEARPOOL", "AP", true);
    ap->Load(AlgoStratFromOrder(cp));
    EXPECT_EQ(ap->Text(1183), "10");
    EXPECT_EQ(ap->Text(1181), "30");
}

TEST(AlgoPanelModel, AReadZeroShowsEmptyLikeALoadedOne)
{
    auto m = CAlgoPanelModel::Make("BAML", "VWAP", false);
    ASSERT_TRUE(m);
    m->SetText(1174, "0");
    m->SetText(1176, "25");
    m->BlankZeroFields();
    EXPECT_EQ(m->Text(1174), "") << "a zero of a blank field stays shown";
    EXPECT_EQ(m->Text(1176), "25");
    auto sma = CAlgoPanelModel::Make("BAML", "SMA", false);
    // The tick comes first because it enables 1355; the zero is then tested in a live field.
    sma->SetText(1029, "1");
    sma->SetText(1355, "0");
    sma->BlankZeroFields();
    EXPECT_EQ(sma->Text(1355), "0") << "a field that keeps its zero";
}

} // namespace
