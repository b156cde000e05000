// The application style under the skin's style sheet: it hands the platform style one palette object per
// set of colours, so the style's pixmap cache keys (which hold the palette's serial number) repeat.
#pragma once
#include <QPalette>
#include <QProxyStyle>
#include <vector>

// The style sheet gives every paint of a styled combo box or spin box a freshly configured palette copy
// with a new serial number; the platform style builds its cached arrow and panel pixmaps' keys from that
// serial, so without this every paint left behind a key that was never asked for again (memory that
// grew for as long as the windows repainted).
class CStablePaletteStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override;

    // The one kept palette equal to `pal` (by colours); `pal` itself is kept when none is.
    const QPalette& Stable(const QPalette& pal) const;
    std::size_t KeptPalettes() const { return m_kept.size(); }

private:
    mutable std::vector<QPalette> m_kept;
};
