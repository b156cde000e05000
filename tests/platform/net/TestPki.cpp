// Builds the test CA and server certificate with OpenSSL's key and X.509 calls (EC P-256 keys).
#include "tests/platform/net/TestPki.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace tvltest {

namespace {

// Everything is made in memory and handed out as PEM text: a self-signed CA, and a server
// certificate signed with the CA's key. A certificate gets its common fields first, then issuer
// and extensions, and is signed last, because the signature covers all of them.
EVP_PKEY* NewKey() { return EVP_EC_gen("P-256"); }

// The context names issuer and subject because a value such as "hash" is computed from the
// subject's public key, which must be set by then. X509_add_ext stores a copy, so the extension is
// freed here.
void AddExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("bad extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509* NewCert(EVP_PKEY* key, const std::string& cn, long serial) {
    X509* cert = X509_new();
    // The field counts from zero: 2 means version 3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Starts an hour back, so a slightly slow clock still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400L * 2);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
    return cert;
}

std::string CertPem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    long len = BIO_get_mem_data(bio, &data);
    // The data belongs to the BIO, so it is copied before the BIO is freed.
    std::string pem(data, static_cast<std::size_t>(len));
    BIO_free(bio);
    return pem;
}

std::string KeyPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long len = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<std::size_t>(len));
    BIO_free(bio);
    return pem;
}

}  // namespace

TestPki MakeTestPki(const std::string& commonName, const std::string& ip, const std::string& dnsName) {
    EVP_PKEY* caKey = NewKey();
    X509* ca = NewCert(caKey, commonName, 1);
    X509_set_issuer_name(ca, X509_get_subject_name(ca));
    AddExt(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
    AddExt(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExt(ca, ca, NID_subject_key_identifier, "hash");
    X509_sign(ca, caKey, EVP_sha256());

    EVP_PKEY* key = NewKey();
    X509* leaf = NewCert(key, "test server", 2);
    X509_set_issuer_name(leaf, X509_get_subject_name(ca));
    AddExt(leaf, ca, NID_basic_constraints, "CA:FALSE");
    AddExt(leaf, ca, NID_ext_key_usage, "serverAuth");
    std::string san = "IP:" + ip + ",DNS:" + dnsName;
    AddExt(leaf, ca, NID_subject_alt_name, san.c_str());
    X509_sign(leaf, caKey, EVP_sha256());

    TestPki pki{CertPem(ca), CertPem(leaf), KeyPem(key)};
    X509_free(leaf);
    X509_free(ca);
    EVP_PKEY_free(key);
    EVP_PKEY_free(caKey);
    return pki;
}

}  // namespace tvltest
