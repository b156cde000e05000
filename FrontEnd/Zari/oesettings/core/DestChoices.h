// The destinations the settings dialogs offer: the cache's destination records of one instrument,
// leaving out the "*" defaults and the records of kind 'A', each name once in list order; and the
// instrument codes with their display texts.
#pragma once
#include <memory>
#include <string>
#include <vector>

class CPropDestItemEx;

using DestRecords = std::vector<std::unique_ptr<CPropDestItemEx>>;

// instrument 0: every instrument.
std::vector<std::string> DestChoices(const DestRecords& dests, char instrument);

// The display text id of an instrument code (2886 for an unknown one).
int InstrumentTextId(char code);
std::string InstrumentText(char code);
// The code of a display text; 0 when it names no instrument.
char InstrumentCode(const std::string& text);
