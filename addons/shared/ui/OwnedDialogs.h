// The dialogs and message boxes a window owns end with it: one left open would keep its program
// running after the window closed (the workstation's exit, the trader's Exit, a quit signal).
#pragma once

class QWidget;

namespace tvl::addons {

// Rejects every shown dialog owned by window, the innermost first; a modal one's exec returns.
void CloseOwnedDialogs(QWidget& window);

} // namespace tvl::addons
