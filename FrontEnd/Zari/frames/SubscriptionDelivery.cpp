// Subscribed data to window subscribers.
#include "FrontEnd/Zari/frames/SubscriptionDelivery.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"

namespace tvl::frames {

// Routes subscribed data to a window by checking the subscriber's kind before casting, so null and
// other kinds are refused without any call.
CBaseFrame* WindowOfSubscriber(CRegBase* subscriber)
{
    if (!subscriber || subscriber->m_nRegKind != CRegBase::RegKindWindow)
        return nullptr;
    // Still null if the object is not really a CBaseFrame.
    return dynamic_cast<CBaseFrame*>(subscriber);
}

bool DeliverSubscribedData(CRegBase* subscriber, CBaseMsg* msg, void* item)
{
    CBaseFrame* window = WindowOfSubscriber(subscriber);
    if (!window)
        return false;
    window->OnSubscribedData(msg, item);
    return true;
}

} // namespace tvl::frames
