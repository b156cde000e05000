// The child order rows: updates add, refill and remove rows; finished rows are closed to edits; an
// edit marks its cell and ticks the row; the replace and cancel built from a row.
#include "AoeTestContext.h"
#include "FrontEnd/Zari/aoe/model/AoeDialogRules.h"
#include "FrontEnd/Zari/aoe/model/AoeImport.h"
#include "FrontEnd/Zari/aoe/model/AoeOrderList.h"
#include "FrontEnd/Zari/aoe/model/AoeStagedList.h"
#include "FrontEnd/Zari/aoe/names/AoeNames.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "utility/enums/MsgReasons.h"

#include <gtest/gtest.h>

using namespace tvl::aoe;

namespace {

CAoeOrderContext ChildContext()
{
    CAoeOrderContext ctx;
    ctx.Row = AoeTestContext();
    ctx.StatusText = [](const COrderUpdateItem& o) { return o.LvsQty > 0 ? std::string("New") : std::string("Done"); };
    ctx.PriceText = [](const COrderUpdateItem& o) { return o.PriceType == 1 ? std::string("MKT") : std::to_string(o.LmtPrice); };
    return ctx;
}

COrderUpdateItem ChildOrder(int rid, const std::string& strategy = "VWAP", int flags = 0x4000)
{
    COrderUpdateItem o;
    o.RecordId = rid;
    o.OrderFlags = flags;
    o.Side = 'B';
    o.Sym = "IBM";
    o.Acct = "ACC1";
    o.Dest = "BAML";
    o.Strategy = strategy;
    o.Qty = 1000;
    o.LvsQty = 1000;
    o.PriceType = 1;
    o.Tif = 'D';
    o.MaxPctVolume = 20;
    return o;
}

} // namespace

TEST(AoeOrderList, UpdatesAddOnTopRefillAndRemoveRows)
{
    CAoeOrderList list(ChildContext());
    const COrderUpdateItem a = ChildOrder(1), b = ChildOrder(2), plain = ChildOrder(3, "VWAP", 0);
    list.Load({&a, &plain});
    ASSERT_EQ(list.Rows().size(), 1u) << "an order without 0x4000 got a row";
    EXPECT_FALSE(list.OnUpdate('A', 0, 3, &plain));
    EXPECT_EQ(list.Rows().size(), 1u);
    list.OnUpdate('A', 0x4000, 2, &b);
    ASSERT_EQ(list.Rows().size(), 2u);
    EXPECT_EQ(list.Rows()[0].RecordId, 2) << "the newest row goes on top";
    EXPECT_EQ(list.BuyTotal(), 2000);

    COrderUpdateItem filled = a;
    filled.LvsQty = 0;
    filled.CumExecQty = 1000;
    list.ShowClosed = false;
    list.OnUpdate('C', 0x4000, 1, &filled);
    EXPECT_EQ(list.RowOf(1), -1) << "with open orders only a filled order leaves";
    list.ShowClosed = true;
    list.ShowOpen = false;
    list.OnUpdate('C', 0x4000, 1, &filled);
    EXPECT_GE(list.RowOf(1), 0) << "with closed orders only it enters";
    list.ShowOpen = true;
    list.OnUpdate('D', 0x4000, 2, &b);
    EXPECT_EQ(list.RowOf(2), -1) << "an update with action D removes the row";
    list.OnUpdate('C', 0x4000, 1, nullptr);
    EXPECT_TRUE(list.Rows().empty()) << "an order the cache no longer has leaves";
}

