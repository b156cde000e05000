// The running DDE server's admin object on the session bus, through which a second copy asks it to
// bring its last active window forward before the second copy ends.
#pragma once
#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <string>

namespace tvldde {

// Interface org.tarvelle.dde.Admin at /org/tarvelle/dde/admin, beside the service's own object:
//   BringForward() -> b   false when the running copy refused (no window it may raise)
inline constexpr const char* kAdminPath = "/org/tarvelle/dde/admin";
inline constexpr const char* kAdminInterface = "org.tarvelle.dde.Admin";

class CAdminObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tarvelle.dde.Admin")
public:
    CAdminObject(std::function<bool()> bringForward, QDBusConnection bus = QDBusConnection::sessionBus(),
                 QObject* parent = nullptr);
    ~CAdminObject() override;
    bool Register();

public Q_SLOTS:
    bool BringForward();

private:
    std::function<bool()> bringForward_;
    QDBusConnection bus_;
    bool registered_ = false;
};

// The second copy's call: asks the copy that serves `service` to come forward. False (with the
// reason) when no copy answers or it refused.
bool AskRunningCopyForward(const std::string& service, std::string* error = nullptr,
                           QDBusConnection bus = QDBusConnection::sessionBus());

}  // namespace tvldde
