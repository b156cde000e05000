// Destination ids and display names. Two ids share "Archipelago ECN"; the first row wins when
// looking up by name.
#include "utility/convert/Destinations.h"

#include <string_view>

namespace {

struct DestRow {
  const char* display;
  const char* id;
};

// Ids are unique but display names are not, so the way back can change an id: "ARCA=" gives
// "Archipelago ECN", which gives "ARCA". Swapping those two rows would change the result of
// DestDisplayToId.
constexpr DestRow kDests[] = {
    {"NYSE", "NYSE"},
    {"AMEX", "AMEX"},
    {"NYSE/AMEX", "NY/AM"},
    {"NYSE Direct Plus", "NYSE+"},
    {"Island ECN", "ISLD"},
    {"Archipelago ECN", "ARCA"},
    {"Archipelago ECN", "ARCA="},
    {"Instinet ECN", "INCA"},
    {"RediBook ECN", "REDI"},
    {"BTrade ECN", "BTRD"},
    {"SelectNet", "SNET"},
    {"Chicago Stock Exch", "CHX"},
    {"NexTrade", "NTRD"},
    {"Attain ECN", "ATTN"},
    {"Herzog", "HRZG"},
    {"Track ECN", "TRAC"},
    {"Knight", "NITE"},
    {"NASDAQ", "NASDAQ"},
    {"Brut ECN", "BRUT"},
    {"Noci ECN", "NOCI"},
};

}  // namespace

// Compares the whole id, case included. The result points to a string literal, so it stays valid
// and must not be freed, and it is never null.
const char* DestIdToDisplay(TextArg destId) noexcept {
  for (const DestRow& row : kDests) {
    if (destId.view == row.id) return row.display;
  }
  return "";
}

const char* DestDisplayToId(TextArg display) noexcept {
  for (const DestRow& row : kDests) {
    if (display.view == row.display) return row.id;
  }
  return "";
}
