// How the themed buttons choose their face and place their image, without a widget: the state
// from the button's flags (first match wins) and the image position inside the content rectangle.
#pragma once

namespace tvl::dialogs {

enum class ButtonFace { Normal = 1, Hot = 2, Pressed = 3, Disabled = 4, Defaulted = 5 };

struct ButtonFlags {
    bool Disabled = false;
    bool Selected = false; // held down
    bool Hot = false;      // under the mouse
    bool PushLike = false;
    bool Checked = false;
    bool Default = false;
};
ButtonFace ImageButtonFace(const ButtonFlags& f);
// The combo arrow button has no push-like or default face.
ButtonFace ComboButtonFace(const ButtonFlags& f);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
struct ImagePlace {
    int X = 0, Y = 0;
    friend bool operator==(const ImagePlace&, const ImagePlace&) = default;
};
// Top-left of the image; a pressed face (or a pushed-in push-like button) shifts it one pixel right
// and down.
ImagePlace PlaceButtonImage(int left, int top, int right, int bottom, int width, int height, HAlign h, VAlign v,
                            bool shifted);

} // namespace tvl::dialogs
