// The price type and limit an order form's price text gives: keywords, numbers, quote keywords
// with offsets, and texts that name no price (which must not become a market order).
#include "FrontEnd/Zari/shell/windowhosts/OrderPriceText.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "gui/format/CodeText.h"
#include "msg/orders/OrderMsg.h"
#include "utility/enums/PriceTypes.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(OrderPriceText, KeywordsNumbersAndQuoteOffsets)
{
    CQuoteInfo quote;
    quote.Sym = "MSFT";
    // The three prices differ so that an offset taken from the wrong one shows: "(Ask) + .01" must
    // give 125.50 + 0.01 = 125.51, while starting from the last price would give 125.46.
    quote.BidPrice = 125.40;
    quote.AskPrice = 125.50;
    quote.LastPrice = 125.45;
    const int lmt = static_cast<int>(PriceTypes::Lmt), none = static_cast<int>(PriceTypes::Unknown);
    struct Case {
        std::string text;
        // Null means no quote is at hand; a plain number such as " 99 " must still give a limit.
        const CQuoteInfo* quote;
        int type;
        double price;
    } cases[] = {
        {PriceTypeToString(1), &quote, 1, 0.0},
        {"125.5", &quote, lmt, 125.5},
        {" 99 ", nullptr, lmt, 99.0},
        {"(Ask) + .01", &quote, lmt, 125.51},
        {"(Bid) - .05", &quote, lmt, 125.35},
        {"(Last)", &quote, lmt, 125.45},
        {"(Ask) + .01", nullptr, none, 0.0},   // no quote: no price to start from
        {"(Bid) - 200", &quote, none, 0.0},    // below zero
        {"0", &quote, none, 0.0},
        {"", &quote, none, 0.0},
        {"12x", &quote, none, 0.0},
        {"(Open)", &quote, none, 0.0},
    };
    for (const Case& c : cases) {
        COrderMsg order;
        // Stale values go in first: no row expects a limit of 7, so a refused text must also reset
        // LmtPrice to 0.
        order.PriceType = 99;
        order.LmtPrice = 7;
        tvl::windowhosts::ApplyOrderPriceText(order, c.text, c.quote);
        EXPECT_EQ(order.PriceType, c.type) << '"' << c.text << '"';
        // The tolerance absorbs binary rounding in sums such as 125.40 - 0.05.
        EXPECT_NEAR(order.LmtPrice, c.price, 1e-9) << '"' << c.text << '"';
    }
}

TEST(OrderPriceText, ANumberReadsTheSameUnderACommaLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string saved = old ? old : "C";
    // A failed setlocale changes nothing, so the skip has no locale to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    COrderMsg order;
    tvl::windowhosts::ApplyOrderPriceText(order, "125.5", nullptr);
    // The locale is process-wide, so it is put back before the checks and later tests don't
    // inherit it.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(order.PriceType, static_cast<int>(PriceTypes::Lmt));
    EXPECT_DOUBLE_EQ(order.LmtPrice, 125.5);
}
