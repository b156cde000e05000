// Basket files as the trader's files hold them: the tagged round trip, the comma import, the
// encodings, the lines the reader skips or refuses, the free name and the settings' path lists.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/basket/BasketFile.h"
#include "FrontEnd/Zari/basket/BasketLines.h"
#include "platform/core/Utf16.h"

#include <set>

using namespace tvl::basket;

namespace {
// Symbol and quantity alone are set; the other fields keep the defaults of CTemplateItem, so the
// expected texts show what an untouched line writes.
std::unique_ptr<CTemplateItem> FileLine(std::string sym, std::string qty)
{
    auto i = std::make_unique<CTemplateItem>();
    i->Symbol = std::move(sym);
    i->Qty = std::move(qty);
    return i;
}
} // namespace

TEST(BasketFile, TaggedRoundTrip)
{
    CTemplate b;
    b.Lines.push_back(FileLine("IBM", "100"));
    // Empty text fields leave no tag at all, while tags 19 to 21 are written even when they are 0.
    EXPECT_EQ(BasketText(b), "1=IBM~8=100~21=0~20=0~19=0~\n") << "no template line when all five are empty";

    // Two set template fields are enough to bring out the template line, and it names just those
    // two.
    b.IndexSymbol = "SPX";
    b.Percent = "50";
    auto full = FileLine("MSFT", "250");
    // The percent sign is stored as '#' in the file and turned back on reading, so the price must
    // come back as 2.5%.
    full->Price = "2.5%";
    full->Side = "SELL";
    full->Destination = "NSDQ";
    full->OrderType = "<None>";
    full->DeskRecordId = 42;
    full->FromDesk = true;
    full->DeskFlag = true;
    b.Lines.push_back(std::move(full));
    const std::string text = BasketText(b);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "11=SPX~13=50~\n");
    EXPECT_NE(text.find("6=2.5#~"), std::string::npos);

    // Going through the encoder and decoder turns the line ends into \r\n, so the reader has to
    // cope with the extra \r as well.
    const BasketRead back = ReadBasketText(DecodeFileText(EncodeFileText(text)));
    ASSERT_EQ(back.outcome, BasketRead::Outcome::Opened);
    EXPECT_FALSE(back.imported);
    EXPECT_EQ(back.basket->IndexSymbol, "SPX");
    EXPECT_EQ(back.basket->Percent, "50");
    // A field that was not written comes back empty. The reader does not fill in a default such as
    // 1.00.
    EXPECT_TRUE(back.basket->Multiplier.empty());
    ASSERT_EQ(back.basket->Lines.size(), 2u);
    const CTemplateItem& m = *back.basket->Lines[1];
    EXPECT_EQ(m.Price, "2.5%");
    EXPECT_EQ(m.Side, "SELL");
    EXPECT_EQ(m.OrderType, "<None>");
    EXPECT_EQ(m.DeskRecordId, 42);
    EXPECT_TRUE(m.FromDesk && m.DeskFlag);
    // Shares are not kept in the file. They stay 0 until the basket is calculated.
    EXPECT_EQ(m.Shares, 0);
}

TEST(BasketFile, ValuesThatWouldBreakTheLineAreRefused)
{
    CTemplateItem i;
    i.Symbol = "IBM";
    i.Qty = "100";
    // '~' ends a field and a newline ends a line, so either one inside a value would split it on
    // reading.
    i.ExecBroker = "a~b";
    i.Display = "1\n2";
    std::vector<int> refused;
    // The two bad fields are left out and their tags collected in `refused`, while the rest of the
    // line is still written, so the caller can report the loss.
    EXPECT_EQ(i.FormatLine(&refused), "1=IBM~8=100~21=0~20=0~19=0~\n");
    EXPECT_EQ(refused, (std::vector<int>{9, 17}));
}

TEST(BasketFile, ReaderForms)
{
    struct Case {
        const char* name;
        std::string text;
        BasketRead::Outcome outcome;
        std::size_t lines;
        bool imported;
    };
    // Opened needs a template or at least one usable line. `imported` turns true as soon as one
    // comma or tab line is taken, even inside a tagged file. Before a template or an item, an
    // unusable line makes the text NotABasket; after the template it is skipped. An empty first
    // line gives Nothing even when good lines follow.
    const Case cases[] = {
        {"comma line", "IBM,100\n", BasketRead::Outcome::Opened, 1, true},
        {"tabs with dest and price", "IBM\t100\tNSDQ\t12.5\nMSFT,200\n", BasketRead::Outcome::Opened, 2, true},
        {"blank lines skipped", "1=IBM~8=100~\n\n   \n1=MSFT~8=5~\n", BasketRead::Outcome::Opened, 2, false},
        {"comma line after the template", "12=2~\n1=IBM~8=1~\nAA,10\n", BasketRead::Outcome::Opened, 2, true},
        {"junk after the template is skipped", "12=2~\nnothing here\n1=IBM~8=1~\n", BasketRead::Outcome::Opened, 1, false},
        {"zero quantity before any template", "IBM,0\n", BasketRead::Outcome::NotABasket, 0, false},
        {"empty symbol", ",100\n", BasketRead::Outcome::NotABasket, 0, false},
        {"item without quantity is no line", "1=IBM~\n", BasketRead::Outcome::NotABasket, 0, false},
        {"first line empty opens nothing", "\n1=IBM~8=100~\n", BasketRead::Outcome::Nothing, 0, false},
        {"empty file", "", BasketRead::Outcome::Nothing, 0, false},
        {"template alone", "10=Sum~\n", BasketRead::Outcome::Opened, 0, false},
        {"malformed field ends the line", "1=IBM~8=100~x=1~3=ACCT~\n", BasketRead::Outcome::Opened, 1, false},
    };
    for (const Case& c : cases) {
        const BasketRead r = ReadBasketText(c.text);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        EXPECT_EQ(r.imported, c.imported) << c.name;
        if (r.basket) {
            EXPECT_EQ(r.basket->Lines.size(), c.lines) << c.name;
        }
    }
    // List fields go by position: symbol, quantity, destination, price.
    const BasketRead tabs = ReadBasketText("IBM\t100\tNSDQ\t12.5\n");
    EXPECT_EQ(tabs.basket->Lines[0]->Destination, "NSDQ");
    EXPECT_EQ(tabs.basket->Lines[0]->Price, "12.5");
    // The empty third field keeps the price in fourth place.
    EXPECT_TRUE(ReadBasketText("IBM,100,,-1\n").basket->Lines[0]->Price.empty()) << "a price of 0 or less is not taken";
    // Reading stops at the tag that is no number. Symbol and quantity before it are kept, and the
    // account after it is lost.
    EXPECT_TRUE(ReadBasketText("1=IBM~8=100~x=1~3=ACCT~\n").basket->Lines[0]->Account.empty());
}

