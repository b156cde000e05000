// Texts of the hotkey code through the GUI library's installed loader.
#include "FrontEnd/Zari/oesettings/core/HkText.h"

#include "gui/format/ResText.h"

std::string HkText(int id)
{
    return GuiResText(id, "");
}
