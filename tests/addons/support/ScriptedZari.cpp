// Each class answers the calls an add-on makes with success and records them; nothing reaches a
// server.
#include "tests/addons/support/ScriptedZari.h"

#include "platform/automation/DBusRecords.h"
#include "platform/automation/InterfaceXml.h"

#include <algorithm>
#include <QTimer>

#include <atomic>
#include <map>

namespace tvltest {

using namespace tvl::automation;

namespace {

// The order object's properties an add-on puts, with their bus signatures.
const std::pair<const char*, const char*> kOrderFields[] = {
    {"BatchId", "s"},  {"Acct", "s"},      {"Sym", "s"},          {"Qty", "i"},        {"Dest", "s"},
    {"Display", "i"},  {"Tif", "s"},       {"PriceType", "i"},    {"Side", "s"},       {"LmtPrice", "d"},
    {"ClOrdId", "s"},  {"CommName", "s"},  {"ExecInst", "s"},     {"LvsQty", "i"},     {"Instrument", "s"},
    {"ParentRecordId", "i"}, {"OrderFlags", "i"}, {"CoverUncover", "s"}, {"OpenClose", "s"},
    {"StrikePrice", "d"}, {"Maturity", "s"}, {"PutCall", "s"},    {"Underlying", "s"},
};

// Serves one bus object of any scripted class; the coclass name alone decides which methods and
// properties it offers. It works on references into its ScriptedZari, so a result, delay or error
// the test changes after the object was made counts from the next call on, and all objects add to
// one call list in the order they were called. The ScriptedZari must therefore outlive it.
class ScriptedObject : public IObject {
public:
    ScriptedObject(std::string coclass, ScriptedZari& zari, ObjectServer& server, ObjectId id)
        : coclass_(std::move(coclass)), calls_(zari.calls), quoteResult_(zari.sendQuoteResult), order_(zari.order),
          zari_(zari), server_(server), id_(id) {}

