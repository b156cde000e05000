// A certificate authority and a server certificate made by the test itself, in memory, so TLS can be
// tried on 127.0.0.1 without any file from outside.
#pragma once
#include <string>

namespace tvltest {

struct TestPki {
    std::string caCertPem;
    std::string serverCertPem;
    std::string serverKeyPem;
};

// A CA named commonName and a leaf it signed for the given IP address and DNS name.
TestPki MakeTestPki(const std::string& commonName, const std::string& ip = "127.0.0.1",
                    const std::string& dnsName = "localhost");

}  // namespace tvltest
