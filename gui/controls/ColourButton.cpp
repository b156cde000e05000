// The colour button: paints its colour as a swatch and offers default, standard and custom colours
// in a menu below itself.
#include "gui/controls/ColourButton.h"

#include "platform/ui/CtrlId.h"

#include <QColorDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {
// Stores a colour as an integer with red in the lowest byte, then green, then blue, and converts
// to QColor only for painting, menu icons and the colour dialog. A click opens the menu, and each
// entry ends in ChooseColour, which stores through SetColour and then emits the signal. SetColour
// alone repaints silently, so owners can set a colour without hearing it back.
QColor ToQ(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::uint32_t FromQ(const QColor& c) { return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16); }
constexpr std::uint32_t kStandard[] = {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000080, 0x0000FF, 0x008000, 0x00FF00,
                                       0x800000, 0xFF0000, 0x008080, 0x00FFFF, 0x800080, 0xFF00FF, 0x808000, 0xFFFF00};
} // namespace

CColourButton::CColourButton(QWidget* parent, int id) : QPushButton(parent)
{
    if (id)
        SetCtrlId(this, id);
    setMinimumSize(40, 22);
    connect(this, &QPushButton::clicked, this, &CColourButton::OpenPicker);
}

void CColourButton::SetColour(std::uint32_t cr)
{
    // Drops the top byte: 0xFF123456 is kept as 0x123456.
    m_cr = cr & 0xFFFFFF;
    update();
}

void CColourButton::ChooseColour(std::uint32_t cr)
{
    SetColour(cr);
    // Sends the masked value, and does so even when the chosen colour equals the current one.
    emit colourChosen(m_cr, GetCtrlId(this));
}

void CColourButton::OpenPicker()
{
    QMenu menu(this);
    menu.addAction(m_defaultText.isEmpty() ? QStringLiteral("Automatic") : m_defaultText, this,
                   [this] { ChooseDefault(); });
    menu.addSeparator();
    for (std::uint32_t c : kStandard) {
        QPixmap swatch(16, 16);
        swatch.fill(ToQ(c));
        // The label shows the stored byte order, so pure red reads #0000ff.
        menu.addAction(QIcon(swatch), QString("#%1").arg(FromQ(ToQ(c)), 6, 16, QChar('0')), this, [this, c] { ChooseColour(c); });
    }
    menu.addSeparator();
    menu.addAction(QStringLiteral("..."), this, [this] {
        const QColor c = QColorDialog::getColor(ToQ(m_cr), this);
        // A cancelled dialog returns an invalid colour, which leaves the button unchanged and
        // emits nothing.
        if (c.isValid())
            ChooseColour(FromQ(c));
    });
    menu.exec(mapToGlobal(QPoint(0, height())));
}

void CColourButton::paintEvent(QPaintEvent* e)
{
    QPushButton::paintEvent(e);
    QPainter p(this);
    const QRect swatch = rect().adjusted(5, 5, -5, -5);
    p.fillRect(swatch, ToQ(m_cr));
    p.setPen(Qt::black);
    // A one-pixel outline extends one pixel past the rectangle's width and height, so it is shrunk
    // to stay on the swatch.
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
}
