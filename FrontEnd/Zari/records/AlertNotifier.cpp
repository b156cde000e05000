// The one alert notifier of the running program.
#include "FrontEnd/Zari/records/AlertNotifier.h"

namespace tvl::alerts {
namespace {
IAlertNotifier* g_notifier = nullptr;
}
void SetAlertNotifier(IAlertNotifier* notifier) { g_notifier = notifier; }
IAlertNotifier* GetAlertNotifier() { return g_notifier; }
} // namespace tvl::alerts
