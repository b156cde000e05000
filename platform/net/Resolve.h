// Turning a server address given as dotted text or as a host name into an IPv4 socket address.
// Name look-ups block; the callers use them only for the few server addresses of a session.
#pragma once
#include <netinet/in.h>

#include <optional>
#include <string>

namespace tvl::net {

// Dotted text is taken as it is; anything else is looked up by name (first IPv4 address).
// Nothing when no address is found or the port is out of 0..65535.
std::optional<sockaddr_in> ResolveIpv4(const std::string& host, int port);
// True when the text is an IPv4 address in dotted form.
bool IsDottedIpv4(const std::string& host);

}  // namespace tvl::net
