// Painting a quote panel: a title line, then last, change, percent change, high and low over bid,
// ask, their sizes and the volume.
#include "FrontEnd/Zari/optoe/ui/OptionsOeQuotePanel.h"

#include "platform/ui/ResourceText.h"

#include <QPainter>

namespace tvl::optoe {

namespace {
QColor FromRef(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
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
    return {300, h * 5};
}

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
