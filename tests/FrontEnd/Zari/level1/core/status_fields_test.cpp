// The Level 1 status bar's fields without a widget: found by their control ids, the mail mark's
// two looks, and what a new text or colour asks of the bar.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/level1/core/L1StatusFields.h"

namespace {

TEST(L1StatusFields, EachControlIdHasItsFieldInTheBarsOrder)
{
    const std::pair<int, L1StatusField> ids[] = {{1264, L1StatusField::Message}, {1001, L1StatusField::Etb},
                                                 {1002, L1StatusField::Ssr},     {1006, L1StatusField::Tpp},
                                                 {1265, L1StatusField::Mail},    {1181, L1StatusField::Position}};
    for (const auto& [id, field] : ids)
        EXPECT_EQ(L1StatusFieldOf(id), static_cast<int>(field)) << id;
    EXPECT_EQ(L1StatusFieldOf(1004), -1) << "Level 2's ETB id is not this bar's";
    EXPECT_EQ(L1StatusFieldOf(0), -1);
}

TEST(L1StatusFields, TheMailMarkIsWhiteOnBlueWhileOnAndNothingOnTheBarsGround)
{
    EXPECT_EQ(L1MailLook(true), (tvl::core::StatusField{"M", 0x0072C6, 0xFFFFFF}));
    EXPECT_EQ(L1MailLook(false), (tvl::core::StatusField{"", kL1StatusBack, kL1StatusFore}));
}

// A position's look set again tells nothing; its colours alone a repaint; a new text a measure.
TEST(L1StatusFields, AFieldTellsWhatANewLookChanges)
{
    CL1StatusFields fields(kL1StatusBack, kL1StatusFore);
    using C = CL1StatusFields::Change;
    const auto position = static_cast<std::size_t>(L1StatusField::Position);
    EXPECT_EQ(fields.Set(position, "Long 300", 0x000080, 0xFFFFFF), C::Text);
    EXPECT_EQ(fields.Set(position, "Long 300", 0x000080, 0xFFFFFF), C::None);
    EXPECT_EQ(fields.Set(position, "Long 300", 0x800000, 0xFFFFFF), C::Colours);
    EXPECT_EQ(fields.At(position), (tvl::core::StatusField{"Long 300", 0x800000, 0xFFFFFF}));
    EXPECT_EQ(fields.At(static_cast<std::size_t>(L1StatusField::Message)),
              (tvl::core::StatusField{"", kL1StatusBack, kL1StatusFore}))
        << "the others keep the bar's own";
}

} // namespace
