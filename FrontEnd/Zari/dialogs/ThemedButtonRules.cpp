// Themed button faces and image placement.
#include "FrontEnd/Zari/dialogs/ThemedButtonRules.h"

namespace tvl::dialogs {

ButtonFace ImageButtonFace(const ButtonFlags& f)
{
    if (f.Disabled)
        return ButtonFace::Disabled;
    if (f.Selected)
        return ButtonFace::Pressed;
    if (f.Hot)
        return ButtonFace::Hot;
    if (f.PushLike && f.Checked)
        return ButtonFace::Pressed;
    if (f.Default)
        return ButtonFace::Defaulted;
    return ButtonFace::Normal;
}

ButtonFace ComboButtonFace(const ButtonFlags& f)
{
    if (f.Disabled)
        return ButtonFace::Disabled;
    if (f.Selected)
        return ButtonFace::Pressed;
    if (f.Hot)
        return ButtonFace::Hot;
    return ButtonFace::Normal;
}

ImagePlace PlaceButtonImage(int left, int top, int right, int bottom, int width, int height, HAlign h, VAlign v,
                            bool shifted)
{
    ImagePlace p;
    p.X = h == HAlign::Left ? left : h == HAlign::Right ? right - width : left + (right - left - width) / 2;
    p.Y = v == VAlign::Top ? top : v == VAlign::Bottom ? bottom - height : top + (bottom - top - height) / 2;
    if (shifted) {
        ++p.X;
        ++p.Y;
    }
    return p;
}

} // namespace tvl::dialogs
