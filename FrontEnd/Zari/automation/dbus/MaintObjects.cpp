// The order maintenance, application and account-maintenance objects on the bus: each method's
// arguments taken from the call, the Qt-free object's answer sent back as hr and outputs.
#include "FrontEnd/Zari/automation/dbus/MaintObjects.h"

#include "FrontEnd/Zari/automation/dbus/AutomationService.h"
#include "FrontEnd/Zari/automation/maint/AcctMaint.h"
#include "FrontEnd/Zari/automation/maint/AppObject.h"
#include "FrontEnd/Zari/automation/maint/OrderMaint.h"
#include "platform/automation/DBusRecords.h"
#include "platform/automation/InterfaceXml.h"

#include <QStringList>

namespace tvl::automation {

namespace {

// Which texts of a filter the caller gave; a text whose bit is clear is a null text.
constexpr int kGivenInstrument = 1;
constexpr int kGivenSymbol = 2;
// The bits add up: a mask of 5 gives instrument and account and leaves the symbol null. A null
// text is not the same as an empty text whose bit is set.
constexpr int kGivenAccount = 4;

// Takes the bus signature from the record type itself, so the declared arguments follow the type
// that RecordArg casts to.
template <class R>
QString Sig() {
    return QString::fromStdString(RecordSignature<R>());
}

// Returns a copy of the record in the call. Methods that change a record must therefore send it
// back as an output.
template <class R>
R RecordArg(const Call& c, int i) {
    return qdbus_cast<R>(c.Arg(i));
}

QStringList ToList(const std::vector<std::string>& v) {
    QStringList out;
    for (const std::string& s : v)
        out << QString::fromStdString(s);
    return out;
}

// The bit decides, not the text: with the bit clear a filled text is ignored, and with the bit set
// an empty text comes back as an empty string, not as null.
std::optional<std::string> Given(const QVariant& v, int mask, int bit) {
    if (!(mask & bit))
        return std::nullopt;
    return v.toString().toStdString();
}

// The release of an object that has no tear-down of its own: answered, then the path is gone.
void DestroyFrom(Call& c, CAutomationService& service, ObjectId id) {
    // Answers first, since the caller's object may be gone once Destroy returns; a method using
    // this must do nothing with its object afterwards.
    c.Reply(kOk);
    service.Objects().Destroy(id);
}

// Keeps three cases apart: null gives the fallback, an empty text gives the zero character, and
// "Fut" gives 'F'.
char FirstChar(const std::optional<std::string>& s, char otherwise) {
    if (!s)
        return otherwise;
    return s->empty() ? '\0' : (*s)[0];
}

// The bus face of one order maintenance object. The lists and the filtered cancel are answered
// within the call, while the single cancels go through the orders' throttle and may be answered
// later.
class OrderMaintObject final : public IObject {
public:
    // Both hosts are taken once, when the object is made. A host set on the service afterwards
    // does not reach an object that already exists.
    OrderMaintObject(CAutomationService& service, ObjectId id)
        : service_(service), id_(id), maint_(std::make_shared<CTVLOrderMaint>(service.MaintHost(), service.OrderHost())) {
        RegisterRecordTypes();
    }

