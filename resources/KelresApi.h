// The C interface that every language resource library (libKelres_ENG.so ...) exports: the UTF-8 text
// of a string id, and the list of its ids for checks that compare the languages.
#pragma once

extern "C" {
// The text of the id, or null when the library has no string of that id.
__attribute__((visibility("default"))) const char* TvlResString(unsigned id);
// How many strings the library holds, and the id of the index-th of them in ascending order
// (0 past the end).
__attribute__((visibility("default"))) unsigned TvlResCount(void);
__attribute__((visibility("default"))) unsigned TvlResIdAt(unsigned index);
}

// Symbol names for dlsym.
#define TVL_RES_STRING_SYMBOL "TvlResString"
#define TVL_RES_COUNT_SYMBOL "TvlResCount"
#define TVL_RES_ID_AT_SYMBOL "TvlResIdAt"
