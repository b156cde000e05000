// The events class on the bus (its property and two methods) and the signals of the workers.
#include "FrontEnd/Zari/automation/dbus/AutomationService.h"

#include "FrontEnd/Zari/automation/dbus/MaintObjects.h"
#include "FrontEnd/Zari/automation/order/OrderProperties.h"
#include "FrontEnd/Zari/automation/order/OrderSubmit.h"
#include "FrontEnd/Zari/automation/views/MessageViews.h"
#include "platform/automation/DBusRecords.h"
#include "platform/automation/InterfaceXml.h"

namespace tvl::automation {

namespace {

// The bus face of one events object.
class EventsObject final : public IObject {
public:
    explicit EventsObject(std::unique_ptr<CTVLEvents> object) : object_(std::move(object)) {}
    std::vector<Method> Methods() override {
        return {
            {QStringLiteral("GetQueueCount"), QString(),
             [this](Call& c) {
                 int count = 0;
                 const int hr = object_->GetQueueCount(count);
                 c.Reply(hr, {count});
             }},
            {QStringLiteral("Destroy"), QString(), [this](Call& c) { c.Reply(object_->Destroy()); }},
        };
    }
    std::vector<Property> Properties() override {
        return {{QStringLiteral("UseStructs"), QStringLiteral("b"), {},
                 [this](const QVariant& v) { object_->put_UseStructs(v.toBool()); }}};
    }

private:
    std::unique_ptr<CTVLEvents> object_;
};

QVariant ToBus(const ViewValue& value) {
    QVariant v;
    std::visit(
        [&](const auto& x) {
            using T = std::remove_cvref_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>)
                v = QString::fromUtf8(x.c_str());
            else if constexpr (std::is_same_v<T, std::int16_t>)
                v = QVariant::fromValue(static_cast<short>(x));
            else
                v = QVariant::fromValue(x);
        },
        value);
    return v;
}

// The kind comes from the property table, not from the variant, so a value of another type is
// converted by QVariant's own rules; a text that is no number becomes 0. A Char keeps its whole
// text here. A Bool is read as a 16-bit number, matching the "n" signature it is offered under.
ViewValue FromBus(const QVariant& v, OrderProperty::Kind kind) {
    using K = OrderProperty::Kind;
    switch (kind) {
    case K::Text:
    case K::Char: return v.toString().toStdString();
    case K::Long: return static_cast<std::int32_t>(v.toInt());
    case K::Double: return v.toDouble();
    case K::Bool: return static_cast<std::int16_t>(v.value<short>());
    }
    return std::string();
}

// The bus face of one order object: its properties, and its submission, replace and maintenance
// requests. A submission over the orders' throttle is answered once the second has changed.
class OrderObject final : public IObject {
public:
    OrderObject(CAutomationService& service, ObjectId id)
        : service_(service), id_(id), props_(std::make_shared<COrderProps>()) {
        RegisterRecordTypes();
    }

