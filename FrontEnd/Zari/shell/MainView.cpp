// The main window's view: fills with the dark background colour and draws the picture at a fixed
// size, painted off-screen by the widget system (no flicker on resizing).
#include "FrontEnd/Zari/shell/MainView.h"

#include "FrontEnd/Zari/shell/mainframe/MainViewRules.h"

#include <QPainter>

using namespace tvl::shell;

CBaseView::CBaseView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setProperty("ctrlId", 132);
}

void CBaseView::LoadBackground(int pictureId)
{
    m_nPicture = pictureId;
    m_Picture = QPixmap(QStringLiteral(":/images/%1.png").arg(pictureId));
    update();
}

void CBaseView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor((kMainViewBackground >> 16) & 0xFF, (kMainViewBackground >> 8) & 0xFF,
                              kMainViewBackground & 0xFF));
    if (!m_Picture.isNull())
        p.drawPixmap(QRect(0, 0, kMainPictureWidth, kMainPictureHeight), m_Picture);
}
