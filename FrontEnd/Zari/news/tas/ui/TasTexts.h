// The time and sales window's texts by id from the display language's table; a text the table lacks
// shows the given English words.
#pragma once
#include "gui/format/ResText.h"

#include <QString>

namespace tvl::tas {

inline QString TasRes(int id, const char* fallback = "")
{
    return QString::fromStdString(GuiResText(id, fallback));
}

} // namespace tvl::tas
