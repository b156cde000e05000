// The names by which the workstation's automation service is found on the session bus: the service,
// the factory, the object paths, the interfaces and the errors that callers see.
#pragma once
#include <string>

namespace tvl::automation {

inline constexpr const char* kServiceName = "org.tarvelle.Zari";
inline constexpr const char* kFactoryPath = "/org/tarvelle/Zari";
inline constexpr const char* kFactoryInterface = "org.tarvelle.TarvelleLib.Factory";
// An object's interface and its events' interface: the prefix and the interface's own name
// ("ITVLEvents", "_ITVLEventsEvents").
inline constexpr const char* kInterfacePrefix = "org.tarvelle.TarvelleLib.";
inline constexpr const char* kErrorPrefix = "org.tarvelle.TarvelleLib.Error.";

// Errors of the service's own (method results stay in the reply's leading hr).
inline constexpr const char* kErrorUnknownCoclass = "org.tarvelle.TarvelleLib.Error.UnknownCoclass";
inline constexpr const char* kErrorUnknownMethod = "org.tarvelle.TarvelleLib.Error.UnknownMethod";
inline constexpr const char* kErrorInvalidArgs = "org.tarvelle.TarvelleLib.Error.InvalidArgs";
inline constexpr const char* kErrorUnknownProperty = "org.tarvelle.TarvelleLib.Error.UnknownProperty";
inline constexpr const char* kErrorReadOnly = "org.tarvelle.TarvelleLib.Error.PropertyReadOnly";
inline constexpr const char* kErrorWriteOnly = "org.tarvelle.TarvelleLib.Error.PropertyWriteOnly";
inline constexpr const char* kErrorLimit = "org.tarvelle.TarvelleLib.Error.Limit";
inline constexpr const char* kErrorNotReady = "org.tarvelle.TarvelleLib.Error.NotReady";
// A call the object cannot carry out at all (a maintenance request without a caller key).
inline constexpr const char* kErrorFail = "org.tarvelle.TarvelleLib.Error.Fail";

// The caller key of the order object's maintenance requests and the pushed quotes: setting
// [Automation] CallerKey of $TvlGlobal.ini when an installation stores one, else the user's own
// key file (CallerKey.h), which the front end and the add-ons read alike.
inline constexpr const char* kCallerKeySection = "Automation";
inline constexpr const char* kCallerKeyName = "CallerKey";
// The bus's own errors for a caller that is not the object's owner and for an object that is gone.
inline constexpr const char* kErrorAccessDenied = "org.freedesktop.DBus.Error.AccessDenied";
inline constexpr const char* kErrorUnknownObject = "org.freedesktop.DBus.Error.UnknownObject";

// Method results: S_OK and S_FALSE.
inline constexpr int kOk = 0;
inline constexpr int kFalse = 1;

// "/org/tarvelle/Zari/TVLEvents/3".
inline std::string ObjectPath(const std::string& coclass, unsigned n) {
    return std::string(kFactoryPath) + "/" + coclass + "/" + std::to_string(n);
}

} // namespace tvl::automation
