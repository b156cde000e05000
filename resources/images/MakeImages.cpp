// Draws the program's own pictures at build time: the icons, the toolbar strip, the connection and
// window icons and the main window's background pictures, one PNG per resource id.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

QColor Hue(int id) { return QColor::fromHsv((id * 47) % 360, 150, 200); }

// A small icon: a rounded tile in the id's colour with a simple mark.
QImage Icon(int id, int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Hue(id).darker(160), 1));
    p.setBrush(Hue(id));
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
    p.setPen(QPen(Qt::white, std::max(1, size / 10)));
    const int m = size / 4;
    switch (id % 4) {
    case 0: p.drawLine(m, size - m, size - m, m); break;
    case 1: p.drawEllipse(QRect(m, m, size - 2 * m, size - 2 * m)); break;
    case 2: p.drawRect(QRect(m, m, size - 2 * m, size - 2 * m)); break;
    default: p.drawLine(m, size / 2, size - m, size / 2); p.drawLine(size / 2, m, size / 2, size - m); break;
    }
    return img;
}

// The connection icons: a plug-shaped dot in green, olive or dark red.
QImage Connection(QColor c)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return img;
}

// The toolbar strip: 31 pictures of 24 x 24 side by side, each a chart-like glyph of its own colour.
QImage Strip()
{
    constexpr int n = 31, s = 24;
    QImage img(n * s, s, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < n; ++i) {
        const QRectF r(i * s + 2.5, 2.5, s - 5, s - 5);
        const QColor c = QColor::fromHsv((i * 360 / n) % 360, 140, 210);
        p.setPen(QPen(c.darker(170), 1));
        p.setBrush(c);
        p.drawRoundedRect(r, 4, 4);
        p.setPen(QPen(Qt::white, 1.6));
        // A few bars whose heights follow the picture number, so every button looks different.
        for (int b = 0; b < 3; ++b) {
            const int h = 3 + ((i * 7 + b * 5) % 11);
            const double x = r.left() + 4 + b * 5;
            p.drawLine(QPointF(x, r.bottom() - 3), QPointF(x, r.bottom() - 3 - h));
        }
    }
    return img;
}

// A background picture of 792 x 348: a dark gradient with a band of light lines.
QImage Background(QColor tint)
{
    QImage img(792, 348, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 348);
    g.setColorAt(0, QColor(0x34, 0x34, 0x34));
    g.setColorAt(1, tint.darker(300));
    p.fillRect(img.rect(), g);
    for (int k = 0; k < 6; ++k) {
        QPainterPath path(QPointF(0, 220 + k * 8));
        for (int x = 0; x <= 792; x += 66)
            path.lineTo(x, 220 + k * 8 - 60 * std::sin((x + k * 40) / 140.0));
        p.setPen(QPen(tint.lighter(110 + k * 10), 1.2));
        p.drawPath(path);
    }
    return img;
}

bool Save(const QImage& img, const QString& dir, int id)
{
    const QString path = QStringLiteral("%1/%2.png").arg(dir).arg(id);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bool ok = true;
    // The shared icons: the first three are the connection icons (connected, silent, offline).
    ok &= Save(Connection(QColor(0, 160, 0)), dir, 702);
    ok &= Save(Connection(QColor(192, 192, 0)), dir, 701);
    const int icons[] = {703, 704, 350, 580, 581, 582, 305, 306, 609, 611, 610, 612, 613, 614, 691, 692, 689, 694,
                         693, 690, 128, 318};
    for (int id : icons)
        ok &= Save(Icon(id, id == 703 || id == 704 || id == 128 ? 32 : 16), dir, id);
    ok &= Save(Connection(QColor(160, 0, 0)), dir, 700);
    // The window kinds' document templates.
    const int kinds[] = {376, 419, 281, 366, 482, 244, 240, 245, 135, 136, 238, 362, 361, 367, 377, 246, 327,
                         386, 511, 307, 301, 330, 415, 416, 448, 504, 633, 634, 623, 239, 695, 696, 375, 563,
                         646, 562};
    for (int id : kinds)
        ok &= Save(Icon(id, 32), dir, id);
    // The shared bitmaps.
    const int bitmaps[] = {421, 420, 706, 705, 425, 427, 264, 265, 275, 276, 277, 278, 279, 268, 266, 280,
                           270, 269, 263, 293, 593, 271, 274, 291, 292, 591, 592, 272, 273, 680};
    for (int id : bitmaps)
        ok &= Save(Icon(id, 16), dir, id);
    ok &= Save(Strip(), dir, 683);
    ok &= Save(Background(QColor(40, 90, 160)), dir, 681);
    ok &= Save(Background(QColor(150, 110, 40)), dir, 682);
    ok &= Save(Background(QColor(60, 140, 90)), dir, 615);
    return ok ? 0 : 1;
}
