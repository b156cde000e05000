// A limit meter: a fixed green-yellow-red gradient across the whole width of which only the used
// fraction shows; the rest is covered in dark grey.
#pragma once
#include <QWidget>
#include <cstdint>

class CGradStatic : public QWidget {
public:
    explicit CGradStatic(QWidget* parent = nullptr) : QWidget(parent) {}

    double m_dFraction = 0.0;               // 0 to 1; the owner writes it and repaints
    std::uint32_t m_crBack = 0x2D2D2D;      // 0x00BBGGRR of the part beyond the fraction

    // The fraction of a used amount against its limit: 1 at or over the limit, 0 without a limit.
    static double FractionOf(double used, double limit);

protected:
    void paintEvent(QPaintEvent* e) override;
};
