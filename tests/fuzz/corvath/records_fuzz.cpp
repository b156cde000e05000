// Fuzz target of the quote bridge's readers of the data service's byte records: any bytes must load
// as a field list, or be refused, without reading past the record.
#include "FrontEnd/Corvath/FieldList.h"
#include "FrontEnd/Corvath/RecordBytes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvath::Bytes bytes(data, data + size);
    corvath::RecordView view(bytes);
    corvath::CFieldList list;
    if (list.Load(view))
        (void)list.Count();
    (void)view.Text(size / 2, 64);
    (void)view.Sub(3, 9).F64(1);
    return 0;
}
