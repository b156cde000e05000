// Stands in for the FIX engine when libquickfix-dev is not installed: no comparison rows.
#include "bench/msgall/FixPeer.h"

namespace tvlbench {

void RegisterFixBenchmarks(const std::string&, std::function<FieldList()>) {}

} // namespace tvlbench
