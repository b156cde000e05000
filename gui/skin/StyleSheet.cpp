// Fills the style sheet's @name@ tokens from the skin palette.
#include "gui/skin/StyleSheet.h"

#include "gui/skin/ComboPopups.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StablePaletteStyle.h"

#include <QApplication>
#include <QPointer>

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

namespace {
// Set under the style sheet once: the sheet wraps whatever style the application holds when it is set.
QPointer<QStyle> stable;
} // namespace

QStyle* StyleUnderSheet() { return stable.data(); }

void ApplyTvlGraySkin()
{
    SetSkinned(true);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr)
        return;
    if (stable.isNull() && app->styleSheet().isEmpty()) {
        stable = new CStablePaletteStyle();
        QApplication::setStyle(stable);
    }
    // Under the sheet a combo box's list is a styled window of its own: built only when it is wanted.
    tvlgui::DeferComboPopupLists();
    app->setStyleSheet(TvlGrayStyleSheet());
}
