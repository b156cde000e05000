// The alert log's loading: the day's trigger lines become pending rows that are shown in batches on
// a timer, so a long log never holds the window up, and where each shown row goes in the list.
#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "FrontEnd/Zari/alerts/model/AlertLogRow.h"

namespace tvl::alerts {

class CAlertLogFeed {
public:
    static constexpr std::size_t kBatch = 200;
    static constexpr int kTickMs = 100;

    // Takes the trigger log, oldest line first: every line's row (onlyId < 0) or one alert's,
    // newest at the head. Rows still pending from an earlier load are dropped first, so that no
    // row is shown twice.
    void Load(const std::vector<std::string>& lines, int onlyId = -1);
    // True from a load until a tick finds nothing pending.
    bool Loading() const { return m_bLoading; }
    // One tick: up to kBatch rows, oldest first when new rows go to the bottom, else newest first.
    // A tick with nothing pending ends the loading and gives nothing.
    std::vector<CAlertLogRow> NextBatch(bool newAtBottom);
    std::size_t PendingCount() const { return m_Pending.size(); }
    void Drop() { m_Pending.clear(); m_bLoading = false; }

private:
    std::deque<CAlertLogRow> m_Pending;  // newest at the front
    bool m_bLoading = false;
};

// Where a shown row goes: at the end for a row of a load or when new rows go to the bottom,
// else at the top.
int LogInsertIndex(bool bulk, bool newAtBottom, int count);

} // namespace tvl::alerts
