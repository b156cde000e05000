// User texts of the fixed vocabularies by string-resource id: the loaded language resources when the
// program has installed a loader, else the English text the caller gives.
#pragma once
#include <functional>
#include <string>

// The loader returns the resource text, or an empty text when it has none for the id.
void SetGuiResTextLoader(std::function<std::string(int id)> loader);
std::string GuiResText(int id, const char* english);