    std::vector<Method> Methods() override {
        return {
            {QStringLiteral("SubmitOrder"), QString(), [this](Call& c) { Submit(c, false, 0, std::string()); }},
            {QStringLiteral("ReplaceOrder"), QStringLiteral("is"),
             [this](Call& c) { Submit(c, true, c.Arg(0).toInt(), c.Arg(1).toString().toStdString()); }},
            {QStringLiteral("SubmitOrderStruct"), OrderSig(),
             [this](Call& c) {
                 // The record is loaded into the same property set that a plain SubmitOrder sends
                 // from, so it must be in place before Submit runs its checks on props_.
                 LoadOrderStruct(*props_, qdbus_cast<structTVLOrder>(c.Arg(0)));
                 Submit(c, false, 0, std::string());
             }},
            {QStringLiteral("ClearOrderStruct"), OrderSig(),
             [](Call& c) {
                 // Works on a copy of the caller's record and sends that copy back; the order
                 // object's own properties are not touched, which is why nothing is captured.
                 structTVLOrder record = qdbus_cast<structTVLOrder>(c.Arg(0));
                 ClearOrderStruct(record);
                 c.Reply(kOk, {QVariant::fromValue(record)});
             }},
            {QStringLiteral("ReplaceOrderStruct"), OrderSig() + QStringLiteral("is"),
             [this](Call& c) {
                 LoadOrderStruct(*props_, qdbus_cast<structTVLOrder>(c.Arg(0)));
                 Submit(c, true, c.Arg(1).toInt(), c.Arg(2).toString().toStdString());
             }},
            {QStringLiteral("SendOrderMaint"), QStringLiteral("sis"),
             [this](Call& c) {
                 Maint(c, [&](COrderSubmitter& s, const std::string& key) {
                     return s.SendOrderMaint(*props_, key, c.Arg(1).toInt(), c.Arg(2).toString().toStdString());
                 });
             }},
            {QStringLiteral("SendTradeMaint"), QStringLiteral("sisis"),
             [this](Call& c) {
                 Maint(c, [&](COrderSubmitter& s, const std::string& key) {
                     return s.SendTradeMaint(*props_, key, c.Arg(1).toInt(), c.Arg(2).toString().toStdString(),
                                             c.Arg(3).toInt(), c.Arg(4).toString().toStdString());
                 });
             }},
            // A submission still in the throttle is answered UnknownObject once it would run.
            {QStringLiteral("Destroy"), QString(),
             [this](Call& c) {
                 // The answer goes out before the object is ended, and nothing of this object is
                 // used after the Destroy call.
                 c.Reply(kOk);
                 service_.Objects().Destroy(id_);
             }},
        };
    }
    // Builds one bus property for each entry of the order property table. The accessors hold the
    // entry's index and kind by value because they are called long after the loop has ended. Get
    // is dereferenced at once, so it must yield a value for each index of the table.
    std::vector<Property> Properties() override {
        std::vector<Property> out;
        const auto& table = OrderProperties();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const OrderProperty& p = table[i];
            const int index = static_cast<int>(i);
            const char* sig = p.Type == OrderProperty::Kind::Long     ? "i"
                              : p.Type == OrderProperty::Kind::Double ? "d"
                              : p.Type == OrderProperty::Kind::Bool   ? "n"
                                                                      : "s";
            out.push_back({QString::fromLatin1(p.Name), QString::fromLatin1(sig),
                           [this, index] { return ToBus(*props_->Get(index)); },
                           [this, index, kind = p.Type](const QVariant& v) { props_->Put(index, FromBus(v, kind)); }});
            // OrderFlags has no entry of its own in this loop: it is added right behind
            // ParentRecordId, can be written but not read, and goes through PutOrderFlags instead
            // of an index.
            if (std::string(p.Name) == "ParentRecordId")
                out.push_back({QStringLiteral("OrderFlags"), QStringLiteral("i"), {},
                               [this](const QVariant& v) { props_->PutOrderFlags(v.toInt()); }});
        }
        return out;
    }

private:
    // Just 0 counts as success; a positive result gives kFalse as well. The number itself travels
    // as an output beside the hr, so a result of -16 reaches the caller as kFalse with -16.
    static int Hr(int result) { return result == 0 ? kOk : kFalse; }
    static QString OrderSig() { return QString::fromStdString(RecordSignature<structTVLOrder>()); }

    // Submits in two steps. Begin runs inside the call and may settle the result at once; if it
    // does not, the call is deferred and Finish runs through the orders' throttle. A refused order
    // therefore takes no place in the throttle.
    void Submit(Call& c, bool replace, int recordId, const std::string& oldClOrdId) {
        IAxOrderHost* host = service_.OrderHost();
        if (!host) {
            c.Reply(kFalse, {-16});
            return;
        }
        COrderSubmitter submitter(*host);
        if (replace) {
            // Prepares the properties for the replace before Begin looks at them. A negative
            // result ends the request here; 0 or more goes on.
            if (const int r = submitter.PrepareReplace(*props_, recordId, oldClOrdId); r < 0) {
                c.Reply(kFalse, {r});
                return;
            }
        }
        if (auto early = submitter.Begin(*props_, replace)) {
            c.Reply(Hr(*early), {*early});
            return;
        }
        std::shared_ptr<PendingReply> reply = c.Defer();
        // The queued request holds the properties weakly, so destroying the order object while it
        // waits ends them, and the caller gets an error instead of a late order. The reply is
        // shared because std::function needs a callable that can be copied.
        std::weak_ptr<COrderProps> weak = props_;
        service_.OrderThrottled([host, reply, weak, replace] {
            auto props = weak.lock();
            if (!props) {
                reply->Error(kErrorUnknownObject, QStringLiteral("the order object is gone"));
                return;
            }
            // The submitter used for Begin was local to the call, so a new one is made on the same
            // host. Finish is given the live properties as they stand when the throttle lets the
            // request run. The host is held by plain pointer and must outlive the queue.
            const int r = COrderSubmitter(*host).Finish(*props, replace);
            reply->Reply(Hr(r), {r});
        });
    }

