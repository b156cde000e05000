// The field tables of the automation records, each made from the record's one field list.
#include "platform/automation/Records.h"

namespace tvl::automation {

#define TVL_DEFINE_RECORD_OF(Rec)                                                                             \
    const std::vector<RecordField<Rec>>& Rec::Fields() {                                                      \
        using Self = Rec;                                                                                     \
        static const std::vector<RecordField<Rec>> table{TVL_FIELDS_##Rec(TVL_REC_ENTRY)};                   \
        return table;                                                                                         \
    }
TVL_ALL_RECORDS(TVL_DEFINE_RECORD_OF)
TVL_DEFINE_RECORD_OF(structTVLOrder)
TVL_DEFINE_RECORD_OF(structTVLListFilter)
TVL_DEFINE_RECORD_OF(structTVLMarginAdj)
#undef TVL_DEFINE_RECORD_OF

} // namespace tvl::automation
