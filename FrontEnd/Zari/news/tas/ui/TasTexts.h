// The time and sales window's texts by id from the display language's library; a text the library
// lacks shows the given English words.
#pragma once
#include "platform/ui/ResourceText.h"

#include <QString>

namespace tvl::tas {

inline QString TasRes(int id, const char* fallback = "")
{
    const std::string t = LoadResString(static_cast<unsigned>(id));
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

} // namespace tvl::tas
