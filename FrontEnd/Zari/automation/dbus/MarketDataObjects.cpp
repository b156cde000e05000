// The quote, book and position objects on the bus: their methods and properties turned into calls on the
// Qt-free objects, their argument records read from the bus, their lists written to it.
#include "FrontEnd/Zari/automation/dbus/AutomationService.h"

#include "FrontEnd/Zari/automation/marketdata/BookObject.h"
#include "FrontEnd/Zari/automation/marketdata/PositionObject.h"
#include "FrontEnd/Zari/automation/marketdata/QuoteObject.h"
#include "platform/automation/DBusRecords.h"
#include "platform/automation/InterfaceXml.h"

#include <QDBusArgument>

namespace tvl::automation {

namespace {

// Exposes three market-data objects on the bus and registers their classes with the service. Each
// adapter owns its Qt-free object: a call is converted to plain C++ values, run there, and
// answered with the integer code followed by the output values. SetMarketHost has to run first,
// since it creates the market data the adapters are built on and only then adds the classes. After
// that a client's request for an object reaches a Create function, which gives the new adapter its
// id and a reference to the service. That id serves both the inner object and the Destroy method.
std::string Str(const QVariant& v) { return v.toString().toStdString(); }
// Reads the bytes as UTF-8, the encoding Str produces. Going through c_str() means the text ends
// at the first NUL byte.
QString QStr(const std::string& s) { return QString::fromUtf8(s.c_str()); }

// The fields of a struct argument in order, as variants.
QVariantList StructFields(const QVariant& v, const QString& signature) {
    // The letters must match the struct's D-Bus signature exactly, because each one decides the
    // C++ type that is extracted next. A letter outside s, n, i, d and b reads nothing and adds
    // nothing, so the later positions would shift. The callers index the result without checking
    // its size.
    QVariantList out;
    // The const matters: QDBusArgument overloads beginStructure and endStructure, and the const
    // versions read while the others write.
    const QDBusArgument arg = v.value<QDBusArgument>();
    arg.beginStructure();
    for (QChar c : signature) {
        if (c == 's') {
            QString s;
            arg >> s;
            out << s;
        } else if (c == 'n') {
            short n = 0;
            arg >> n;
            // The short is promoted to int inside the variant, which is why the callers take it
            // back with value<short>().
            out << n;
        } else if (c == 'i') {
            int n = 0;
            arg >> n;
            out << n;
        } else if (c == 'd') {
            double d = 0;
            arg >> d;
            out << d;
        } else if (c == 'b') {
            bool b = false;
            arg >> b;
            out << b;
        }
    }
    arg.endStructure();
    return out;
}

// Bus adapter of a CTVLQuote. The work the quote hands to its runner goes through the service's
// Throttled, and that lambda holds the service by reference, so the service has to outlive the
// object. MarketData() is dereferenced without a check and must exist before construction. quote_
// is built from the id parameter because id_ is declared, and so initialised, after it.
class QuoteObject final : public IObject {
public:
    QuoteObject(CAutomationService& service, ObjectId id)
        : service_(service),
          quote_(id, *service.MarketData(), [&service](std::function<void()> r) { service.Throttled(std::move(r)); }),
          id_(id) {
        // Qt can marshal a custom type over D-Bus only once it is registered, so this comes before
        // the method table is built or a record is cast.
        RegisterRecordTypes();
    }

