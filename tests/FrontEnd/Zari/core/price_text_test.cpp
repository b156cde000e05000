// Order price descriptions, price keywords of the current quote (entitled or not, imbalance prices,
// a level 2 window's own book), plain price texts, the one-line price texts and joined symbols.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "tests/FrontEnd/Zari/core/support/TextTestHost.h"

using texttest::TextHost;

namespace {

// Checks how order prices become text and how price text becomes a number. Descriptions are
// compared through Describe, which feeds the same values to the order message and the order item
// versions. Keywords are read against a quote built by Quote, with the words supplied by a text
// host, and the entitlement, the imbalance records or a level 2 window decide which price is used.
struct Described {
    std::string price;
    double number;
    std::string kind;
};

// Both calls must fill all three outputs and agree. The outputs start as "x" and -1, so one that
// is left unwritten shows up in the caller's comparison.
Described Describe(const TextHost& t, int priceType, int flags) {
    COrderMsg o;
    o.PriceType = priceType;
    o.OrderFlags = flags;
    o.LmtPrice = 10.5;
    o.StpPrice = 10.25;
    o.TrailAmt = 0.15;
    o.TrailInc = 0.05;
    Described d{"x", -1, "x"};
    t.OrderPriceDescription(o, d.price, d.number, d.kind);
    COrderUpdateItem item;
    item.PriceType = priceType;
    item.OrderFlags = flags;
    item.LmtPrice = o.LmtPrice;
    item.StpPrice = o.StpPrice;
    item.TrailAmt = o.TrailAmt;
    item.TrailInc = o.TrailInc;
    Described fromItem{"x", -1, "x"};
    t.ItemPriceDescription(item, fromItem.price, fromItem.number, fromItem.kind);
    EXPECT_EQ(fromItem.price, d.price);
    EXPECT_EQ(fromItem.number, d.number);
    EXPECT_EQ(fromItem.kind, d.kind);
    return d;
}

// Returns 99 plus the offset, far from the prices in Quote, so a result shows whether the window
// or the quote answered.
class FakeLevelTwo : public ILevelTwoPriceSource {
public:
    double ResolvePriceKeyword(const std::string& keyword, double offset, const CQuoteInfo*) override {
        seen = keyword;
        return 99 + offset;
    }
    std::string seen;
};

// The prices all differ, so a result points to the field it was read from. Entitlement 127 can be
// read without an entry in the host's entitled set.
CQuoteInfo Quote(int entitlement) {
    CQuoteInfo q;
    q.QuoteEntitlement0 = entitlement;
    q.Sym = "XYZ";
    q.Market = 'N';
    q.LastPrice = 20;
    q.BidPrice = 19.9;
    q.AskPrice = 20.1;
    q.ClosePrice = 18;
    q.OpenPrice = 18.5;
    q.HighPrice = 21;
    q.LowPrice = 17.5;
    return q;
}

TextHost KeywordHost() {
    TextHost t;
    t.strings[3055] = "(Last%)";
    t.strings[2834] = "(Last)";
    t.strings[2836] = "(Bid)";
    t.strings[3058] = "(YClo%)";
    t.strings[2838] = "(High)";
    t.strings[3061] = "(OpB)";
    t.strings[3062] = "(OpA)";
    return t;
}

} // namespace

TEST(PriceText, PriceDescriptionByPriceType) {
    TextHost t;
    // Flag 0x20000 turns type 1 into a trailing order: the amount 0.15 becomes the price text and
    // the increment 0.05 the number. Type 8 puts the stop price in the text and the limit in the
    // number. Flag 0x4 changes just the kind for types 7 and 8. Types without a description clear
    // all three outputs.
    const struct {
        int type, flags;
        Described want;
    } cases[] = {
        {1, 0x20000, {"0.15", 0.05, "#2714"}}, {1, 0, {"#2879", 0, ""}},   {2, 0, {"#3063", 0, ""}},
        {5, 0, {"10.5", 0, ""}},               {6, 0, {"10.5", 0, "#3064"}}, {7, 0, {"10.25", 0, "#2823"}},
        {7, 0x4, {"10.25", 0, "#2824"}},       {8, 0, {"10.25", 10.5, "#2712"}}, {8, 0x4, {"10.25", 10.5, "#2713"}},
        {13, 0, {"#3064", 0, ""}},             {14, 0, {"#2880", 0, ""}},  {15, 0, {"#3065", 0, ""}},
        {28, 0, {"10.5", 0, "MORVEL"}},        {3, 0, {"", 0, ""}},        {12, 0, {"", 0, ""}},
        {27, 0, {"", 0, ""}}};
    for (const auto& c : cases) {
        const Described d = Describe(t, c.type, c.flags);
        EXPECT_EQ(d.price, c.want.price) << c.type;
        EXPECT_EQ(d.number, c.want.number) << c.type;
        EXPECT_EQ(d.kind, c.want.kind) << c.type;
    }
}

