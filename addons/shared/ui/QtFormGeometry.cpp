// Pixels become window units through the widget's logical dots per inch.
#include "addons/shared/ui/QtFormGeometry.h"

#include "addons/shared/VbText.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tvl::addons {

// Lets a widget be placed and measured in units of 1/1440 inch, each axis converted with its own
// logical dpi. At 96 dpi a pixel is 15 units. The getters return unrounded doubles, and Move turns
// units back into whole pixels.
double TwipsX(const QWidget& w, double px) { return PixelsToTwips(px, w.logicalDpiX()); }
double TwipsY(const QWidget& w, double px) { return PixelsToTwips(px, w.logicalDpiY()); }
// Rounds to the nearest pixel instead of cutting off: at 96 dpi, 22 units (1.47 pixels) give 1 and
// 23 units (1.53) give 2.
int PixelsX(const QWidget& w, double twips) { return int(std::lround(TwipsToPixels(twips, w.logicalDpiX()))); }
int PixelsY(const QWidget& w, double twips) { return int(std::lround(TwipsToPixels(twips, w.logicalDpiY()))); }

FormGeometry::State QtFormGeometry::WindowState() const {
    // Tested first because a minimised window can keep its maximised flag as well; such a window
    // counts as minimised.
    if (w_.isMinimized())
        return State::Minimised;
    if (w_.isMaximized())
        return State::Maximised;
    return State::Normal;
}

// geometry() leaves out the window frame, as does the setGeometry in Move, so a position read here
// can be handed back without drift.
double QtFormGeometry::Left() const { return TwipsX(w_, w_.geometry().x()); }
double QtFormGeometry::Top() const { return TwipsY(w_, w_.geometry().y()); }
double QtFormGeometry::Width() const { return TwipsX(w_, w_.width()); }
double QtFormGeometry::Height() const { return TwipsY(w_, w_.height()); }

double QtFormGeometry::ScreenWidth() const {
    const QScreen* s = w_.screen() ? w_.screen() : QGuiApplication::primaryScreen();
    return s ? TwipsX(w_, s->availableGeometry().width()) : 0;
}

double QtFormGeometry::ScreenHeight() const {
    const QScreen* s = w_.screen() ? w_.screen() : QGuiApplication::primaryScreen();
    return s ? TwipsY(w_, s->availableGeometry().height()) : 0;
}

double QtFormGeometry::PixelWidth() const { return TwipsX(w_, 1); }
double QtFormGeometry::PixelHeight() const { return TwipsY(w_, 1); }

void QtFormGeometry::Move(double left, double top, double width, double height) {
    w_.setGeometry(PixelsX(w_, left), PixelsY(w_, top), PixelsX(w_, width), PixelsY(w_, height));
}

void QtFormGeometry::Maximise() { w_.showMaximized(); }

} // namespace tvl::addons