    std::vector<Method> Methods() override {
        // Wraps the calls whose whole answer is their return code: run is executed first, and its
        // int becomes the reply. Methods with output values build their own Method entry instead.
        auto simple = [](const char* name, const char* sig, std::function<int(Call&)> run) {
            return Method{QString::fromLatin1(name), QString::fromLatin1(sig), [run](Call& c) { c.Reply(run(c)); }};
        };
        return {
            simple("RegisterQuote", "ss", [this](Call& c) { return quote_.RegisterQuote(Str(c.Arg(0)), Str(c.Arg(1))); }),
            simple("DeregisterQuote", "ss", [this](Call& c) { return quote_.DeregisterQuote(Str(c.Arg(0)), Str(c.Arg(1))); }),
            simple("DeregisterAllQuotes", "", [this](Call&) { return quote_.DeregisterAllQuotes(); }),
            {QStringLiteral("SendQuote"), QStringLiteral("s"),
             [this](Call& c) {
                 // Without a caller key the client gets a bus error instead of a result code, and
                 // the return keeps the quote from being sent.
                 if (c.Arg(0).toString().isEmpty())
                     return c.Error(kErrorFail, QStringLiteral("no caller key"));
                 int result = 0;
                 // Two numbers go back: hr, the method's own return code, and result, which starts
                 // at 0 and is filled in by the call.
                 const int hr = quote_.SendQuote(Str(c.Arg(0)), result);
                 c.Reply(hr, {result});
             }},
            simple("Destroy", "", [this](Call&) {
                service_.Objects().Destroy(id_);
                return 0;
            }),
            {QStringLiteral("SendQuoteRecord"), QStringLiteral("s") + QString::fromStdString(RecordSignature<structTVLQuoteUpdate>()),
             [this](Call& c) {
                 if (c.Arg(0).toString().isEmpty())
                     return c.Error(kErrorFail, QStringLiteral("no caller key"));
                 int result = 0;
                 // The record arrives as a struct, which qdbus_cast turns into the C++ type. Its
                 // part of the method signature comes from RecordSignature of the same type, so
                 // the two follow the record together.
                 const int hr = quote_.SendQuoteRecord(Str(c.Arg(0)), qdbus_cast<structTVLQuoteUpdate>(c.Arg(1)), result);
                 c.Reply(hr, {result});
             }},
            simple("SetAlertsNoLists", "bb",
                   [this](Call& c) { return quote_.SetAlertsNoLists(c.Arg(0).toBool(), c.Arg(1).toBool()); }),
            simple("RegisterQuoteRecord", "(ssni)",
                   [this](Call& c) {
                       const QVariantList f = StructFields(c.Arg(0), QStringLiteral("ssni"));
                       // The third field is a flag carried as a short, where anything but 0 counts
                       // as true. A struct ("X", "Y", -1, 5) therefore calls RegisterQuoteRecord
                       // with "X", "Y", true and 5.
                       return quote_.RegisterQuoteRecord(Str(f[0]), Str(f[1]), f[2].value<short>() != 0, f[3].toInt());
                   }),
            simple("SetAlertOptions", "(nnnss)",
                   [this](Call& c) {
                       const QVariantList f = StructFields(c.Arg(0), QStringLiteral("nnnss"));
                       return quote_.SetAlertOptions(f[0].value<short>() != 0, f[1].value<short>() != 0,
                                                     f[2].value<short>() != 0, Str(f[3]), Str(f[4]));
                   }),
            simple("RequestDepth", "(snnnnnnnn)",
                   [this](Call& c) {
                       const QVariantList f = StructFields(c.Arg(0), QStringLiteral("snnnnnnnn"));
                       AxDepthRequest d;
                       d.Sym = Str(f[0]);
                       // Reads field i as a flag, non-zero being true. The index is the position
                       // in the struct, with the symbol at 0, so the flags start at 1.
                       auto b = [&](int i) { return f[i].value<short>() != 0; };
                       d.Register = b(1);
                       d.FullDepth = b(2);
                       d.Bats = b(4);
                       d.Attn = b(5);
                       d.Noci = b(6);
                       d.Nyse = b(7);
                       d.Amex = b(8);
                       return quote_.RequestDepth(d);
                   }),
            simple("RegisterScanner", "b", [this](Call& c) { return quote_.RegisterScanner(c.Arg(0).toBool()); }),
            {QStringLiteral("IsQuoteRegistered"), QStringLiteral("ss"),
             [this](Call& c) {
                 bool reg = false;
                 const int hr = quote_.IsQuoteRegistered(Str(c.Arg(0)), Str(c.Arg(1)), reg);
                 // True is answered as -1 and false as 0. The cast to short keeps the value a
                 // 16-bit integer on the bus; a plain int would go out with another type.
                 c.Reply(hr, {QVariant::fromValue(static_cast<short>(reg ? -1 : 0))});
             }},
        };
    }

