// Fakes of the Level 2 order entry's surroundings: a host with the English text table and a small
// account and destination list, a form of plain values, a window that records its steps, a gate.
#pragma once
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2EntrySend.h"
#include "msg/orders/OrderMsg.h"

namespace l2test {
using namespace tvl::level2;

// The English texts of the language tables, by id.
inline const std::map<int, std::string>& EnglishTexts() {
    // Read once, on first use, and shared by all later calls. If the file cannot be opened the map
    // is empty and T gives an empty string for each id.
    static const std::map<int, std::string> texts = [] {
        std::map<int, std::string> m;
        std::ifstream in(TVL_ENG_STRINGS);
        std::string line;
        while (std::getline(in, line)) {
            // Only the first tab divides id from text, so later tabs stay in the text: "12", a tab
            // and "Buy" gives 12 the text Buy. Empty lines, lines starting with # and lines
            // without a tab are passed over.
            const auto tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos)
                continue;
            // A line that gets this far must begin with a number, as stoi throws otherwise. When
            // an id comes twice the later line wins.
            m[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
        }
        return m;
    }();
    return texts;
}
// Looks the id up with find, as the shared map is const and must not gain entries. An unknown id
// gives an empty string, not an error.
inline std::string T(int id) {
    const auto& m = EnglishTexts();
    const auto it = m.find(id);
    return it == m.end() ? std::string() : it->second;
}

// A test sets the plain fields to choose what the order entry is told, runs it, then reads the
// recorded warnings, questions and counts. Nothing is cleared between calls, so the records add up
// over the life of one host.
struct FakeHost : IL2OrderHost {
    std::vector<std::string> accounts{"ACC1", "ACC2"};
    std::vector<L2Destination> dests;
    std::map<std::string, std::vector<std::string>> lists;
    std::map<std::string, int> symbolQty1, symbolQty2;
    std::vector<int> equityOrders;
    std::vector<std::string> warnings, questions;
    // The reply to every Ask; the order confirmation has its own reply in confirmAnswer, so a test
    // can agree to one and refuse the other.
    bool answer = true;
    int confirms = 0;
    bool confirmAnswer = true;
    std::string lastPriceEntry, lastTypeLabel;
    double lastSecond = 0;
    // The quote's prices by keyword ("(Ask)"): the shell's price of a rule, 0 for a keyword it lacks.
    std::map<std::string, double> quotePrices;
    // With "(Ask)" at 10.50 and an offset of -0.25 the price is 10.25. For an unknown keyword the
    // offset is dropped too, so the result is exactly 0.
    double ParsePriceText(const std::string& label, double offset) const override {
        const auto it = quotePrices.find(label);
        return it == quotePrices.end() ? 0 : it->second + offset;
    }
    // Three destinations that differ in what they carry: a time in force only, a market text only,
    // and a time in force with a display size. The last is filled in by index, so a destination
    // put before it would take its values.
    FakeHost() {
        L2Destination arca{"ARCA"};
        arca.tif = "DAY";
        L2Destination bvmf{"BOVESPA"};
        bvmf.marketText = "BVMF";
        dests = {arca, bvmf, L2Destination{"NSDQ"}};
        dests[2].tif = "IOC";
        dests[2].display = 200;
    }
    std::string Text(int id) const override { return T(id); }
    std::vector<std::string> Accounts() const override { return accounts; }
    // Only ACC1 has a commission, so changing accounts shows whether the field is filled and
    // emptied.
    std::string AccountCommission(const std::string& a) const override { return a == "ACC1" ? "COMM1" : ""; }
    std::vector<L2Destination> Destinations() const override { return dests; }
    std::map<std::string, std::string> listingDests;  // symbol -> its listing exchange's route
    std::string SymbolDestination(const std::string& s) const override {
        auto it = listingDests.find(s);
        return it != listingDests.end() ? it->second : std::string();
    }
    std::vector<std::string> MultiDestList(const std::string& e) const override {
        const auto it = lists.find(e);
        return it == lists.end() ? std::vector<std::string>{} : it->second;
    }
    // The keys come out in the map's sorted order, not the order a test added them.
    std::vector<std::string> MultiDestEntries() const override {
        std::vector<std::string> out;
        for (const auto& [k, v] : lists)
            out.push_back(k);
        return out;
    }
    // Only 1 picks the first table; any other number reads the second. A symbol not listed has
    // quantity 0.
    int SymbolQty(const std::string& s, int which) const override {
        const auto& m = which == 1 ? symbolQty1 : symbolQty2;
        const auto it = m.find(s);
        return it == m.end() ? 0 : it->second;
    }
    // The saved defaults of a destination's strategy, shown in the order's user text.
    void FormatAlgoParams(COrderMsg& o) const override { o.User = "saved " + o.Dest + "/" + o.Strategy; }
    // The interface makes this const, so the records are written through a cast. That is allowed
    // only while the host itself is not declared const.
    void ApplyPriceType(COrderMsg& o, const std::string& price, const std::string& tif, double second) const override {
        auto* self = const_cast<FakeHost*>(this);
        self->lastPriceEntry = price;
        self->lastTypeLabel = tif;
        self->lastSecond = second;
        IL2OrderHost::ApplyPriceType(o, price, tif, second);
        // Must follow the base call, which would otherwise have the last word on the price. Any
        // entry with a bracket gets 10.0, whatever quotePrices holds; other entries keep what the
        // base made of them.
        if (price.find('(') != std::string::npos)
            o.LmtPrice = 10.0;  // a keyword of the quote
    }
    void Warn(const std::string& text, const std::string&) override { warnings.push_back(text); }
    bool Ask(const std::string& text, const std::string&) override {
        questions.push_back(text);
        return answer;
    }
    // Counts the request and leaves the order as it is, so a test can tell a refused order from
    // one that was never asked about.
    bool ConfirmOrder(COrderMsg&) override {
        ++confirms;
        return confirmAnswer;
    }
    bool IsEquityOrder(int id) const override {
        for (int e : equityOrders)
            if (e == id)
                return true;
        return false;
    }
};

// One map holds the text of all the controls, so what SetText or Select writes is what Text and
// Values read next. A control never written reads as empty.
struct FakeForm : IL2EntryForm {
    std::map<L2Ctl, std::string> text;
    int highlighted = 0;
    L2Ctl focus = L2Ctl::Desk;
    std::vector<std::string> destSelections;
    L2EntryValues Values() const override {
        L2EntryValues v;
        v.symbol = Get(L2Ctl::Symbol);
        // An empty or non-numeric text gives 0, and "100x" gives 100, since atoi stops at the
        // first character that is no digit.
        v.qty = std::atoi(Get(L2Ctl::Qty).c_str());
        v.acct = Get(L2Ctl::Acct);
        v.dest = Get(L2Ctl::Dest);
        v.broker = Get(L2Ctl::Broker);
        v.tif = Get(L2Ctl::Tif);
        v.commission = Get(L2Ctl::Commission);
        v.currency = Get(L2Ctl::Currency);
        v.trader = Get(L2Ctl::Trader);
        v.display = Get(L2Ctl::Display);
        v.price = Get(L2Ctl::Price);
        return v;
    }
    std::string Get(L2Ctl c) const {
        const auto it = text.find(c);
        return it == text.end() ? std::string() : it->second;
    }
    std::string Text(L2Ctl c) const override { return Get(c); }
    void SetText(L2Ctl c, const std::string& t) override { text[c] = t; }
    // Unlike SetText, this also records choices of a destination, so a test can see each one in
    // turn and not just the last. Any text is accepted; there is no list to check it against.
    void Select(L2Ctl c, const std::string& t) override {
        if (c == L2Ctl::Dest)
            destSelections.push_back(t);
        text[c] = t;
    }
    void Focus(L2Ctl c) override { focus = c; }
    int Highlighted() const override { return highlighted; }
    void Highlight(int id) override { highlighted = id; }
};

// Stands in for the window by counting or recording what it is asked to do. Only the book rows and
// the positions send anything back.
struct FakeWindow : IL2SendWindow {
    int clears = 0, resets = 0, deskFocus = 0;
    std::vector<std::string> symbolChanges;
    std::vector<std::pair<std::string, std::string>> bookRows;  // price, maker, walked in order
    std::size_t nextBook = 0;
    std::vector<CHotKeyRow> actions;
    void ClearSelectedRow() override { ++clears; }
    void ChangeSymbol(const std::string& s) override { symbolChanges.push_back(s); }
    void ResetEntry() override { ++resets; }
    void FocusDeskBar() override { ++deskFocus; }
    // Hands out one row a call and ignores the side and the number asked for. With two rows the
    // third call returns false and leaves price and maker untouched; setting nextBook to 0 starts
    // the walk again.
    bool NextBookRow(bool, int, std::string& price, std::string& maker) override {
        if (nextBook >= bookRows.size())
            return false;
        price = bookRows[nextBook].first;
        maker = bookRows[nextBook].second;
        ++nextBook;
        return true;
    }
    void ExecuteAction(const CHotKeyRow& r) override { actions.push_back(r); }
    std::map<std::string, long long> positions;  // by account; an account not here keeps the window's
    // On false the caller's position is left as it was, and an account listed with 0 still returns
    // true. The symbol is not looked at.
    bool PositionIn(const std::string&, const std::string& acct, long long& position) override {
        const auto it = positions.find(acct);
        if (it == positions.end())
            return false;
        position = it->second;
        return true;
    }
};

// A copy of what reached the gate, kept field by field (orders cannot be copied).
struct SentOrder {
    // The display starts at -1 so that an untouched record is not mistaken for a display of 0.
    char side = 0;
    int qty = 0, lvsQty = 0, priceType = 0, display = -1, orderFlags = 0, orderFlags2 = 0, parent = 0, recordId = 0;
    std::string sym, acct, dest, execBroker, execInst, commName, currency, user, station, locateBroker, locateTime;
    int locateQty = 0;
    char tif = 0, source = 0;
    double lmt = 0, stp = 0, trailInc = 0;
};
// Records an order before answering, so sent also holds the orders refused when accept is false.
struct FakeGate : IOrderGate {
    std::vector<SentOrder> sent;
    bool accept = true;
    // The values are taken at the moment of the call, so later changes to the order do not show in
    // the record. A new field of SentOrder must be copied here as well, or it keeps its starting
    // value.
    bool SendOrder(COrderMsg& o, const CQuoteInfo*) override {
        SentOrder s;
        s.side = o.Side;
        s.qty = o.Qty;
        s.lvsQty = o.LvsQty;
        s.priceType = o.PriceType;
        s.display = o.Display;
        s.orderFlags = o.OrderFlags;
        s.orderFlags2 = o.OrderFlags2;
        s.parent = o.ParentRecordId;
        s.recordId = o.RecordId;
        s.sym = o.Sym;
        s.acct = o.Acct;
        s.dest = o.Dest;
        s.execBroker = o.ExecBroker;
        s.execInst = o.ExecInst;
        s.commName = o.CommName;
        s.currency = o.Currency;
        s.user = o.User;
        s.station = o.Station;
        s.tif = o.Tif;
        s.source = o.Source;
        s.lmt = o.LmtPrice;
        s.stp = o.StpPrice;
        s.trailInc = o.TrailInc;
        s.locateBroker = o.LocateBroker;
        s.locateQty = o.LocateQty;
        s.locateTime = o.LocateTime;
        sent.push_back(s);
        return accept;
    }
};

} // namespace l2test
