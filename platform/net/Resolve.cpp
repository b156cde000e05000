// Address resolution through inet_pton and getaddrinfo, limited to IPv4 as the protocol's routing
// fields carry only IPv4 addresses.
#include "platform/net/Resolve.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>

namespace tvl::net {

// Turns host text into an IPv4 socket address, parsing dotted text first so that it never causes a
// name look-up.
bool IsDottedIpv4(const std::string& host) {
    in_addr a{};
    return ::inet_pton(AF_INET, host.c_str(), &a) == 1;
}

std::optional<sockaddr_in> ResolveIpv4(const std::string& host, int port) {
    if (host.empty() || port < 0 || port > 65535) return std::nullopt;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) == 1) return addr;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Fixing one socket type keeps getaddrinfo from listing the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || !list) return std::nullopt;
    std::optional<sockaddr_in> result;
    for (addrinfo* p = list; p; p = p->ai_next) {
        if (p->ai_family == AF_INET && p->ai_addrlen >= sizeof(sockaddr_in)) {
            sockaddr_in found;
            std::memcpy(&found, p->ai_addr, sizeof found);
            // Only the address is taken: the look-up was given no service, so its port is 0, while
            // addr already holds the requested one in network order.
            addr.sin_addr = found.sin_addr;
            result = addr;
            break;
        }
    }
    ::freeaddrinfo(list);
    return result;
}

}  // namespace tvl::net
