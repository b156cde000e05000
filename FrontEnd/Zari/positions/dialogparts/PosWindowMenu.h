// The window popup both position windows put into their window menu: restore, move and size (the
// header strip and the border do those), minimise, maximise and close.
#pragma once
#include <functional>
#include <string>

class QMenu;
class QWidget;

namespace tvl::positions {

// Adds the popup titled by text 2615 to the menu, for the window; `text` gives a user text by id.
QMenu* AddWindowPopup(QMenu* menu, QWidget* window, const std::function<std::string(int)>& text);

} // namespace tvl::positions
