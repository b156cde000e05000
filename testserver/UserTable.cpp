// Loading of the user table and its profiles, and the constant-time password check.
#include "testserver/UserTable.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Profile.h"
#include "testserver/LoginRules.h"

namespace tvl::testserver {
namespace {

// Keeps the users in a table keyed by lower-case name, each with the SHA-256 digest of the
// password and a profile. Load reads the [Users] section, adds each user with a default profile
// and then lays the keys of that user's own [User.NAME] section over it. Lookups by user name fold
// the case in the same way, so callers may pass any spelling. Account visibility builds on the
// profiles: users see their own accounts, and a manager with a non-empty group also sees those of
// users in the same group.
std::string Digest(const std::string& text) {
    std::string out(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
           reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

std::string Lower(std::string s) {
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char may have.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// An account name that can travel in a field: letters, digits and ". - _".
bool ValidAccount(const std::string& a) {
    if (a.empty() || a.size() > 32)
        return false;
    return std::all_of(a.begin(), a.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; });
}

// A user name that can travel in a login and stand in a section name: no field separator, no '=',
// no control character or line break, at most 64 bytes.
bool ValidUserName(const std::string& u) {
    if (u.empty() || u.size() > 64)
        return false;
    // Bytes from 0x80 up pass, so UTF-8 names are accepted; as plain signed char they would count
    // as below 0x20.
    return std::none_of(u.begin(), u.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '~' || c == '='; });
}

// Other text, an empty value included, counts as false.
bool Flag(const std::string& v) { return v == "1" || Lower(v) == "true" || Lower(v) == "yes"; }

// "NAME" or "NAME:type" or "NAME:type:buying power" or with a fourth part of letters: "B" for the
// back-office group, "G" for gross-exposure margining, "V" for an order value limit, "L" for a
// locate before every short sale, "O" for options whose open or close the trader chooses, "R" for a
// loss limit the workstation watches on the day's total profit; a fifth
// part names the account's currency ("NAME:C:100000::EUR").
bool ParseAccount(const std::string& text, AccountProfile& a) {
    // Empty parts are kept, so positions stay fixed: "NAME:C:100000::EUR" gives five parts, the
    // fourth empty and the fifth "EUR".
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    // Starts from the defaults, so a part that is left out or empty keeps the default and nothing
    // remains from an earlier use of a.
    a = AccountProfile{};
    a.Name = parts[0];
    if (!ValidAccount(a.Name))
        return false;
    if (parts.size() > 1 && !parts[1].empty()) {
        const char t = static_cast<char>(std::toupper(static_cast<unsigned char>(parts[1][0])));
        // One letter in either case: "m" is stored as 'M', while "MC" is refused.
        if (parts[1].size() != 1 || std::string("MCFX").find(t) == std::string::npos)
            return false;
        a.Type = t;
    }
    if (parts.size() > 2 && !parts[2].empty()) {
        char* end = nullptr;
        a.BuyingPower = std::strtod(parts[2].c_str(), &end);
        // The number must fill the whole part, so "100k" is refused, as is an amount below 0 or
        // above 1e12.
        if (end == nullptr || *end != '\0' || a.BuyingPower < 0 || a.BuyingPower > 1e12)
            return false;
    }
    if (parts.size() > 3) {
        const std::string letters = Upper(parts[3]);
        if (letters.find_first_not_of("BGLVSAOR") != std::string::npos)
            return false;
        a.BackOffice = letters.find('B') != std::string::npos;
        a.GrossExposure = letters.find('G') != std::string::npos;
        a.ValueLimited = letters.find('V') != std::string::npos;
        a.Locates = letters.find('L') != std::string::npos;
        a.ChoosesOpenClose = letters.find('O') != std::string::npos;
        a.LossWatched = letters.find('R') != std::string::npos;
        // 'S' gives rule 2 and 'A' gives rule 1; when both letters are present, 'S' wins.
        a.ShortRule = letters.find('S') != std::string::npos ? 2 : letters.find('A') != std::string::npos ? 1 : 0;
    }
    if (parts.size() > 4 && !parts[4].empty()) {
        const std::string& cur = parts[4];
        // Unlike the letters of the fourth part, the currency is not folded: "EUR" passes and
        // "eur" is refused.
        if (cur.size() != 3 || !std::all_of(cur.begin(), cur.end(), [](unsigned char ch) { return ch >= 'A' && ch <= 'Z'; }))
            return false;
        a.Currency = cur;
    }
    return true;
}

}  // namespace

bool UserProfile::HasAccount(const std::string& acct) const {
    // Account names are compared exactly, case included, unlike user names.
    return std::any_of(Accounts.begin(), Accounts.end(), [&](const AccountProfile& a) { return a.Name == acct; });
}

UserProfile UserTable::DefaultProfile(const std::string& user) {
    UserProfile p;
    p.Name = user;
    p.Features = AllFeatures();
    p.ProfileName = user;
    p.Email = Lower(user) + "@example.com";
    p.City = "Springfield";
    p.State = "IL";
    p.Country = "United States";
    if (Lower(user) == "demo") {
        p.Accounts = {
            // The margin account is held to its margin (its equity against the margin of what it
            // holds); the cash account refuses a sale of shares it does not hold.
            {.Name = "DEMO-MARGIN", .Type = 'M', .BuyingPower = 1000000.0, .GrossExposure = true},
            {.Name = "DEMO-CASH", .Type = 'C', .BuyingPower = 250000.0, .ShortRule = 2},
            {"DEMO-FUT", 'F', 500000.0, false},
            {"DEMO-FX", 'X', 500000.0, true},
        };
    } else {
        p.Accounts = {{Upper(user) + "-1", 'M', 1000000.0, false}};
    }
    return p;
}

UserTable UserTable::Default() {
    UserTable t;
    t.Add("demo", "demo");
    return t;
}

bool UserTable::Load(const std::string& file, std::string* error) {
    std::error_code ec;
    // The overload with an error code reports a path that cannot be examined as false instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error)
            *error = "user file not found: " + file;
        return false;
    }
    // Reached only once the file is known to exist, so a wrong path leaves the present users in
    // place. A later failure returns with the table holding just the users added up to then.
    users_.clear();
    for (const auto& [user, password] : GetPrivateProfileSection("Users", file.c_str())) {
        // An entry with no name or no password is skipped and does not fail the load.
        if (user.empty() || password.empty())
            continue;
        if (!ValidUserName(user)) {
            if (error)
                *error = "bad user name in [Users] of " + file + " (no '~', '=' or control characters)";
            return false;
        }
        // The user must be in the table before SetProfile below, which ignores names it does not
        // find.
        Add(user, password);
        const std::string section = "User." + user;
        // Keys missing from the user's section keep these default values.
        UserProfile p = DefaultProfile(user);
        bool any = false;
        // This flag and the commission schedule are gathered here and applied after the loop, so
        // the order of the keys in the section does not matter; "accounts" may follow
        // "commschedule".
        bool encryptedCs = false;
        std::string commSchedule;
        for (const auto& [key, value] : GetPrivateProfileSection(section.c_str(), file.c_str())) {
            any = true;
            const std::string k = Lower(key);
            if (k == "accounts") {
                // The listed accounts replace the default ones, so a key with an empty value
                // leaves the user with none.
                p.Accounts.clear();
                std::size_t start = 0;
                // "A:M, B:C" gives the items "A:M" and "B:C" once blanks are trimmed. With <= a
                // trailing comma leads to one last empty item, which is skipped.
                while (start <= value.size()) {
                    const std::size_t comma = value.find(',', start);
                    std::string item = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                    item.erase(0, item.find_first_not_of(' '));
                    item.erase(item.find_last_not_of(' ') + 1);
                    AccountProfile a;
                    if (!item.empty()) {
                        if (!ParseAccount(item, a)) {
                            if (error)
                                *error = "bad account \"" + item + "\" in [" + section + "] of " + file;
                            return false;
                        }
                        p.Accounts.push_back(a);
                    }
                    if (comma == std::string::npos)
                        break;
                    start = comma + 1;
                }
            } else if (k.size() == 9 && k.rfind("features", 0) == 0 && k[8] >= '1' && k[8] <= '8') {
                // The digit counts from 1 and the index from 0: "features3" with 0x10 sets
                // Features[2] to 16. Base 0 takes decimal, 0x for hexadecimal and a leading 0 for
                // octal.
                p.Features[static_cast<std::size_t>(k[8] - '1')] = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
            } else if (k.size() == 12 && k.rfind("entitlement", 0) == 0 && k[11] >= '1' && k[11] <= '4') {
                p.Entitlement[static_cast<std::size_t>(k[11] - '1')] =
                    static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
            } else if (k == "features") {
                // Sets the same word as "features1"; if both are given, the one read later wins.
                p.Features[0] = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
            } else if (k == "symbollimit") {
                // atoi turns text that does not start with a number into 0.
                p.SymbolLimit = std::atoi(value.c_str());
            } else if (k == "regionflags") {
                p.RegionFlags = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
            } else if (k == "profilename") {
                p.ProfileName = value;
            } else if (k == "email") {
                p.Email = value;
            } else if (k == "city") {
                p.City = value;
            } else if (k == "state") {
                p.State = value;
            } else if (k == "country") {
                p.Country = value;
            } else if (k == "litemode" && value.size() == 1) {
                p.LiteMode = value[0];
            } else if (k == "stationtype" && value.size() == 1) {
                p.StationType = value[0];
            } else if (k == "laterstationtype" && value.size() == 1) {
                p.LaterStationType = value[0];
            } else if (k == "group") {
                p.Group = value;
            } else if (k == "mustchange") {
                p.MustChange = Flag(value);
            } else if (k == "serverstop") {
                p.ServerStop = Flag(value);
            } else if (k == "desk") {
                p.Desk = Flag(value);
            } else if (k == "chooseconnections") {
                p.ChooseConnections = Flag(value);
            } else if (k == "encryptedorderserver") {
                encryptedCs = Flag(value);
            } else if (k == "commschedule") {
                commSchedule = value;
            }
        }
        // The user's accounts name one of the listed commission schedules (a user key, so that
        // other users' figures stay as they were).
        for (AccountProfile& a : p.Accounts)
            a.CommName = commSchedule;
        // Without a section the profile made by Add stands as it is. Otherwise ChooseConnections
        // decides bit 0x800000 both ways, whatever "features2" said, whereas the encrypted order
        // server only adds its bit and never clears one set by "features4".
        if (any) {
            if (p.ChooseConnections)
                p.Features[1] |= 0x800000u;
            else
                p.Features[1] &= ~0x800000u;
            // The order server the director names is then reached in the encrypted band as well.
            if (encryptedCs)
                p.Features[3] |= 0x2u;
            SetProfile(user, std::move(p));
        }
    }
    if (users_.empty()) {
        if (error)
            *error = "no user in [Users] of " + file;
        return false;
    }
    return true;
}

// A name that differs only in case is the same entry, so a second Add replaces both the password
// and the profile. The profile's Name keeps the spelling given here.
void UserTable::Add(const std::string& user, const std::string& password) {
    Entry& e = users_[Lower(user)];
    e.digest = Digest(password);
    e.profile = DefaultProfile(user);
}

void UserTable::SetProfile(const std::string& user, UserProfile profile) {
    auto it = users_.find(Lower(user));
    if (it != users_.end())
        it->second.profile = std::move(profile);
}

bool UserTable::Check(const std::string& user, const std::string& password) const {
    // Hashing first makes both sides 32 bytes, so the comparison below does not depend on the
    // password's length.
    const std::string given = Digest(password);
    auto it = users_.find(Lower(user));
    // An unknown user is compared against a digest too, so both refusals take the same time.
    static const std::string kNobody = Digest(std::string("\x01nobody", 7));
    const std::string& want = it != users_.end() ? it->second.digest : kNobody;
    const bool same = CRYPTO_memcmp(given.data(), want.data(), given.size()) == 0;
    // The lookup has to have succeeded as well, so a match with the filler digest never lets an
    // unknown user in.
    return same && it != users_.end();
}

bool UserTable::Has(const std::string& user) const { return users_.count(Lower(user)) != 0; }

// The pointer leads into the table and is not a copy: SetProfile changes what it shows, and Load,
// which clears the table, makes it invalid.
const UserProfile* UserTable::Profile(const std::string& user) const {
    auto it = users_.find(Lower(user));
    return it == users_.end() ? nullptr : &it->second.profile;
}

bool UserTable::ChangePassword(const std::string& user, const std::string& password) {
    auto it = users_.find(Lower(user));
    if (it == users_.end())
        return false;
    it->second.digest = Digest(password);
    // The new password also meets a pending demand to change it, so the flag is cleared in the
    // same step.
    it->second.profile.MustChange = false;
    return true;
}

// These are the table's keys, so they come in lower case whatever the file's spelling.
std::vector<std::string> UserTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, e] : users_)
        names.push_back(name);
    return names;
}

