// Digital clock of the clock window: local or server time, 12 or 24 hours, with or without seconds,
// advanced by a one-second timer (id 2) and painted without flicker.
#pragma once
#include <QWidget>
#include <cstdint>
#include <ctime>

// The clock text of a broken-down time ("0:05:09 am", " 1:07 pm", "13:07:00").
QString FormatClockText(const std::tm* t, bool hours24, bool seconds);

class CTvlDigitalClock : public QWidget {
    Q_OBJECT
public:
    explicit CTvlDigitalClock(QWidget* parent = nullptr);

    bool Start();
    void RedrawTime();
    void FormatTime();
    QString GetText() const { return m_strText; }

    void SetFontIndirect(const QFont& f);
    void SetTimeDelta(std::int64_t seconds) { m_nTimeDelta = seconds; }
    void Set24Hours(bool v) { m_b24Hours = v; }
    bool Get24Hours() const { return m_b24Hours; }
    void SetServerTime(bool v) { m_bServerTime = v; }
    bool GetServerTime() const { return m_bServerTime; }
    void SetShowSeconds(bool v) { m_bShowSeconds = v; }
    bool GetShowSeconds() const { return m_bShowSeconds; }
    void SetBkgndColor(std::uint32_t c) { m_clrBk = c; update(); }
    void SetTextColor(std::uint32_t c) { m_clrText = c; update(); }

protected:
    void timerEvent(QTimerEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_bShowSeconds = true;
    bool m_b24Hours = false;
    bool m_bServerTime = false;
    std::uint32_t m_clrBk;
    std::uint32_t m_clrText;
    std::int64_t m_nTimeDelta = 0;
    std::int64_t m_nTime = 0;
    QString m_strText;
    int m_nTimerId = 0;
};
