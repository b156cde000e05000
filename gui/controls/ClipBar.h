// A bar whose rows keep every box at least at its minimum width: in a window narrower than that the
// bar cuts its right-hand end off, as a form does, instead of squeezing each box past its text.
#pragma once
#include <QWidget>

class CClipBar : public QWidget {
public:
    explicit CClipBar(QWidget* parent = nullptr);
    // The widget the bar's rows are laid out in: give it the layout.
    QWidget* Body() const { return m_pBody; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void PlaceBody();
    QWidget* m_pBody;
};
