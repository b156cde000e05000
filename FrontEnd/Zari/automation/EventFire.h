// The last step every market-data handler's worker takes: one queued event handed to its object's
// owner as a shutdown, a record, or the record's XML text.
#pragma once
#include "FrontEnd/Zari/automation/EventsHandler.h"

namespace tvl::automation {

// `name` null (no event of that kind) or an event without its record sends nothing.
void FireEvent(IEventSink& sink, const CGenericEvent& e, const char* name, bool asXml);

} // namespace tvl::automation