    std::vector<Method> Methods() override {
        std::vector<Method> m;
        // The arguments are account, record id, old order id and new order id, in the order in
        // which Cancel reads them. The four plain cancels share this and differ just in the
        // instrument letter.
        const QString cancel = QStringLiteral("siss");
        m.push_back({QStringLiteral("CancelOrder"), cancel, [this](Call& c) { Cancel(c, 'E', false); }});
        m.push_back({QStringLiteral("GetOrderInfo"), QStringLiteral("s") + Sig<structTVLOrderUpdate>(),
                     [this](Call& c) {
                         // The caller's record is passed in and sent back whatever the hr, so
                         // fields that GetOrderInfo leaves alone return as the caller sent them.
                         auto record = RecordArg<structTVLOrderUpdate>(c, 1);
                         const int hr = maint_->GetOrderInfo(c.Arg(0).toString().toStdString(), record);
                         c.Reply(hr, {QVariant::fromValue(record)});
                     }});
        m.push_back({QStringLiteral("GetOrderList"), QStringLiteral("n"), [this](Call& c) { Orders(c, 'E'); }});
        m.push_back({QStringLiteral("CancelFuturesOrder"), cancel, [this](Call& c) { Cancel(c, 'F', false); }});
        m.push_back({QStringLiteral("CancelOptionOrder"), cancel, [this](Call& c) { Cancel(c, 'O', false); }});
        m.push_back({QStringLiteral("CancelCurrencyOrder"), cancel, [this](Call& c) { Cancel(c, 'X', false); }});
        m.push_back({QStringLiteral("GetTradeList"), QString(), [this](Call& c) { Trades(c, 'E', {}, {}); }});
        m.push_back({QStringLiteral("GetFuturesTradeList"), QString(), [this](Call& c) { Trades(c, 'F', {}, {}); }});
        m.push_back({QStringLiteral("GetOptionTradeList"), QString(), [this](Call& c) { Trades(c, 'O', {}, {}); }});
        m.push_back({QStringLiteral("GetCurrencyTradeList"), QString(), [this](Call& c) { Trades(c, 'X', {}, {}); }});
        m.push_back({QStringLiteral("GetFuturesOrderList"), QStringLiteral("n"), [this](Call& c) { Orders(c, 'F'); }});
        m.push_back({QStringLiteral("GetOptionOrderList"), QStringLiteral("n"), [this](Call& c) { Orders(c, 'O'); }});
        m.push_back({QStringLiteral("GetCurrencyOrderList"), QStringLiteral("n"), [this](Call& c) { Orders(c, 'X'); }});
        m.push_back({QStringLiteral("CancelOrderEx"), QStringLiteral("sisss"), [this](Call& c) {
                         // The fifth argument names the instrument by its first letter, and an
                         // empty text means 'E'. FirstChar would give the zero character there, so
                         // it can't simply replace this. This form also returns the result number,
                         // which the other single cancels leave out.
                         const std::string inst = c.Arg(4).toString().toStdString();
                         Cancel(c, inst.empty() ? 'E' : inst[0], true);
                     }});
        m.push_back({QStringLiteral("GetOrderListByFilter"), Sig<structTVLListFilter>() + QStringLiteral("i"),
                     [this](Call& c) { ByFilter(c, true); }});
        m.push_back({QStringLiteral("GetTradeListByFilter"), Sig<structTVLListFilter>() + QStringLiteral("i"),
                     [this](Call& c) { ByFilter(c, false); }});
        m.push_back({QStringLiteral("CancelOrdersByFilter"), Sig<structTVLListFilter>() + QStringLiteral("i"),
                     [this](Call& c) {
                         // Runs within the call, not through OrderThrottled as Cancel does. The
                         // filter goes down as given: a null instrument stays null here, whereas
                         // ByFilter turns it into 'E'. A negative result gives kFalse, and the
                         // number is sent in both cases.
                         const ListFilter f = FilterOf(c);
                         const int r = maint_->CancelOrdersByFilter(f);
                         c.Reply(r < 0 ? kFalse : kOk, {r});
                     }});
        // Two slots of the interface that take a pointer into the cache: nothing an add-on can pass.
        m.push_back({QStringLiteral("FillOrderStructs"), QString(), [](Call& c) { c.Reply(kFalse); }});
        m.push_back({QStringLiteral("FillTradeStructs"), QString(), [](Call& c) { c.Reply(kFalse); }});
        m.push_back({QStringLiteral("GetTradeStructs"), QStringLiteral("nssi"), [this](Call& c) {
                         // The instrument has an argument of its own here, so just the symbol and
                         // account bits of the mask are read; 6 gives both texts.
                         const int mask = c.Arg(3).toInt();
                         // The instrument arrives as a 16-bit character code and is narrowed to a
                         // char: 70 becomes 'F'.
                         Trades(c, static_cast<char>(c.Arg(0).value<short>()), Given(c.Arg(1), mask, kGivenSymbol),
                                Given(c.Arg(2), mask, kGivenAccount));
                     }});
        m.push_back({QStringLiteral("GetOrderStructs"), QStringLiteral("nnssi"), [this](Call& c) {
                         // The first argument picks open orders when it is not 0, the second is
                         // the instrument's character code, and the mask covers the two texts
                         // after them.
                         const int mask = c.Arg(4).toInt();
                         OrdersOf(c, c.Arg(0).value<short>() != 0, static_cast<char>(c.Arg(1).value<short>()),
                                  Given(c.Arg(2), mask, kGivenSymbol), Given(c.Arg(3), mask, kGivenAccount));
                     }});
        // Cancels still in the throttle are answered UnknownObject once they would run.
        m.push_back({QStringLiteral("Destroy"), QString(), [this](Call& c) { DestroyFrom(c, service_, id_); }});
        return m;
    }

private:
    // Reads the filter record and the mask that follows it. A text whose bit is clear stays null
    // whatever the record holds. The flag has no bit and is taken from the record each time.
    static ListFilter FilterOf(const Call& c) {
        const auto rec = RecordArg<structTVLListFilter>(c, 0);
        const int mask = c.Arg(1).toInt();
        ListFilter f;
        if (mask & kGivenInstrument)
            f.Instrument = rec.bstrInstrument;
        if (mask & kGivenSymbol)
            f.Symbol = rec.bstrSymbol;
        if (mask & kGivenAccount)
            f.Account = rec.bstrAccount;
        f.Flag = rec.bFlag != 0;
        return f;
    }