    // Values are read and written directly on the quote message that SendQuote's object holds for
    // sending, or through the quote's own put and get methods. Numeric setters use QVariant's
    // conversions, which give 0 for a value that cannot be converted.
    std::vector<Property> Properties() override {
        // The lambdas below capture this reference, which binds them to the message itself and not
        // to the local name. They stay usable after the function returns for as long as quote_
        // keeps that same message.
        CQuoteMsg& q = quote_.QuoteToSend();
        // Builds a write-only property: the empty getter leaves nothing to read, and the setter
        // passes the value on as a bool.
        auto flag = [](const char* name, std::function<void(bool)> put) {
            return Property{QString::fromLatin1(name), QStringLiteral("b"), {}, [put](const QVariant& v) { put(v.toBool()); }};
        };
        return {
            flag("RegisteredAlerts", [this](bool on) { quote_.put_RegisteredAlerts(on); }),
            flag("AllAlerts", [this](bool on) { quote_.put_AllAlerts(on); }),
            {QStringLiteral("PendingEvents"), QStringLiteral("i"),
             [this] {
                 // Read-only, as the setter is left empty. The count is fetched anew at each read.
                 int n = 0;
                 quote_.get_PendingEvents(n);
                 return QVariant(n);
             },
             {}},
            {QStringLiteral("Sym"), QStringLiteral("s"), [&q] { return QVariant(QStr(q.Sym)); },
             [&q](const QVariant& v) { q.Sym = Str(v); }},
            {QStringLiteral("Exch"), QStringLiteral("s"),
             [&q] { return QVariant(q.Market ? QString(QChar::fromLatin1(q.Market)) : QString()); },
             [&q](const QVariant& v) {
                 const std::string s = Str(v);
                 // The market is a single character, with 0 for none. Writing "NQ" keeps 'N',
                 // which reads back as "N"; writing an empty string stores 0, which reads back as
                 // an empty string.
                 q.Market = s.empty() ? 0 : s[0];
             }},
            {QStringLiteral("BidPrice"), QStringLiteral("d"), [&q] { return QVariant(q.BidPrice); },
             [&q](const QVariant& v) { q.BidPrice = v.toDouble(); }},
            {QStringLiteral("AskPrice"), QStringLiteral("d"), [&q] { return QVariant(q.AskPrice); },
             [&q](const QVariant& v) { q.AskPrice = v.toDouble(); }},
            {QStringLiteral("BidSize"), QStringLiteral("i"), [&q] { return QVariant(q.BidSize); },
             [&q](const QVariant& v) { q.BidSize = v.toInt(); }},
            {QStringLiteral("AskSize"), QStringLiteral("i"), [&q] { return QVariant(q.AskSize); },
             [&q](const QVariant& v) { q.AskSize = v.toInt(); }},
            {QStringLiteral("LastPrice"), QStringLiteral("d"), [&q] { return QVariant(q.LastPrice); },
             [&q](const QVariant& v) { q.LastPrice = v.toDouble(); }},
            {QStringLiteral("DefaultQty"), QStringLiteral("i"), [this] { return QVariant(quote_.DefaultQty); },
             [this](const QVariant& v) { quote_.DefaultQty = v.toInt(); }},
            {QStringLiteral("DefaultAcct"), QStringLiteral("s"), [this] { return QVariant(QStr(quote_.DefaultAcct)); },
             [this](const QVariant& v) { quote_.DefaultAcct = Str(v); }},
            flag("TradesOnly", [this](bool on) { quote_.put_TradesOnly(on); }),
            {QStringLiteral("DefaultDest"), QStringLiteral("s"), [this] { return QVariant(QStr(quote_.DefaultDest)); },
             [this](const QVariant& v) { quote_.DefaultDest = Str(v); }},
            {QStringLiteral("LastSize"), QStringLiteral("i"), [&q] { return QVariant(q.LastSize); },
             [&q](const QVariant& v) { q.LastSize = v.toInt(); }},
            {QStringLiteral("Level"), QStringLiteral("i"), [&q] { return QVariant(q.Level); },
             [&q](const QVariant& v) { q.Level = v.toInt(); }},
            flag("News", [this](bool on) { quote_.put_News(on); }),
            {QStringLiteral("Id"), QStringLiteral("i"), [this] { return QVariant(quote_.Identifier()); },
             [this](const QVariant& v) { quote_.SetIdentifier(v.toInt()); }},
        };
    }

private:
    CAutomationService& service_;
    CTVLQuote quote_;
    ObjectId id_;
};

// Bus adapter of a CTVLPosition. Unlike the quote and book adapters it passes no throttling
// runner, so the position object is given only its id and the market data, which must already
// exist.
class PositionObject final : public IObject {
public:
    PositionObject(CAutomationService& service, ObjectId id)
        : service_(service), position_(id, *service.MarketData()), id_(id) {
        RegisterRecordTypes();
    }

