// The live spreadsheet of the link's tests: the link's start through Zari and a sheet that records
// what its linked cells were sent.
#include "tests/FrontEnd/TvlDde/support/LiveSheet.h"

#include "tests/support/PumpUntil.h"

#include <QDBusConnectionInterface>

namespace tvltest {

namespace {

bool DdeServing()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.tarvelle.dde.TVLDDE").value();
}

} // namespace

bool StartWithSheetLink(LiveWorkstation& live, std::string& why)
{
    live.startDde = true;
    if (!live.Start(&why))
        return false;
    if (!PumpUntil(DdeServing, 20000)) {
        why = "Zari did not start TvlDde:\n" + live.ZariLog();
        return false;
    }
    return true;
}

LiveSheet::LiveSheet(const char* connection)
    : DdeClient("TVLDDE", QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection))
{
    QObject::connect(this, &tvl::dde::DdeClient::ItemChanged,
                     [this](const QString&, const QString& item, uint, const QByteArray& v) {
                         cells[item.toStdString()].push_back(v.toStdString());
                     });
}

bool LiveSheet::ConnectQuotes()
{
    return PumpUntil([this] { return Connect("Q"); }, 10000);
}

std::string LiveSheet::Last(const std::string& item) const
{
    const auto at = cells.find(item);
    return at == cells.end() || at->second.empty() ? std::string() : at->second.back();
}

} // namespace tvltest
