// A basket's reset: texts emptied, totals zeroed, lines deleted.
#include "FrontEnd/Zari/basket/Template.h"

// Resets a basket in place, deleting the line items it owns, and tells whether any index setting
// is filled in; path, name and lines do not count as settings.
void CTemplate::Clear()
{
    Path.clear();
    Name.clear();
    IndexKind.clear();
    IndexSymbol.clear();
    Multiplier.clear();
    Percent.clear();
    Divisor.clear();
    ValueLast = ValueBid = ValueAsk = QtyTotal = 0.0;
    LineCount = SharesTotal = 0;
    QuoteMissing = false;
    Lines.clear();
}

bool CTemplate::HasSettings() const
{
    return !IndexKind.empty() || !IndexSymbol.empty() || !Multiplier.empty() || !Percent.empty() || !Divisor.empty();
}
