// Certificates made in memory with OpenSSL (P-256 keys, SHA-256 signatures, valid from an hour ago
// for 30 days) and the non-blocking server session over them.
#include "testserver/TlsServer.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <fstream>
#include <random>

namespace tvl::testserver {
namespace {

// Makes a short-lived certificate chain in memory and runs the server half of TLS over sockets
// that stay the caller's to close. Create signs a server certificate with a fresh CA, loads both
// into one SSL_CTX and keeps the CA as PEM text; each session then makes its SSL object from that
// context. Handshake must be called until it reports Done, because Read and Write only return an
// error before that. Failures are read from OpenSSL's per-thread error queue, so a session clears
// the queue before each call whose result it classifies.
std::string LastError() {
    // Takes the oldest entry off the queue, so a second call reports the next one or the fallback
    // text.
    const unsigned long e = ERR_get_error();
    if (e == 0)
        return "unknown TLS library error";
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    return buf;
}

// With these deleters each early return in MakeCert and Create frees whatever was made so far.
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* x) const { X509_free(x); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// value is in OpenSSL's configuration syntax. The context names both certificates because "hash"
// reads the subject's key and "keyid" reads the issuer's key identifier.
bool AddExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr)
        return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    // X509_add_ext stores a copy, so ext is freed whether or not it was added.
    X509_EXTENSION_free(ext);
    return ok;
}

