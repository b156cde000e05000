// A spreadsheet and a workstation quote object for the pump's tests: cells set by the test, faults on
// cue, and every quote the pump sends recorded with the key it carried.
#pragma once
#include "addons/Sheetcast/core/QuotePump.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tvltest {

// Answers the pump from cells held in memory. Tests change the public fields between polls, and
// the counters and lastRows show which calls the pump made.
class ScriptedSheet : public tvl::sheetcast::SheetSource {
public:
    std::string workbook = "quotes.ods";
    std::vector<std::string> sheets = {"Quotes"};
    bool running = true;
    // Cells by (sheet row, column 0..8).
    std::map<std::pair<int, int>, tvl::sheetcast::SheetCell> cells;
    // The next Read fails with this fault (once).
    std::optional<tvl::sheetcast::SheetFault> nextReadFault;
    // Both count calls, failed ones included.
    int reads = 0, attaches = 0;
    std::pair<int, int> lastRows;

    void Set(int row, int col, tvl::sheetcast::SheetCell c) { cells[{row, col}] = std::move(c); }
    void Clear(int row, int col) { cells.erase({row, col}); }

    bool Attach(const std::string& sheet, std::string* wb, tvl::sheetcast::SheetFault* fault) override {
        ++attaches;
        // A sheet that is not running fails whatever names are listed; the two causes share the
        // number 1004 and differ only in their text.
        const bool has = running && std::find(sheets.begin(), sheets.end(), sheet) != sheets.end();
        if (!has) {
            *fault = {tvl::sheetcast::SheetFault::Kind::Failed, 1004, running ? "no such sheet" : "no spreadsheet running"};
            return false;
        }
        *wb = workbook;
        return true;
    }
    bool Read(int first, int last, tvl::sheetcast::SheetBlock* block, tvl::sheetcast::SheetFault* fault) override {
        ++reads;
        lastRows = {first, last};
        // The fault is used up by the Read that reports it, so the next one succeeds. That failed
        // Read was still counted, and it leaves the block untouched.
        if (nextReadFault) {
            *fault = *nextReadFault;
            nextReadFault.reset();
            return false;
        }
        // Rows 2 to 101 give 100 rows of nine cells. Starting from fresh cells makes a cleared one
        // read as a default SheetCell.
        block->assign(static_cast<std::size_t>(last - first + 1), std::vector<tvl::sheetcast::SheetCell>(9));
        // Sheet rows become block rows: row 4 of a read from row 2 goes to index 2. Columns are
        // not checked, so Set must keep to 0..8.
        for (const auto& [at, c] : cells)
            if (at.first >= first && at.first <= last)
                (*block)[static_cast<std::size_t>(at.first - first)][static_cast<std::size_t>(at.second)] = c;
        return true;
    }
    // Nothing is held, so a later Attach depends on running and sheets alone.
    void Release() override {}
};

// Keeps what Send was given, in order. A refusal is a successful Send with another result and is
// recorded too; a fault records nothing.
class RecordingSink : public tvl::sheetcast::QuoteSink {
public:
    struct Sent {
        tvl::sheetcast::QuoteRow row;
        std::string key;
    };
    std::vector<Sent> sent;
    bool made = false;
    int creates = 0;
    bool createFails = false;
    int result = 0;
    // Unlike the sheet's read fault, this one stays until the test changes it.
    std::optional<tvl::sheetcast::SinkFault> sendFault;

    bool Create(tvl::sheetcast::SinkFault* fault) override {
        ++creates;
        if (createFails) {
            *fault = {tvl::sheetcast::SinkFault::Kind::Gone, 0, 429, "the workstation is not running"};
            return false;
        }
        made = true;
        return true;
    }
    void Release() override { made = false; }
    bool Made() const override { return made; }
    bool Send(const tvl::sheetcast::QuoteRow& row, const std::string& key, int* r,
              tvl::sheetcast::SinkFault* fault) override {
        if (sendFault) {
            *fault = *sendFault;
            return false;
        }
        sent.push_back({row, key});
        *r = result;
        return true;
    }
};

// The time stands still, so tests can compare whole report and log lines.
class FixedClock : public tvl::sheetcast::PumpClock {
public:
    std::string TimeText() const override { return "09:30:00"; }
    std::string DateTimeText() const override { return "12/29/2026 09:30:00"; }
};

} // namespace tvltest
