// The alerts in the running program: the alerts window's factory (kind 123) and the pop-up keeper
// that the cache's alert engine fires into, which passes each firing on to every open window.
#pragma once

namespace tvl::alerts {
class CAlertPopups;

// Registers the window factory and installs the pop-up keeper (once; later calls do nothing).
void RegisterAlertsHost();
// The keeper the program fires into (null before the registration).
CAlertPopups* ProgramPopups();

} // namespace tvl::alerts
