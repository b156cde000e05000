// One open, one write and one close per entry, so the file is never held open.
#include "addons/Spandler/core/OrderLog.h"

#include "addons/shared/AddonError.h"
#include "platform/core/Paths.h"

#include <cstdio>

namespace tvl::spandler {

std::string OrderLogPath() { return tvl::MapPathAbsolute(".\\$SpandleLog.txt"); }

std::string LogStamp(const std::tm& t) {
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. 5 March 2024, 14:07:09
    // gives "20240503140709".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mday, t.tm_mon + 1, t.tm_hour,
                  t.tm_min, t.tm_sec);
    return buf;
}

void WriteLog(std::string_view text, const std::tm& local) {
    const std::string line = "\"" + LogStamp(local) + "~" + std::string(text) + "\"\r\n";
    // Append mode keeps the earlier entries, and binary mode writes the "\r\n" exactly as given.
    std::FILE* f = std::fopen(OrderLogPath().c_str(), "ab");
    if (!f)
        throw addons::AddonError(75, "Path/File access error");
    const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    // Closed before either result is tested, so a failed write does not leave the file open. The
    // close has its own check because buffered data may only reach the disk here.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed)
        throw addons::AddonError(57, "Device I/O error");
}

void WriteLog(std::string_view text) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    WriteLog(text, local);
}

} // namespace tvl::spandler
