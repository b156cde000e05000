// AxEventsProbe: an add-on as small as it gets, for the live tests: it makes an events object on
// the workstation's automation service through the client library, chooses records, and prints
// every event it hears as one line ("ORDER ...", "TRADE ...", "VORDER ..." for a view, "XORDER ..." and
// "XTRADE ..." for XML text, "LINK ...", "SHUTDOWN"), until the shutdown.
#include "platform/automation/Proxies.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace tvl::automation;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TVLEvents events;
    if (!events.IsValid()) {
        std::printf("ERROR %s\n", events.LastError().toUtf8().constData());
        return 2;
    }
    // "--views" keeps the message views the service starts with; otherwise records are chosen.
    const bool views = app.arguments().contains(QStringLiteral("--views"));
    if (!views && events.put_UseStructs(true) != 0) {
        std::printf("ERROR %s\n", events.LastError().toUtf8().constData());
        return 2;
    }
    // "--xml" asks the application object for XML events (over records, as chosen above).
    if (app.arguments().contains(QStringLiteral("--xml"))) {
        TVLApp application;
        bool enabled = false;
        if (!application.IsValid() || application.get_ApiEnabled(enabled) != 0 || application.put_XmlEvents(true) != 0) {
            std::printf("ERROR %s\n", application.LastError().toUtf8().constData());
            return 2;
        }
        std::printf("API %d\n", enabled ? 1 : 0);
    }
    const auto oneLine = [](QString xml) { return xml.replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8(); };
    QObject::connect(&events, &TVLEvents::OnTVLOrderUpdateXML, [&](const QString& xml) {
        std::printf("XORDER %s\n", oneLine(xml).constData());
        std::fflush(stdout);
    });
    QObject::connect(&events, &TVLEvents::OnTVLTradeUpdateXML, [&](const QString& xml) {
        std::printf("XTRADE %s\n", oneLine(xml).constData());
        std::fflush(stdout);
    });
    QObject::connect(&events, &TVLEvents::OnTVLOrderUpdate, [](const structTVLOrderUpdate& r) {
        std::printf("ORDER %s %s %d %d %d %d %s\n", r.bstrSymbol.c_str(), r.bstrSide.c_str(), r.nQuantity,
                    r.nCumExecQuantity, r.nOrderStatus, r.nOrderRecordId, r.bstrAccount.c_str());
        std::fflush(stdout);
    });
    QObject::connect(&events, &TVLEvents::OnTVLTradeUpdate, [](const structTVLTradeUpdate& r) {
        std::printf("TRADE %s %s %d %.4f %d %s\n", r.bstrSymbol.c_str(), r.bstrSide.c_str(), r.nQuantity, r.fExecPrice,
                    r.nOrderRecordId, r.bstrAccount.c_str());
        std::fflush(stdout);
    });
    QObject::connect(&events, &TVLEvents::OnTVLOrderConfirm, [](const structTVLOrderConfirm& r) {
        std::printf("CONFIRM %d %s\n", r.nOrderRecordId, r.bstrMsgConfirm.c_str());
        std::fflush(stdout);
    });
    QObject::connect(&events, &TVLEvents::OnTVLOrderUpdateMsg, [](const QVariantMap& v) {
        std::printf("VORDER %s %s %d %d %d\n", v.value("Sym").toString().toUtf8().constData(),
                    v.value("Side").toString().toUtf8().constData(), v.value("Qty").toInt(),
                    v.value("CumExecQty").toInt(), v.value("Status").toInt());
        std::fflush(stdout);
    });
    QObject::connect(&events, &TVLEvents::OnTVLTradeUpdateMsg, [](const QVariantMap& v) {
        std::printf("VTRADE %s %s %d %.4f\n", v.value("Sym").toString().toUtf8().constData(),
                    v.value("Side").toString().toUtf8().constData(), v.value("Qty").toInt(),
                    v.value("ExecPrice").toDouble());
        std::fflush(stdout);
    });
    QObject::connect(&events, &TVLEvents::OnTVLLinkedSymbol, [](const structTVLLinkedSymbol& r) {
        std::printf("LINK %d %s\n", r.nLinkGroup, r.bstrSymbol.c_str());
        std::fflush(stdout);
    });
    QObject::connect(&events, &TVLEvents::OnTVLShutdown, [&] {
        std::printf("SHUTDOWN\n");
        std::fflush(stdout);
        app.quit();
    });
    std::printf("READY %s\n", events.Path().toUtf8().constData());
    std::fflush(stdout);
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    return app.exec();
}
