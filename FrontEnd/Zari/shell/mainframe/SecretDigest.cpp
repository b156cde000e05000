// Salted PBKDF2-SHA-256 digests of the command passwords and their constant-time check.
#include "FrontEnd/Zari/shell/mainframe/SecretDigest.h"

#include "platform/core/Profile.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <vector>

namespace tvl::shell {

namespace {

// Turns a password into a text that carries its own scheme, iteration count and salt, and checks
// an entry by deriving again with the values read from that text. Digests already stored therefore
// stay valid when kIterations or kSaltBytes changes, but not when kScheme or kDigestBytes does,
// since the check compares with both. A failure of the random source or of the derivation comes
// out as an empty text or as false.
constexpr int kIterations = 100000, kSaltBytes = 16, kDigestBytes = 32;
constexpr char kScheme[] = "pbkdf2-sha256";

std::string Hex(const unsigned char* p, std::size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

// Reads lower-case digits only, as Hex writes them. On false, out may hold the bytes read so far.
bool Unhex(const std::string& s, std::vector<unsigned char>& out)
{
    if (s.size() % 2)
        return false;
    auto nib = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    out.clear();
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const int h = nib(s[i]), l = nib(s[i + 1]);
        if (h < 0 || l < 0)
            return false;
        out.push_back(static_cast<unsigned char>(h * 16 + l));
    }
    return true;
}

bool Derive(const std::string& secret, const std::vector<unsigned char>& salt, int iterations,
            unsigned char* out, int outLen)
{
    return PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(),
                             static_cast<int>(salt.size()), iterations, EVP_sha256(), outLen, out) == 1;
}

} // namespace

std::string MakeSecretDigest(const std::string& secret)
{
    std::vector<unsigned char> salt(kSaltBytes);
    if (RAND_bytes(salt.data(), kSaltBytes) != 1)
        return std::string();
    unsigned char d[kDigestBytes];
    if (!Derive(secret, salt, kIterations, d, kDigestBytes))
        return std::string();
    return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + Hex(salt.data(), salt.size()) + "$" +
           Hex(d, kDigestBytes);
}

bool CheckSecretDigest(const std::string& digest, const std::string& entry)
{
    // After a missing separator npos + 1 wraps to 0 and the next search starts over, so all three
    // positions are tested before they are used.
    const std::size_t a = digest.find('$'), b = digest.find('$', a + 1), c = digest.find('$', b + 1);
    if (a == std::string::npos || b == std::string::npos || c == std::string::npos ||
        digest.compare(0, a, kScheme) != 0)
        return false;
    int iterations = 0;
    for (std::size_t i = a + 1; i < b; ++i) {
        // The limit is tested before the multiplication: the count ends at 100000009 at most,
        // which fits an int.
        if (digest[i] < '0' || digest[i] > '9' || iterations > 10000000)
            return false;
        iterations = iterations * 10 + (digest[i] - '0');
    }
    std::vector<unsigned char> salt, expected;
    // An empty count field passes the loop as 0 and is refused here.
    if (iterations < 1 || !Unhex(digest.substr(b + 1, c - b - 1), salt) || !Unhex(digest.substr(c + 1), expected) ||
        salt.empty() || expected.size() != kDigestBytes)
        return false;
    unsigned char d[kDigestBytes];
    if (!Derive(entry, salt, iterations, d, kDigestBytes))
        return false;
    return CRYPTO_memcmp(d, expected.data(), kDigestBytes) == 0;
}

std::string StoredSecretDigest(const std::string& file, const char* key, const std::string& defaultText)
{
    std::string digest = GetPrivateProfileString("General", key, "", file.c_str());
    if (!digest.empty())
        return digest;
    digest = MakeSecretDigest(defaultText);
    // A failed digest is not written, so the next call tries again; the empty text returned
    // meanwhile matches no entry.
    if (!digest.empty())
        WritePrivateProfileString("General", key, digest.c_str(), file.c_str());
    return digest;
}

} // namespace tvl::shell
