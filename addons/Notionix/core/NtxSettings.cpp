// The files are read and written with the profile functions of the settings file class; the
// sequence lock is an advisory lock on a file beside ntx.ini, held only while a number is taken.
#include "addons/Notionix/core/NtxSettings.h"

#include "addons/shared/VbText.h"
#include "addons/shared/clsIniFile.h"
#include "platform/core/Paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace tvl::notionix {

using addons::clsIniFile;

// Reads and rewrites ntx.ini and the two account lists. Read and Write set up a new clsIniFile for
// each key, so no section or key carries over between calls. LoadIni and TakeSequence both touch
// the day and number under "Sequence", and each holds a SequenceLock on the same lock file while
// it does. LoadIni turns texts into typed values and leaves an optional unset where the text is no
// number, while the dialog pair moves the raw texts. The list readers go through Lines, and those
// that need fields through Split.
std::string IniPath() { return tvl::MapPathAbsolute(".\\ntx.ini"); }
std::string CommAccountsPath() { return tvl::MapPathAbsolute(".\\ntx_accounts.txt"); }
std::string ExecAccountsPath() { return tvl::MapPathAbsolute(".\\ntx_exec_accounts.txt"); }

namespace {
std::string Read(const std::string& path, const char* section, const char* key) {
    clsIniFile ini;
    ini.Path = path;
    ini.Section = section;
    ini.Key = key;
    return ini.Value();
}
void Write(const std::string& path, const char* section, const char* key, const std::string& v) {
    clsIniFile ini;
    ini.Path = path;
    ini.Section = section;
    ini.Key = key;
    ini.SetValue(v);
}
std::optional<std::int32_t> Long(const std::string& v) { return addons::StrictLong(v); }
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}
// getline yields nothing after a final comma, so that empty field is added by hand: "C1,0.01,"
// gives three fields, the last one empty. An empty line gives no fields, which ReadComm relies on.
// There is no quoting, so a comma inside a value would split it.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string f;
    while (std::getline(ss, f, ','))
        out.push_back(f);
    if (!line.empty() && line.back() == ',')
        out.emplace_back();
    return out;
}
// Opened as binary with one trailing "\r" removed, so both line endings read alike. False means
// the file could not be opened; an empty file gives true and no lines.
bool Lines(const std::string& path, std::vector<std::string>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return true;
}

// Holds the sequence lock for its life.
class SequenceLock {
public:
    // LOCK_EX waits until the present holder lets go. The lock belongs to this one opening of the
    // file, so it also keeps apart two windows of one process; for the same reason, a second
    // SequenceLock on the same path inside the life of the first would wait forever.
    explicit SequenceLock(const std::string& iniPath) : fd_(::open((iniPath + ".lock").c_str(), O_RDWR | O_CREAT, 0600)) {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_EX);
    }
    ~SequenceLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    // A copy would unlock and close the same descriptor a second time.
    SequenceLock(const SequenceLock&) = delete;
    SequenceLock& operator=(const SequenceLock&) = delete;

private:
    int fd_;
};
} // namespace

NtxIni LoadIni(const std::string& today, const std::string& path) {
    NtxIni out;
    {
        // The lock spans the date check and both writes; otherwise a window starting on a new day
        // could set the number back to 1 after another had already taken it. The number is only
        // looked at here, and TakeSequence is what advances it.
        SequenceLock lock(path);
        if (Read(path, "Sequence", "CurDate") != today) {
            Write(path, "Sequence", "CurDate", today);
            Write(path, "Sequence", "SeqNum", "1");
            out.seqNum = 1;
        } else {
            out.seqNum = Long(Read(path, "Sequence", "SeqNum"));
        }
    }
    // Only an empty fee is replaced; other text passes unchecked, and DollarProgress::Start
    // refuses it for a sell if it is not a number.
    out.secFee = Read(path, "Fees", "SEC");
    if (out.secFee.empty())
        out.secFee = kDesignSecFee;
    // The text is kept as stored, not reformatted; the number test only decides whether the field
    // is set.
    for (auto [key, field] : {std::pair{"DefaultComm", &out.defaultComm}, {"DefaultMinComm", &out.defaultMinComm}}) {
        const std::string v = Read(path, "Fees", key);
        if (addons::StrictNumber(v))
            *field = v;
    }
    out.defaultExecAcct = Read(path, "ExecAcct", "Default");
    out.buyMethod = Long(Read(path, "Quantity", "CalcMethod"));
    out.sellMethod = Long(Read(path, "Quantity", "SellCalcMethod"));
    // A number other than 1 gives false, which stays distinct from unset; sideEnabled below has no
    // such third state, so a missing value there means false.
    if (const auto v = addons::StrictNumber(Read(path, "Order", "NOW")))
        out.arcaNow = *v == 1;
    if (const auto v = addons::StrictNumber(Read(path, "Order", "ConvNyOdd")))
        out.nyToDay = *v == 1;
    const auto side = addons::StrictNumber(Read(path, "EnabledFields", "Side"));
    out.sideEnabled = side && *side == 1;
    return out;
}