    // Shared end of the order list methods. The outputs are the entries of before, then the list,
    // then its count. Plain list calls leave before empty; ByFilter puts the record and the mask
    // there. The list and count are sent with any hr, so a caller sees an empty list and 0 when
    // nothing was filled in.
    void OrdersOf(Call& c, bool openOnly, char inst, const std::optional<std::string>& sym,
                  const std::optional<std::string>& acct, const QVariantList& before = {}) {
        std::vector<structTVLOrderUpdate> list;
        const int hr = maint_->GetOrderStructs(openOnly, inst, sym, acct, list);
        QVariantList outs = before;
        outs << QVariant::fromValue(QList<structTVLOrderUpdate>(list.begin(), list.end()))
             << static_cast<int>(list.size());
        c.Reply(hr, outs);
    }
    void Orders(Call& c, char inst) { OrdersOf(c, c.Arg(0).value<short>() != 0, inst, {}, {}); }
    // The trade counterpart of OrdersOf, with the same order of outputs; there is no open-only
    // choice for trades.
    void Trades(Call& c, char inst, const std::optional<std::string>& sym, const std::optional<std::string>& acct,
                const QVariantList& before = {}) {
        std::vector<structTVLTradeUpdate> list;
        const int hr = maint_->GetTradeStructs(inst, sym, acct, list);
        QVariantList outs = before;
        outs << QVariant::fromValue(QList<structTVLTradeUpdate>(list.begin(), list.end()))
             << static_cast<int>(list.size());
        c.Reply(hr, outs);
    }
    // Serves both filtered lists and returns the caller's record and mask ahead of the list,
    // because a null instrument changes them. A mask of 2 (symbol alone) comes back as 3 with "E"
    // in the record. An instrument that was given but empty is not replaced: it is passed on as
    // the zero character.
    void ByFilter(Call& c, bool orders) {
        auto rec = RecordArg<structTVLListFilter>(c, 0);
        // Decoded from the call's own arguments, so the later change to rec does not alter the
        // filter: Instrument stays null and FirstChar supplies the 'E'.
        const ListFilter f = FilterOf(c);
        int mask = c.Arg(1).toInt();
        // A null instrument is instrument E, and the caller's record keeps that text.
        if (!f.Instrument) {
            rec.bstrInstrument = "E";
            mask |= kGivenInstrument;
        }
        const char inst = FirstChar(f.Instrument, 'E');
        const QVariantList before{QVariant::fromValue(rec), mask};
        if (orders)
            OrdersOf(c, f.Flag, inst, f.Symbol, f.Account, before);
        else
            Trades(c, inst, f.Symbol, f.Account, before);
    }

