// Paging of a prior-date order or trade list from the server: pages of 250 records, class after
// class ('E', 'F', 'O', 'X'), the trades' next page at once and the orders' on the one-second tick.
#pragma once
#include <functional>
#include <string>

namespace tvl::monitor {

// What the owner does with a reply the pager was given.
struct PagerReply {
    bool load = false;   // load the reply's records into the prior-date rows
    bool final = false;  // as the last page of a class
};

class CPriorPager {
public:
    static constexpr int kPageSize = 250;
    // Ends a run that would otherwise never stop (a server that keeps sending full pages).
    static constexpr int kPageCap = 4000;

    // send (date, record id, class) sends one list request; throughTimer: the next page waits for
    // the one-second tick (orders), else it is asked for at once (trades).
    CPriorPager(bool throughTimer, std::function<void(const std::string&, int, char)> send)
        : throughTimer_(throughTimer), send_(std::move(send)) {}

    // Starts from class 'E', record id 0. Nothing while a run for the same date is in progress;
    // a new date ends the run of the old one. False when nothing was sent (empty date, same run).
    bool Start(const std::string& date);
    // The list was left or the cache rebuilt: the run ends and its late pages are dropped.
    void Stop();
    void Reset() { Stop(); done_ = false; }
    // A list reply: its date, class, record count, the request's record count and its last RecordId.
    PagerReply OnReply(const std::string& date, char cls, int count, int requestedCount, int lastRecordId);
    void OnTimer1s();

    bool Done() const { return done_; }
    bool InProgress() const { return inProgress_; }
    int LastRequested() const { return lastRequested_; }
    char NextClass() const { return nextClass_; }
    const std::string& Date() const { return date_; }
    // A live update with this record id belongs to the prior list being paged.
    bool Accepts(int recordId) const { return done_ || (inProgress_ && recordId <= lastRequested_); }

private:
    void Send(int recordId, char cls);
    void Finish();

    bool throughTimer_;
    std::function<void(const std::string&, int, char)> send_;
    std::string date_;
    bool done_ = false;
    bool inProgress_ = false;
    int lastRequested_ = 0;
    char requestedClass_ = 0;
    int nextRecordId_ = 0;
    char nextClass_ = 0;
    int pages_ = 0;
};

} // namespace tvl::monitor
