// Test doubles of the monitor model: a scripted cache (accounts, records per class, list-complete
// marks) and texts with recognisable forms, plus record builders.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/colfilter/MonitorData.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeUpdateItem.h"

namespace tvltest {

// An id without a text of its own comes back as "#" and the number, so an expected value such as
// "#3900 300" shows which resource was used.
class FakeTexts : public tvl::monitor::CMonitorTextsBase {
public:
    std::string ResString(int id) const override {
        switch (id) {
        // Carries two %s places, so a caller that formats it has to supply two strings.
        case 3984: return "%s by %s";
        case 6603: return "Yes";
        case 6604: return "No";
        default: return "#" + std::to_string(id);
        }
    }
};

// Keeps accounts, orders and trades in memory and serves them through the model's data interface.
// Records are held by pointer, so the references returned by the Add methods stay valid as more
// are added.
class FakeMonitorData : public tvl::monitor::IMonitorData {
public:
    std::vector<std::unique_ptr<CAcctItem>> accounts;
    std::map<char, std::vector<std::unique_ptr<COrderUpdateItem>>> orders;
    std::map<char, std::vector<std::unique_ptr<CTradeUpdateItem>>> trades;
    // A class without an entry counts as not complete, so a test has to set true before such a
    // list is reported as ready.
    std::map<char, bool> ordersComplete, tradesComplete;
    std::vector<std::string> dests{"ARCA", "NSDQ"};
    std::vector<std::string> comms{"STD"};

    CAcctItem& AddAccount(const std::string& name, const std::string& group, const std::string& boGroup,
                          const std::string& boAcct) {
        auto a = std::make_unique<CAcctItem>();
        a->Acct = name;
        a->GroupId = group;
        a->BoGroupId = boGroup;
        a->BoAcct = boAcct;
        accounts.push_back(std::move(a));
        return *accounts.back();
    }
    // Files the order under its class and stamps the same class on the record, so the two agree.
    // The symbol follows from the id: record 7 gets "SYM7".
    COrderUpdateItem& AddOrder(char cls, int recordId, const std::string& acct, int lvsQty = 100) {
        auto o = std::make_unique<COrderUpdateItem>();
        o->Instrument = cls;
        o->RecordId = recordId;
        o->Acct = acct;
        o->LvsQty = lvsQty;
        o->Sym = "SYM" + std::to_string(recordId);
        orders[cls].push_back(std::move(o));
        return *orders[cls].back();
    }
    CTradeUpdateItem& AddTrade(char cls, int recordId, const std::string& acct) {
        auto t = std::make_unique<CTradeUpdateItem>();
        t->Instrument = cls;
        t->RecordId = recordId;
        t->Acct = acct;
        trades[cls].push_back(std::move(t));
        return *trades[cls].back();
    }

    // Compares the name exactly, case included. If a name was added twice the first one is
    // returned; an unknown name gives null.
    const CAcctItem* FindAccount(const std::string& acct) const override {
        for (const auto& a : accounts)
            if (a->Acct == acct)
                return a.get();
        return nullptr;
    }
    void ForEachAccount(const std::function<void(const CAcctItem&)>& fn) const override {
        for (const auto& a : accounts)
            fn(*a);
    }
    bool OrderListComplete(char cls) const override {
        // Uses find because operator[] would insert an entry and cannot be called in a const
        // method.
        auto it = ordersComplete.find(cls);
        return it != ordersComplete.end() && it->second;
    }
    bool TradeListComplete(char cls) const override {
        auto it = tradesComplete.find(cls);
        return it != tradesComplete.end() && it->second;
    }
    // Visits the records whether or not the class is marked complete; checking the mark is left to
    // the caller. An unknown class gets an empty list and no calls. The callback must not add
    // orders to the class, since that could invalidate the running loop.
    void ForEachOrder(char cls, const std::function<void(COrderUpdateItem&)>& fn) override {
        for (auto& o : orders[cls])
            fn(*o);
    }
    void ForEachTrade(char cls, const std::function<void(CTradeUpdateItem&)>& fn) override {
        for (auto& t : trades[cls])
            fn(*t);
    }
    std::vector<std::string> DestinationNames() const override { return dests; }
    std::vector<std::string> CommissionNames() const override { return comms; }
};

} // namespace tvltest