TEST(PriceText, KeywordsNeedAnEntitledQuote) {
    TextHost t = KeywordHost();
    const CQuoteInfo free = Quote(127);
    EXPECT_DOUBLE_EQ(t.ParsePriceText("(Bid)", 0.05, &free), 19.95);
    // For a percentage keyword the offset is a percentage of the price: 18 plus 10% is 19.8. For a
    // plain one it is added as it is: the high of 21 with -1 gives 20.
    EXPECT_DOUBLE_EQ(t.ParsePriceText("(YClo%)", 10, &free), 19.8);
    EXPECT_DOUBLE_EQ(t.ParsePriceText("(High)", -1, &free), 20);
    // The percentage keywords are tested first.
    EXPECT_DOUBLE_EQ(t.ParsePriceText("(Bid)(Last%)", 50, &free), 30);
    EXPECT_DOUBLE_EQ(t.ParsePriceText("(Last)", 1, &free), 21);
    const CQuoteInfo paid = Quote(5);
    // Without the entitlement the result is plain 0: the offset is not added either. Adding 5 to
    // the set below is enough to get 19.95.
    EXPECT_EQ(t.ParsePriceText("(Bid)", 0.05, &paid), 0);
    t.entitled.insert(5);
    EXPECT_DOUBLE_EQ(t.ParsePriceText("(Bid)", 0.05, &paid), 19.95);
    EXPECT_EQ(t.ParsePriceText("(Bid)", 0.05, nullptr), 0);
    // No keyword: the number in the text plus the offset.
    EXPECT_DOUBLE_EQ(t.ParsePriceText("10.5", 0.25, nullptr), 10.75);
}

// A station in Portuguese reads the quote words of a row saved in English, and its own, with the
// percentage words still before the plain ones; letters in either case.
TEST(PriceText, KeywordsOfAnotherShippedLanguageAreRead) {
    // Adds the saved English word after the station's own, so that one id can match in either
    // language.
    struct Portuguese : TextHost {
        std::map<int, std::string> english;
        std::vector<std::string> ResStringInEveryLanguage(int id) const override {
            std::vector<std::string> words{LoadResString(id)};
            if (const auto it = english.find(id); it != english.end())
                words.push_back(it->second);
            return words;
        }
    } t;
    t.strings = {{2836, "Compra"}, {2837, "Venda"}, {3056, "Compra %"}};
    t.english = {{2836, "Bid"}, {2837, "Ask"}, {3056, "Bid %"}};
    const CQuoteInfo q = Quote(127);
    // "Bid %" must not be taken for plain "Bid": 19.9 plus 10% is 21.89, while adding 10 would
    // give 29.9. "(Mid)" is the midpoint of 19.9 and 20.1, which is 20, plus the 0.01 offset.
    const struct {
        const char* text;
        double offset;
        double want;
    } cases[] = {{"(Ask)", 0.05, 20.15}, {"(Bid)", -0.05, 19.85}, {"(Venda)", 0, 20.1},
                 {"Bid %", 10, 21.89}, {"(bid)", 0, 19.9},       {"(Mid)", 0.01, 20.01}};
    for (const auto& c : cases)
        EXPECT_NEAR(t.ParsePriceText(c.text, c.offset, &q), c.want, 1e-9) << c.text;
    // A word of no language is no keyword: the number in the text plus the offset.
    EXPECT_DOUBLE_EQ(t.ParsePriceText("(Oferta)", 0.05, &q), 0.05);
}

