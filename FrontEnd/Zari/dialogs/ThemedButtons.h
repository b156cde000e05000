// CThemedImageButton: a push button whose face is an image, drawn through the style with the face
// its state calls for and the image aligned (shifted a pixel while pressed). Without an image
// style it is a standard text button. CThemedCbButton: a push button drawn as a combo's arrow.
#pragma once
#include "FrontEnd/Zari/dialogs/ThemedButtonRules.h"

#include <QPushButton>

class QStyleOptionButton;

namespace tvl::dialogs {

class CThemedImageButton : public QPushButton {
    Q_OBJECT
public:
    explicit CThemedImageButton(QWidget* parent = nullptr, int id = 0);

    // The image style (an icon set on the button); off: drawn as a standard text button.
    void SetImageStyle(bool on) { m_bImageStyle = on; update(); }
    bool HasImageStyle() const { return m_bImageStyle; }
    void SetImageAlign(HAlign h, VAlign v) { m_H = h; m_V = v; update(); }
    void SetPushLike(bool on) { setCheckable(on); }

    ButtonFlags Flags() const;
    ButtonFace Face() const { return ImageButtonFace(Flags()); }
    // Where the image goes; none without an image style or an icon.
    std::optional<ImagePlace> ImagePosition() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_bImageStyle = true;
    HAlign m_H = HAlign::Center;
    VAlign m_V = VAlign::Center;
};

class CThemedCbButton : public QPushButton {
    Q_OBJECT
public:
    explicit CThemedCbButton(QWidget* parent = nullptr, int id = 0);
    ButtonFace Face() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace tvl::dialogs
