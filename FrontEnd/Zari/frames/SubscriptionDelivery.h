// How the frame subscription table reaches a window: its records hold CRegBase subscribers, and a
// subscriber of the window kind is a CBaseFrame that takes the data through OnSubscribedData.
#pragma once

class CBaseMsg;
class CRegBase;
class CBaseFrame;

namespace tvl::frames {

// The window behind a subscriber; null for a subscriber of another kind.
CBaseFrame* WindowOfSubscriber(CRegBase* subscriber);
// Hands a subscribed message and its cache record to a window subscriber; false (nothing done) for
// other kinds.
bool DeliverSubscribedData(CRegBase* subscriber, CBaseMsg* msg, void* item);

} // namespace tvl::frames
