// The station's hotkeys in the time and sales, news and news-service windows: these enter no orders,
// so only the application-wide actions count, and action 30 sends the window's symbol to its group.
#pragma once
#include <functional>

class CHotKeyRow;
class CHotKeyTable;
class QWidget;

namespace tvl::news {

// Made by the frame (owned by it): a key the table in force translates, wherever the focus is in
// the window, runs sendSymbol for action 30 and runs the application's action for every other one.
void AttachLinkHotKeys(QWidget* frame, std::function<const CHotKeyTable*()> table, std::function<void()> sendSymbol,
                       std::function<void(const CHotKeyRow&)> runAction);

} // namespace tvl::news
