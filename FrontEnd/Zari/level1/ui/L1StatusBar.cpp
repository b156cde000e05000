// The status bar's labels, their control ids and colours.
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"

namespace {
QLabel* Make(QWidget* parent, int id, int width)
{
    auto* l = new QLabel(parent);
    l->setProperty("ctrlId", id);
    if (width)
        l->setFixedWidth(width);
    l->setAutoFillBackground(true);
    return l;
}
QString Rgb(unsigned c)
{
    return QString("rgb(%1,%2,%3)").arg((c >> 16) & 0xFF).arg((c >> 8) & 0xFF).arg(c & 0xFF);
}
} // namespace

CL1StatusBar::CL1StatusBar(QWidget* parent) : QWidget(parent)
{
    m_pMessage = Make(this, 1264, 0);
    m_pEtb = Make(this, 1001, 32);
    m_pSsr = Make(this, 1002, 32);
    m_pTpp = Make(this, 1006, 32);
    m_pMail = Make(this, 1265, 20);
    m_pPosition = Make(this, 1181, 110);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(2, 1, 2, 1);
    h->addWidget(m_pMessage, 1);
    for (QLabel* l : {m_pEtb, m_pSsr, m_pTpp, m_pMail, m_pPosition})
        h->addWidget(l);
    m_pPosition->installEventFilter(this);
    m_pMail->installEventFilter(this);
    setStyleSheet("CL1StatusBar, QLabel { background: rgb(45,45,45); color: rgb(230,230,230); }");
    setAttribute(Qt::WA_StyledBackground, true);
    UpdateMailIcon(false);
    PaintPosition(0);
}

QLabel* CL1StatusBar::Control(int id) const
{
    for (QLabel* l : {m_pPosition, m_pMail, m_pMessage, m_pEtb, m_pSsr, m_pTpp})
        if (l->property("ctrlId").toInt() == id)
            return l;
    return nullptr;
}

void CL1StatusBar::PaintPosition(int position)
{
    const CL1PositionLook look = L1PositionLook(position);
    m_pPosition->setText(QString::fromStdString(look.Text));
    m_pPosition->setStyleSheet("background: " + Rgb(look.Background) + "; color: " + Rgb(look.Foreground) + ";");
}

void CL1StatusBar::SetIndicators(bool etb, bool ssr, bool tpp)
{
    m_pEtb->setText(etb ? "ETB" : "");
    m_pSsr->setText(ssr ? "SSR" : "");
    m_pTpp->setText(tpp ? "TPP" : "");
}

void CL1StatusBar::SetMessage(const QString& text, const QColor& colour)
{
    m_pMessage->setText(text);
    m_pMessage->setStyleSheet("background: rgb(45,45,45); color: " + colour.name() + ";");
}

void CL1StatusBar::UpdateMailIcon(bool on)
{
    const QString want = on ? "M" : "";
    if (m_pMail->property("mailOn").isValid() && m_pMail->property("mailOn").toBool() == on)
        return;
    m_pMail->setProperty("mailOn", on);
    m_pMail->setText(want);
    m_pMail->setStyleSheet(on ? "background: rgb(0,114,198); color: white;"
                              : "background: rgb(45,45,45); color: rgb(230,230,230);");
}

void CL1StatusBar::ResetIndicators()
{
    m_pMessage->clear();
    m_pPosition->clear();
    SetIndicators(false, false, false);
}

bool CL1StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPosition && event->type() == QEvent::MouseButtonPress)
        emit positionClicked();
    if (watched == m_pMail && event->type() == QEvent::MouseButtonDblClick)
        emit mailDoubleClicked();
    return QWidget::eventFilter(watched, event);
}