    // Shared path of the two maintenance requests: finds the host, asks the gate, then calls run
    // with the submitter and the caller's key. It is answered within the call and does not pass
    // through the orders' throttle.
    template <class F>
    void Maint(Call& c, F run) {
        const QVariant key = c.Arg(0);
        IAxOrderHost* host = service_.OrderHost();
        if (!host) {
            c.Reply(kFalse, {-16});
            return;
        }
        COrderSubmitter submitter(*host);
        // The permission comes before the key; an empty key is no key at all.
        const int gate = submitter.MaintGate(key.toString().toStdString());
        // A gate of -15 or kMaintNotPermitted is answered as a result even without a key. With an
        // empty key, any other gate value falls through to the bus error below. With a key, a
        // negative gate is returned as it is and run is not called.
        if ((gate == -15 || gate == kMaintNotPermitted) || !key.toString().isEmpty()) {
            const int r = gate < 0 ? gate : run(submitter, key.toString().toStdString());
            c.Reply(Hr(r), {r});
            return;
        }
        c.Error(kErrorFail, QStringLiteral("no caller key"));
    }

    CAutomationService& service_;
    ObjectId id_;
    std::shared_ptr<COrderProps> props_;
};

} // namespace

// The object server must exist before AddEventsClass registers classes on it, and the classes'
// factories reach the handlers through this service. The session's maintenance host is made here
// so that MaintHost() has something to return until SetMaintHost is called. The timer is set up
// but not started; Throttled does that when a request has to wait.
CAutomationService::CAutomationService(IAxSession& session, CRequestThrottle::Host throttle, QDBusConnection bus,
                                       QObject* parent)
    : QObject(parent), session_(session) {
    objects_ = std::make_unique<ObjectServer>(std::move(bus));
    server_ = std::make_unique<CAxServer>(session, *this, std::move(throttle));
    sessionHost_ = MakeSessionMaintHost(session);
    AddEventsClass();
    throttleTimer_.setInterval(50);
    connect(&throttleTimer_, &QTimer::timeout, this, [this] {
        if (!server_->Throttle().Poll())
            throttleTimer_.stop();
    });
}

CAutomationService::~CAutomationService() {
    // Shutdown needs both the handlers and the object server, so it comes before either is
    // released. The explicit resets matter: left to the members' declaration order, server_ would
    // be destroyed before objects_.
    Shutdown();
    // The objects refer to the handlers: they end first.
    objects_.reset();
    server_.reset();
}

// Registers the events and order classes, then the maintenance classes. The factories run later,
// once for each object made, and hold this service by pointer or reference, so it must outlive the
// objects.
void CAutomationService::AddEventsClass() {
    Coclass c;
    c.Name = "TVLEvents";
    c.Interface = "ITVLEvents";
    c.EventsInterface = "_ITVLEventsEvents";
    c.IntrospectionXml = InterfaceXml("org.tarvelle.TarvelleLib.ITVLEvents");
    c.Create = [this](ObjectId id) -> std::unique_ptr<IObject> {
        // The events object gets a callback that removes its own path from the bus; the id is
        // copied into it because the factory has returned by the time it is called.
        auto object = server_->NewEventsObject(id, [this, id] { objects_->Destroy(id); });
        return std::make_unique<EventsObject>(std::move(object));
    };
    objects_->AddCoclass(std::move(c));

    Coclass order;
    order.Name = "TVLOrder";
    order.Interface = "ITVLOrder";
    order.IntrospectionXml = InterfaceXml("org.tarvelle.TarvelleLib.ITVLOrder");
    order.Create = [this](ObjectId id) -> std::unique_ptr<IObject> { return std::make_unique<OrderObject>(*this, id); };
    objects_->AddCoclass(std::move(order));

    AddMaintClasses(*this);
}

