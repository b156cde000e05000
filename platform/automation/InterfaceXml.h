// The introspection data of the automation interfaces, as the files in interfaces/ give it (the
// interface elements of one file, without its node element).
#pragma once
#include <QString>

namespace tvl::automation {

// "org.tarvelle.TarvelleLib.ITVLEvents" gives the interfaces of that file; empty for none.
QString InterfaceXml(const char* file);

} // namespace tvl::automation
