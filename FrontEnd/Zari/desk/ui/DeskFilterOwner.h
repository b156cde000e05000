// What the desk panes' column filters work through: the pane grid's headings (texts and the filter
// tint), the column of the last right-click, and the shared message boxes, file and condition dialogs.
#pragma once
#include "FrontEnd/Zari/colfilter/ui/HeaderFilterOwner.h"

class QTableWidget;

class CDeskFilterOwner : public tvl::monitor::CHeaderFilterOwner {
public:
    CDeskFilterOwner(QTableWidget& grid, const tvl::cache::ICacheHost& host);

    // The heading column the filter commands act on (the last right-click's), -1 for none.
    int ClickedColumn = -1;

    int HeadingCount() const override;
    std::string HeadingText(int item) const override;
    void SetHeadingText(int item, const std::string& text) override;
    void SetHeadingFiltered(int item, bool filtered) override;
    int HeadingItemAtClick() const override { return ClickedColumn; }
    bool IsFiltered(int item) const;

private:
    QTableWidget& m_grid;
};
