// The order confirmation every trading window runs before it hands an order to the gate: the
// confirmation dialog, modal over every window, valued from the cached quote when it has no price.
#pragma once
#include <string>

class CGlobal;
class COrderMsg;
class QWidget;

namespace tvl::windowhosts {

// True only when the trader pressed OK; the order carries its ApproxPrice afterwards either way.
bool RunOrderConfirm(CGlobal& global, COrderMsg& order, QWidget* parent, const std::string& extra = {});

} // namespace tvl::windowhosts
