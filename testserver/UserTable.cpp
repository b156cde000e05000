// Loading of the user table and the constant-time password check.
#include "testserver/UserTable.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/core/Profile.h"

namespace tvl::testserver {
namespace {

std::string Digest(const std::string& text) {
    std::string out(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
           reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

UserTable UserTable::Default() {
    UserTable t;
    t.Add("demo", "demo");
    return t;
}

bool UserTable::Load(const std::string& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error)
            *error = "user file not found: " + file;
        return false;
    }
    users_.clear();
    for (const auto& [user, password] : GetPrivateProfileSection("Users", file.c_str())) {
        if (!user.empty() && !password.empty())
            Add(user, password);
    }
    if (users_.empty()) {
        if (error)
            *error = "no user in [Users] of " + file;
        return false;
    }
    return true;
}

void UserTable::Add(const std::string& user, const std::string& password) {
    users_[Lower(user)] = Digest(password);
}

bool UserTable::Check(const std::string& user, const std::string& password) const {
    const std::string given = Digest(password);
    auto it = users_.find(Lower(user));
    // An unknown user is compared against a digest too, so both refusals take the same time.
    static const std::string kNobody = Digest(std::string("\x01nobody", 7));
    const std::string& want = it != users_.end() ? it->second : kNobody;
    const bool same = CRYPTO_memcmp(given.data(), want.data(), given.size()) == 0;
    return same && it != users_.end();
}

}  // namespace tvl::testserver
