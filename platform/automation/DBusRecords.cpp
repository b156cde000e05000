// Registration of the automation records (and their lists) with the bus's type system.
#include "platform/automation/DBusRecords.h"

#include <QDBusMetaType>

#include <mutex>

namespace tvl::automation {

void RegisterRecordTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
#define TVL_REGISTER_RECORD(Rec)                                                                              \
    qDBusRegisterMetaType<Rec>();                                                                             \
    qDBusRegisterMetaType<QList<Rec>>();
        TVL_ALL_RECORDS(TVL_REGISTER_RECORD)
        TVL_REGISTER_RECORD(structTVLOrder)
        TVL_REGISTER_RECORD(structTVLListFilter)
        TVL_REGISTER_RECORD(structTVLMarginAdj)
#undef TVL_REGISTER_RECORD
    });
}

} // namespace tvl::automation