    // A cancel waits in the orders' throttle (25 orders and cancels a clock second) and is
    // answered when it has run.
    void Cancel(Call& c, char inst, bool withResult) {
        // The arguments are copied out of the call now, because the queued request runs after this
        // method has returned.
        const std::string acct = c.Arg(0).toString().toStdString();
        const int recordId = c.Arg(1).toInt();
        const std::string oldId = c.Arg(2).toString().toStdString();
        const std::string clOrdId = c.Arg(3).toString().toStdString();
        // Written for any reply type, since the same answer goes either to the call itself or to
        // the deferred reply. A negative result is kFalse; the number is added just for
        // CancelOrderEx.
        auto answer = [withResult](auto& reply, int r) {
            if (withResult)
                reply.Reply(r < 0 ? kFalse : kOk, {r});
            else
                reply.Reply(r < 0 ? kFalse : kOk);
        };
        // A cancel refused by the gate is answered at once and takes no place in the throttle.
        if (auto early = maint_->CancelGate()) {
            answer(c, *early);
            return;
        }
        std::shared_ptr<PendingReply> reply = c.Defer();
        std::weak_ptr<CTVLOrderMaint> weak = maint_;
        // The copies captured here include no pointer to this bus object, so it may be destroyed
        // while the cancel waits. The weak pointer then fails to lock and the caller gets an
        // error. The true at the end marks the request as a cancel for the throttle's waiting
        // text.
        service_.OrderThrottled([=] {
            auto maint = weak.lock();
            if (!maint) {
                reply->Error(kErrorUnknownObject, QStringLiteral("the order maintenance object is gone"));
                return;
            }
            answer(*reply, maint->CancelAutomationOrder(acct, recordId, oldId, clOrdId, inst));
        }, true);
    }

    CAutomationService& service_;
    ObjectId id_;
    // The one lasting owner; a queued cancel locks it just while it runs.
    std::shared_ptr<CTVLOrderMaint> maint_;
};

// The bus face of the application object. Each method calls app_ and answers within the call,
// sending the outputs together with the hr. They start as 0 or empty, so that is what the caller
// receives if app_ leaves them unset.
class AppObject final : public IObject {
public:
    // app_ is handed the address of the server's events handler, so the object must end before the
    // server does; the service's destructor keeps that order.
    AppObject(CAutomationService& service, ObjectId id)
        : service_(service), id_(id), app_(service.MaintHost(), &service.Server().Events()) {}

