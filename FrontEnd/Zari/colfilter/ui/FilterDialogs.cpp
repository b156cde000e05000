// The condition dialogs run for a filter.
#include "FrontEnd/Zari/colfilter/ui/FilterDialogs.h"

#include "FrontEnd/Zari/colfilter/ui/FilterColSymDlg.h"
#include "FrontEnd/Zari/colfilter/ui/FilterColumnDlg.h"

namespace tvl::monitor {

// Both dialogs are built, but just the one that request.monitor picks is filled and run. They
// differ only in the flag their constructors pass on, so one base reference serves for either.
bool RunColumnDialog(QWidget* parent, const ColumnDialogRequest& request, CFilterItem& item,
                     const IMonitorData* data, bool gateA) {
    CFilterColumnDlg plain(parent);
    CTmFilterColumnDlg monitor(parent);
    CFilterColumnDlg& dlg = request.monitor ? monitor : plain;
    dlg.Condition = item;
    dlg.ColumnType = request.columnType;
    dlg.ListKind = request.listKind;
    dlg.Heading = request.heading;
    dlg.Data = data;
    dlg.GateA = gateA;
    // The dialog edits its own copy of the condition, so a cancel leaves item as the caller passed
    // it.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    item = dlg.Condition;
    return true;
}

// Of the request, only the column type and heading are used here.
bool RunSymbolDialog(QWidget* parent, const ColumnDialogRequest& request, CFilterItem& item) {
    CFilterColSymDlg dlg(parent);
    dlg.Condition = item;
    dlg.ColumnType = request.columnType;
    dlg.Heading = request.heading;
    if (dlg.exec() != QDialog::Accepted)
        return false;
    item = dlg.Condition;
    return true;
}

} // namespace tvl::monitor
