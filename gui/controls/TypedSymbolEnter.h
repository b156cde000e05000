// Enter in a symbol box enters what the trader typed: a completion the box only proposed (its
// tail still selected) is dropped, so an exact symbol wins over a longer one from the history.
#pragma once

class QComboBox;

// Watches the box's keys; the box owns the watcher.
void KeepTypedSymbolOnEnter(QComboBox* box);

// Completion of typed symbols from the box's own list, on or off as the trader's setting says.
void SetSymbolCompletion(QComboBox* box, bool on);
