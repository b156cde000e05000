// Analogue clock face with hour, minute and second hands, following the local or the server clock
// five times a second, or showing a time set by its owner.
#pragma once
#include <QColor>
#include <QPoint>
#include <QWidget>
#include <cstdint>

// Keeps the state of a clock face: the time shown, the colours, the display switches and a cached
// layout of centre, radii and point size. The display switches go through SetFlag, while the
// server-time choice and its offset in seconds are stored directly. Hands and points share one
// scale of 60 positions to a turn, so 3:30 puts the hour hand at 3 * 5 + 30 / 12 = 17, and integer
// division moves it one position every twelve minutes.
class CClockCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CClockCtrl(QWidget* parent = nullptr);

    void SetShowHours(bool v) { SetFlag(m_bShowHours, v); }
    void SetShowMinutes(bool v) { SetFlag(m_bShowMinutes, v); }
    void SetShowSeconds(bool v) { SetFlag(m_bShowSeconds, v); }
    void SetShowPoints(bool v) { SetFlag(m_bShowPoints, v); }
    void SetShowMinorPoints(bool v) { SetFlag(m_bShowMinorPoints, v); }
    void Set3dPoints(bool v) { SetFlag(m_b3dPoints, v); }
    void SetHourMinutesHandColor(const QColor& c);
    void SetBackgroundColor(const QColor& c);
    // Only stores the choice and asks for no repaint itself; SetTimeDelta does the same.
    void SetServerTime(bool v) { m_bServerTime = v; }
    void SetTimeDelta(std::int64_t seconds) { m_nTimeDelta = seconds; }
    void SetTime(int hour, int minute, int second);
    void SetRealTime(bool on);

    int GetHour() const { return m_nHour; }
    int GetMinute() const { return m_nMinute; }
    int GetSecond() const { return m_nSecond; }
    bool GetShowHours() const { return m_bShowHours; }
    bool GetShowMinutes() const { return m_bShowMinutes; }
    bool GetShowSeconds() const { return m_bShowSeconds; }
    bool GetShowPoints() const { return m_bShowPoints; }
    bool GetShowMinorPoints() const { return m_bShowMinorPoints; }
    bool Get3dPoints() const { return m_b3dPoints; }
    QColor GetHourMinutesHandColor() const { return m_clrHands; }
    QColor GetBackgroundColor() const { return m_clrBk; }
    // Answers from the timer id, not from m_bRealTime, so it is false while no timer is held even
    // though that flag starts out true.
    bool GetRealTime() const { return m_nTimerId != 0; }
    int GetRepaintCount() const { return m_nRepaints; }

    // Geometry: positions in minutes clockwise from 12 o'clock.
    static double MinuteToRadian(int minute);
    QPoint ComputePoint(int minute, double factor) const;
    void RecalcLayout();
    int GetRadiusX() const { return m_nRadiusX; }
    int GetRadiusY() const { return m_nRadiusY; }
    int GetPointSize() const { return m_nPointSize; }
    // Hour hand position: hour × 5 + minute ÷ 12.
    static int HourHandPosition(int hour, int minute) { return hour * 5 + minute / 12; }
    void Tick();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Takes the member by reference so that one function serves all six display switches.
    void SetFlag(bool& member, bool v);
    void DrawHand(QPainter& p, int position, double length) const;

    QColor m_clrHands;
    QColor m_clrPoints;
    QColor m_clrBk;
    int m_nCenterX = 0, m_nCenterY = 0;
    // These start at -1, so until a layout is stored the getters return a negative size, not zero.
    int m_nRadiusX = -1, m_nRadiusY = -1;
    int m_nPointSize = -1;
    int m_nHour = 0, m_nMinute = 0, m_nSecond = 0;
    // Zero means no timer is held; Qt's startTimer also returns 0 when it fails.
    int m_nTimerId = 0;
    bool m_bRealTime = true;
    bool m_bShowHours = true, m_bShowMinutes = true, m_bShowSeconds = true;
    bool m_bShowPoints = true, m_bShowMinorPoints = true, m_b3dPoints = true;
    bool m_bServerTime = false;
    std::int64_t m_nTimeDelta = 0;
    int m_nRepaints = 0;
};
