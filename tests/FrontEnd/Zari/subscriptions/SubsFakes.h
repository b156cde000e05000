// Stand-ins for the subscription tests: windows that record what they receive, satellite
// connections that record what is sent, the automation table as a set of keys, and the request
// paths as a log of the unsubscriptions handed over.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "FrontEnd/Zari/subscriptions/AxRegLookup.h"
#include "FrontEnd/Zari/subscriptions/RegBase.h"
#include "FrontEnd/Zari/subscriptions/RegUpstream.h"
#include "utility/registry/RegConnection.h"

namespace substest {

// Every call of any window goes into one shared log as "name" so order across windows shows.
struct FakeWindow : CRegBase {
    FakeWindow(std::string n, std::vector<std::string>* log) : name(std::move(n)), calls(log) { m_nRegKind = RegKindWindow; }
    void OnSubscribedData(CBaseMsg*, void* item) override
    {
        if (calls)
            calls->push_back(name);
        lastItem = item;
    }
    std::string name;
    std::vector<std::string>* calls;
    void* lastItem = nullptr;
};

struct FakeConnection : CRegConnection {
    bool Send(const char* text, int len, bool) override
    {
        sent.emplace_back(text, static_cast<std::size_t>(len));
        return true;
    }
    std::vector<std::string> sent;
};

struct FakeAx : IAxRegLookup {
    bool ContainsKey(std::string_view key) const override { return keys.count(std::string(key)) > 0; }
    std::set<std::string> keys;
};

// One line per upstream message, e.g. "quote ABC@E,XYZ@E", "book45 IBM N -BOOKN-",
// "scanner", "news 76", "alerts 90,167", "server 300:ACCT1", "client-quote ABC@E".
struct FakeUpstream : IRegUpstream {
    void SendWindowQuoteRequest(CQuoteRqstMsg& rqst, CRegBase& window) override;
    void SendWindowBookRequest(CBookRqstMsg& rqst, MsgTypes type, CRegBase& window) override;
    void SendScannerRequest(CScannerRqstMsg& rqst, CRegBase& window) override;
    void SendToQuoteServer(CBaseMsg& msg, const std::string& object) override;
    void SendToAllQuoteServers(CBaseMsg& msg) override;
    bool HasServerConnection() const override { return serverConnected; }
    void SendToServer(CBaseMsg& msg) override;
    void HandleClientQuoteRequest(CQuoteRqstMsg& rqst, CRegConnection& connection) override;
    std::string BookNameOf(const std::string& origin) const override { return "-BOOK" + origin + "-"; }

    bool serverConnected = true;
    std::vector<std::string> log;
};

} // namespace substest
