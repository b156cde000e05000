// The wipe through OpenSSL's cleanse, which the compiler may not drop as a dead store.
#include "platform/core/SecretWipe.h"

#include <openssl/crypto.h>

namespace tvl {

void WipeSecret(std::string& secret)
{
    // Within the capacity: no new buffer, every old byte is covered.
    secret.resize(secret.capacity());
    OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

} // namespace tvl
