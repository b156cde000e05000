// CAoeWindowDrag: the right-button drag that moves the whole window from a pane's background or a
// grid's heading row; a release on the heading within 3 pixels of the press opens the window menu.
#pragma once
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QWidget;

class CAoeWindowDrag : public QObject {
    Q_OBJECT
public:
    // window: what moves; menu: opens the window menu at a global point.
    CAoeWindowDrag(QWidget& window, std::function<void(const QPoint&)> menu, QObject* parent);
    // A heading row's viewport: its release may open the menu and its context-menu event is eaten.
    void AddHeader(QWidget* viewport);
    // A pane's own background (not its children).
    void AddBackground(QWidget* pane);
    bool Dragging() const { return m_pCaptured != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::function<void(const QPoint&)> m_menu;
    QWidget* m_pCaptured = nullptr;
    bool m_bHeader = false;
    QRect m_still;
    QPoint m_offset;
};
