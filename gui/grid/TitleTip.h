// The small pop-up that shows a cell's whole text over the cell when the text does not fit it.
#pragma once
#include <string>

#include <QWidget>

#include "gui/grid/GridDefs.h"

class CTitleTip : public QWidget {
    Q_OBJECT
public:
    explicit CTitleTip(QWidget* parent);
    // Rectangles in the parent's viewport coordinates; shows only when the text is wider than the title rectangle.
    void Show(QRect rectTitle, const std::string& text, QRect rectHover, const QFont& font, COLORREF crText, COLORREF crBack);
    void Hide();
    bool IsShown() const { return isVisible(); }
    // Whether Show would show a tip over rectTitle (its text does not fit, and a widget has the focus).
    static bool Wanted(const QRect& rectTitle, const std::string& text, const QFont& font);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QWidget* m_pParentWnd;
    QRect m_rectHover;
    QString m_text;
    COLORREF m_crText = CLR_DEFAULT, m_crBack = CLR_DEFAULT;
};
