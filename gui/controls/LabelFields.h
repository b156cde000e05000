// One-line text fields a widget paints itself in its own box layout: each measured, placed and
// drawn as a plain label of its text and colours would be, without a widget of its own.
#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

class QBoxLayout;
class QPainter;
class QRegion;

class CLabelFields {
public:
    // How a field's label was made.
    struct Look {
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        int padX = 0, padY = 0;  // its sheet's padding: the text's room inside its ground
        // A label framed by its sheet (a padded one is) sets a text standing against a side in
        // from it by half an 'x', and asks an 'x' more for it.
        bool framed = false;
        int least = 0;                  // its minimum width; 0 for none (as narrow as its text)
        int widest = QWIDGETSIZE_MAX;   // its maximum width (a fixed width is both)
    };
    // The fields are placed by row, a layout of host, and painted on host.
    CLabelFields(QWidget& host, QBoxLayout& row);
    // A field after the others, with no text yet (as a new label), its colours and its share of
    // the row's room beyond the fields' own; its index.
    std::size_t Add(const Look& look, const QColor& back, const QColor& fore, int stretch = 0);
    std::size_t Count() const { return items_.size(); }

    // A new text is drawn again, and the row laid out again only when the field's size changed;
    // the text it has changes nothing. Clear leaves no text at all, as a cleared label has (it
    // measures as one character of the font, where an empty text measures as nothing).
    void SetText(std::size_t field, const QString& text);
    void Clear(std::size_t field);
    void SetColours(std::size_t field, const QColor& back, const QColor& fore);
    const QString& Text(std::size_t field) const;
    QColor Back(std::size_t field) const;
    QColor Fore(std::size_t field) const;
    // The field's place in host, the row laid out first; the field at pos (the one drawn on top
    // where fields overlap), -1 between fields.
    QRect Rect(std::size_t field) const;
    int At(const QPoint& pos) const;

    // Every field measured again (after a new font or style).
    void MeasureAll();
    // The fields region reaches, each its ground over its place and its text cut at its edge.
    void Paint(QPainter& p, const QRegion& region) const;

private:
    class CItem;
    void Measure(CItem& item) const;
    void TextChanged(CItem& item);

    QWidget& host_;
    QBoxLayout& row_;
    std::vector<CItem*> items_;  // owned by the row
};