TEST(PriceText, ImbalanceKeywordsReadTheRecordOfSymbolAndMarket) {
    TextHost t = KeywordHost();
    CQuoteInfo q = Quote(127);
    EXPECT_EQ(t.ParsePriceText("(OpB)", 0, &q), 0);
    // The key is the symbol and the market joined by an underscore. Before this record exists the
    // keyword gives 0.
    t.mdx["XYZ_N"] = CMdxOpenPrices{127, 30.5, 31.5};
    EXPECT_DOUBLE_EQ(t.ParsePriceText("(OpB)", 0.5, &q), 31);
    EXPECT_DOUBLE_EQ(t.ParsePriceText("(OpA)", 0, &q), 31.5);
    // A set exchange replaces the market in the key, and "XYZ_ARCA" has no record yet. There is no
    // return to the market's record, which still holds 31.5.
    q.Exch = "ARCA";
    EXPECT_EQ(t.ParsePriceText("(OpA)", 0, &q), 0);
    t.mdx["XYZ_ARCA"] = CMdxOpenPrices{9, 40, 41};
    EXPECT_EQ(t.ParsePriceText("(OpA)", 0, &q), 0); // not entitled to the imbalance record
    // "*" names no exchange, so the key goes back to the market 'N'.
    q.Exch = "*";
    EXPECT_DOUBLE_EQ(t.ParsePriceText("(OpA)", 0, &q), 31.5);
}

TEST(PriceText, PriceEntryGoesToTheLevelTwoWindowOrTheQuote) {
    TextHost t = KeywordHost();
    const CQuoteInfo q = Quote(127);
    // The entry is split into keyword and signed offset, blanks allowed: 19.9 - 0.1 = 19.8.
    EXPECT_DOUBLE_EQ(t.ParsePriceEntry("(Bid) - .1", &q, nullptr), 19.8);
    FakeLevelTwo l2;
    EXPECT_DOUBLE_EQ(t.ParsePriceEntry("(Bid) + 1", &q, &l2), 100);
    // The window receives the bare keyword; the "+ 1" reaches it separately as the offset, which
    // makes 99 + 1 = 100.
    EXPECT_EQ(l2.seen, "(Bid)");
    // Without '(' the entry is a plain number and never looks at the quote.
    EXPECT_DOUBLE_EQ(t.ParsePriceEntry("12.5", nullptr, &l2), 12.5);
    EXPECT_EQ(t.ParsePriceEntry("", &q, nullptr), 0);
}

TEST(PriceText, PlainPriceTexts) {
    TextHost t;
    t.strings[2879] = "MKT";
    t.strings[3064] = "CLO";
    EXPECT_FALSE(t.IsPlainPriceText("MKT"));
    // A keyword anywhere in the text is enough: "LMT" is not in the table, but "CLO" is.
    EXPECT_FALSE(t.IsPlainPriceText("LMT CLO"));
    EXPECT_TRUE(t.IsPlainPriceText("10.25"));
}

TEST(PriceText, OneLinePriceTexts) {
    COrderMsg o;
    o.PriceType = 5;
    o.LmtPrice = 10.5;
    EXPECT_EQ(CGlobalTexts::OrderMsgPriceText(o, 2), "10.5");
    COrderUpdateItem item;
    item.PriceType = 7;
    item.StpPrice = 9.75;
    // The item and row versions must give the same text for the same stop order; the next check
    // makes sure that this text holds the price.
    EXPECT_EQ(CGlobalTexts::OrderItemPriceText(item, 2), CGlobalTexts::OrderRowPriceText(item, 2));
    EXPECT_NE(CGlobalTexts::OrderItemPriceText(item, 2).find("9.75"), std::string::npos);
}

TEST(PriceText, JoinSymbol) {
    TextHost t;
    EXPECT_EQ(t.JoinSymbol("BRK", 'B', false), "BRK.B");
    EXPECT_EQ(t.JoinSymbol("BRK", 0, false), "BRK");
    // A '*' class is dropped unless the last argument asks for it.
    EXPECT_EQ(t.JoinSymbol("BRK", '*', false), "BRK");
    EXPECT_EQ(t.JoinSymbol("BRK", '*', true), "BRK.*");
    // A real class goes between the root and the country suffix, but '*' is put after the suffix.
    // An empty root stays empty, without a lone ".B".
    EXPECT_EQ(t.JoinSymbol("ABC.LN", 'B', false), "ABC.B.LN");
    EXPECT_EQ(t.JoinSymbol("ABC.LN", '*', true), "ABC.LN.*");
    EXPECT_EQ(t.JoinSymbol("", 'B', false), "");
}
