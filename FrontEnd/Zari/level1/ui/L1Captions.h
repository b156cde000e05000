// The plain form's captions, painted by the form itself where labels stood: each is a cell of the
// form's grid of a plain label's sizes, and is drawn as such a label of its text draws it.
#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class QGridLayout;
class QPainter;
class QRegion;
class QWidget;

class CL1Captions {
public:
    explicit CL1Captions(QWidget* form) : form_(form) {}

    // A caption of text in the grid's cell (row, column and spans), as a label there would have
    // been; its index.
    int Add(QGridLayout* grid, const QString& text, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // A new text: the form is laid out again only when the caption's size changes.
    void SetText(int index, const QString& text);
    QString Text(int index) const;
    // The caption's place in the form (its cell, as a label's geometry was).
    QRect Rect(int index) const;
    int Count() const { return static_cast<int>(items_.size()); }
    // The sizes again, after the form's font or style changed.
    void MeasureAll();
    // Whether a caption lies within region (a field's repaint that reaches no caption paints none).
    bool AnyIn(const QRegion& region) const;
    // The captions within region in the text colour, each on ground when the labels had one.
    void Paint(QPainter& p, const QRegion& region, const QColor& text, const std::optional<QColor>& ground) const;

private:
    class CItem;
    void Measure(CItem& item) const;
    void Relayout();

    QWidget* form_;
    std::vector<CItem*> items_; // owned by the grid
};
