// A top-level widget as the settings file object's placement operations see it: its state, place
// and size and its screen's size in the add-ons' window unit of 1/1440 inch.
#pragma once
#include "addons/shared/clsIniFile.h"

class QWidget;

namespace tvl::addons {

class QtFormGeometry : public FormGeometry {
public:
    explicit QtFormGeometry(QWidget& w) : w_(w) {}
    State WindowState() const override;
    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;
    double ScreenWidth() const override;
    double ScreenHeight() const override;
    double PixelWidth() const override;
    double PixelHeight() const override;
    void Move(double left, double top, double width, double height) override;
    void Maximise() override;

private:
    QWidget& w_;
};

// Twips of the widget's screen for a length in pixels, and back.
double TwipsX(const QWidget& w, double px);
double TwipsY(const QWidget& w, double px);
int PixelsX(const QWidget& w, double twips);
int PixelsY(const QWidget& w, double twips);

} // namespace tvl::addons