    // Builds the method table by class name. A name in none of the branches gets an empty table,
    // while each of the six known classes has at least Destroy.
    std::vector<Method> Methods() override {
        std::vector<Method> out;
        // Serves the methods that need no scripted answer: status 0 and no values. The handler
        // keeps the name pointer itself, so pass string literals. An empty argument still leaves
        // its space in the line: RegisterQuote with "IBM" and "" records "TVLQuote.RegisterQuote
        // IBM " with a trailing blank.
        auto method = [&](const char* name, const char* sig) {
            out.push_back({QLatin1String(name), QLatin1String(sig), [this, name](Call& c) {
                               std::string line = coclass_ + "." + name;
                               for (const QVariant& a : c.Message().arguments())
                                   line += " " + a.toString().toStdString();
                               // Recorded before the reply, so a caller that has its answer can
                               // already find the line.
                               calls_.push_back(line);
                               c.Reply(0);
                               // The release: answered, then the path is gone.
                               if (std::string(name) == "Destroy")
                                   server_.Destroy(id_);
                           }});
        };
        if (coclass_ == "TVLEvents") {
            method("GetQueueCount", "");
            method("Destroy", "");
        } else if (coclass_ == "TVLQuote") {
            method("RegisterQuote", "ss");
            method("DeregisterAllQuotes", "");
            method("Destroy", "");
            out.push_back({QStringLiteral("SendQuote"), QStringLiteral("s"), [this](Call& c) {
                               calls_.push_back("TVLQuote.SendQuote " + c.Arg(0).toString().toStdString());
                               if (zari_.whileSendQuote)
                                   zari_.whileSendQuote();
                               // Copied after the hook has run, so whileSendQuote can still choose
                               // this call's answer. The copy also fixes the value for a delayed
                               // reply.
                               const int r = quoteResult_;
                               // The error is looked at before the delay, so a scripted error is
                               // answered at once even when sendQuoteDelayMs is set.
                               if (!zari_.sendQuoteError.empty())
                                   return c.Error(zari_.sendQuoteError.c_str(), QStringLiteral("scripted"));
                               if (zari_.sendQuoteDelayMs <= 0)
                                   return c.Reply(r < 0 ? 1 : 0, {r});
                               // The timer holds the pending reply and the number but not this
                               // object, so Destroy may come before the answer is due. The timer
                               // fires only while this thread runs its event loop.
                               std::shared_ptr<PendingReply> later = c.Defer();
                               QTimer::singleShot(zari_.sendQuoteDelayMs, [later, r] { later->Reply(r < 0 ? 1 : 0, {r}); });
                           }});
        } else if (coclass_ == "TVLOrderMaint") {
            method("CancelOrder", "siss");
            method("Destroy", "");
        } else if (coclass_ == "TVLAcctMaint" || coclass_ == "TVLApp") {
            const bool acct = coclass_ == "TVLAcctMaint";
            out.push_back({QLatin1String(acct ? "GetAccounts" : "GetDestinations"), QString(), [this, acct](Call& c) {
                               // The list is filled before whileGetAccounts runs, so accounts
                               // changed by that hook show from the next call on.
                               QStringList list;
                               for (const std::string& a : acct ? zari_.accounts : zari_.destinations)
                                   list << QString::fromStdString(a);
                               calls_.push_back(coclass_ + (acct ? ".GetAccounts" : ".GetDestinations"));
                               if (acct && zari_.whileGetAccounts)
                                   zari_.whileGetAccounts();
                               c.Reply(0, {list});
                           }});
            method("Destroy", "");
        } else if (coclass_ == "TVLOrder") {
            out.push_back({QStringLiteral("SubmitOrder"), QString(), [this](Call& c) {
                               calls_.push_back("TVLOrder.SubmitOrder");
                               if (!order_.submitError.empty())
                                   return c.Error(order_.submitError.c_str(), QStringLiteral("scripted"));
                               // The status stays 0 whatever submitResult is, unlike SendQuote: a
                               // result of -1 goes out as status 0 with value -1.
                               if (order_.submitDelayMs <= 0)
                                   return c.Reply(0, {order_.submitResult});
                               std::shared_ptr<PendingReply> later = c.Defer();
                               QTimer::singleShot(order_.submitDelayMs,
                                                  [later, r = order_.submitResult] { later->Reply(0, {r}); });
                           }});
            // Both methods share one handler that records the method name without its arguments,
            // as in "TVLOrder.SendOrderMaint". The capture is written name = name because C++17
            // does not let a lambda capture a structured binding directly.
            for (const auto& [name, sig] : {std::pair{"SendOrderMaint", "sis"}, std::pair{"SendTradeMaint", "sisis"}})
                out.push_back({QLatin1String(name), QLatin1String(sig), [this, name = name](Call& c) {
                                   calls_.push_back(std::string("TVLOrder.") + name);
                                   if (!order_.maintError.empty())
                                       return c.Error(order_.maintError.c_str(), QStringLiteral("scripted"));
                                   c.Reply(0, {0});
                               }});
            method("Destroy", "");
        }
        return out;
    }
    std::vector<Property> Properties() override {
        if (coclass_ == "TVLQuote") {
            // The pending quote's fields, each put recorded as "TVLQuote.Sym XYZ".
            std::vector<Property> out;
            const std::pair<const char*, const char*> fields[] = {
                {"Sym", "s"},       {"Exch", "s"},      {"BidPrice", "d"},   {"AskPrice", "d"},    {"LastPrice", "d"},
                {"BidSize", "i"},   {"AskSize", "i"},   {"DefaultQty", "i"}, {"DefaultAcct", "s"}, {"DefaultDest", "s"},
            };
            for (const auto& [name, sig] : fields) {
                const std::string field = name;
                // The getter is left empty: a put quote field is recorded but not kept.
                out.push_back({QLatin1String(name), QLatin1String(sig), {}, [this, field](const QVariant& v) {
                                   calls_.push_back("TVLQuote." + field + " " + v.toString().toStdString());
                               }});
            }
            return out;
        }
        if (coclass_ == "TVLOrder") {
            std::vector<Property> out;
            for (const auto& [name, sig] : kOrderFields) {
                const std::string field = name;
                // Leaving the property out of the table is what makes its put fail. The name must
                // match an entry of kOrderFields exactly, and one name at most can be refused.
                if (field == order_.refusedProperty)
                    continue;
                const char type = *sig;
                // Gives the last value put or, before any put, a zero of the type in the
                // signature: empty text for "s", 0.0 for "d", integer 0 for "i". The variant's
                // type thus agrees with the declared one.
                auto get = [this, field, type]() -> QVariant {
                    const auto at = values_.find(field);
                    if (at != values_.end())
                        return at->second;
                    return type == 's' ? QVariant(QString()) : type == 'd' ? QVariant(0.0) : QVariant(0);
                };
                out.push_back({QLatin1String(name), QLatin1String(sig), get,
                               [this, field](const QVariant& v) {
                                   // The value is kept with its type for the getter and recorded
                                   // as text, so a LmtPrice of 10.50 is listed as
                                   // "TVLOrder.LmtPrice 10.5".
                                   values_[field] = v;
                                   calls_.push_back("TVLOrder." + field + " " + v.toString().toStdString());
                               }});
            }
            return out;
        }
        if (coclass_ != "TVLEvents")
            return {};
        return {{QStringLiteral("UseStructs"), QStringLiteral("b"), {}, [this](const QVariant& v) {
                     // Written as 1 or 0, since a bool variant's own text would be "true" or
                     // "false".
                     calls_.push_back("TVLEvents.put_UseStructs " + std::to_string(v.toBool() ? 1 : 0));
                 }}};
    }

private:
    std::string coclass_;
    std::vector<std::string>& calls_;
    const int& quoteResult_;
    const OrderScript& order_;
    ScriptedZari& zari_;
    ObjectServer& server_;
    ObjectId id_;
    // Values put to this order object, by field name. Each object has its own map, so a new order
    // starts from the defaults.
    std::map<std::string, QVariant> values_;
};

QString Xml(const std::string& coclass) {
    // For "TVLQuote" this looks up "org.tarvelle.TarvelleLib.ITVLQuote"; when no text is found, an
    // interface element with that name and no members stands in.
    const QString file = InterfaceXml(("org.tarvelle.TarvelleLib.I" + coclass).c_str());
    if (!file.isEmpty())
        return file;
    return QStringLiteral("<interface name=\"org.tarvelle.TarvelleLib.I%1\"/>").arg(QString::fromStdString(coclass));
}

} // namespace

namespace {
QDBusConnection OwnConnection() {
    // Qt returns the existing connection when a name is used again, so the counter gives each
    // ScriptedZari in the process a name of its own.
    static std::atomic<int> n{0};
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("scripted-zari-%1").arg(++n));
}
} // namespace