// With 7 stored for today it returns 7 and stores 8; with 9999 it returns 9999 and stores 1. On a
// new day, or when the stored text is no number or lies outside 1 to 9999, it returns 1 and stores
// 2.
std::int32_t TakeSequence(const std::string& today, const std::string& path) {
    SequenceLock lock(path);
    std::int32_t n = 1;
    if (Read(path, "Sequence", "CurDate") == today) {
        n = Long(Read(path, "Sequence", "SeqNum")).value_or(1);
        if (n < 1 || n > 9999)
            n = 1;
    } else {
        Write(path, "Sequence", "CurDate", today);
    }
    Write(path, "Sequence", "SeqNum", std::to_string(n >= 9999 ? 1 : n + 1));
    return n;
}

CommFields ReadComm(const std::string& account, const std::string& defaultComm, const std::string& defaultMin,
                    const std::string& path) {
    CommFields out;
    std::vector<std::string> lines;
    if (!Lines(path, lines)) {
        out.error = "There was a problem reading the commission schedule file.\nErr: 53 - File not found";
        return out;
    }
    for (const auto& line : lines) {
        const auto f = Split(line);
        // An empty line ends the search: the defaults stand if an earlier line was passed, and
        // otherwise set stays false.
        if (f.empty())
            return out;
        if (f[0] == account) {
            // A matching line with too few fields also ends the search with whatever is held so
            // far.
            if (f.size() < 3)
                return out;
            out.comm = f[1];
            out.min = f[2];
            out.set = true;
            return out;
        }
        // Each line that does not match sets the defaults, and a later match overwrites them; a
        // file with no lines therefore leaves set false.
        out.comm = defaultComm;
        out.min = defaultMin;
        out.set = true;
    }
    return out;
}

std::vector<std::string> ReadExecAccts(std::string* error, const std::string& path) {
    std::vector<std::string> lines;
    if (!Lines(path, lines)) {
        if (error)
            *error = "There was a problem reading the execution account file.\nErr: 53 - File not found";
        return {};
    }
    // Blank lines stay in the result as empty texts, unlike in ReadExecList.
    for (auto& l : lines)
        l = Trim(l);
    return lines;
}

std::vector<CommLine> ReadCommList(const std::string& path) {
    std::vector<std::string> lines;
    Lines(path, lines);
    std::vector<CommLine> out;
    for (const auto& l : lines) {
        const auto f = Split(l);
        // Two fields are enough here and the minimum is then empty, whereas ReadComm wants three.
        if (f.size() >= 2)
            out.push_back({f[0], f[1], f.size() > 2 ? f[2] : std::string()});
    }
    return out;
}

std::vector<std::string> ReadExecList(const std::string& path) {
    std::vector<std::string> lines, out;
    Lines(path, lines);
    for (const auto& l : lines)
        if (auto t = Trim(l); !t.empty())
            out.push_back(t);
    return out;
}

// Both commas are written even for an empty minimum, so the line reads back as three fields and
// ReadComm accepts it.
bool WriteCommList(const std::vector<CommLine>& lines, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines)
        out << l.account << ',' << l.comm << ',' << l.min << "\r\n";
    return bool(out);
}

bool WriteExecList(const std::vector<std::string>& accounts, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& a : accounts)
        out << a << "\r\n";
    return bool(out);
}

// No defaults are filled in: a missing fee stays empty here, where LoadIni would use
// kDesignSecFee.
NtxDialogValues ReadDialogValues(const std::string& path) {
    NtxDialogValues v;
    v.defaultExecAcct = Read(path, "ExecAcct", "Default");
    v.secFee = Read(path, "Fees", "SEC");
    v.defaultComm = Read(path, "Fees", "DefaultComm");
    v.defaultMinComm = Read(path, "Fees", "DefaultMinComm");
    v.calcMethod = Read(path, "Quantity", "CalcMethod");
    v.sellCalcMethod = Read(path, "Quantity", "SellCalcMethod");
    v.now = Read(path, "Order", "NOW");
    v.convNyOdd = Read(path, "Order", "ConvNyOdd");
    v.symbol = Read(path, "EnabledFields", "Symbol");
    v.side = Read(path, "EnabledFields", "Side");
    return v;
}

// The sections and keys must match those of ReadDialogValues. None belongs to "Sequence", so
// saving the dialog leaves the order number alone.
void WriteDialogValues(const NtxDialogValues& v, const std::string& path) {
    Write(path, "ExecAcct", "Default", v.defaultExecAcct);
    Write(path, "Fees", "SEC", v.secFee);
    Write(path, "Fees", "DefaultComm", v.defaultComm);
    Write(path, "Fees", "DefaultMinComm", v.defaultMinComm);
    Write(path, "Quantity", "CalcMethod", v.calcMethod);
    Write(path, "Quantity", "SellCalcMethod", v.sellCalcMethod);
    Write(path, "Order", "NOW", v.now);
    Write(path, "Order", "ConvNyOdd", v.convNyOdd);
    Write(path, "EnabledFields", "Symbol", v.symbol);
    Write(path, "EnabledFields", "Side", v.side);
}

} // namespace tvl::notionix
