// Spreads to and from the settings' layout-2 entries: type, order fields, then each leg's side,
// open/close letter, ratio, full symbol and kind (option, stock, stock switched off).
#include "FrontEnd/Zari/optchain/spreads/OcSpreadList.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcCellText.h"
#include "FrontEnd/Zari/optchain/OcDates.h"
#include "FrontEnd/Zari/optchain/spreads/OcLegInfo.h"

namespace tvl::optchain::spreads {

namespace {
char16_t SideCode(int side) { return side == kBuyText ? 'B' : side == kShortText ? 'T' : side == kSellText ? 'S' : 0; }
int SideText(char16_t c) { return c == 'B' || c == 'C' || c == 'M' ? kBuyText : c == 'T' || c == 'E' ? kShortText : kSellText; }
} // namespace

std::string SaveSpreadList(const COcSpreadModel& model, char sep, bool* fits)
{
    if (fits)
        *fits = true;
    std::string out;
    for (const COcSpread& s : model.Spreads()) {
        if (!s.HasLegs)
            continue;
        std::string one;
        CLegInfo info;
        info.SpreadType = s.Type;
        info.Name = s.Name;
        info.Underlying = s.Underlying;
        info.Qty = s.Qty;
        info.Account = s.Account;
        info.Destination = s.Dest;
        info.Tif = s.Tif;
        info.Price = s.Price;
        info.PriceQualifier = s.Qualifier;
        info.StopPrice = s.StopPrice;
        bool ok = info.FieldsFit(sep);
        one += info.FormatRecord(sep);
        for (const COcLeg& l : s.Legs) {
            CLegInfo leg;
            leg.LegSide = SideCode(l.Side);
            leg.LegOpenClose = l.OpenClose == kCloseText ? 'C' : l.OpenClose == kOpenText ? 'O' : 0;
            leg.LegRatio = l.Ratio;
            leg.LegSymbol = l.Record ? l.Record->SymbolKey : std::string();
            leg.LegKind = l.Stock ? (l.Locked ? 2 : 1) : 0;
            ok = ok && leg.FieldsFit(sep);
            one += leg.FormatRecord(sep);
        }
        if (ok)
            out += one;
        else if (fits)
            *fits = false;
    }
    return out;
}

int LoadSpreadList(COcSpreadModel& model, const std::string& text, char sep,
                   const std::function<CQuoteInfo*(const std::string&)>& findQuote)
{
    int added = 0, current = -1;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('~', from)) != std::string::npos; from = at + 1) {
        CLegInfo info;
        info.ParseRecord(text.substr(from, at - from), sep);
        if (info.SpreadType >= 1) {
            if (added >= kMaxListedSpreads) {
                current = -1;
                continue;
            }
            current = model.AddSpreadRow(info.SpreadType);
            COcSpread& s = model.Spread(current);
            s.HasLegs = true;
            s.Expanded = true;
            s.Name = info.Name;
            s.Underlying = info.Underlying;
            s.Qty = info.Qty < 1 ? 1 : info.Qty;
            s.Account = info.Account;
            s.Dest = info.Destination;
            s.Tif = info.Tif;
            model.SetPrice(current, info.Price);
            s.Qualifier = info.PriceQualifier;
            s.StopPrice = info.StopPrice;
            ++added;
            continue;
        }
        if (current < 0)
            continue; // a leg entry without its spread
        const bool stock = info.LegKind != 0;
        if (!model.CanAddLeg(current, stock))
            continue; // more legs than a spread holds are dropped
        const int leg = model.AddLegRow(current, stock, info.LegKind == 2);
        COcLeg& l = model.Spread(current).Legs[static_cast<std::size_t>(leg)];
        l.Ratio = info.LegRatio < 1 ? 1 : info.LegRatio;
        l.Side = SideText(info.LegSide);
        l.OpenClose = info.LegOpenClose == 'C' ? kCloseText : info.LegOpenClose == 'O' ? kOpenText : 0;
        l.OpenCloseGiven = l.OpenClose != 0;
        if (!info.LegSymbol.empty()) {
            l.Record = std::make_unique<CSwRow>();
            l.Record->SymbolKey = info.LegSymbol;
            const auto dot = info.LegSymbol.rfind('.');
            l.Record->Symbol = dot != std::string::npos && dot + 2 == info.LegSymbol.size() ? info.LegSymbol.substr(0, dot) : info.LegSymbol;
            l.Record->Quote = findQuote ? findQuote(info.LegSymbol) : nullptr;
            if (const CQuoteInfo* q = l.Record->Quote; q && !stock) {
                l.Expiry = FormatExpiry(q->Maturity);
                l.Strike = OcStrike(q->StrikePrice);
                l.CallPut = q->PutCall == 'C' ? kCallText : kPutText;
                l.Unresolved = false;
            }
        }
        model.ColorLegSide(l);
    }
    model.RebuildLegIndex();
    return added;
}

} // namespace tvl::optchain::spreads
