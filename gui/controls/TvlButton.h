// Push button with a hover highlight and a face colour of its own: flat blue hover in the dark look,
// a lighter-top gradient in the classic look.
#pragma once
#include <QPushButton>

class CTvlButton : public QPushButton {
    Q_OBJECT
public:
    explicit CTvlButton(const QString& text = QString(), QWidget* parent = nullptr);

    // How many of the components are above 254 (0 to 3).
    static int ColorsAtMax(int r, int g, int b);
    // The gradient's top colour: a budget of 192 spread over the components below 255.
    static QColor LighterFace(const QColor& face);
    bool IsHovered() const { return m_bHover; }

    // Public, as owners set them and repaint.
    QColor m_clrFace;
    QColor m_clrText;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;

private:
    void SetHover(bool h);
    bool m_bHover = false;
};
