// The order-entry defaults that every order window copies, compared between what the settings sheet
// showed and what it holds at OK: the change mask the windows receive and the summary the trader sees.
#pragma once
#include <string>

namespace tvl::settings {

// The compared defaults of the order-entry page and the price ladder's quantity, as the page holds them.
struct OeDefaults {
    int QtyToOpen = 0;
    std::string FlatPrice;
    int QtyToInc = 0;           // -1 for "no increment"
    int QtyToClose = 0;         // the magnitude
    bool CloseNegative = false; // the second (quantity) choice of the close quantity
    std::string QtyIsClose;     // the page's text
    std::string Price[4];       // buy, sell, buy pre-market, sell pre-market: the price choice's text
    double Inc[4] = {};
    int Stp[4] = {};
    bool PriceAsNum = false;
    bool PriceDef = false;
    int FoeDefQty = 0;
};

enum OeChangeBits : int {
    kOeQtyToOpen = 0x1, kOeFlatPrice = 0x2, kOeQtyToInc = 0x4, kOeQtyToClose = 0x8, kOeQtyIsClose = 0x10,
    kOeBuyPrice = 0x20, kOeSellPrice = 0x40, kOePriceAsNum = 0x80, kOePriceDef = 0x4000,
    kOeBuyPricePre = 0x8000, kOeSellPricePre = 0x10000, kOeFoeDefQty = 0x20000,
};

// The bits of the defaults that differ (texts case-sensitively, numbers exactly); the ladder quantity
// counts only with the futures permission.
int OeChangeMask(const OeDefaults& shown, const OeDefaults& now, bool futures);
// The mask as the windows receive it: its decimal text, empty when nothing changed.
std::string GetOeChangeMask(const OeDefaults& shown, const OeDefaults& now, bool futures);
// A price default as the summary shows it: the choice, a signed offset without a leading zero below 1,
// and the stop-type text (3418 for 1, 3417 for 2).
std::string OePriceText(const std::string& price, double inc, int stp, const std::string& stopText,
                        const std::string& serverStopText);

} // namespace tvl::settings
