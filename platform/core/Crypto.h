// MD5 digests and the RC4 stream cipher through OpenSSL 3, for the value encryption that older
// settings and peers still use. RC4 lives in OpenSSL's legacy provider, loaded on first use.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tvl {

using Md5Digest = std::array<std::uint8_t, 16>;

// MD5 of data; false (with a reason in error) only when OpenSSL cannot provide MD5.
bool Md5(const void* data, std::size_t len, Md5Digest& digest, std::string* error = nullptr);
// Lower-case hex of the digest, "" on failure.
std::string Md5Hex(std::string_view data);

// True when RC4 can be used (the legacy provider loaded); error says why not.
bool Rc4Available(std::string* error = nullptr);
// Encrypts or decrypts len bytes in place with a fresh RC4 key stream from key (1 to 256 bytes).
// False, with data untouched, when RC4 is unavailable or the key length is out of range.
bool Rc4(const std::uint8_t* key, std::size_t keyLen, std::uint8_t* data, std::size_t len,
         std::string* error = nullptr);

} // namespace tvl
