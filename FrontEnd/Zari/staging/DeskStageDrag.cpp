// The staged desk orders' drag text and its window mark.
#include "FrontEnd/Zari/staging/DeskStageDrag.h"

#include "FrontEnd/Zari/cache/DeskStageOrder.h"

#include "platform/core/Numbers.h"

#include <cstdio>
#include <sstream>

namespace tvl::aoe {

namespace {

// Stands between the four desk fields of an order, while a line end stands between orders;
// OneField therefore blanks both out of the texts.
constexpr char kSep = '\t';

// A desk text on one line of the part: its separators and line ends become blanks.
std::string OneField(std::string text)
{
    for (char& c : text)
        if (c == kSep || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

} // namespace

std::string DeskStageDragText(const std::vector<const CDeskStageOrder*>& orders, std::vector<int>& ids)
{
    std::string out;
    ids.clear();
    for (const CDeskStageOrder* o : orders) {
        std::string line;
        // A null or unwritable order is skipped before its id is stored, so ids[n] belongs to line
        // n.
        if (!o || !o->Encode(line))
            continue;
        // The line end goes before each later line, so a skipped first order leaves no empty line.
        if (!out.empty())
            out += '\n';
        out += line;
        ids.push_back(o->StageId);
    }
    return out;
}

// Window 7 with the ids 3 and 5 gives "7 3 5".
std::string DeskStageDragMark(std::uint32_t window, const std::vector<int>& ids)
{
    std::string out = std::to_string(window);
    for (int id : ids)
        out += ' ' + std::to_string(id);
    return out;
}

std::string DeskStageDragFields(const std::vector<const CDeskStageOrder*>& orders)
{
    std::string out;
    for (const CDeskStageOrder* o : orders) {
        std::string line;
        // The encoded line is not used. Encode runs as the same test as in DeskStageDragText, so
        // that both parts leave out the same orders and their line numbers agree.
        if (!o || !o->Encode(line))
            continue;
        char second[40];
        std::snprintf(second, sizeof second, "%.10g", o->SecondPrice);
        if (!out.empty())
            out += '\n';
        out += OneField(o->PriceText) + kSep + OneField(o->PriceTypeText) + kSep + second + kSep + (o->NoForward ? "1" : "0");
    }
    return out;
}

bool ApplyDeskStageDragFields(const std::string& fields, std::size_t index, CDeskStageOrder& order)
{
    std::istringstream in(fields);
    std::string line;
    for (std::size_t i = 0; std::getline(in, line); ++i) {
        if (i != index)
            continue;
        std::vector<std::string> parts;
        std::size_t at = 0;
        // Cuts at each tab; two tabs in a row give an empty part, so the positions hold.
        for (std::size_t tab; (tab = line.find(kSep, at)) != std::string::npos; at = tab + 1)
            parts.push_back(line.substr(at, tab - at));
        parts.push_back(line.substr(at));
        // Checked before the first assignment, so a malformed line leaves the order untouched.
        if (parts.size() != 4)
            return false;
        order.PriceText = parts[0];
        order.PriceTypeText = parts[1];
        order.SecondPrice = tvl::Atof(parts[2]);
        order.NoForward = parts[3] == "1";
        order.DeskFieldsSet = true;
        return true;
    }
    return false;
}

bool ParseDeskStageDragMark(const std::string& mark, std::uint32_t& window, std::vector<int>& ids)
{
    std::istringstream in(mark);
    long long w = 0;
    // Text that is no number, or a window of 0 or less, is refused before either output changes.
    if (!(in >> w) || w <= 0)
        return false;
    window = static_cast<std::uint32_t>(w);
    ids.clear();
    // Reading stops at the first thing that is no number, and ids of 0 or less are dropped. A mark
    // with a window and no ids still succeeds, with an empty list.
    for (int id = 0; in >> id;)
        if (id > 0)
            ids.push_back(id);
    return true;
}

} // namespace tvl::aoe
