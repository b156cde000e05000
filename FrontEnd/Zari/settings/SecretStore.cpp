// Per-user protection of remembered passwords: a 256-bit key in $XDG_CONFIG_HOME/tarvelle/key
// (0600) and AES-256-GCM with a fresh nonce per value; the stored text is "tvs1:" and hex.
#include "FrontEnd/Zari/settings/SecretStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tvl::settings {

namespace {

// Turns a secret into storable text and back, with one key file shared by both directions.
// ProtectSecret and UnprotectSecret first call LoadOrCreateKey, which makes the key when its name
// is absent, checks the folder and reads the file. The key is loaded again on each call and wiped
// from the stack after the cipher has run, so no key stays in memory between calls. Failures come
// back as false, with a reason passed through SetError when the caller gave a string for it.
constexpr std::string_view kPrefix = "tvs1:";
constexpr std::size_t kKeyLen = 32;
// Twelve bytes is the nonce length OpenSSL assumes for GCM, so neither direction sets a length;
// another value here would need that extra call in both.
constexpr std::size_t kNonceLen = 12;
constexpr std::size_t kTagLen = 16;
// Binds every value to its purpose, so a blob of another format cannot be passed off as one.
constexpr std::string_view kAad = "tarvelle remembered secret v1";

void SetError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

// Empty when there is no private place: a relative XDG_CONFIG_HOME is ignored, and without HOME
// nothing is guessed (a shared folder would let others plant or read the key).
std::string ConfigHome()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // An empty variable fails this test too and falls through to HOME.
    if (xdg && *xdg == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (!home || *home != '/')
        return {};
    return std::string(home) + "/.config";
}

// The key's folder must be a real folder of the user's own that nobody else may enter.
bool FolderIsPrivate(const std::string& folder, std::string* error)
{
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link is judged as a link and refused by the
    // folder test below.
    if (lstat(folder.c_str(), &st) != 0) {
        SetError(error, "cannot reach " + folder + ": " + std::strerror(errno));
        return false;
    }
    // The mask 077 covers the group's and others' bits: mode 0750 leaves 050 and is refused, 0700
    // leaves 0 and passes.
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
        SetError(error, folder + " must be a folder of the user's own that nobody else may use (mode 0700)");
        return false;
    }
    return true;
}

// Tries the folder first and goes up only when a parent is missing. For /home/u/.config/tarvelle
// without .config, the first mkdir gives ENOENT, the call for /home/u/.config succeeds, and the
// second mkdir makes the last part.
bool MakeFolder(const std::string& path, std::string* error)
{
    // An existing name counts as success whatever it is; its type, owner and mode are judged later
    // by FolderIsPrivate.
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST)
        return true;
    if (errno == ENOENT) {
        const auto slash = path.rfind('/');
        if (slash != std::string::npos && slash > 0 && MakeFolder(path.substr(0, slash), error))
            return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
    }
    SetError(error, "cannot create " + path + ": " + std::strerror(errno));
    return false;
}

// Reads the key, refusing a file that is not the user's own or that others may read.
bool ReadKey(const std::string& path, std::uint8_t key[kKeyLen], std::string* error)
{
    // Non-blocking: a FIFO planted at the name must not hang the program in open.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open " + path + ": " + std::strerror(errno));
        return false;
    }
    struct stat st {};
    // The checks use the open descriptor, not the path, so they describe the very file that is
    // read afterwards, even if the name is changed meanwhile.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok)
        SetError(error, path + " is not a regular file");
    else if (st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
        SetError(error, path + " must belong to the user and be readable by nobody else (mode 0600)");
        ok = false;
    } else if (ok && st.st_size != static_cast<off_t>(kKeyLen)) {
        SetError(error, path + " does not hold a key");
        ok = false;
    } else if (ok) {
        // A short read counts as failure, so a key that is only partly filled is never used.
        ok = read(fd, key, kKeyLen) == static_cast<ssize_t>(kKeyLen);
        if (!ok)
            SetError(error, "cannot read " + path);
    }
    close(fd);
    return ok;
}

// Creates the key file atomically: a private temporary file is filled, then linked to the name, so
// a second process racing for it finds either no file or the whole key.
bool CreateKey(const std::string& path, std::string* error)
{
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!MakeFolder(folder, error))
        return false;
    std::uint8_t key[kKeyLen];
    if (RAND_bytes(key, sizeof key) != 1) {
        SetError(error, "no random numbers for the key");
        return false;
    }
    // The temporary file sits in the key's own folder because a hard link cannot cross file
    // systems.
    std::string temp = folder + "/.key.XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        SetError(error, "cannot create a file in " + folder + ": " + std::strerror(errno));
        return false;
    }
    // The bytes are flushed to disk before the file gets its final name, so the name does not
    // appear ahead of its contents.
    bool ok = fchmod(fd, 0600) == 0 && write(fd, key, sizeof key) == static_cast<ssize_t>(sizeof key) &&
              fsync(fd) == 0;
    close(fd);
    OPENSSL_cleanse(key, sizeof key);
    // link refuses an existing name where rename would replace it. EEXIST means another process
    // was first: its key must stay, since values may already be encrypted with it.
    if (ok && link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
        SetError(error, "cannot create " + path + ": " + std::strerror(errno));
        ok = false;
    }
    // Removes just the temporary name; after a successful link the data lives on under the key's
    // name.
    unlink(temp.c_str());
    return ok;
}

