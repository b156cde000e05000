// Folding of message types into the three group types the subscription registry subscribes by.
// Order-service requests, station-service requests and account events each share one group type.
#pragma once

#include "utility/enums/MsgTypes.h"

// The group type of `type` (AcctServiceGroupMsg, StationServiceGroupMsg or AcctEventGroupMsg), or
// `type` itself when it belongs to no group. StationEventGroupMsg is never produced.
MsgTypes GetGroupedMsgType(MsgTypes type) noexcept;
