// Drops on the basket window: desk orders read by the desk-order reader, grid payloads by theirs.
#include "FrontEnd/Zari/basket/BasketDrops.h"

#include "FrontEnd/Zari/orderform/L2DeskDrop.h"
#include "gui/payload/DragAndDropInfo.h"

namespace tvl::basket {

// Turns dropped text, cut to kDropTextMax, into basket lines or symbols. Desk text is split at
// each bar and parsed piece by piece, and null tells the caller that no basket came of it; grid
// text is decoded into two parallel lists, which are paired and then reduced to one symbol per
// entry.
std::unique_ptr<CTemplate> BasketFromDeskDrop(const std::string& text, const std::string& windowValueText,
                                              const std::function<int(int, int)>& qtyOf)
{
    const std::string bounded = text.substr(0, kDropTextMax);
    if (!tvl::level2::IsDeskDropText(bounded))
        return nullptr;
    auto basket = std::make_unique<CTemplate>();
    std::size_t pos = 0;
    while (pos < bounded.size()) {
        std::size_t end = bounded.find('|', pos);
        if (end == std::string::npos)
            end = bounded.size();
        const std::string piece = bounded.substr(pos, end - pos);
        // Steps past the bar. For "a|b" the pieces start at 0 and 2, and the last step sets 4,
        // beyond the size of 3, which ends the loop.
        pos = end + 1;
        const auto d = tvl::level2::ParseDeskDrop(piece);
        // An unreadable piece is skipped, unlike an overlong field, which refuses the whole drop.
        if (!d)
            continue;
        // 51 characters pass and 52 refuse, discarding lines already built.
        for (const std::string* f : {&d->side, &d->symbol, &d->price, &d->dest, &d->tif, &d->acct})
            if (f->size() > kDeskFieldLimit)
                return nullptr;
        auto line = std::make_unique<CTemplateItem>();
        line->Side = d->side;
        line->Symbol = d->symbol;
        line->Price = d->price;
        // Without a qtyOf callback the dragged quantity stands.
        line->Qty = std::to_string(qtyOf ? qtyOf(d->recordId, d->qty) : d->qty);
        line->Account = d->acct;
        line->DeskRecordId = d->recordId;
        line->DeskFlag = d->flag != 0;
        line->Tif = d->tif;
        line->Destination = d->dest == "<Use Global Default>" ? windowValueText : d->dest;
        line->FromDesk = true;
        basket->Lines.push_back(std::move(line));
    }
    // The explicit move is needed because a conditional expression does not move a local by
    // itself.
    return basket->Lines.empty() ? nullptr : std::move(basket);
}

std::vector<std::pair<std::string, std::string>> GridDropEntries(const std::string& text)
{
    CDragAndDropInfo info;
    info.DecodeFixString(text.substr(0, kDropTextMax));
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t i = 0; i < info.m_lstFirst.size(); ++i) {
        // The second list may be shorter; a missing partner counts as empty. Entries beyond the
        // first list are ignored.
        const std::string second = i < info.m_lstSecond.size() ? info.m_lstSecond[i] : std::string();
        if (!info.m_lstFirst[i].empty() || !second.empty())
            entries.emplace_back(info.m_lstFirst[i], second);
    }
    return entries;
}

std::vector<std::string> SymbolsFromGridDrop(const std::string& text)
{
    std::vector<std::string> symbols;
    // GridDropEntries has dropped pairs with both texts empty, so no symbol here is empty;
    // duplicates are kept.
    for (const auto& [first, second] : GridDropEntries(text))
        symbols.push_back(!first.empty() ? first : second);
    return symbols;
}

} // namespace tvl::basket
