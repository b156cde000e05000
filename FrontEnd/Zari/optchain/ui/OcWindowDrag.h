// The options chain window moved with the right button: a press on the chain's heading row or the
// view's background, then the window follows the cursor until the release.
#pragma once
#include <QPoint>
#include <QRect>

class QWidget;

namespace tvl::optchain {

class COcWindowDrag {
public:
    // The press: `grabber` takes the mouse; the window is `grabber`'s top-level window.
    void Press(QWidget* grabber, const QPoint& global);
    // True while a drag runs (the move was taken).
    bool Move(const QPoint& global);
    // The release ends the drag; true when the cursor stayed within 3 pixels of the press (a click).
    bool Release(const QPoint& global);
    bool Active() const { return m_pGrabber != nullptr; }

private:
    QWidget* m_pGrabber = nullptr;
    QRect m_Still;
    QPoint m_Offset;
};

} // namespace tvl::optchain