// The key is read back from the file even when this call created it, so a process that lost the
// race in CreateKey works with the winner's key and not its own.
bool LoadOrCreateKey(std::uint8_t key[kKeyLen], std::string* error)
{
    const std::string path = SecretKeyPath();
    if (path.empty()) {
        SetError(error, "no private folder for the key: HOME is not set and XDG_CONFIG_HOME is not an absolute path");
        return false;
    }
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        // Only a missing file leads to a new key; another error, such as a folder that may not be
        // searched, is reported.
        if (errno != ENOENT) {
            SetError(error, "cannot reach " + path + ": " + std::strerror(errno));
            return false;
        }
        if (!CreateKey(path, error))
            return false;
    }
    return FolderIsPrivate(path.substr(0, path.rfind('/')), error) && ReadKey(path, key, error);
}

// Deleter for unique_ptr, so the OpenSSL context is freed on each way out.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// The high half of the byte comes first: 0xA7 becomes "a7", which Unhex turns back as 10 * 16 + 7
// = 167.
std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Accepts both letter cases. On a bad digit it returns false with the bytes read so far still in
// out, so callers must not use out then.
bool Unhex(std::string_view text, std::vector<std::uint8_t>& out)
{
    if (text.size() % 2 != 0)
        return false;
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return true;
}

} // namespace

std::string SecretKeyPath()
{
    const std::string home = ConfigHome();
    return home.empty() ? std::string() : home + "/tarvelle/key";
}

// substr stops at the end of the text, so a value shorter than the prefix simply compares unequal.
bool IsProtectedSecret(std::string_view stored) { return stored.substr(0, kPrefix.size()) == kPrefix; }

bool ProtectSecret(std::string_view clear, std::string& stored, std::string* error)
{
    std::uint8_t key[kKeyLen];
    if (!LoadOrCreateKey(key, error))
        return false;
    // Layout is nonce, ciphertext, tag; GCM adds no padding. An 8-character password gives 12 + 8
    // + 16 = 36 bytes, thus 72 hex digits and 77 characters with the prefix.
    std::vector<std::uint8_t> blob(kNonceLen + clear.size() + kTagLen);
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    int len = 0, total = 0;
    // The order is fixed by GCM: nonce and key, then the bound text (null output, so it is
    // authenticated but not written), then the data. The nonce must be new for each value, because
    // repeating one under the same key breaks GCM's protection.
    bool ok = ctx && RAND_bytes(blob.data(), kNonceLen) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, blob.data()) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAad.data()),
                                static_cast<int>(kAad.size())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), blob.data() + kNonceLen, &len,
                                reinterpret_cast<const unsigned char*>(clear.data()),
                                static_cast<int>(clear.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), blob.data() + kNonceLen + total, &len) == 1;
    // The tag exists only after the final step, so it is fetched last and placed behind the
    // ciphertext.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagLen),
                                   blob.data() + kNonceLen + clear.size()) == 1;
    // Wiped before the result is looked at, so success and failure both pass here.
    OPENSSL_cleanse(key, sizeof key);
    if (!ok) {
        SetError(error, "encryption failed");
        return false;
    }
    stored = std::string(kPrefix) + Hex(blob);
    return true;
}

bool UnprotectSecret(std::string_view stored, std::string& clear, std::string* error)
{
    clear.clear();
    std::vector<std::uint8_t> blob;
    // The length test also guards the subtraction below, which is unsigned and would wrap for a
    // blob shorter than nonce and tag together.
    if (!IsProtectedSecret(stored) || !Unhex(stored.substr(kPrefix.size()), blob) ||
        blob.size() < kNonceLen + kTagLen) {
        SetError(error, "not a protected value");
        return false;
    }
    std::uint8_t key[kKeyLen];
    if (!LoadOrCreateKey(key, error))
        return false;
    const std::size_t n = blob.size() - kNonceLen - kTagLen;
    std::string out(n, '\0');
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The bound text must be the same as at encryption, and the expected tag must be set before
    // the final step.
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, blob.data()) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAad.data()),
                                static_cast<int>(kAad.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                                blob.data() + kNonceLen, static_cast<int>(n)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagLen),
                                  blob.data() + kNonceLen + n) == 1;
    // Here the tag is compared. Until this succeeds the bytes in out are unverified, which is why
    // they stay in a local string and are wiped on failure.
    ok = ok && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + len, &len) == 1;
    OPENSSL_cleanse(key, sizeof key);
    if (!ok) {
        OPENSSL_cleanse(out.data(), out.size());
        SetError(error, "the protected value was changed or made with another key");
        return false;
    }
    clear = std::move(out);
    return true;
}

} // namespace tvl::settings
