// The desk file line of a staged order, read and written field by field.
#include "FrontEnd/Zari/cache/DeskStageOrder.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <string_view>

#include "FrontEnd/Zari/cache/TagValueLine.h"
#include "platform/core/Numbers.h"

namespace {

// Tags a staged order does not carry back: the message header (1, 2), the reasons' start (12),
// and the order part's copy of the parent id (378), which travels under the desk's own 10001.
constexpr int kStageDroppedTags[] = {1, 2, 12, 378};

bool IsExactOneFlag(int tag) { return tag == 97 || tag == 201 || tag == 202; }

} // namespace

bool CDeskStageOrder::IsKeptTag(int tag) {
    if (tag <= 0)
        return false;
    return std::find(std::begin(kStageDroppedTags), std::end(kStageDroppedTags), tag) == std::end(kStageDroppedTags);
}

void CDeskStageOrder::SetField(int tag, const std::string& value) {
    if (value.empty())
        other_.erase(tag);
    else
        other_[tag] = value;
}

bool CDeskStageOrder::Decode(const std::string& line) {
    std::string_view rest(line);
    while (!rest.empty()) {
        std::size_t eq = 0;
        while (eq < rest.size() && std::isdigit(static_cast<unsigned char>(rest[eq])))
            ++eq;
        // A tag is one to six digits followed by '=', and a value is never empty.
        if (eq == 0 || eq > 6 || eq >= rest.size() || rest[eq] != '=')
            return false;
        const int tag = tvl::Atoi(std::string(rest.substr(0, eq)));
        const std::size_t end = rest.find('~', eq + 1);
        const std::string value(rest.substr(eq + 1, end == std::string_view::npos ? std::string_view::npos : end - eq - 1));
        if (value.empty())
            return false;
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        switch (tag) {
        case kTagStageId: StageId = tvl::Atoi(value); break;
        case kTagSelected: Selected = value == "1"; break;
        case kTagReference: Reference = value; break;
        case kTagSym: Sym = value; break;
        case kTagQty: Qty = tvl::Atoi(value); break;
        case kTagInstrument: Instrument = value[0]; break;
        case 289: other_[tag] = "1"; break;  // present means covered, whatever its value
        case 27:
        case 28: other_[tag] = other_.count(tag) ? other_[tag] + "," + value : value; break;
        default:
            if (!IsKeptTag(tag))
                break;
            if (IsExactOneFlag(tag)) {
                if (value == "1")
                    other_[tag] = "1";
                else
                    other_.erase(tag);
            } else {
                other_[tag] = value;
            }
            break;
        }
    }
    return true;
}

bool CDeskStageOrder::Encode(std::string& line) const {
    tvl::cache::TagValueWriter w;
    w.Text(kTagSym, Sym);
    w.Int(kTagQty, Qty);
    w.Char(kTagInstrument, Instrument);
    for (const auto& [tag, value] : other_) {
        if (tag != 27 && tag != 28) {
            w.Text(tag, value);
            continue;
        }
        // A reason list travels as one field per reason.
        std::string_view rest(value);
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            w.Text(tag, std::string(rest.substr(0, comma)));
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
    }
    w.Int(kTagSelected, Selected ? 1 : 0);
    w.Text(kTagReference, Reference.empty() ? std::string("0") : Reference);
    w.Int(kTagStageId, StageId);
    line = w.line();
    return w.ok();
}
