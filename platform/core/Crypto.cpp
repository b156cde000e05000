// MD5 and RC4 over OpenSSL 3 EVP in a library context of their own with the default and legacy
// providers, so loading the legacy provider changes nothing for the rest of the program.
#include "platform/core/Crypto.h"

#include <algorithm>
#include <mutex>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <vector>

namespace tvl {
namespace {

// A null md5 or rc4 means that algorithm cannot be used, and the matching error text says why. The
// two are independent: without the legacy provider, MD5 still works.
struct CryptoContext {
    OSSL_LIB_CTX* lib = nullptr;
    EVP_MD* md5 = nullptr;
    EVP_CIPHER* rc4 = nullptr;
    std::string md5Error;
    std::string rc4Error;
};

// Reports the oldest queued OpenSSL error after what, or what alone when the queue is empty.
// Clearing the rest keeps a stale reason out of the next failure's text.
std::string OpenSslError(const char* what) {
    std::string text = what;
    unsigned long code = ERR_get_error();
    if (code) {
        char buf[256];
        ERR_error_string_n(code, buf, sizeof buf);
        text += ": ";
        text += buf;
    }
    ERR_clear_error();
    return text;
}

// Built once and kept for the life of the process.
const CryptoContext& Context() {
    // The static's initialiser runs once even when several threads arrive together. A failed setup
    // is kept as well, so later calls return the same error without another try.
    static CryptoContext* ctx = [] {
        auto* c = new CryptoContext;
        c->lib = OSSL_LIB_CTX_new();
        if (!c->lib) {
            c->md5Error = c->rc4Error = OpenSslError("cannot create an OpenSSL library context");
            return c;
        }
        // Loading a provider by name turns off OpenSSL's automatic fallback to the default one, so
        // a context that needs both must load both.
        if (!OSSL_PROVIDER_load(c->lib, "default"))
            c->md5Error = OpenSslError("cannot load the OpenSSL default provider");
        else if (!(c->md5 = EVP_MD_fetch(c->lib, "MD5", nullptr)))
            c->md5Error = OpenSslError("MD5 is not available");
        if (!OSSL_PROVIDER_load(c->lib, "legacy"))
            c->rc4Error = OpenSslError("cannot load the OpenSSL legacy provider (RC4)");
        else if (!(c->rc4 = EVP_CIPHER_fetch(c->lib, "RC4", nullptr)))
            c->rc4Error = OpenSslError("RC4 is not available");
        return c;
    }();
    return *ctx;
}

} // namespace

bool Md5(const void* data, std::size_t len, Md5Digest& digest, std::string* error) {
    const auto& c = Context();
    if (!c.md5) {
        if (error)
            *error = c.md5Error;
        return false;
    }
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    unsigned int outLen = 0;
    // The chain stops at the first failure, so a null md is never used; EVP_MD_CTX_free accepts
    // null.
    bool ok = md && EVP_DigestInit_ex2(md, c.md5, nullptr) && EVP_DigestUpdate(md, data, len) &&
              EVP_DigestFinal_ex(md, digest.data(), &outLen) && outLen == digest.size();
    EVP_MD_CTX_free(md);
    if (!ok && error)
        *error = OpenSslError("MD5 failed");
    return ok;
}

std::string Md5Hex(std::string_view data) {
    Md5Digest d;
    if (!Md5(data.data(), data.size(), d))
        return {};
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (auto b : d) {
        // High half first: byte 0x0a gives "0a", so a digest is always 32 characters.
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

bool Rc4Available(std::string* error) {
    const auto& c = Context();
    if (!c.rc4 && error)
        *error = c.rc4Error;
    return c.rc4 != nullptr;
}

bool Rc4(const std::uint8_t* key, std::size_t keyLen, std::uint8_t* data, std::size_t len, std::string* error) {
    const auto& c = Context();
    if (!c.rc4) {
        if (error)
            *error = c.rc4Error;
        return false;
    }
    // This limit also makes the later cast of keyLen to int lossless.
    if (!key || keyLen == 0 || keyLen > 256) {
        if (error)
            *error = "RC4 key must be 1 to 256 bytes";
        return false;
    }
    if (len == 0)
        return true;
    EVP_CIPHER_CTX* cc = EVP_CIPHER_CTX_new();
    // The result is built apart from data and copied over only after every step succeeded, so a
    // failure midway leaves data unchanged.
    std::vector<std::uint8_t> out(len);
    int outLen = 0, finLen = 0;
    // The cipher is set first without a key, because the key length must be known before the key
    // is read; otherwise RC4 would take its default of 16 bytes.
    bool ok = cc && EVP_EncryptInit_ex2(cc, c.rc4, nullptr, nullptr, nullptr) &&
              EVP_CIPHER_CTX_set_key_length(cc, static_cast<int>(keyLen)) &&
              EVP_EncryptInit_ex2(cc, nullptr, key, nullptr, nullptr);
    // EVP lengths are int: feed long buffers in pieces of the same key stream.
    std::size_t done = 0;
    while (ok && done < len) {
        // At most 1 GiB a turn: 2.5 GiB goes as 1, 1 and 0.5 GiB.
        int piece = static_cast<int>(std::min<std::size_t>(len - done, 1 << 30));
        ok = EVP_EncryptUpdate(cc, out.data() + done, &outLen, data + done, piece) && outLen == piece;
        done += static_cast<std::size_t>(piece);
    }
    // A stream cipher holds nothing back, so the final call adds no bytes at the buffer's end.
    ok = ok && EVP_EncryptFinal_ex(cc, out.data() + len, &finLen) && finLen == 0;
    EVP_CIPHER_CTX_free(cc);
    if (!ok) {
        if (error)
            *error = OpenSslError("RC4 failed");
        return false;
    }
    std::copy(out.begin(), out.end(), data);
    return true;
}

} // namespace tvl
