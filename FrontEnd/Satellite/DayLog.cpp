// The satellites' day log: the start-of-day check of the first line, the header, and the lines.
#include "FrontEnd/Satellite/DayLog.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeOpen.h"
#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/WallClock.h"

namespace tvl::satellite {

bool CDayLog::Open(const std::string& path) {
    Close();
    const std::string mapped = tvl::MapPath(path);
    // The name is opened without following a planted symlink or blocking on a FIFO.
    const int fd = tvl::OpenRegularNoFollow(mapped, O_RDONLY);
    std::FILE* in = fd >= 0 ? ::fdopen(fd, "r") : nullptr;
    if (fd >= 0 && !in)
        ::close(fd);
    if (in) {
        // The first line ends with the date MM/DD/YY of the day the file was started.
        char first[512] = {};
        if (!std::fgets(first, sizeof first, in)) first[0] = 0;
        std::fclose(in);
        std::string line(first);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        const std::string date = line.size() >= 8 ? line.substr(line.size() - 8) : std::string();
        if (FromDateDisplay(date).substr(0, 8) != DateNow()) std::remove(mapped.c_str());
    }
    {
        std::lock_guard<std::mutex> g(lock_);
        file_ = tvl::OpenForAppend(mapped);
    }
    if (!file_) return false;
    Write(ToDateDisplay(DateNow()));
    Write(std::string(60, '-'));
    return true;
}

void CDayLog::Close() {
    std::lock_guard<std::mutex> g(lock_);
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void CDayLog::Write(const std::string& text) {
    std::lock_guard<std::mutex> g(lock_);
    if (!file_) return;
    const std::string time = ToTimeDisplay(ToDateTimeString(CTime(WallClockNow())));
    std::string line = Format("[%s] %s", time.c_str(), text.c_str());
    if (line.size() > maxLine_) line.resize(maxLine_);
    if (ListSink) ListSink(line);
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace tvl::satellite