    std::vector<Method> Methods() override {
        using List = std::vector<structTVLPositionUpdate>;
        // Wraps the list queries. Each call starts with an empty list, and the reply carries the
        // code, the records and their count whatever the code is: three rows give hr, an array of
        // three and 3. The copy into a QList gives Qt the container type it marshals as an array.
        auto list = [this](const char* name, const char* sig, std::function<int(Call&, List&)> run) {
            return Method{QString::fromLatin1(name), QString::fromLatin1(sig), [run](Call& c) {
                              List l;
                              const int hr = run(c, l);
                              c.Reply(hr, {QVariant::fromValue(QList<structTVLPositionUpdate>(l.begin(), l.end())),
                                           static_cast<int>(l.size())});
                          }};
        };
        return {
            {QStringLiteral("RegisterPositionUpdates"), QString(), [this](Call& c) { c.Reply(position_.RegisterPositionUpdates()); }},
            {QStringLiteral("DeregisterPositionUpdates"), QString(), [this](Call& c) { c.Reply(position_.DeregisterPositionUpdates()); }},
            {QStringLiteral("RequestAllPositions"), QString(), [this](Call& c) { c.Reply(position_.RequestAllPositions()); }},
            {QStringLiteral("GetPositionQty"), QStringLiteral("sss"),
             [this](Call& c) {
                 // The quantity travels as text, not as a number. If the call writes nothing, the
                 // client receives an empty string beside the code.
                 std::string qty;
                 const int hr = position_.GetPositionQty(Str(c.Arg(0)), Str(c.Arg(1)), Str(c.Arg(2)), qty);
                 c.Reply(hr, {QStr(qty)});
             }},
            {QStringLiteral("GetPosition"), QStringLiteral("sss"),
             [this](Call& c) {
                 structTVLPositionUpdate r;
                 const int hr = position_.GetPosition(Str(c.Arg(0)), Str(c.Arg(1)), Str(c.Arg(2)), r);
                 c.Reply(hr, {QVariant::fromValue(r)});
             }},
            list("GetPositionList", "", [this](Call&, List& l) { return position_.GetPositionList(l); }),
            {QStringLiteral("Destroy"), QString(),
             [this](Call& c) {
                 // The reply is made before Destroy, so the handler uses nothing of this object
                 // once its id has been given up.
                 c.Reply(0);
                 service_.Objects().Destroy(id_);
             }},
            list("GetOptionPositionList", "s", [this](Call& c, List& l) { return position_.GetOptionPositionList(Str(c.Arg(0)), l); }),
            list("GetPositionListBySymbol", "s", [this](Call& c, List& l) { return position_.GetPositionListBySymbol(Str(c.Arg(0)), l); }),
            list("GetPositionListByAccount", "s", [this](Call& c, List& l) { return position_.GetPositionListByAccount(Str(c.Arg(0)), l); }),
        };
    }
    std::vector<Property> Properties() override {
        return {{QStringLiteral("PendingEvents"), QStringLiteral("i"),
                 [this] {
                     int n = 0;
                     position_.get_PendingEvents(n);
                     return QVariant(n);
                 },
                 {}}};
    }

private:
    CAutomationService& service_;
    CTVLPosition position_;
    ObjectId id_;
};

// Bus adapter of a CTVLBook, with the same construction rules as the quote adapter: market data in
// place first, and a service that outlives it because the throttling lambda refers to it.
class BookObject final : public IObject {
public:
    BookObject(CAutomationService& service, ObjectId id)
        : service_(service),
          book_(id, *service.MarketData(), [&service](std::function<void()> r) { service.Throttled(std::move(r)); }),
          id_(id) {
        RegisterRecordTypes();
    }

