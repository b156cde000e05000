// The market windows' saves: which section a save goes to (the template only from the first
// window), and the column layout texts in the header's visual order with hidden columns as 0.
#include "FrontEnd/Zari/marketinfo/common/SectionWriter.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

#include <tuple>

using tvl::marketinfo::CSectionWriter;

TEST(SectionWriter, ATemplateSaveComesOnlyFromTheFirstWindow)
{
    // (the window's section, a template save, where it goes: none when it writes nothing)
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"Scanner-3", false, "Scanner-3"}, {"Scanner-1", true, "Scanner-0"},    {"Scanner-2", true, nullptr},
        {"Scanner-0", true, nullptr},      {"MdxStatus-1", true, "MdxStatus-0"},
    };
    for (const auto& [own, templ, to] : cases) {
        const std::string name = own;
        std::string section;
        EXPECT_EQ(CSectionWriter::SectionToSave(own, name.substr(0, name.find('-')), templ, section), to != nullptr)
            << own << " " << templ;
        if (to)
            EXPECT_EQ(section, to) << own;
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
