// The add-ons' side of the quote, book and position objects: a proxy per class that makes its object,
// calls its methods and gives each of its events as a Qt signal.
#pragma once
#include "platform/automation/DBusRecords.h"
#include "platform/automation/Names.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

namespace tvl::automation {

// The frame of both proxies: the object's path, its calls and properties, the last call's error.
class MarketProxyBase : public QObject {
    Q_OBJECT
public:
    bool IsValid() const { return !path_.isEmpty(); }
    const QString& Path() const { return path_; }
    const QString& LastError() const { return error_; }
    // A method's result code (0 done, 1 refused) and its outputs; -1 when the call failed.
    int Call(const QString& method, const QVariantList& args = {}, QVariantList* outs = nullptr);
    int SetProperty(const QString& name, const QVariant& value);
    QVariant GetProperty(const QString& name);
    int Destroy() { return Call(QStringLiteral("Destroy")); }

protected:
    MarketProxyBase(QDBusConnection bus, QDBus::CallMode mode, const char* coclass, const char* iface,
                    const char* events, QObject* parent);
    ~MarketProxyBase() override;
    virtual void Dispatch(const QString& name, const QVariant& arg) = 0;

private Q_SLOTS:
    void OnSignal(const QDBusMessage& msg);

private:
    QDBusConnection bus_;
    QDBus::CallMode mode_;
    QString iface_;
    QString events_;
    QString path_;
    QString error_;
};

// The depth request record: symbol, register, full depth, one unread flag, then the books BATS,
// ATTN, NOCI, NYSE and AMEX.
struct DepthRequest {
    QString Sym;
    bool Register = true, FullDepth = false, Unused = false;
    bool Bats = false, Attn = false, Noci = false, Nyse = false, Amex = false;
};

class TVLQuote : public MarketProxyBase {
    Q_OBJECT
public:
    explicit TVLQuote(QDBusConnection bus = QDBusConnection::sessionBus(), QDBus::CallMode mode = QDBus::Block,
                      QObject* parent = nullptr);

    int RegisterQuote(const QString& sym, const QString& exch);
    int DeregisterQuote(const QString& sym, const QString& exch);
    int DeregisterAllQuotes();
    // The quote to send is set through the properties (Sym, Exch, BidPrice ...); result is the
    // code (0 sent, -1 wrong key, -15 automation off).
    int SendQuote(const QString& key, int& result);
    int SendQuoteRecord(const QString& key, const structTVLQuoteUpdate& quote, int& result);
    int RequestDepth(const DepthRequest& request);
    int IsQuoteRegistered(const QString& sym, const QString& exch, bool& registered);

Q_SIGNALS:
    void OnTVLQuoteUpdate(const tvl::automation::structTVLQuoteUpdate& record);
    void OnTVLQuoteSnap(const tvl::automation::structTVLQuoteSnap& record);
    void OnTVLGreeksUpdate(const tvl::automation::structTVLGreeksUpdate& record);
    void OnTVLNewsUpdate(const tvl::automation::structTVLNewsUpdate& record);
    void OnTVLL2Update(const tvl::automation::structTVLL2Update& record);
    void OnTVLL2Reply(const QList<tvl::automation::structTVLL2Update>& lines);
    void OnTVLScannerUpdate(const tvl::automation::structTVLScannerUpdate& record);
    // Any XML form: the event's name and its text.
    void OnXml(const QString& event, const QString& xml);
    void OnTVLShutdown();

protected:
    void Dispatch(const QString& name, const QVariant& arg) override;
};

class TVLPosition : public MarketProxyBase {
    Q_OBJECT
public:
    explicit TVLPosition(QDBusConnection bus = QDBusConnection::sessionBus(), QDBus::CallMode mode = QDBus::Block,
                         QObject* parent = nullptr);

    int RegisterPositionUpdates() { return Call(QStringLiteral("RegisterPositionUpdates")); }
    int DeregisterPositionUpdates() { return Call(QStringLiteral("DeregisterPositionUpdates")); }
    int RequestAllPositions() { return Call(QStringLiteral("RequestAllPositions")); }
    int GetPositionQty(const QString& sym, const QString& instrument, const QString& acct, QString& qty);
    int GetPositionList(QList<structTVLPositionUpdate>& list);
    int GetPositionListBySymbol(const QString& sym, QList<structTVLPositionUpdate>& list);
    int GetPositionListByAccount(const QString& acct, QList<structTVLPositionUpdate>& list);
    int GetOptionPositionList(const QString& underlying, QList<structTVLPositionUpdate>& list);

Q_SIGNALS:
    void OnTVLPositionUpdate(const tvl::automation::structTVLPositionUpdate& record);
    void OnTVLPositionUpdateXML(const QString& xml);
    void OnTVLShutdown();

protected:
    void Dispatch(const QString& name, const QVariant& arg) override;

private:
    int List(const QString& method, const QVariantList& args, QList<structTVLPositionUpdate>& list);
};

class TVLBook : public MarketProxyBase {
    Q_OBJECT
public:
    explicit TVLBook(QDBusConnection bus = QDBusConnection::sessionBus(), QDBus::CallMode mode = QDBus::Block,
                     QObject* parent = nullptr);

    int RegisterBook(const QString& sym, const QString& origin) { return Call(QStringLiteral("RegisterBook"), {sym, origin}); }
    int DeregisterBook(const QString& sym, const QString& origin) { return Call(QStringLiteral("DeregisterBook"), {sym, origin}); }
    int DeregisterAll() { return Call(QStringLiteral("DeregisterAll")); }
    // The text and the record stay as they were for a book nobody watches.
    int GetBookText(const QString& sym, const QString& origin, QString& text);
    int GetBookRecord(bool bid, const QString& sym, const QString& origin, structTVLBookUpdate& record);
    int GetQueueCount(int& count);

Q_SIGNALS:
    void OnTVLBookUpdate(const tvl::automation::structTVLBookUpdate& record);
    void OnTVLBookUpdateXML(const QString& xml);
    void OnTVLShutdown();

protected:
    void Dispatch(const QString& name, const QVariant& arg) override;
};

} // namespace tvl::automation