ScriptedZari::ScriptedZari() : bus_(OwnConnection()) { RegisterRecordTypes(); }

ScriptedZari::~ScriptedZari() { Stop(); }

bool ScriptedZari::Start(std::string* error) {
    server_ = std::make_unique<ObjectServer>(bus_);
    // The offered set is read here only; a change to it after Start has no effect until the next
    // Start.
    for (const std::string& name : offered) {
        Coclass c;
        c.Name = name;
        c.Interface = "I" + name;
        c.EventsInterface = "_I" + name + "Events";
        c.IntrospectionXml = Xml(name);
        // The server is looked up when an object is made, not when the class is added, so this
        // must not run after Stop has reset server_.
        c.Create = [this, name](ObjectId id) {
            return std::make_unique<ScriptedObject>(name, *this, *server_, id);
        };
        server_->AddCoclass(std::move(c));
    }
    return server_->Register(error);
}

void ScriptedZari::Stop() {
    // The check makes a second Stop, and the destructor's Stop after an explicit one, do nothing.
    if (server_) {
        server_->Unregister();
        server_.reset();
    }
}

bool ScriptedZari::Called(const std::string& call) const {
    // Compares whole lines: "TVLQuote.RegisterQuote" does not match a recorded
    // "TVLQuote.RegisterQuote IBM *".
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::vector<ObjectId> ScriptedZari::Objects(const std::string& coclass) const {
    // Without a server the list is empty, so the Send methods, which loop over it, never reach the
    // null server_ before Start or after Stop.
    return server_ ? server_->Objects(coclass) : std::vector<ObjectId>{};
}

void ScriptedZari::SendOrderUpdate(const structTVLOrderUpdate& rec) {
    // The loop runs over its own list of ids, taken before the first event goes out. With no
    // events object alive, nothing is sent.
    for (ObjectId id : Objects("TVLEvents"))
        server_->EmitEvent(id, "OnTVLOrderUpdate", {QVariant::fromValue(rec)});
}

void ScriptedZari::SendOrderReject(const structTVLOrderReject& rec) {
    for (ObjectId id : Objects("TVLEvents"))
        server_->EmitEvent(id, "OnTVLOrderReject", {QVariant::fromValue(rec)});
}

void ScriptedZari::SendQuoteShutdown() {
    // Quote objects and events objects share the event name OnTVLShutdown; only the class asked
    // for here tells the two shutdowns apart.
    for (ObjectId id : Objects("TVLQuote"))
        server_->EmitEvent(id, "OnTVLShutdown", {});
}

void ScriptedZari::SendShutdown() {
    for (ObjectId id : Objects("TVLEvents"))
        server_->EmitEvent(id, "OnTVLShutdown", {});
}

} // namespace tvltest
