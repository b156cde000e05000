// The market windows' saves: which section a save goes to (the template only from the first
// window), and the column layout texts in the header's visual order with hidden columns as 0.
#include "FrontEnd/Zari/marketinfo/common/SectionWriter.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

using tvl::marketinfo::CSectionWriter;

TEST(SectionWriter, ATemplateSaveComesOnlyFromTheFirstWindow)
{
    struct Case {
        const char* own;
        bool templ;
        bool writes;
        const char* section;
    };
    for (const Case& c : {Case{"Scanner-3", false, true, "Scanner-3"}, Case{"Scanner-1", true, true, "Scanner-0"},
                          Case{"Scanner-2", true, false, ""}, Case{"Scanner-0", true, false, ""},
                          Case{"MdxStatus-1", true, true, "MdxStatus-0"}}) {
        const std::string prefix = std::string(c.own).substr(0, std::string(c.own).find('-'));
        std::string section;
        EXPECT_EQ(CSectionWriter::SectionToSave(c.own, prefix, c.templ, section), c.writes) << c.own << " " << c.templ;
        if (c.writes)
            EXPECT_EQ(section, c.section) << c.own;
    }
}

TEST(SectionWriter, ColumnTextsFollowTheHeadersOrderAndGiveHiddenColumnsNoWidth)
{
    QStandardItemModel model(0, 4);
    QTableView grid;
    grid.setModel(&model);
    for (int c = 0; c < 4; ++c)
        grid.setColumnWidth(c, 50 + 10 * c);
    grid.horizontalHeader()->moveSection(2, 0);   // visual order: 2 0 1 3
    grid.setColumnHidden(1, true);
    std::string order, widths;
    tvl::marketinfo::VisualColumnsText(grid, 4, order, widths);
    EXPECT_EQ(order, "2 0 1 3");
    EXPECT_EQ(widths, "70 50 0 80");
}
