// The shown-columns list of the market windows' settings dialogs: one checkable line a heading,
// ticked where the column shows, and the ticks read back in heading order.
#pragma once
#include <QString>

#include <vector>

class QListWidget;
class QWidget;

namespace tvl::marketinfo {

// A missing tick counts as hidden.
QListWidget* NewColumnChecks(QWidget* parent, const std::vector<QString>& headings, const std::vector<bool>& shown);
// One entry a line of the list.
std::vector<bool> CheckedColumns(const QListWidget& list);

} // namespace tvl::marketinfo