// Keeps the host without owning it and sets up the orders' own throttle and timer, apart from
// those of the book and quote requests. The timer polls every 50 ms while requests wait and stops
// once Poll reports false.
void CAutomationService::SetOrderHost(IAxOrderHost* host, CRequestThrottle::Host throttle) {
    orderHost_ = host;
    orderThrottle_ = std::make_unique<CRequestThrottle>(std::move(throttle), 25);
    orderTimer_.setInterval(50);
    connect(&orderTimer_, &QTimer::timeout, this, [this] {
        if (!orderThrottle_->Poll())
            orderTimer_.stop();
    });
}

void CAutomationService::OrderThrottled(std::function<void()> request, bool cancel) {
    if (!orderThrottle_) {
        request();
        return;
    }
    // Set before Submit, since that call may begin the wait. While a wait is running the flag is
    // left alone: if a cancel began it and an order then joins, the flag stays true.
    if (!orderThrottle_->Waiting())
        orderWaitIsCancel_ = cancel;
    // Submit returns false when the request has to wait. A running timer is not started again,
    // because that would reset its interval, and a steady flow of requests could keep pushing the
    // next poll back.
    if (!orderThrottle_->Submit(std::move(request)) && !orderTimer_.isActive())
        orderTimer_.start();
}

bool CAutomationService::Start(std::string* error) { return objects_->Register(error); }

void CAutomationService::Shutdown() {
    // Makes a second call do nothing, as when the owner shuts down first and the destructor calls
    // again.
    if (!server_ || server_->IsShutDown())
        return;
    throttleTimer_.stop();
    orderTimer_.stop();
    if (marketData_)
        marketData_->SetClosing(true);
    // The handlers' shutdown returns the ids of objects that still have to be ended. Their paths
    // are removed while the service is registered, and the name is given up last.
    for (ObjectId id : server_->Shutdown())
        objects_->Destroy(id);
    objects_->Unregister();
}

void CAutomationService::Throttled(std::function<void()> request) {
    if (!server_->Throttle().Submit(std::move(request)) && !throttleTimer_.isActive())
        throttleTimer_.start();
}

// Turns the payload into one signal argument. A null pointer or an empty variant alternative
// leaves the argument invalid, and then nothing is sent and false is returned. A list of updates
// is copied into a QList; a list with no entries still counts as a value and is sent.
bool CAutomationService::FireRecord(ObjectId target, const char* event, const RecordPayload& record) {
    QVariant arg;
    std::visit(
        [&](const auto& rec) {
            using P = std::remove_cvref_t<decltype(rec)>;
            if constexpr (std::is_same_v<P, std::unique_ptr<std::vector<structTVLL2Update>>>) {
                if (rec)
                    arg = QVariant::fromValue(QList<structTVLL2Update>(rec->begin(), rec->end()));
            } else if constexpr (!std::is_same_v<P, std::monostate>) {
                if (rec)
                    arg = QVariant::fromValue(*rec);
            }
        },
        record);
    if (!arg.isValid())
        return false;
    return objects_->EmitEvent(target, event, {arg});
}

bool CAutomationService::FireText(ObjectId target, const char* event, const std::string& text) {
    return objects_->EmitEvent(target, event, {QString::fromStdString(text)});
}

// The map is sorted by property name, so the order of the view is not kept, and a name that came
// twice would keep its last value.
QVariantMap CAutomationService::ViewMap(int kind, const CBaseMsg& copy) {
    QVariantMap map;
    for (const auto& [name, value] : ViewOf(kind, copy))
        map.insert(QString::fromLatin1(name.c_str()), ToBus(value));
    return map;
}

bool CAutomationService::FireView(ObjectId target, const char* event, int kind, const CBaseMsg& copy) {
    const QVariantMap map = ViewMap(kind, copy);
    // A view without properties sends no signal; the false tells the caller so.
    if (map.isEmpty())
        return false;
    return objects_->EmitEvent(target, event, {QVariant::fromValue(map)});
}

bool CAutomationService::FireEmpty(ObjectId target, const char* event) {
    return objects_->EmitEvent(target, event, {});
}

} // namespace tvl::automation
