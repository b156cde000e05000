// Reading and writing the tagged and the comma forms of basket lines.
#include "FrontEnd/Zari/basket/BasketLines.h"

#include "gui/format/FieldParse.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <cstdlib>

namespace tvl::basket {

namespace {

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Walks the "tag=value~" fields of a line up to its end or its first malformed field.
template <class F>
void ForEachField(std::string_view line, F&& take)
{
    while (!line.empty()) {
        int tag = 0;
        std::string value;
        const int used = TvlGuiFieldParse(line, tag, value, 1024);
        if (used <= 0)
            return;
        take(tag, value);
        line.remove_prefix(static_cast<std::size_t>(used));
    }
}

} // namespace

std::string FormatTemplateLine(const CTemplate& basket, std::vector<int>* refused)
{
    const std::pair<int, const std::string*> fields[] = {{10, &basket.IndexKind}, {11, &basket.IndexSymbol},
                                                         {12, &basket.Multiplier}, {13, &basket.Percent},
                                                         {14, &basket.Divisor}};
    std::string line;
    for (const auto& [tag, text] : fields) {
        if (text->empty())
            continue;
        const std::string pair = Format("%d=", tag) + *text + "~";
        if (text->find_first_of("~\r\n") != std::string::npos || line.size() + pair.size() + 2 > CTemplateItem::kLineLimit) {
            if (refused)
                refused->push_back(tag);
            continue;
        }
        line += pair;
    }
    return line.empty() ? line : line + "\n";
}

std::unique_ptr<CTemplate> ParseTemplateLine(std::string_view line)
{
    auto basket = std::make_unique<CTemplate>();
    bool found = false;
    ForEachField(line, [&](int tag, const std::string& value) {
        std::string* field = tag == 10 ? &basket->IndexKind
                             : tag == 11 ? &basket->IndexSymbol
                             : tag == 12 ? &basket->Multiplier
                             : tag == 13 ? &basket->Percent
                             : tag == 14 ? &basket->Divisor
                                         : nullptr;
        if (field) {
            *field = value;
            found = true;
        }
    });
    return found ? std::move(basket) : nullptr;
}

std::unique_ptr<CTemplateItem> ParseItemLine(std::string_view line)
{
    auto item = std::make_unique<CTemplateItem>();
    bool symbol = false, qty = false;
    ForEachField(line, [&](int tag, const std::string& value) {
        CTemplateItem& i = *item;
        switch (tag) {
        case 1: i.Symbol = value; symbol = true; break;
        case 2: i.Side = value; break;
        case 3: i.Account = value; break;
        case 4: i.Destination = value; break;
        case 5: i.Tif = value; break;
        case 6:
            i.Price = value;
            std::replace(i.Price.begin(), i.Price.end(), '#', '%');
            break;
        case 7: i.IndexShares = value; break;
        case 8: i.Qty = value; qty = true; break;
        case 9: i.ExecBroker = value; break;
        case 15: i.OrderType = value; break;
        case 16: i.SecondPrice = value; break;
        case 17: i.Display = value; break;
        case 18: i.OpenClose = value; break;
        case 21: i.DeskRecordId = std::atoi(value.c_str()); break;
        case 20: i.FromDesk = std::atoi(value.c_str()) != 0; break;
        case 19: i.DeskFlag = std::atoi(value.c_str()) != 0; break;
        default: break;
        }
    });
    return symbol && qty ? std::move(item) : nullptr;
}

std::unique_ptr<CTemplateItem> ParseDelimitedLine(std::string_view line)
{
    constexpr std::size_t kFieldMax = 127;
    std::string fields[4];
    std::size_t pos = 0;
    for (int f = 0; f < 4 && pos <= line.size(); ++f) {
        const std::size_t end = std::min(line.find_first_of(",\t", pos), line.size());
        fields[f] = std::string(line.substr(pos, std::min(end - pos, kFieldMax)));
        pos = end + 1;
    }
    auto item = std::make_unique<CTemplateItem>();
    item->Symbol = fields[0];
    item->Qty = fields[1];
    item->Destination = fields[2];
    if (Number(fields[3]) > 0)
        item->Price = fields[3];
    if (item->Symbol.empty() || Number(item->Qty) <= 0)
        return nullptr;
    return item;
}

} // namespace tvl::basket
