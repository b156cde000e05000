// The spreadsheet's calls on a worker thread, each waited for at most a deadline: a spreadsheet that
// holds its pipe without answering is the connection lost, never a frozen window.
#pragma once
#include "addons/Sheetcast/core/SheetSource.h"

#include <chrono>
#include <memory>

namespace tvl::sheetcast {

class DeadlineSheet : public SheetSource {
public:
    // Every call of inner runs on one thread of this object's own, one at a time.
    DeadlineSheet(std::unique_ptr<SheetSource> inner, std::chrono::milliseconds deadline);
    // Ends the worker; one still inside an overdue call is left to finish on its own.
    ~DeadlineSheet() override;

    // An overdue call, and any call while it has still not returned, fails as the spreadsheet lost;
    // once it returns the next Attach runs again.
    bool Attach(const std::string& sheet, std::string* workbook, SheetFault* fault) override;
    bool Read(int first, int last, SheetBlock* block, SheetFault* fault) override;
    // Waits no longer than the deadline either; an overdue release is done by the worker later.
    void Release() override;

    // Whether a call overran its deadline and has not returned yet.
    bool Stuck() const;
    // Whether any spreadsheet's worker of this process is still inside an overdue call (the process
    // then ends without waiting for it).
    static bool AnyStuck();

private:
    struct Worker;
    std::shared_ptr<Worker> worker_;
    std::chrono::milliseconds deadline_;
};

inline constexpr std::chrono::milliseconds kSheetCallDeadline{5000};

} // namespace tvl::sheetcast
