// The desk stage pane's column filter: conditions keyed by the pane's column ids 1 to 21, tested
// against a staged desk order's values or a live order's, as the pane shows them.
#pragma once
#include "FrontEnd/Zari/desk/model/DeskOrderFilter.h"
#include "FrontEnd/Zari/desk/model/DeskStageCells.h"

namespace tvl::desk {

class CDeskStageFilter : public CDeskColumnFilter {
public:
    explicit CDeskStageFilter(tvl::monitor::IFilterOwner& owner) : CDeskColumnFilter(owner, 47) {}

    int GetColumnType(int id) const override;
    int GetListKind(int id) const override;
    bool IsSymbolColumn(int id) const override { return id == 3; }
    // A staged row and a live row: true when every condition holds (also with none).
    bool MatchesRow(const CDeskStageOrder& s, const DeskStageContext& c) const;
    bool MatchesOrderRow(const COrderUpdateItem& o, const DeskStageContext& c) const;
    // The values a condition on id sees.
    static DeskTestValue StagedValue(const CDeskStageOrder& s, int id, const DeskStageContext& c);
    static DeskTestValue LiveValue(const COrderUpdateItem& o, int id, const DeskStageContext& c);
    // The quick filter on a clicked cell; time is the row's "HHMMSS" for a locate-time condition.
    void FilterByCell(int id, const std::string& cellText, const std::string& time, const std::string& yesText);

protected:
    int ItemForKey(int id) const override { return id >= 1 && id < kStageColumns ? id : -1; }
    int KeyForItem(int item) const override { return item >= 1 && item < kStageColumns ? item : -1; }
    bool UsesMarker() const override { return false; }
    bool FirstConditionWins() const override { return true; }
};

} // namespace tvl::desk
