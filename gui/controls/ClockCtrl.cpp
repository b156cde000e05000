// Analogue clock geometry and painting. Qt repaints whole widgets, so each change of the hands
// repaints the face (the tick still only asks for a repaint when the shown time changed).
#include "gui/controls/ClockCtrl.h"

#include "gui/skin/Skin.h"

#include "platform/core/Clock.h"

#include <QPainter>
#include <QTimerEvent>
#include <cmath>
#include <ctime>

// The time comes from SetTime or, in real-time mode, from a 200 ms timer whose Tick reads the
// program's clock. Painting uses only the stored time, colours and flags, and places marks and
// hands through ComputePoint, which maps a position on a 60-step dial to a pixel on an ellipse
// fitted to the widget. RecalcLayout must run after each change of size, since the centre and
// radii are stored. Colour and flag changes repaint at once, while new times go through update(),
// which can merge several requests.
CClockCtrl::CClockCtrl(QWidget* parent)
    : QWidget(parent), m_clrHands(SkinQColor(kColorHighlight)), m_clrPoints(SkinQColor(kColorBtnFace)),
      m_clrBk(SkinQColor(kColorBtnFace))
{
}

// Takes the member by reference so that one body can serve several flags.
void CClockCtrl::SetFlag(bool& member, bool v)
{
    if (member == v)
        return;
    member = v;
    repaint();
}

void CClockCtrl::SetHourMinutesHandColor(const QColor& c)
{
    if (c == m_clrHands)
        return;
    m_clrHands = c;
    repaint();
}

void CClockCtrl::SetBackgroundColor(const QColor& c)
{
    if (c == m_clrBk)
        return;
    m_clrBk = c;
    repaint();
}

// Minute 0 gives -pi/2, which points up because y grows downwards; 15 gives 0, to the right.
// Positions outside 0 to 59 simply go round the dial, which DrawHand relies on.
double CClockCtrl::MinuteToRadian(int minute) { return (minute - 15) * 3.14159 / 30; }

QPoint CClockCtrl::ComputePoint(int minute, double factor) const
{
    const double a = MinuteToRadian(minute);
    // In a widget 200 wide, minute 15 at factor 0.9 gives x = 100 + 90 = 190.
    return QPoint(m_nCenterX + static_cast<int>(std::cos(a) * m_nRadiusX * factor + 0.5),
                  m_nCenterY + static_cast<int>(std::sin(a) * m_nRadiusY * factor + 0.5));
}

void CClockCtrl::RecalcLayout()
{
    m_nCenterX = width() / 2;
    m_nCenterY = height() / 2;
    m_nRadiusX = width() / 2;
    m_nRadiusY = height() / 2;
    // A 200 by 200 clock gets 100 / 20 = 5; the lower limit of 2 keeps the marks visible on a
    // small one.
    m_nPointSize = std::max(2, std::min(m_nRadiusX, m_nRadiusY) / 20);
    update();
}

void CClockCtrl::SetTime(int hour, int minute, int second)
{
    const bool changed = hour != m_nHour || minute != m_nMinute || second != m_nSecond;
    m_nHour = hour;
    m_nMinute = minute;
    m_nSecond = second;
    // With all three hands hidden, a new time changes nothing on screen.
    if (changed && (m_bShowHours || m_bShowMinutes || m_bShowSeconds))
        update();
}

void CClockCtrl::SetRealTime(bool on)
{
    m_bRealTime = on;
    if (on) {
        // The id doubles as the running mark, so switching on twice starts no second timer. The
        // first Tick comes at once, so the hands need not wait for the timer.
        if (m_nTimerId == 0) {
            Tick();
            m_nTimerId = startTimer(200);
        }
    } else if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

void CClockCtrl::Tick()
{
    // The delta counts in seconds, as it is added to a time_t value, and applies only in
    // server-time mode.
    const std::time_t now = static_cast<std::time_t>(static_cast<std::int64_t>(tvl::CurrentClock().WallTime()) + (m_bServerTime ? m_nTimeDelta : 0));
    std::tm t{};
    if (!localtime_r(&now, &t)) {
        SetTime(-1, -1, -1);
        return;
    }
    // 15:20 is stored as hour 3; noon and midnight are both 0.
    SetTime(t.tm_hour % 12, t.tm_min, t.tm_sec);
}

void CClockCtrl::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == m_nTimerId)
        Tick();
    else
        QWidget::timerEvent(e);
}

void CClockCtrl::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Starts the timer when the mode is already on but no timer runs yet.
    if (m_bRealTime && m_nTimerId == 0)
        SetRealTime(true);
}

void CClockCtrl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    RecalcLayout();
}

void CClockCtrl::DrawHand(QPainter& p, int position, double length) const
{
    // A kite shape: a short tail opposite the tip, two shoulders at right angles to it, then the
    // tip. At position 0 the tail lies towards 30 and the shoulders towards 15 and -15.
    const QPoint pts[4] = {ComputePoint(position + 30, 0.1), ComputePoint(position + 15, 0.05),
                           ComputePoint(position, length), ComputePoint(position - 15, 0.05)};
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(m_clrHands);
    p.drawPolygon(pts, 4);
}

void CClockCtrl::paintEvent(QPaintEvent*)
{
    ++m_nRepaints;
    // A negative radius means that no layout has been computed yet.
    if (m_nRadiusX < 0)
        RecalcLayout();
    QPainter p(this);
    p.fillRect(rect(), m_clrBk);
    const QColor hi = SkinQColor(kColorBtnHighlight), sh = SkinQColor(kColorBtnShadow);
    if (m_bShowPoints) {
        for (int i = 0; i < 60; ++i) {
            const QPoint c = ComputePoint(i, 0.9);
            // Every fifth position gets a square hour mark; with a point size of 5, d is 3 and the
            // square is 6 wide.
            if (i % 5 == 0) {
                const int d = m_nPointSize / 2 + 1;
                const QRect r(c.x() - d, c.y() - d, 2 * d, 2 * d);
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(m_clrPoints);
                p.drawRect(r);
                // Light on the top and left edges and shadow on the other two make the mark look
                // raised.
                if (m_b3dPoints) {
                    p.setPen(hi);
                    p.drawLine(r.topLeft(), r.topRight());
                    p.drawLine(r.topLeft(), r.bottomLeft());
                    p.setPen(sh);
                    p.drawLine(r.bottomLeft(), r.bottomRight());
                    p.drawLine(r.topRight(), r.bottomRight());
                }
            } else if (m_bShowMinorPoints) {
                p.setPen(hi);
                p.drawLine(c.x() - 1, c.y() - 1, c.x() + 1, c.y() - 1);
                p.setPen(sh);
                p.drawLine(c.x() - 1, c.y() + 1, c.x() + 1, c.y() + 1);
            }
        }
    }
    if (m_bShowHours)
        DrawHand(p, HourHandPosition(m_nHour, m_nMinute), 0.5);
    if (m_bShowMinutes)
        DrawHand(p, m_nMinute, 0.7);
    // Drawn last, so the thin second hand stays visible above the other two.
    if (m_bShowSeconds) {
        p.setPen(QPen(SkinQColor(kColorWindowText), 1));
        p.drawLine(QPoint(m_nCenterX, m_nCenterY), ComputePoint(m_nSecond, 0.8));
    }
}
