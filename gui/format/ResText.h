// User texts of the fixed vocabularies by string-resource id: the loaded language resources when the
// program has installed a loader, else the English text the caller gives.
#pragma once
#include <functional>
#include <string>
#include <vector>

// The loader returns the resource text, or an empty text when it has none for the id.
void SetGuiResTextLoader(std::function<std::string(int id)> loader);
std::string GuiResText(int id, const char* english);

// The loader of an id's text in every language the program ships, installed beside the one above.
void SetGuiResTextLanguagesLoader(std::function<std::vector<std::string>(int id)> loader);
// True when text is the id's text in the loaded language (or the English fallback) or in any other
// shipped language: words that files keep in the language they were written in.
bool IsGuiResTextInAnyLanguage(int id, const std::string& text, const char* english);
// The loaded language's text of the id when text is that id's text in any language; else text.
std::string GuiResTextInUserLanguage(int id, const std::string& text, const char* english);
