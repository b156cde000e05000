// AxOrderProbe: an add-on that trades through the workstation's automation service, for the live
// tests. It listens as message views (records from the replace on), submits a limit buy from an order object (its properties, or
// with "--struct" one order record), replaces it with a larger quantity once the order's record id
// is known, then corrects it with the caller key, and prints each step's answer and every order
// view it hears as one line.
#include "platform/automation/CallerKey.h"
#include "platform/automation/DBusRecords.h"
#include "platform/automation/Names.h"
#include "platform/automation/Proxies.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTimer>

#include <cstdio>

using namespace tvl::automation;

namespace {

QString Iface() { return QLatin1String(kInterfacePrefix) + QStringLiteral("ITVLOrder"); }

bool Put(const QString& path, const char* name, const QVariant& value) {
    QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Set"));
    m << Iface() << QString::fromLatin1(name) << QVariant::fromValue(QDBusVariant(value));
    const QDBusMessage r = QDBusConnection::sessionBus().call(m);
    if (r.type() != QDBusMessage::ReplyMessage) {
        std::printf("ERROR put %s: %s\n", name, r.errorMessage().toUtf8().constData());
        std::fflush(stdout);
        return false;
    }
    return true;
}

void Step(const char* label, const QString& path, const QString& method, const QVariantList& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, path, Iface(), method);
    m.setArguments(args);
    const QDBusMessage r = QDBusConnection::sessionBus().call(m);
    if (r.type() != QDBusMessage::ReplyMessage || r.arguments().size() < 2)
        std::printf("%s ERROR %s\n", label, r.errorName().toUtf8().constData());
    else
        std::printf("%s %d %d\n", label, r.arguments().at(0).toInt(), r.arguments().at(1).toInt());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5) {
        std::printf("ERROR usage: AxOrderProbe ACCOUNT SYMBOL PRICE DEST\n");
        return 2;
    }
    TVLEvents events;  // message views, as the service starts
    QString error;
    const QString order = CreateObject(QDBusConnection::sessionBus(), QStringLiteral("TVLOrder"), &error);
    if (!events.IsValid() || order.isEmpty()) {
        std::printf("ERROR %s %s\n", events.LastError().toUtf8().constData(), error.toUtf8().constData());
        return 2;
    }
    // The order's updates come as message views until the replace, then as records.
    int stage = 0;
    auto next = [&](int recordId, int qty) {
        if (stage == 0 && recordId > 0 && qty == 100) {
            stage = 1;
            events.put_UseStructs(true);
            Put(order, "Qty", 200);
            Step("REPLACE", order, QStringLiteral("ReplaceOrder"), {recordId, QString()});
        } else if (stage == 1 && recordId > 0 && qty == 200) {
            stage = 2;
            Put(order, "Qty", 300);
            Put(order, "LvsQty", 300);
            Step("BADKEY", order, QStringLiteral("SendOrderMaint"), {QStringLiteral("00000000"), recordId, QString()});
            Step("MAINT", order, QStringLiteral("SendOrderMaint"),
                 {QString::fromStdString(ReadCallerKey(".\\$TvlGlobal.ini")), recordId, QString()});
        } else if (stage == 2 && qty == 300) {
            std::printf("CORRECTED\n");
            std::fflush(stdout);
            app.quit();
        }
    };
    QObject::connect(&events, &TVLEvents::OnTVLOrderUpdateMsg, [&](const QVariantMap& v) {
        std::printf("VORDER %s %s %d %d %d\n", v.value("Sym").toString().toUtf8().constData(),
                    v.value("Side").toString().toUtf8().constData(), v.value("Qty").toInt(),
                    v.value("LvsQty").toInt(), v.value("RecordId").toInt());
        std::fflush(stdout);
        next(v.value("RecordId").toInt(), v.value("Qty").toInt());
    });
    QObject::connect(&events, &TVLEvents::OnTVLOrderUpdate, [&](const structTVLOrderUpdate& r) {
        std::printf("ORDER %s %s %d %d %d\n", r.bstrSymbol.c_str(), r.bstrSide.c_str(), r.nQuantity,
                    r.nLvsQuantity, r.nOrderRecordId);
        std::fflush(stdout);
        next(r.nOrderRecordId, r.nQuantity);
    });
    if (a.contains(QStringLiteral("--struct"))) {
        RegisterRecordTypes();
        structTVLOrder rec;
        rec.Acct = a[1].toStdString();
        rec.Sym = a[2].toStdString();
        rec.Side = "B";
        rec.Qty = 100;
        rec.PriceType = 5;
        rec.LmtPrice = a[3].toDouble();
        rec.Tif = "D";
        rec.Dest = a[4].toStdString();
        std::printf("READY %s\n", order.toUtf8().constData());
        std::fflush(stdout);
        Step("SUBMIT", order, QStringLiteral("SubmitOrderStruct"), {QVariant::fromValue(rec)});
        // The record method set no property: the replace's quantity is the only one put.
        QTimer::singleShot(60000, &app, &QCoreApplication::quit);
        return app.exec();
    }
    bool ok = Put(order, "Acct", a[1]) && Put(order, "Sym", a[2]) && Put(order, "Side", QStringLiteral("B")) &&
              Put(order, "Qty", 100) && Put(order, "PriceType", 5) && Put(order, "LmtPrice", a[3].toDouble()) &&
              Put(order, "Tif", QStringLiteral("D")) && Put(order, "Dest", a[4]);
    if (!ok)
        return 2;
    std::printf("READY %s\n", order.toUtf8().constData());
    std::fflush(stdout);
    Step("SUBMIT", order, QStringLiteral("SubmitOrder"), {});
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
