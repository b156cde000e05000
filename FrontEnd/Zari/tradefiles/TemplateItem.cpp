// The tagged line of a basket line.
#include "FrontEnd/Zari/tradefiles/TemplateItem.h"

#include <algorithm>

#include "platform/core/Format.h"

// Builds the tagged line by fixing the desk tags first and then adding each text that fits in the
// space they leave.
std::string CTemplateItem::FormatLine(std::vector<int>* refused) const {
    const std::string tail = Format("21=%d~20=%d~19=%d~\n", DeskRecordId, FromDesk ? 1 : 0, DeskFlag ? 1 : 0);
    // With record id 5 and both marks off the tail takes 16 characters, leaving 1024 - 1 - 16 =
    // 1007 for the texts.
    const std::size_t room = kLineLimit - 1 - tail.size();  // the buffer keeps its terminator
    std::string line;
    const std::pair<int, const std::string*> fields[] = {
        {1, &Symbol}, {2, &Side},      {3, &Account},      {4, &Destination}, {5, &Tif},
        {6, &Price},  {7, &IndexShares}, {8, &Qty},        {9, &ExecBroker},  {15, &OrderType},
        {16, &SecondPrice}, {17, &Display}, {18, &OpenClose}};
    for (const auto& [tag, text] : fields) {
        if (text->empty())
            continue;
        if (text->find_first_of("~\r\n") != std::string::npos) {
            if (refused)
                refused->push_back(tag);
            continue;
        }
        std::string value = *text;
        if (tag == 6)
            std::replace(value.begin(), value.end(), '%', '#');
        std::string pair = Format("%d=", tag) + value + "~";
        // The whole pair is dropped, never cut, and the loop goes on, so a shorter later text may
        // still fit.
        if (line.size() + pair.size() > room) {
            if (refused)
                refused->push_back(tag);
            continue;
        }
        line += pair;
    }
    return line + tail;
}
