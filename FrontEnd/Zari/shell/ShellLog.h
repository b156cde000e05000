// The workstation's day log ("$TvlLog.txt"): time-stamped lines in UTF-16LE, one process-wide lock,
// every line flushed; a log begun on another day is deleted and started anew.
#pragma once
#include <cstdio>
#include <string>

class CShellLog {
public:
    CShellLog() = default;
    ~CShellLog();
    CShellLog(const CShellLog&) = delete;
    CShellLog& operator=(const CShellLog&) = delete;

    // Opens the log of `fileName` for appending (deleting it first when its first line is not
    // today's date line) and writes the date line and the command line. The command line must
    // already have its password masked (MaskCommandLinePassword). Nothing happens with `noLog`.
    void Open(const std::string& fileName, const std::string& commandLine, bool noLog);
    // Appends "[hh:mm:ss] text\n"; nothing while no log is open. Safe from any thread.
    void Write(const std::string& text);
    bool IsOpen() const;
    void Close();

    // The first line of a log, decoded, at most 511 characters; empty when unreadable.
    static std::string ReadFirstLine(const std::string& path);
    // The date ("YYYYMMDD") that a first line names by its last 8 characters, read as mm/dd/yy by
    // position alone; empty when the line is not 8 characters or longer.
    static std::string DateOfFirstLine(const std::string& line);
    // The encoded bytes of one line as it is stored (UTF-16LE, every "\n" as CR LF).
    static std::string EncodeLine(const std::string& timeText, const std::string& text);

private:
    std::FILE* m_pFile = nullptr;
    bool m_bToldNotOpen = false;
};

// "hhmmss" taken from the last six digits of a "%Y%m%d%H%M%S" text, with colons between the pairs.
std::string FormatTimeText(const std::string& dateTime);

// Joins the program's arguments into one command line (arguments holding blanks are quoted) with
// the value of every "Password:" switch (with or without "/" or "-", in any case) shown as asterisks.
std::string MaskedCommandLine(int argc, const char* const* argv);
