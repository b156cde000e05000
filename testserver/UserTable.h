// The traders the test server accepts: [Users] of an INI file ("name=password") and, per user, an
// optional [User.name] section with the station's profile; a password check whose time does not
// depend on the guess, and password changes kept in memory only.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tvl::testserver {

struct AccountProfile {
    std::string Name;
    char Type = 'M';           // 'M' margin, 'C' cash, 'F' futures, 'X' forex
    double BuyingPower = 0.0;  // 0: none given
    bool BackOffice = false;   // member of the back-office group
    bool GrossExposure = false;  // held to its gross exposure, leveraged funds at their own margin
    bool ValueLimited = false;   // an equity risk item holds one order to a tenth of its buying power
    bool Locates = false;        // a short sale needs a locate before it is sent
    bool ChoosesOpenClose = false; // the trader chooses open or close on option orders (Flags2 0x200)
    int ShortRule = 0;           // short-sale position rule: 0 none, 1 asks (letter A), 2 strict (letter S)
    bool LossWatched = false;    // the workstation holds the day's total profit to the loss limit, whose breach
                                 // stops the account (letter R)
    std::string CommName{};      // the commission schedule its account record names; none by default
    std::string Currency = "USD"; // the currency the account is kept in (three capital letters)
};

struct UserProfile {
    std::string Name;  // as written in [Users]
    // The trader's profile the station configuration carries; an empty value makes it incomplete.
    std::string ProfileName, Email, City, State, Country;
    std::vector<AccountProfile> Accounts;
    std::array<std::uint32_t, 8> Features{};  // Features, Features2 ... Features8
    // The four entitlement words of the login reply and the station configuration ([Users] keys
    // entitlement1 to entitlement4). Every bit by default: word 1's 0x20 with 0x1 lets the trader
    // use automation, word 3's 0x8 take market data through it.
    std::array<std::uint32_t, 4> Entitlement{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    // The station's region bits (bit 0x8: good-till dates and the region's own venue).
    std::uint32_t RegionFlags = 0;
    // The number of different symbols the station may have quoted at once (Features bit 27 turns
    // the limit on); 0 sends none.
    int SymbolLimit = 0;
    char StationType = 'T';
    // The station's market mode character, sent in the station configuration (0: none).
    char LiteMode = 0;
    // For tests of a reconnect: the station type of every login after the first (0: unchanged).
    char LaterStationType = 0;
    // The desk the trader belongs to; a manager station ('M' or 'S') sees every account of its desk.
    std::string Group;
    bool MustChange = false;         // the first login must set a new password
    bool ChooseConnections = false;  // the trader may choose the servers (Features2 bit 0x800000)
    // The server holds stop orders itself: the accepted login says so (Flags bit 0x1), and the
    // workstation then offers the server's stop types.
    bool ServerStop = false;
    // The station works with a trading desk: the destination list holds the desk's venue.
    bool Desk = false;

    bool HasAccount(const std::string& acct) const;
    bool IsManager() const { return StationType == 'M' || StationType == 'S'; }
};

class UserTable {
public:
    // The table without a file: the one user "demo" with the password "demo" and the demo profile.
    static UserTable Default();
    // Reads [Users] and the [User.name] sections of file; false (error set) when the file cannot
    // be read or names no user.
    bool Load(const std::string& file, std::string* error);

    // Adds (or replaces) a user with the default profile of its name.
    void Add(const std::string& user, const std::string& password);
    void SetProfile(const std::string& user, UserProfile profile);
    // True only for a known user whose password equals the one given. The comparison runs over
    // digests of equal length, so its time says nothing about the password.
    bool Check(const std::string& user, const std::string& password) const;
    bool Has(const std::string& user) const;
    // The user's profile; null for an unknown user.
    const UserProfile* Profile(const std::string& user) const;
    // Replaces the user's password (in memory only); false for an unknown user.
    bool ChangePassword(const std::string& user, const std::string& password);
    // The account's owner (lower-case user name); empty when no profile lists it.
    std::string OwnerOf(const std::string& acct) const;
    // Whether the user may see and trade the account: one of its own, or, for a manager station,
    // one of a trader of the same desk.
    bool MaySee(const std::string& user, const std::string& acct) const;
    // The accounts the user may see: its own, then (for a manager) those of its desk's traders.
    std::vector<const AccountProfile*> VisibleAccounts(const std::string& user) const;
    std::size_t size() const { return users_.size(); }
    // Every user name, lower-case.
    std::vector<std::string> Names() const;

    // The profile a user gets without a [User.name] section: for "demo" a margin account with buying
    // power, a cash, a futures and a forex account, one in the back-office group; for anyone else
    // one margin account named after the user. The features are AllFeatures(); the profile is
    // complete (name, e-mail, city, state, country), so Zari asks for none after the login.
    static UserProfile DefaultProfile(const std::string& user);

private:
    struct Entry {
        std::string digest;  // SHA-256 of the password
        UserProfile profile;
    };
    // User name (case-insensitive, kept lower-case) to its entry.
    std::map<std::string, Entry> users_;
};

}  // namespace tvl::testserver
