// Dragging a list's chosen rows out as one text payload, the form the other windows take drops in.
// An empty payload starts no drag.
#pragma once
#include <string>

class QWidget;

// Runs a copy drag of text from source (returns when it is dropped or given up).
void StartTextDrag(QWidget& source, const std::string& text);
