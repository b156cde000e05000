// The information dialog's figures, read from the handlers' counts and the subscription table.
#include "FrontEnd/Zari/automation/maint/AxInfo.h"

#include "FrontEnd/Zari/automation/AxServer.h"

namespace tvl::automation {

// Copies figures from the five handlers and lines from the subscription table into the model's own
// members, which stay as they are until the next read. Refresh takes everything and ends in
// ReadQueues; called alone, that leaves lists and object counts untouched.
void CAxInfoModel::ReadQueues() {
    queues_[kBook] = server_.Book().GetQueueCount();
    queues_[kEvents] = server_.Events().GetQueueCount();
    queues_[kPosition] = server_.Position().GetQueueCount();
    queues_[kQuote] = server_.Quote().GetQueueCount();
    queues_[kAcctMaint] = server_.AcctMaint().GetQueueCount();
}

void CAxInfoModel::Refresh() {
    // The loop below appends, so without the clearing a second refresh would list each key twice.
    quoteKeys_.clear();
    otherKeys_.clear();
    if (keys_)
        for (const AxKeyLine& line : keys_->Keys())
            (line.LastIsQuote ? quoteKeys_ : otherKeys_)
                .push_back(line.Key + " (" + std::to_string(line.Subscribers) + ")");
    objects_[kBook] = static_cast<int>(server_.Book().ObjectCount());
    objects_[kEvents] = static_cast<int>(server_.Events().GetEventsObjectCount());
    objects_[kPosition] = static_cast<int>(server_.Position().ObjectCount());
    objects_[kQuote] = static_cast<int>(server_.Quote().ObjectCount());
    objects_[kAcctMaint] = static_cast<int>(server_.AcctMaint().ObjectCount());
    ReadQueues();
}

} // namespace tvl::automation
