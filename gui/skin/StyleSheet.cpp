// Fills the style sheet's @name@ tokens from the skin palette.
#include "gui/skin/StyleSheet.h"

#include "gui/skin/Skin.h"

#include <QApplication>

extern const char* const kTvlGrayQssTemplate;

namespace {
QString Hex(std::uint32_t c) { return ColorRefToQColor(c).name(); }
} // namespace

QString TvlGrayStyleSheet()
{
    QString qss = QString::fromUtf8(kTvlGrayQssTemplate);
    const struct {
        const char* Token;
        std::uint32_t Color;
    } tokens[] = {
        {"@face@", SkinPalette::Background}, {"@text@", SkinPalette::Text},
        {"@window@", SkinPalette::Window},   {"@shadow@", SkinPalette::Separator},
        {"@highlight@", SkinPalette::Selection}, {"@grey@", Rgb(128, 128, 128)},
        {"@light@", SkinPalette::Light},
    };
    for (const auto& t : tokens)
        qss.replace(QLatin1String(t.Token), Hex(t.Color));
    return qss;
}

void ApplyTvlGraySkin()
{
    SetSkinned(true);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->setStyleSheet(TvlGrayStyleSheet());
}
