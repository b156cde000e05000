// The desk text's own fields are only the key: the record id must name an option desk order of the
// cache; account, destination and time in force come from that record, the price as dropped.
#include "FrontEnd/Zari/optoe/orders/OoeDeskDrop.h"

#include "FrontEnd/Zari/orderform/L2DeskDrop.h"

namespace tvl::optoe {

DeskDropResult ReadDeskDrop(const std::string& text,
                            const std::function<std::optional<OoeCachedDeskOrder>(int)>& find, OoeDeskDrop& out)
{
    if (!level2::IsDeskDropText(text))
        return DeskDropResult::NotDeskText;
    const std::optional<level2::L2DeskDropText> d = level2::ParseDeskDrop(text);
    if (!d || d->recordId <= 0)
        return DeskDropResult::Unreadable;
    const std::optional<OoeCachedDeskOrder> cached = find(d->recordId);
    if (!cached)
        return DeskDropResult::UnknownRecord;
    if (cached->Instrument != 'O')
        return DeskDropResult::NotOption;
    out.RecordId = d->recordId;
    out.Flag = d->flag != 0;
    out.Account = cached->Account;
    out.Dest = cached->Dest;
    out.Tif = cached->Tif;
    out.Price = d->price.empty() ? cached->PriceText : d->price;
    return DeskDropResult::Taken;
}

} // namespace tvl::optoe
