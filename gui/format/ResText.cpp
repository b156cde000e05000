// Holds the one resource-text loader of the process (installed by the front end at start-up).
#include "gui/format/ResText.h"

namespace {
std::function<std::string(int)>& Loader()
{
    static std::function<std::string(int)> loader;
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
