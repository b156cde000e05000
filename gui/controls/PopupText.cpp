// The notice is a tool-tip-like child window shown without activation, with two single-shot timers.
#include "gui/controls/PopupText.h"

#include <QTimer>

// Runs the notice on two timers: the show timer waits out the delay, then shows the notice and
// starts the hide timer, which hides it again. A delay of zero or less skips the first timer. The
// hide time is read when the notice is shown, so a later change counts from the next showing.
CPopupText::CPopupText(QWidget* parent) : QLabel(parent)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet("QLabel { background: rgb(255,255,225); color: black; border: 1px solid rgb(118,118,118); "
                  "padding: 2px 6px; }");
    m_pShow = new QTimer(this);
    m_pShow->setSingleShot(true);
    m_pHide = new QTimer(this);
    m_pHide->setSingleShot(true);
    connect(m_pShow, &QTimer::timeout, this, [this] {
        show();
        raise();
        m_pHide->start(m_nHideMs);
    });
    connect(m_pHide, &QTimer::timeout, this, [this] { HideNow(); });
    hide();
}

void CPopupText::Create(const QString& text, QWidget* parent, const QPoint& at)
{
    // The flags are passed along because setParent without them resets them, and the notice would
    // become an ordinary child widget.
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    setText(text);
    adjustSize();
    move(parent ? parent->mapToGlobal(at) : at);
}

void CPopupText::ShowDelayed(int delayMs)
{
    // A countdown left from an earlier showing must not cut this one short.
    m_pHide->stop();
    if (delayMs <= 0) {
        m_pShow->stop();
        show();
        raise();
        m_pHide->start(m_nHideMs);
        return;
    }
    m_pShow->start(delayMs);
}

bool CPopupText::HidePending() const { return m_pHide->isActive(); }

void CPopupText::HideNow()
{
    m_pHide->stop();
    hide();
}
