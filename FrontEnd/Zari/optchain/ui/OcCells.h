// The three cells of the options chain window, drawn with QPainter from the rows at drawing time:
// COcCpCell (a call or put column), COcCpDescCell (strike or expiry heading, with its expand mark)
// and COcL1Cell (the underlying's level-1 row).
#pragma once
#include "FrontEnd/Zari/optchain/OcCellText.h"

#include <QFont>
#include <QRect>

class QPainter;

namespace tvl::optchain {

struct OcDrawContext {
    const COcChainModel* Model = nullptr;
    OcFormatOptions Format;
    QFont Font;
    std::string InvalidDate; // the text of an expiry that is no date
    std::string NoDividend;
    Colour Text = Rgb(230, 230, 230);
    Colour Back = Rgb(24, 24, 24);
    bool Selected = false;
};

class COcCpCell {
public:
    explicit COcCpCell(int columnId = -1) : m_nColumnId(columnId) {}
    int ColumnId() const { return m_nColumnId; }
    void Draw(QPainter& p, const QRect& r, int row, const OcDrawContext& c) const;

protected:
    int m_nColumnId;
};

class COcCpDescCell : public COcCpCell {
public:
    COcCpDescCell() : COcCpCell(kDescColumnId) {}
    void Draw(QPainter& p, const QRect& r, int row, const OcDrawContext& c) const;
};

class COcL1Cell {
public:
    explicit COcL1Cell(int columnId = -1) : m_nColumnId(columnId) {}
    void Draw(QPainter& p, const QRect& r, const OcDrawContext& c) const;

private:
    int m_nColumnId;
};

// Paints a look: background, text with the alignment and a one-pixel frame when asked.
void PaintLook(QPainter& p, const QRect& r, const OcCellLook& look, int align, const OcDrawContext& c, int style);

} // namespace tvl::optchain
