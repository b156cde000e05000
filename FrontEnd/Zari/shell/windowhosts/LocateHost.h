// The locate monitor in the running program: its factory (kind 150) and the offer dialog that the
// dispatcher's type-113 handler opens for this station's locate notices.
#pragma once

class CGlobal;
class COrderUpdateMsg;

namespace tvl::windowhosts {

void RegisterLocateHost();
void ShowLocateOffer(CGlobal& global, const COrderUpdateMsg& update);

} // namespace tvl::windowhosts