    std::vector<Method> Methods() override {
        return {
            {QStringLiteral("SetLinkedSymbol"), QStringLiteral("iss"),
             [this](Call& c) {
                 c.Reply(app_.SetLinkedSymbol(c.Arg(0).toInt(), c.Arg(1).toString().toStdString(),
                                              c.Arg(2).toString().toStdString()));
             }},
            {QStringLiteral("GetTraderId"), QString(),
             [this](Call& c) {
                 std::string id;
                 const int hr = app_.GetTraderId(id);
                 c.Reply(hr, {QString::fromStdString(id)});
             }},
            {QStringLiteral("GetDestinations"), QString(),
             [this](Call& c) {
                 std::vector<std::string> names;
                 const int hr = app_.GetDestinations(names);
                 // The count is sent beside the list, the same pair of outputs that GetStationList
                 // gives.
                 c.Reply(hr, {ToList(names), static_cast<int>(names.size())});
             }},
            {QStringLiteral("GetServerTime"), QString(),
             [this](Call& c) {
                 std::string text;
                 const int hr = app_.GetServerTime(text);
                 c.Reply(hr, {QString::fromStdString(text)});
             }},
            {QStringLiteral("SendMail"), QStringLiteral("ss"),
             [this](Call& c) {
                 int result = 0;
                 const int hr = app_.SendMail(c.Arg(0).toString().toStdString(), c.Arg(1).toString().toStdString(),
                                              result);
                 c.Reply(hr, {result});
             }},
            {QStringLiteral("GetStationList"), QStringLiteral("s"),
             [this](Call& c) {
                 std::vector<std::string> ids;
                 const int hr = app_.GetStationList(c.Arg(0).toString().toStdString(), ids);
                 c.Reply(hr, {ToList(ids), static_cast<int>(ids.size())});
             }},
            {QStringLiteral("Destroy"), QString(), [this](Call& c) { DestroyFrom(c, service_, id_); }},
        };
    }
    std::vector<Property> Properties() override {
        // ApiEnabled has a getter and no setter, XmlEvents a setter and no getter; the empty slot
        // marks the direction that is not offered.
        return {{QStringLiteral("ApiEnabled"), QStringLiteral("b"), [this] { return QVariant(app_.get_ApiEnabled()); }, {}},
                {QStringLiteral("XmlEvents"), QStringLiteral("b"), {},
                 [this](const QVariant& v) { app_.put_XmlEvents(v.toBool()); }}};
    }

private:
    CAutomationService& service_;
    ObjectId id_;
    CTVLApp app_;
};

// The bus face of one account maintenance object, which it owns. Its Destroy goes through the
// object's own tear-down instead of DestroyFrom, so the hr is that of the tear-down.
class AcctMaintObject final : public IObject {
public:
    explicit AcctMaintObject(std::unique_ptr<CTVLAcctMaint> object) : object_(std::move(object)) {
        RegisterRecordTypes();
    }

