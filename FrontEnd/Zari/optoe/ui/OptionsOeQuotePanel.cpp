// Painting a quote panel: a title line, then last, change, percent change, high and low over bid,
// ask, their sizes and the volume.
#include "FrontEnd/Zari/optoe/ui/OptionsOeQuotePanel.h"

#include "platform/ui/ResourceText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace tvl::optoe {

namespace {
// The packed colour keeps red in its low byte, then green, then blue: 0x00FFFF gives red 255,
// green 255, blue 0, which is yellow.
QColor FromRef(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
// Both the painting and FieldAt read this table, so a field moved here keeps its tip under the
// cursor.
constexpr PanelField kOrder[2][5] = {{kLast, kChange, kPercent, kHigh, kLow}, {kBid, kAsk, kBidSize, kAskSize, kVolume}};
} // namespace

COptionsOeQuotePanel::COptionsOeQuotePanel(int ctrlId, const COptionsOePanel& panel, QWidget* parent)
    : QWidget(parent), m_Panel(panel)
{
    setProperty("ctrlId", ctrlId);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void COptionsOeQuotePanel::SetTitle(const std::string& title)
{
    m_strTitle = title;
    update();
}

QSize COptionsOeQuotePanel::sizeHint() const
{
    const int h = fontMetrics().height() + 2;
    // Five lines: the title, then a label line and a value line for each of the two rows.
    return {300, h * 5};
}

int COptionsOeQuotePanel::FieldAt(const QPoint& at) const
{
    const int h = fontMetrics().height() + 2;
    const int w = width() / 5;
    // Guards the division below: a panel narrower than five pixels has w 0. With w 60 and h 16, x
    // 130 and y 50 give column 2 and row (50 - 16) / 32 = 1, the bid size. The pixels left over at
    // the right edge give column 5 and so -1.
    if (w <= 0 || at.x() < 0 || at.y() < h)
        return -1;
    const int col = at.x() / w, row = (at.y() - h) / (2 * h);
    return col < 5 && row < 2 ? kOrder[row][col] : -1;
}

bool COptionsOeQuotePanel::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int f = FieldAt(help->pos());
        if (f >= 0 && !m_Tips[static_cast<std::size_t>(f)].isEmpty())
            QToolTip::showText(help->globalPos(), m_Tips[static_cast<std::size_t>(f)], this);
        else
            QToolTip::hideText();
        // Reported as handled even without a tip, so QWidget's own tip handling does not run for
        // the panel.
        return true;
    }
    return QWidget::event(e);
}

// The texts and colours are read from the panel data at each paint, so whoever fills that data
// must call update() afterwards.
void COptionsOeQuotePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), FromRef(m_Panel.NeutralBack));
    const int h = fontMetrics().height() + 2;
    p.setPen(QColor(230, 230, 230));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRect(4, 0, width() - 8, h), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(m_strTitle));
    p.setFont(font());
    const int w = width() / 5;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) {
            const PanelField f = kOrder[row][col];
            const QRect label(col * w + 1, h + row * 2 * h, w - 2, h);
            const QRect value(col * w + 1, h + row * 2 * h + h, w - 2, h);
            p.setPen(QColor(160, 160, 160));
            p.drawText(label, Qt::AlignCenter, QString::fromStdString(LoadResString(static_cast<unsigned>(PanelLabelId(f)))));
            p.fillRect(value, FromRef(m_Panel.Colours[f].Back));
            p.setPen(FromRef(m_Panel.Colours[f].Text));
            p.drawText(value, Qt::AlignCenter, QString::fromStdString(m_Panel.Texts[f]));
        }
}

} // namespace tvl::optoe
