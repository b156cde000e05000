// The indicator icons: a coloured square with a letter per image id.
#include "FrontEnd/Zari/quotelists/ui/SwIcons.h"

#include <QColor>
#include <QPainter>

namespace tvl::quotelists {

// Draws one indicator icon by looking its image id up in a fixed table, filling the rectangle with
// the entry's colour and centring its letter on top. An id that is not in the table draws nothing,
// so the cell keeps its background. The painter's pen is black afterwards, as it is not restored.
void SwDrawIcon(QPainter& p, const QRect& r, int image)
{
    struct Look {
        int id;
        QColor colour;
        const char* letter;
    };
    static const Look kLooks[] = {
        {275, QColor(255, 255, 255), "N"}, {264, QColor(255, 104, 32), "!"}, {271, QColor(0, 128, 255), "B"},
        {274, QColor(255, 0, 0), "S"},     {263, QColor(160, 160, 160), "="}, {272, QColor(128, 128, 128), "x"},
        {291, QColor(0, 0, 255), "b"},     {292, QColor(255, 0, 255), "s"},  {293, QColor(160, 160, 160), "-"},
        {591, QColor(0, 128, 255), "O"},   {592, QColor(255, 0, 0), "O"},    {593, QColor(160, 160, 160), "O"},
        {266, QColor(255, 255, 0), "H"},   {268, QColor(255, 200, 0), "*"},  {280, QColor(0, 200, 200), "R"},
        {270, QColor(128, 128, 128), "E"}, {277, QColor(255, 255, 0), "I"},  {278, QColor(200, 200, 0), "I"},
    };
    // Ids 263, 293 and 593 share one grey, so the letter tells them apart.
    for (const Look& l : kLooks)
        if (l.id == image) {
            p.fillRect(r, l.colour);
            p.setPen(Qt::black);
            p.drawText(r, Qt::AlignCenter, l.letter);
            return;
        }
}


} // namespace tvl::quotelists
