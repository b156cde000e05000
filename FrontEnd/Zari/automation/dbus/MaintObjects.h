// The bus faces of the order maintenance, application and account-maintenance objects: their
// classes added to the service's factory.
#pragma once

#include <memory>

namespace tvl::automation {

class CAutomationService;
class IAxMaintHost;
class IAxSession;

void AddMaintClasses(CAutomationService& service);
// What the objects read when the program gives no host: the session's permission, and nothing to
// list or send.
std::unique_ptr<IAxMaintHost> MakeSessionMaintHost(IAxSession& session);

} // namespace tvl::automation
