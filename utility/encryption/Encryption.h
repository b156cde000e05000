// CEncryption: encrypts and decrypts short values in place with RC4 keyed by the MD5 digest of a
// pass phrase, so any program with the same pass phrase can read what another wrote.
#pragma once
#include <array>
#include <string>

// This obscures values, it does not protect them: the pass phrase is a setting every installation
// shares (its default is built into the program), so anyone who has the program can decrypt. Secrets
// the program must remember use the per-user key store instead.
class CEncryption {
public:
    // The pass phrase every installation uses unless its settings name another.
    static constexpr const char* kDefaultPassPhrase = "3C1D7E20-4B9F-4A6E-8D02-6F3E1C9B2A54";

    CEncryption() = default;
    virtual ~CEncryption();
    CEncryption(const CEncryption&) = default;
    CEncryption& operator=(const CEncryption&) = default;

    // The pass phrase setting, read before Init; it is hashed as given, without a terminating zero.
    void SetPassPhrase(const std::string& passPhrase) { m_strPassPhrase = passPhrase; }
    const std::string& GetPassPhrase() const { return m_strPassPhrase; }

    // Builds the key; false when MD5 or RC4 is unavailable.
    bool Init();

    // Encrypt or decrypt length bytes in place, each call starting the key stream afresh, so equal
    // values give equal results. A missing buffer or a length of 0 is an empty value and is left
    // alone. False before a successful Init.
    bool Encrypt(void* buffer, unsigned long& length);
    bool Decrypt(void* buffer, unsigned long& length);

    // Asks for a 128-bit key explicitly; the default RC4 key length is 128 bits as well.
    bool m_bLongKey = false;

private:
    bool Transform(void* buffer, unsigned long length);
    void ClearKey();

    std::string m_strPassPhrase = kDefaultPassPhrase;
    std::array<unsigned char, 16> m_key{};
    bool m_bHaveKey = false;
};
