// CLogFile: appends whole text lines to one dated log file, serialised by a lock so that several
// threads of one process can share the log without their lines interleaving.
#pragma once
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

class CLogFile {
public:
    CLogFile() = default;
    virtual ~CLogFile();
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    // Opens the log for appending. A folder (may be null) replaces "..\Log\"; a non-empty file name
    // replaces the whole path. The date in the name is fixed here: there is no rollover at midnight.
    // A missing folder is not created and makes Init fail.
    bool Init(const char* name, const char* folder = nullptr, const char* fileName = nullptr);

    // Formats printf-style and appends one line; false when the log is not open.
    bool Write(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Appends the text as one line, unformatted.
    bool Write(const std::string& text);
    // The run-time library's flush result (0, or EOF on failure or when nothing is open).
    int Flush();

    // The path Init opened (already mapped to this file system).
    const std::string& GetPath() const { return m_strPath; }

    // Lines are the bare text with no name/time prefix.
    bool m_bPlainLines = false;
    // The prefix carries ":<milliseconds of the tick count modulo 1000>" after the time.
    bool m_bTickCount = false;

    // The parts of a line, exposed so their forms can be checked on their own.
    // "%Y%b%d" with English month names, e.g. 2026Dec19.
    static std::string FileDate(const std::tm& local);
    // The C run time's "%c" in its default locale: MM/DD/YY HH:MM:SS.
    static std::string LineTime(const std::tm& local);
    std::string BuildLine(const std::string& text, const std::tm& local, unsigned tickMs) const;

private:
    bool WriteLine(const std::string& text);

    std::string m_strName;
    std::string m_strPath;
    std::string m_strFolder = "..\\Log\\";
    std::mutex m_lock;
    std::FILE* m_pFile = nullptr;
};
