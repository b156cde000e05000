// When a run of list pages from the server ends: a short page, a page whose last record id does not
// move on in the run's direction, or one page too many; the log and mail pagers share it.
#pragma once

namespace tvl::core {

class CPageGuard {
public:
    // descending: each page asks for records below the last id ('<'); else above it ('>').
    CPageGuard(int pageCap, bool descending) : cap_(pageCap), descending_(descending) {}

    // The first request of a run, from this record id.
    void Start(int recordId)
    {
        pages_ = 1;
        last_ = recordId;
        running_ = true;
    }
    void Stop() { running_ = false; }

    // A page arrived: its item count, the count the reply says was asked for (0 when it left it
    // out: the count this side asked for is taken), and the record id of its last item. True when
    // the next page is to be asked for from that id; false ends the run.
    bool NextPage(int count, int requestedCount, int askedCount, int lastRecordId)
    {
        if (!running_)
            return false;
        const int full = requestedCount > 0 ? requestedCount : askedCount;
        const bool moved = descending_ ? lastRecordId < last_ : lastRecordId > last_;
        if (full <= 0 || count < full || !moved || pages_ >= cap_) {
            running_ = false;
            return false;
        }
        last_ = lastRecordId;
        ++pages_;
        return true;
    }

    bool Running() const { return running_; }
    int Pages() const { return pages_; }
    int LastRecordId() const { return last_; }

private:
    int cap_;
    bool descending_;
    int pages_ = 0;
    int last_ = 0;
    bool running_ = false;
};

} // namespace tvl::core
