// The exchange message's log line: one case per wording, on one buy of 100 IBM at 50.25.
#include <gtest/gtest.h>

#include "msg/exchange/ExchMsg.h"

namespace {

// Runs FormatLog over a table of cases that all start from the same order. For each row IbmBuy
// returns a fresh message, the row's set function changes the fields that select the wording, and
// the line is compared with the expected text. The reasons choose the wording, and for rejects
// ExchMsgType refines it; without a reason the plain order is printed. Rows cannot affect each
// other, but a changed value in IbmBuy alters the expected text of many rows.
CExchMsg IbmBuy() {
    CExchMsg m;
    m.Side = 'B';
    m.Qty = 100;
    m.Sym = "IBM";
    m.PriceType = 5;
    m.LmtPrice = 50.25;
    m.Tif = 'D';
    m.Acct = "A1";
    m.SeqNo = 7;
    return m;
}

// The set member is a plain function pointer, so the lambdas in the table cannot capture anything.
// The withIds member goes to FormatLog and asks for the bracketed account and sequence number at
// the end of the line.
struct LogCase {
    const char* name;
    void (*set)(CExchMsg&);
    bool withIds;
    const char* line;
};

// The reason only says that something was rejected. The type tells whether it was an order, a
// cancel or a cancel-replace, and so picks the wording.
void Reject(CExchMsg& m, ExchMsgTypes t) {
    m.AddReason(MsgReasons::Reject);
    m.ExchMsgType = static_cast<int>(t);
}

} // namespace

