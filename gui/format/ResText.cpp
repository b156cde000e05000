// Holds the one resource-text loader of the process (installed by the front end at start-up).
#include "gui/format/ResText.h"

namespace {
std::function<std::string(int)>& Loader()
{
    static std::function<std::string(int)> loader;
    return loader;
}
std::function<std::vector<std::string>(int)>& LanguagesLoader()
{
    static std::function<std::vector<std::string>(int)> loader;
    return loader;
}
} // namespace

void SetGuiResTextLoader(std::function<std::string(int id)> loader) { Loader() = std::move(loader); }

std::string GuiResText(int id, const char* english)
{
    if (id > 0 && Loader()) {
        std::string s = Loader()(id);
        if (!s.empty())
            return s;
    }
    return english;
}

void SetGuiResTextLanguagesLoader(std::function<std::vector<std::string>(int id)> loader)
{
    LanguagesLoader() = std::move(loader);
}

bool IsGuiResTextInAnyLanguage(int id, const std::string& text, const char* english)
{
    if (text.empty())
        return false;
    if (text == GuiResText(id, english))
        return true;
    if (id <= 0 || !LanguagesLoader())
        return false;
    for (const std::string& word : LanguagesLoader()(id))
        if (word == text)
            return true;
    return false;
}

std::string GuiResTextInUserLanguage(int id, const std::string& text, const char* english)
{
    std::string mine = GuiResText(id, english);
    return !mine.empty() && IsGuiResTextInAnyLanguage(id, text, english) ? mine : text;
}
