// What the grid's in-place editors (text, list and date) share: the keys that end editing, Tab
// kept from moving the focus, and the end-of-edit notice they hand to the grid.
#pragma once
#include <string>

#include "gui/grid/GridDefs.h"

class QEvent;
class QKeyEvent;
class QWidget;

// VK_ESCAPE, VK_RETURN or VK_TAB for Escape, Return/Enter and Tab/Backtab; VK_PRIOR, VK_NEXT or an
// arrow key when Ctrl is held or the editor exits on arrows; 0 for a key the editor keeps.
int InPlaceEndKey(const QKeyEvent& e, bool exitOnArrows);
// The key event when e is a Tab or Backtab press, which must reach the editor (it ends editing)
// instead of moving the focus; nullptr for any other event.
QKeyEvent* InPlaceTabPress(QEvent* e);
// GVN_ENDLABELEDIT from the editor (its "ctrlId" property) for the cell, with the final text and
// the key that ended editing.
GV_DISPINFO InPlaceEndNotice(QWidget* editor, int row, int col, std::string text, int lastChar);
