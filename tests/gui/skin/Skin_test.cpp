// Skin colours: the dark palette by system-colour index, the classic look's system colours, and the
// style sheet filled from the same palette.
#include "gui/skin/Skin.h"
#include "gui/skin/StyleSheet.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

TEST(Skin, DarkPaletteByIndex)
{
    SetSkinned(true);
    EXPECT_EQ(GetSkinColor(kColorWindow), Rgb(24, 24, 24));
    EXPECT_EQ(GetSkinColor(kColorBtnText), Rgb(230, 230, 230));
    EXPECT_EQ(GetSkinColor(kColorHighlight), Rgb(0, 114, 198));
    EXPECT_EQ(GetSkinColor(kColor3dLight), Rgb(60, 60, 60));
    EXPECT_EQ(GetSkinColor(99), Rgb(255, 255, 255));
    SetSkinned(false);
    EXPECT_EQ(GetSkinColor(kColorHighlight), QColorToColorRef(QGuiApplication::palette().color(QPalette::Highlight)));
}

TEST(Skin, StyleSheetHasNoUnfilledTokens)
{
    const QString qss = TvlGrayStyleSheet();
    EXPECT_FALSE(qss.contains(QLatin1String("@face@")));
    EXPECT_TRUE(qss.contains(QLatin1String("#2d2d2d")));
    EXPECT_TRUE(qss.contains(QLatin1String("#0072c6")));
    EXPECT_TRUE(qss.contains(QLatin1String("QLineEdit")));
}
