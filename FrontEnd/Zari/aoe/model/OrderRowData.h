// COrderRowData: what an order grid keeps beside each row: the order record it shows (by record id,
// so a rebuilt cache never leaves a dangling row), the user, batch, parent and two parent flags.
#pragma once
#include <string>

struct COrderRowData {
    int RecordId = 0;          // the order the row shows; 0 for a staged row that has none yet
    std::string User;
    std::string BatchId;
    int ParentRecordId = 0;
    bool ParentFlag100 = false;      // order flag 0x100 of the parent (no forward)
    bool ParentFlag1000000 = false;  // order flag 0x1000000 of the parent (sent from the desk's stage)
};
