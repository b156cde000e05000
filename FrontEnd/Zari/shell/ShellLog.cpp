// The day log: the first line decides the day the file belongs to; each start appends its date and
// command line; lines are written whole under one lock and flushed at once.
#include "FrontEnd/Zari/shell/ShellLog.h"

#include "FrontEnd/Zari/cache/TextFile.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeOpen.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One lock for every writer of the process, held from taking the time to the end of the flush.
std::mutex& LogLock()
{
    static std::mutex lock;
    return lock;
}

std::tm LocalNow()
{
    std::time_t t = tvl::CurrentClock().WallTime();
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string StrTime(const char* fmt, const std::tm& tm)
{
    char buf[64];
    std::size_t n = std::strftime(buf, sizeof buf, fmt, &tm);
    return std::string(buf, n);
}

constexpr std::size_t kMaxFirstLine = 511;

} // namespace

std::string FormatTimeText(const std::string& dateTime)
{
    std::string six = dateTime.size() > 6 ? dateTime.substr(dateTime.size() - 6) : dateTime;
    if (six.size() < 6)
        return six;
    return six.substr(0, 2) + ":" + six.substr(2, 2) + ":" + six.substr(4, 2);
}

std::string MaskedCommandLine(int argc, const char* const* argv)
{
    static const char kSwitch[] = "Password:";
    std::string out;
    for (int i = 0; i < argc; ++i) {
        std::string a = argv[i] ? argv[i] : "";
        std::size_t start = (!a.empty() && (a[0] == '/' || a[0] == '-')) ? 1 : 0;
        if (i > 0 && strncasecmp(a.c_str() + start, kSwitch, sizeof kSwitch - 1) == 0) {
            std::size_t valueAt = start + sizeof kSwitch - 1;
            // A fixed mask, so not even the password's length shows.
            if (a.size() > valueAt)
                a = a.substr(0, valueAt) + "********";
        }
        if (!out.empty())
            out += ' ';
        if (a.find(' ') != std::string::npos || a.empty())
            out += '"' + a + '"';
        else
            out += a;
    }
    return out;
}

std::string CShellLog::ReadFirstLine(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines = tvl::cache::DecodeTextLines(bytes);
    if (lines.empty())
        return {};
    std::string first = lines.front();
    if (first.size() > kMaxFirstLine)
        first.resize(kMaxFirstLine);
    return first;
}

std::string CShellLog::DateOfFirstLine(const std::string& line)
{
    std::string last8 = line.size() > 8 ? line.substr(line.size() - 8) : line;
    if (last8.size() != 8)
        return {};
    return "20" + last8.substr(6, 2) + last8.substr(0, 2) + last8.substr(3, 2);
}

std::string CShellLog::EncodeLine(const std::string& timeText, const std::string& text)
{
    std::string line = "[" + timeText + "] " + text + "\n";
    std::string crlf;
    crlf.reserve(line.size() + 4);
    for (char c : line) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return tvl::cache::Utf8ToUtf16Le(crlf);
}

CShellLog::~CShellLog() { Close(); }

bool CShellLog::IsOpen() const
{
    std::lock_guard guard(LogLock());
    return m_pFile != nullptr;
}

void CShellLog::Close()
{
    std::lock_guard guard(LogLock());
    if (m_pFile) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
}

void CShellLog::Open(const std::string& fileName, const std::string& commandLine, bool noLog)
{
    if (noLog || fileName.empty())
        return;
    const std::string path = tvl::MapPath(fileName);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        const std::string today = StrTime("%Y%m%d", LocalNow());
        if (DateOfFirstLine(ReadFirstLine(path)) != today)
            ::unlink(path.c_str());
    }
    // No symlink planted at the name is followed, and a FIFO there never blocks the start.
    std::FILE* f = tvl::OpenForAppend(path);
    if (!f) {
        // Without its log the program still runs; the trader's support needs to know why it is missing.
        const int error = errno;
        if (!m_bToldNotOpen)
            std::fprintf(stderr, "Zari: the log %s cannot be opened: %s\n", path.c_str(), std::strerror(error));
        m_bToldNotOpen = true;
        return;
    }
    // A new file starts with the byte-order mark of its encoding.
    if (std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) == 0) {
        static const unsigned char kBom[] = {0xFF, 0xFE};
        std::fwrite(kBom, 1, sizeof kBom, f);
        std::fflush(f);
    }
    {
        std::lock_guard guard(LogLock());
        if (m_pFile)
            std::fclose(m_pFile);
        m_pFile = f;
    }
    Write(StrTime("%m/%d/%y", LocalNow()));
    Write(commandLine);
}

void CShellLog::Write(const std::string& text)
{
    std::lock_guard guard(LogLock());
    if (!m_pFile)
        return;
    const std::string stamp = FormatTimeText(StrTime("%Y%m%d%H%M%S", LocalNow()));
    const std::string bytes = EncodeLine(stamp, text);
    std::fwrite(bytes.data(), 1, bytes.size(), m_pFile);
    std::fflush(m_pFile);
}