    std::vector<Method> Methods() override {
        return {
            {QStringLiteral("RegisterBook"), QStringLiteral("ss"),
             [this](Call& c) { c.Reply(book_.RegisterBook(Str(c.Arg(0)), Str(c.Arg(1)))); }},
            {QStringLiteral("DeregisterBook"), QStringLiteral("ss"),
             [this](Call& c) { c.Reply(book_.DeregisterBook(Str(c.Arg(0)), Str(c.Arg(1)))); }},
            {QStringLiteral("DeregisterAll"), QString(), [this](Call& c) { c.Reply(book_.DeregisterAll()); }},
            {QStringLiteral("GetBookText"), QStringLiteral("sss"),
             [this](Call& c) {
                 std::string text = Str(c.Arg(2)); // a book nobody watches leaves the caller's text
                 const int hr = book_.GetBookText(Str(c.Arg(0)), Str(c.Arg(1)), text);
                 c.Reply(hr, {QStr(text)});
             }},
            {QStringLiteral("GetBookRecord"), QStringLiteral("bss(nssidss)"),
             [this](Call& c) {
                 // The record is both input and output. It is the fourth argument, after the bool
                 // and two strings, and is the starting value of r, so fields that GetBookRecord
                 // leaves alone go back as the caller sent them.
                 structTVLBookUpdate r = qdbus_cast<structTVLBookUpdate>(c.Arg(3));
                 const int hr = book_.GetBookRecord(c.Arg(0).toBool(), Str(c.Arg(1)), Str(c.Arg(2)), r);
                 c.Reply(hr, {QVariant::fromValue(r)});
             }},
            {QStringLiteral("GetQueueCount"), QString(),
             [this](Call& c) {
                 int n = 0;
                 const int hr = book_.GetQueueCount(n);
                 c.Reply(hr, {n});
             }},
            {QStringLiteral("Destroy"), QString(),
             [this](Call& c) {
                 c.Reply(0);
                 service_.Objects().Destroy(id_);
             }},
        };
    }
    // The book offers methods only; its queue length is read with GetQueueCount and not through a
    // property.
    std::vector<Property> Properties() override { return {}; }

private:
    CAutomationService& service_;
    CTVLBook book_;
    ObjectId id_;
};

} // namespace

// Takes effect once: a null host is ignored, and after the first accepted host later calls change
// nothing. The host is kept by address and not owned, so it must live as long as the service uses
// it.
void CAutomationService::SetMarketHost(IAxMarketHost* host) {
    if (!host || marketData_)
        return;
    // Has to precede AddMarketDataClasses, since the adapters dereference the market data in their
    // constructors.
    marketData_ = std::make_unique<CAxMarketData>(*host, server_->QuoteEvents(), server_->BookEvents(),
                                                  server_->PositionEvents());
    // The setting is asked of the host each time the function is called, so a change there takes
    // effect without registering again.
    server_->QuoteEvents().SetCombineQuotes([host] { return host->CombineQuotes(); });
    AddMarketDataClasses();
}

// Each class ties a name, its call and event interfaces, its introspection XML and a factory
// together. The XML is looked up by the fully qualified interface name, while the Interface field
// holds the short one. Adding a method to an adapter also means keeping it in step with the
// interface its XML describes.
void CAutomationService::AddMarketDataClasses() {
    Coclass quote;
    quote.Name = "TVLQuote";
    quote.Interface = "ITVLQuote";
    quote.EventsInterface = "_ITVLQuoteEvents";
    quote.IntrospectionXml = InterfaceXml("org.tarvelle.TarvelleLib.ITVLQuote");
    // The factory captures the service by pointer and runs later, once per object requested, so
    // the service must outlive the registry's use of it.
    quote.Create = [this](ObjectId id) -> std::unique_ptr<IObject> { return std::make_unique<QuoteObject>(*this, id); };
    objects_->AddCoclass(std::move(quote));

    Coclass book;
    book.Name = "TVLBook";
    book.Interface = "ITVLBook";
    book.EventsInterface = "_ITVLBookEvents";
    book.IntrospectionXml = InterfaceXml("org.tarvelle.TarvelleLib.ITVLBook");
    book.Create = [this](ObjectId id) -> std::unique_ptr<IObject> { return std::make_unique<BookObject>(*this, id); };
    objects_->AddCoclass(std::move(book));

    Coclass position;
    position.Name = "TVLPosition";
    position.Interface = "ITVLPosition";
    position.EventsInterface = "_ITVLPositionEvents";
    position.IntrospectionXml = InterfaceXml("org.tarvelle.TarvelleLib.ITVLPosition");
    position.Create = [this](ObjectId id) -> std::unique_ptr<IObject> {
        return std::make_unique<PositionObject>(*this, id);
    };
    // The description is moved into the registry, so the local one must not be used after this
    // line.
    objects_->AddCoclass(std::move(position));
}

} // namespace tvl::automation
