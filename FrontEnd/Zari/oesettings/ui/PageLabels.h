// The words of the order-entry settings pages and the dialogs they open (labels, check boxes,
// buttons, group and window titles) in the display language: each English label has one text id.
#pragma once
#include <QString>
#include <utility>
#include <vector>

// The label in the display language; the English words when the label has no id or the table lacks it.
QString PageLabel(const char* english);
// The labels with their ids, for the checks that every label has its words in each table.
const std::vector<std::pair<const char*, unsigned>>& PageLabelIds();
