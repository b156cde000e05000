// The account values window's rules without a window: the account's form by instrument and
// flags, the summary's fraction at its edges, cell texts, and the saved column layouts.
#include "FrontEnd/Zari/acctvalues/AcctValuesModel.h"

#include <gtest/gtest.h>

using namespace tvl::acctvalues;

namespace {
// The cast to long long drops any fraction, so the amounts expected below are bare integers. The
// one decimal in the percentages comes from Summarize itself, not from this formatter.
std::string Plain(double d) { return std::to_string(static_cast<long long>(d)); }
}

TEST(AcctValuesModel, TheFormFollowsInstrumentAndFlags) {
    struct Case {
        char instrument;
        int flags;
        AcctForm form;
    };
    // For 'E', bit 0x4000 wins when bit 30 is set as well. For 'F', 0x4000 gives BuyingPower and
    // bit 30 alone gives nothing. An instrument other than these two has no form whatever its
    // flags.
    const Case cases[] = {
        {'E', 0x4000, AcctForm::Margin},
        {'E', 0x4000 | (1 << 30), AcctForm::Margin},
        {'E', 1 << 30, AcctForm::BuyingPower},
        {'F', 0x4000, AcctForm::BuyingPower},
        {'F', 1 << 30, AcctForm::None},
        {'E', 0, AcctForm::None},
        {'X', 0x4000, AcctForm::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormOf(c.instrument, c.flags), c.form) << c.instrument << " " << c.flags;
    AcctValues futures;
    // marginReq is set on purpose, though this form doesn't show it: cell 6 must give the "n/a"
    // text and not 7.
    futures.instrument = 'F', futures.flags = 0x4000, futures.dayBp = 5000, futures.marginReq = 7;
    EXPECT_EQ(AcctCellText(futures, 6, Plain, "n/a"), "n/a") << "a buying-power account has no margin cell";
    EXPECT_EQ(AcctCellText(futures, 7, Plain, "n/a"), "5000");
    EXPECT_EQ(Summarize(futures, true, Plain).label, "Buying Power:");
}

TEST(AcctValuesModel, TheSummaryAtItsEdges) {
    AcctValues m;
    m.instrument = 'E', m.flags = 0x4000, m.used = 2500, m.marginReq = 2500, m.left = 0;
    AcctSummary s = Summarize(m, false, Plain);
    EXPECT_EQ(s.label, "Margin:");
    EXPECT_DOUBLE_EQ(s.fraction, 1.0);
    EXPECT_EQ(s.used, "Used:  2500 (100.0%)");
    EXPECT_EQ(s.left, "Left:  0");
    // The fraction is used / marginReq: 1000 / 4000 gives 25.0%, where 2500 / 2500 above gave
    // exactly 1.
    m.used = 1000, m.marginReq = 4000;
    EXPECT_EQ(Summarize(m, false, Plain).used, "Used:  1000 (25.0%)");
    // No requirement and a smaller (negative) use: nothing used.
    m.used = -10, m.marginReq = 0;
    // With a requirement of 0 there is nothing to divide by, so the fraction must come back as 0
    // while the text still shows the raw -10.
    s = Summarize(m, false, Plain);
    EXPECT_DOUBLE_EQ(s.fraction, 0.0);
    EXPECT_EQ(s.used, "Used:  -10 (0.0%)");
    // The limit of a buying-power account is the day's or the night's buying power by the mode.
    AcctValues bp;
    bp.instrument = 'E', bp.flags = 1 << 30, bp.used = 500, bp.dayBp = 1000, bp.nightBp = 2000;
    // The second argument picks the divisor: true takes dayBp, 500 / 1000 = 0.5, and false takes
    // nightBp, 500 / 2000 = 0.25.
    EXPECT_DOUBLE_EQ(Summarize(bp, true, Plain).fraction, 0.5);
    EXPECT_DOUBLE_EQ(Summarize(bp, false, Plain).fraction, 0.25);
    AcctValues none;
    s = Summarize(none, false, Plain);
    EXPECT_EQ(s.label, "N/A:");
    EXPECT_EQ(s.used, "Used:  N/A");
    EXPECT_EQ(s.left, "Left:  N/A");
}

TEST(AcctValuesModel, SavedLayoutsAndTheChooser) {
    EXPECT_EQ(ColumnOrder({2, 0, 1}, 9), (std::vector<int>{2, 0, 1, 3, 4, 5, 6, 7, 8}))
        << "a shorter AcctCols fills the rest with their own indexes";
    EXPECT_EQ(ColumnOrder({}, 7), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Filling up {1, 1, 2} would give 1, 1, 2, 3, which shows column 1 twice and never column 0,
    // so the whole saved order is dropped.
    EXPECT_EQ(ColumnOrder({1, 1, 2}, 4), (std::vector<int>{0, 1, 2, 3})) << "no permutation: the identity";
    const std::vector<int> widths = ColumnWidths({}, kAcctColumnDefs, kAcctColumns);
    EXPECT_EQ(widths, (std::vector<int>{90, 90, 90, 0, 0, 0, 90, 90, 90})) << "a new window hides four columns";
    // A saved -1 counts as not given and takes the default 90, while 120 is kept. Columns past the
    // saved list take their defaults, which for the third is hidden (0).
    EXPECT_EQ(ColumnWidths({-1, 120}, kPosColumnDefs, kPosColumns), (std::vector<int>{90, 120, 0, 90, 90, 90, 90}));
    std::vector<int> w = {90, 120, 0};
    // An unticked column goes to 0, a ticked one that is already visible keeps its 120, and a
    // ticked hidden one comes back at 90.
    ApplyTicks(w, {false, true, true});
    EXPECT_EQ(w, (std::vector<int>{0, 120, 90}));
}
