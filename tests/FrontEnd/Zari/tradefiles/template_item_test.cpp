// A basket line's tagged text: tags in their order, empty fields left out, '%' in the price stored
// as '#', the desk tags last, and the line limit kept with long texts.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/tradefiles/TemplateItem.h"

TEST(TemplateItem, FormatLine) {
    CTemplateItem item;
    item.Symbol = "IBM";
    item.Side = "BUY";
    item.Price = "5%";
    item.Qty = "100";
    item.Display = "0";
    EXPECT_EQ(item.FormatLine(), "1=IBM~2=BUY~6=5#~8=100~17=0~21=0~20=0~19=0~\n");
    item.DeskRecordId = 7;
    item.FromDesk = true;
    EXPECT_EQ(item.FormatLine(), "1=IBM~2=BUY~6=5#~8=100~17=0~21=7~20=1~19=0~\n");

    item.ExecBroker = std::string(2000, 'x');
    const std::string line = item.FormatLine();
    EXPECT_LT(line.size(), CTemplateItem::kLineLimit);
    EXPECT_EQ(line.find("9=x"), std::string::npos) << "a text that does not fit is left out, not cut mid-pair";
    EXPECT_NE(line.find("17=0~21=7~20=1~19=0~\n"), std::string::npos);
}
