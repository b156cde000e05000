// The order-field checks in the order the trader meets them, and the option order built from the
// fields: open/close by the close text, covered by box or setting, display quantity by its text.
#include "FrontEnd/Zari/optoe/orders/OoeOrderFields.h"

#include "msg/orders/OrderMsg.h"

#include <cstdlib>

namespace tvl::optoe {

namespace {
// Carries the window's text fields through three steps into an option order. CheckOrderFields runs
// first, stops at the first failure and may write the open/close text into the fields.
// BuildWindowOrder then reads those same fields into the message without checking them again, so
// it relies on the earlier step. TieToDeskOrder compares the built order's symbol and side with
// the desk order. Choices are recognised by comparing them with the application's own texts,
// looked up by id.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
} // namespace

std::string OpenCloseForSide(const std::string& side, int position, const std::function<std::string(int)>& text)
{
    // At position -5 this side gives text 6543; at 0 or 5 it gives 6542.
    if (side == text(2709))
        return text(position < 0 ? 6543 : 6542);
    // The comparison includes zero so that a flat position opens on this side too.
    if (side == text(2710))
        return text(position <= 0 ? 6542 : 6543);
    return position == 0 ? text(6542) : std::string();
}

std::optional<OoeFieldFailure> CheckOrderFields(OoeFields& f, const std::string& side, const OoeOrderRules& r)
{
    if (Trim(f.OptionSymbol).empty())
        return OoeFieldFailure{2664, 2099};
    if (Trim(f.Underlying).empty())
        return OoeFieldFailure{6315, 2099};
    if (Trim(f.Expiry).empty())
        return OoeFieldFailure{6316, 1716};
    if (Trim(f.Strike).empty())
        return OoeFieldFailure{6317, 1262};
    if (Trim(f.PutCall).empty())
        return OoeFieldFailure{6318, 1718};
    if (side.empty())
        return OoeFieldFailure{6319, 1719};
    if (f.Qty <= 0)
        return OoeFieldFailure{2893, 1307};
    // A text with no leading number reads as 0 and passes; "-5" fails.
    if (std::atoi(f.Display.c_str()) < 0)
        return OoeFieldFailure{3538, 1530};
    const std::string price = Trim(f.Price);
    if (Trim(f.Dest) != "SWIPE") {
        // Text 2817 gets its own warning, so it must be tested before the general price check. An
        // empty destination also comes through here and is refused further down.
        if (price == r.Text(2817))
            return OoeFieldFailure{2902, 1178};
        if (!r.IsValidPrice(price))
            return OoeFieldFailure{2903, 1178};
    }
    if (Trim(f.Tif).empty())
        return OoeFieldFailure{3539, 1217};
    const std::string acct = Trim(f.Account);
    if (acct.empty())
        return OoeFieldFailure{2904, 1160};
    // An empty result means an unknown account; a known account whose flag word is 0 goes on.
    const std::optional<std::uint32_t> flags = r.AccountFlags(acct);
    if (!flags)
        return OoeFieldFailure{2895, 1160};
    if (Trim(f.Dest).empty())
        return OoeFieldFailure{2896, 1162};
    if ((*flags & kAcctOpenCloseFlag) != 0) {
        if (Trim(f.OpenClose).empty())
            return OoeFieldFailure{6320, 1720};
    } else {
        // Overwrites whatever the field held. It comes after the last check, so a failed check
        // leaves the fields unchanged.
        f.OpenClose = OpenCloseForSide(side, r.Position, r.Text);
    }
    return std::nullopt;
}

char OpenCloseCode(const std::string& text, const std::function<std::string(int)>& textOf)
{
    // Every other text, the empty one included, gives 'O'.
    return Trim(text) == textOf(6543) ? 'C' : 'O';
}

char CoveredCode(bool checked, const OoeOrderRules& r)
{
    if (r.ExtraFields)
        return checked ? 'C' : 'U';
    return r.CoveredSetting == r.Text(4604) ? 'C' : 'U';
}

int DisplayQuantity(const std::string& box, int qty, const std::function<std::string(int)>& textOf)
{
    const std::string t = Trim(box);
    // With a quantity of 50, an empty box gives 50 and "10" gives 10.
    return t.empty() || t == textOf(3537) ? qty : std::atoi(t.c_str());
}

void BuildWindowOrder(const OoeFields& f, const std::string& side, const OoeOrderRules& r, COrderMsg& o)
{
    o.Instrument = 'O';
    o.Sym = Trim(f.OptionSymbol);
    o.Side = r.SideCode(side);
    o.Qty = f.Qty;
    o.Display = DisplayQuantity(f.Display, f.Qty, r.Text);
    o.Acct = Trim(f.Account);
    o.Dest = Trim(f.Dest);
    // A swipe order names its list; the default entry leaves it to the program's default list.
    if (o.Dest == "SWIPE" && !Trim(f.Routing).empty() && Trim(f.Routing) != r.Text(2600))
        o.ExecBroker = Trim(f.Routing);
    o.Tif = r.TifCode(Trim(f.Tif));
    o.OpenClose = OpenCloseCode(f.OpenClose, r.Text);
    o.CoverUncover = CoveredCode(f.Covered, r);
    if (r.ExtraFields) {
        o.Currency = Trim(f.Currency);
        if (f.OrderFlag)
            o.ExecInst.assign(1, 'G');
    }
}

std::optional<std::string> TieToDeskOrder(COrderMsg& o, const std::optional<OoeDeskOrder>& desk)
{
    if (!desk)
        return std::string("No desk order is currently selected.");
    if (o.Sym != desk->Symbol)
        return std::string("Symbol does not match currently selected desk order.");
    if (o.Side != desk->Side)
        return std::string("Side does not match currently selected desk order.");
    // The order is changed only from here on, after both comparisons passed.
    o.ParentRecordId = desk->RecordId;
    // The flags are added with OR, so bits already set in the order stay.
    o.OrderFlags |= 0x1000000;
    if (desk->StoredFlag)
        o.OrderFlags |= 0x100;
    return std::nullopt;
}

} // namespace tvl::optoe
