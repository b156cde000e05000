// The admin object of the running copy and the second copy's call to it.
#include "FrontEnd/TvlDde/AdminService.h"

#include <QDBusMessage>
#include <QDBusReply>

#include "platform/bus/BusCall.h"
#include "platform/dde/DdeTypes.h"

namespace tvldde {

// Publishes an object on the bus whose slot runs the given callback, and holds the client call
// that reaches it from another process; Register has to succeed before such a call can be
// answered.
CAdminObject::CAdminObject(std::function<bool()> bringForward, QDBusConnection bus, QObject* parent)
    : QObject(parent), bringForward_(std::move(bringForward)), bus_(std::move(bus)) {}

CAdminObject::~CAdminObject() {
    if (registered_) bus_.unregisterObject(kAdminPath);
}

bool CAdminObject::Register() {
    // A failed attempt leaves the flag false, so a later call tries again, while a repeated call
    // after success does nothing.
    if (!registered_) registered_ = bus_.isConnected() && bus_.registerObject(kAdminPath, this, QDBusConnection::ExportAllSlots);
    return registered_;
}

bool CAdminObject::BringForward() { return bringForward_ && bringForward_(); }

bool AskRunningCopyForward(const std::string& service, std::string* error, QDBusConnection bus) {
    if (!bus.isConnected()) {
        if (error) *error = "no session bus";
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(tvl::dde::BusNameOf(service)),
                                                       kAdminPath, kAdminInterface, "BringForward");
    const QDBusReply<bool> reply = tvl::bus::CallAndWait(bus, call, QDBus::BlockWithGui, 3000);
    if (!reply.isValid()) {
        if (error) *error = reply.error().message().toStdString();
        return false;
    }
    // A valid reply can still carry false, which is no bus error, so the reason is filled in here.
    if (!reply.value() && error) *error = "the running copy refused";
    return reply.value();
}

}  // namespace tvldde
