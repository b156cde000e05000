// Scripted application and form for the Level 1 rule tests: lookups from maps, a form of six
// texts, a gate that records orders and answers as told, and recorded warnings and closes.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Zari/level1/core/L1OrderContext.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "msg/orders/OrderMsg.h"

namespace l1test {

// The price type a stop type gives an order with its stop price, as the gate's price rule sets it.
inline void MarkStopType(COrderMsg& o, const std::string& stopType)
{
    // A stop price of 0 leaves PriceType untouched, so a stop type whose price came out empty
    // stays recognisable. With a price above 0, "STP" gives 7, and "STP LMT" or "S-STP LMT" gives
    // 8.
    if (stopType.find("STP") != std::string::npos && o.StpPrice > 0)
        o.PriceType = stopType.find("LMT") != std::string::npos ? 8 : 7;
    // The trailing flag does not depend on the stop price, because a T-STP order may go out with a
    // stop price of 0. The match is exact, so "S-STP" does not set it.
    if (stopType == "T-STP")
        o.OrderFlags |= 0x20000;
}

// A test fills the public maps, and the rules read them through the interface. A key without an
// entry answers with an empty string or 0, which stands for "nothing configured".
struct FakeContext : IL1OrderContext {
    std::map<std::string, std::string> destForSym, acctForSym, mostTraded, largest, acctForDest;
    std::map<std::string, int> orderQty, unit, perSym;
    std::string quoteDest = "QDEST";
    // The two At overloads are chosen by the map's value type. They use find because operator[]
    // would insert missing keys and cannot be called on a const map.
    static std::string At(const std::map<std::string, std::string>& m, const std::string& k)
    {
        auto it = m.find(k);
        return it == m.end() ? std::string() : it->second;
    }
    static int At(const std::map<std::string, int>& m, const std::string& k)
    {
        auto it = m.find(k);
        return it == m.end() ? 0 : it->second;
    }
    std::string DefaultDestForSymbol(const std::string& s) const override { return At(destForSym, s); }
    std::string DefaultAcctForSymbol(const std::string& s) const override { return At(acctForSym, s); }
    int SymbolOrderQty(const std::string& s) const override { return At(orderQty, s); }
    int SymbolTradingUnit(const std::string& s) const override { return At(unit, s); }
    int PerSymbolQty(const std::string& s) const override { return At(perSym, s); }
    std::string MostTradedAcct(const std::string& r) const override { return At(mostTraded, r); }
    std::string LargestPositionAcct(const std::string& r) const override { return At(largest, r); }
    std::string DefaultAcctForDest(const std::string& d) const override { return At(acctForDest, d); }
    // The quote is not looked at, so a null quote gets the same answer.
    std::string DefaultDestForQuote(const CQuoteInfo*) const override { return quoteDest; }
};

// SetText and Select write the same map, so a test reads back the last value whichever call set
// it. Focus moves are kept in call order.
struct FakeForm : IL1OrderForm {
    std::map<L1Field, std::string> text;
    std::vector<L1Field> focus;
    std::vector<std::string> destSelections;
    std::string Text(L1Field f) const override
    {
        auto it = text.find(f);
        return it == text.end() ? std::string() : it->second;
    }
    void SetText(L1Field f, const std::string& t) override { text[f] = t; }
    void Select(L1Field f, const std::string& t) override
    {
        // Destination selections are logged as well, since the map would hide a repeated or an
        // intermediate choice.
        if (f == L1Field::Dest)
            destSelections.push_back(t);
        text[f] = t;
    }
    void Focus(L1Field f) override { focus.push_back(f); }
};

// The fields of a gated order that the tests look at (order messages are not copyable).
struct SentOrder {
    // SendOrder fills the members from Reason to Strategy by position, so their order here must
    // match its braces. Members after Strategy are assigned by name.
    MsgReasons Reason;
    char Side;
    int Qty, ParentRecordId, OrderFlags;
    std::string Sym, Dest, Acct, ExecBroker, CommName;
    double LmtPrice;
    int PriceType = 0;
    std::string Strategy;
    double StpPrice = 0.0;
    std::string ExecInst;
    char Tif = 0;
    double TrailAmt = 0.0, TrailInc = 0.0;
    char Source = 0;
    bool DestMinOnce = false; // the gate was told to take the destination's minimum only once
    int Display = -1;
    MsgReasons GetRequestKind() const { return Reason; }
};

// An order is recorded before the answer is given, so with accept false the list still grows: its
// size counts attempts, not accepted orders.
struct FakeGate : IOrderGate {
    std::vector<SentOrder> sent;
    bool accept = true;
    bool SendOrder(COrderMsg& o, const CQuoteInfo*) override
    {
        sent.push_back({o.GetRequestKind(), o.Side, o.Qty, o.ParentRecordId, o.OrderFlags, o.Sym, o.Dest, o.Acct,
                        o.ExecBroker, o.CommName, o.LmtPrice, o.PriceType, o.Strategy});
        sent.back().StpPrice = o.StpPrice;
        sent.back().ExecInst = o.ExecInst;
        sent.back().Tif = o.Tif;
        sent.back().TrailAmt = o.TrailAmt;
        sent.back().TrailInc = o.TrailInc;
        sent.back().Source = o.Source;
        sent.back().Display = o.Display;
        // The request is copied into the record and then dropped, so it covers one order. A sender
        // that wants it for the next order must call TakeDestMinQtyOnce again before that send.
        sent.back().DestMinOnce = destMinOnce;
        destMinOnce = false;
        return accept;
    }
    bool destMinOnce = false;
    void TakeDestMinQtyOnce() override { destMinOnce = true; }
};

// The defaults let an ordinary order through: ACC1 is known, confirmation is off, questions are
// answered yes and a positive quantity passes the check.
struct FakeHost : IL1SendHost {
    std::vector<std::pair<std::string, int>> warnings;
    int confirms = 0, closes = 0, clears = 0, symbolDefaults = 0;
    bool confirmOn = false, confirmAnswer = true;
    std::vector<std::string> accounts{"ACC1"};
    std::map<std::string, std::vector<std::string>> lists;
    unsigned features2 = 0x1, features5 = 0;
    void Warn(const std::string& t, int c) override { warnings.emplace_back(t, c); }
    int refuseConfirmNumber = 0; // 1-based number of a confirmation answered No, 0 none
    bool ConfirmOrder(COrderMsg&) override
    {
        // The count rises before the comparison, so refuseConfirmNumber 2 refuses the second
        // question. The count is at least 1 here, so 0 never matches.
        ++confirms;
        return confirmAnswer && confirms != refuseConfirmNumber;
    }
    bool OrderConfirmOn() const override { return confirmOn; }
    bool AccountKnown(const std::string& a) const override
    {
        for (auto& x : accounts)
            if (x == a)
                return true;
        return false;
    }
    // Each account's commission schedule; an account without an entry has "COMM".
    std::map<std::string, std::string> commOf;
    std::string CommissionName(const std::string& a) const override
    {
        auto it = commOf.find(a);
        return it == commOf.end() ? "COMM" : it->second;
    }
    std::vector<std::string> DestList(const std::string& t) const override
    {
        auto it = lists.find(t);
        return it == lists.end() ? std::vector<std::string>{} : it->second;
    }
    unsigned Features2() const override { return features2; }
    unsigned Features5() const override { return features5; }
    char DefaultTif(const std::string&) const override { return '0'; }
    bool IsListedSymbol(const std::string&) const override { return true; }
    char SideTextToChar(const std::string& s) const override
    {
        // The comparison is exact, without trimming or case folding. Any other text gives 0.
        return s == "BUY" ? 'B' : s == "SELL" ? 'S' : s == "SSHRT" ? 'T' : 0;
    }
    void SplitSymbol(const std::string& s, std::string& root, std::string& cls) const override
    {
        root = s;
        // The whole symbol becomes the root, and clearing the class keeps a caller's earlier value
        // from surviving.
        cls.clear();
    }
    void ApplyPriceType(COrderMsg& o, const std::string& price, const CQuoteInfo*) override
    {
        // atof reads a leading number and gives 0 for words such as "MKT" or "(Bid)". PriceType is
        // left alone.
        o.LmtPrice = std::atof(price.c_str());
    }
    unsigned features = 0;
    bool repeatBox = false, repeatAnswer = true, checkAnswer = true;
    int repeatAsks = 0;
    unsigned Features() const override { return features; }
    bool HkRepeatBoxOn() const override { return repeatBox; }
    bool AskRepeat(int) override
    {
        ++repeatAsks;
        return repeatAnswer;
    }
    // A quantity of 0 or less is refused even when checkAnswer is true; the closing tests with a
    // flat position depend on this.
    bool CheckOrder(COrderMsg& o) override { return checkAnswer && o.Qty > 0; }
    void CloseWindow() override { ++closes; }
    void ClearSymbol() override { ++clears; }
    void ApplySymbolDefaults() override { ++symbolDefaults; }
};

} // namespace l1test
