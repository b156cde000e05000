// Desk drag records.
#include "FrontEnd/Zari/desk/model/DeskDragText.h"

#include "utility/convert/OrderCodes.h"

namespace tvl::desk {

// Builds the text of one dragged order by gathering nine fields in the readers' order, each
// default replacing the order's own value when set, and closing each with "~".
std::string DeskDragRecord(const COrderUpdateItem& o, const DeskDragDefaults& d, const std::string& priceText) {
    // The remaining quantity only decides whether there is a record: an order for 500 with 200
    // left still writes 500.
    if (o.LvsQty <= 0)
        return {};
    const std::string fields[] = {OrderSideCodeToString(o.Side),
                                  o.Sym,
                                  d.Price.empty() ? priceText : d.Price,
                                  std::to_string(o.Qty),
                                  d.Acct.empty() ? o.Acct : d.Acct,
                                  std::to_string(o.RecordId),
                                  d.NoForward ? "1" : "0",
                                  d.Tif.empty() ? std::string(TifCodeToString(o.Tif, 0, 0)) : d.Tif,
                                  d.Dest};
    std::string out = "_TVL~";
    for (const std::string& f : fields) {
        if (f.find_first_of("~|") != std::string::npos)
            return {};
        out += f + "~";
    }
    return out + "|";
}

} // namespace tvl::desk
