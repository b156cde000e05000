// Copies of Zari's requests that a quote bridge keeps until their answer is sent: the routing fields
// that address the answer back, and a quote request without its symbol list.
#pragma once
#include <memory>

#include "msg/base/BaseMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace tvl::satellite {

// Object, source and destination addresses and thread ids, and the instrument.
void CopyRouting(const CBaseMsg& from, CBaseMsg& to);
// A quote request's routing and request fields; the symbol list stays behind.
std::unique_ptr<CQuoteRqstMsg> CopyQuoteRequest(const CQuoteRqstMsg& request);

} // namespace tvl::satellite