// A certificate for key with the common name cn, signed by signKey as issuer (itself when null).
Cert MakeCert(EVP_PKEY* key, const std::string& cn, X509* issuer, EVP_PKEY* signKey, bool ca) {
    Cert cert(X509_new());
    if (!cert)
        return nullptr;
    std::random_device rd;
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    // The mask keeps 31 bits, so the serial is not negative even where long has 32 bits.
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(rd() & 0x7FFFFFFF));
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
    // Has to precede the extensions, since the subject key identifier is a hash of this key.
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509* iss = issuer ? issuer : cert.get();
    bool ok = true;
    if (ca) {
        ok = AddExt(cert.get(), iss, NID_basic_constraints, "critical,CA:TRUE") &&
             AddExt(cert.get(), iss, NID_key_usage, "critical,keyCertSign,cRLSign") &&
             AddExt(cert.get(), iss, NID_subject_key_identifier, "hash");
    } else {
        // Clients that connect by IP address match it against the IP entry of the alternative
        // name. "keyid:always" fails unless the issuer has a key identifier, which the CA branch
        // adds.
        ok = AddExt(cert.get(), iss, NID_basic_constraints, "critical,CA:FALSE") &&
             AddExt(cert.get(), iss, NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
             AddExt(cert.get(), iss, NID_ext_key_usage, "serverAuth") &&
             AddExt(cert.get(), iss, NID_subject_alt_name, "IP:127.0.0.1") &&
             AddExt(cert.get(), iss, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last because the signature covers everything set above; X509_sign returns the
    // signature's size, or 0 on failure.
    if (!ok || X509_sign(cert.get(), signKey ? signKey : key, EVP_sha256()) <= 0)
        return nullptr;
    return cert;
}

}  // namespace

std::unique_ptr<TlsServerContext> TlsServerContext::Create(std::string* error, const std::string& caName) {
    auto fail = [&](const std::string& what) {
        if (error)
            *error = what + ": " + LastError();
        return nullptr;
    };
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    Key caKey(EVP_EC_gen("P-256"));
    Key leafKey(EVP_EC_gen("P-256"));
    if (!caKey || !leafKey)
        return fail("cannot make keys");
    Cert ca = MakeCert(caKey.get(), caName, nullptr, nullptr, true);
    if (!ca)
        return fail("cannot make the CA certificate");
    Cert leaf = MakeCert(leafKey.get(), "127.0.0.1", ca.get(), caKey.get(), false);
    if (!leaf)
        return fail("cannot make the server certificate");

    // The constructor is private, so make_unique cannot be used. From here on the destructor frees
    // ctx_ on each failing return.
    std::unique_ptr<TlsServerContext> t(new TlsServerContext);
    t->ctx_ = SSL_CTX_new(TLS_server_method());
    if (t->ctx_ == nullptr)
        return fail("cannot make the TLS context");
    SSL_CTX_set_min_proto_version(t->ctx_, TLS1_2_VERSION);
    // A write may take only part of the data, and a retry may pass another address, as when an
    // output buffer has been reallocated; the bytes at that address must still be the same.
    SSL_CTX_set_mode(t->ctx_, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // The context takes its own references, so the local owners can still free the certificates
    // and the key.
    if (SSL_CTX_use_certificate(t->ctx_, leaf.get()) != 1 || SSL_CTX_use_PrivateKey(t->ctx_, leafKey.get()) != 1 ||
        SSL_CTX_check_private_key(t->ctx_) != 1 || SSL_CTX_add1_chain_cert(t->ctx_, ca.get()) != 1)
        return fail("cannot load the server certificate");

    BIO* mem = BIO_new(BIO_s_mem());
    if (mem == nullptr || PEM_write_bio_X509(mem, ca.get()) != 1) {
        BIO_free(mem);
        return fail("cannot write the CA certificate");
    }
    char* data = nullptr;
    const long len = BIO_get_mem_data(mem, &data);
    // Copied before BIO_free, because data points into the BIO's own memory.
    t->caPem_.assign(data, static_cast<std::size_t>(len));
    BIO_free(mem);
    return t;
}

TlsServerContext::~TlsServerContext() { SSL_CTX_free(ctx_); }

bool TlsServerContext::WriteCa(const std::string& file, std::string* error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << caPem_;
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    out.close();
    if (!out) {
        if (error)
            *error = "cannot write " + file;
        return false;
    }
    return true;
}

TlsServerSession::TlsServerSession(const TlsServerContext& ctx, int fd) {
    ssl_ = SSL_new(ctx.Get());
    // A failure here leaves ssl_ null, which Handshake reports as Failed and Read and Write as an
    // error.
    if (ssl_ != nullptr && SSL_set_fd(ssl_, fd) != 1) {
        SSL_free(ssl_);
        ssl_ = nullptr;
    }
    if (ssl_ != nullptr)
        SSL_set_accept_state(ssl_);
}

TlsServerSession::~TlsServerSession() {
    if (ssl_ != nullptr) {
        // The close notice is sent only on an established session, and the peer's own is not
        // waited for.
        if (done_)
            SSL_shutdown(ssl_);
        SSL_free(ssl_);
    }
}

TlsServerSession::Step TlsServerSession::Handshake() {
    if (ssl_ == nullptr)
        return Step::Failed;
    if (done_)
        return Step::Done;
    // SSL_get_error also looks at the queue; an old entry left there could turn a plain "try
    // again" into a failure.
    ERR_clear_error();
    const int rc = SSL_do_handshake(ssl_);
    if (rc == 1) {
        done_ = true;
        wantWrite_ = false;
        return Step::Done;
    }
    const int e = SSL_get_error(ssl_, rc);
    wantWrite_ = e == SSL_ERROR_WANT_WRITE;
    return e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE ? Step::Again : Step::Failed;
}

// Must directly follow the SSL call that gave rc. For example, rc -1 with WANT_READ gives
// wouldBlock, rc 0 at a close gives n 0, and other failures give n -1. error then holds an
// SSL_get_error code, not an errno.
net::IoResult TlsServerSession::Result(int rc) {
    net::IoResult r;
    if (rc > 0) {
        r.n = rc;
        wantWrite_ = false;
        return r;
    }
    const int e = SSL_get_error(ssl_, rc);
    wantWrite_ = e == SSL_ERROR_WANT_WRITE;
    if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) {
        r.wouldBlock = true;
    } else {
        r.n = rc == 0 ? 0 : -1;
        r.error = e;
    }
    return r;
}

net::IoResult TlsServerSession::Read(void* buf, std::size_t len) {
    if (ssl_ == nullptr || !done_)
        return net::IoResult{-1, false, 0};
    ERR_clear_error();
    // SSL_read takes an int length, so a request of 3 GiB is cut to 1 GiB; the caller sees the
    // real count in n.
    return Result(SSL_read(ssl_, buf, static_cast<int>(std::min<std::size_t>(len, 1 << 30))));
}

net::IoResult TlsServerSession::Write(const void* buf, std::size_t len) {
    if (ssl_ == nullptr || !done_)
        return net::IoResult{-1, false, 0};
    ERR_clear_error();
    return Result(SSL_write(ssl_, buf, static_cast<int>(std::min<std::size_t>(len, 1 << 30))));
}

}  // namespace tvl::testserver