TEST(AoeOrderList, FinishedRowsAreClosedAndEditsMarkTheirCell)
{
    CAoeOrderList list(ChildContext());
    COrderUpdateItem open = ChildOrder(1), done = ChildOrder(2);
    done.LvsQty = 0;
    done.CumExecQty = 1000;
    list.Load({&open, &done});
    const CAoeChildRow& closed = list.Rows()[static_cast<std::size_t>(list.RowOf(2))];
    EXPECT_EQ(closed.Row.Text[ColTargetVol], "") << "an order without a target volume shows one";
    EXPECT_EQ(std::count(closed.Row.Editable.begin(), closed.Row.Editable.end(), true), 0);
    EXPECT_EQ(closed.Filled, "1000");
    list.SetAllChecked(true);
    EXPECT_EQ(list.CountChecked(), 1) << "check-all ticks the open row only";
    list.SetAllChecked(false);

    const int r = list.RowOf(1);
    CAoeChildRow& row = list.Rows()[static_cast<std::size_t>(r)];
    for (int c : {ColDest, ColAcct, ColTif, ColRcvdTime})
        EXPECT_FALSE(row.Row.Editable[static_cast<std::size_t>(c)]) << "column " << c << " of a live order opened";
    list.EditCell(r, ColQty, "1000");
    EXPECT_FALSE(row.Modified[ColQty]);
    EXPECT_FALSE(row.Row.Checked) << "the same text ticks nothing";
    list.EditCell(r, ColQty, "1500");
    EXPECT_TRUE(row.Modified[ColQty]);
    EXPECT_TRUE(row.Row.Checked);
    list.EditCell(r, ColDest, "ELSEWHERE");
    EXPECT_EQ(row.Row.Text[ColDest], "BAML") << "a read-only cell took an edit";
    list.OnUpdate('C', 0x4000, 1, &open);
    EXPECT_FALSE(list.Rows()[static_cast<std::size_t>(list.RowOf(1))].Modified[ColQty]) << "a refill keeps no mark";
    EXPECT_FALSE(list.Rows()[static_cast<std::size_t>(list.RowOf(1))].Row.Checked);
}

