// AxMaintProbe: a small add-on that drives the order maintenance, application and
// account-maintenance objects through the client library, for the live tests and as an example.
// It reads one command a line from stdin and prints one answer line per command, and every account
// update it hears as "ACCTUPDATE <account> <day buying power>".
//   orders | trades | cancel ACCT RECID OLDCLORDID | bulk SYMBOL | app | link GROUP SYMBOL
//   raise ACCT AMOUNT | margin ACCT PRODUCT ADJ | mail STATION TEXT | quit
#include "platform/automation/MaintProxies.h"
#include "platform/automation/Proxies.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <string>

using namespace tvl::automation;

namespace {

// Commands come in on stdin, and answers and events go out through Say, which flushes each line so
// a reader on a pipe gets it at once. After the three proxies prove valid, main connects the
// account events, defines run as the command dispatcher and hands it lines from a socket notifier.
// Commands and events thus share one event loop, and their output lines do not mix. A quit
// command, the end of input or the service's shutdown ends the loop.
void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TVLOrderMaint maint;
    TVLAcctMaint acct;
    TVLApp application;
    // Checked before anything is connected; on failure the ERROR line takes the place of READY and
    // the exit code is 1.
    if (!maint.IsValid() || !acct.IsValid() || !application.IsValid()) {
        Say(QStringLiteral("ERROR %1 %2 %3").arg(maint.LastError(), acct.LastError(), application.LastError()));
        return 1;
    }
    QObject::connect(&acct, &TVLAcctMaint::OnTVLAcctUpdate, [](const structTVLAcctUpdate& r) {
        Say(QStringLiteral("ACCTUPDATE %1 %2").arg(QString::fromStdString(r.bstrAcct)).arg(r.fDayBp, 0, 'f', 2));
    });
    QObject::connect(&acct, &TVLAcctMaint::OnTVLShutdown, [] {
        Say(QStringLiteral("SHUTDOWN"));
        QCoreApplication::quit();
    });

    auto run = [&](const QString& line) {
        // Empty parts are skipped, so repeated blanks do not shift the arguments and a blank line
        // is dropped without an answer.
        const QStringList a = line.split(' ', Qt::SkipEmptyParts);
        if (a.isEmpty())
            return;
        const QString cmd = a[0];
        if (cmd == QLatin1String("quit")) {
            QCoreApplication::quit();
        } else if (cmd == QLatin1String("orders")) {
            QList<structTVLOrderUpdate> orders;
            const int hr = maint.GetOrderList(false, orders);
            // The call's result code and the count come first, then one colon-separated group per
            // order: record id, symbol, account, leaves quantity and client order id.
            QString text = QStringLiteral("ORDERS %1 %2").arg(hr).arg(orders.size());
            for (const auto& o : orders)
                text += QStringLiteral(" %1:%2:%3:%4:%5")
                            .arg(o.nOrderRecordId)
                            .arg(QString::fromStdString(o.bstrSymbol), QString::fromStdString(o.bstrAccount))
                            .arg(o.nLvsQuantity)
                            .arg(QString::fromStdString(o.bstrClOrderId));
            Say(text);
        } else if (cmd == QLatin1String("trades")) {
            QList<structTVLTradeUpdate> trades;
            const int hr = maint.GetTradeList(trades);
            Say(QStringLiteral("TRADES %1 %2").arg(hr).arg(trades.size()));
        } else if (cmd == QLatin1String("cancel") && a.size() >= 4) {
            int result = 0;
            // The id argument after the old one is that id with an X added, so "A7" is sent along
            // with "A7X".
            const int hr = maint.CancelOrderEx(a[1], a[2].toInt(), a[3], a[3] + QStringLiteral("X"), QStringLiteral("E"),
                                               result);
            Say(QStringLiteral("CANCEL %1 %2").arg(hr).arg(result));
        } else if (cmd == QLatin1String("bulk") && a.size() >= 2) {
            // Only the symbol is set; the remaining filter fields keep their defaults.
            ProxyListFilter f;
            f.Symbol = a[1];
            int result = 0;
            const int hr = maint.CancelOrdersByFilter(f, result);
            Say(QStringLiteral("BULK %1 %2").arg(hr).arg(result));
        } else if (cmd == QLatin1String("app")) {
            QString trader, time;
            QStringList dests;
            bool api = false;
            application.GetTraderId(trader);
            application.GetServerTime(time);
            application.GetDestinations(dests);
            application.get_ApiEnabled(api);
            // Destinations are joined with commas, so the list stays one field of the
            // blank-separated answer.
            Say(QStringLiteral("APP %1 %2 %3 %4").arg(trader, time).arg(api ? 1 : 0).arg(dests.join(',')));
        } else if (cmd == QLatin1String("link") && a.size() >= 3) {
            Say(QStringLiteral("LINK %1").arg(application.SetLinkedSymbol(a[1].toInt(), a[2], QString())));
        } else if (cmd == QLatin1String("raise") && a.size() >= 3) {
            structTVLAcctUpdate r;
            // The account's current record is fetched first because the amount is added to its
            // figure: 100000 raised by 5000 is sent and printed as 105000.00.
            acct.GetAcctInfo(a[1], r);
            r.fDayBp += a[2].toDouble();
            r.bSetDayBpFlag = -1;
            int result = 0;
            const int hr = acct.SendAcctMaint(r, result);
            Say(QStringLiteral("ACCTMAINT %1 %2 %3").arg(hr).arg(result).arg(r.fDayBp, 0, 'f', 2));
        } else if (cmd == QLatin1String("margin") && a.size() >= 4) {
            // Filled by position, so the arguments must keep the order of the struct's members:
            // account, product, adjustment, then the -1.
            structTVLMarginAdj m{a[1].toStdString(), a[2].toStdString(), a[3].toInt(), -1};
            int result = 0;
            const int hr = acct.SendMarginAdj(m, result);
            Say(QStringLiteral("MARGIN %1 %2").arg(hr).arg(result));
        } else if (cmd == QLatin1String("mail") && a.size() >= 3) {
            int result = 0;
            // Everything after the station is the text. It is put together again with single
            // blanks, so runs of blanks inside it shrink to one.
            const int hr = application.SendMail(a[1], a.mid(2).join(' '), result);
            Say(QStringLiteral("MAIL %1 %2").arg(hr).arg(result));
        } else {
            // Known commands with too few arguments end up here too, since the length tests are
            // part of the branch conditions.
            Say(QStringLiteral("ERROR unknown %1").arg(line));
        }
    };

    // Descriptor 0 is stdin; watching it from the event loop lets account updates arrive while no
    // command is waiting.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            // At end of input the descriptor stays readable, so the notifier would keep firing
            // until the loop ends if it were left on.
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        run(QString::fromStdString(line));
    });
    // Printed once the events and the input are connected, so a caller can wait for this line
    // before sending commands.
    Say(QStringLiteral("READY %1 %2").arg(maint.Path(), acct.Path()));
    return app.exec();
}
