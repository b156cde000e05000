// CLogFile: dated log files written one whole line at a time under the log's lock.
// Each line is built first and handed to the unbuffered file in a single write.
#include "utility/log/LogFile.h"

#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeOpen.h"

#include <chrono>
#include <cstdarg>

namespace {

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm LocalNow()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Milliseconds since boot, the counterpart of the system tick count.
unsigned TickCountMs()
{
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<unsigned>(ms.count() % 1000);
}

} // namespace

CLogFile::~CLogFile()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

std::string CLogFile::FileDate(const std::tm& t)
{
    int month = (t.tm_mon >= 0 && t.tm_mon < 12) ? t.tm_mon : 0;
    return Format("%04d%s%02d", t.tm_year + 1900, kMonths[month], t.tm_mday);
}

std::string CLogFile::LineTime(const std::tm& t)
{
    return Format("%02d/%02d/%02d %02d:%02d:%02d", t.tm_mon + 1, t.tm_mday, t.tm_year % 100,
                  t.tm_hour, t.tm_min, t.tm_sec);
}

std::string CLogFile::BuildLine(const std::string& text, const std::tm& local, unsigned tickMs) const
{
    if (m_bPlainLines)
        return text + "\n";
    if (m_bTickCount)
        return Format("%s,%s:%u,", m_strName.c_str(), LineTime(local).c_str(), tickMs) + text + "\n";
    return Format("%s,%s,", m_strName.c_str(), LineTime(local).c_str()) + text + "\n";
}

bool CLogFile::Init(const char* name, const char* folder, const char* fileName)
{
    m_strName = name ? name : "";
    if (folder) {
        m_strFolder = folder;
        if (m_strFolder.empty() || m_strFolder.back() != '\\')
            m_strFolder += '\\';
    }
    std::string path;
    if (fileName && *fileName)
        path = fileName;
    else
        path = m_strFolder + m_strName + "." + FileDate(LocalNow()) + ".txt";
    m_strPath = tvl::MapPath(path);

    // Not through a planted symlink, and never blocked by a FIFO at the name.
    std::FILE* file = tvl::OpenForAppend(m_strPath, true);
    if (!file)
        return false;
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_pFile)
        std::fclose(m_pFile);
    m_pFile = file;
    return true;
}

bool CLogFile::WriteLine(const std::string& text)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pFile)
        return false;
    std::string line = BuildLine(text, LocalNow(), TickCountMs());
    std::fwrite(line.data(), 1, line.size(), m_pFile);
    return true;
}

bool CLogFile::Write(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string text = FormatV(fmt ? fmt : "", args);
    va_end(args);
    return WriteLine(text);
}

bool CLogFile::Write(const std::string& text)
{
    return WriteLine(text);
}

int CLogFile::Flush()
{
    if (!m_pFile)
        return EOF;
    return std::fflush(m_pFile);
}