TEST(AoeChange, FieldsOfTheReplace)
{
    CAoeSendContext ctx;
    ctx.Row = AoeTestContext();
    struct Case {
        const char* name;
        std::function<void(COrderUpdateItem&)> order;
        std::function<void(CAoeOrderList&, int)> edit;
        std::function<void(const COrderMsg&)> check;
    };
    const Case cases[] = {
        {"a GTC order stays GTC", [](COrderUpdateItem& o) { o.Tif = 'G'; }, [](CAoeOrderList& l, int r) { l.EditCell(r, ColQty, "1200"); },
         [](const COrderMsg& m) { EXPECT_EQ(m.Tif, 'G'); }},
        {"new leaves from the new quantity", [](COrderUpdateItem& o) { o.LvsQty = 700; o.CumExecQty = 300; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColQty, "1500"); },
         [](const COrderMsg& m) {
             EXPECT_EQ(m.Qty, 1500);
             EXPECT_EQ(m.OldQty, 1000);
             EXPECT_EQ(m.LvsQty, 1200);
             EXPECT_EQ(m.RecordId, 7);
             EXPECT_TRUE(m.OrderFlags & 0x4000);
             EXPECT_TRUE(m.IsReason(MsgReasons::Replace));
             EXPECT_TRUE(m.ClOrdId.empty());
         }},
        {"display over the leaves is held to them", [](COrderUpdateItem& o) { o.Strategy = "SMA"; o.LvsQty = 300; o.CumExecQty = 700; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColDisplay, "500"); },
         [](const COrderMsg& m) { EXPECT_EQ(m.Display, 300); }},
        {"a pegged order holds its letter once", [](COrderUpdateItem& o) { o.Strategy = "SMA"; o.ExecInst = "G R"; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColPeg, "Mid"); },
         [](const COrderMsg& m) { EXPECT_EQ(m.ExecInst, "G M"); }},
        {"the same peg is not added twice", [](COrderUpdateItem& o) { o.Strategy = "SMA"; o.ExecInst = "R"; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColQty, "900"); },
         [](const COrderMsg& m) { EXPECT_EQ(m.ExecInst, "R"); }},
        {"an editable user is trimmed", [](COrderUpdateItem& o) { o.User = "old"; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColUser, "  desk7 "); },
         [](const COrderMsg& m) { EXPECT_EQ(m.User, "desk7"); }},
        {"a user cell the strategy keeps closed leaves the order's user", [](COrderUpdateItem& o) { o.Dest = "KESTREL"; o.Strategy = "BLOCK"; o.User = "kept"; },
         [](CAoeOrderList& l, int r) { l.EditCell(r, ColQty, "900"); },
         [](const COrderMsg& m) { EXPECT_EQ(m.User, "kept"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAoeOrderList list(ChildContext());
        COrderUpdateItem o = ChildOrder(7);
        c.order(o);
        list.Load({&o});
        ASSERT_EQ(list.Rows().size(), 1u);
        c.edit(list, 0);
        COrderMsg m;
        bool keepMin = false;
        std::string error;
        ASSERT_TRUE(BuildChangeOrder(list.Rows()[0], o, ctx, m, keepMin, error)) << error;
        c.check(m);
    }
}

TEST(AoeChange, AQuantityBelowTheFillIsRefusedAndACancelCarriesOnlyTheOrder)
{
    CAoeSendContext ctx;
    ctx.Row = AoeTestContext();
    auto text = ctx.Row.Text;
    ctx.Row.Text = [text](unsigned id) { return id == 63550 ? std::string("below %s / %s") : text(id); };
    CAoeOrderList list(ChildContext());
    COrderUpdateItem o = ChildOrder(7);
    o.LvsQty = 400;
    o.CumExecQty = 600;
    list.Load({&o});
    list.EditCell(0, ColQty, "500");
    COrderMsg m;
    bool keepMin = false;
    std::string error;
    EXPECT_FALSE(BuildChangeOrder(list.Rows()[0], o, ctx, m, keepMin, error));
    EXPECT_EQ(error, "below 500 / 600");

    COrderMsg cancel;
    BuildCancelOrder(o, cancel);
    EXPECT_TRUE(cancel.IsReason(MsgReasons::Cancel));
    EXPECT_EQ(cancel.RecordId, 7);
    EXPECT_EQ(cancel.Acct, "ACC1");
    EXPECT_TRUE(cancel.Sym.empty());
    EXPECT_EQ(cancel.Qty, 0);
}

TEST(AoeDialogs, TheEditTemplateOfAStrategyAndDestination)
{
    const std::string kestrel(AlgoName(4826)), meridian(AlgoName(4827)), grove(AlgoName(4904));
    const struct {
        std::string strategy, dest;
        int id;
    } cases[] = {
        {"VWAP", kestrel, 451},  {"VWAP", meridian, 460}, {"VWAP", grove, 461},       {"TWAP", grove, 464},
        {std::string(AlgoName(4851)), kestrel, 468},      {std::string(AlgoName(4850)), kestrel, 535},
        {std::string(AlgoName(4850)), meridian, 0},       {"POV", grove, 473},         {"VWAP", "BAML", 0},
        {"vwap", kestrel, 0},    {"", kestrel, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditTemplateOf(c.strategy, c.dest), c.id) << c.strategy << " at " << c.dest;
}

TEST(AoeDialogs, TheChecksOfBothDialogsInTheirOrder)
{
    const struct {
        CAoeCreateValues v;
        unsigned message;
    } creates[] = {
        {{"IBM", "", ""}, 2892},
        {{"", "BUY", ""}, 2664},
        {{"IBM", "BUY", "", 0}, 4804},
        {{"IBM", "BUY", "", -5}, 4804},
        {{"IBM", "BUY", "", 100, 0, 0}, 4805},
        {{"IBM", "BUY", "", 100, 0, 1}, 4806},
        {{"IBM", "BUY", "t.txt", 100, 0, 1}, 0},
        {{"IBM", "BUY", "", 100, 3, 0}, 0},
    };
    for (const auto& c : creates)
        EXPECT_EQ(CheckCreateOrder(c.v).Message, c.message) << c.v.Symbol << "/" << c.v.SideText << "/" << c.v.TotalQty;

    auto edit = [](std::map<unsigned, std::string> over, std::map<unsigned, bool> enabled = {}) {
        CAoeEditValues v;
        v.Text = {{1178, "MKT"}, {1160, "ACC1"}, {1154, "100"}, {1208, "0"}, {1112, "0"}, {1209, "0"},
                  {1174, "0"}, {1176, "0"}};
        for (const auto& [k, t] : over)
            v.Text[k] = t;
        v.Enabled = std::move(enabled);
        return CheckEditOrder(v);
    };
    EXPECT_EQ(edit({}).Message, 0u);
    EXPECT_EQ(edit({{1178, "  "}}).Message, 4808u);
    EXPECT_EQ(edit({{1160, ""}}).Message, 3964u);
    EXPECT_EQ(edit({{1160, ""}}, {{1160, false}}).Message, 0u) << "a disabled account of a live order is not checked";
    EXPECT_EQ(edit({{1154, "0"}}).Message, 4453u);
    EXPECT_EQ(edit({{1208, "-1"}}).Message, 3538u);
    EXPECT_EQ(edit({{1112, "1001"}}).Message, 4810u);
    EXPECT_EQ(edit({{1209, "100.5"}}).Message, 4811u);
    EXPECT_EQ(edit({{1174, "30"}, {1176, "20"}}).Message, 4814u);
    EXPECT_EQ(edit({{1174, "30"}, {1176, "0"}}).Message, 0u);
    EXPECT_EQ(edit({{1174, "0"}, {1176, "20"}}).Message, 0u);
    EXPECT_EQ(edit({{1176, "101"}}).Message, 4813u);
}

TEST(AoeDialogs, TheImportDialogRefusesNegativeSlicesOnlyAndNothingInTemplateMode)
{
    auto check = [](CAoeImportValues v) { return CheckImportDialog(v).Message; };
    EXPECT_EQ(check({"0", "150", "0", "0", "0", "0", "0"}), 0u) << "150 slices pass here";
    EXPECT_EQ(check({"0", "-1", "0", "0", "0", "0", "0"}), 4820u);
    EXPECT_EQ(check({"-1", "0", "0", "0", "0", "0", "0"}), 3538u);
    EXPECT_EQ(check({"0", "0", "0", "0", "-5", "0", "0"}), 4821u);
    EXPECT_EQ(check({"0", "0", "5000", "0", "-5", "0", "0", true}), 0u);
    EXPECT_EQ(check({"0", "0", "0", "0", "0", "30", "20"}), 4814u);
}

TEST(AoeDialogs, StepIntEditStaysInItsRange)
{
    EXPECT_EQ(StepIntEdit(" 12 ", 1, 2147483647), 13);
    EXPECT_EQ(StepIntEdit("abc", 1, 100), 1);
    EXPECT_EQ(StepIntEdit("0", -1, 100), 0);
    EXPECT_EQ(StepIntEdit("100", 1, 100), 100);
    EXPECT_EQ(StepIntEdit("2147483647", 1, 2147483647), 2147483647);
    EXPECT_EQ(StepIntEdit("5", 0, 100), 4);
}

TEST(AoeDialogs, CreatedRowsShareTheTotalAndTakeTheDefaults)
{
    CAoeStagedList list(AoeTestContext());
    CAoeDefaults d;
    d.Dest = "baml";
    d.Strategy = "VWAP";
    d.MaxVol = "10";
    d.Acct = "ACC1";
    d.Price = "MKT";
    const int first = list.AddNewRows("BUY", "IBM", 1001, 3, d);
    ASSERT_EQ(first, 0);
    ASSERT_EQ(list.Rows().size(), 3u);
    EXPECT_EQ(list.Rows()[0].Text[ColQty], "335");
    EXPECT_EQ(list.Rows()[1].Text[ColQty], "333");
    EXPECT_EQ(list.Rows()[2].Text[ColQty], "333");
    EXPECT_EQ(list.Rows()[2].Text[ColDest], "BAML");
    EXPECT_EQ(list.Rows()[2].Text[ColTif], "DAY");
    EXPECT_TRUE(list.Rows()[0].Editable[ColMaxVol]) << "the rules did not run";
    EXPECT_EQ(CreateSideBackground("BUY SELL", AoeTestContext()), 0x0000FF) << "the first match decides";
    EXPECT_EQ(CreateSideBackground("SSHRT", AoeTestContext()), 0xC000C0);
    EXPECT_EQ(CreateSideBackground("CVR", AoeTestContext()), -1);
}

namespace {

tvl::aoe::CAoeRowContext ImportContext()
{
    tvl::aoe::CAoeRowContext ctx = AoeTestContext();
    auto base = ctx.Text;
    ctx.Text = [base](unsigned id) -> std::string {
        switch (id) {
        case 3752: return "B";
        case 3753: return "S";
        case 3779: return "SS";
        case 3782: return "BC";
        case 3232: return "CVR";
        default: return base(id);
        }
    };
    return ctx;
}

std::string Utf16(const std::string& ascii, bool bom)
{
    std::string out = bom ? std::string("\xFF\xFE", 2) : std::string();
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

} // namespace

TEST(AoeImport, TheThreeEncodingsReadTheSameLines)
{
    const std::string text = "b,IBM,1000\r\nS,MSFT,200";
    const std::string files[] = {"\xEF\xBB\xBF" + text, Utf16(text, true), Utf16(text, false)};
    for (const std::string& bytes : files) {
        const CAoeImportRead r = ParseImport(DecodeImportBytes(bytes), false, ImportContext());
        ASSERT_EQ(r.Error, 0u);
        ASSERT_EQ(r.Lines.size(), 2u) << "a last line without a line break is read";
        EXPECT_EQ(r.Lines[0].Side, "BUY");
        EXPECT_EQ(r.Lines[0].Sym, "IBM");
        EXPECT_EQ(r.Lines[0].Qty, 1000);
        EXPECT_EQ(r.Lines[1].Side, "SELL");
        EXPECT_EQ(r.Lines[1].Qty, 200);
    }
}

TEST(AoeImport, LinesAndTheirErrors)
{
    const CAoeRowContext ctx = ImportContext();
    const struct {
        const char* name;
        std::string text;
        bool extended;
        std::size_t lines;
        unsigned error;
        int errorLine;
    } cases[] = {
        {"letters for a quantity on line 3", "B,A,1\nB,B,2\nB,C,many\nB,D,4\n", false, 2, 4747, 3},
        {"blank lines and leading blanks between orders", "B,A,1\n\n   B,B,2 trailing words\n", false, 2, 0, 0},
        {"an empty first line", "\nB,A,1\n", false, 0, 4746, 1},
        {"an empty extended field", "B,A,1,MKT,,VWAP\n", true, 0, 4747, 1},
        {"too few extended fields", "B,A,1\n", true, 0, 4747, 1},
        {"a side over 15 characters", "B,A,1\nBUYBUYBUYBUYBUYB,A,1\n", false, 1, 4747, 2},
        {"a line over 511 characters", "B,A,1\nB,B,2," + std::string(520, 'x') + "\n", false, 1, 4747, 2},
        {"a destination over 51 characters", "B,A,1,MKT," + std::string(52, 'D') + ",VWAP\n", true, 0, 4747, 1},
    };
    for (const auto& c : cases) {
        const CAoeImportRead r = ParseImport(c.text, c.extended, ctx);
        EXPECT_EQ(r.Lines.size(), c.lines) << c.name;
        EXPECT_EQ(r.Error, c.error) << c.name;
        EXPECT_EQ(r.ErrorLine, c.errorLine) << c.name;
    }
    const CAoeImportRead ext = ParseImport("ss,XYZ,500,12.50,BAML,VWAP, or so\r\n", true, ctx);
    ASSERT_EQ(ext.Lines.size(), 1u);
    EXPECT_EQ(ext.Lines[0].Side, "SSHRT");
    EXPECT_EQ(ext.Lines[0].Price, "12.50");
    EXPECT_EQ(ext.Lines[0].Dest, "BAML");
    EXPECT_EQ(ext.Lines[0].Strategy, "VWAP, or so") << "the strategy runs to the line's end, commas and all";
}

TEST(AoeImport, SidesMapToTheWindowsSideTexts)
{
    const CAoeRowContext ctx = ImportContext();
    const std::pair<const char*, const char*> sides[] = {
        {"b", "BUY"}, {"S", "SELL"}, {"ss", "SSHRT"}, {"Bc", "CVR"}, {"hold", "HOLD"}};
    for (const auto& [in, out] : sides)
        EXPECT_EQ(MapImportSide(in, ctx), out) << in;
}

TEST(AoeImport, ImportedRowsTakeTheLineOrTheOptions)
{
    CAoeStagedList list(AoeTestContext());
    CAoeDefaults options;
    options.Dest = "BAML";
    options.Strategy = "VWAP";
    options.Price = "MKT";
    options.MaxVol = "15";
    const int r = list.AddImportedRow("BUY", "XYZ", 1000, "", "", "", options);
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(r)].Text[ColDest], "BAML");
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(r)].Text[ColPrice], "MKT");
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(r)].Text[ColMaxVol], "15");
    const int s = list.AddImportedRow("SELL", "XYZ", 10, "12.5", "grove", "TWAP", options);
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(s)].Text[ColDest], "GROVE");
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(s)].Text[ColStrategy], "TWAP");
    EXPECT_EQ(list.Rows()[static_cast<std::size_t>(s)].Text[ColPrice], "12.5");
}