// When several users hold the account, the first in table order is returned; when nobody does, the
// result is empty.
std::string UserTable::OwnerOf(const std::string& acct) const {
    for (const auto& [name, e] : users_)
        if (e.profile.HasAccount(acct))
            return name;
    return {};
}

bool UserTable::MaySee(const std::string& user, const std::string& acct) const {
    const UserProfile* p = Profile(user);
    if (p == nullptr)
        return false;
    if (p->HasAccount(acct))
        return true;
    // Without the test for an empty group, a manager with no group would match each user who has
    // none either.
    if (!p->IsManager() || p->Group.empty())
        return false;
    // An account nobody holds gives an empty owner name, for which Load makes no entry, so the
    // answer is no. For a shared account only the group of the owner found first counts.
    const UserProfile* owner = Profile(OwnerOf(acct));
    return owner != nullptr && owner->Group == p->Group;
}

// The user's own accounts come first, then those of the group. The pointers lead into the stored
// profiles, so they must not be kept across a SetProfile, Add or Load.
std::vector<const AccountProfile*> UserTable::VisibleAccounts(const std::string& user) const {
    std::vector<const AccountProfile*> out;
    const UserProfile* p = Profile(user);
    if (p == nullptr)
        return out;
    for (const AccountProfile& a : p->Accounts)
        out.push_back(&a);
    if (!p->IsManager() || p->Group.empty())
        return out;
    // The user's own entry is passed over by its lower-case key, and an account the user holds
    // jointly with a group member is not listed again.
    for (const auto& [name, e] : users_)
        if (name != Lower(user) && e.profile.Group == p->Group)
            for (const AccountProfile& a : e.profile.Accounts)
                if (!p->HasAccount(a.Name))
                    out.push_back(&a);
    return out;
}

}  // namespace tvl::testserver
