// Frame status bar in the dark look: up to 20 panes, each with its own colours, alignment, weight
// and an optional horizontal bar graph (histogram) growing from the left or the right edge.
#pragma once
#include <QColor>
#include <QIcon>
#include <QStatusBar>
#include <array>
#include <cstdint>
#include <vector>

class CTvlStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kMaxPanes = 20;

    explicit CTvlStatusBar(QWidget* parent = nullptr);

    // Panes: a width of -1 stretches. Texts and settings of panes beyond 19 are ignored.
    void SetPanes(const std::vector<int>& widths);
    int GetPaneCount() const { return static_cast<int>(m_widths.size()); }
    void SetPaneText(int pane, const QString& text);
    QString GetPaneText(int pane) const;
    QRect GetItemRect(int pane) const;

    void SetTextColor(int pane, std::uint32_t c);
    std::uint32_t GetTextColor(int pane) const;
    void SetBkgrndColor(int pane, std::uint32_t c);
    std::uint32_t GetBkgrndColor(int pane) const;
    // Text-drawing flags: 0 left, 1 centred, 2 right.
    void SetTextFormat(int pane, unsigned fmt);
    unsigned GetTextFormat(int pane) const;
    void SetBold(int pane, bool bold);
    bool GetBold(int pane) const;
    // A small icon drawn at the pane's left edge, before its text; an empty icon shows none.
    void SetPaneIcon(int pane, const QIcon& icon);
    QIcon GetPaneIcon(int pane) const;
    void SetHistogram(int pane, bool shown, bool fromLeft, std::uint32_t start, std::uint32_t end);
    void SetHistogramValues(int pane, int value, int maximum);

    // -1 outside every pane. `pt` is in the bar's coordinates.
    int GetPaneAtPoint(const QPoint& pt) const;
    void DrawPane(int pane, const QRect& rect, QPainter* p) const;
    // Draws the graph into `paneRect` and returns the graph's extent (empty when none).
    QRect DrawHistogram(QPainter* p, const QRect& paneRect, int pane) const;

    // Graph geometry and colour, separated for testing: width N of the graph and the colour at step i.
    static int HistogramWidth(int value, int maximum, int width);
    static QColor HistogramColor(std::uint32_t start, std::uint32_t end, int step, int n);

signals:
    void doubleClicked(QPoint pos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    QSize sizeHint() const override;

private:
    struct Pane {
        std::uint32_t Bk = 0x2D2D2D;
        std::uint32_t Text = 0xE6E6E6;
        unsigned Format = 1;
        bool Bold = false;
        bool Histogram = false;
        bool FromLeft = false;
        std::uint32_t Start = 0xE6E6E6;
        std::uint32_t End = 0xE6E6E6;
        int Value = 0;
        int Maximum = 0;
        QString Text_;
        QIcon Icon;
    };
    Pane* P(int pane);
    const Pane* P(int pane) const;

    std::array<Pane, kMaxPanes> m_panes{};
    std::vector<int> m_widths;
    QFont m_font;
    QFont m_boldFont;
};
