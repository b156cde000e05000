// CEncryption: the RC4 key is the 128-bit MD5 digest of the pass phrase; encryption and decryption
// are the same key stream applied over the whole value.
#include "utility/encryption/Encryption.h"

#include "platform/core/Crypto.h"

#include <openssl/crypto.h>

CEncryption::~CEncryption()
{
    ClearKey();
}

void CEncryption::ClearKey()
{
    OPENSSL_cleanse(m_key.data(), m_key.size());
    m_bHaveKey = false;
}

bool CEncryption::Init()
{
    ClearKey();
    if (!tvl::Rc4Available())
        return false;
    tvl::Md5Digest digest;
    if (!tvl::Md5(m_strPassPhrase.data(), m_strPassPhrase.size(), digest))
        return false;
    // Both key lengths are 128 bits: the whole digest is the key.
    m_key = digest;
    OPENSSL_cleanse(digest.data(), digest.size());
    m_bHaveKey = true;
    return true;
}

bool CEncryption::Transform(void* buffer, unsigned long length)
{
    // Emptiness is decided by the length alone: cipher text may start with a zero byte, and a value
    // whose first byte is zero must still come back from Decrypt exactly as Encrypt left it.
    if (!buffer || length == 0)
        return true;
    if (!m_bHaveKey)
        return false;
    return tvl::Rc4(m_key.data(), m_key.size(), static_cast<unsigned char*>(buffer), length);
}

bool CEncryption::Encrypt(void* buffer, unsigned long& length)
{
    return Transform(buffer, length);
}

bool CEncryption::Decrypt(void* buffer, unsigned long& length)
{
    return Transform(buffer, length);
}
