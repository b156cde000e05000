// Themed image and combo-arrow buttons over QStyle.
#include "FrontEnd/Zari/dialogs/ThemedButtons.h"

#include "platform/ui/CtrlId.h"

#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <optional>

namespace tvl::dialogs {

namespace {
QStyle::State StateOf(ButtonFace face, bool hasFocus)
{
    QStyle::State s = QStyle::State_None;
    if (face != ButtonFace::Disabled)
        s |= QStyle::State_Enabled;
    switch (face) {
    case ButtonFace::Pressed: s |= QStyle::State_Sunken; break;
    case ButtonFace::Hot: s |= QStyle::State_MouseOver | QStyle::State_Raised; break;
    default: s |= QStyle::State_Raised; break;
    }
    if (hasFocus)
        s |= QStyle::State_HasFocus;
    return s;
}
} // namespace

CThemedImageButton::CThemedImageButton(QWidget* parent, int id) : QPushButton(parent)
{
    if (id)
        SetCtrlId(this, id);
    setAttribute(Qt::WA_Hover);
}

ButtonFlags CThemedImageButton::Flags() const
{
    ButtonFlags f;
    f.Disabled = !isEnabled();
    f.Selected = isDown();
    f.Hot = underMouse();
    f.PushLike = isCheckable();
    f.Checked = isChecked();
    f.Default = isDefault();
    return f;
}

std::optional<ImagePlace> CThemedImageButton::ImagePosition() const
{
    if (!m_bImageStyle || icon().isNull())
        return std::nullopt;
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    const QSize size = iconSize();
    const bool shifted = Face() == ButtonFace::Pressed || (isCheckable() && isChecked());
    // The rectangle's right and bottom are exclusive edges.
    return PlaceButtonImage(content.left(), content.top(), content.left() + content.width(),
                            content.top() + content.height(), size.width(), size.height(), m_H, m_V, shifted);
}

void CThemedImageButton::paintEvent(QPaintEvent* e)
{
    if (!m_bImageStyle) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.state = StateOf(Face(), false);
    if (Face() == ButtonFace::Defaulted)
        opt.features |= QStyleOptionButton::DefaultButton;
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    if (auto place = ImagePosition()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        p.drawPixmap(place->X, place->Y, icon().pixmap(iconSize(), mode));
    }
}

CThemedCbButton::CThemedCbButton(QWidget* parent, int id) : QPushButton(parent)
{
    if (id)
        SetCtrlId(this, id);
    setAttribute(Qt::WA_Hover);
}

ButtonFace CThemedCbButton::Face() const
{
    ButtonFlags f;
    f.Disabled = !isEnabled();
    f.Selected = isDown();
    f.Hot = underMouse();
    return ComboButtonFace(f);
}

void CThemedCbButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.state = StateOf(Face(), false);
    opt.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxArrow;
    opt.activeSubControls = Face() == ButtonFace::Pressed || Face() == ButtonFace::Hot ? QStyle::SC_ComboBoxArrow
                                                                                        : QStyle::SC_None;
    opt.editable = false;
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
}

} // namespace tvl::dialogs
