// Pending log rows and their batches.
#include "FrontEnd/Zari/alerts/model/AlertLogFeed.h"

namespace tvl::alerts {

// Queues parsed rows for a timer to show in batches. Load pushes each row to the front, so the
// oldest ends at the back, and NextBatch takes from the end that suits the list's direction.
void CAlertLogFeed::Load(const std::vector<std::string>& lines, int onlyId) {
    m_Pending.clear();
    for (const std::string& line : lines) {
        std::optional<CAlertLogRow> row = ParseTriggerLine(line);
        if (row && (onlyId < 0 || row->AlertId == onlyId))
            m_Pending.push_front(std::move(*row));
    }
    m_bLoading = true;
}

std::vector<CAlertLogRow> CAlertLogFeed::NextBatch(bool newAtBottom) {
    std::vector<CAlertLogRow> out;
    if (m_Pending.empty()) {
        // Loading ends one tick after the last row: 250 rows give 200, then 50, then an empty
        // batch.
        m_bLoading = false;
        return out;
    }
    while (!m_Pending.empty() && out.size() < kBatch) {
        if (newAtBottom) {
            out.push_back(std::move(m_Pending.back()));
            m_Pending.pop_back();
        } else {
            out.push_back(std::move(m_Pending.front()));
            m_Pending.pop_front();
        }
    }
    return out;
}

int LogInsertIndex(bool bulk, bool newAtBottom, int count) { return bulk || newAtBottom ? count : 0; }

} // namespace tvl::alerts
