// The one table of skin colours, and the classic look's mapping onto the application palette.
#include "gui/skin/Skin.h"

#include <QApplication>
#include <QPalette>

namespace {
// Looks a colour up by system index in one table that holds both looks: a fixed dark colour and a
// palette role. The flag set through SetSkinned picks between them at each call, so a colour
// fetched before a switch stays as it was.
bool g_skinned = false;

struct SkinEntry {
    int Index;
    std::uint32_t Color;
    QPalette::ColorRole Role; // what the classic look shows for the index
};

const SkinEntry kEntries[] = {
    {kColorWindow, SkinPalette::Window, QPalette::Base},
    {kColorMenuText, SkinPalette::Text, QPalette::WindowText},
    {kColorWindowText, SkinPalette::Text, QPalette::Text},
    {kColorHighlight, SkinPalette::Selection, QPalette::Highlight},
    {kColorBtnFace, SkinPalette::Background, QPalette::Button},
    {kColorBtnShadow, SkinPalette::Separator, QPalette::Dark},
    {kColorGrayText, Rgb(128, 128, 128), QPalette::PlaceholderText},
    {kColorBtnText, SkinPalette::Text, QPalette::ButtonText},
    {kColorBtnHighlight, SkinPalette::Light, QPalette::Light},
    {kColor3dLight, SkinPalette::Light, QPalette::Midlight},
};
} // namespace

void SetSkinned(bool skinned) { g_skinned = skinned; }
bool IsSkinned() { return g_skinned; }

std::uint32_t GetSkinColor(int index)
{
    for (const auto& e : kEntries) {
        if (e.Index != index)
            continue;
        if (g_skinned)
            return e.Color;
        // Grey text needs the palette's Disabled group, which a role alone cannot name.
        if (index == kColorGrayText)
            return QColorToColorRef(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
        return QColorToColorRef(QGuiApplication::palette().color(e.Role));
    }
    // An index outside the table, such as 6, gives white when skinned and the window colour
    // otherwise.
    return g_skinned ? Rgb(255, 255, 255) : QColorToColorRef(QGuiApplication::palette().color(QPalette::Window));
}

// Selection, Rgb(0, 114, 198), is held as 0x00C67200 and comes back as QColor(0, 114, 198).
QColor SkinQColor(int index) { return ColorRefToQColor(GetSkinColor(index)); }

QFont SkinFont(bool bold)
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(9);
    f.setBold(bold);
    return f;
}
