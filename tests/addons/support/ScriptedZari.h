// A scripted workstation for the add-ons' unit tests: the automation service's factory on the test's
// private session bus with the classes an add-on makes, every call recorded, and events sent on cue.
#pragma once
#include "platform/automation/ObjectServer.h"
#include "platform/automation/Records.h"

#include <QDBusConnection>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tvltest {

struct OrderScript {
    std::string refusedProperty;
    int submitResult = 0;
    std::string submitError;
    // How long SubmitOrder's answer is held back (0: at once).
    int submitDelayMs = 0;
    // The bus error SendOrderMaint and SendTradeMaint answer with ("" for none).
    std::string maintError;
};

class ScriptedZari {
public:
    // Serves on its own connection to the session bus, so the add-on under test calls it as it
    // would call the workstation.
    ScriptedZari();
    ~ScriptedZari();

    // The classes the factory makes; set before Start (all six by default).
    std::set<std::string> offered = {"TVLEvents", "TVLOrder", "TVLApp", "TVLQuote", "TVLOrderMaint", "TVLAcctMaint"};
    // What the account-maintenance object's GetAccounts and the application's GetDestinations give.
    std::vector<std::string> accounts, destinations;
    // Runs while GetAccounts is served (before its answer).
    std::function<void()> whileGetAccounts;
    bool Start(std::string* error = nullptr);

    // "TVLEvents.put_UseStructs 1", "TVLQuote.RegisterQuote IBM *", "TVLOrderMaint.CancelOrder A 7"...
    std::vector<std::string> calls;
    bool Called(const std::string& call) const;

    // Objects alive of a class.
    std::vector<tvl::automation::ObjectId> Objects(const std::string& coclass = {}) const;
    // Events to every events object (or quote object for the quote events).
    void SendOrderUpdate(const tvl::automation::structTVLOrderUpdate& rec);
    void SendOrderReject(const tvl::automation::structTVLOrderReject& rec);
    void SendShutdown();
    // The shutdown event of every quote object.
    void SendQuoteShutdown();
    // What the quote objects' SendQuote answers (0 sent, -1 a wrong key ...), what runs while it is
    // served, and how long its answer is held back (0: at once).
    int sendQuoteResult = 0;
    std::function<void()> whileSendQuote;
    int sendQuoteDelayMs = 0;
    // The bus error SendQuote answers with instead ("" for none).
    std::string sendQuoteError;
    // The order objects: a property not offered (its put fails as Zari's unknown ones do), what
    // SubmitOrder answers, or the bus error it answers with instead ("" for none).
    OrderScript order;
    // Leaves the bus, as a workstation that ends without a word.
    void Stop();

    tvl::automation::ObjectServer& Server() { return *server_; }

private:
    QDBusConnection bus_;
    std::unique_ptr<tvl::automation::ObjectServer> server_;
};

} // namespace tvltest