TEST(ExchMsgLog, FormatLogTable) {
    const LogCase cases[] = {
        {"plain reject", [](CExchMsg& m) { Reject(m, ExchMsgTypes::StatusRejectOrder); }, true,
         "BUY 100 IBM 50.25 DAY (A1-7)"},
        {"plain reject, no ids", [](CExchMsg& m) { Reject(m, ExchMsgTypes::StatusRejectOrder); }, false,
         "BUY 100 IBM 50.25 DAY"},
        {"fill",
         [](CExchMsg& m) {
             m.AddReason(MsgReasons::Trade);
             m.ExecQty = 100;
             m.ExecPrice = 50.25;
         },
         true, "BOT 100 IBM 50.25 ON 50.25 DAY (A1-7)"},
        {"partial fill in EUR with instructions",
         [](CExchMsg& m) {
             m.AddReason(MsgReasons::Trade);
             // A trade prints the executed quantity and price, then ON and the limit: 40 at 50
             // against 50.25. The instruction G appears as AON, and the 60 left over as LVS 60.
             m.ExecQty = 40;
             m.ExecPrice = 50;
             m.LvsQty = 60;
             m.Currency = "EUR";
             m.ExecInst = "G";
         },
         true, "BOT 40 IBM 50 ON 50.25 EUR DAY AON LVS 60 (A1-7)"},
        {"database number",
         [](CExchMsg& m) {
             Reject(m, ExchMsgTypes::StatusRejectOrder);
             // A database number becomes a third part of the id: A1-7 turns into A1-7-3.
             m.DbsNo = 3;
         },
         true, "BUY 100 IBM 50.25 DAY (A1-7-3)"},
        {"cancel-replace reject",
         [](CExchMsg& m) {
             Reject(m, ExchMsgTypes::StatusRejectCxlReplace);
             // The line describes two orders, the new one and, after CXL, the old one. The old
             // half takes its quantity and time in force from the Old fields; no old price is set
             // here, and it shows the order's 50.25.
             m.OldQty = 50;
             m.OldTif = 'G';
         },
         false, "BUY 100 IBM 50.25 DAYCXL BUY 50 IBM 50.25 GTC"},
        {"cancel-replace reject with ids",
         [](CExchMsg& m) {
             Reject(m, ExchMsgTypes::StatusRejectCxlReplace);
             m.OldQty = 50;
             m.OldTif = 'G';
             // The old half carries an id built from its own sequence number, A1-6, while the new
             // half keeps A1-7.
             m.OldSeqNo = 6;
         },
         true, "BUY 100 IBM 50.25 DAY (A1-7)CXL BUY 50 IBM 50.25 GTC (A1-6)"},
        {"cancel reject", [](CExchMsg& m) { Reject(m, ExchMsgTypes::StatusRejectCxl); }, false, "CXL BUY 100 IBM 50.25 DAY"},
        {"cancel reject with leaves", [](CExchMsg& m) { Reject(m, ExchMsgTypes::StatusRejectCxlLvs); }, false,
         "CXL BUY 100 IBM 50.25 DAY LVS 0"},
        {"out",
         [](CExchMsg& m) {
             m.AddReason(MsgReasons::UrOut);
             m.UrOutQty = 100;
             // An out is logged under the old sequence number, so the id is A1-6 although SeqNo is
             // 7.
             m.OldSeqNo = 6;
         },
         true, "BUY 100 IBM 50.25 DAY UROUT 100 (A1-6)"},
        {"stopped at the opening",
         [](CExchMsg& m) {
             m.AddReason(MsgReasons::UrStpd);
             // The price -1 is a marker for the opening and prints as OPG; the next row shows that
             // a real price is printed as a number.
             m.GenericPrice = -1;
         },
         false, "AT OPG BUY 100 IBM 50.25 DAY"},
        {"stopped at a price",
         [](CExchMsg& m) {
             m.AddReason(MsgReasons::UrStpd);
             m.GenericPrice = 50.5;
         },
         false, "AT 50.5 BUY 100 IBM 50.25 DAY"},
        {"too late to cancel", [](CExchMsg& m) { m.AddReason(MsgReasons::Tltc); }, false, "CXL BUY 100 IBM 50.25 DAY"},
        {"busted trade",
         [](CExchMsg& m) {
             m.AddReason(MsgReasons::BustedTrade);
             m.ExecQty = 10;
             // A busted trade shows the execution price 50.2 without the ON and limit that a fill
             // has.
             m.ExecPrice = 50.2;
         },
         false, "BOT 10 IBM 50.2 DAY"},
        {"corrected",
         [](CExchMsg& m) {
             m.AddReason(MsgReasons::Corrected);
             // The quantity comes from ExecQty, 10 instead of 100, while the price after the
             // symbol is still the limit.
             m.ExecQty = 10;
         },
         false, "0 BUY 10 IBM 50.25 DAY"},
        {"confirmation",
         [](CExchMsg& m) {
             m.AddReason(MsgReasons::OrderConfirm);
             m.GenericPrice = 1.5;
         },
         false, "ORDER CONFIRM: 1.5 BUY 100 IBM 50.25 DAY"},
        {"text gets a colon", [](CExchMsg& m) { m.Text = "Late"; }, false, "Late: BUY 100 IBM 50.25 DAY"},
        {"text keeps its colon", [](CExchMsg& m) { m.Text = "Late:"; }, false, "Late: BUY 100 IBM 50.25 DAY"},
        {"USD adds nothing", [](CExchMsg& m) { m.Currency = "USD"; }, false, "BUY 100 IBM 50.25 DAY"},
        {"possible duplicate replaces the instrument word",
         [](CExchMsg& m) {
             m.Instrument = 'F';
             m.PossDupe = true;
         },
         false, "POSS DUPE BUY 100 IBM 50.25 DAY"},
        {"option symbol",
         [](CExchMsg& m) {
             m.Instrument = 'O';
             m.Underlying = "IBM";
             // The maturity prints as month and two-digit year, so 20240119 becomes JAN-24 and the
             // day is lost.
             m.Maturity = "20240119";
             m.StrikePrice = 50;
             m.PutCall = 'C';
         },
         false, "BUY 100 IBM JAN-24 50 CALL 50.25 DAY"},
        {"FIX summary never carries ids",
         [](CExchMsg& m) {
             // This row asks for ids, yet no bracketed id is expected: account and order ids
             // appear as named values instead.
             m.AddReason(MsgReasons::Fix);
             m.LvsQty = 60;
             m.ExecQty = 40;
             m.ExecPrice = 50.25;
             m.CumExecQty = 40;
             m.AvgExecPrice = 50.25;
             m.ClOrdId = "C2";
             m.OldClOrdId = "C1";
             m.Status = 2;
         },
         true,
         "BUY 100 IBM 50.25 LVS 60 LastQty/Px=40/50.25, CumQty/AvgPx=40/50.25, Acct=A1, ClOrdId=C2, Orig=C1, "
         "Status="},
    };
    for (const auto& c : cases) {
        CExchMsg m = IbmBuy();
        c.set(m);
        std::string line = m.FormatLog(c.withIds);
        // The FIX row is compared only as a prefix, because its expected text stops at Status= and
        // whatever follows is not checked. The choice depends on the row's name, so renaming that
        // row would switch it to a full comparison.
        if (std::string(c.name).starts_with("FIX"))
            EXPECT_TRUE(line.starts_with(c.line)) << c.name << ": " << line;
        else
            EXPECT_EQ(line, c.line) << c.name;
    }
}
