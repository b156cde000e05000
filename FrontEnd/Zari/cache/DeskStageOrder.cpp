// The desk file line of a staged order, read and written field by field.
#include "FrontEnd/Zari/cache/DeskStageOrder.h"

#include "FrontEnd/Zari/cache/TagValueLine.h"
#include "platform/core/Numbers.h"

void CDeskStageOrder::Decode(const std::string& line) {
    tvl::cache::ParseTagValueLine(line, [this](int tag, std::string_view v) {
        const std::string value(v);
        switch (tag) {
        case kTagStageId: StageId = tvl::Atoi(value); break;
        case kTagReference: Reference = value; break;
        case kTagSym: Sym = value; break;
        case kTagQty: Qty = tvl::Atoi(value); break;
        case kTagInstrument: Instrument = value.empty() ? 'E' : value[0]; break;
        default: other_[tag] = value; break;
        }
    });
}

bool CDeskStageOrder::Encode(std::string& line) const {
    tvl::cache::TagValueWriter w;
    w.Text(kTagSym, Sym);
    w.Int(kTagQty, Qty);
    w.Char(kTagInstrument, Instrument);
    w.Text(kTagReference, Reference);
    w.Int(kTagStageId, StageId);
    for (const auto& [tag, value] : other_)
        w.Text(tag, value);
    line = w.line();
    return w.ok();
}
