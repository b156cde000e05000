// The trade summary row's arithmetic: shares, amount and the average price they give.
#include "FrontEnd/Zari/records/TsSummaryRow.h"

void CTsSummaryRow::AddFill(int qty, double price)
{
    Qty += qty;
    Amount += qty * price;
    AvgPrice = Qty > 0 ? Amount / Qty : 0.0;
}
