// The alert windows' texts by resource id: the language library's text where it holds the alert
// meaning of an id, else the alerts' own English wording (ids the library uses for other texts).
#pragma once
#include <functional>
#include <string>

namespace tvl::alerts {

// The language library's loader (empty text for an unknown id); set once by the program.
void SetLibraryLoader(std::function<std::string(int)> loader);
// The text of an alert id.
std::string AlertText(int id);
// The caption of a dialog control that its layout names (the dialog templates' own words).
std::string ControlLabel(int ctrlId);

} // namespace tvl::alerts
