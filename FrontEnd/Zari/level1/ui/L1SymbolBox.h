// The plain form's symbol box: as wide as eight capitals and an icon's room, sized without the
// drop-down list that Qt's own size policy for it builds with every window.
#pragma once
#include <QComboBox>

class CL1SymbolBox : public QComboBox {
    Q_OBJECT
public:
    explicit CL1SymbolBox(QWidget* parent = nullptr);
    // What AdjustToMinimumContentsLengthWithIcon gives: the minimum contents length in capitals
    // with an icon's room, a line's height at least the icon's, through the style's frame and arrow.
    // Setting that policy starts the list's own timer, which builds the list; so the box keeps the
    // default policy and works its size out here.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
