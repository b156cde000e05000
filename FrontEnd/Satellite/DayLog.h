// CDayLog: a satellite's log of the current day: one file in the working folder, restarted when its
// first line names another day, every line "[HH:MM:SS] text", one lock for all writers.
#pragma once
#include <cstddef>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

namespace tvl::satellite {

class CDayLog {
public:
    // Lines longer than maxLine characters (time stamp included) are cut there.
    explicit CDayLog(std::size_t maxLine = 4095) : maxLine_(maxLine) {}
    ~CDayLog() { Close(); }
    CDayLog(const CDayLog&) = delete;
    CDayLog& operator=(const CDayLog&) = delete;

    // Removes a file whose first line does not end with today's date (MM/DD/YY), empty or short
    // first lines included, opens it for appending and writes today's date and a rule of 60 '-'.
    // False when the file cannot be opened: every Write then does nothing.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    // Appends "[HH:MM:SS] text" and flushes; the list sink (when set) gets the same line first.
    void Write(const std::string& text);

    // Where the window's log list takes its lines; called under the lock, on the writer's thread.
    std::function<void(const std::string&)> ListSink;

private:
    std::size_t maxLine_;
    std::mutex lock_;
    std::FILE* file_ = nullptr;
};

}  // namespace tvl::satellite
