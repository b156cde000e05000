// ntx.ini and the two account lists in the program's folder: what the order window reads at start
// and after the settings dialog, the order sequence shared by every window, and the files' rewrite.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvl::notionix {

std::string IniPath();              // ntx.ini
std::string CommAccountsPath();     // ntx_accounts.txt
std::string ExecAccountsPath();     // ntx_exec_accounts.txt

// The SEC fee used when ntx.ini holds none.
inline constexpr const char* kDesignSecFee = "41.80";

struct NtxIni {
    std::optional<std::int32_t> seqNum;  // none when "SeqNum" is not a number
    std::string secFee;
    std::optional<std::string> defaultComm, defaultMinComm;  // set when numeric
    std::string defaultExecAcct;
    std::optional<std::int32_t> buyMethod, sellMethod;        // set when numeric
    std::optional<bool> arcaNow, nyToDay;                     // set when numeric
    bool sideEnabled = false;
};

// Reads ntx.ini; on a new day (or the first start) it starts the order sequence at 1.
NtxIni LoadIni(const std::string& today, const std::string& path = IniPath());

// Takes the next order sequence number for today and stores the one after it (after 9999 comes
// 1), under a lock that every window of the program honours, so two windows never share a number.
std::int32_t TakeSequence(const std::string& today, const std::string& path = IniPath());

// One line of the commission schedule, the texts as entered.
struct CommLine {
    std::string account, comm, min;
};

// The schedule's commission and minimum for the account; defaults when no line names it. error
// is set (and the fields stay as far as they were read) when the file could not be read.
struct CommFields {
    bool set = false;  // false: the fields keep what they show
    std::string comm, min;
    std::string error;
};
CommFields ReadComm(const std::string& account, const std::string& defaultComm, const std::string& defaultMin,
                    const std::string& path = CommAccountsPath());

// The lines of the execution account file, trimmed, in file order; error set when unreadable.
std::vector<std::string> ReadExecAccts(std::string* error, const std::string& path = ExecAccountsPath());

// The settings dialog's lists: schedule lines with at least two fields, non-empty accounts.
std::vector<CommLine> ReadCommList(const std::string& path = CommAccountsPath());
std::vector<std::string> ReadExecList(const std::string& path = ExecAccountsPath());
bool WriteCommList(const std::vector<CommLine>& lines, const std::string& path = CommAccountsPath());
bool WriteExecList(const std::vector<std::string>& accounts, const std::string& path = ExecAccountsPath());

// The settings dialog's values, read as stored and written as typed.
struct NtxDialogValues {
    std::string defaultExecAcct, secFee, defaultComm, defaultMinComm;
    std::string calcMethod, sellCalcMethod;   // "1", "0" or what is stored
    std::string now, convNyOdd, symbol, side; // likewise
};
NtxDialogValues ReadDialogValues(const std::string& path = IniPath());
void WriteDialogValues(const NtxDialogValues& v, const std::string& path = IniPath());

} // namespace tvl::notionix
