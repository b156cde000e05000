// One job at a time: the window thread hands it over and waits on a condition with the deadline; the
// job's results live in its own shared state, so an overdue job that returns late writes nowhere
// the caller still needs.
#include "addons/Sheetcast/core/DeadlineSheet.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tvl::sheetcast {

namespace {
std::atomic<int> g_stuck{0};

std::string Seconds(std::chrono::milliseconds ms) {
    const auto s = ms.count() / 1000, tenths = (ms.count() % 1000) / 100;
    return std::to_string(s) + (tenths ? "." + std::to_string(tenths) : std::string()) + " s";
}
} // namespace

struct DeadlineSheet::Worker {
    std::unique_ptr<SheetSource> inner;
    std::mutex lock;
    std::condition_variable wake, done;
    std::function<void()> job;
    bool busy = false, overdue = false, stop = false;
    std::uint64_t finished = 0;
    std::thread thread;

    void Run() {
        std::unique_lock<std::mutex> g(lock);
        for (;;) {
            wake.wait(g, [&] { return stop || job; });
            if (!job)
                break;
            std::function<void()> j = std::move(job);
            job = nullptr;
            g.unlock();
            j();
            g.lock();
            busy = false;
            ++finished;
            if (overdue) {
                overdue = false;
                --g_stuck;
            }
            done.notify_all();
            if (stop)
                break;
        }
        g.unlock();
        inner.reset();
    }

    // Runs f on the worker: true once it returned within the deadline, false when the worker was
    // still inside an earlier call or this one overran (it then finishes on its own).
    bool Do(std::function<void()> f, std::chrono::milliseconds deadline, bool* wasBusy) {
        std::unique_lock<std::mutex> g(lock);
        *wasBusy = busy;
        if (busy)
            return false;
        busy = true;
        job = std::move(f);
        const std::uint64_t ticket = finished + 1;
        wake.notify_one();
        if (done.wait_for(g, deadline, [&] { return finished >= ticket; }))
            return true;
        overdue = true;
        ++g_stuck;
        return false;
    }
};

DeadlineSheet::DeadlineSheet(std::unique_ptr<SheetSource> inner, std::chrono::milliseconds deadline)
    : worker_(std::make_shared<Worker>()), deadline_(deadline) {
    worker_->inner = std::move(inner);
    // The thread keeps its own share: it may outlive this object inside an overdue call.
    worker_->thread = std::thread([w = worker_] { w->Run(); });
}

DeadlineSheet::~DeadlineSheet() {
    bool stuck = false;
    {
        std::lock_guard<std::mutex> g(worker_->lock);
        worker_->stop = true;
        stuck = worker_->busy;
        worker_->wake.notify_one();
    }
    if (stuck)
        worker_->thread.detach();
    else
        worker_->thread.join();
}

namespace {
SheetFault Overdue(bool wasBusy, std::chrono::milliseconds deadline) {
    return {SheetFault::Kind::Lost, kSheetLost,
            wasBusy ? "the spreadsheet has not answered its last call yet"
                    : "the spreadsheet did not answer within " + Seconds(deadline)};
}
} // namespace

bool DeadlineSheet::Attach(const std::string& sheet, std::string* workbook, SheetFault* fault) {
    struct Out {
        bool ok = false;
        std::string workbook;
        SheetFault fault;
    };
    auto out = std::make_shared<Out>();
    SheetSource* inner = worker_->inner.get();
    bool wasBusy = false;
    if (!worker_->Do([=] { out->ok = inner->Attach(sheet, &out->workbook, &out->fault); }, deadline_, &wasBusy)) {
        *fault = Overdue(wasBusy, deadline_);
        return false;
    }
    *workbook = out->workbook;
    *fault = out->fault;
    return out->ok;
}

bool DeadlineSheet::Read(int first, int last, SheetBlock* block, SheetFault* fault) {
    struct Out {
        bool ok = false;
        SheetBlock block;
        SheetFault fault;
    };
    auto out = std::make_shared<Out>();
    SheetSource* inner = worker_->inner.get();
    bool wasBusy = false;
    if (!worker_->Do([=] { out->ok = inner->Read(first, last, &out->block, &out->fault); }, deadline_, &wasBusy)) {
        *fault = Overdue(wasBusy, deadline_);
        return false;
    }
    *block = std::move(out->block);
    *fault = out->fault;
    return out->ok;
}

void DeadlineSheet::Release() {
    SheetSource* inner = worker_->inner.get();
    bool wasBusy = false;
    // A worker still inside an overdue call lets the link go with its next Attach, which releases first.
    worker_->Do([=] { inner->Release(); }, deadline_, &wasBusy);
}

bool DeadlineSheet::Stuck() const {
    std::lock_guard<std::mutex> g(worker_->lock);
    return worker_->busy;
}

bool DeadlineSheet::AnyStuck() { return g_stuck.load() > 0; }

} // namespace tvl::sheetcast
