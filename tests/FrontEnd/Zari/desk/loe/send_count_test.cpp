// The list's send over services of the test's own: which rows its not-sent count holds.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeFrame.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeServices.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeView.h"
#include "msg/orders/OrderMsg.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A row the checks pass but the gate refuses is not counted as not sent (the gate reports it
// itself); a row the checks refuse is, and only that one is reported.
TEST(LoeSendCount, ARowTheGateRefusesIsNotCountedAsNotSent)
{
    tvltest::TempWorkDir dir;
    CQuoteInfo quote;
    quote.Sym = "IBM";
    auto s = std::make_shared<CLoeServices>();
    s->Text = [](unsigned id) { return "#" + std::to_string(id); };
    s->Accounts = [] { return std::vector<std::string>{"ACC1"}; };
    s->Prices.FindQuote = [&quote](const std::string&) { return &quote; };
    s->Send.IsAccount = [](const std::string& a) { return a == "ACC1"; };
    s->Send.SideCode = [](const std::string&) { return 'S'; };
    s->Send.TifCode = [](const std::string&) { return '0'; };
    s->Send.ApplyPriceType = [](COrderMsg& o, const std::string&, const std::string&, double, const CQuoteInfo*) {
        o.PriceType = 5;
        o.LmtPrice = 10;
    };
    std::vector<std::string> warned;
    s->Warn = [&warned](const std::string& text, unsigned) { warned.push_back(text); };
    std::vector<std::string> handed;
    s->SendOrder = [&handed](COrderMsg& o, CBaseFrame*, const CQuoteInfo*) {
        handed.push_back(o.Acct);
        return false;   // the gate refuses every order
    };

    CLoeFrame frame(s, 0, "SELL", {});
    CLoeView* v = frame.View();
    auto row = [](const std::string& acct) {
        tvl::loe::CLoeRow r;
        r.Sym = "IBM";
        r.QtyText = "100";
        r.Checked = true;
        r.Cell.m_acct = acct;
        r.Cell.m_dest = "NYSE";
        r.Cell.m_tifText = "DAY";
        r.Cell.m_priceText = "10.00";
        return r;
    };
    v->List().Rows().clear();
    v->List().Rows().push_back(row("ACC1"));
    v->List().Rows().push_back(row(""));   // no account: refused by the checks
    v->SendCheckedRows();
    EXPECT_EQ(handed, (std::vector<std::string>{"ACC1"}));
    EXPECT_EQ(v->SentCount(), 1);
    EXPECT_EQ(v->FailedCount(), 1);
}

// With the cancel confirmation on, the question before cancelling the sent orders has No as its
// default button; the send's own question keeps Yes.
TEST(LoeSendCount, TheQuestionBeforeCancellingTheSentOrdersDefaultsToNo)
{
    tvltest::TempWorkDir dir;
    auto s = std::make_shared<CLoeServices>();
    s->Text = [](unsigned id) { return "#" + std::to_string(id); };
    s->MultiCxlConfirm = true;
    std::vector<std::string> asked;
    s->Ask = [&asked](const std::string& text, unsigned) {
        asked.push_back("yes-default " + text);
        return false;
    };
    s->AskDefaultNo = [&asked](const std::string& text, unsigned) {
        asked.push_back("no-default " + text);
        return false;
    };
    std::vector<int> cancelled;
    s->SendOrder = [&cancelled](COrderMsg& o, CBaseFrame*, const CQuoteInfo*) {
        cancelled.push_back(o.RecordId);
        return true;
    };
    CLoeFrame frame(s, 0, "SELL", {});
    CLoeView* v = frame.View();
    v->AddSentOrder(101, "ACC1", "IBM");
    v->CancelSentOrders();
    EXPECT_EQ(asked, (std::vector<std::string>{"no-default #5063"}));
    EXPECT_TRUE(cancelled.empty()) << "a No still cancelled";
}
