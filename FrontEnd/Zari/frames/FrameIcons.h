// Icons by resource id. The language resource library carries texts only, so until it carries icons
// a small generated picture per id stands in; a program or a test may install its own loader.
#pragma once
#include <QIcon>
#include <functional>

namespace tvl::frames {

using IconLoader = std::function<QIcon(int id)>;
// An empty icon for id 0.
QIcon LoadResIcon(int id);
// Installs a loader (an empty one restores the generated pictures); returns the one before.
IconLoader SetIconLoader(IconLoader loader);

} // namespace tvl::frames