    std::vector<Method> Methods() override {
        const QString acct = Sig<structTVLAcctUpdate>();
        return {
            {QStringLiteral("SendAcctMaint"), acct,
             [this](Call& c) {
                 int result = 0;
                 const int hr = object_->SendAcctMaint(RecordArg<structTVLAcctUpdate>(c, 0), result);
                 c.Reply(hr, {result});
             }},
            {QStringLiteral("ClearAcctRecord"), acct,
             [](Call& c) {
                 // Needs no object: it clears a copy of the caller's record and returns the copy.
                 auto record = RecordArg<structTVLAcctUpdate>(c, 0);
                 const int hr = CTVLAcctMaint::ClearAcctRecord(record);
                 c.Reply(hr, {QVariant::fromValue(record)});
             }},
            {QStringLiteral("GetQueueCount"), QString(),
             [this](Call& c) {
                 int count = 0;
                 const int hr = object_->GetQueueCount(count);
                 c.Reply(hr, {count});
             }},
            {QStringLiteral("Destroy"), QString(), [this](Call& c) { c.Reply(object_->Destroy()); }},
            {QStringLiteral("GetAccounts"), QString(),
             [this](Call& c) {
                 std::vector<std::string> accounts;
                 const int hr = object_->GetAccounts(accounts);
                 c.Reply(hr, {ToList(accounts), static_cast<int>(accounts.size())});
             }},
            {QStringLiteral("GetAcctInfo"), QStringLiteral("s") + acct,
             [this](Call& c) {
                 // The record is the second argument here, after the account, and goes back to the
                 // caller whatever the hr.
                 auto record = RecordArg<structTVLAcctUpdate>(c, 1);
                 const int hr = object_->GetAcctInfo(c.Arg(0).toString().toStdString(), record);
                 c.Reply(hr, {QVariant::fromValue(record)});
             }},
            {QStringLiteral("SendMarginAdj"), Sig<structTVLMarginAdj>(),
             [this](Call& c) {
                 int result = 0;
                 const int hr = object_->SendMarginAdj(RecordArg<structTVLMarginAdj>(c, 0), result);
                 c.Reply(hr, {result});
             }},
        };
    }

private:
    std::unique_ptr<CTVLAcctMaint> object_;
};

// The maintenance host used until a real one is set. It passes the API permission, the
// counterparty setting and the short date on to the session, and answers the rest with null, zero,
// empty or false, so requests to send through it are refused.
class SessionMaintHost final : public IAxMaintHost {
public:
    explicit SessionMaintHost(IAxSession& session) : session_(session) {}
    // There is no cache behind the session, so code reading through MaintHost() can meet a null
    // pointer here.
    CBaseCache* Cache() override { return nullptr; }
    bool IsApiEnabled() const override { return session_.IsApiEnabled(); }
    bool HasOrderConnection() const override { return false; }
    char StationType() const override { return 0; }
    std::uint32_t Entitlement(int) const override { return 0; }
    bool AllowAcctMaint() const override { return false; }
    std::string TraderId() const override { return {}; }
    bool CounterPartyVisible() const override { return session_.CounterPartyVisible(); }
    std::string ShortDate(const std::string& date) const override { return session_.ShortDate(date); }
    // Returns the root unchanged; the character that comes with it is ignored.
    std::string JoinSymbol(const std::string& root, char) const override { return root; }
    bool PostLinkedSymbol(int, const std::string&) override { return false; }
    std::int64_t NowSeconds() const override { return 0; }
    std::int64_t ServerTimeOffset() const override { return 0; }
    std::vector<std::string> DestinationNames() const override { return {}; }
    std::vector<std::pair<std::string, std::vector<std::string>>> StationLists() const override { return {}; }
    // Leaves the message as it was; SendAcctMaint below returns false in any case.
    void FillAcctMaint(CAcctMaintRqstMsg&, const CAcctItem&) const override {}
    bool SendAcctMaint(CAcctMaintRqstMsg&) override { return false; }
    bool SendMail(CNewMailMsg&) override { return false; }

private:
    IAxSession& session_;
};

} // namespace

std::unique_ptr<IAxMaintHost> MakeSessionMaintHost(IAxSession& session) {
    return std::make_unique<SessionMaintHost>(session);
}

// Registers the three maintenance classes. The service's constructor reaches this before a
// maintenance host can have been set, so the factories ask for MaintHost() when an object is made,
// not here.
void AddMaintClasses(CAutomationService& service) {
    Coclass maint;
    maint.Name = "TVLOrderMaint";
    maint.Interface = "ITVLOrderMaint";
    maint.IntrospectionXml = InterfaceXml("org.tarvelle.TarvelleLib.ITVLOrderMaint");
    maint.Create = [&service](ObjectId id) -> std::unique_ptr<IObject> {
        return std::make_unique<OrderMaintObject>(service, id);
    };
    service.Objects().AddCoclass(std::move(maint));

    Coclass app;
    app.Name = "TVLApp";
    app.Interface = "ITVLApp";
    app.IntrospectionXml = InterfaceXml("org.tarvelle.TarvelleLib.ITVLApp");
    app.Create = [&service](ObjectId id) -> std::unique_ptr<IObject> {
        return std::make_unique<AppObject>(service, id);
    };
    service.Objects().AddCoclass(std::move(app));

    Coclass acct;
    acct.Name = "TVLAcctMaint";
    acct.Interface = "ITVLAcctMaint";
    // Of the three classes here, this one alone names an events interface.
    acct.EventsInterface = "_ITVLAcctMaintEvents";
    acct.IntrospectionXml = InterfaceXml("org.tarvelle.TarvelleLib.ITVLAcctMaint");
    acct.Create = [&service](ObjectId id) -> std::unique_ptr<IObject> {
        CAxServer& server = service.Server();
        // After the server's shutdown there is no account handler to attach to, so the object is
        // made with null instead. The callback lets the object's own tear-down remove its path,
        // and it holds the id by value because it outlives this factory call.
        auto object = std::make_unique<CTVLAcctMaint>(id, service.MaintHost(),
                                                      server.IsShutDown() ? nullptr : &server.AcctMaint(),
                                                      [&service, id] { service.Objects().Destroy(id); });
        return std::make_unique<AcctMaintObject>(std::move(object));
    };
    service.Objects().AddCoclass(std::move(acct));
}

} // namespace tvl::automation
