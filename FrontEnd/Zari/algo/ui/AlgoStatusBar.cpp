// The algo status strip's labels; the position shows long in blue, short in red and flat plain.
#include "FrontEnd/Zari/algo/ui/AlgoStatusBar.h"

#include "gui/format/ResText.h"
#include "platform/ui/CtrlId.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include <cstdio>
#include <cstdlib>

// Builds a row of five labels that the owner drives through the Show and Set calls; the strip
// looks up no position or connection state by itself. The labels hold the state, and the text
// getters read back what they show. Mouse input runs the other way, from the labels through
// eventFilter to two callbacks, which may stay unset. A new strip reads flat and has no connection
// dot until ShowConnection is first called.
CAlgoStatusBar::CAlgoStatusBar(QWidget* parent) : QWidget(parent)
{
    SetCtrlId(this, 502);
    auto make = [this](int id, int width) {
        auto* l = new QLabel(this);
        SetCtrlId(l, id);
        // Width 0 means no fixed width; only the message label uses it, and its stretch of 1 gives
        // it the row's spare space.
        if (width)
            l->setFixedWidth(width);
        // QLabel has no plain click signal, so the strip watches its labels' events itself.
        l->installEventFilter(this);
        return l;
    };
    m_pMessage = make(1264, 0);
    m_pConnection = make(1265, 18);
    m_pEtb = make(1001, 32);
    m_pSsr = make(1002, 32);
    m_pPosition = make(1181, 110);
    m_pPosition->setAlignment(Qt::AlignCenter);
    m_pMessage->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->addWidget(m_pMessage, 1);
    row->addWidget(m_pConnection);
    row->addWidget(m_pEtb);
    row->addWidget(m_pSsr);
    row->addWidget(m_pPosition);
    setStyleSheet("QLabel { background: rgb(45,45,45); color: rgb(230,230,230); }");
    ShowPosition(0);
}

void CAlgoStatusBar::ShowPosition(int position)
{
    char buf[64];
    QString css;
    if (position >= 1) {
        std::snprintf(buf, sizeof buf, GuiResText(2856, "Long %d").c_str(), position);
        css = "background: rgb(0,0,128); color: rgb(255,255,255);";
    } else if (position < 0) {
        std::snprintf(buf, sizeof buf, GuiResText(2857, "Short %d").c_str(), -position);
        css = "background: rgb(128,0,0); color: rgb(255,255,255);";
    } else {
        std::snprintf(buf, sizeof buf, "%s", GuiResText(2858, "Flat").c_str());
        css = "background: rgb(45,45,45); color: rgb(200,200,200);";
    }
    m_pPosition->setText(QString::fromUtf8(buf));
    m_pPosition->setStyleSheet("QLabel { " + css + " }");
}

void CAlgoStatusBar::ShowBorrowFlag(bool etb) { m_pEtb->setText(etb ? "ETB" : ""); }
void CAlgoStatusBar::ShowShortRestriction(bool ssr) { m_pSsr->setText(ssr ? "SSR" : ""); }
std::string CAlgoStatusBar::SsrText() const { return m_pSsr->text().toStdString(); }

void CAlgoStatusBar::ShowConnection(bool up)
{
    m_pConnection->setStyleSheet(up ? "QLabel { background: rgb(45,45,45); color: rgb(64,255,64); }"
                                    : "QLabel { background: rgb(45,45,45); color: rgb(255,72,72); }");
    m_pConnection->setText(QString::fromUtf8("\u25CF"));
}

// c is packed as 0xRRGGBB with the top byte zero: 0xFF8000 gives rgb(255,128,0). 0 stands for the
// default light grey, so pure black can't be asked for.
void CAlgoStatusBar::SetMessage(const std::string& text, std::uint32_t c)
{
    m_pMessage->setText(QString::fromStdString(text));
    m_pMessage->setStyleSheet(QString("QLabel { background: rgb(45,45,45); color: rgb(%1,%2,%3); }")
                                  .arg(c == 0 ? 230 : c >> 16)
                                  .arg(c == 0 ? 230 : (c >> 8) & 0xFF)
                                  .arg(c == 0 ? 230 : c & 0xFF));
}

// The SSR flag, the connection dot and the message colour stay as they were.
void CAlgoStatusBar::Clear()
{
    m_pMessage->clear();
    ShowPosition(0);
    ShowBorrowFlag(false);
}

std::string CAlgoStatusBar::PositionText() const { return m_pPosition->text().toStdString(); }
std::string CAlgoStatusBar::BorrowText() const { return m_pEtb->text().toStdString(); }
std::string CAlgoStatusBar::MessageText() const { return m_pMessage->text().toStdString(); }

// Watches without consuming: the event still goes to the base class after a callback. Qt delivers
// the second press of a double click as MouseButtonDblClick, so double-clicking the position calls
// PositionClicked once.
bool CAlgoStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == m_pPosition &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && PositionClicked)
        PositionClicked();
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_pConnection && ConnectionDoubleClicked)
        ConnectionDoubleClicked();
    return QWidget::eventFilter(watched, event);
}
