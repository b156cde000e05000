// Clock text and flicker-free painting.
#include "gui/controls/DigitalClock.h"

#include "gui/skin/Skin.h"
#include "platform/core/Format.h"

#include "platform/core/Clock.h"

#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>

// Turns the wall time into text once a second and paints that text. Start and the timer both read
// the clock into m_nTime and call RedrawTime, which rebuilds m_strText through FormatTime before
// asking for a repaint; painting only draws the stored string.
QString FormatClockText(const std::tm* t, bool hours24, bool seconds)
{
    // With no time each field becomes -1, giving "-1:-1:-1" in 24-hour form.
    const int h = t ? t->tm_hour : -1, m = t ? t->tm_min : -1, s = t ? t->tm_sec : -1;
    std::string out;
    if (hours24)
        out = seconds ? Format("%02d:%02d:%02d", h, m, s) : Format("%02d:%02d", h, m);
    else if (h < 12)
        out = seconds ? Format("%d:%02d:%02d am", h, m, s) : Format("%d:%02d am", h, m);
    else {
        // Noon stays 12 and 15 becomes 3, padded with a space to two places.
        const int h12 = h == 12 ? 12 : h - 12;
        out = seconds ? Format("%2d:%02d:%02d pm", h12, m, s) : Format("%2d:%02d pm", h12, m);
    }
    return QString::fromStdString(out);
}

CTvlDigitalClock::CTvlDigitalClock(QWidget* parent)
    : QWidget(parent), m_clrBk(Rgb(45, 45, 45)), m_clrText(Rgb(0, 114, 198))
{
    // Qt no longer clears the background first, so paintEvent must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CTvlDigitalClock::Start()
{
    m_nTime = static_cast<std::int64_t>(tvl::CurrentClock().WallTime());
    RedrawTime();
    // A repeated Start refreshes the time but keeps the running timer.
    if (m_nTimerId == 0)
        m_nTimerId = startTimer(1000);
    return m_nTimerId != 0;
}

void CTvlDigitalClock::FormatTime()
{
    // The offset applies only to the displayed value; m_nTime stays the plain wall time.
    const std::time_t shown = static_cast<std::time_t>(m_nTime + (m_bServerTime ? m_nTimeDelta : 0));
    std::tm tmv{};
    const bool ok = localtime_r(&shown, &tmv) != nullptr;
    m_strText = FormatClockText(ok ? &tmv : nullptr, m_b24Hours, m_bShowSeconds);
}

void CTvlDigitalClock::RedrawTime()
{
    FormatTime();
    update();
}

void CTvlDigitalClock::SetFontIndirect(const QFont& f)
{
    setFont(f);
    update();
}

void CTvlDigitalClock::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == m_nTimerId) {
        m_nTime = static_cast<std::int64_t>(tvl::CurrentClock().WallTime());
        RedrawTime();
    }
    QWidget::timerEvent(e);
}

void CTvlDigitalClock::paintEvent(QPaintEvent*)
{
    // Background and text are composed off screen and copied in one step, so no half-drawn state
    // shows.
    QPixmap buffer(size());
    buffer.fill(ColorRefToQColor(m_clrBk));
    {
        QPainter bp(&buffer);
        bp.setFont(font());
        bp.setPen(ColorRefToQColor(m_clrText));
        bp.drawText(buffer.rect(), Qt::AlignCenter | Qt::TextSingleLine, m_strText);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, buffer);
}