TEST(BasketFile, LongLinesAreSkippedAndCounted)
{
    // The overlong line stands between two good ones, so the count of 2 shows that reading picks
    // up again at the next line start.
    const std::string text = "1=IBM~8=100~\n1=" + std::string(1100, 'X') + "~8=1~\n1=MSFT~8=1~\n";
    const BasketRead r = ReadBasketText(text);
    ASSERT_EQ(r.outcome, BasketRead::Outcome::Opened);
    EXPECT_EQ(r.tooLong, 1);
    EXPECT_EQ(r.basket->Lines.size(), 2u);
}

TEST(BasketFile, Encodings)
{
    const std::string text = "1=IBM~8=100~\n";
    const std::string withMark = EncodeFileText(text);
    EXPECT_EQ(withMark.substr(0, 2), "\xFF\xFE");
    // The encoder writes \n as \r\n and the decoder leaves it so; text that went through both is
    // not byte for byte the text that went in.
    EXPECT_EQ(DecodeFileText(withMark), "1=IBM~8=100~\r\n");
    // Cutting the two mark bytes leaves the decoder just the content to tell UTF-16 from plain
    // text.
    EXPECT_EQ(DecodeFileText(withMark.substr(2)), "1=IBM~8=100~\r\n") << "UTF-16LE without a mark";
    // The UTF-8 mark is removed and the line end stays. The hex escape ends before the 'I' because
    // that is no hex digit; a letter from A to F there would be read into it.
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBFIBM,1\n"), "IBM,1\n");
    EXPECT_EQ(DecodeFileText("IBM,1\n"), "IBM,1\n") << "a plain list from another program";
    EXPECT_EQ(ReadBasketText(DecodeFileText(withMark)).basket->Lines.size(), 1u);
}

TEST(BasketFile, NamesPathsAndLists)
{
    // The name ends at the first dot, not the last, and both kinds of slash separate directories.
    EXPECT_EQ(BasketNameOf("/x/Baskets/A.B.txt"), "A");
    EXPECT_EQ(BasketNameOf(".\\Baskets\\list.csv"), "list");
    EXPECT_EQ(ImportedPath("/x/A.B.csv", ".txt"), "/x/A.txt") << "kept under the name it opens as";
    EXPECT_EQ(ImportedPath("/x/list.csv", ".txt"), "/x/list.txt");
    EXPECT_EQ(ImportedPath("/x/list.txt", ".txt"), "/x/list.txt") << "over itself";
    // The dot in the directory is not taken for an extension; the search for one is limited to the
    // file name.
    EXPECT_EQ(ImportedPath("/x.y/list", ".txt"), "/x.y/list.txt");
    // Refused are the empty name, both slashes, two dots in a row, the colon and a control
    // character.
    for (const char* bad : {"", "a/b", "a\\b", "..", "x..y", "c:", "a\tb"})
        EXPECT_FALSE(IsValidBasketName(bad)) << bad;
    EXPECT_TRUE(IsValidBasketName("Basket 1"));

    const std::set<std::string> taken = {"Basket1", "Basket2", "Basket4"};
    // The lowest free number is used, so the gap at 3 is filled although 4 is taken.
    EXPECT_EQ(NewBasketName([&](const std::string& n) { return taken.count(n) > 0; }), "Basket3");

    // Empty entries are dropped, which lets the reader accept the closing comma that
    // FormatPathList writes.
    EXPECT_EQ(ParsePathList("a.txt,,b.txt,"), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(FormatPathList({"a.txt", "b.txt"}), "a.txt,b.txt,");
}

TEST(BasketFile, ExportForm)
{
    CTemplate b;
    b.IndexSymbol = "SPX";
    b.Lines.push_back(FileLine("IBM", "100"));
    b.Lines.push_back(FileLine("MSFT", "5"));
    b.Lines.back()->Destination = "<Default>";
    b.Lines.push_back(FileLine("AA", "7"));
    b.Lines.back()->Destination = "NSDQ";
    // The index symbol is not exported. A destination is written when it is neither empty nor the
    // default text, so of the three lines AA alone has a third field.
    EXPECT_EQ(ExportText(b, "<Default>"), "IBM,100\nMSFT,5\nAA,7,NSDQ\n");
}
