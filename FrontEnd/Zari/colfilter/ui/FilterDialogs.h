// Runs the right condition dialog for a filter's request, so a window's filter owner can answer
// its dialog calls in one line.
#pragma once
#include "FrontEnd/Zari/colfilter/FilterOwner.h"

class QWidget;

namespace tvl::monitor {

class IMonitorData;

// True on OK, with the edited condition in item.
bool RunColumnDialog(QWidget* parent, const ColumnDialogRequest& request, CFilterItem& item,
                     const IMonitorData* data, bool gateA);
bool RunSymbolDialog(QWidget* parent, const ColumnDialogRequest& request, CFilterItem& item);

} // namespace tvl::monitor
