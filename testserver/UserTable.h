// The traders the test server accepts, read from [Users] of an INI file ("name=password"), and a
// password check whose time does not depend on the guess.
#pragma once
#include <map>
#include <string>

namespace tvl::testserver {

class UserTable {
public:
    // The table without a file: the one user "demo" with the password "demo".
    static UserTable Default();
    // Reads [Users] of file; false (error set) when the file cannot be read or names no user.
    bool Load(const std::string& file, std::string* error);

    void Add(const std::string& user, const std::string& password);
    // True only for a known user whose password equals the one given. The comparison runs over
    // digests of equal length, so its time says nothing about the password.
    bool Check(const std::string& user, const std::string& password) const;
    std::size_t size() const { return users_.size(); }

private:
    // User name (case-insensitive, kept lower-case) to the SHA-256 digest of the password.
    std::map<std::string, std::string> users_;
};

}  // namespace tvl::testserver
