// The prior-date paging state machine.
#include "FrontEnd/Zari/monitor/PriorPager.h"

namespace tvl::monitor {
namespace {
char NextOf(char cls) {
    switch (cls) {
    case 'E': return 'F';
    case 'F': return 'O';
    case 'O': return 'X';
    default: return 0;
    }
}
} // namespace

bool CPriorPager::Start(const std::string& date) {
    if (date.empty())
        return false;
    if (inProgress_ && date == date_)
        return false;
    date_ = date;
    done_ = false;
    inProgress_ = true;
    pages_ = 0;
    nextClass_ = 0;
    Send(0, 'E');
    return true;
}

void CPriorPager::Stop() {
    inProgress_ = false;
    nextClass_ = 0;
    requestedClass_ = 0;
}

void CPriorPager::Send(int recordId, char cls) {
    lastRequested_ = recordId;
    requestedClass_ = cls;
    ++pages_;
    if (send_)
        send_(date_, recordId, cls);
}

void CPriorPager::Finish() {
    inProgress_ = false;
    done_ = true;
    nextClass_ = 0;
    requestedClass_ = 0;
}

PagerReply CPriorPager::OnReply(const std::string& date, char cls, int count, int requestedCount, int lastRecordId) {
    // A page of a run that was stopped, of another date or of another class is dropped.
    if (!inProgress_ || date != date_ || cls != requestedClass_)
        return {};
    const int full = requestedCount > 0 ? requestedCount : kPageSize;
    if (count >= full) {
        // A page that does not move the record id on, or one too many, ends the run.
        if (lastRecordId <= lastRequested_ || pages_ >= kPageCap) {
            Finish();
            return {true, true};
        }
        if (throughTimer_) {
            nextRecordId_ = lastRecordId;
            nextClass_ = cls;
            requestedClass_ = 0;
        } else {
            Send(lastRecordId, cls);
        }
        return {true, false};
    }
    const char next = NextOf(cls);
    if (next == 0) {
        Finish();
        return {true, true};
    }
    if (throughTimer_) {
        nextRecordId_ = 0;
        nextClass_ = next;
        requestedClass_ = 0;
        return {true, true};
    }
    Send(0, next);
    return {true, false};
}

void CPriorPager::OnTimer1s() {
    if (nextClass_ == 0 || !inProgress_)
        return;
    const char cls = nextClass_;
    nextClass_ = 0;
    Send(nextRecordId_, cls);
}

} // namespace tvl::monitor
