// A password that a command asks for, kept in the settings only as a salted, slow digest and
// checked in constant time; the clear text is never stored or logged.
#pragma once
#include <string>

namespace tvl::shell {

// "pbkdf2-sha256$<iterations>$<salt hex>$<digest hex>" of the text with a fresh random salt;
// empty when the random source fails.
std::string MakeSecretDigest(const std::string& secret);
// Whether the entry matches a digest of that form; a malformed digest matches nothing.
bool CheckSecretDigest(const std::string& digest, const std::string& entry);

// The digest kept under [General] <key> of the settings file. When none is kept yet, the digest of
// the default text is made and written there, so later runs read only the digest.
std::string StoredSecretDigest(const std::string& file, const char* key, const std::string& defaultText);

} // namespace tvl::shell
